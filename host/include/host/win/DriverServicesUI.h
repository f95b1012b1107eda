#pragma once
// (Windows binaries only) The driver's service object of the user-interface plug-in: IPrintOemDriverUI as
// the stand-in offers it. DrvUpdateUISetting goes to the stand-in's driver items, which record and check
// every update; without items every update is accepted. The object lives on its owner's stack: its counts
// only honour the protocol.
#include "driverkit/OemInterfaces.h"
#include "host/DriverItems.h"

class CDriverServicesUI final : public IPrintOemDriverUI {
public:
    explicit CDriverServicesUI(CDriverItems* items = nullptr) : m_Items(items) {}
    void SetItems(CDriverItems* items) noexcept { m_Items = items; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (IsEqualGUID(riid, IID_IUnknown) || IsEqualGUID(riid, IID_IPrintOemDriverUI)) {
            *ppv = static_cast<IPrintOemDriverUI*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&m_cRef)); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(::InterlockedDecrement(&m_cRef)); }
    HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID, PCSTR, PVOID, DWORD, PDWORD, PDWORD) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DrvUpgradeRegistrySetting(HANDLE, PCSTR, PCSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DrvUpdateUISetting(PVOID pci, PVOID pOptItem, DWORD dwPreviousSelection,
                                                 DWORD dwMode) override {
        if (!m_Items)
            return S_OK;
        return m_Items->UpdateUISetting(pci, static_cast<OPTITEM*>(pOptItem), dwPreviousSelection, dwMode);
    }

private:
    CDriverItems* m_Items;
    LONG m_cRef = 1;
};
