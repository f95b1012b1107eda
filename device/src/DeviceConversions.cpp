// Conversions of the device's raw codes into option values, per model type. Each conversion is a table:
// rows of model types, each with the codes it maps; the row without model types serves every other one.
#include "device/Device.h"

#include "optionmodel/PrinterModel.h"

#include <span>

namespace {

// Codes first..last map to value, or (stepped) to value, value + 1, ...
struct CodeRange {
    // Bounds are inclusive; a range whose first is greater than its last holds no code, as kNone
    // uses.
    int first;
    int last;
    int value;
    bool stepped = false;
};

struct ModelRanges {
    ModelSet models; // empty: every model type no earlier row names
    std::span<const CodeRange> ranges;
};

// The value of the first range holding the code in the row of the model type; `none` when no range does.
int Lookup(std::span<const ModelRanges> table, int modelType, int code, int none = -1) {
    for (const ModelRanges& row : table) {
        // The first row that names the model type, or that names none, is the only row searched. A
        // miss there returns `none` without trying later rows, so the catch-all row must stay
        // last.
        if (!row.models.IsEmpty() && !row.models.Has(modelType))
            continue;
        for (const CodeRange& r : row.ranges)
            if (code >= r.first && code <= r.last)
                return r.stepped ? r.value + (code - r.first) : r.value;
        return none;
    }
    return none;
}

// --- Tray type -> PG_PTRAY code ---
constexpr CodeRange kTrayModel6_13_14[] = {{0, 0, 5}, {1, 4, 1, true}, {5, 5, 7}, {6, 6, 8}, {15, 15, 9}};
constexpr CodeRange kTrayModel8_12[] = {{1, 3, 1, true}, {5, 5, 4}};
constexpr CodeRange kTrayModel15[] = {{1, 4, 1, true}, {5, 5, 10}, {6, 6, 7}, {7, 7, 8}, {10, 10, 26}};
constexpr CodeRange kTrayModel16[] = {{0, 0, 5}, {1, 3, 1, true}, {5, 5, 7}, {6, 6, 8}};
constexpr CodeRange kTrayModel17[] = {{0, 0, 5}, {1, 4, 1, true}, {5, 5, 7}};
constexpr CodeRange kTrayModel18[] = {{0, 0, 5}, {1, 3, 1, true}, {5, 5, 7}, {6, 6, 8}, {15, 15, 9}};
constexpr CodeRange kTrayOther[] = {{1, 6, 1, true}};
// Model types 10 and 11 share the row of model 8. Any model type named in no row falls to
// kTrayOther, where codes 1 to 6 give 1 to 6 and everything else gives -1.
constexpr ModelRanges kTrayTypes[] = {
    {ModelSet{6, 13, 14}, kTrayModel6_13_14},
    {ModelSet{8, 10, 11, 12}, kTrayModel8_12},
    {ModelSet{15}, kTrayModel15},
    {ModelSet{16}, kTrayModel16},
    {ModelSet{17}, kTrayModel17},
    {ModelSet{18}, kTrayModel18},
    {{}, kTrayOther},
};

// --- Aux byte -> aux code (0 when not listed). kBypassDependent: 1 for the bypass tray (code 5), else 4 ---
constexpr int kBypassDependent = -100;
// Codes 6 to 8 step to 6, 7 and 8, while model types 10 to 12 map only code 6.
constexpr CodeRange kAuxModel8[] = {{1, 3, 1, true}, {4, 4, 5}, {6, 8, 6, true}};
constexpr CodeRange kAuxModel10_12[] = {{1, 3, 1, true}, {4, 4, 5}, {6, 6, 6}};
constexpr CodeRange kAuxModel17[] = {{2, 2, 3}, {3, 3, 2}, {7, 7, 1}};
// Code 5 here and in kAuxModel15 holds the kBypassDependent marker instead of a value;
// ConvertTrayAuxCode replaces it.
constexpr CodeRange kAuxModel6Family[] = {
    {1, 1, 9}, {2, 2, 3}, {3, 3, 2}, {4, 4, 1}, {5, 5, kBypassDependent}, {6, 7, 4}, {9, 9, 4}, {20, 20, 1}};
constexpr CodeRange kAuxModel15[] = {{1, 1, 9},   {2, 2, 3},  {3, 3, 2}, {4, 4, 7}, {5, 5, kBypassDependent},
                                     {11, 11, 7}, {20, 20, 1}};
constexpr CodeRange kAuxOther[] = {{1, 3, 1, true}};
// Aux bytes that a row does not list give 0, because ConvertTrayAuxCode passes 0 as `none`.
constexpr ModelRanges kAuxCodes[] = {
    {ModelSet{8}, kAuxModel8},   {ModelSet{10, 11, 12}, kAuxModel10_12},
    {ModelSet{17}, kAuxModel17}, {ModelSet{6, 13, 14, 16, 18}, kAuxModel6Family},
    {ModelSet{15}, kAuxModel15}, {{}, kAuxOther},
};

// --- Paper code -> PG_PTYPE. Model types 8, 10, 11, 12 and the flag-dependent codes are rules below ---
constexpr CodeRange kPaperModel6[] = {
    {2, 2, 0},    {3, 3, 34},   {4, 8, 200, true},  {9, 11, 1, true}, {12, 12, 8},
    {13, 13, 10}, {14, 14, 33}, {15, 15, 43},       {17, 17, 9},      {18, 20, 40, true},
    {22, 22, 12}, {23, 23, 38}, {24, 26, 35, true}, {27, 27, 39},
};
// Several ranges map a whole span to one value, for example 211 to 216 all give 41, while 229 to
// 238 step to 20 to 29.
constexpr CodeRange kPaperModel13_14[] = {
    {25, 25, 3},   {36, 36, 8},     {208, 210, 34}, {211, 216, 41},
    {217, 222, 9}, {223, 224, 272}, {225, 228, 30}, {229, 238, 20, true},
};
constexpr CodeRange kPaperModel16[] = {
    {25, 25, 3},     {36, 36, 8},    {208, 210, 34},       {211, 216, 41}, {217, 222, 9},
    {223, 224, 272}, {225, 228, 30}, {229, 238, 20, true}, {242, 243, 30},
};
constexpr CodeRange kPaperModel18[] = {
    {25, 25, 3},     {36, 36, 8},    {208, 210, 34},       {211, 216, 41}, {217, 222, 9},
    {223, 224, 272}, {225, 228, 30}, {229, 238, 20, true}, {241, 241, 11}, {242, 251, 333, true},
};
// Values here do not rise with the codes, for example 64 gives 313 but 74 gives 314, so each entry
// must be read on its own.
constexpr CodeRange kPaperModel17[] = {
    {1, 1, 310},        {3, 3, 331},   {5, 5, 34},    {8, 12, 200, true},  {17, 17, 10},  {18, 18, 1},
    {20, 20, 35},       {21, 21, 2},   {22, 22, 36},  {23, 24, 311, true}, {27, 27, 332}, {28, 29, 11, true},
    {31, 33, 37, true}, {38, 38, 9},   {47, 47, 3},   {64, 64, 313},       {65, 65, 315}, {66, 66, 317},
    {67, 67, 319},      {74, 74, 314}, {75, 75, 316}, {76, 76, 318},       {77, 77, 320}, {78, 78, 321},
    {79, 79, 323},      {80, 80, 325}, {81, 81, 327}, {82, 82, 329},       {83, 83, 322}, {84, 84, 324},
    {85, 85, 326},      {86, 86, 328}, {87, 87, 330},
};
// Codes 240 to 242 are not listed here; DevicePaperTypeToOptionValue answers them with
// SelectPaperTypeVariant when the model's traits select Variants.
constexpr CodeRange kPaperModel15[] = {{26, 26, 3}, {243, 243, 286}};
// The fallback row maps codes 1 to 4 to 0 to 3, and 116 to 125 step to 20 to 29.
constexpr CodeRange kPaperOther[] = {
    {1, 4, 0, true},
    {5, 5, 6},
    {6, 6, 8},
    {7, 7, 7},
    {8, 8, 11},
    {9, 9, 9},
    {10, 10, 19},
    {17, 20, 12, true},
    {22, 23, 17, true},
    {33, 35, 30, true},
    {116, 125, 20, true},
};
// Models whose traits select Plain or Packed never reach this table, and Flagged or Variants
// models reach it only for codes outside their own ranges.
constexpr ModelRanges kPaperTypes[] = {
    {ModelSet{6}, kPaperModel6},
    {ModelSet{13, 14}, kPaperModel13_14},
    {ModelSet{16}, kPaperModel16},
    {ModelSet{18}, kPaperModel18},
    {ModelSet{17}, kPaperModel17},
    {ModelSet{15}, kPaperModel15},
    {{}, kPaperOther},
};

// Model type 15, codes 240-242: the variant by paper form and flag bits 3 and 4; column = code - 240.
constexpr int kPaperVariants15[][3] = {
    {280, 281, 282}, // form 1 with bits 3 and 4 clear, or a form other than 1 to 4
    {283, 284, 285}, // form 1, bit 4
    {287, 288, 289}, // form 1, bit 3 without bit 4
    {290, 291, 292}, // form 2
    {293, 294, 295}, // form 2, bit 4
    {296, 297, 298}, // form 3
    {299, 300, 301}, // form 3, bit 4
    {302, 303, 304}, // form 4
    {305, 306, 307}, // form 4, bit 4
};

// Only called for codes 240 to 242, so code - 240 stays within the three columns. Example: code
// 241, form 2, flags 0x10 gives row 3 + 0 + 1 = 4 and column 1, which is 294.
int SelectPaperTypeVariant(int code, int flags, int form) {
    const bool bit3 = (flags & 0x08) != 0;
    const bool bit4 = (flags & 0x10) != 0;
    int row = 0;
    // Form 1 prefers bit 4 over bit 3, forms 2 to 4 look only at bit 4, and any other form stays
    // on row 0 whatever the bits.
    if (form == 1)
        row = bit4 ? 1 : (bit3 ? 2 : 0);
    else if (form >= 2 && form <= 4)
        row = 3 + (form - 2) * 2 + (bit4 ? 1 : 0);
    return kPaperVariants15[row][code - 240];
}

// --- Paper code -> PG_MTWT ---
constexpr CodeRange kWeightModel13_14[] = {{192, 200, 0, true}, {202, 207, 3, true}, {208, 216, 0, true},
                                           {217, 222, 3, true}, {223, 223, 4},       {224, 224, 5},
                                           {225, 228, 3, true}};
// These match the model 13 and 14 ranges, plus codes 242 and 243 giving 7 and 8.
constexpr CodeRange kWeightModel16_18[] = {{192, 200, 0, true}, {202, 207, 3, true}, {208, 216, 0, true},
                                           {217, 222, 3, true}, {223, 223, 4},       {224, 224, 5},
                                           {225, 228, 3, true}, {242, 242, 7},       {243, 243, 8}};
// First is greater than last, so no code falls inside, and the catch-all rows built on it always
// give -1.
constexpr CodeRange kNone[] = {{1, 0, -1}};
constexpr ModelRanges kWeightClasses[] = {
    {ModelSet{13, 14}, kWeightModel13_14},
    {ModelSet{16, 18}, kWeightModel16_18},
    {{}, kNone},
};

// Codes 0 to 17 map to themselves; any other color code gives -1.
constexpr CodeRange kColorModel13_18[] = {{0, 17, 0, true}};
constexpr ModelRanges kColors[] = {{ModelSet{13, 14, 15, 16, 17, 18}, kColorModel13_18}, {{}, kNone}};
constexpr CodeRange kPreprintedModel15[] = {{1, 2, 0, true}};
constexpr ModelRanges kPreprinted[] = {{ModelSet{15}, kPreprintedModel15}, {{}, kNone}};
constexpr CodeRange kPunchedModel15[] = {{1, 4, 0, true}};
constexpr ModelRanges kPunched[] = {{ModelSet{15}, kPunchedModel15}, {{}, kNone}};

} // namespace

