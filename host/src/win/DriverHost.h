#pragma once
// The driver stand-in: plays the PostScript driver for the two plug-ins. It loads them by path through
// DllGetClassObject, publishes its driver interfaces, asks the private DEVMODE size, builds default,
// converted and merged DEVMODEs against a printer of Wine's spooler, and prints a job: the DSC document goes
// to the output file, the rendering plug-in's injection and the page hooks are called where the driver calls
// them, and the plug-in's spool writes go through the stand-in's DrvWriteSpoolBuf into the same file.
#include <windows.h>
#include <winspool.h>

#include <ostream>
#include <string>
#include <vector>

struct HostOptions {
    std::wstring UiPlugin;       // Morvek.dll
    std::wstring RenderPlugin;   // Morvekps.dll
    std::wstring Printer;        // printer name in the spooler
    bool InstallPrinter = false; // add the printer (or update it) with the printer options as its defaults
    DWORD PrinterAttributes = PRINTER_ATTRIBUTE_LOCAL;
    std::wstring PrinterOptions; // settings text of the printer's default private DEVMODE part
    std::wstring JobOptions;     // settings text of the document's private DEVMODE part
    std::wstring Input;          // PostScript input; empty for the built-in sample page
    std::string Title = "Morvek sample job";
    std::wstring Output; // the PostScript file written
    int FailWrite = 0;   // 1-based spool write of the plug-in that fails (0: none)
    std::wstring Ppd;    // printer description whose features the driver offers in the document properties
    // Shows the document properties (with the printer description's items) before the job prints; the job
    // prints with the DEVMODE the sheet leaves. The printer's driver then is the user-interface plug-in with
    // the settings library beside it, as a real driver folder holds them.
    bool DocumentProperties = false;
    std::wstring SheetScript; // steps that act in the sheet in place of a person (empty: a person acts)
    bool SheetOnly = false;   // end after the sheet (no job)
    std::vector<std::wstring> DriverFiles; // more files of the driver folder (page information, defaults)
    // A folder whose driver page-information files (named "POptUI_PageInfo_Printer_Morvek...", both
    // languages) go into the driver folder, as an installation puts them there (data/pageinfo).
    std::wstring PageInformation;
    std::wstring ReadyFile; // receives "left top width height" of the sheet once it shows (for pictures)
};

// Exit codes of a print run.
inline constexpr int kHostPrinted = 0;
inline constexpr int kHostUsage = 1;
inline constexpr int kHostSetupFailed = 2;
inline constexpr int kHostJobStopped = 3;
inline constexpr int kHostSheetCancelled = 4;

// Runs one print job; reports what it did on `report`. Answers an exit code.
int RunPrintJob(const HostOptions& options, std::ostream& report);
