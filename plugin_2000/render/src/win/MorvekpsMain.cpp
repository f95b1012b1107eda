// Module entry points and class factory of the rendering plug-in.
#include "RenderPlugin.h"

#include <new>

std::atomic<long> g_RenderObjectCount{0};
std::atomic<long> g_RenderLockCount{0};

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
    if (ppv)
        *ppv = nullptr;
    if (!IsEqualGUID(rclsid, CLSID_OEMRENDER))
        return CLASS_E_CLASSNOTAVAILABLE;
    auto* factory = new (std::nothrow) IOemPSCF;
    if (!factory)
        return E_OUTOFMEMORY;
    const HRESULT result = factory->QueryInterface(riid, ppv);
    factory->Release();
    return result;
}

STDAPI DllCanUnloadNow() {
    return g_RenderObjectCount == 0 && g_RenderLockCount == 0 ? S_OK : S_FALSE;
}

HRESULT STDMETHODCALLTYPE IOemPSCF::QueryInterface(REFIID riid, void** ppv) {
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

ULONG STDMETHODCALLTYPE IOemPSCF::AddRef() {
    return static_cast<ULONG>(++m_cRef);
}

ULONG STDMETHODCALLTYPE IOemPSCF::Release() {
    const long count = --m_cRef;
    if (count == 0)
        delete this;
    return static_cast<ULONG>(count);
}

HRESULT STDMETHODCALLTYPE IOemPSCF::CreateInstance(IUnknown* outer, REFIID riid, void** ppv) {
    if (ppv)
        *ppv = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    auto* object = new (std::nothrow) IOemPS;
    if (!object)
        return E_OUTOFMEMORY;
    const HRESULT result = object->QueryInterface(riid, ppv);
    object->Release();
    return result;
}

HRESULT STDMETHODCALLTYPE IOemPSCF::LockServer(BOOL lock) {
    if (lock)
        ++g_RenderLockCount;
    else
        --g_RenderLockCount;
    return S_OK;
}
