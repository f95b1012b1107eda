// Module entry points of the user-interface plug-in.
#include "UiPlugin.h"

#include "driverui/LanguageModule.h"

// Count the plug-in objects alive and the locks held. Each IOemUI constructor increments the
// object count and its destructor decrements it.
std::atomic<long> g_UiObjectCount{0};
std::atomic<long> g_UiLockCount{0};

// Records the module handle on process attach only, and returns TRUE for every reason.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        SetPluginInstance(instance);
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
    return IOemCF::GetClassObject(CLSID_OEMUI, rclsid, riid, ppv);
}

STDAPI DllCanUnloadNow() {
    return IOemCF::CanUnloadNow();
}
