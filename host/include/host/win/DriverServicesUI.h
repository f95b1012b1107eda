#pragma once
// (Windows binaries only) The driver's service object of the user-interface plug-in: IPrintOemDriverUI as
// the stand-in offers it. DrvUpdateUISetting goes to the stand-in's driver items, which record and check
// every update; without items every update is accepted. The object lives on its owner's stack: its counts
// only honour the protocol.
#include "driverkit/ComObject.h"
#include "driverkit/OemInterfaces.h"
#include "host/DriverItems.h"

class CDriverServicesUI final
    : public driverkit::ComObject<IPrintOemDriverUI, IID_IPrintOemDriverUI, driverkit::ComLifetimeT::Owned> {
public:
    explicit CDriverServicesUI(CDriverItems* items = nullptr) : m_Items(items) {}
    void SetItems(CDriverItems* items) noexcept { m_Items = items; }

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
};
