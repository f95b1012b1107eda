#pragma once
// The user-interface plug-in's COM objects (Morvek.dll).
#include "driverkit/OemClassFactory.h"
#include "driverkit/OemInterfaces.h"

#include <atomic>

// Module-wide counts: live plug-in objects and server locks. Changed only with locked operations.
extern std::atomic<long> g_UiObjectCount;
extern std::atomic<long> g_UiLockCount;

// The plug-in object, IPrintOemUI of the driver kit. It answers identification and the colour-profile query
// itself and hands the DEVMODE requests to the shared DEVMODE handler. The property-sheet requests belong to
// the session and the document-properties page; until those are part of the plug-in they answer E_NOTIMPL.
class IOemUI final : public driverkit::ComObject<IPrintOemUI, IID_IPrintOemUI> {
public:
    IOemUI();
    ~IOemUI() override;

    HRESULT STDMETHODCALLTYPE GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, PDWORD pcbNeeded) override;
    HRESULT STDMETHODCALLTYPE DevMode(DWORD dwMode, OEMDMPARAM* pOemDMParam) override;
    HRESULT STDMETHODCALLTYPE PublishDriverInterface(IUnknown* pIUnknown) override;
    HRESULT STDMETHODCALLTYPE CommonUIProp(DWORD dwMode, OEMCUIPPARAM* pOemCUIPParam) override;
    HRESULT STDMETHODCALLTYPE DocumentPropertySheets(PROPSHEETUI_INFO* pPSUIInfo, LPARAM lParam) override;
    HRESULT STDMETHODCALLTYPE DevicePropertySheets(PROPSHEETUI_INFO* pPSUIInfo, LPARAM lParam) override;
    HRESULT STDMETHODCALLTYPE DevQueryPrintEx(OEMUIOBJ* poemuiobj, DEVQUERYPRINT_INFO* pDQPInfo,
                                              DEVMODEW* pPublicDM, PVOID pOEMDM) override;
    HRESULT STDMETHODCALLTYPE DeviceCapabilities(OEMUIOBJ* poemuiobj, HANDLE hPrinter, PWSTR pDeviceName,
                                                 WORD wCapability, PVOID pOutput, DEVMODEW* pPublicDM,
                                                 PVOID pOEMDM, DWORD dwOld, DWORD* dwResult) override;
    HRESULT STDMETHODCALLTYPE UpgradePrinter(DWORD dwLevel, PBYTE pDriverUpgradeInfo) override;
    HRESULT STDMETHODCALLTYPE PrinterEvent(PWSTR pPrinterName, INT iDriverEvent, DWORD dwFlags,
                                           LPARAM lParam) override;
    HRESULT STDMETHODCALLTYPE DriverEvent(DWORD dwDriverEvent, DWORD dwLevel, LPBYTE pDriverInfo,
                                          LPARAM lParam) override;
    HRESULT STDMETHODCALLTYPE QueryColorProfile(HANDLE hPrinter, OEMUIOBJ* poemuiobj, DEVMODEW* pPublicDM,
                                                PVOID pOEMDM, ULONG ulQueryMode, VOID* pvProfileData,
                                                ULONG* pcbProfileData, ULONG* pflProfileData) override;
    HRESULT STDMETHODCALLTYPE FontInstallerDlgProc(HWND hWnd, UINT usMsg, WPARAM wParam,
                                                   LPARAM lParam) override;
    HRESULT STDMETHODCALLTYPE UpdateExternalFonts(HANDLE hPrinter, HANDLE hHeap,
                                                  PWSTR pwstrCartridges) override;

private:
    driverkit::PublishedDriverInterface<IPrintOemDriverUI, IID_IPrintOemDriverUI> m_pOEMHelp;
};

// The class factory of the user-interface plug-in.
using IOemCF = OemClassFactory<IOemUI, g_UiObjectCount, g_UiLockCount>;
