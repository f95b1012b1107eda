/*
 * Encodes the sheet's fixed rules as integer lists, mostly checked through In: the columns and
 * behaviour of each sheet mode, the trays and tray flags each printer model offers, option values
 * forced by other options, and paper types that forbid duplex. The tray tables are searched in
 * order, and the first row naming the model wins. The three feature counters add bits into a sum
 * the caller may own, and CountLayoutFeaturesEx builds on CountLayoutFeatures. The last helpers
 * build profile paths, shortened template names and numbered names.
 */
#include "sheet/SheetRules.h"

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Format.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace sheetrules {
namespace {

// Linear search over a small list; an empty list never matches.
bool In(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

struct TrayName {
    std::string_view name;
    int code;
};
// Codes do not follow name order (Tray5 is 10, Manual is 5), and TrayNameToCode takes the first
// exact match, case included.
constexpr std::array<TrayName, 9> kTrayNames = {{
    {"Tray1", 1},
    {"Tray2", 2},
    {"Tray3", 3},
    {"Tray4", 4},
    {"Tray5", 10},
    {"Tray6", 7},
    {"Tray7", 8},
    {"Tray8", 9},
    {"Manual", 5},
}};

// Tray lists by model; the last row is every other model.
struct TrayListRow {
    std::initializer_list<int> models;
    std::initializer_list<int> codes;
};
// A model named in no row keeps kOtherModelTrays; model 15, for example, gets {0, 1, 2, 3, 4}
// before the job tray is added.
const std::array<TrayListRow, 4> kTrayLists = {{
    {{1, 3, 5, 9}, {0, 1, 2, 3, 4, 6, 5}},
    {{13, 18}, {0, 1, 2, 3, 7, 8, 9, 5}},
    {{14, 16}, {0, 1, 2, 3, 7, 8, 5}},
    {{17, 20}, {0, 1, 2, 3, 4, 7, 5}},
}};
constexpr std::initializer_list<int> kOtherModelTrays = {0, 1, 2, 3, 4};
constexpr int kJobTrayCode = 25;

// Tray flags by model: -1 leaves the flag unchanged.
struct TrayFlagRow {
    std::initializer_list<int> models;
    int manual;
    int special;
};
// A model in no row gets 0 for both flags in ApplyModelTrayFlags.
const std::array<TrayFlagRow, 4> kTrayFlags = {{
    {{1, 3, 5, 8, 9, 12, 14}, 1, 0},
    {{13, 18}, 1, 1},
    {{15}, 0, 1},
    {{16, 17, 20}, 1, -1},
}};

} // namespace

bool HasCheckColumn(int sheetMode) {
    return In(sheetMode, {3, 4, 7, 8, 10, 11});
}
bool TakesJobOver(int sheetMode) {
    return In(sheetMode, {2, 4, 5, 7, 8, 9, 10});
}
bool IsBulkEditMode(int sheetMode) {
    return In(sheetMode, {7, 8, 10});
}
bool IsOneBitMode(int sheetMode) {
    return In(sheetMode, {9, 10, 11});
}

int ColourModeClass(int colourMode) {
    // Modes 0 and 1 give class 0, modes 3 and 4 give class 1, and any other mode (2, say) gives
    // -1.
    return colourMode == 0 || colourMode == 1 ? 0 : colourMode == 3 || colourMode == 4 ? 1 : -1;
}

std::optional<std::int32_t> ForcedValueOf(const ddb::PrintOptionRecord& record,
                                          std::int32_t ddb::PrintOptionRecord::*option, int sheetMode) {
    // A rule fires when it targets this option and its source field holds either of its two
    // values. A templatesDecide rule is skipped in sheet modes 3 and 11. The first such rule wins.
    for (const ForcedValue& rule : kForcedValues)
        if (rule.option == option && !(rule.templatesDecide && In(sheetMode, {3, 11})) &&
            In(record.*rule.from, {rule.fromValues[0], rule.fromValues[1]}))
            return rule.value;
    return std::nullopt;
}

// Rules run in table order against the record as it changes, so a value one rule writes can make a
// later rule fire.
void ApplyForcedValues(ddb::PrintOptionRecord& record, int sheetMode) {
    for (const ForcedValue& rule : kForcedValues)
        if (const std::optional<std::int32_t> value = ForcedValueOf(record, rule.option, sheetMode))
            record.*rule.option = *value;
}

int TrayNameToCode(std::string_view name) {
    for (const TrayName& row : kTrayNames) {
        if (row.name == name) {
            return row.code;
        }
    }
    return -1;
}

std::vector<int> DefaultTrayCodes(int printerModel, int sheetMode) {
    std::vector<int> codes(kOtherModelTrays);
    for (const TrayListRow& row : kTrayLists) {
        if (In(printerModel, row.models)) {
            codes.assign(row.codes);
            break;
        }
    }
    // Model 15 always gets the job tray and models 1, 3, 5, 9, 16, 17 and 20 never do. Other
    // models get it only in sheet modes 2, 3, 7, 10 and 11, so model 13 in mode 2 gives
    // {0,1,2,3,7,8,9,5,25}.
    bool jobTray = false;
    if (printerModel == 15) {
        jobTray = true;
    } else if (!In(printerModel, {1, 3, 5, 9, 16, 17, 20})) {
        jobTray = In(sheetMode, {2, 3, 7, 10, 11});
    }
    if (jobTray) {
        codes.push_back(kJobTrayCode);
    }
    return codes;
}

void ApplyModelTrayFlags(int printerModel, int* manualTrayOffered, int* specialTrayOffered) {
    int manual = 0;
    int special = 0;
    for (const TrayFlagRow& row : kTrayFlags) {
        if (In(printerModel, row.models)) {
            manual = row.manual;
            special = row.special;
            break;
        }
    }
    // The manual flag is written even when no row matches, and the special flag is left alone for
    // -1 (models 16, 17, 20).
    if (manualTrayOffered != nullptr) {
        *manualTrayOffered = manual;
    }
    if (specialTrayOffered != nullptr && special != -1) {
        *specialTrayOffered = special;
    }
}

namespace {
int CountBits(int value) {
    int n = 0;
    // Each pass clears the lowest set bit. Going through unsigned lets a negative value count its
    // bits too.
    for (unsigned v = static_cast<unsigned>(value); v != 0; v &= v - 1) {
        ++n;
    }
    return n;
}
} // namespace

int CountLayoutFeatures(const ddb::PrintOptionRecord& record, int* count) {
    int local = 0;
    // A null count sums into a local, so only the return value is seen.
    int& sum = count != nullptr ? *count : local;
    int added = 0;
    if (record.OUT_BKLP == 1) {
        added |= Feature_Booklet;
    }
    if (record.RPT_RPTP == 1) {
        added |= Feature_Repeat;
    }
    if (record.OUT_IMPO == 1) {
        added |= Feature_Imposition;
    }
    // Adds to whatever the caller's count already holds. The return judges only the bits added
    // here: at most one of booklet, repeat and imposition.
    sum += added;
    return CountBits(added) <= 1 ? 1 : 0;
}

int CountLayoutFeaturesEx(const ddb::PrintOptionRecord& record, int* count) {
    int local = 0;
    int& sum = count != nullptr ? *count : local;
    CountLayoutFeatures(record, &sum);
    if (record.PG_RECDV == 1 || record.PG_RECDV == 2) {
        sum += Feature_RecordSplit;
    }
    // The imposition offset counts only alongside a record split, and then replaces imposition in
    // the sum.
    if (record.OUT_IMOF == 1 && (sum & Feature_RecordSplit) != 0) {
        sum += Feature_ImpositionOffset;
        if ((sum & Feature_Imposition) != 0) {
            sum -= Feature_Imposition;
        }
    }
    // Besides at most one bit, the pair record split plus imposition is also allowed.
    return (CountBits(sum) <= 1 || sum == Feature_RecordSplit + Feature_Imposition) ? 1 : 0;
}

int CountRangeFeatures(const ddb::PrintOptionRecord& record, int* count) {
    int local = 0;
    int& sum = count != nullptr ? *count : local;
    if (record.PG_RECSPC == 1) {
        sum += Feature_RecordSpec;
    }
    if (record.PG_RANGE >= 1 && record.PG_RANGE <= 3) {
        sum += Feature_PageRange;
    }
    if (record.OUT_IMSR >= 1 && record.OUT_IMSR <= 3) {
        sum += Feature_SheetRange;
    }
    // As in the layout check, one feature passes, and so does exactly page range plus sheet range.
    return (CountBits(sum) <= 1 || sum == Feature_PageRange + Feature_SheetRange) ? 1 : 0;
}

unsigned LayoutConflictMessageId(int count) {
    constexpr std::array<unsigned, 7> ids = {0, 18572, 18573, 18575, 18574, 18576, 18577};
    // The table is indexed by the count; a count outside 1..6 gives 0.
    return (count >= 1 && count <= 6) ? ids[static_cast<std::size_t>(count)] : 0;
}

bool PaperTypeForbidsDuplex(int paperType) {
    return In(paperType, {3, 4, 5, 8, 9, 37, 41, 271, 272});
}

bool PaperTypeWeightForbidsDuplex(int paperType, int weight) {
    if (paperType == 12 || paperType == 30) {
        return In(weight, {0, 1, 2, 7, 8});
    }
    if (paperType == 34) {
        return weight >= 3 && weight <= 8;
    }
    if (paperType == 270 || paperType == 43) {
        return weight == 7 || weight == 8;
    }
    return false;
}

std::string_view FileExtensionOf(std::string_view name) {
    // Takes as many trailing bytes as ExtensionOf returns.
    return name.substr(name.size() - platform::ExtensionOf(name).size());
}

std::optional<std::string> FormatProfilePath(std::string_view folder, std::string_view name,
                                             std::string_view noneName, std::string_view extension,
                                             std::size_t pathSize) {
    if (name.empty() || name == noneName) {
        return std::nullopt;
    }
    std::string path(folder);
    // A backslash is added unless the folder already ends with one, so an empty folder yields a
    // path starting with "\".
    if (!path.empty() && platform::FindLastByte(path, '\\') != path.size() - 1) {
        path += '\\';
    } else if (path.empty()) {
        path += '\\';
    }
    path += name;
    if (FileExtensionOf(name) != extension) {
        path += extension;
    }
    // pathSize includes a terminator, so a 10-byte path needs at least 11.
    if (path.size() + 1 > pathSize) {
        return std::nullopt;
    }
    return path;
}

std::string FitTemplateName(std::string_view name) {
    return platform::TruncateText(name, 31);
}

std::vector<std::string> BuildNumberedNames(int count, std::string_view format,
                                            const std::vector<NumberedName>* hostRecords) {
    std::vector<std::string> names;
    // A negative count reserves nothing and returns an empty list.
    names.reserve(static_cast<std::size_t>(std::max(count, 0)));
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        // Host records must be in ascending number order. One is used only when its number equals
        // the current 1-based index. With count 3 and records {2:"B"}, the result is the formatted
        // 1, then "B", then the formatted 3.
        if (hostRecords != nullptr && next < hostRecords->size() && (*hostRecords)[next].number == i + 1) {
            names.push_back((*hostRecords)[next].name);
            ++next;
        } else {
            names.push_back(platform::FormatPrintf(format, {i + 1}));
        }
    }
    return names;
}

} // namespace sheetrules
