// The functions MorvekUI.dll exports. Every export is marked here; with an explicit export the linker
// exports nothing else of the library. Each is a shell over the library's own function.
#include "settingsui/PrintOptionSetting.h"

__declspec(dllexport) int PrintOptionSetting(ddb::CPrintOption* current, ddb::CPrintOption* defaults,
                                             char* driverDir, char* profileName, char* profileDir,
                                             char* spotColorDir, HWND parent) {
    return RunPrintOptionSetting(current, defaults, driverDir, profileName, profileDir, spotColorDir, parent);
}
