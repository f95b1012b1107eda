/*
 * Handles paper sizes, custom-size limits, margins and page counts for the printer model types,
 * all in tenths of a millimetre (A4 is 2100 x 2970). Three per-model tables, indexed by
 * ModelTableRow, give the custom-size limits, the margins with the maximum printable extent, and
 * the set of standard size codes each type supports. GetPaperMargins picks margins by the model's
 * margin rule, and GetPrintableArea subtracts them from a sheet that may be turned.
 * CountFittingPages divides a sheet's printable area by a page's to count how many pages fit,
 * upright and turned. Device screen codes and length units are converted at the end.
 */
#include "optionmodel/PaperGeometry.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>

namespace {

// clang-format off
constexpr std::array<PaperSizePair, PaperSizeCount> kPaperSizeTable{{
    {0, 0}, // 0 (none)
    {2970, 4200}, // 1 A3
    {2970, 2100}, // 2 A4L
    {2100, 2970}, // 3 A4
    {1480, 2100}, // 4 A5
    {2570, 3640}, // 5 B4
    {2570, 1820}, // 6 B5L
    {1820, 2570}, // 7 B5
    {1280, 1820}, // 8 B6
    {1397, 2159}, // 9 5.5x8.5
    {2540, 2032}, // 10 8x10L
    {2032, 2540}, // 11 8x10
    {2794, 2159}, // 12 8.5x11L
    {2159, 2794}, // 13 8.5x11
    {2159, 3302}, // 14 8.5x13
    {2159, 3556}, // 15 8.5x14
    {2794, 4318}, // 16 11x17
    {3048, 4572}, // 17 12x18
    {3200, 4500}, // 18 SRA3
    {1000, 1480}, // 19 はがき
    {0, 0}, // 20 カスタム
    {2000, 1480}, // 21 往復はがきL
    {1480, 2000}, // 22 往復はがき
    {2960, 2000}, // 23 4連はがきL
    {2000, 2960}, // 24 4連はがき
    {11890, 16820}, // 25 A0x2
    {11890, 8410}, // 26 A0L
    {8410, 11890}, // 27 A0
    {8410, 5940}, // 28 A1L
    {5940, 8410}, // 29 A1
    {5940, 4200}, // 30 A3x2
    {4200, 5940}, // 31 A2
    {4200, 2970}, // 32 A3L
    {10300, 14560}, // 33 B0
    {10300, 7280}, // 34 B1L
    {7280, 10300}, // 35 B1
    {7280, 5150}, // 36 B2L
    {5150, 7280}, // 37 B2
    {5150, 3640}, // 38 B4x2
    {3640, 5150}, // 39 B3
    {3640, 2570}, // 40 B4L
    {4318, 2794}, // 41 11x17L
    {6096, 4572}, // 42 18x24L
    {4572, 6096}, // 43 18x24
    {9144, 6096}, // 44 24x36L
    {6096, 9144}, // 45 24x36
    {12190, 9144}, // 46 36x48L
    {9144, 12190}, // 47 36x48
    {13716, 18288}, // 48 54x72
    {2970, 2100}, // 49 A4ブックレット
    {2570, 1820}, // 50 B5ブックレット
    {2100, 1480}, // 51 A5ブックレット
    {2794, 2159}, // 52 8.5x11ブックレット
    {2100, 1480}, // 53 A5L
    {5940, 4200}, // 54 A2L
    {5140, 3640}, // 55 B3L
    {3280, 4530}, // 56 328x453
    {3302, 4572}, // 57 13x18
    {1620, 1140}, // 58 洋形2号
    {1480, 980}, // 59 洋形3号
    {2350, 1050}, // 60 洋形4号
    {2350, 1200}, // 61 洋長3号
    {1050, 1480}, // 62 A6
    {3048, 4826}, // 63 12x19
    {3280, 4530}, // 64 特A3
    {3200, 4880}, // 65 12.6x19.2
    {6604, 4572}, // 66 26x18
    {3302, 4826}, // 67 13x19
    {1200, 2350}, // 68 封筒長形3号
    {2290, 3240}, // 69 封筒C4
    {1620, 2290}, // 70 封筒C5
    {1480, 1050}, // 71 A6ブックレット
    {1820, 1280}, // 72 B6ブックレット
    {3302, 2286}, // 73 9x13ブックレット
    {3302, 2159}, // 74 8.5x13L
    {3556, 2159}, // 75 8.5x14L
    {2670, 3880}, // 76 八開(267x388mm)
    {2670, 1940}, // 77 十六開L(194x267mm)
    {2400, 3320}, // 78 封筒角形2号
    {1940, 2670}, // 79 十六開(194x267mm)
    {2667, 1842}, // 80 7.25x10.5L
    {1016, 1524}, // 81 4x6
    {2700, 3900}, // 82 八開(270x390mm)
    {1950, 2700}, // 83 十六開(195x270mm)
    {2700, 1950}, // 84 十六開L(195x270mm)
    {1480, 1050}, // 85 A6L
    {0, 0}, // 86 その他(大)
    {0, 0}, // 87 その他(小)
    {2290, 3240}, // 88 封筒角形20号
    {1620, 2290}, // 89 封筒角形6号
    {1480, 1000}, // 90 (no name)
    {6604, 4826}, // 91 26x19
    {900, 2050}, // 92 (no name)
    {2100, 9000}, // 93 (no name)
    {2970, 9000}, // 94 (no name)
    {2970, 12000}, // 95 (no name)
    {2340, 3180}, // 96 菊8切
    {3180, 2340}, // 97 菊8切L
    {3180, 4690}, // 98 菊4切
    {1970, 2720}, // 99 四六16切
    {2720, 1970}, // 100 四六16切L
    {2720, 3940}, // 101 四六8切
}};
// clang-format on

// A set of paper-size codes 0-127.
class PaperSizeSet {
public:
    // Both ends are included, so {49, 52} adds four codes.
    struct Range {
        int first;
        int last;
    };
    // Each code must lie in 0-127, the range that the two 64-bit words hold.
    constexpr PaperSizeSet(std::initializer_list<Range> ranges) {
        for (const Range& range : ranges) {
            for (int i = range.first; i <= range.last; ++i)
                m_Bits[i / 64] |= std::uint64_t{1} << (i % 64);
        }
    }
    // Codes outside 0-127 are never members.
    constexpr bool Has(int index) const {
        return index >= 0 && index < 128 && (m_Bits[index / 64] >> (index % 64) & 1u) != 0;
    }

private:
    // Code i is bit i % 64 of word i / 64; code 65, for instance, is bit 1 of the second word.
    std::uint64_t m_Bits[2] = {0, 0};
};

// GetCustomPaperSizeRange returns usableMinimum when usableSheet is true (as IsPaperSizeUsable
// asks) and entryMinimum otherwise; both share the maximum.
struct CustomSizeLimits {
    PaperSizePair usableMinimum; // the usable-sheet check
    PaperSizePair entryMinimum;  // the custom-size entry fields of the pages
    PaperSizePair maximum;
};

// side and end feed the Sheet margin rules of GetPaperMargins, and maxPrintable.width feeds the
// Centred rule.
struct ModelMargins {
    std::int32_t side;
    std::int32_t end;
    PaperSizePair maxPrintable;
};

// The tables below have one row per model type 1-20; row 0 holds the values of every other type
// (ModelTableRow).
constexpr int kModelRows = kModelTableRows;

// clang-format off
constexpr CustomSizeLimits kCustomSizeLimits[kModelRows] = {
    // usable-sheet minimum, entry-field minimum, maximum
    {{1480, 1480}, {100, 100}, {2970, 4320}}, // other
    {{1480, 1480}, {100, 100}, {2970, 4320}}, // 1
    {{100, 100}, {1000, 1480}, {13716, 500000}}, // 2
    {{1480, 1480}, {100, 100}, {3200, 4570}}, // 3
    {{900, 1397}, {100, 100}, {3302, 4572}}, // 4
    {{1480, 1480}, {100, 100}, {3200, 4570}}, // 5
    {{1000, 1480}, {100, 100}, {3300, 4880}}, // 6
    {{1780, 1780}, {100, 100}, {3640, 5210}}, // 7
    {{1820, 1820}, {100, 100}, {3200, 4880}}, // 8
    {{1480, 1480}, {100, 100}, {3200, 4570}}, // 9
    {{1820, 1820}, {100, 100}, {3200, 4880}}, // 10
    {{1820, 1820}, {100, 100}, {3200, 4880}}, // 11
    {{1820, 1820}, {100, 100}, {3200, 4880}}, // 12
    {{1000, 1480}, {100, 100}, {3300, 4880}}, // 13
    {{1000, 1480}, {100, 100}, {3300, 4880}}, // 14
    {{1000, 1820}, {100, 100}, {3302, 4880}}, // 15
    {{1000, 1480}, {100, 100}, {3300, 4880}}, // 16
    {{890, 980}, {100, 100}, {3200, 4826}}, // 17
    {{1000, 1480}, {100, 100}, {3300, 4880}}, // 18
    {{1480, 1480}, {100, 100}, {2970, 4320}}, // 19
    {{890, 980}, {100, 100}, {3200, 4826}}, // 20
};

// Row 0 and rows 19 and 20 are all zero, so those types get zero model margins and a zero maximum
// printable extent.
constexpr ModelMargins kModelMargins[kModelRows] = {
    // side margin, end margin, maximum printable extent
    {0, 0, {0, 0}}, // other
    {40, 40, {3030, 4380}}, // 1
    {50, 50, {13616, 499900}}, // 2
    {40, 40, {3030, 4490}}, // 3
    {40, 40, {3222, 4492}}, // 4
    {30, 30, {3050, 4510}}, // 5
    {30, 40, {3230, 4800}}, // 6
    {30, 30, {3580, 5150}}, // 7
    {40, 40, {3200, 4880}}, // 8
    {30, 30, {3050, 4510}}, // 9
    {40, 40, {3150, 4800}}, // 10
    {40, 40, {3150, 4800}}, // 11
    {40, 40, {3150, 4800}}, // 12
    {30, 40, {3230, 4800}}, // 13
    {30, 40, {3230, 4800}}, // 14
    {20, 20, {3260, 4840}}, // 15
    {30, 40, {3280, 4860}}, // 16
    {0, 20, {3050, 4766}}, // 17
    {30, 40, {3230, 4800}}, // 18
    {0, 0, {0, 0}}, // 19
    {0, 0, {0, 0}}, // 20
};

// Standard sizes each model type supports (20, the custom size, is in every list of a known printer).
constexpr PaperSizeSet kSupportedSizes[kModelRows] = {
    PaperSizeSet({}), // other
    PaperSizeSet({{1, 7}, {9, 24}, {30, 30}, {38, 38}, {49, 52}, {54, 54}, {55, 55}, {76, 76}, {77, 77}, {79, 79}}), // 1
    PaperSizeSet({{1, 3}, {5, 5}, {12, 12}, {13, 13}, {16, 16}, {20, 20}, {26, 48}}), // 2
    PaperSizeSet({{1, 7}, {9, 24}, {30, 30}, {38, 38}, {49, 52}, {54, 54}, {55, 55}, {76, 76}, {77, 77}, {79, 79}}), // 3
    PaperSizeSet({{1, 7}, {12, 24}, {30, 30}, {38, 38}, {49, 61}}), // 4
    PaperSizeSet({{1, 7}, {9, 24}, {30, 30}, {38, 38}, {49, 52}, {54, 54}, {55, 55}, {76, 76}, {77, 77}, {79, 79}}), // 5
    PaperSizeSet({{1, 8}, {12, 24}, {30, 30}, {38, 38}, {49, 55}, {57, 57}, {62, 62}, {64, 73}}), // 6
    PaperSizeSet({{1, 8}, {10, 18}, {20, 20}, {23, 23}, {24, 24}, {39, 39}, {40, 40}, {53, 55}, {57, 57}, {62, 62}, {64, 67}, {74, 74}, {75, 75}}), // 7
    PaperSizeSet({{1, 3}, {5, 7}, {10, 18}, {20, 20}, {23, 23}, {24, 24}, {49, 52}, {54, 54}, {55, 55}, {65, 65}, {76, 76}, {77, 77}}), // 8
    PaperSizeSet({{1, 7}, {9, 24}, {30, 30}, {38, 38}, {49, 52}, {54, 54}, {55, 55}, {76, 76}, {77, 77}, {79, 79}}), // 9
    PaperSizeSet({{1, 3}, {5, 7}, {10, 18}, {20, 20}, {23, 23}, {24, 24}, {49, 52}, {54, 54}, {55, 55}, {65, 65}, {76, 76}, {77, 77}}), // 10
    PaperSizeSet({{1, 3}, {5, 7}, {10, 18}, {20, 20}, {23, 23}, {24, 24}, {49, 52}, {54, 54}, {55, 55}, {65, 65}, {76, 76}, {77, 77}}), // 11
    PaperSizeSet({{1, 3}, {5, 7}, {10, 18}, {20, 20}, {23, 23}, {24, 24}, {49, 52}, {54, 54}, {55, 55}, {65, 65}, {76, 76}, {77, 77}}), // 12
    PaperSizeSet({{1, 8}, {10, 20}, {22, 24}, {49, 55}, {57, 57}, {62, 62}, {65, 73}, {76, 79}, {82, 84}, {91, 91}}), // 13
    PaperSizeSet({{1, 8}, {10, 20}, {22, 24}, {49, 55}, {57, 57}, {62, 62}, {65, 73}, {76, 79}, {82, 84}, {91, 91}}), // 14
    PaperSizeSet({{1, 3}, {5, 7}, {10, 20}, {23, 23}, {24, 24}, {49, 52}, {54, 54}, {55, 55}, {57, 57}, {65, 67}, {69, 69}, {72, 74}, {76, 76}, {77, 77}, {79, 81}, {91, 91}, {96, 101}}), // 15
    PaperSizeSet({{1, 8}, {10, 20}, {22, 24}, {49, 55}, {57, 57}, {62, 62}, {65, 73}, {76, 79}, {82, 84}, {91, 91}}), // 16
    PaperSizeSet({{1, 8}, {10, 20}, {22, 24}, {49, 55}, {62, 62}, {68, 72}, {78, 78}, {85, 85}, {90, 90}}), // 17
    PaperSizeSet({{1, 8}, {10, 20}, {22, 24}, {49, 55}, {57, 57}, {62, 62}, {65, 73}, {78, 78}, {88, 88}, {89, 89}, {91, 91}}), // 18
    PaperSizeSet({}), // 19
    PaperSizeSet({}), // 20
};
// clang-format on

// Device screen code of each screen value 0-7.
constexpr int kDeviceScreens[8] = {11, 0, 12, 1, 13, 4, 8, 14};

// Saturates a 64-bit intermediate to the 32-bit range instead of wrapping.
std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Taken in 64 bits so the difference of two 32-bit sizes cannot overflow.
std::int64_t Distance(std::int64_t a, std::int64_t b) {
    return a > b ? a - b : b - a;
}

// available / (extent + gap) as a count of pages, or 0 when no positive count can be made.
std::int64_t PagesAlong(std::int64_t available, std::int64_t step) {
    // A non-positive space or step gives 0, and the cap at the largest int keeps the later cast in
    // CountFittingPages in range. For example, 4300 of space with a 2000 step gives 2.
    if (available <= 0 || step <= 0)
        return 0;
    return std::min<std::int64_t>(available / step, std::numeric_limits<int>::max());
}

struct Counts {
    std::int64_t rows;
    std::int64_t columns;
};

Counts CountPages(PaperSizePair page, std::int64_t across, std::int64_t down, int horizontalGap,
                  int verticalGap) {
    // Rows divide the height and columns the width, each with its gap added to the page extent.
    Counts counts{PagesAlong(down, std::int64_t{page.height} + verticalGap),
                  PagesAlong(across, std::int64_t{page.width} + horizontalGap)};
    // If either direction fits no page, the count falls back to one page, so a page larger than
    // the sheet still counts as 1 x 1.
    if (counts.rows == 0 || counts.columns == 0)
        counts = {1, 1};
    return counts;
}

} // namespace

