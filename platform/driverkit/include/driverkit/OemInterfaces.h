/*
 * Declares the COM contract between the PostScript driver and its two plug-ins: the class
 * identifiers the driver creates them by, and the interfaces each side calls. Each interface is a
 * struct of pure virtual methods deriving from IUnknown, so its vtable slots follow declaration
 * order. Inserting, removing or reordering a method therefore breaks binary agreement with the
 * driver even if everything compiles. The driver's services reach a plug-in through
 * PublishDriverInterface. The plug-in queries the object it receives there for IPrintOemDriverUI
 * or IPrintOemDriverPS, as PublishedDriverInterface in ComObject.h does.
 */
#pragma once
// The PostScript driver's plug-in interfaces (Windows binaries only): the class and interface identifiers and
// the COM interfaces between the driver and its user-interface and rendering plug-ins. Slot order is the
// driver's; a method that this system does not implement still keeps its slot and parameter list.
#include "driverkit/OemKit.h"

#include <windows.h>
#include <unknwn.h>

// Defined in DdiHooks.h; declared here because EnableDriver and EnablePDEV take it only by
// pointer, so this header needs none of the drawing layouts.
struct DRVENABLEDATA;

// Records of the driver's user-interface module that pass through these interfaces. Their layouts belong to
// the property-sheet and session code; here they are only named.
struct OEMCUIPPARAM;
struct PROPSHEETUI_INFO;
struct DEVQUERYPRINT_INFO;
struct OEMUIOBJ;
struct GDIINFO;
struct DEVINFO;
// Re-declaring the same tag as DdiHooks.h is harmless and keeps the two headers independent of
// include order.
struct HSURF__;

