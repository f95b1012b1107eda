// The ANSI and the wide printer access: one set of steps, written once over the two forms of the system calls.
#include "driverui/PrinterAccessWin.h"

#include "PrinterAccessCommon.h"
#include "driverkit/PsDriverDevMode.h"
#include "platform/Process.h"
#include "platform/WideText.h"
#include "platform/WinHandle.h"

#include <shlobj.h>
#include <winspool.h>

using namespace printer_access;

namespace {

// The ANSI calls; texts are process code-page bytes.
struct AnsiCalls {
    using Char = char;
    using String = std::string;
    using Info2 = PRINTER_INFO_2A;
    using Info8 = PRINTER_INFO_8A;
    using Info9 = PRINTER_INFO_9A;
    // Offsets of the size and driver-extra fields in the ANSI DEVMODE; they differ from the wide
    // ones because the name fields before them hold bytes, not wide characters.
    static constexpr std::size_t kSizeOffset = driverkit::kDevModeASizeOffset;
    static constexpr std::size_t kExtraOffset = driverkit::kDevModeADriverExtraOffset;

    // Texts are already ANSI, so both conversions just copy.
    static String Text(const char* ansi) { return ansi; }
    static std::string Ansi(const Char* text) { return text; }
    static BOOL GetPrinter(HANDLE printer, DWORD level, BYTE* data, DWORD size, DWORD* needed) {
        return ::GetPrinterA(printer, level, data, size, needed);
    }
    // Base must hold MAX_PATH characters; TRUE asks the shell to create the folder when it is
    // missing.
    static BOOL CommonDocuments(Char* base) {
        return ::SHGetSpecialFolderPathA(nullptr, base, CSIDL_COMMON_DOCUMENTS, TRUE);
    }
    static UINT WindowsFolder(Char* base) { return ::GetWindowsDirectoryA(base, MAX_PATH); }
    static HANDLE FindFirst(const String& path) {
        WIN32_FIND_DATAA found;
        return ::FindFirstFileA(path.c_str(), &found);
    }
    // Opens the key under the current user with read access, creating it if absent.
    static LONG OpenKey(const char* name, HKEY* key) {
        return ::RegCreateKeyExA(HKEY_CURRENT_USER, name, 0, nullptr, 0, KEY_READ, nullptr, key, nullptr);
    }
    static LONG QueryValue(HKEY key, const String& name, BYTE* data, DWORD* size) {
        return ::RegQueryValueExA(key, name.c_str(), nullptr, nullptr, data, size);
    }
    static BOOL UserName(Char* name, DWORD* size) { return ::GetUserNameA(name, size); }
    // Only the narrow name is set; WideName stays empty, and RegistryName uses Name instead.
    static void SetName(PrinterInfo2& printer, const Char* name) { printer.Name = name; }
    static const String& RegistryName(const PrinterInfo2& printer) { return printer.Name; }
};

// The wide calls; texts handed back are converted to the ANSI code page, the printer's wide name is kept too.
struct WideCalls {
    using Char = wchar_t;
    using String = std::wstring;
    using Info2 = PRINTER_INFO_2W;
    using Info8 = PRINTER_INFO_8W;
    using Info9 = PRINTER_INFO_9W;
    static constexpr std::size_t kSizeOffset = driverkit::kDevModeWSizeOffset;
    static constexpr std::size_t kExtraOffset = driverkit::kDevModeWDriverExtraOffset;

