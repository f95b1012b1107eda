// Module entry points of the rendering plug-in.
#include "RenderPlugin.h"

// Module-wide counts handed to IOemPSCF as its object and lock counts; IOemPS's constructor and
// destructor move the first.
std::atomic<long> g_RenderObjectCount{0};
std::atomic<long> g_RenderLockCount{0};

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
    return IOemPSCF::GetClassObject(CLSID_OEMRENDER, rclsid, riid, ppv);
}

STDAPI DllCanUnloadNow() {
    return IOemPSCF::CanUnloadNow();
}
