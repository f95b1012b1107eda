#pragma once
// The rendering plug-in's COM objects and drawing hooks (Morvekps.dll).
#include "driverkit/DdiHooks.h"
#include "driverkit/OemClassFactory.h"
#include "driverkit/OemInterfaces.h"

#include <atomic>
#include <cstddef>

// Module-wide counts: live plug-in objects and server locks. Changed only with locked operations.
extern std::atomic<long> g_RenderObjectCount;
extern std::atomic<long> g_RenderLockCount;

inline constexpr std::size_t kHookCount = 27;

// The driver-function table the plug-in registers, in the order of its positions.
extern const DRVFN HookTable[kHookCount];

// The plug-in's part of one device: for each hook table entry, in table order, the driver's own function for
// the same drawing-function index, or null when the driver has none.
struct RenderPDEV {
    PFN m_DriverFunctions[kHookCount];
};

BOOL FillDriverHookTable(DWORD driverVersion, DWORD size, DRVENABLEDATA* table);
RenderPDEV* CreateRenderPDEV(const DRVENABLEDATA* driverFunctions);
void DeleteRenderPDEV(DEVOBJ* pdevobj);

// The plug-in object, IPrintOemPS of the driver kit.
class IOemPS final : public driverkit::ComObject<IPrintOemPS, IID_IPrintOemPS> {
public:
    IOemPS();
    ~IOemPS() override;

    HRESULT STDMETHODCALLTYPE GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, PDWORD pcbNeeded) override;
    HRESULT STDMETHODCALLTYPE DevMode(DWORD dwMode, OEMDMPARAM* pOemDMParam) override;
    HRESULT STDMETHODCALLTYPE EnableDriver(DWORD DriverVersion, DWORD cbSize, DRVENABLEDATA* pded) override;
    HRESULT STDMETHODCALLTYPE DisableDriver() override;
    HRESULT STDMETHODCALLTYPE EnablePDEV(DEVOBJ* pdevobj, PWSTR pPrinterName, ULONG cPatterns,
                                         HSURF__** phsurfPatterns, ULONG cjGdiInfo, GDIINFO* pGdiInfo,
                                         ULONG cjDevInfo, DEVINFO* pDevInfo, DRVENABLEDATA* pded,
                                         void** pDevOem) override;
    HRESULT STDMETHODCALLTYPE DisablePDEV(DEVOBJ* pdevobj) override;
    HRESULT STDMETHODCALLTYPE ResetPDEV(DEVOBJ* pdevobjOld, DEVOBJ* pdevobjNew) override;
    HRESULT STDMETHODCALLTYPE PublishDriverInterface(IUnknown* pIUnknown) override;
    HRESULT STDMETHODCALLTYPE Command(DEVOBJ* pdevobj, DWORD dwIndex, PVOID pData, DWORD cbSize,
                                      DWORD* pdwResult) override;

private:
    driverkit::PublishedDriverInterface<IPrintOemDriverPS, IID_IPrintOemDriverPS> m_pOEMHelp;
};

// The class factory of the rendering plug-in.
using IOemPSCF = OemClassFactory<IOemPS, g_RenderObjectCount, g_RenderLockCount>;