std::span<const PaperSizePair, PaperSizeCount> GetPaperSizeTable() noexcept {
    return kPaperSizeTable;
}

// Codes outside the table give 0 x 0, as do entries 0, 20, 86 and 87, which hold no fixed size.
PaperSizePair GetPaperSizeOf(int index) noexcept {
    return (index >= 0 && index < static_cast<int>(PaperSizeCount)) ? kPaperSizeTable[index]
                                                                    : PaperSizePair{0, 0};
}

void GetCustomPaperSizeRange(PaperSizePair* minimum, PaperSizePair* maximum, PrinterModelT model,
                             bool usableSheet) noexcept {
    // Either pointer may be null to skip that result.
    const CustomSizeLimits& limits = kCustomSizeLimits[ModelTableRow(model)];
    if (minimum != nullptr)
        *minimum = usableSheet ? limits.usableMinimum : limits.entryMinimum;
    if (maximum != nullptr)
        *maximum = limits.maximum;
}

bool IsPaperSizeInRange(PaperSizePair size, PaperSizePair minimum, PaperSizePair maximum) noexcept {
    // Each bound is widened by 18 (1.8 mm) and included, and the sums are taken in 64 bits so
    // limits near the 32-bit edge cannot overflow. With a maximum width of 2970, a width of 2988
    // passes and 2989 fails.
    constexpr std::int64_t kTolerance = 18;
    return std::int64_t{minimum.width} - kTolerance <= size.width &&
           size.width <= std::int64_t{maximum.width} + kTolerance &&
           std::int64_t{minimum.height} - kTolerance <= size.height &&
           size.height <= std::int64_t{maximum.height} + kTolerance;
}

