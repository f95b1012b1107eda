/*
 * Finds the key's row in the display-name table by linear search and loads its string resource; an
 * unknown key gives empty text.
 */
#include "catalog/DisplayNames.h"

#include "platform/Strings.h"

#include <algorithm>

std::string GetPrintOptionDisplayName(std::string_view key, int /*reserved*/) {
    const auto entry = std::ranges::find(OptionDisplayNameTable, key, &OptionDisplayNameEntry::key);
    if (entry == OptionDisplayNameTable.end())
        return {};
    return platform::LoadResString(entry->id);
}