// Gives -1 for codes that the model's row does not list, for example code 7 on model 17.
std::int32_t DeviceTrayTypeToKind(int modelType, int rawTrayType) noexcept {
    return Lookup(kTrayTypes, modelType, rawTrayType);
}

// A special code of 0 means the model has no special tray, so tray code 0 never counts as special.
bool IsSpecialTrayKind(int modelType, int trayCode) noexcept {
    const int special = GetModelTraits(modelType).specialTrayCode;
    return special != 0 && trayCode == special;
}

std::int32_t ConvertTrayAuxCode(int modelType, int trayCode, int auxByte, int overrideByte) noexcept {
    // An override byte of 1 or 2 wins over the aux byte, but only on models whose traits enable
    // the override.
    if (GetModelTraits(modelType).trayOverride && overrideByte == 1)
        return 8;
    if (GetModelTraits(modelType).trayOverride && overrideByte == 2)
        return 10;
    const int code = Lookup(kAuxCodes, modelType, auxByte, 0);
    // Example without an override: on model 15, aux byte 5 gives 1 on tray code 5 and 4 on any
    // other tray code.
    if (code == kBypassDependent)
        return trayCode == 5 ? 1 : 4;
    return code;
}

std::int32_t DevicePaperTypeToOptionValue(int modelType, int paperCode, int paperFlags,
                                          int paperForm) noexcept {
    switch (GetModelTraits(modelType).paperCodes) {
        case ModelPaperCodesT::Plain:
            return 0;
        case ModelPaperCodesT::Packed: {
            if (paperCode < 0 || paperCode >= 176)
                return -1;
            // The code packs two nibbles. For example 35 (0x23) has high nibble 2 and gives 21;
            // 0x05 gives 254, 0x07 gives 3 and 0x0A gives 257; low nibbles 0, 8 and 15 with a zero
            // high nibble give -1.
            const int high = paperCode >> 4;
            const int low = paperCode & 0x0F;
            if (high >= 1)
                return 19 + high; // the custom papers 20 to 29, whatever the low half
            if (low >= 1 && low <= 6)
                return 250 + (low - 1);
            if (low == 7)
                return 3;
            if (low >= 9 && low <= 14)
                return 256 + (low - 9);
            return -1;
        }
        case ModelPaperCodesT::Flagged:
            if (paperCode >= 192 && paperCode <= 200)
                return (paperFlags & 0x02) ? 271 : ((paperFlags & 0x01) ? 43 : 270);
            if (paperCode >= 202 && paperCode <= 207)
                return (paperFlags & 0x02) ? 37 : 12;
            // Codes outside both flagged ranges continue to the table lookup below.
            break;
        case ModelPaperCodesT::Variants:
            if (paperCode >= 240 && paperCode <= 242)
                return SelectPaperTypeVariant(paperCode, paperFlags, paperForm);
            break;
        case ModelPaperCodesT::Table:
            break;
    }
    // Only Flagged, Variants and Table models get here; the row for the model type decides, with
    // -1 for unlisted codes.
    return Lookup(kPaperTypes, modelType, paperCode);
}