int FindPaperSizeIndex(PaperSizePair size, int tolerance, PrinterModelT model) noexcept {
    // A zero dimension matches nothing and gives -1, not the custom code.
    if (size.width == 0 || size.height == 0)
        return -1;
    for (int index = 1; index < static_cast<int>(PaperSizeCount); ++index) {
        // The loop skips the custom code, codes 86 and 87, the alternate codes, and any code the
        // model does not support. Row 0 supports none, so for the other model types every nonzero
        // size ends as the custom code.
        if (index == CustomPaperSizeCode || index == 86 || index == 87 || IsAlternatePaperSize(index) ||
            !IsPaperSizeSupported(index, model))
            continue;
        const PaperSizePair& entry = kPaperSizeTable[index];
        // The first code within the tolerance in both dimensions wins, so of two equal sizes the
        // lower code is found (30 before 54, both 5940 x 4200). With tolerance 0 on type 1, 2100 x
        // 2970 gives 3.
        if (Distance(entry.width, size.width) <= tolerance &&
            Distance(entry.height, size.height) <= tolerance)
            return index;
    }
    // A size with no match is treated as a custom size, not an error.
    return CustomPaperSizeCode;
}

bool IsPaperSizeSupported(int index, PrinterModelT model) noexcept {
    return index >= 0 && index < static_cast<int>(PaperSizeCount) &&
           kSupportedSizes[ModelTableRow(model)].Has(index);
}

