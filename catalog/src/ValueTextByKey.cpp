/*
 * Maps option key names to how their values are shown and turns a value's text into display text.
 * The key table is generated from KeyLists.def and checked at compile time for its size and unique
 * keys. GetOptionValueText finds the key's entry, parses the value text as a length or as an
 * integer, and hands it to the text function picked by the entry's form. Both parsers skip leading
 * blanks, accept one sign and never throw.
 */
#include "catalog/ValueTextByKey.h"

#include "catalog/PaperTexts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace catalog {

namespace {

using F = ValueTextFormT;
namespace V {
using enum ValueTextId;
constexpr ValueTextId None = ValueTextId::Count;
} // namespace V

// Each KeyLists.def line expands to its key name as text, its text form and its text id; the other
// columns are not used here.
constexpr ValueTextKeyEntry kValueTextKeys[] = {
#define MORVEK_KEY_LISTS(key, textForm, text, choice, choiceForm, conversion) {#key, F::textForm, V::text},
#include "KeyLists.def"
};

// Compares every pair of keys at compile time, so adding a duplicate line to KeyLists.def stops
// the build.
consteval bool KeysAreUnique() {
    for (std::size_t i = 0; i < std::size(kValueTextKeys); ++i)
        for (std::size_t j = i + 1; j < std::size(kValueTextKeys); ++j)
            if (kValueTextKeys[i].key == kValueTextKeys[j].key)
                return false;
    return true;
}
static_assert(std::size(kValueTextKeys) == 366);
static_assert(KeysAreUnique(), "every key has one entry");

constexpr bool IsBlank(char c) {
    // Blanks are space and the range from tab to carriage return, as isspace in the "C" locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.substr(i);
}

} // namespace

std::span<const ValueTextKeyEntry> GetValueTextKeyTable() {
    return kValueTextKeys;
}

// Exact, case-sensitive match by linear search; an unknown key gives nullptr.
const ValueTextKeyEntry* FindValueTextKey(std::string_view key) {
    const auto* found = std::ranges::find(kValueTextKeys, key, &ValueTextKeyEntry::key);
    return found == std::end(kValueTextKeys) ? nullptr : found;
}

std::int32_t ParseOptionValueInt(std::string_view text) noexcept {
    text = SkipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The cap of 2^31 lets "-2147483648" come out exact, while larger digit runs stop growing and
    // are clamped below, so "-99999999999" gives the int32 minimum.
    constexpr long long kLimit = std::numeric_limits<std::int32_t>::max() + 1LL;
    long long n = 0;
    for (const char c : text) {
        // Digits end at the first non-digit, so "12x" gives 12 and text with no digits gives 0.
        if (c < '0' || c > '9')
            break;
        n = std::min(n * 10 + (c - '0'), kLimit);
    }
    n = negative ? -n : n;
    return static_cast<std::int32_t>(std::clamp<long long>(n, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

double ParseOptionValueLength(std::string_view text) noexcept {
    text = SkipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The sign is taken off by hand because from_chars does not accept '+'; a second sign such as
    // "--5" gives 0, where from_chars would otherwise read "-5" and the outer sign would flip it
    // to 5.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        return 0; // one sign only
    double x = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), x, std::chars_format::general);
    // A value too large for a double becomes infinity, with the sign applied afterwards, so
    // "-1e999" gives minus infinity; other parse failures give 0.
    if (error == std::errc::result_out_of_range)
        x = std::numeric_limits<double>::infinity(); // beyond a double: as strtod, HUGE_VAL
    else if (error != std::errc())
        x = 0;
    return negative ? -x : x;
}

} // namespace catalog

std::string GetOptionValueText(std::string_view key, std::string_view valueText, PrinterModelT model,
                               int colourMode, int lengthUnit) {
    using catalog::ValueTextFormT;
    if (key.empty())
        return {};
    const catalog::ValueTextKeyEntry* entry = catalog::FindValueTextKey(key);
    if (entry == nullptr)
        return {};
    // Length keys are parsed as a double and always shown with their unit in decimal form.
    if (entry->form == ValueTextFormT::Length)
        return FormatLengthValue(catalog::ParseOptionValueLength(valueText), lengthUnit, 1, 0);
    const std::int32_t value = catalog::ParseOptionValueInt(valueText);
    if (value == catalog::kUnsetOptionValue)
        return {}; // an unset option is shown as such, never as a value that some function names -1 by
    // Every other form uses the integer value; the model, colour mode and length unit are passed
    // on only where the form needs them.
    switch (entry->form) {
        case ValueTextFormT::Standard:
            return catalog::GetValueText(entry->text, value, model);
        case ValueTextFormT::Tray:
            return GetValueText_PG_PTRAY(value, 0, 1);
        case ValueTextFormT::PaperSizeUnchanged:
            return GetValueText_PG_PSIZE(value, 0);
        case ValueTextFormT::PaperSizeByModel:
            return GetValueText_PG_PSIZE(value, model);
        case ValueTextFormT::PaperType:
            return GetValueText_PG_PTYPE(value, 0);
        case ValueTextFormT::SpotColourProfile:
            return GetValueText_CL_SCCPRF(value, colourMode, model);
        case ValueTextFormT::Length:
            break;
    }
    return {};
}
