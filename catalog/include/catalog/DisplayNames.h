#pragma once
// Display names of option keys: the caption under which an option is named to the user ("カラーモード" for
// CL_CMODE), taken from the string table of the current resource module on every call.
#include "resources/StringIds.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// One entry of OptionDisplayNameTable: an option key and the string id of its display name.
struct OptionDisplayNameEntry {
    std::string_view key;
    unsigned id;
};

// The option keys that have a display name, in the table's own order (neither by key nor by id): the named
// entries IDS_NAME_<KEY> of resources/strings/catalog_names_ja.rc, in that file's order. No key and no string
// id occurs twice. Several keys share a wording under distinct ids (GR_CENTR and PG_CENTR, the eleven
// two-colour press keys, ...): a caller that must tell such options apart uses the key, not the name.
namespace catalog::detail {
inline constexpr std::string_view kDisplayNamePrefix = "IDS_NAME_";
} // namespace catalog::detail
#define MORVEK_DISPLAY_NAME_COUNT(name, id) +1
#define MORVEK_DISPLAY_NAME_ENTRY(name, id)                                                                  \
    OptionDisplayNameEntry{std::string_view(#name).substr(catalog::detail::kDisplayNamePrefix.size()), id},
inline constexpr std::array<OptionDisplayNameEntry, 0 MORVEK_STRINGS_CATALOG_NAMES(MORVEK_DISPLAY_NAME_COUNT)>
    OptionDisplayNameTable{{MORVEK_STRINGS_CATALOG_NAMES(MORVEK_DISPLAY_NAME_ENTRY)}};
#undef MORVEK_DISPLAY_NAME_COUNT
#undef MORVEK_DISPLAY_NAME_ENTRY

namespace catalog::detail {
consteval bool DisplayNameTableIsUnique() {
    for (std::size_t i = 0; i < OptionDisplayNameTable.size(); ++i)
        for (std::size_t j = i + 1; j < OptionDisplayNameTable.size(); ++j)
            if (OptionDisplayNameTable[i].key == OptionDisplayNameTable[j].key ||
                OptionDisplayNameTable[i].id == OptionDisplayNameTable[j].id)
                return false;
    return true;
}
static_assert(DisplayNameTableIsUnique(), "every option key and every string id has one display-name entry");
} // namespace catalog::detail

// The display name of `key` (compared whole and case-sensitively, so CL_ADUSR does not match CL_ADUSRI) in
// the process code page; the empty text when the key has no entry or its string cannot be loaded. `reserved`
// does not influence the result (the exported caller passes 0).
std::string GetPrintOptionDisplayName(std::string_view key, int reserved = 0);
