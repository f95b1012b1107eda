#pragma once
// The entries of a page's value-list row from values the page computes (the paper weights of the paper type a
// row shows) and the text of each; a key's own catalog list is a catalog row (sheet/PageBindings.h).
#include "sheet/PageBindings.h"

#include <vector>

namespace pages {

template <typename Values, typename TextOf>
sheet::ValueList ValueListOf(const Values& values, TextOf textOf) {
    sheet::ValueList list;
    for (int value : values) {
        list.values.push_back(value);
        list.texts.push_back(textOf(value));
    }
    return list;
}

} // namespace pages
