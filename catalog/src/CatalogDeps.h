#pragma once
// What the catalog takes from the option model beneath it: factory defaults, the screen-code maps, the large
// sizes, the standard-size search and the length conversion. The catalog reaches them only through here.
#include "catalog/ModelTypes.h"

#include <cstdint>

namespace catalog::detail {

// PG_MTWT of the model type's factory defaults.
int FactoryDefaultPaperWeight(PrinterModelT model);

// OT_IMGS/OT_TXTS screen value (0-7) <-> device screen code; -1 for anything outside the maps.
int ScreenValueToDeviceScreen(int screenValue);
int DeviceScreenToScreenValue(int deviceCode);

// Codes 30, 38, 54, 55, 66 and 91.
bool IsLargePaperSizeCode(int code);

// The standard paper-size code that the device model finds for a size in tenths of a millimetre: the search
// of the paper geometry with a tolerance of 1.8 mm on model type 15. 20 when none matches, -1 for a zero
// side.
int FindDevicePaperSize(std::int32_t widthTenths, std::int32_t heightTenths);

// A length converted between the length units (1 mm, 2 pt, 3 inch, 4 quarter mm); 0 for a unit outside 1-4.
double ConvertLengthUnits(double x, int fromUnit, int toUnit);

} // namespace catalog::detail
