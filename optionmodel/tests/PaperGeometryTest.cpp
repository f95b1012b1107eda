#include "optionmodel/PaperGeometry.h"
#include "optionmodel/PrinterModel.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(PaperSizeTable, EntriesNamedByTheSizeList) {
    ASSERT_EQ(GetPaperSizeTable().size(), 102u);
    EXPECT_EQ(GetPaperSizeOf(0), (PaperSizePair{0, 0}));
    EXPECT_EQ(GetPaperSizeOf(1), (PaperSizePair{2970, 4200}));
    EXPECT_EQ(GetPaperSizeOf(3), (PaperSizePair{2100, 2970}));
    EXPECT_EQ(GetPaperSizeOf(20), (PaperSizePair{0, 0}));
    EXPECT_EQ(GetPaperSizeOf(49), GetPaperSizeOf(2)); // the A4 booklet repeats A4L
    EXPECT_EQ(GetPaperSizeOf(55), (PaperSizePair{5140, 3640}));
    EXPECT_EQ(GetPaperSizeOf(86), (PaperSizePair{0, 0}));
    EXPECT_EQ(GetPaperSizeOf(90), (PaperSizePair{1480, 1000}));
    EXPECT_EQ(GetPaperSizeOf(101), (PaperSizePair{2720, 3940}));
    for (const int index : {-1, 102, INT_MIN, INT_MAX})
        EXPECT_EQ(GetPaperSizeOf(index), (PaperSizePair{0, 0})) << index;
}

TEST(FindPaperSizeIndex, FirstSupportedStandardSizeWithinTheTolerance) {
    EXPECT_EQ(FindPaperSizeIndex({2100, 2970}, 18, 15), 3);
    EXPECT_EQ(FindPaperSizeIndex({2970, 2100}, 18, 15), 2); // not the booklet entry 49
    EXPECT_EQ(FindPaperSizeIndex({2118, 2970}, 18, 15), 3);
    EXPECT_EQ(FindPaperSizeIndex({2119, 2970}, 18, 15), 20);
    EXPECT_EQ(FindPaperSizeIndex({2082, 2952}, 18, 15), 3);
    EXPECT_EQ(FindPaperSizeIndex({1480, 2100}, 0, 15), 20); // A5 is not supported on type 15
    EXPECT_EQ(FindPaperSizeIndex({1480, 2100}, 0, 13), 4);
    EXPECT_EQ(FindPaperSizeIndex({2340, 3180}, 0, 15), 96);
    for (const PrinterModelT model : {19, 20, 0, -5}) {
        EXPECT_EQ(FindPaperSizeIndex({2100, 2970}, 18, model), 20) << model;
        EXPECT_EQ(FindPaperSizeIndex({0, 2970}, 18, model), -1) << model;
    }
    EXPECT_EQ(FindPaperSizeIndex({2100, 0}, 18, 15), -1);
    EXPECT_EQ(FindPaperSizeIndex({2100, 2970}, -1, 15), 20);
    EXPECT_EQ(FindPaperSizeIndex({INT_MIN, INT_MAX}, INT_MAX, 15), 20);
}

