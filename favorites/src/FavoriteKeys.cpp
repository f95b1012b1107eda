/*
 * Walks the store's pages in order and gathers the option keys of visible items, skipping repeats
 * by a linear search, so each key sits where it first appeared.
 */
#include "favorites/FavoriteKeys.h"

#include <algorithm>

namespace favorites {

std::vector<std::string> CollectFavoriteKeys(const CPageInfo& store, bool* found) {
    std::vector<std::string> keys;
    bool any = false;
    for (int index = 0; index < store.GetPageCount(); ++index) {
        const PageInfoPage page = store.GetPage(index);
        // Set by any page with items, even if all are hidden or keyless: found can be true while
        // the list is empty.
        any |= !page.Items.empty();
        for (const PageInfoItem& item : page.Items) {
            if (item.Visibility == 0 || item.OptionKey.empty())
                continue;
            if (std::find(keys.begin(), keys.end(), item.OptionKey) == keys.end())
                keys.push_back(item.OptionKey);
        }
    }
    if (found)
        *found = any;
    return keys;
}

} // namespace favorites
