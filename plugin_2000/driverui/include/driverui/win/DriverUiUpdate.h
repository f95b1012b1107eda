#pragma once
// (Windows binaries only) The session's way to the driver: SessionRecord::pfnUpdateUISetting for a
// SessionRecord::pOemDriverUI that is the driver's IPrintOemDriverUI.
#include "driverui/Session.h"

driverkit::HResult UpdateUISettingThroughDriver(void* driverUI, void* poemuiobj, OPTITEM* item,
                                                std::uint32_t previousSelection, std::uint32_t mode);
