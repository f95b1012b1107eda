#pragma once
// The entries of a page's value-list row from a catalog list: the allowed values in the catalog's order and
// the text of each, for a key whose catalog entry has values and texts but no choice list of its own.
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
