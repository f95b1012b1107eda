// The user-interface plug-in object.
#include "UiPlugin.h"

#include "driverui/LanguageModule.h"
#include "driverui/OemDevMode.h"
#include "driverui/PrinterAccessWin.h"
#include "driverui/win/PSPageDlg.h"

#include <cstring>

namespace {
// The device colour profile the plug-in names, with its terminator, and the size it reports for it.
constexpr wchar_t kColorProfileName[] = L"OEMPROFILE.icm";
constexpr ULONG kColorProfileBufferSize = 32;
} // namespace

// Each constructed object adds to the shared count and loads the language resource. The destructor
// undoes both in reverse order, after releasing the helper interface.
IOemUI::IOemUI() {
    ++g_UiObjectCount;
    LoadLanguageResource();
}

IOemUI::~IOemUI() {
    FreeLanguageResource();
    m_pOEMHelp.Reset();
    --g_UiObjectCount;
}

// The needed size is set to sizeof(DWORD) before the buffer is checked, so a caller with no buffer
// or a short one learns it needs 4 bytes. Publisher info passes that check and is then refused
// with a needed size of 0. A missing size pointer or any other mode fails with
// ERROR_INVALID_PARAMETER.
HRESULT STDMETHODCALLTYPE IOemUI::GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, PDWORD pcbNeeded) {
    if (!pcbNeeded ||
        (dwMode != OEMGI_GETSIGNATURE && dwMode != OEMGI_GETVERSION && dwMode != OEMGI_GETPUBLISHERINFO)) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return E_FAIL;
    }
    *pcbNeeded = sizeof(DWORD);
    if (!pBuffer || cbSize < sizeof(DWORD)) {
        ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return E_FAIL;
    }
    if (dwMode == OEMGI_GETPUBLISHERINFO) {
        *pcbNeeded = 0;
        ::SetLastError(ERROR_NOT_SUPPORTED);
        return E_FAIL;
    }
    // Signature and version are the only modes left here. Each is copied as one DWORD, which the
    // size check above has already made room for.
    const DWORD value = dwMode == OEMGI_GETSIGNATURE ? kOemDevModeSignature : kOemDevModeVersion;
    std::memcpy(pBuffer, &value, sizeof value);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE IOemUI::DevMode(DWORD dwMode, OEMDMPARAM* pOemDMParam) {
    // One printer accessor serves every call. It is built on the first call and shared by later
    // ones.
    static const CAnsiPrinterAccess printers;
    return hrOEMDevMode(dwMode, pOemDMParam, printers);
}

HRESULT STDMETHODCALLTYPE IOemUI::PublishDriverInterface(IUnknown* pIUnknown) {
    // The helper interface stored here is what DocumentPropertySheets passes on as the driver UI
    // pointer.
    return m_pOEMHelp.Publish(pIUnknown);
}

HRESULT STDMETHODCALLTYPE IOemUI::CommonUIProp(DWORD dwMode, OEMCUIPPARAM* pOemCUIPParam) {
    static const CAnsiPrinterAccess printers;
    return CommonUIPropHandler(dwMode, pOemCUIPParam, printers);
}
HRESULT STDMETHODCALLTYPE IOemUI::DocumentPropertySheets(PROPSHEETUI_INFO* pPSUIInfo, LPARAM lParam) {
    return DocumentPropertySheetsHandler(pPSUIInfo, lParam, m_pOEMHelp.get());
}

HRESULT STDMETHODCALLTYPE IOemUI::DevicePropertySheets(PROPSHEETUI_INFO*, LPARAM) {
    // This and the other handlers below return E_NOTIMPL, leaving the work to the driver.
    return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE IOemUI::DevQueryPrintEx(OEMUIOBJ*, DEVQUERYPRINT_INFO*, DEVMODEW*, PVOID) {
    return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE IOemUI::DeviceCapabilities(OEMUIOBJ*, HANDLE, PWSTR, WORD, PVOID, DEVMODEW*, PVOID,
                                                     DWORD, DWORD*) {
    return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE IOemUI::UpgradePrinter(DWORD, PBYTE) {
    return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE IOemUI::PrinterEvent(PWSTR, INT, DWORD, LPARAM) {
    return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE IOemUI::DriverEvent(DWORD, DWORD, LPBYTE, LPARAM) {
    return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE IOemUI::FontInstallerDlgProc(HWND, UINT, WPARAM, LPARAM) {
    return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE IOemUI::UpdateExternalFonts(HANDLE, HANDLE, PWSTR) {
    return E_NOTIMPL;
}

// Only device-profile queries are answered. A missing size pointer fails with
// ERROR_INVALID_PARAMETER. A null buffer or one under 32 bytes gets the size 32 and
// ERROR_INSUFFICIENT_BUFFER, so callers ask twice. The copy writes the 15 wide characters of the
// name, terminator included, which the 32-byte minimum covers.
HRESULT STDMETHODCALLTYPE IOemUI::QueryColorProfile(HANDLE, OEMUIOBJ*, DEVMODEW*, PVOID, ULONG ulQueryMode,
                                                    VOID* pvProfileData, ULONG* pcbProfileData,
                                                    ULONG* pflProfileData) {
    if (ulQueryMode != QCP_DEVICEPROFILE)
        return E_FAIL;
    if (!pcbProfileData) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return E_FAIL;
    }
    if (!pvProfileData || *pcbProfileData < kColorProfileBufferSize) {
        *pcbProfileData = kColorProfileBufferSize;
        ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return E_FAIL;
    }
    std::memcpy(pvProfileData, kColorProfileName, sizeof kColorProfileName);
    *pcbProfileData = kColorProfileBufferSize;
    // The flag pointer is optional. When it is given, the profile is reported as a file on disk.
    if (pflProfileData)
        *pflProfileData = QCP_PROFILEDISK;
    return S_OK;
}