std::int32_t DevicePaperTypeToWeightClass(int modelType, int paperCode) noexcept {
    return Lookup(kWeightClasses, modelType, paperCode);
}

std::int32_t DevicePaperColorToOptionValue(int modelType, int colorCode) noexcept {
    return Lookup(kColors, modelType, colorCode);
}

std::int32_t DevicePreprintedToOptionValue(int modelType, int code) noexcept {
    return Lookup(kPreprinted, modelType, code);
}

std::int32_t DevicePunchedToOptionValue(int modelType, int code) noexcept {
    return Lookup(kPunched, modelType, code);
}

// Any nonzero problem reports 3, whatever the state; states outside 0 to 3 give -1.
std::int32_t GetUnitStatusCode(int rawState, int problem) noexcept {
    if (problem != 0)
        return 3;
    switch (rawState) {
        case 0:
            return 0;
        case 1:
        case 2:
            return 1;
        case 3:
            return 2;
        default:
            return -1;
    }
}

// State 2 and every state past 1 read as level 0, the same as a state with nothing to report.
std::int32_t UnitStateToLevel(int rawState) noexcept {
    if (rawState == 0)
        return 100;
    return rawState == 1 ? 25 : 0;
}

namespace {
const UnitSlot* FindUnit(const UnitSlot (&units)[DeviceConfigRecord::UnitCount], int kind,
                         int index) noexcept {
    // Linear search for the first slot that matches both kind and index; a later slot with the
    // same pair is never seen.
    for (const UnitSlot& slot : units)
        if (slot.Kind == kind && slot.Index == index)
            return &slot;
    return nullptr;
}
} // namespace

