// Module entry points and class factory of the user-interface plug-in.
#include "UiPlugin.h"

#include "driverui/LanguageModule.h"

#include <new>

std::atomic<long> g_UiObjectCount{0};
std::atomic<long> g_UiLockCount{0};

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        SetPluginInstance(instance);
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
    if (ppv)
        *ppv = nullptr;
    if (!IsEqualGUID(rclsid, CLSID_OEMUI))
        return CLASS_E_CLASSNOTAVAILABLE;
    auto* factory = new (std::nothrow) IOemCF;
    if (!factory)
        return E_OUTOFMEMORY;
    const HRESULT result = factory->QueryInterface(riid, ppv);
    factory->Release();
    return result;
}

STDAPI DllCanUnloadNow() {
    return g_UiObjectCount == 0 && g_UiLockCount == 0 ? S_OK : S_FALSE;
}

HRESULT STDMETHODCALLTYPE IOemCF::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv)
        return E_POINTER;
    if (IsEqualGUID(riid, IID_IUnknown) || IsEqualGUID(riid, IID_IClassFactory)) {
        *ppv = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE IOemCF::AddRef() {
    return static_cast<ULONG>(++m_cRef);
}

ULONG STDMETHODCALLTYPE IOemCF::Release() {
    const long count = --m_cRef;
    if (count == 0)
        delete this;
    return static_cast<ULONG>(count);
}

HRESULT STDMETHODCALLTYPE IOemCF::CreateInstance(IUnknown* outer, REFIID riid, void** ppv) {
    if (ppv)
        *ppv = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    auto* object = new (std::nothrow) IOemUI;
    if (!object)
        return E_OUTOFMEMORY;
    const HRESULT result = object->QueryInterface(riid, ppv);
    object->Release();
    return result;
}

HRESULT STDMETHODCALLTYPE IOemCF::LockServer(BOOL lock) {
    if (lock)
        ++g_UiLockCount;
    else
        --g_UiLockCount;
    return S_OK;
}