TEST(PaperSizeChecks, SupportedUsableAlternateLarge) {
    EXPECT_TRUE(IsPaperSizeSupported(20, 15));
    EXPECT_TRUE(IsPaperSizeSupported(101, 15));
    EXPECT_FALSE(IsPaperSizeSupported(4, 15));
    EXPECT_TRUE(IsPaperSizeSupported(48, 2));
    EXPECT_FALSE(IsPaperSizeSupported(49, 2));
    EXPECT_TRUE(IsPaperSizeSupported(90, 17));
    EXPECT_FALSE(IsPaperSizeSupported(1, 19));
    EXPECT_FALSE(IsPaperSizeSupported(20, 20));
    for (const int index : {-1, 102, 127, 128, INT_MAX, INT_MIN})
        EXPECT_FALSE(IsPaperSizeSupported(index, 15)) << index;

    EXPECT_TRUE(IsPaperSizeInRange({1462, 1462}, {1480, 1480}, {2970, 4320}));
    EXPECT_FALSE(IsPaperSizeInRange({1461, 1462}, {1480, 1480}, {2970, 4320}));
    EXPECT_TRUE(IsPaperSizeInRange({2988, 4338}, {1480, 1480}, {2970, 4320}));
    EXPECT_FALSE(IsPaperSizeInRange({2988, 4339}, {1480, 1480}, {2970, 4320}));
    EXPECT_TRUE(IsPaperSizeInRange({INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}));

    EXPECT_TRUE(IsPaperSizeUsable(20, {3200, 4880}, 8));
    EXPECT_FALSE(IsPaperSizeUsable(20, {3200, 4880}, 1));
    EXPECT_TRUE(IsPaperSizeUsable(3, {0, 0}, 1));
    EXPECT_FALSE(IsPaperSizeUsable(-3, {0, 0}, 1));

    PaperSizePair minimum{};
    PaperSizePair maximum{};
    GetCustomPaperSizeRange(&minimum, &maximum, 2, true);
    EXPECT_EQ(minimum, (PaperSizePair{100, 100}));
    EXPECT_EQ(maximum, (PaperSizePair{13716, 500000}));
    GetCustomPaperSizeRange(&minimum, nullptr, 2, false);
    EXPECT_EQ(minimum, (PaperSizePair{1000, 1480}));
    GetCustomPaperSizeRange(&minimum, &maximum, 15, true);
    EXPECT_EQ(minimum, (PaperSizePair{1000, 1820}));
    EXPECT_EQ(maximum, (PaperSizePair{3302, 4880}));
    GetCustomPaperSizeRange(nullptr, &maximum, 20, true);
    EXPECT_EQ(maximum, (PaperSizePair{3200, 4826}));
    GetCustomPaperSizeRange(&minimum, &maximum, 99, false);
    EXPECT_EQ(minimum, (PaperSizePair{100, 100}));
    EXPECT_EQ(maximum, (PaperSizePair{2970, 4320}));

    int alternates = 0;
    int large = 0;
    for (int index = -2; index < 110; ++index) {
        alternates += IsAlternatePaperSize(index) ? 1 : 0;
        large += IsLargePaperSize(index) ? 1 : 0;
    }
    EXPECT_EQ(alternates, 7);
    EXPECT_EQ(large, 6);
    EXPECT_TRUE(IsAlternatePaperSize(73));
    EXPECT_TRUE(IsLargePaperSize(91));
}

