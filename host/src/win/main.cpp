// driverhost.exe: the PostScript driver stand-in's command line.
//   driverhost print --output FILE [--ui DLL] [--render DLL] [--printer NAME] [--install-printer]
//                    [--printer-attributes N] [--printer-options FILE] [--job-options FILE] [--input FILE.ps]
//                    [--title TEXT] [--fail-write N] [--ppd FILE.ppd [--document-properties
//                    [--sheet-script FILE] [--sheet-only] [--page-information FOLDER]
//                    [--driver-file FILE]...]]
// With --document-properties the stand-in shows the driver's document properties with the plug-in's page
// before the job (a script acts in place of a person) and prints with the DEVMODE they leave; cancelled, the
// job prints with the document's DEVMODE as it was. With --sheet-only no job follows (exit code 4:
// cancelled). The printer's driver folder receives the plug-in, its English language module (MorvekENU.dll),
// the settings library beside it, the settings window's page information of the driver folder from
// --page-information (its files "POptUI_PageInfo_Printer_Morvek...", data/pageinfo) and every --driver-file
// (e.g. the defaults file "Morvek_def").
// The plug-ins default to Morvek.dll and Morvekps.dll beside the program.
#include "DriverHost.h"

#include <cwchar>
#include <iostream>

namespace {

std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

int Usage() {
    std::cerr
        << "usage: driverhost print --output FILE [--ui DLL] [--render DLL] [--printer NAME]\n"
           "                        [--install-printer] [--printer-attributes N] [--printer-options FILE]\n"
           "                        [--job-options FILE] [--input FILE.ps] [--title TEXT] [--fail-write N]\n"
           "                        [--ppd FILE.ppd [--document-properties [--sheet-script FILE]\n"
           "                        [--sheet-only] [--page-information FOLDER] [--driver-file FILE]...]]\n";
    return kHostUsage;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // "--ready FILE" and "--seconds N" may stand before "print" (the picture tool's protocol).
    std::wstring ready;
    int first = 1;
    while (first + 1 < argc && (std::wcscmp(argv[first], L"--ready") == 0 || std::wcscmp(argv[first], L"--seconds") == 0)) {
        if (std::wcscmp(argv[first], L"--ready") == 0)
            ready = argv[first + 1];
        first += 2;
    }
    if (argc <= first || std::wcscmp(argv[first], L"print") != 0)
        return Usage();
    HostOptions options;
    options.UiPlugin = ProgramFolder() + L"Morvek.dll";
    options.RenderPlugin = ProgramFolder() + L"Morvekps.dll";
    options.Printer = L"Morvek Sample Printer";
    options.ReadyFile = ready;
    for (int i = first + 1; i < argc; ++i) {
        const std::wstring name = argv[i];
        if (name == L"--install-printer") {
            options.InstallPrinter = true;
            continue;
        }
        if (name == L"--document-properties") {
            options.DocumentProperties = true;
            continue;
        }
        if (name == L"--sheet-only") {
            options.SheetOnly = true;
            continue;
        }
        if (i + 1 >= argc)
            return Usage();
        const std::wstring value = argv[++i];
        if (name == L"--output")
            options.Output = value;
        else if (name == L"--ui")
            options.UiPlugin = value;
        else if (name == L"--render")
            options.RenderPlugin = value;
        else if (name == L"--printer")
            options.Printer = value;
        else if (name == L"--printer-attributes")
            options.PrinterAttributes = static_cast<DWORD>(std::wcstoul(value.c_str(), nullptr, 0));
        else if (name == L"--printer-options")
            options.PrinterOptions = value;
        else if (name == L"--job-options")
            options.JobOptions = value;
        else if (name == L"--input")
            options.Input = value;
        else if (name == L"--title")
            options.Title = std::string(value.begin(), value.end());
        else if (name == L"--ppd")
            options.Ppd = value;
        else if (name == L"--sheet-script")
            options.SheetScript = value;
        else if (name == L"--driver-file")
            options.DriverFiles.push_back(value);
        else if (name == L"--page-information")
            options.PageInformation = value;
        else if (name == L"--fail-write")
            options.FailWrite = static_cast<int>(std::wcstol(value.c_str(), nullptr, 10));
        else
            return Usage();
    }
    if (options.Output.empty())
        return Usage();
    return RunPrintJob(options, std::cout);
}