// The driver kit's published identifiers.
inline constexpr GUID CLSID_OEMUI = {
    0xABCE80D7, 0x9F46, 0x11D1, {0x88, 0x2A, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
// The driver looks plug-ins up by these exact values, so a changed byte leaves the class or
// interface unfindable.
inline constexpr GUID CLSID_OEMRENDER = {
    0x6D6ABF26, 0x9F38, 0x11D1, {0x88, 0x2A, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
// ComObject and PublishedDriverInterface take these as const GUID& template arguments. Declaring
// them as inline variables gives each one a single address that is the same in every translation
// unit.
inline constexpr GUID IID_IPrintOemUI = {
    0xC6A7A9D0, 0x774C, 0x11D1, {0x94, 0x7F, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};
inline constexpr GUID IID_IPrintOemDriverUI = {
    0x92B05D50, 0x78BC, 0x11D1, {0x94, 0x80, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};
inline constexpr GUID IID_IPrintOemPS = {
    0x688342B5, 0x8E1A, 0x11D1, {0x88, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};
inline constexpr GUID IID_IPrintOemDriverPS = {
    0xD90060C7, 0x8E1A, 0x11D1, {0x88, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};

// What both plug-in interfaces begin with.
struct IPrintOemCommon : public IUnknown {
    // dwMode is one of OemKit.h's OEMGI_ modes, and pcbNeeded receives the number of bytes the
    // answer takes.
    virtual HRESULT STDMETHODCALLTYPE GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize,
                                              PDWORD pcbNeeded) = 0;
    // dwMode is one of the OEMDM_ modes; with OEMDM_SIZE the plug-in writes its private part's
    // size into the block's cbBufSize.
    virtual HRESULT STDMETHODCALLTYPE DevMode(DWORD dwMode, OEMDMPARAM* pOemDMParam) = 0;
};

// The user-interface plug-in, called by the driver's user-interface module.
struct IPrintOemUI : public IPrintOemCommon {
    // The object given must answer IID_IPrintOemDriverUI.
    virtual HRESULT STDMETHODCALLTYPE PublishDriverInterface(IUnknown* pIUnknown) = 0;
    // dwMode is OEMCUIP_DOCPROP or OEMCUIP_PRNPROP; the block's layout and item records are in
    // OptionItems.h.
    virtual HRESULT STDMETHODCALLTYPE CommonUIProp(DWORD dwMode, OEMCUIPPARAM* pOemCUIPParam) = 0;
    virtual HRESULT STDMETHODCALLTYPE DocumentPropertySheets(PROPSHEETUI_INFO* pPSUIInfo, LPARAM lParam) = 0;
    virtual HRESULT STDMETHODCALLTYPE DevicePropertySheets(PROPSHEETUI_INFO* pPSUIInfo, LPARAM lParam) = 0;
    virtual HRESULT STDMETHODCALLTYPE DevQueryPrintEx(OEMUIOBJ* poemuiobj, DEVQUERYPRINT_INFO* pDQPInfo,
                                                      DEVMODEW* pPublicDM, PVOID pOEMDM) = 0;
    virtual HRESULT STDMETHODCALLTYPE DeviceCapabilities(OEMUIOBJ* poemuiobj, HANDLE hPrinter,
                                                         PWSTR pDeviceName, WORD wCapability, PVOID pOutput,
                                                         DEVMODEW* pPublicDM, PVOID pOEMDM, DWORD dwOld,
                                                         DWORD* dwResult) = 0;
    virtual HRESULT STDMETHODCALLTYPE UpgradePrinter(DWORD dwLevel, PBYTE pDriverUpgradeInfo) = 0;
    virtual HRESULT STDMETHODCALLTYPE PrinterEvent(PWSTR pPrinterName, INT iDriverEvent, DWORD dwFlags,
                                                   LPARAM lParam) = 0;
    virtual HRESULT STDMETHODCALLTYPE DriverEvent(DWORD dwDriverEvent, DWORD dwLevel, LPBYTE pDriverInfo,
                                                  LPARAM lParam) = 0;
    // ulQueryMode takes the QCP_ query modes of OemKit.h, and pflProfileData reports a QCP_PROFILE
    // kind.
    virtual HRESULT STDMETHODCALLTYPE QueryColorProfile(HANDLE hPrinter, OEMUIOBJ* poemuiobj,
                                                        DEVMODEW* pPublicDM, PVOID pOEMDM, ULONG ulQueryMode,
                                                        VOID* pvProfileData, ULONG* pcbProfileData,
                                                        ULONG* pflProfileData) = 0;
    virtual HRESULT STDMETHODCALLTYPE FontInstallerDlgProc(HWND hWnd, UINT usMsg, WPARAM wParam,
                                                           LPARAM lParam) = 0;
    virtual HRESULT STDMETHODCALLTYPE UpdateExternalFonts(HANDLE hPrinter, HANDLE hHeap,
                                                          PWSTR pwstrCartridges) = 0;
};

// The rendering plug-in, called by the driver's rendering module.
struct IPrintOemPS : public IPrintOemCommon {
    // pded is where the plug-in reports its hook table of DRVFN entries, together with
    // PRINTER_OEMINTF_VERSION.
    virtual HRESULT STDMETHODCALLTYPE EnableDriver(DWORD DriverVersion, DWORD cbSize,
                                                   DRVENABLEDATA* pded) = 0;
    virtual HRESULT STDMETHODCALLTYPE DisableDriver() = 0;
    // What the plug-in stores in *pDevOem is its per-device record, which later calls find again
    // in DEVOBJ::pdevOEM.
    virtual HRESULT STDMETHODCALLTYPE EnablePDEV(DEVOBJ* pdevobj, PWSTR pPrinterName, ULONG cPatterns,
                                                 HSURF__** phsurfPatterns, ULONG cjGdiInfo, GDIINFO* pGdiInfo,
                                                 ULONG cjDevInfo, DEVINFO* pDevInfo, DRVENABLEDATA* pded,
                                                 void** pDevOem) = 0;
    virtual HRESULT STDMETHODCALLTYPE DisablePDEV(DEVOBJ* pdevobj) = 0;
    virtual HRESULT STDMETHODCALLTYPE ResetPDEV(DEVOBJ* pdevobjOld, DEVOBJ* pdevobjNew) = 0;
    // Same protocol as the user-interface plug-in's method, but the object given must answer
    // IID_IPrintOemDriverPS.
    virtual HRESULT STDMETHODCALLTYPE PublishDriverInterface(IUnknown* pIUnknown) = 0;
    // dwIndex takes the PSINJECT_ points of OemKit.h.
    virtual HRESULT STDMETHODCALLTYPE Command(DEVOBJ* pdevobj, DWORD dwIndex, PVOID pData, DWORD cbSize,
                                              DWORD* pdwResult) = 0;
};

// The driver's services to the user-interface plug-in.
struct IPrintOemDriverUI : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID pci, PCSTR Feature, PVOID pOutput,
                                                          DWORD cbSize, PDWORD pcbNeeded,
                                                          PDWORD pdwOptionsReturned) = 0;
    virtual HRESULT STDMETHODCALLTYPE DrvUpgradeRegistrySetting(HANDLE hPrinter, PCSTR pFeature,
                                                                PCSTR pOption) = 0;
    virtual HRESULT STDMETHODCALLTYPE DrvUpdateUISetting(PVOID pci, PVOID pOptItem, DWORD dwPreviousSelection,
                                                         DWORD dwMode) = 0;
};

// The driver's services to the rendering plug-in.
struct IPrintOemDriverPS : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID pdriverobj, PCSTR Feature, PVOID pOutput,
                                                          DWORD cbSize, PDWORD pcbNeeded,
                                                          PDWORD pdwOptionsReturned) = 0;
    virtual HRESULT STDMETHODCALLTYPE DrvWriteSpoolBuf(DEVOBJ* pdevobj, PVOID pBuffer, DWORD cbSize,
                                                       DWORD* pdwResult) = 0;
};