bool IsPaperSizeUsable(int index, PaperSizePair size, PrinterModelT model) noexcept {
    // Standard codes are checked against the model's list. The custom code is judged by its size
    // against the usable-sheet limits; for example, 1000 x 1480 on type 1 fails because its width
    // is under 1480 - 18.
    if (index != CustomPaperSizeCode)
        return IsPaperSizeSupported(index, model);
    PaperSizePair minimum{};
    PaperSizePair maximum{};
    GetCustomPaperSizeRange(&minimum, &maximum, model, true);
    return IsPaperSizeInRange(size, minimum, maximum);
}

bool IsAlternatePaperSize(int index) noexcept {
    return (index >= 49 && index <= 52) || (index >= 71 && index <= 73);
}

bool IsLargePaperSize(int index) noexcept {
    return index == 30 || index == 38 || index == 54 || index == 55 || index == 66 || index == 91;
}

int GetSideMargin(PrinterModelT model) noexcept {
    return kModelMargins[ModelTableRow(model)].side;
}
int GetEndMargin(PrinterModelT model) noexcept {
    return kModelMargins[ModelTableRow(model)].end;
}
PaperSizePair GetMaxPrintableSize(PrinterModelT model) noexcept {
    return kModelMargins[ModelTableRow(model)].maxPrintable;
}

