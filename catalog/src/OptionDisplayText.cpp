/*
 * Turns an option key and its value into the text shown for it. The entry points that start from a
 * record write the record's option text, find the key's value in it and pass that to
 * GetOptionDisplayText. That function takes the catalog's text for the value, falls back to the
 * raw value unless it is an unset integer and, when a record is given, lets the fifteen
 * record-context keys build their text from the record's fields instead. USR_NAME and USR_ACNT
 * bypass all of this and come straight from the record's extension.
 */
#include "catalog/OptionDisplayText.h"

#include "catalog/PaperTexts.h"
#include "catalog/ValueTextByKey.h"
#include "catalog/ValueTexts.h"
#include "optionmodel/OptionText.h"
#include "optionmodel/TextChecks.h"
#include "optionmodel/OptionValues.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace catalog {

namespace {

constexpr unsigned kDpiFormatId = IDS_DPI_FORMAT;                     // "%ddpi"
constexpr unsigned kNameFormatId = IDS_NAME_FORMAT;                   // "(%s)"
constexpr unsigned kPointsOrLessFormatId = IDS_POINTS_OR_LESS_FORMAT; // "%.3fpt以下"

// Fills the name-format resource with the name; used after an on/off, page-range or title text.
std::string NameInParentheses(std::string_view name) {
    return platform::FormatPrintf(platform::LoadResString(kNameFormatId), {name});
}

// The keys shown from the record's fields, in the order in which they are tried.
enum class RecordContextT {
    OnOffWithName,
    PaperSize,
    PageRange,
    ImpositionSize,
    BookletSize,
    RepeatSize,
    Dpi,
    HairlineWidth,
    ImageTitle,
    SpotWarning
};

struct RecordContextKey {
    std::string_view key;
    RecordContextT kind;
};

// Each key is matched exactly by a linear search; an OnOffWithName key must also have a branch in
// OnOffFieldsOf, since any key without one gets the OUT_CPPR_S fields.
constexpr std::array<RecordContextKey, 15> kRecordContextKeys{{
    {"OT_2CPS_C", RecordContextT::OnOffWithName},
    {"OT_2CPS_M", RecordContextT::OnOffWithName},
    {"OT_2CPS_Y", RecordContextT::OnOffWithName},
    {"OT_2CPS_K", RecordContextT::OnOffWithName},
    {"OT_2CPS_S", RecordContextT::OnOffWithName},
    {"OUT_CPPR_S", RecordContextT::OnOffWithName},
    {"PG_PSIZE", RecordContextT::PaperSize},
    {"PG_RANGE", RecordContextT::PageRange},
    {"OUT_IMPSIZE", RecordContextT::ImpositionSize},
    {"OUT_BKLZ", RecordContextT::BookletSize},
    {"RPT_OPSZ", RecordContextT::RepeatSize},
    {"SP_TFDPI", RecordContextT::Dpi},
    {"OT_HRLNW", RecordContextT::HairlineWidth},
    {"GR_PTITL", RecordContextT::ImageTitle},
    {"OT_SPOTW", RecordContextT::SpotWarning},
}};

const RecordContextKey* FindRecordContextKey(std::string_view key) {
    const auto* found = std::ranges::find(kRecordContextKeys, key, &RecordContextKey::key);
    return found == kRecordContextKeys.end() ? nullptr : found;
}

// The on/off value of a two-colour press plate or of the spot-colour replacement, with the name beside it.
struct OnOffWithName {
    std::int32_t value;
    std::string_view name;
};
OnOffWithName OnOffFieldsOf(const ddb::PrintOptionRecord& r, std::string_view key) {
    if (key == "OT_2CPS_C")
        return {r.OT_2CPS_C, r.OT_2CPS_C_SP.View()};
    if (key == "OT_2CPS_M")
        return {r.OT_2CPS_M, r.OT_2CPS_M_SP.View()};
    if (key == "OT_2CPS_Y")
        return {r.OT_2CPS_Y, r.OT_2CPS_Y_SP.View()};
    if (key == "OT_2CPS_K")
        return {r.OT_2CPS_K, r.OT_2CPS_K_SP.View()};
    if (key == "OT_2CPS_S")
        return {r.OT_2CPS_S, r.OT_2CPS_S_SP.View()};
    return {r.OUT_CPPR_S, r.OUT_CPPRS_SS.View()};
}

// The unsigned record fields become signed; under C++20 conversion a value above the int32 maximum
// wraps to a negative one.
PaperSizePair SizeOf(std::uint32_t width, std::uint32_t height) {
    return {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

// A paper-size code with its custom size; code 0 is named by unchangedVariant (-1: like any other code).
std::string PaperSizeText(std::int32_t code, PaperSizePair size, int lengthUnit, int unchangedVariant) {
    // The callers pass unchangedVariant 0 for PG_PSIZE and OUT_IMPSIZE, 2 for OUT_BKLZ and -1 for
    // RPT_OPSZ, so a repeat size of code 0 goes through GetPaperSizeText like other codes.
    if (code == 0 && unchangedVariant >= 0)
        return GetPaperSizeName(0, unchangedVariant);
    return GetPaperSizeText(code, size, lengthUnit, 0, 0);
}

// The text of a record-context key from the record's fields; `text` is the text of the value otherwise.
std::string RecordContextText(const RecordContextKey& context, const ddb::PrintOptionRecord& r,
                              int lengthUnit, std::string text) {
    // Only SpotWarning keeps the incoming text, and only for a set non-zero value; every other
    // kind builds its text from the record alone.
    switch (context.kind) {
        case RecordContextT::OnOffWithName: {
            const OnOffWithName fields = OnOffFieldsOf(r, context.key);
            // An unset plate gives empty text; only the value 1 adds the name, other set values
            // show the yes/no text alone.
            if (fields.value == kUnsetOptionValue)
                return {};
            std::string result = GetYesNoText(fields.value);
            if (fields.value == 1)
                result += NameInParentheses(fields.name);
            return result;
        }
        case RecordContextT::PaperSize:
            return PaperSizeText(r.PG_PSIZE, SizeOf(r.PG_CSIZX, r.PG_CSIZY), lengthUnit, 0);
        case RecordContextT::PageRange: {
            std::string result = GetValueText_PG_RANGE(r.PG_RANGE);
            // Only range 3 adds the range text held in PG_RTEXT.
            if (r.PG_RANGE == 3)
                result += NameInParentheses(r.PG_RTEXT.View());
            return result;
        }
        case RecordContextT::ImpositionSize:
            return PaperSizeText(r.OUT_IMPSIZE, SizeOf(r.OUT_IMPSIZEX, r.OUT_IMPSIZEY), lengthUnit, 0);
        case RecordContextT::BookletSize:
            return PaperSizeText(r.OUT_BKLZ, SizeOf(r.OUT_BKLX, r.OUT_BKLY), lengthUnit, 2);
        case RecordContextT::RepeatSize:
            return PaperSizeText(r.RPT_OPSZ, SizeOf(r.RPT_OPSX, r.RPT_OPSY), lengthUnit, -1);
        case RecordContextT::Dpi:
            if (r.SP_TFDPI == kUnsetOptionValue)
                return {};
            return platform::FormatPrintf(platform::LoadResString(kDpiFormatId), {r.SP_TFDPI});
        case RecordContextT::HairlineWidth: // thousandths of a point
            if (r.OT_HRLNW == kUnsetOptionValue)
                return {};
            // For OT_HRLNW 250 the format receives 0.25.
            return platform::FormatPrintf(platform::LoadResString(kPointsOrLessFormatId),
                                          {r.OT_HRLNW / 1000.0});
        case RecordContextT::ImageTitle: {
            std::string result = GetValueText_GR_PTITL(r.GR_PTITL);
            // Only title choice 2 adds the title from GR_TITLE.
            if (r.GR_PTITL == 2)
                result += NameInParentheses(r.GR_TITLE.View());
            return result;
        }
        case RecordContextT::SpotWarning:
            if (r.OT_SPOTW == 0)
                return GetValueText_OnOff(0); // plain "しない", not the catalog's "しない (デフォルト)"
            if (r.OT_SPOTW == kUnsetOptionValue)
                return {};
            return text;
    }
    // Reached only for a kind outside the switch.
    return text;
}

// Whether valueText is the unset form of an integer option that the catalog names.
bool IsUnsetCatalogValue(std::string_view key, std::string_view valueText) {
    // Length-form values are never treated as unset, so their raw text can still be shown; for
    // other catalog keys the parsed unset value keeps the display text empty.
    const ValueTextKeyEntry* entry = FindValueTextKey(key);
    return entry != nullptr && entry->form != ValueTextFormT::Length &&
           ParseOptionValueInt(valueText) == kUnsetOptionValue;
}

// The record's option text, searched for key; the display text of its value. A key without an entry is an
// option that the text leaves out because it is unset (or a key the text does not know): the empty text,
// unless the key is shown from the record's fields.
std::string DisplayTextInText(const ddb::CPrintOptionBase& record, std::string_view text, std::string_view key,
                              int lengthUnit, PrinterModelT model) {
    // A key the text lacks still gets a display text when it is a record-context key: the empty
    // value is passed on and the record's fields supply the text.
    const std::optional<std::string> value = FindOptionValueInText(text, key);
    if (!value && FindRecordContextKey(key) == nullptr)
        return {};
    // The colour mode comes from the record's CL_CMODE.
    return GetOptionDisplayText(value.value_or(std::string()), key, model, record.m_Record.CL_CMODE, &record,
                                lengthUnit);
}

template <class WriteT>
std::string DisplayTextInRecord(const ddb::CPrintOptionBase& record, std::string_view key, int lengthUnit,
                                PrinterModelT model, WriteT&& write) {
    // write puts the record's whole option text into the stream, which is then searched for the
    // one key.
    std::ostringstream text;
    write(text);
    return DisplayTextInText(record, text.str(), key, lengthUnit, model);
}

} // namespace

} // namespace catalog

std::string GetOptionDisplayTextFromRecord(const ddb::CPrintOptionBase* record, std::string_view key,
                                           int lengthUnit, PrinterModelT model) {
    if (record == nullptr)
        return {};
    return catalog::DisplayTextInRecord(*record, key, lengthUnit, model,
                                        [&](std::ostream& out) { WritePrintOptionText(*record, out); });
}

std::string GetOptionDisplayTextFromPrintOption(const ddb::CPrintOption* record, std::string_view key,
                                                int lengthUnit, PrinterModelT model) {
    if (record == nullptr)
        return {};
    // These two keys are read from the extension fields directly and never go through the option
    // text.
    if (key == "USR_NAME")
        return std::string(record->m_Extension.USR_NAME.View());
    if (key == "USR_ACNT")
        return std::string(record->m_Extension.USR_ACNT.View());
    return catalog::DisplayTextInRecord(*record, key, lengthUnit, model,
                                        [&](std::ostream& out) { WritePrintOptionTextEx(*record, out); });
}

std::string GetOptionDisplayTextFromOptionText(const ddb::CPrintOption& record, std::string_view optionText,
                                               std::string_view key, int lengthUnit, PrinterModelT model) {
    if (key == "USR_NAME")
        return std::string(record.m_Extension.USR_NAME.View());
    if (key == "USR_ACNT")
        return std::string(record.m_Extension.USR_ACNT.View());
    // Searches the caller's option text rather than writing one from record, which serves only for
    // the colour mode and the record-context fields.
    return catalog::DisplayTextInText(record, optionText, key, lengthUnit, model);
}

// Only reorders the arguments for GetOptionDisplayText.
std::string GetOptionDisplayTextOfValue(std::string_view valueText, std::string_view key, int lengthUnit,
                                        PrinterModelT model, int colourMode,
                                        const ddb::CPrintOptionBase* record) {
    return GetOptionDisplayText(valueText, key, model, colourMode, record, lengthUnit);
}

std::string GetOptionDisplayText(std::string_view valueText, std::string_view key, PrinterModelT model,
                                 int colourMode, const ddb::CPrintOptionBase* record, int lengthUnit) {
    std::string text;
    // An empty key skips the catalog lookup, so the text stays empty until the fallback below.
    if (!key.empty())
        text = GetOptionValueText(key, valueText, model, colourMode, lengthUnit);
    // The raw value text is the fallback, except for an unset integer of a catalog key, which
    // stays empty.
    if (text.empty() && !catalog::IsUnsetCatalogValue(key, valueText))
        text = std::string(valueText);
    // Record-context keys replace the text only when a record is given; without one they keep the
    // catalog or raw text.
    if (record != nullptr)
        if (const catalog::RecordContextKey* context = catalog::FindRecordContextKey(key))
            text = catalog::RecordContextText(*context, record->m_Record, lengthUnit, std::move(text));
    return text;
}
