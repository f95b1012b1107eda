#pragma once
// The option keys that favorites store: the keys the settings pages of the printer can show.
#include "device/PageInfo.h"

#include <string>
#include <vector>

namespace favorites {

// The option key of every item whose visibility cell is not 0 and whose key is not empty, each key once (at
// its first place; keys compare byte for byte), in page order and within a page in item order. found (when
// given) tells whether any page of the store has an item at all, whether or not its key was taken.
std::vector<std::string> CollectFavoriteKeys(const CPageInfo& store, bool* found = nullptr);

} // namespace favorites
