#pragma once
// The printer's outside world of a merge as the Windows binaries reach it (Windows only): the spooler's
// printer information, the current user's saved DEVMODEs in the registry, the marker file in the product data
// folder and the logged-on user's name. The user-interface plug-in uses the ANSI calls, the rendering plug-in
// the wide ones (converting the user's name to the ANSI code page).
#include "driverui/OemDevModeHandler.h"

#include <optional>
#include <string>

// The product data folder: the common documents folder (the Windows folder before Windows NT 6.0), "\" and
// "Korlund\Quillon RS". Empty when the base folder cannot be had.
std::string GetProductDataFolder();
std::wstring GetProductDataFolderW();
// Whether FindFirstFile finds a first match for the path.
bool FileExists(const std::string& path);
bool FileExists(const std::wstring& path);

class CAnsiPrinterAccess final : public CPrinterAccess {
public:
    // `productFolder` replaces the product data folder where the marker file is looked for (tests).
    explicit CAnsiPrinterAccess(std::optional<std::string> productFolder = std::nullopt);
    std::optional<PrinterInfo2> ReadPrinterInfo2(void* hPrinter) const override;
    std::optional<std::string> ReadSavedDevMode(const PrinterInfo2& printer) const override;
    std::optional<std::string> ReadUserDefaultDevMode(void* hPrinter) const override;
    std::optional<std::string> ReadGlobalDefaultDevMode(void* hPrinter) const override;
    bool MarkerFileExists() const override;
    std::optional<std::string> LoggedOnUserName() const override;

private:
    std::optional<std::string> m_ProductFolder;
};

class CWidePrinterAccess final : public CPrinterAccess {
public:
    explicit CWidePrinterAccess(std::optional<std::wstring> productFolder = std::nullopt);
    std::optional<PrinterInfo2> ReadPrinterInfo2(void* hPrinter) const override;
    std::optional<std::string> ReadSavedDevMode(const PrinterInfo2& printer) const override;
    std::optional<std::string> ReadUserDefaultDevMode(void* hPrinter) const override;
    std::optional<std::string> ReadGlobalDefaultDevMode(void* hPrinter) const override;
    bool MarkerFileExists() const override;
    std::optional<std::string> LoggedOnUserName() const override;

private:
    std::optional<std::wstring> m_ProductFolder;
};