TEST(PaperMargins, ByModelTypeAndSize) {
    struct Case {
        int index;
        PaperSizePair size;
        PrinterModelT model;
        int baseSide;
        int baseEnd;
        PaperMargins expected;
    };
    constexpr Case kCases[] = {
        {30, {0, 0}, 1, 40, 40, {720, 450, 720, 450}}, // A3x2 centres 450 x 330 mm
        {38, {0, 0}, 15, 20, 20, {325, 170, 325, 170}},
        {30, {0, 0}, 7, 40, 40, {0, 0, 0, 0}},
        {3, {0, 0}, 7, 40, 40, {0, 0, 0, 0}},
        {30, {0, 0}, 2, 50, 50, {50, 50, 50, 50}},
        {54, {0, 0}, 13, 30, 40, {60, 40, 60, 40}},
        {18, {0, 0}, 1, 40, 40, {85, 60, 85, 60}},
        {18, {0, 0}, 3, 40, 40, {85, 40, 85, 40}},
        {17, {0, 0}, 1, 40, 40, {29, 95, 29, 97}},
        {17, {0, 0}, 5, 30, 30, {29, 31, 29, 31}},
        {17, {0, 0}, 19, 40, 40, {29, 40, 29, 40}},
        {20, {3200, 4500}, 3, 40, 40, {85, 40, 85, 40}},
        {20, {3300, 4500}, 9, 30, 30, {75, 30, 175, 30}},
        {20, {3054, 4500}, 3, 40, 40, {40, 40, 40, 40}},
        {3, {0, 0}, 1, 40, 40, {40, 40, 40, 40}},
        {65, {0, 0}, 13, 40, 40, {40, 40, 40, 40}}, // 3200 is not above 3230 + 80
        {20, {3400, 4500}, 13, 40, 40, {85, 40, 85, 40}},
        {20, {3401, 4500}, 16, 40, 40, {60, 40, 61, 40}}, // odd excess: left rounded down, right the rest
        {20, {3300, 4500}, 8, 40, 40, {40, 40, 40, 40}},
        {-1, {0, 0}, 1, 40, 40, {40, 40, 40, 40}},
        {500, {0, 0}, 13, 40, 40, {40, 40, 40, 40}},
        {20, {INT_MAX, 1}, 9, INT_MAX, 0, {75, 0, INT_MAX - 3125, 0}}, // no overflow
    };
    for (const Case& c : kCases)
        EXPECT_EQ(GetPaperMargins(c.index, c.size, c.model, c.baseSide, c.baseEnd), c.expected)
            << "index " << c.index << " model " << c.model;
    EXPECT_EQ(GetSideMargin(13), 30);
    EXPECT_EQ(GetEndMargin(13), 40);
    EXPECT_EQ(GetSideMargin(17), 0);
    EXPECT_EQ(GetEndMargin(20), 0);
    EXPECT_EQ(GetMaxPrintableSize(2), (PaperSizePair{13616, 499900}));
    EXPECT_EQ(GetMaxPrintableSize(-1), (PaperSizePair{0, 0}));
}

TEST(PrintableArea, MarginsComeOffTheSheet) {
    EXPECT_EQ(GetPrintableArea(3, {}, false, false, 1, 40, 40), (PaperSizePair{2020, 2890}));
    EXPECT_EQ(GetPrintableArea(3, {}, true, false, 1, 40, 40), (PaperSizePair{2100, 2970}));
    EXPECT_EQ(GetPrintableArea(20, {1000, 1500}, false, false, 15, 20, 30), (PaperSizePair{960, 1440}));
    // Turned A4 is A4L, which type 1 supports: its own margins on its own edges.
    EXPECT_EQ(GetPrintableArea(3, {}, false, true, 1, 40, 20), (PaperSizePair{2890, 2060}));
    // Turned A5 is no standard size of type 1 (A5L is not in its list) but a usable custom size.
    EXPECT_EQ(GetPrintableArea(4, {}, false, true, 1, 40, 20), (PaperSizePair{2020, 1440}));
    // A turned postcard (1480 x 1000) is not usable on type 1: its margins stay on the original edges.
    EXPECT_EQ(GetPrintableArea(19, {}, false, true, 1, 40, 20), (PaperSizePair{1440, 920}));
    // An index without dimensions gives a negative extent rather than reading outside the table.
    EXPECT_EQ(GetPrintableArea(0, {}, false, true, 1, 40, 40), (PaperSizePair{-80, -80}));
    EXPECT_EQ(GetPrintableArea(-7, {}, false, false, 1, 40, 40), (PaperSizePair{-80, -80}));
}

struct Fit {
    int rows = -9;
    int columns = -9;
    bool rotated = true;
};

Fit Count(PrinterModelT model, int pageIndex, PaperSizePair pageSize, int sheetIndex, PaperSizePair sheetSize,
          bool tryRotated, int takeOffW = 0, int takeOffH = 0, int hGap = 0, int vGap = 0, int baseSide = 0,
          int baseEnd = 0) {
    Fit fit;
    CountFittingPages(model, pageIndex, pageSize, sheetIndex, sheetSize, tryRotated, true, takeOffW, takeOffH,
                      0, 0, hGap, vGap, fit.rows, fit.columns, fit.rotated, baseSide, baseEnd);
    return fit;
}

