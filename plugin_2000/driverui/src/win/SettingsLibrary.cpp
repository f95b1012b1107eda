/*
 * Locates and loads the driver's settings library. The driver file path comes from a test override
 * slot when that is set, otherwise from the spooler's level-2 driver information, and a resource
 * text names the library that MakeSettingsLibraryPath builds from it. CSettingsLibraryCall loads
 * the library for one export named by a resource text, keeps it only if that export exists, and
 * frees it on destruction. Data looks up further symbols while it is loaded.
 */
#include "driverui/win/SettingsLibrary.h"

#include "driverui/LanguageModule.h"
#include "driverui/PageTexts.h"
#include "resources/StringIds.h"

#include <winspool.h>

#include <vector>

namespace detail {
platform::OverrideSlot<std::string>& PrinterDriverFileOverride() {
    static platform::OverrideSlot<std::string> slot;
    return slot;
}
} // namespace detail

namespace {
// A text of the resource module, at most 259 bytes.
std::string LoadPluginString(UINT id) {
    // LoadStringA truncates longer texts; a missing resource leaves the string empty.
    char text[260] = {};
    ::LoadStringA(GetResourceHandle(), id, text, sizeof text);
    return text;
}
} // namespace

std::string GetPrinterDriverFile(HANDLE printer) {
    if (std::string path = detail::PrinterDriverFileOverride().Get(); !path.empty())
        return path;
    DWORD needed = 0;
    ::GetPrinterDriverA(printer, nullptr, 2, nullptr, 0, &needed);
    // A size smaller than the structure means the query failed, and empty is returned.
    if (needed < sizeof(DRIVER_INFO_2A))
        return {};
    std::vector<BYTE> info(needed);
    if (!::GetPrinterDriverA(printer, nullptr, 2, info.data(), needed, &needed))
        return {};
    const char* path = reinterpret_cast<const DRIVER_INFO_2A*>(info.data())->pDriverPath;
    return path ? path : "";
}

HMODULE LoadSettingsLibrary(HANDLE printer, std::string* folder) {
    const SettingsLibraryPath path =
        MakeSettingsLibraryPath(GetPrinterDriverFile(printer), LoadPluginString(IDS_DOCPROP_SETTINGS_LIBRARY));
    if (folder)
        *folder = path.Folder;
    if (path.Library.empty())
        return nullptr;
    return ::LoadLibraryA(path.Library.c_str());
}

CSettingsLibraryCall::CSettingsLibraryCall(HANDLE printer, UINT exportNameId) {
    m_Library = LoadSettingsLibrary(printer, &m_Folder);
    if (!m_Library)
        return;
    m_Export = ::GetProcAddress(m_Library, LoadPluginString(exportNameId).c_str());
    if (!m_Export) {
        ::FreeLibrary(m_Library);
        m_Library = nullptr;
    }
}

CSettingsLibraryCall::~CSettingsLibraryCall() {
    if (m_Library)
        ::FreeLibrary(m_Library);
}

void* CSettingsLibraryCall::Data(const char* name) const {
    return m_Library ? reinterpret_cast<void*>(::GetProcAddress(m_Library, name)) : nullptr;
}
