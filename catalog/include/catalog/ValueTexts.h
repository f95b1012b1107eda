#pragma once
// Display texts of option values. Each value of an enumerated option is named by a string-table entry loaded
// by its id from the current resource module (platform::LoadResString) at every call; the maps from values to
// ids are one data table (ValueTextTables.cpp). The GetValueText_<KEY> functions are the named entry points;
// GetValueText(ValueTextId, ...) is the entry point for a dispatcher by option key. A value that a member
// does not list gives the empty text (except where a member says otherwise), and so does a missing string
// entry. Texts are bytes of the process code page.
#include "catalog/ModelTypes.h"

#include <cstdint>
#include <string>

namespace catalog {

// The members: the rows of catalog/ValueTextLists.def.
enum class ValueTextId : std::uint8_t {
#define MORVEK_VALUE_TEXT(name, form) name,
#include "catalog/ValueTextLists.def"
    Count
};

// The text of value for the model type. Members that do not name model types ignore it. CL_SCCPRF here takes
// the colour mode -1 (see GetValueText_CL_SCCPRF); DocumentFormat names 1 "PostScript" without the table.
std::string GetValueText(ValueTextId id, std::int32_t value, PrinterModelT model);

// The string-table format formatId (one %d) filled with number, printed as a signed 32-bit decimal; the empty
// text when the format is missing. The conversions of a translated format are checked against their
// arguments, so a wrong format never reads a wrong argument.
std::string FormatNumberedName(std::uint16_t formatId, std::uint32_t number);

} // namespace catalog

// Numbered names: the format entry of each member with the number in place of %d (catalog/NumberedNames.def).
#define MORVEK_NUMBERED_NAME(suffix, format) std::string FormatNumberedName_##suffix(std::uint32_t number);
#include "catalog/NumberedNames.def"

// Value texts of the option keys (one member may serve several keys with the same values).
#define MORVEK_VALUE_TEXT(name, form) MORVEK_VALUE_TEXT_##form(name)
#define MORVEK_VALUE_TEXT_Plain(name)                                                                        \
    std::string GetValueText_##name(std::int32_t value, PrinterModelT model = 0);
#define MORVEK_VALUE_TEXT_Own(name)
#include "catalog/ValueTextLists.def"

// 0 "デフォルト"; 1 names the printer profile when colourMode is 3 or 4, else the RGB output profile; 2-101
// the numbered settings files 1-100.
std::string GetValueText_CL_SCCPRF(std::int32_t value, int colourMode, PrinterModelT model = 0);
// The name of a length unit (1 millimetre, 2 point, 3 inch, 4 quarter millimetre).
std::string GetValueText_LengthUnit(std::int32_t unit);
// The name of a job's document format code; 1 is the literal "PostScript"; a code without a name is "不明".
std::string GetValueText_DocumentFormat(std::int32_t code, int unused = 0);
// The name of a device screen code: the OT_IMGS text of the screen value it stands for.
std::string GetValueText_DeviceScreen(std::int32_t code, PrinterModelT model);
// The name of a job input channel; "-" for a code without a name.
std::string GetValueText_JobInputChannel(std::int32_t code);
// The paper-type name; shortForm selects the short wording where a type has one.
std::string GetValueText_PG_PTYPE(std::int32_t value, int shortForm);
// "1組の枚数:%ld" with count for a count above 0; else the empty text.
std::string FormatSheetsPerSet(long count, PrinterModelT model = 0);