TEST(CountFittingPages, CountsRowsAndColumnsAndTriesTheTurnedPage) {
    // A5 pages on an A3 sheet of type 15 without margins: 2 x 2 upright, 2 x 2 turned (a tie keeps upright).
    Fit fit = Count(15, 20, {1480, 2100}, 20, {2970, 4200}, true);
    EXPECT_EQ(fit.rows, 2);
    EXPECT_EQ(fit.columns, 2);
    EXPECT_FALSE(fit.rotated);
    // 1000 x 2000 pages on a 3000 x 2100 sheet: 1 x 3 upright, 2 x 1 turned: upright stays.
    fit = Count(15, 20, {1000, 2000}, 20, {3000, 2100}, true);
    EXPECT_EQ(fit.rows, 1);
    EXPECT_EQ(fit.columns, 3);
    EXPECT_FALSE(fit.rotated);
    // 800 x 1900 pages on a 2000 x 1700 sheet: none fits upright (1 x 1 is reported), turned 2 rows of 1.
    fit = Count(15, 20, {800, 1900}, 20, {2000, 1700}, true);
    EXPECT_EQ(fit.rows, 2);
    EXPECT_EQ(fit.columns, 1);
    EXPECT_TRUE(fit.rotated);
    // 1000 x 2000 pages on a 2000 x 1000 sheet: 1 x 1 either way, a tie.
    fit = Count(15, 20, {1000, 2000}, 20, {2000, 1000}, true);
    EXPECT_EQ(fit.rows, 1);
    EXPECT_EQ(fit.columns, 1);
    EXPECT_FALSE(fit.rotated);
    // Gaps count between pages: two 1000-wide pages with a gap of 100 need 2100.
    EXPECT_EQ(Count(15, 20, {1000, 1000}, 20, {2100, 1000}, false, 0, 0, 100, 0).columns, 2);
    EXPECT_EQ(Count(15, 20, {1000, 1000}, 20, {2099, 1000}, false, 0, 0, 100, 0).columns, 1);
    // Without tryRotated the turned page is not looked at.
    fit = Count(15, 20, {800, 1900}, 20, {2000, 1700}, false);
    EXPECT_EQ(fit.rows, 1);
    EXPECT_EQ(fit.columns, 1);
    EXPECT_FALSE(fit.rotated);
}

