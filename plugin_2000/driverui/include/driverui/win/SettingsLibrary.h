#pragma once
// The binding of the settings library (Windows binaries only): the library is loaded by full path from the
// printer driver's own folder for every call, its function is looked up by the decorated export name that the
// plug-in's string table holds, called, and the library is freed again. No other folder is searched; a missing
// driver, library or export makes the call do nothing (no message).
#include "platform/Override.h"

#include <windows.h>

#include <string>
#include <utility>

// The printer driver's file path of a printer (GetPrinterDriverA level 2, default environment); empty when it
// cannot be read.
std::string GetPrinterDriverFile(HANDLE printer);

namespace detail {
platform::OverrideSlot<std::string>& PrinterDriverFileOverride();
}
// Test seam: while it lives, GetPrinterDriverFile answers `path` for every printer.
class ScopedPrinterDriverFile : platform::ScopedOverride<std::string> {
public:
    explicit ScopedPrinterDriverFile(std::string path)
        : ScopedOverride(detail::PrinterDriverFileOverride(), std::move(path)) {}
};

// Loads the settings library (string IDS_DOCPROP_SETTINGS_LIBRARY) from the folder of the printer's driver;
// `folder`, when given, receives that folder (drive and folder, with its final separator; empty when the
// driver cannot be read). Null when the driver or the library is missing.
HMODULE LoadSettingsLibrary(HANDLE printer, std::string* folder);

// One call into the settings library: the library stays loaded while the object lives.
class CSettingsLibraryCall {
public:
    // Loads the library and binds the export named by string `exportNameId`.
    CSettingsLibraryCall(HANDLE printer, UINT exportNameId);
    ~CSettingsLibraryCall();
    CSettingsLibraryCall(const CSettingsLibraryCall&) = delete;
    CSettingsLibraryCall& operator=(const CSettingsLibraryCall&) = delete;

    // The bound export as the function type the caller knows it by, or null.
    template <typename Function> Function* As() const {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(m_Export));
    }
    // A data export of the loaded library by its plain name, or null.
    void* Data(const char* name) const;
    const std::string& DriverFolder() const noexcept { return m_Folder; }
    bool Bound() const noexcept { return m_Export != nullptr; }

private:
    HMODULE m_Library = nullptr;
    FARPROC m_Export = nullptr;
    std::string m_Folder;
};
