/*
 * Reads printer data through the ANSI spooler and registry calls for the rest of the plug-in.
 * Printer levels 2, 8 and 9 come from the shared ReadPrinterLevel helper with GetPrinterA, and the
 * devmodes are rebuilt by CompleteDevMode using the ANSI field offsets. A saved devmode is read
 * from the HKEY_CURRENT_USER value named after the printer. Missing or failing data gives nullopt,
 * false or an empty string rather than an error.
 */
#include "driverui/PrinterAccessWin.h"

#include "PrinterAccessCommon.h"
#include "driverkit/PsDriverDevMode.h"
#include "platform/Process.h"

#include <shlobj.h>
#include <winspool.h>

using namespace printer_access;

std::string GetProductDataFolder() {
    char base[MAX_PATH] = {};
    // Above major version 5 it uses the common documents folder, otherwise the Windows directory.
    // Any failure returns an empty string.
    if (platform::GetOsVersion().major > 5) {
        if (!::SHGetSpecialFolderPathA(nullptr, base, CSIDL_COMMON_DOCUMENTS, TRUE))
            return {};
    } else if (::GetWindowsDirectoryA(base, MAX_PATH) == 0) {
        return {};
    }
    std::string folder = base;
    if (folder.empty())
        return {};
    return folder + "\\" + kProductSubfolder;
}

bool FileExists(const std::string& path) {
    // FindFirstFileA also matches folders and wildcard patterns, so this reports any match, not
    // only plain files.
    WIN32_FIND_DATAA found;
    const HANDLE search = ::FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(search);
    return true;
}

CAnsiPrinterAccess::CAnsiPrinterAccess(std::optional<std::string> productFolder)
    : m_ProductFolder(std::move(productFolder)) {}

std::optional<PrinterInfo2> CAnsiPrinterAccess::ReadPrinterInfo2(void* hPrinter) const {
    const std::vector<BYTE> data = ReadPrinterLevel(::GetPrinterA, hPrinter, 2);
    if (data.empty())
        return std::nullopt;
    const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(data.data());
    PrinterInfo2 printer;
    if (info->pPrinterName)
        printer.Name = info->pPrinterName;
    // HasServerName is true only for a non-empty server name.
    printer.HasServerName = info->pServerName && info->pServerName[0] != '\0';
    printer.Attributes = info->Attributes;
    return printer;
}

std::optional<std::string> CAnsiPrinterAccess::ReadSavedDevMode(const PrinterInfo2& printer) const {
    if (printer.Name.empty())
        return std::nullopt;
    HKEY key = nullptr;
    // RegCreateKeyExA creates the key when it is missing. The value size is queried first, then
    // the bytes are read and trimmed to the size actually returned.
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kSavedDevModesKey, 0, nullptr, 0, KEY_READ, nullptr, &key,
                          nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::string> value;
    DWORD size = 0;
    if (::RegQueryValueExA(key, printer.Name.c_str(), nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS &&
        size > 0) {
        std::string bytes(size, '\0');
        if (::RegQueryValueExA(key, printer.Name.c_str(), nullptr, nullptr,
                               reinterpret_cast<BYTE*>(bytes.data()), &size) == ERROR_SUCCESS) {
            bytes.resize(size);
            value = std::move(bytes);
        }
    }
    ::RegCloseKey(key);
    return value;
}

std::optional<std::string> CAnsiPrinterAccess::ReadUserDefaultDevMode(void* hPrinter) const {
    // Level 9 holds the per-user default devmode and level 8 the global one. Both are completed
    // using the offsets of the ANSI devmode's size and driver-extra fields.
    const std::vector<BYTE> data = ReadPrinterLevel(::GetPrinterA, hPrinter, 9);
    if (data.empty())
        return std::nullopt;
    return CompleteDevMode(data, reinterpret_cast<const PRINTER_INFO_9A*>(data.data())->pDevMode,
                           driverkit::kDevModeASizeOffset, driverkit::kDevModeADriverExtraOffset);
}

std::optional<std::string> CAnsiPrinterAccess::ReadGlobalDefaultDevMode(void* hPrinter) const {
    const std::vector<BYTE> data = ReadPrinterLevel(::GetPrinterA, hPrinter, 8);
    if (data.empty())
        return std::nullopt;
    return CompleteDevMode(data, reinterpret_cast<const PRINTER_INFO_8A*>(data.data())->pDevMode,
                           driverkit::kDevModeASizeOffset, driverkit::kDevModeADriverExtraOffset);
}

bool CAnsiPrinterAccess::MarkerFileExists() const {
    // A folder given to the constructor takes precedence over the computed one. An empty folder
    // means no marker file.
    const std::string folder = m_ProductFolder ? *m_ProductFolder : GetProductDataFolder();
    return !folder.empty() && FileExists(folder + "\\" + kMarkerFileName);
}

std::optional<std::string> CAnsiPrinterAccess::LoggedOnUserName() const {
    // 257 bytes holds the longest user name that GetUserNameA returns, plus its terminator.
    char name[257] = {};
    DWORD size = sizeof name;
    if (!::GetUserNameA(name, &size))
        return std::nullopt;
    return std::string(name);
}