PaperMargins GetPaperMargins(int index, PaperSizePair size, PrinterModelT model, int baseSide,
                             int baseEnd) noexcept {
    // All four margins start at the base side and end values, and the model's margin rule decides
    // what changes.
    PaperMargins margins{baseSide, baseEnd, baseSide, baseEnd};
    const ModelMarginsT rule = GetModelTraits(model).margins;
    if (rule == ModelMarginsT::Unchanged)
        return margins;
    if (rule == ModelMarginsT::Zero)
        return {0, 0, 0, 0};
    // Large sizes are handled before the Base, Centred and Sheet rules, for every rule except
    // Unchanged and Zero.
    if (IsLargePaperSize(index)) {
        if (index == 30 || index == 38) {
            // Centre a printable area of 450 x 330 mm on the sheet.
            const PaperSizePair sheet = GetPaperSizeOf(index);
            // Code 30 (5940 x 4200) gives side (5940 - 4500) / 2 = 720 and end (4200 - 3300) / 2 =
            // 450; code 38 gives 325 and 170.
            const std::int32_t side = (sheet.width - 4500) / 2;
            const std::int32_t end = (sheet.height - 3300) / 2;
            return {side, end, side, end};
        }
        // Other large sizes double the base side margin on left and right and keep the base ends.
        // The doubling is done in 64 bits and clamped, so a large base cannot overflow.
        margins.left = margins.right = Clamp32(2 * std::int64_t{baseSide});
        return margins;
    }
    if (rule == ModelMarginsT::Base)
        return margins;
    if (rule == ModelMarginsT::Centred) {
        // A sheet wider than the printable extent plus both base side margins centres the printable extent.
        const std::int64_t sheetWidth =
            index == CustomPaperSizeCode ? size.width : GetPaperSizeOf(index).width;
        // The custom size uses its own width, and a standard code uses the table width.
        const std::int64_t maxWidth = GetMaxPrintableSize(model).width;
        // With a maximum width of 3030 and a base side of 40, a 3200-wide sheet exceeds 3110, so
        // the excess of 170 gives left and right margins of 85. An odd excess puts the extra unit
        // on the right, and narrower sheets keep the base sides.
        if (sheetWidth > maxWidth + 2 * std::int64_t{baseSide}) {
            const std::int64_t excess = sheetWidth - maxWidth;
            margins.left = Clamp32(excess / 2);
            margins.right = Clamp32(excess - excess / 2);
        }
        return margins;
    }
    // The types with margins of their own (Sheet, SheetType1, SheetType3).
    const std::int32_t side = GetSideMargin(model);
    // The model's own margins are used only in the 12x18, SRA3 and wide custom cases below; every
    // other sheet keeps the base margins.
    const std::int32_t end = GetEndMargin(model);
    const bool type1 = rule == ModelMarginsT::SheetType1;
    const bool type3Family = rule == ModelMarginsT::SheetType3;
    // 12x18 always gets 29 at each side. SheetType1 sets the ends to 95 and 97, SheetType3 sets
    // both ends to the model end margin plus 1, and plain Sheet keeps the base ends.
    if (index == 17) { // 12x18
        margins.left = margins.right = 29;
        if (type1) {
            margins.top = 95;
            margins.bottom = 97;
        } else if (type3Family) {
            margins.top = margins.bottom = end + 1;
        }
    } else if (index == 18) { // SRA3
        // SRA3 adds 45 to the model side margin; only SheetType1 also fixes the ends at 60.
        margins.left = margins.right = side + 45;
        if (type1)
            margins.top = margins.bottom = 60;
    } else if (index == CustomPaperSizeCode && type3Family && size.width >= 3055) {
        // Under SheetType3, a custom sheet at least 3055 wide gets a left margin of side + 45 and
        // a right margin of at least side. With side 30 and width 3200 both margins are 75, while
        // width 3055 gives a right margin of 30.
        margins.left = side + 45;
        margins.right = Clamp32(std::max<std::int64_t>(side, std::int64_t{size.width} + side - 3155));
    }
    return margins;
}

