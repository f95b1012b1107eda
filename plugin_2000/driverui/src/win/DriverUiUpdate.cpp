/*
 * Forwards a UI-setting update to the driver's OEM UI helper interface, passing the arguments
 * through unchanged.
 */
#include "driverui/win/DriverUiUpdate.h"

#include "driverkit/OemInterfaces.h"

driverkit::HResult UpdateUISettingThroughDriver(void* driverUI, void* poemuiobj, OPTITEM* item,
                                                std::uint32_t previousSelection, std::uint32_t mode) {
    // A null driver UI returns E_FAIL without any call.
    if (!driverUI)
        return driverkit::kE_FAIL;
    return static_cast<IPrintOemDriverUI*>(driverUI)->DrvUpdateUISetting(poemuiobj, item, previousSelection,
                                                                         mode);
}
