#pragma once
// The class factory and module entry points that both plug-in DLLs share (Windows binaries only). A module
// owns two counters: its live plug-in objects (kept by the object's constructor and destructor) and the
// server locks taken through IClassFactory::LockServer; it may be unloaded once both are zero.
#include "driverkit/ComObject.h"
#include "driverkit/OemInterfaces.h"

#include <atomic>
#include <new>

// ObjectT is the plug-in object: a COM class that starts with one reference and answers QueryInterface.
template <class ObjectT, std::atomic<long>& ObjectCount, std::atomic<long>& LockCount>
class OemClassFactory final : public driverkit::ComObject<IClassFactory, IID_IClassFactory> {
public:
    OemClassFactory() = default;

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        if (ppv)
            *ppv = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        return HandOut(new (std::nothrow) ObjectT, riid, ppv);
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock)
            ++LockCount;
        else
            --LockCount;
        return S_OK;
    }

    // DllGetClassObject of a module that serves the one class `served`: a new factory, handed out through
    // riid.
    static HRESULT GetClassObject(REFCLSID served, REFCLSID rclsid, REFIID riid, void** ppv) {
        if (ppv)
            *ppv = nullptr;
        if (!IsEqualGUID(rclsid, served))
            return CLASS_E_CLASSNOTAVAILABLE;
        return HandOut(new (std::nothrow) OemClassFactory, riid, ppv);
    }

    // DllCanUnloadNow: S_OK once no plug-in object lives and no server lock is held.
    static HRESULT CanUnloadNow() { return ObjectCount == 0 && LockCount == 0 ? S_OK : S_FALSE; }

private:
    // Hands a freshly made object (null when out of memory) out through riid; the object's creation
    // reference is dropped, so it lives on only if the query took one.
    template <class T> static HRESULT HandOut(T* object, REFIID riid, void** ppv) {
        if (!object)
            return E_OUTOFMEMORY;
        const HRESULT result = object->QueryInterface(riid, ppv);
        object->Release();
        return result;
    }
};
