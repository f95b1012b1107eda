#pragma once
// The settings sheet's fixed tables and pure decisions, apart from its window: tray lists by printer model,
// profile tray names, the layout and range feature counts of the cross-page checks, the duplex restrictions
// of paper types and weights, the profile path and the bounded template name, and the numbered name lists.
// Portable (both builds).
#include "optionmodel/PrintOptionRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetrules {

// Sheet modes with a check column (template, build and bulk-edit modes).
bool HasCheckColumn(int sheetMode);
// Sheet modes in which the sheet takes the host's job over.
bool TakesJobOver(int sheetMode);
// Bulk-edit modes (7, 8, 10): no job or template information pages, the page list in mode 1.
bool IsBulkEditMode(int sheetMode);
// The 1-bit TIFF modes (9, 10, 11).
bool IsOneBitMode(int sheetMode);

// The class of a colour mode whose document-type list differs: 0 and 1 -> 0; 3 and 4 -> 1; any other -> -1.
int ColourModeClass(int colourMode);

// Forced values: an option that follows another option. In colour modes 0 and 1 the image settings always
// apply to text (OT_IQISTT 1), except in the template modes (3, 11), whose check column decides what is
// written; a cover fed from the special tray (9) is not printed on (its print setting 0). One table; pages
// show such a value fixed and store it, and the sheet writes it at OK in every mode (the bulk-edit modes
// too, whose pages store what they show), so that the record it hands back does not depend on which pages
// were visited.
struct ForcedValue {
    std::int32_t ddb::PrintOptionRecord::*option;
    std::int32_t value;
    std::int32_t ddb::PrintOptionRecord::*from; // the option it follows
    std::array<std::int32_t, 2> fromValues;     // the values of `from` that force it
    bool templatesDecide;                       // not forced in the template modes (3, 11)
};
inline constexpr std::array<ForcedValue, 3> kForcedValues = {{
    {&ddb::PrintOptionRecord::OT_IQISTT, 1, &ddb::PrintOptionRecord::CL_CMODE, {0, 1}, true},
    {&ddb::PrintOptionRecord::BUILD_PFCS_TAG, 0, &ddb::PrintOptionRecord::BUILD_COVER_TRAY_F, {9, 9}, false},
    {&ddb::PrintOptionRecord::BUILD_PBCS_TAG, 0, &ddb::PrintOptionRecord::BUILD_COVER_TRAY_R, {9, 9}, false},
}};
// The value the record forces on the option in the sheet mode, if any.
std::optional<std::int32_t> ForcedValueOf(const ddb::PrintOptionRecord& record,
                                          std::int32_t ddb::PrintOptionRecord::*option, int sheetMode);
// Writes every forced value the record calls for in the sheet mode.
void ApplyForcedValues(ddb::PrintOptionRecord& record, int sheetMode);

// Tray code of a profile tray name ("Tray1" .. "Tray8", "Manual"; exact bytes), else -1.
int TrayNameToCode(std::string_view name);
// The tray codes the tray combo boxes offer without device data, for the model and the sheet mode.
std::vector<int> DefaultTrayCodes(int printerModel, int sheetMode);
// The tray flags of a printer model; a model that leaves a flag unchanged does not write it.
void ApplyModelTrayFlags(int printerModel, int* manualTrayOffered, int* specialTrayOffered);

// Feature bits of the counting checks.
enum LayoutFeatureBits : int {
    Feature_Booklet = 1,
    Feature_Repeat = 2,
    Feature_Imposition = 4,
    Feature_PageRange = 8,
    Feature_RecordSpec = 16,
    Feature_SheetRange = 32,
    Feature_RecordSplit = 64,
    Feature_ImpositionOffset = 128,
};
// The counts add to *count; each answers 1 when the combination is allowed.
int CountLayoutFeatures(const ddb::PrintOptionRecord& record, int* count);
int CountLayoutFeaturesEx(const ddb::PrintOptionRecord& record, int* count);
int CountRangeFeatures(const ddb::PrintOptionRecord& record, int* count);
// The message of a layout feature count (1-6), or 0 for a count that keeps the caller's id.
unsigned LayoutConflictMessageId(int count);

// Whether duplex is forbidden by the paper type alone / by paper type and weight.
bool PaperTypeForbidsDuplex(int paperType);
bool PaperTypeWeightForbidsDuplex(int paperType, int weight);
// OUT_BOTH values that count as duplex.
inline bool IsDuplexValue(int value) {
    return value == 1 || value == 2;
}

// The profile file's path: folder, "\" unless the folder ends with one, the name with ".cps" appended unless
// its extension is exactly ".cps". Nothing for an empty name, the none name, or a path that does not fit
// pathSize bytes with its terminator.
std::optional<std::string> FormatProfilePath(std::string_view folder, std::string_view name,
                                             std::string_view noneName, std::string_view extension,
                                             std::size_t pathSize);
// The extension of a file name as _splitpath splits it (from the last "." after the last separator).
std::string_view FileExtensionOf(std::string_view name);

// A template name fitted into the 32-byte field: at most 31 bytes, cut at a character boundary.
std::string FitTemplateName(std::string_view name);

struct NumberedName {
    int number = 0;
    std::string name;
};
// count names; position i takes the next host record's name while its number is i + 1, else the format
// filled with i + 1.
std::vector<std::string> BuildNumberedNames(int count, std::string_view format,
                                            const std::vector<NumberedName>* hostRecords);

} // namespace sheetrules
