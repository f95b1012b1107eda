// The rendering plug-in object.
#include "RenderPlugin.h"

#include "driverui/OemDevMode.h"
#include "driverui/PrinterAccessWin.h"
#include "render/PrintOptionInjection.h"

#include <cstring>

IOemPS::IOemPS() {
    // Each live plug-in object is counted in g_RenderObjectCount, the object count IOemPSCF is
    // built with.
    ++g_RenderObjectCount;
}

IOemPS::~IOemPS() {
    // The published helper interface is released before the object stops being counted.
    m_pOEMHelp.Reset();
    --g_RenderObjectCount;
}

HRESULT STDMETHODCALLTYPE IOemPS::GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, PDWORD pcbNeeded) {
    if (!pcbNeeded) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return E_FAIL;
    }
    // Publisher information reports 8 bytes needed but always fails, without setting a last error
    // or touching the buffer.
    if (dwMode == OEMGI_GETPUBLISHERINFO) {
        *pcbNeeded = 8;
        return E_FAIL;
    }
    if (dwMode != OEMGI_GETSIGNATURE && dwMode != OEMGI_GETVERSION) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return E_FAIL;
    }
    *pcbNeeded = sizeof(DWORD);
    // *pcbNeeded is already set, so a caller with a null or short buffer still learns the size.
    // For example, cbSize 2 gives *pcbNeeded 4 and ERROR_INSUFFICIENT_BUFFER.
    if (!pBuffer || cbSize < sizeof(DWORD)) {
        ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return E_FAIL;
    }
    const DWORD value = dwMode == OEMGI_GETSIGNATURE ? kOemDevModeSignature : kOemDevModeVersion;
    // Copied byte-wise, so pBuffer needs no DWORD alignment.
    std::memcpy(pBuffer, &value, sizeof value);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE IOemPS::DevMode(DWORD dwMode, OEMDMPARAM* pOemDMParam) {
    // One printer-access object serves every call; it is built on the first call, and the language
    // makes that initialisation thread-safe.
    static const CWidePrinterAccess printers;
    return hrOEMDevMode(dwMode, pOemDMParam, printers);
}

HRESULT STDMETHODCALLTYPE IOemPS::EnableDriver(DWORD DriverVersion, DWORD cbSize, DRVENABLEDATA* pded) {
    if (!pded)
        return E_FAIL;
    // The result is not checked: FillDriverHookTable always returns TRUE and always registers the
    // static HookTable.
    FillDriverHookTable(DriverVersion, cbSize, pded);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE IOemPS::DisableDriver() {
    // The helper interface kept by PublishDriverInterface is released here and again in the
    // destructor.
    m_pOEMHelp.Reset();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE IOemPS::EnablePDEV(DEVOBJ*, PWSTR, ULONG, HSURF__**, ULONG, GDIINFO*, ULONG,
                                             DEVINFO*, DRVENABLEDATA* pded, void** pDevOem) {
    // pded is the driver's own function table here. The new record holds, for each hook position,
    // the driver function with the same index. A null pded gives a record whose entries are all
    // null, so every hook then returns TRUE or zero.
    RenderPDEV* record = CreateRenderPDEV(pded);
    if (pDevOem)
        *pDevOem = record;
    // Fails only when the record could not be allocated.
    return record ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE IOemPS::DisablePDEV(DEVOBJ* pdevobj) {
    DeleteRenderPDEV(pdevobj);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE IOemPS::ResetPDEV(DEVOBJ*, DEVOBJ*) {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE IOemPS::PublishDriverInterface(IUnknown* pIUnknown) {
    // Keeps the driver's helper interface, which Command passes to the option injection.
    return m_pOEMHelp.Publish(pIUnknown);
}

HRESULT STDMETHODCALLTYPE IOemPS::Command(DEVOBJ* pdevobj, DWORD dwIndex, PVOID pData, DWORD cbSize,
                                          DWORD* pdwResult) {
    // The helper pointer may be null when no interface was published. A result of 0 means the
    // options were written; ERROR_NOT_SUPPORTED covers indexes and devices the injection leaves
    // alone. Both are reported in *pdwResult with S_OK.
    const std::uint32_t result = InjectPrintOptions(pdevobj, dwIndex, pData, cbSize, m_pOEMHelp.get());
    if (result == 0 || result == ERROR_NOT_SUPPORTED) {
        if (pdwResult)
            *pdwResult = result;
        return S_OK;
    }
    // The driver learns why the stream failed from the failed write's last error; a write callback that set
    // none still gets a failure code rather than 0.
    const DWORD lastError = ::GetLastError();
    if (pdwResult)
        *pdwResult = lastError != 0 ? lastError : result;
    return S_FALSE;
}
