/*
 * Turns an option value into its display text. GetValueText tries its checks in a fixed order. It
 * first answers two fixed cases, then the member's model overrides, its plain entries, its
 * numbered run and finally its fallback id, loading the chosen string from the resource module.
 * The macro-generated GetValueText_ wrappers pass straight through to it. The handwritten
 * functions after them add their own rules: a colour-mode choice for CL_SCCPRF, a dash for unknown
 * job input channels, and a short-then-full lookup for paper types. Numbered names and the
 * sheets-per-set text are built from resource format strings and give the empty text when the
 * format loads empty.
 */
#include "catalog/ValueTexts.h"

#include "CatalogDeps.h"
#include "ValueTextTable.h"

#include "ResourceFormat.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

namespace catalog {

constexpr std::uint16_t kPrinterProfileId =
    IDS_PRINTER_PROFILE; // value 1 of CL_SCCPRF under colour modes 3 and 4
constexpr std::uint16_t kRgbOutputProfileId =
    IDS_RGB_OUTPUT_PROFILE; // value 1 of CL_SCCPRF under every other colour mode
constexpr std::uint16_t kSheetsPerSetFormatId = IDS_SHEETS_PER_SET_FORMAT; // "1組の枚数:%ld"

namespace detail {
std::string LoadText(std::uint16_t id) {
    // Id 0 returns the empty text without touching the resources; this is how fallback 0 and a
    // missing entry come out empty.
    return id != 0 ? platform::LoadResString(id) : std::string{};
}
} // namespace detail
using detail::LoadText;

std::string FormatNumberedName(std::uint16_t formatId, std::uint32_t number) {
    const std::string format = platform::LoadResString(formatId);
    if (format.empty())
        return {};
    // The number goes back through int32 so a run value keeps its sign: OUT_CPRP value -5 arrives
    // as 4294967291 and is printed as -5.
    return detail::FormatResource(format, {std::int64_t{static_cast<std::int32_t>(number)}});
}

std::string GetValueText(ValueTextId id, std::int32_t value, PrinterModelT model) {
    if (id == ValueTextId::DocumentFormat && value == 1)
        return "PostScript"; // a fixed name, not a resource
    // Always the RGB output profile here; the colour-mode choice is made only in
    // GetValueText_CL_SCCPRF.
    if (id == ValueTextId::CL_SCCPRF && value == 1)
        return LoadText(kRgbOutputProfileId);
    const detail::ValueTextTable& table = detail::GetValueTextTable(id);
    // Overrides are scanned before entries so a model-specific text beats the member's general
    // entry for the same value.
    for (const detail::ModelText& entry : table.modelTexts)
        if (entry.value == value && entry.models.Has(model))
            return LoadText(entry.id);
    if (const std::uint16_t textId = detail::FindTextId(table.entries, value))
        return LoadText(textId);
    const detail::NumberedRun& run = table.numbered;
    // Only values without an entry reach the run; for example, CL_SIMLT value 25 becomes number 6.
    if (run.formatId != 0 && value >= run.first && value <= run.last && !run.excludedModels.Has(model))
        return FormatNumberedName(run.formatId, static_cast<std::uint32_t>(value + run.add));
    return LoadText(table.fallbackId);
}

} // namespace catalog

using catalog::GetValueText;
using catalog::ValueTextId;

#define MORVEK_NUMBERED_NAME(suffix, format)                                                                 \
    std::string FormatNumberedName_##suffix(std::uint32_t number) {                                          \
        return catalog::FormatNumberedName(format, number);                                                  \
    }
#include "catalog/NumberedNames.def"

// Each .def line picks a form: Plain makes a wrapper over GetValueText, and Own expands to
// nothing, leaving the function to be written by hand.
#define MORVEK_VALUE_TEXT(name, form) MORVEK_VALUE_TEXT_##form(name)
#define MORVEK_VALUE_TEXT_Plain(name)                                                                        \
    std::string GetValueText_##name(std::int32_t value, PrinterModelT model) {                               \
        return GetValueText(ValueTextId::name, value, model);                                                \
    }
#define MORVEK_VALUE_TEXT_Own(name)
#include "catalog/ValueTextLists.def"

// Value 1 depends on the colour mode: modes 3 and 4 give the printer profile, and any other mode
// gives the RGB output profile.
std::string GetValueText_CL_SCCPRF(std::int32_t value, int colourMode, PrinterModelT model) {
    if (value == 1)
        return catalog::detail::LoadText((colourMode == 3 || colourMode == 4) ? catalog::kPrinterProfileId
                                                                              : catalog::kRgbOutputProfileId);
    return GetValueText(ValueTextId::CL_SCCPRF, value, model);
}

std::string GetValueText_LengthUnit(std::int32_t unit) {
    return GetValueText(ValueTextId::LengthUnit, unit, 0);
}

std::string GetValueText_DocumentFormat(std::int32_t code, int) {
    return GetValueText(ValueTextId::DocumentFormat, code, 0);
}

std::string GetValueText_DeviceScreen(std::int32_t code, PrinterModelT model) {
    return GetValueText_OT_IMGS(catalog::detail::DeviceScreenToScreenValue(code), model);
}

std::string GetValueText_JobInputChannel(std::int32_t code) {
    std::string text =
        catalog::detail::LoadText(catalog::detail::FindTextId(catalog::detail::JobInputChannelTexts(), code));
    return text.empty() ? std::string("-") : text;
}

std::string GetValueText_PG_PTYPE(std::int32_t value, int shortForm) {
    std::uint16_t id = 0;
    // A value with no short name, such as paper type 3, leaves id 0 here and falls through to the
    // full list.
    if (shortForm != 0)
        id = catalog::detail::FindTextId(catalog::detail::PaperTypeShortTexts(), value);
    if (id == 0)
        id = catalog::detail::FindTextId(catalog::detail::PaperTypeTexts(), value);
    return catalog::detail::LoadText(id);
}

std::string FormatSheetsPerSet(long count, PrinterModelT) {
    // A zero or negative count gives the empty text without loading the format.
    if (count <= 0)
        return {};
    const std::string format = platform::LoadResString(catalog::kSheetsPerSetFormatId);
    return format.empty() ? std::string{} : catalog::detail::FormatResource(format, {std::int64_t{count}});
}