PaperSizePair GetPrintableArea(int index, PaperSizePair size, bool withoutMargins, bool rotated,
                               PrinterModelT model, int baseSide, int baseEnd) noexcept {
    // A turned sheet takes its table size (or the given custom size), swaps width and height, and
    // is looked up again with tolerance 0. A turned A4 thus becomes code 2 when the model supports
    // it and a custom size otherwise; a zero size becomes -1, and its base below is 0 x 0.
    if (rotated) {
        if (index != CustomPaperSizeCode)
            size = GetPaperSizeOf(index);
        size = {size.height, size.width};
        index = FindPaperSizeIndex(size, 0, model);
    }
    std::int64_t widthMargins = 0;
    std::int64_t heightMargins = 0;
    if (!withoutMargins) {
        const PaperMargins margins = GetPaperMargins(index, size, model, baseSide, baseEnd);
        const std::int64_t sides = std::int64_t{margins.left} + margins.right;
        const std::int64_t ends = std::int64_t{margins.top} + margins.bottom;
        // A turned sheet that the printer does not take as it is keeps its margins on the original edges.
        const bool crosswise = rotated && !IsPaperSizeUsable(index, size, model);
        // When the turned sheet is usable as found, its own margins apply directly. Otherwise the
        // side margins are subtracted from the height and the end margins from the width.
        widthMargins = crosswise ? ends : sides;
        heightMargins = crosswise ? sides : ends;
    }
    // Margins are subtracted in 64 bits and the result is clamped, so margins wider than the sheet
    // give a negative area rather than a wrapped one.
    const PaperSizePair base = index == CustomPaperSizeCode ? size : GetPaperSizeOf(index);
    return {Clamp32(base.width - widthMargins), Clamp32(base.height - heightMargins)};
}