// Inputs that leave nothing to divide (a page larger than the sheet, a take-off larger than the sheet,
// zero or negative extents and gaps) report one page instead of a count from wrapped arithmetic.
TEST(CountFittingPages, DegenerateInputsReportOnePage) {
    struct Case {
        PaperSizePair page;
        PaperSizePair sheet;
        int takeOffW, takeOffH, hGap, vGap;
    };
    constexpr Case kCases[] = {
        {{5000, 5000}, {2970, 4200}, 0, 0, 0, 0},
        {{1000, 1000}, {2970, 4200}, 5000, 0, 0, 0},
        {{1000, 1000}, {2970, 4200}, 0, 9000, 0, 0},
        {{0, 0}, {2970, 4200}, 0, 0, 0, 0},
        {{-100, -100}, {2970, 4200}, 0, 0, 0, 0},
        {{1000, 1000}, {2970, 4200}, 0, 0, -1000, -1000},
        {{1000, 1000}, {-2970, -4200}, 0, 0, 0, 0},
        {{1, 1}, {INT_MAX, INT_MAX}, INT_MIN, INT_MIN, 0, 0},
        {{INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, 0, 0, INT_MAX, INT_MAX},
    };
    for (const Case& c : kCases) {
        const Fit fit = Count(15, 20, c.page, 20, c.sheet, true, c.takeOffW, c.takeOffH, c.hGap, c.vGap);
        EXPECT_GE(fit.rows, 1);
        EXPECT_GE(fit.columns, 1);
        EXPECT_LE(fit.rows, INT_MAX);
        if (c.page.width >= 1000 || c.page.width <= 0) {
            EXPECT_TRUE(fit.rows == 1 && fit.columns == 1) << c.page.width << " " << c.sheet.width;
        }
    }
    // Standard indexes outside the table count as sizes without dimensions.
    const Fit fit = Count(15, 400, {}, -3, {}, true);
    EXPECT_EQ(fit.rows, 1);
    EXPECT_EQ(fit.columns, 1);
}

TEST(ScreenCodes, MapsAreInverse) {
    for (int value = 0; value < 8; ++value)
        EXPECT_EQ(DeviceScreenToOptionValue(OptionValueToDeviceScreen(value)), value);
    EXPECT_EQ(OptionValueToDeviceScreen(5), 4);
    EXPECT_EQ(OptionValueToDeviceScreen(0), 11);
    EXPECT_EQ(DeviceScreenToOptionValue(2), -1);
    EXPECT_EQ(DeviceScreenToOptionValue(14), 7);
    EXPECT_EQ(OptionValueToDeviceScreen(8), -1);
    EXPECT_EQ(OptionValueToDeviceScreen(-1), -1);
}

TEST(ConvertLength, UnitsAndInvalidUnits) {
    EXPECT_DOUBLE_EQ(ConvertLength(25.4, LengthUnit_Millimeter, LengthUnit_Inch), 1.0);
    EXPECT_DOUBLE_EQ(ConvertLength(1, LengthUnit_Inch, LengthUnit_Point), 72.0);
    EXPECT_DOUBLE_EQ(ConvertLength(4, LengthUnit_QuarterMillimeter, LengthUnit_Inch), 4 * 0.25 / 25.4);
    EXPECT_DOUBLE_EQ(ConvertLength(72, LengthUnit_Point, LengthUnit_Millimeter), 25.4);
    EXPECT_DOUBLE_EQ(ConvertLength(10, LengthUnit_Millimeter, LengthUnit_QuarterMillimeter), 40.0);
    EXPECT_DOUBLE_EQ(ConvertLength(40, LengthUnit_QuarterMillimeter, LengthUnit_Millimeter), 10.0);
    EXPECT_DOUBLE_EQ(ConvertLength(1, LengthUnit_Inch, LengthUnit_QuarterMillimeter), 101.6);
    EXPECT_DOUBLE_EQ(ConvertLength(72, LengthUnit_Point, LengthUnit_QuarterMillimeter), 101.6);
    EXPECT_DOUBLE_EQ(ConvertLength(101.6, LengthUnit_QuarterMillimeter, LengthUnit_Point), 72.0);
    EXPECT_DOUBLE_EQ(ConvertLength(7.5, LengthUnit_Point, LengthUnit_Point), 7.5);
    EXPECT_EQ(ConvertLength(10, 1, 5), 0.0);
    EXPECT_EQ(ConvertLength(10, 0, 1), 0.0);
    EXPECT_EQ(ConvertLength(10, 5, 5), 0.0);
}

} // namespace

// A set of model types holds only the types 1..20 it names; Every() holds every type, also those outside.
TEST(ModelSet, HoldsWhatItNames) {
    constexpr ModelSet some{1, 3, 20};
    for (PrinterModelT model : {1, 3, 20})
        EXPECT_TRUE(some.Has(model)) << model;
    for (PrinterModelT model : {-1, 0, 2, 19, 21, 31, 32})
        EXPECT_FALSE(some.Has(model)) << model;
    for (PrinterModelT model : {-1, 0, 1, 20, 21, 1000})
        EXPECT_TRUE(ModelSet::Every().Has(model)) << model;
    EXPECT_TRUE(ModelSet{}.IsEmpty());
    EXPECT_FALSE(ModelSet{}.Has(0));
    EXPECT_FALSE(some.IsEmpty());
    EXPECT_FALSE(some.IsEvery());
}

// Every type outside 1..20 has the traits of the unknown type.
TEST(ModelTraits, UnknownTypesShareOneRow) {
    for (PrinterModelT model : {-5, 0, 21, 99})
        EXPECT_EQ(&GetModelTraits(model), &GetModelTraits(0)) << model;
    EXPECT_NE(&GetModelTraits(20), &GetModelTraits(0));
}
