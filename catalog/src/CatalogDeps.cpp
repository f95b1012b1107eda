// STAND-IN, to be removed: the paper geometry of the option model (standard sizes, screen maps, length units)
// is being added beneath the catalog. Until it lands, these answers follow the same tables; once
// optionmodel's geometry is there, every function below forwards to it and the tables here go away.
#include "CatalogDeps.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/PrintOption.h"

#include <array>
#include <cstdlib>

namespace catalog::detail {

int FactoryDefaultPaperWeight(PrinterModelT model) {
    ddb::CPrintOption option;
    SetDefaultSettings(option, model);
    return option.m_Record.PG_MTWT;
}

namespace {
constexpr std::array<int, 8> kDeviceScreenOfValue{11, 0, 12, 1, 13, 4, 8, 14};

struct SizeTenths {
    std::int32_t width;
    std::int32_t height;
};
// clang-format off
constexpr SizeTenths kStandInPaperSizes[102] = {
    {0, 0}, {2970, 4200}, {2970, 2100}, {2100, 2970}, {1480, 2100}, {2570, 3640}, {2570, 1820}, {1820, 2570}, {1280, 1820}, {1397, 2159}, {2540, 2032}, {2032, 2540}, {2794, 2159}, {2159, 2794}, {2159, 3302}, {2159, 3556}, {2794, 4318}, {3048, 4572}, {3200, 4500}, {1000, 1480}, {0, 0}, {2000, 1480}, {1480, 2000}, {2960, 2000}, {2000, 2960}, {11890, 16820}, {11890, 8410}, {8410, 11890}, {8410, 5940}, {5940, 8410}, {5940, 4200}, {4200, 5940}, {4200, 2970}, {10300, 14560}, {10300, 7280}, {7280, 10300}, {7280, 5150}, {5150, 7280}, {5150, 3640}, {3640, 5150}, {3640, 2570}, {4318, 2794}, {6096, 4572}, {4572, 6096}, {9144, 6096}, {6096, 9144}, {12190, 9144}, {9144, 12190}, {13716, 18288}, {2970, 2100}, {2570, 1820}, {2100, 1480}, {2794, 2159}, {2100, 1480}, {5940, 4200}, {5140, 3640}, {3280, 4530}, {3302, 4572}, {1620, 1140}, {1480, 980}, {2350, 1050}, {2350, 1200}, {1050, 1480}, {3048, 4826}, {3280, 4530}, {3200, 4880}, {6604, 4572}, {3302, 4826}, {1200, 2350}, {2290, 3240}, {1620, 2290}, {1480, 1050}, {1820, 1280}, {3302, 2286}, {3302, 2159}, {3556, 2159}, {2670, 3880}, {2670, 1940}, {2400, 3320}, {1940, 2670}, {2667, 1842}, {1016, 1524}, {2700, 3900}, {1950, 2700}, {2700, 1950}, {1480, 1050}, {0, 0}, {0, 0}, {2290, 3240}, {1620, 2290}, {1480, 1000}, {6604, 4826}, {900, 2050}, {2100, 9000}, {2970, 9000}, {2970, 12000}, {2340, 3180}, {3180, 2340}, {3180, 4690}, {1970, 2720}, {2720, 1970}, {2720, 3940}};
// clang-format on

// Standard sizes of model type 15.
constexpr bool SupportedOnType15(int code) {
    constexpr int kRuns[][2] = {{1, 3},   {5, 7},   {10, 20}, {23, 24}, {49, 52}, {54, 55}, {57, 57},
                                {65, 67}, {69, 69}, {72, 74}, {76, 77}, {79, 81}, {91, 91}, {96, 101}};
    for (const auto& run : kRuns)
        if (code >= run[0] && code <= run[1])
            return true;
    return false;
}
constexpr bool IsAlternate(int code) {
    return (code >= 49 && code <= 52) || (code >= 71 && code <= 73);
}
} // namespace

int ScreenValueToDeviceScreen(int screenValue) {
    return (screenValue >= 0 && screenValue < 8) ? kDeviceScreenOfValue[static_cast<std::size_t>(screenValue)]
                                                 : -1;
}

int DeviceScreenToScreenValue(int deviceCode) {
    for (std::size_t v = 0; v < kDeviceScreenOfValue.size(); ++v)
        if (kDeviceScreenOfValue[v] == deviceCode)
            return static_cast<int>(v);
    return -1;
}

bool IsLargePaperSizeCode(int code) {
    return code == 30 || code == 38 || code == 54 || code == 55 || code == 66 || code == 91;
}

int FindDevicePaperSize(std::int32_t widthTenths, std::int32_t heightTenths) {
    constexpr std::int64_t kTolerance = 18;
    if (widthTenths == 0 || heightTenths == 0)
        return -1;
    for (int code = 1; code <= 101; ++code) {
        if (code == 20 || code == 86 || code == 87 || IsAlternate(code) || !SupportedOnType15(code))
            continue;
        const SizeTenths& size = kStandInPaperSizes[code];
        if (std::llabs(std::int64_t{size.width} - widthTenths) <= kTolerance &&
            std::llabs(std::int64_t{size.height} - heightTenths) <= kTolerance)
            return code;
    }
    return 20;
}

double ConvertLengthUnits(double x, int fromUnit, int toUnit) {
    if (fromUnit < 1 || fromUnit > 4 || toUnit < 1 || toUnit > 4)
        return 0.0;
    if (fromUnit == toUnit)
        return x;
    // The operations in the order the geometry uses them, so results agree to the last bit.
    switch (fromUnit * 10 + toUnit) {
        case 12:
            return x / 25.4 * 72;
        case 13:
            return x / 25.4;
        case 14:
            return x * 4;
        case 21:
            return x / 72 * 25.4;
        case 23:
            return x / 72;
        case 24:
            return x / 72 * 25.4 * 4;
        case 31:
            return x * 25.4;
        case 32:
            return x * 72;
        case 34:
            return x * 25.4 * 4;
        case 41:
            return x * 0.25;
        case 42:
            return x * 0.25 / 25.4 * 72;
        default:
            return x * 0.25 / 25.4; // 4 -> 3
    }
}

} // namespace catalog::detail
