#pragma once
// The DEVMODE handler behind IPrintOemUI::DevMode and IPrintOemPS::DevMode: the size, default, convert and
// merge requests of the driver, and the take-over of the IC-card fields from the printer's own saved DEVMODEs
// during a merge. Both plug-ins run this same code; what differs is how they reach the spooler, the registry
// and the user's name (ANSI calls in the user-interface plug-in, wide calls in the rendering plug-in), which
// they hand in as a CPrinterAccess.
#include "driverkit/OemKit.h"
#include "driverui/OemDevMode.h"

#include <cstdint>
#include <optional>
#include <string>

// What a merge needs of the printer's level-2 information.
struct PrinterInfo2 {
    std::string Name;      // printer name in the ANSI code page; empty when the information names none
    std::wstring WideName; // the same name as the wide spooler calls give it (set by wide accesses only)
    bool HasServerName = false;
    std::uint32_t Attributes = 0;
};

// The outside world of a merge. Every DEVMODE it answers is data from outside: the handler checks sizes and
// the part's header before it reads anything from it.
class CPrinterAccess {
public:
    virtual ~CPrinterAccess() = default;
    // Level-2 information of the printer (size query, then the data); nullopt when memory cannot be had or
    // the read fails.
    virtual std::optional<PrinterInfo2> ReadPrinterInfo2(void* hPrinter) const = 0;
    // The value named after the printer under the current user's key "Printers\DevModes2" (opened, created
    // when absent; never written); nullopt when the key or the value is missing or cannot be read.
    virtual std::optional<std::string> ReadSavedDevMode(const PrinterInfo2& printer) const = 0;
    // The complete DEVMODE (public part and every private part, as far as its own size fields reach) of the
    // per-user printer default (level 9) and of the global printer default (level 8); nullopt when there is
    // none or it cannot be read.
    virtual std::optional<std::string> ReadUserDefaultDevMode(void* hPrinter) const = 0;
    virtual std::optional<std::string> ReadGlobalDefaultDevMode(void* hPrinter) const = 0;
    // Whether the marker file "Morvek.ini" exists in the product data folder.
    virtual bool MarkerFileExists() const = 0;
    // The logged-on user's name in the ANSI code page; nullopt when it cannot be read.
    virtual std::optional<std::string> LoggedOnUserName() const = 0;
};

// The handler. Modes 1 to 4 (OEMDM_SIZE, OEMDM_DEFAULT, OEMDM_CONVERT, OEMDM_MERGE); anything else, a missing
// parameter block or a missing private part sets ERROR_INVALID_PARAMETER and answers E_FAIL.
driverkit::HResult hrOEMDevMode(std::uint32_t mode, OEMDMPARAM* param, const CPrinterAccess& printers);

// The private part at the end of a complete DEVMODE: its last 9,328 bytes, when they carry this layout's
// header.
std::optional<COEMDevMode> FindOemPartAtEnd(std::string_view devmode);

// The private part of the printer's default DEVMODE, the source of the IC-card settings that a merge and the
// session take over (both read these same bytes): the per-user default (level 9) when it carries a part of
// this layout, else the global default (level 8); nullopt when neither does.
std::optional<COEMDevMode> ReadPrinterDefaultPart(void* hPrinter, const CPrinterAccess& printers);

// IC-card take-over from the current user's saved copy of a shared printer's DEVMODE. Answers 1 when the
// fields were taken, else 0.
int OverWriteRegistry(const PrinterInfo2& printer, COEMDevMode& out, const CPrinterAccess& printers);
// IC-card take-over from the printer's per-user or global default DEVMODE, and the logged-on user's name in
// place of the IC-card user id when the marker file exists. S_OK, or E_FAIL when neither default DEVMODE
// carries a part of this layout.
driverkit::HResult OverWritePrinterInfo(void* hPrinter, COEMDevMode& out, const CPrinterAccess& printers);