// The two unnamed int parameters are not used; rows, columns and rotated are always set.
void CountFittingPages(PrinterModelT model, int pageIndex, PaperSizePair pageSize, int sheetIndex,
                       PaperSizePair sheetSize, bool tryRotated, bool pageWithoutMargins, int takeOffWidth,
                       int takeOffHeight, int, int, int horizontalGap, int verticalGap, int& rows,
                       int& columns, bool& rotated, int baseSide, int baseEnd) noexcept {
    const PaperSizePair page =
        GetPrintableArea(pageIndex, pageSize, pageWithoutMargins, false, model, baseSide, baseEnd);
    // The sheet always keeps its margins; the page keeps them only when pageWithoutMargins is
    // false.
    const PaperSizePair sheet =
        GetPrintableArea(sheetIndex, sheetSize, false, false, model, baseSide, baseEnd);
    // One gap is added to the available space because n pages need only n - 1 gaps. With 2900 of
    // space, a 1400 page and a 100 gap, 3000 / 1500 gives 2, where 2900 / 1500 would give 1.
    const std::int64_t across = std::int64_t{sheet.width} - takeOffWidth + horizontalGap;
    const std::int64_t down = std::int64_t{sheet.height} - takeOffHeight + verticalGap;

    const Counts upright = CountPages(page, across, down, horizontalGap, verticalGap);
    rows = static_cast<int>(upright.rows);
    columns = static_cast<int>(upright.columns);
    rotated = false;
    if (!tryRotated)
        return;
    const PaperSizePair turnedPage =
        GetPrintableArea(pageIndex, pageSize, pageWithoutMargins, true, model, baseSide, baseEnd);
    const Counts turned = CountPages(turnedPage, across, down, horizontalGap, verticalGap);
    // The turned page replaces the upright count only when it fits strictly more pages; a tie
    // stays upright.
    if (turned.rows * turned.columns > upright.rows * upright.columns) {
        rows = static_cast<int>(turned.rows);
        columns = static_cast<int>(turned.columns);
        rotated = true;
    }
}

