#pragma once
// The display text of one option value when the caller holds the option only as its key and its value in text
// form (as the option text gives it): the key selects one value-text function of the catalog, the value text
// is read as the number that function takes, and its text is the answer. The choice lists use the same
// functions, which is what lets a value's text be found in its key's choice list.
#include "catalog/ModelTypes.h"
#include "catalog/ValueTexts.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace catalog {

// What the key's function receives besides the value.
enum class ValueTextFormT : std::uint8_t {
    Standard, // the model type
    Tray, // GetValueText_PG_PTRAY, form 0 (the tray's name), flag 1: tray 20 is "ジョブ設定を使用"
    PaperSizeUnchanged, // GetValueText_PG_PSIZE, variant 0: code 0 is "変更しない"
    PaperSizeByModel,   // GetValueText_PG_PSIZE with the model type as its variant
    PaperType,          // GetValueText_PG_PTYPE, plain wording (the model type is not passed)
    SpotColourProfile,  // GetValueText_CL_SCCPRF with the colour mode and the model type
    Length,             // FormatLengthValue: the value is millimetres, shown in the length unit with its name
};

struct ValueTextKeyEntry {
    std::string_view key;
    ValueTextFormT form;
    ValueTextId text; // the function of a Standard entry; Count for the other forms
};

// The value-text table: one entry per option key (366), each key once.
std::span<const ValueTextKeyEntry> GetValueTextKeyTable();
// The entry of key (compared whole, byte for byte), or null.
const ValueTextKeyEntry* FindValueTextKey(std::string_view key);

// Reads an option value as strtol does with base 10 (leading white space, one sign, the digits up to the
// first other character; no digits give 0), saturated to the 32-bit range.
std::int32_t ParseOptionValueInt(std::string_view text) noexcept;
// Reads a length as strtod does in the classic locale (leading white space, a sign, digits with a decimal
// point and an exponent); no number gives 0.
double ParseOptionValueLength(std::string_view text) noexcept;

} // namespace catalog

namespace catalog {
// An integer option that holds -1 is unset; no allowed-value list holds it.
inline constexpr std::int32_t kUnsetOptionValue = -1;
} // namespace catalog

// The display text of the value of `key`; the empty text for an empty key, a key without an entry, an unset
// integer value (-1) and a value that the key's function does not name. colourMode: the record's CL_CMODE
// value or -1 (only CL_SCCPRF reads it); lengthUnit: 1 millimetre, 2 point, 3 inch, 4 quarter millimetre
// (only the length keys read it).
std::string GetOptionValueText(std::string_view key, std::string_view valueText, PrinterModelT model,
                               int colourMode, int lengthUnit);