std::int32_t FindUnitState(const UnitSlot (&units)[DeviceConfigRecord::UnitCount], int kind,
                           int index) noexcept {
    const UnitSlot* slot = FindUnit(units, kind, index);
    // A missing unit reads as state 0, the same as a present unit in state 0.
    return slot ? slot->State : 0;
}

std::int32_t FindUnitLevel(const UnitSlot (&units)[DeviceConfigRecord::UnitCount], int kind,
                           int index) noexcept {
    const UnitSlot* slot = FindUnit(units, kind, index);
    // A missing unit gives level 0, while a present unit in state 0 gives 100, so callers can tell
    // the two apart only by level.
    return slot ? UnitStateToLevel(slot->State) : 0;
}

std::int32_t FindUnitProblem(const UnitSlot (&units)[DeviceConfigRecord::UnitCount], int kind,
                             int index) noexcept {
    const UnitSlot* slot = FindUnit(units, kind, index);
    return slot ? slot->Problem : 0;
}

const UnitSlot& UnitSlotAt(const UnitSlot (&units)[DeviceConfigRecord::UnitCount], int i) noexcept {
    // Clamps out-of-range indexes to the first or last slot instead of failing; for example -3
    // gives slot 0.
    return units[i < 0 ? 0 : (i >= DeviceConfigRecord::UnitCount ? DeviceConfigRecord::UnitCount - 1 : i)];
}