// Returns the position of the device code in the table (12 gives 2), or -1 when the code is not in
// it.
int DeviceScreenToOptionValue(int deviceCode) noexcept {
    const auto* found = std::find(std::begin(kDeviceScreens), std::end(kDeviceScreens), deviceCode);
    return found == std::end(kDeviceScreens) ? -1 : static_cast<int>(found - std::begin(kDeviceScreens));
}

// Performs the inverse lookup; values outside 0-7 give -1.
int OptionValueToDeviceScreen(int value) noexcept {
    return (value >= 0 && value < 8) ? kDeviceScreens[value] : -1;
}

// One inch is 72 points and 25.4 millimetres, and a millimetre is four quarter millimetres; the
// functions below combine these factors.
double InchToPoint(double x) noexcept {
    return x * 72;
}
double PointToInch(double x) noexcept {
    return x / 72;
}
double MillimeterToInch(double x) noexcept {
    return x / 25.4;
}
double InchToMillimeter(double x) noexcept {
    return x * 25.4;
}
double MillimeterToPoint(double x) noexcept {
    return x / 25.4 * 72;
}
double PointToMillimeter(double x) noexcept {
    return x / 72 * 25.4;
}
double MillimeterToQuarterMillimeter(double x) noexcept {
    return x * 4;
}
double QuarterMillimeterToMillimeter(double x) noexcept {
    return x * 0.25;
}
double PointToQuarterMillimeter(double x) noexcept {
    return x / 72 * 25.4 * 4;
}
double QuarterMillimeterToPoint(double x) noexcept {
    return x * 0.25 / 25.4 * 72;
}
double InchToQuarterMillimeter(double x) noexcept {
    return x * 25.4 * 4;
}

double ConvertLength(double x, LengthUnitT from, LengthUnitT to) noexcept {
    const auto valid = [](LengthUnitT unit) {
        // The check treats the units from LengthUnit_Millimeter to LengthUnit_QuarterMillimeter as
        // consecutive values; any unit outside that range gives 0.0.
        return unit >= LengthUnit_Millimeter && unit <= LengthUnit_QuarterMillimeter;
    };
    if (!valid(from) || !valid(to))
        return 0.0;
    if (from == to)
        return x;
    switch (from) {
        case LengthUnit_Millimeter:
            return to == LengthUnit_Point  ? MillimeterToPoint(x)
                   : to == LengthUnit_Inch ? MillimeterToInch(x)
                                           : MillimeterToQuarterMillimeter(x);
        case LengthUnit_Point:
            return to == LengthUnit_Millimeter ? PointToMillimeter(x)
                   : to == LengthUnit_Inch     ? PointToInch(x)
                                               : PointToQuarterMillimeter(x);
        case LengthUnit_Inch:
            return to == LengthUnit_Millimeter ? InchToMillimeter(x)
                   : to == LengthUnit_Point    ? InchToPoint(x)
                                               : InchToQuarterMillimeter(x);
        // Only the quarter millimetre is left here. Its last branch converts to inches: 100
        // quarter millimetres are 25 mm, about 0.984 inch.
        default: // quarter millimetre
            return to == LengthUnit_Millimeter ? QuarterMillimeterToMillimeter(x)
                   : to == LengthUnit_Point    ? QuarterMillimeterToPoint(x)
                                               : x * 0.25 / 25.4;
    }
}
