// The option model's factory defaults and paper geometry as the catalog uses them.
#include "CatalogDeps.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/PaperGeometry.h"
#include "optionmodel/PrintOption.h"

namespace catalog::detail {

// Fills a whole default option record for the model on each call and reads back only its PG_MTWT.
int FactoryDefaultPaperWeight(PrinterModelT model) {
    ddb::CPrintOption option;
    SetDefaultSettings(option, model);
    return option.m_Record.PG_MTWT;
}

int ScreenValueToDeviceScreen(int screenValue) {
    return OptionValueToDeviceScreen(screenValue);
}

int DeviceScreenToScreenValue(int deviceCode) {
    return DeviceScreenToOptionValue(deviceCode);
}

bool IsLargePaperSizeCode(int code) {
    return IsLargePaperSize(code);
}

// Looks up the size index with the option model's device tolerance and device model constants,
// passing width and height as one pair.
int FindDevicePaperSize(std::int32_t widthTenths, std::int32_t heightTenths) {
    return FindPaperSizeIndex(PaperSizePair{widthTenths, heightTenths}, DevicePaperSizeTolerance,
                              DevicePaperSizeModel);
}

// Forwards unchanged, so the unit codes are those ConvertLength takes.
double ConvertLengthUnits(double x, int fromUnit, int toUnit) {
    return ConvertLength(x, fromUnit, toUnit);
}

} // namespace catalog::detail
