/*
 * Reads a printer's level-2 information, its default DEVMODEs and a DEVMODE saved under the
 * current user's registry key through the wide spooler and registry calls, and checks for the
 * marker file in the product data folder. Texts return as ANSI strings made by Narrow, but the
 * wide printer name is kept too, because ReadSavedDevMode looks the registry value up by it.
 * Failed calls give nullopt or an empty result.
 */
#include "driverui/PrinterAccessWin.h"

#include "PrinterAccessCommon.h"
#include "driverkit/PsDriverDevMode.h"
#include "platform/Process.h"

#include <shlobj.h>
#include <winspool.h>

using namespace printer_access;

namespace {

// The size query counts the terminator, so "abc" gives 4 and the string is cut back to 3
// afterwards; a failed query gives an empty string.
std::wstring Widen(const char* text) {
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length) - 1);
    return wide;
}

std::string Narrow(const wchar_t* text) {
    const int length = ::WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(static_cast<std::size_t>(length) - 1);
    return narrow;
}

} // namespace

// Above major version 5 the shared documents folder is used, created if missing; otherwise the
// Windows folder. Any failure gives an empty path.
std::wstring GetProductDataFolderW() {
    wchar_t base[MAX_PATH] = {};
    if (platform::GetOsVersion().major > 5) {
        if (!::SHGetSpecialFolderPathW(nullptr, base, CSIDL_COMMON_DOCUMENTS, TRUE))
            return {};
    } else if (::GetWindowsDirectoryW(base, MAX_PATH) == 0) {
        return {};
    }
    std::wstring folder = base;
    if (folder.empty())
        return {};
    return folder + L"\\" + Widen(kProductSubfolder);
}

// A folder of that name also counts as found.
bool FileExists(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(search);
    return true;
}

CWidePrinterAccess::CWidePrinterAccess(std::optional<std::wstring> productFolder)
    : m_ProductFolder(std::move(productFolder)) {}

std::optional<PrinterInfo2> CWidePrinterAccess::ReadPrinterInfo2(void* hPrinter) const {
    const std::vector<BYTE> data = ReadPrinterLevel(::GetPrinterW, hPrinter, 2);
    if (data.empty())
        return std::nullopt;
    const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(data.data());
    PrinterInfo2 printer;
    if (info->pPrinterName) {
        printer.WideName = info->pPrinterName;
        printer.Name = Narrow(info->pPrinterName);
    }
    // An empty server name counts as none.
    printer.HasServerName = info->pServerName && info->pServerName[0] != L'\0';
    printer.Attributes = info->Attributes;
    return printer;
}

std::optional<std::string> CWidePrinterAccess::ReadSavedDevMode(const PrinterInfo2& printer) const {
    if (printer.WideName.empty())
        return std::nullopt;
    HKEY key = nullptr;
    // Creates the key when it is missing, so an absent key makes the value query below fail
    // instead.
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, Widen(kSavedDevModesKey).c_str(), 0, nullptr, 0, KEY_READ,
                          nullptr, &key, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::string> value;
    DWORD size = 0;
    // The first query only sizes the value; an empty value gives nullopt, and the bytes read are
    // trimmed to the size the second call reports.
    if (::RegQueryValueExW(key, printer.WideName.c_str(), nullptr, nullptr, nullptr, &size) ==
            ERROR_SUCCESS &&
        size > 0) {
        std::string bytes(size, '\0');
        if (::RegQueryValueExW(key, printer.WideName.c_str(), nullptr, nullptr,
                               reinterpret_cast<BYTE*>(bytes.data()), &size) == ERROR_SUCCESS) {
            bytes.resize(size);
            value = std::move(bytes);
        }
    }
    ::RegCloseKey(key);
    return value;
}

std::optional<std::string> CWidePrinterAccess::ReadUserDefaultDevMode(void* hPrinter) const {
    const std::vector<BYTE> data = ReadPrinterLevel(::GetPrinterW, hPrinter, 9);
    if (data.empty())
        return std::nullopt;
    // Level 9 holds the user's default; nullopt when the DEVMODE's own size fields overrun the
    // buffer.
    return CompleteDevMode(data, reinterpret_cast<const PRINTER_INFO_9W*>(data.data())->pDevMode,
                           driverkit::kDevModeWSizeOffset, driverkit::kDevModeWDriverExtraOffset);
}

std::optional<std::string> CWidePrinterAccess::ReadGlobalDefaultDevMode(void* hPrinter) const {
    const std::vector<BYTE> data = ReadPrinterLevel(::GetPrinterW, hPrinter, 8);
    if (data.empty())
        return std::nullopt;
    return CompleteDevMode(data, reinterpret_cast<const PRINTER_INFO_8W*>(data.data())->pDevMode,
                           driverkit::kDevModeWSizeOffset, driverkit::kDevModeWDriverExtraOffset);
}

bool CWidePrinterAccess::MarkerFileExists() const {
    // A folder given to the constructor replaces the system lookup.
    const std::wstring folder = m_ProductFolder ? *m_ProductFolder : GetProductDataFolderW();
    return !folder.empty() && FileExists(folder + L"\\" + Widen(kMarkerFileName));
}

std::optional<std::string> CWidePrinterAccess::LoggedOnUserName() const {
    // Room for 256 characters plus the terminator.
    wchar_t name[257] = {};
    DWORD size = 257;
    if (!::GetUserNameW(name, &size))
        return std::nullopt;
    return Narrow(name);
}