    // Texts cross the boundary converted: ANSI constants are widened for the calls, and wide
    // results are made ANSI for callers.
    static String Text(const char* ansi) { return platform::ToWide(ansi); }
    static std::string Ansi(const Char* text) { return platform::ToAnsi(text); }
    static BOOL GetPrinter(HANDLE printer, DWORD level, BYTE* data, DWORD size, DWORD* needed) {
        return ::GetPrinterW(printer, level, data, size, needed);
    }
    static BOOL CommonDocuments(Char* base) {
        return ::SHGetSpecialFolderPathW(nullptr, base, CSIDL_COMMON_DOCUMENTS, TRUE);
    }
    static UINT WindowsFolder(Char* base) { return ::GetWindowsDirectoryW(base, MAX_PATH); }
    static HANDLE FindFirst(const String& path) {
        WIN32_FIND_DATAW found;
        return ::FindFirstFileW(path.c_str(), &found);
    }
    // The key name comes in as ANSI and is widened here, so both call sets take the same constant.
    static LONG OpenKey(const char* name, HKEY* key) {
        return ::RegCreateKeyExW(HKEY_CURRENT_USER, Text(name).c_str(), 0, nullptr, 0, KEY_READ, nullptr, key,
                                 nullptr);
    }
    static LONG QueryValue(HKEY key, const String& name, BYTE* data, DWORD* size) {
        return ::RegQueryValueExW(key, name.c_str(), nullptr, nullptr, data, size);
    }
    static BOOL UserName(Char* name, DWORD* size) { return ::GetUserNameW(name, size); }
    // Both names are kept: the wide one for the registry lookup, the ANSI one for callers.
    static void SetName(PrinterInfo2& printer, const Char* name) {
        printer.WideName = name;
        printer.Name = platform::ToAnsi(name);
    }
    static const String& RegistryName(const PrinterInfo2& printer) { return printer.WideName; }
};

// Builds the data folder with the chosen call set: above major version 5 the shared documents
// folder, otherwise the Windows folder, then the product subfolder appended after a backslash. Any
// failure or an empty base answers an empty string.
template <class Calls> typename Calls::String ProductDataFolder() {
    typename Calls::Char base[MAX_PATH] = {};
    if (platform::GetOsVersion().major > 5) {
        if (!Calls::CommonDocuments(base))
            return {};
    } else if (Calls::WindowsFolder(base) == 0) {
        return {};
    }
    const typename Calls::String folder = base;
    if (folder.empty())
        return {};
    return folder + Calls::Text("\\") + Calls::Text(kProductSubfolder);
}

// True when the search found a match, as the wrapped handle reports; a folder of that name also
// matches.
template <class Calls> bool FindsFile(const typename Calls::String& path) {
    return static_cast<bool>(platform::UniqueFindHandle(Calls::FindFirst(path)));
}

// Lets ReadPrinterLevel take the handle that the public methods receive as void*.
std::vector<BYTE> ReadLevel(auto getPrinter, void* hPrinter, DWORD level) {
    return ReadPrinterLevel(getPrinter, static_cast<HANDLE>(hPrinter), level);
}

template <class Calls> std::optional<PrinterInfo2> ReadInfo2(void* hPrinter) {
    const std::vector<BYTE> data = ReadLevel(&Calls::GetPrinter, hPrinter, 2);
    if (data.empty())
        return std::nullopt;
    const auto* info = reinterpret_cast<const typename Calls::Info2*>(data.data());
    PrinterInfo2 printer;
    if (info->pPrinterName)
        Calls::SetName(printer, info->pPrinterName);
    // Compares the first character with 0 so the same test works for char and wchar_t.
    printer.HasServerName = info->pServerName && info->pServerName[0] != 0;
    printer.Attributes = info->Attributes;
    return printer;
}

template <class Calls> std::optional<std::string> ReadSaved(const PrinterInfo2& printer) {
    // The ANSI access looks the value up by Name, the wide access by WideName; an empty one, as
    // when the printer had no name, gives nullopt.
    const typename Calls::String& name = Calls::RegistryName(printer);
    if (name.empty())
        return std::nullopt;
    platform::UniqueRegKey key;
    if (Calls::OpenKey(kSavedDevModesKey, key.put()) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD size = 0;
    // The first call only sizes the value; a missing or empty value gives nullopt.
    if (Calls::QueryValue(key.get(), name, nullptr, &size) != ERROR_SUCCESS || size == 0)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (Calls::QueryValue(key.get(), name, reinterpret_cast<BYTE*>(bytes.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The second call may store fewer bytes than first reported; the result is trimmed to them.
    bytes.resize(size);
    return bytes;
}

// The DEVMODE of printer information level 8 (global default) or 9 (the user's default).
template <class Calls, class Info> std::optional<std::string> ReadDefaultDevMode(void* hPrinter, DWORD level) {
    const std::vector<BYTE> data = ReadLevel(&Calls::GetPrinter, hPrinter, level);
    if (data.empty())
        return std::nullopt;
    // Info must be the structure of the requested level, 8 or 9, since its pDevMode is read from
    // the start of the buffer.
    return CompleteDevMode(data, reinterpret_cast<const Info*>(data.data())->pDevMode, Calls::kSizeOffset,
                           Calls::kExtraOffset);
}

template <class Calls> bool MarkerIn(const std::optional<typename Calls::String>& productFolder) {
    // A folder the caller gave takes precedence over the system lookup; an empty result means no
    // marker.
    const typename Calls::String folder = productFolder ? *productFolder : ProductDataFolder<Calls>();
    return !folder.empty() && FindsFile<Calls>(folder + Calls::Text("\\") + Calls::Text(kMarkerFileName));
}

template <class Calls> std::optional<std::string> UserNameOf() {
    // Room for 256 characters and the terminator; the call fails when the name does not fit.
    typename Calls::Char name[257] = {};
    DWORD size = 257;
    if (!Calls::UserName(name, &size))
        return std::nullopt;
    return Calls::Ansi(name);
}

} // namespace

// The free functions pick a call set by character type; both run the same steps.
std::string GetProductDataFolder() {
    return ProductDataFolder<AnsiCalls>();
}
std::wstring GetProductDataFolderW() {
    return ProductDataFolder<WideCalls>();
}
bool FileExists(const std::string& path) {
    return FindsFile<AnsiCalls>(path);
}
bool FileExists(const std::wstring& path) {
    return FindsFile<WideCalls>(path);
}

// A given product folder is used by MarkerFileExists instead of the system data folder; nullopt
// keeps the lookup.
CAnsiPrinterAccess::CAnsiPrinterAccess(std::optional<std::string> productFolder)
    : m_ProductFolder(std::move(productFolder)) {}
std::optional<PrinterInfo2> CAnsiPrinterAccess::ReadPrinterInfo2(void* hPrinter) const {
    return ReadInfo2<AnsiCalls>(hPrinter);
}
std::optional<std::string> CAnsiPrinterAccess::ReadSavedDevMode(const PrinterInfo2& printer) const {
    return ReadSaved<AnsiCalls>(printer);
}
std::optional<std::string> CAnsiPrinterAccess::ReadUserDefaultDevMode(void* hPrinter) const {
    // The level and the info structure passed together must agree: level 9 with PRINTER_INFO_9A,
    // level 8 with PRINTER_INFO_8A.
    return ReadDefaultDevMode<AnsiCalls, PRINTER_INFO_9A>(hPrinter, 9);
}
std::optional<std::string> CAnsiPrinterAccess::ReadGlobalDefaultDevMode(void* hPrinter) const {
    return ReadDefaultDevMode<AnsiCalls, PRINTER_INFO_8A>(hPrinter, 8);
}
bool CAnsiPrinterAccess::MarkerFileExists() const {
    return MarkerIn<AnsiCalls>(m_ProductFolder);
}
std::optional<std::string> CAnsiPrinterAccess::LoggedOnUserName() const {
    return UserNameOf<AnsiCalls>();
}

// Same steps as the ANSI access, but the texts it returns are converted to ANSI and the saved
// DEVMODE is found by the wide printer name.
CWidePrinterAccess::CWidePrinterAccess(std::optional<std::wstring> productFolder)
    : m_ProductFolder(std::move(productFolder)) {}
std::optional<PrinterInfo2> CWidePrinterAccess::ReadPrinterInfo2(void* hPrinter) const {
    return ReadInfo2<WideCalls>(hPrinter);
}
std::optional<std::string> CWidePrinterAccess::ReadSavedDevMode(const PrinterInfo2& printer) const {
    return ReadSaved<WideCalls>(printer);
}
std::optional<std::string> CWidePrinterAccess::ReadUserDefaultDevMode(void* hPrinter) const {
    return ReadDefaultDevMode<WideCalls, PRINTER_INFO_9W>(hPrinter, 9);
}
std::optional<std::string> CWidePrinterAccess::ReadGlobalDefaultDevMode(void* hPrinter) const {
    return ReadDefaultDevMode<WideCalls, PRINTER_INFO_8W>(hPrinter, 8);
}
bool CWidePrinterAccess::MarkerFileExists() const {
    return MarkerIn<WideCalls>(m_ProductFolder);
}
std::optional<std::string> CWidePrinterAccess::LoggedOnUserName() const {
    return UserNameOf<WideCalls>();
}
