#pragma once
// Paper geometry: the standard paper sizes and the search from a width and height to a standard size, the
// custom-size limits, supported sizes, margins and maximum printable extent of each printer model type, the
// printable area of a sheet, the pages that fit on a sheet, the screen codes of the image options and the
// conversions between the length units of the settings window. All lengths here are tenths of a
// millimetre. Every index and model type is range-checked: a paper-size code outside 0-101 has no
// dimensions, is neither supported, alternate nor large, and takes the default margins.
#include "optionmodel/PrinterModel.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Width then height.
struct PaperSizePair {
    std::int32_t width;
    std::int32_t height;
    friend constexpr bool operator==(const PaperSizePair&, const PaperSizePair&) = default;
};

// Left and right are the side margins (across the width), top and bottom the end margins (along the height).
struct PaperMargins {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
    friend constexpr bool operator==(const PaperMargins&, const PaperMargins&) = default;
};

// The length units of the settings window.
using LengthUnitT = std::int32_t;
inline constexpr LengthUnitT LengthUnit_Millimeter = 1;
inline constexpr LengthUnitT LengthUnit_Point = 2; // 1/72 inch
inline constexpr LengthUnitT LengthUnit_Inch = 3;
inline constexpr LengthUnitT LengthUnit_QuarterMillimeter = 4;

// Paper-size codes index PaperSizeTable. 0 is no size; 20 is the custom size, whose dimensions are stored
// beside the code; 86 and 87 have no dimensions either.
inline constexpr std::int32_t CustomPaperSizeCode = 20;
inline constexpr std::size_t PaperSizeCount = 102;

std::span<const PaperSizePair, PaperSizeCount> GetPaperSizeTable() noexcept;
// The table entry of index, or 0 x 0 for an index outside 0-101.
PaperSizePair GetPaperSizeOf(int index) noexcept;

// The custom-size limits of model: the minimum of the usable-sheet check (usableSheet) or of the entry fields
// (!usableSheet), and the maximum. A null pointer is not written.
void GetCustomPaperSizeRange(PaperSizePair* minimum, PaperSizePair* maximum, PrinterModelT model,
                             bool usableSheet) noexcept;
// Whether size lies within minimum and maximum with a tolerance of 1.8 mm on every side.
bool IsPaperSizeInRange(PaperSizePair size, PaperSizePair minimum, PaperSizePair maximum) noexcept;
// The first standard size supported by model (index 20, the alternate sizes, 86 and 87 excepted) whose
// width and height are both within tolerance of size; 20 when none is; -1 when a side of size is 0.
int FindPaperSizeIndex(PaperSizePair size, int tolerance, PrinterModelT model) noexcept;
// How the printer device names the standard size of a paper: within 1.8 mm, among the sizes of model type 15.
inline constexpr int DevicePaperSizeTolerance = 18;
inline constexpr PrinterModelT DevicePaperSizeModel = 15;
bool IsPaperSizeSupported(int index, PrinterModelT model) noexcept;
// index 20: size within the usable-sheet range of model; any other index: IsPaperSizeSupported.
bool IsPaperSizeUsable(int index, PaperSizePair size, PrinterModelT model) noexcept;
bool IsAlternatePaperSize(int index) noexcept; // the booklet entries 49-52 and 71-73
bool IsLargePaperSize(int index) noexcept;     // 30, 38, 54, 55, 66 and 91

int GetSideMargin(PrinterModelT model) noexcept;
int GetEndMargin(PrinterModelT model) noexcept;
PaperSizePair GetMaxPrintableSize(PrinterModelT model) noexcept;
// The margins of a sheet of paper size index (size: the dimensions of a custom size) on model, starting from
// the caller's base margins.
PaperMargins GetPaperMargins(int index, PaperSizePair size, PrinterModelT model, int baseSide,
                             int baseEnd) noexcept;
// The printable extent of a sheet: its dimensions less its margins (none withoutMargins); rotated turns the
// sheet first and looks the turned size up again.
PaperSizePair GetPrintableArea(int index, PaperSizePair size, bool withoutMargins, bool rotated,
                               PrinterModelT model, int baseSide, int baseEnd) noexcept;

// How many pages fit on a sheet for repeat printing: rows and columns of the page as it is and, with
// tryRotated, turned (chosen only when more pages fit). The sheet's printable area less the take-off plus one
// gap is divided by the page's printable extent plus the gap. A count that is zero, or that cannot be made
// (an extent, gap or area that is not positive), makes both counts 1: at least one page is printed.
struct FittingPages {
    int rows;
    int columns;
    bool rotated;
};
void CountFittingPages(PrinterModelT model, int pageIndex, PaperSizePair pageSize, int sheetIndex,
                       PaperSizePair sheetSize, bool tryRotated, bool pageWithoutMargins, int takeOffWidth,
                       int takeOffHeight, int unused1, int unused2, int horizontalGap, int verticalGap,
                       int& rows, int& columns, bool& rotated, int baseSide, int baseEnd) noexcept;

// Screen values 0-7 of OT_IMGS / OT_TXTS and the device's screen codes; -1 outside the maps.
int DeviceScreenToOptionValue(int deviceCode) noexcept;
int OptionValueToDeviceScreen(int value) noexcept;

// x converted from one LengthUnitT to another; 0.0 when either unit is outside 1-4.
double ConvertLength(double x, LengthUnitT from, LengthUnitT to) noexcept;
double InchToPoint(double x) noexcept;
double PointToInch(double x) noexcept;
double MillimeterToInch(double x) noexcept;
double InchToMillimeter(double x) noexcept;
double MillimeterToPoint(double x) noexcept;
double PointToMillimeter(double x) noexcept;
double MillimeterToQuarterMillimeter(double x) noexcept;
double QuarterMillimeterToMillimeter(double x) noexcept;
double PointToQuarterMillimeter(double x) noexcept;
double QuarterMillimeterToPoint(double x) noexcept;
double InchToQuarterMillimeter(double x) noexcept;
