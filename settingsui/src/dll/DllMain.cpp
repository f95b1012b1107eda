// Entry point of MorvekUI.dll: the library's one application object starts when the library is loaded.
#include "settingsui/PrintOptionSettingApp.h"

#include <windows.h>

namespace {
CPrintOptionSettingApp theApp;
} // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            ::DisableThreadLibraryCalls(instance);
            return theApp.StartModule(instance) ? TRUE : FALSE;
        case DLL_PROCESS_DETACH:
            theApp.StopModule();
            return TRUE;
        default:
            return TRUE;
    }
}