const TrayDetail& TrayDetailAt(const DeviceConfigRecord& config, int i) noexcept {
    // Clamps the same way as UnitSlotAt, to tray 0 or the last tray.
    return config
        .m_Trays[i < 0 ? 0 : (i >= DeviceConfigRecord::TrayCount ? DeviceConfigRecord::TrayCount - 1 : i)];
}

// --- TrayDetail ---

std::int32_t TrayDetail::GetTrayCode(int modelType) const noexcept {
    return DeviceTrayTypeToKind(modelType, DeviceTrayType);
}

std::int32_t TrayDetail::GetAuxCode(int modelType) const noexcept {
    // Converts the tray type first, so a bypass-dependent aux code can check whether this tray is
    // code 5.
    return ConvertTrayAuxCode(modelType, GetTrayCode(modelType), AuxCode, AuxOverride);
}

std::int32_t TrayDetail::GetPaperType(int modelType) const noexcept {
    return DevicePaperTypeToOptionValue(modelType, PaperCode, PaperFlags, PaperForm);
}

// Every conversion uses the same model type. Weight and SheetsPerSet are copied raw, while a
// converted attribute is -1 when its table has no entry for the code.
TrayPaperAttributes TrayDetail::GetPaperAttributes(int modelType) const noexcept {
    TrayPaperAttributes a;
    a.PaperType = GetPaperType(modelType);
    a.WeightClass = DevicePaperTypeToWeightClass(modelType, PaperCode);
    a.Weight = Weight;
    a.Color = DevicePaperColorToOptionValue(modelType, ColorCode);
    a.Preprinted = DevicePreprintedToOptionValue(modelType, PreprintedCode);
    a.Punched = DevicePunchedToOptionValue(modelType, PunchedCode);
    a.SheetsPerSet = SheetsPerSet;
    return a;
}
