#include "settingsui/PrintOptionSetting.h"

#include "device/PageInfo.h"
#include "favorites/FavoriteKeys.h"
#include "optionmodel/TextUtilities.h"

int RunGetPrintOptionList(std::string* keysOut, const char* pageInfoSource, int sourceIsName, int* countOut) {
    std::string key;
    if (sourceIsName != 0) {
        key = pageInfoSource != nullptr ? pageInfoSource : "";
    } else if (BuildPageInfoKey(key, pageInfoSource) == 0) {
        return 0;
    }
    AppendResourceModuleSuffix(key);
    // The store of the set asked about: an open store of another set is read anew from this set's file.
    bool found = false;
    std::vector<std::string> keys;
    if (const CPageInfo* store = key.empty() ? nullptr : CPageInfo::GetInstance(key)) {
        keys = favorites::CollectFavoriteKeys(*store, &found);
    }
    if (countOut != nullptr) {
        *countOut = static_cast<int>(keys.size());
    }
    if (keysOut == nullptr || !found) {
        return 0;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keysOut[i] = keys[i];
    }
    return 1;
}
