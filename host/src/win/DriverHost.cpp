#include "DriverHost.h"

#include "driverkit/ComObject.h"
#include "driverkit/DdiHooks.h"
#include "driverkit/PluginModule.h"
#include "driverkit/OemInterfaces.h"
#include "driverkit/OptionItems.h"
#include "driverkit/PsDriverDevMode.h"
#include "driverui/OemDevModeFields.h"
#include "host/PsJobWriter.h"
#include "platform/Files.h"
#include "platform/WideText.h"
#include "host/win/DriverServicesUI.h"
#include "DocumentSheet.h"

#include <winspool.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr wchar_t kStandInDriver[] = L"Morvek PostScript Stand-in";
// The driver of a printer whose document properties the stand-in shows: its files are the user-interface
// plug-in and the settings library, copied into the spooler's driver folder as a driver installation does.
constexpr wchar_t kStandInUiDriver[] = L"Morvek PostScript Stand-in UI";
constexpr WORD kDriverVersion = 0x0502;

// The stand-in's input files (settings texts, the PostScript input, the printer description, the sheet's
// script), whole or not at all; a file that cannot be read is reported.
constexpr std::size_t kMaxInputBytes = 64u << 20;
bool ReadInputFile(const std::wstring& path, std::string& bytes, std::ostream& report) {
    std::optional<std::string> read = platform::ReadFileBytes(platform::ToAnsi(path), kMaxInputBytes);
    if (!read) {
        report << "driverhost: cannot read " << platform::ToAnsi(path) << "\n";
        return false;
    }
    bytes = std::move(*read);
    return true;
}

std::string Hex(HRESULT result) {
    return driverkit::PluginModule::Hex(result);
}

// A plug-in module and the plug-in object it made; the object is released before the module is freed.
template <typename Interface> class CPlugin {
public:
    CPlugin() = default;
    CPlugin(const CPlugin&) = delete;
    CPlugin& operator=(const CPlugin&) = delete;
    ~CPlugin() {
        if (m_Object)
            m_Object->Release();
    }
    // Loads the module by path and asks its class object for the plug-in. Answers an empty text or what
    // failed.
    std::string Load(const std::wstring& path, REFCLSID classId, REFIID interfaceId) {
        m_Module.emplace(path);
        return m_Module->CreateInstance(classId, interfaceId, reinterpret_cast<void**>(&m_Object));
    }
    Interface* operator->() const { return m_Object; }
    Interface* Get() const { return m_Object; }

private:
    std::optional<driverkit::PluginModule> m_Module;
    Interface* m_Object = nullptr;
};

// The driver's service objects live on the stand-in's stack for the whole job; their counts are kept only to
// honour the protocol.

// The stand-in's device: the device object handed to the rendering plug-in, its spool into the output file
// and the driver functions behind the plug-in's hooks. The device object comes first so the callbacks find
// the rest.
struct HostDevice {
    DEVOBJ Device{};
    DRVPROCS Procs{};
    HANDLE Output = INVALID_HANDLE_VALUE;
    int SpoolWrites = 0;
    int FailWrite = 0;
    int PagesStarted = 0;
    int PagesSent = 0;

    bool WriteBytes(const void* bytes, DWORD size) {
        DWORD written = 0;
        return ::WriteFile(Output, bytes, size, &written, nullptr) && written == size;
    }
    static HostDevice& Of(DEVOBJ* device) { return *reinterpret_cast<HostDevice*>(device); }
    static DHPDEV Handle(HostDevice& device) { return reinterpret_cast<DHPDEV>(&device.Device); }

    static std::uint32_t OEMKIT_API WriteSpoolBuf(DEVOBJ* device, void* buffer, std::uint32_t size) {
        HostDevice& self = Of(device);
        if (++self.SpoolWrites == self.FailWrite) {
            ::SetLastError(ERROR_DISK_FULL);
            return 0;
        }
        if (!self.WriteBytes(buffer, size))
            return 0;
        return size;
    }
    static std::int32_t OEMKIT_API MoveTo(DEVOBJ*, std::int32_t position, std::uint32_t) { return position; }

    // The driver functions of the device (the rest it does not have).
    static BOOL OEMKIT_API StartPage(SURFOBJ* pso) {
        ++Of(reinterpret_cast<DEVOBJ*>(pso->dhpdev)).PagesStarted;
        return TRUE;
    }
    static BOOL OEMKIT_API SendPage(SURFOBJ* pso) {
        ++Of(reinterpret_cast<DEVOBJ*>(pso->dhpdev)).PagesSent;
        return TRUE;
    }
    static BOOL OEMKIT_API StartDoc(SURFOBJ*, LPWSTR, DWORD) { return TRUE; }
    static BOOL OEMKIT_API EndDoc(SURFOBJ*, ULONG) { return TRUE; }
};

class CDriverServicesPS final
    : public driverkit::ComObject<IPrintOemDriverPS, IID_IPrintOemDriverPS, driverkit::ComLifetimeT::Owned> {
public:
    CDriverServicesPS() = default;
    HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID, PCSTR, PVOID, DWORD, PDWORD, PDWORD) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DrvWriteSpoolBuf(DEVOBJ* pdevobj, PVOID pBuffer, DWORD cbSize,
                                               DWORD* pdwResult) override {
        const std::uint32_t taken = HostDevice::WriteSpoolBuf(pdevobj, pBuffer, cbSize);
        if (pdwResult)
            *pdwResult = taken;
        return taken == cbSize ? S_OK : E_FAIL;
    }
};

// A complete DEVMODE of the stand-in: DEVMODEW, the driver's private part (with its feature choices), then
// the plug-in's part.
class CDevMode {
public:
    CDevMode(const std::wstring& printer, std::uint32_t oemSize)
        : m_Bytes(sizeof(DEVMODEW) + sizeof(StandInDriverDevMode) + oemSize), m_OemSize(oemSize) {
        auto* dm = Public();
        lstrcpynW(dm->dmDeviceName, printer.c_str(), CCHDEVICENAME);
        dm->dmSpecVersion = DM_SPECVERSION;
        dm->dmDriverVersion = kDriverVersion;
        dm->dmSize = sizeof(DEVMODEW);
        dm->dmDriverExtra = static_cast<WORD>(sizeof(StandInDriverDevMode) + oemSize);
        dm->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
        dm->dmOrientation = DMORIENT_PORTRAIT;
        dm->dmPaperSize = DMPAPER_A4;
        dm->dmCopies = 1;
        DriverPart().Ps.dwSignature = 0x56445350; // 'PSDV'
        DriverPart().Ps.PSLanguageLevel = 2;
    }
    DEVMODEW* Public() { return reinterpret_cast<DEVMODEW*>(m_Bytes.data()); }
    StandInDriverDevMode& DriverPart() {
        return *reinterpret_cast<StandInDriverDevMode*>(m_Bytes.data() + sizeof(DEVMODEW));
    }
    void* OemPart() { return m_Bytes.data() + m_Bytes.size() - m_OemSize; }
    COEMDevMode* Part() {
        return m_OemSize == sizeof(COEMDevMode) ? static_cast<COEMDevMode*>(OemPart()) : nullptr;
    }
    // The public DEVMODE and the driver's part of another DEVMODE of the same printer (the plug-in's part
    // stays: the plug-ins merge theirs).
    void TakeDriverPart(CDevMode& other) {
        std::memcpy(m_Bytes.data(), other.m_Bytes.data(), sizeof(DEVMODEW) + sizeof(StandInDriverDevMode));
    }

private:
    std::vector<BYTE> m_Bytes;
    std::uint32_t m_OemSize;
};
static_assert(sizeof(DEVMODEW) == driverkit::kDevModeWSize);

// Asks a plug-in's DEVMODE handler; reports a failure.
template <typename Plugin>
HRESULT CallDevMode(Plugin& plugin, DWORD mode, HANDLE printer, void* in, void* out, std::ostream& report,
                    const char* what) {
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    param.hPrinter = printer;
    param.pOEMDMIn = in;
    param.pOEMDMOut = out;
    param.cbBufSize = out ? static_cast<std::uint32_t>(sizeof(COEMDevMode)) : 0;
    const HRESULT result = plugin->DevMode(mode, &param);
    if (FAILED(result))
        report << "driverhost: " << what << " answered " << Hex(result) << " (error " << ::GetLastError()
               << ")\n";
    return result;
}

// Applies a settings text to a part; reports the line that could not be applied.
bool ApplySettings(COEMDevMode* part, const std::wstring& path, std::ostream& report) {
    if (path.empty())
        return true;
    std::string text;
    if (!ReadInputFile(path, text, report))
        return false;
    if (!part) {
        report << "driverhost: the plug-in's private DEVMODE part has an unknown size\n";
        return false;
    }
    if (const std::size_t line = ApplyOemFieldsText(*part, text); line != 0) {
        report << "driverhost: " << platform::ToAnsi(path) << " line " << line
               << " names no field or holds a bad value\n";
        return false;
    }
    return true;
}

// Adds the stand-in's printer to the spooler (Wine's PostScript driver under the stand-in's driver name
// serves as its driver), or opens it when it is there.
HANDLE OpenPrinterOfJob(const HostOptions& options, std::ostream& report) {
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    if (::OpenPrinterW(const_cast<wchar_t*>(options.Printer.c_str()), &printer, &access)) {
        if (options.InstallPrinter) {
            DWORD needed = 0;
            ::GetPrinterW(printer, 2, nullptr, 0, &needed);
            std::vector<BYTE> data(needed ? needed : 1);
            if (needed && ::GetPrinterW(printer, 2, data.data(), needed, &needed)) {
                auto* info = reinterpret_cast<PRINTER_INFO_2W*>(data.data());
                if (info->Attributes != options.PrinterAttributes) {
                    info->Attributes = options.PrinterAttributes;
                    info->pSecurityDescriptor = nullptr;
                    ::SetPrinterW(printer, 2, data.data(), 0);
                }
            }
        }
        return printer;
    }
    if (!options.InstallPrinter) {
        report << "driverhost: no printer \"" << platform::ToAnsi(options.Printer) << "\" (error " << ::GetLastError()
               << ")\n";
        return nullptr;
    }
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = const_cast<wchar_t*>(kStandInDriver);
    driver.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
    driver.pDataFile = const_cast<wchar_t*>(L"wineps.drv");
    driver.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
    // A printer with the document properties: the driver (Wine's PostScript driver, which also answers the
    // spooler's own document-properties calls while a printer is added) with the user-interface plug-in, its
    // English language module and the settings library as its dependent files, as a driver installation lists
    // its plug-ins. The plug-in must not be the configuration file: it is no driver user interface (no
    // DrvDocumentPropertySheets), and the spooler calls that entry of the configuration file for every
    // printer it adds.
    std::wstring dependentFiles;
    if (options.DocumentProperties) {
        const std::wstring folder = options.UiPlugin.substr(0, options.UiPlugin.find_last_of(L"\\/") + 1);
        dependentFiles =
            options.UiPlugin + L'\0' + folder + L"MorvekENU.dll" + L'\0' + folder + L"MorvekUI.dll" + L'\0';
        dependentFiles.push_back(L'\0'); // the list ends with an empty name
        driver.pName = const_cast<wchar_t*>(kStandInUiDriver);
        driver.pDependentFiles = dependentFiles.data();
    }
    if (!::AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                               options.DocumentProperties ? APD_COPY_ALL_FILES : APD_COPY_NEW_FILES) &&
        options.DocumentProperties)
        report << "driverhost: cannot add the printer driver (error " << ::GetLastError() << ")\n";
    PRINTER_INFO_2W info{};
    info.pPrinterName = const_cast<wchar_t*>(options.Printer.c_str());
    info.pDriverName = const_cast<wchar_t*>(options.DocumentProperties ? kStandInUiDriver : kStandInDriver);
    info.pPortName = const_cast<wchar_t*>(L"FILE:");
    info.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
    info.pDatatype = const_cast<wchar_t*>(L"RAW");
    info.Attributes = options.PrinterAttributes;
    printer = ::AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    if (!printer)
        report << "driverhost: cannot add the printer \"" << platform::ToAnsi(options.Printer) << "\" (error "
               << ::GetLastError() << ")\n";
    return printer;
}

// The stand-in's stored printer defaults: the per-user and the global default DEVMODE.
bool StorePrinterDefaults(HANDLE printer, CDevMode& devmode, std::ostream& report) {
    PRINTER_INFO_9W user{devmode.Public()};
    PRINTER_INFO_8W global{devmode.Public()};
    if (!::SetPrinterW(printer, 9, reinterpret_cast<BYTE*>(&user), 0) ||
        !::SetPrinterW(printer, 8, reinterpret_cast<BYTE*>(&global), 0)) {
        report << "driverhost: cannot store the printer's default DEVMODE (error " << ::GetLastError()
               << ")\n";
        return false;
    }
    return true;
}

// Where the document goes while the job prints.
class CJobSink final : public CPsJobSink {
public:
    CJobSink(HostDevice& device, IPrintOemPS* plugin, const DRVENABLEDATA& hooks, std::ostream& report)
        : m_Device(device), m_Plugin(plugin), m_Report(report) {
        for (ULONG i = 0; i < hooks.c; ++i) {
            if (hooks.pdrvfn[i].iFunc == INDEX_DrvStartPage)
                m_StartPage = FromPfn<PFN_DrvStartPage>(hooks.pdrvfn[i].pfn);
            if (hooks.pdrvfn[i].iFunc == INDEX_DrvSendPage)
                m_SendPage = FromPfn<PFN_DrvSendPage>(hooks.pdrvfn[i].pfn);
        }
        m_Surface.dhpdev = HostDevice::Handle(device);
        m_Surface.iType = STYPE_DEVICE;
    }
    bool WriteDocument(std::string_view bytes) override {
        if (m_Device.WriteBytes(bytes.data(), static_cast<DWORD>(bytes.size())))
            return true;
        m_Report << "driverhost: cannot write the output file (error " << ::GetLastError() << ")\n";
        return false;
    }
    bool Inject(std::uint32_t index) override {
        DWORD result = 0;
        const HRESULT answer = m_Plugin->Command(&m_Device.Device, index, nullptr, 0, &result);
        if (answer == S_OK)
            return true;
        m_Report << "driverhost: the rendering plug-in's command at injection point " << index << " answered "
                 << Hex(answer) << " with result " << result << "; the job is stopped\n";
        return false;
    }
    bool StartPage(int) override { return !m_StartPage || m_StartPage(&m_Surface); }
    bool SendPage(int) override { return !m_SendPage || m_SendPage(&m_Surface); }

private:
    HostDevice& m_Device;
    IPrintOemPS* m_Plugin;
    std::ostream& m_Report;
    SURFOBJ m_Surface{};
    PFN_DrvStartPage m_StartPage = nullptr;
    PFN_DrvSendPage m_SendPage = nullptr;
};

// The settings window's page information for the driver folder: the four names the settings library builds
// there ("_W8", "_disable") and their English twins.
constexpr const wchar_t* kDriverPageInfoPattern = L"POptUI_PageInfo_Printer_Morvek*";

// The files of the printer's driver in the spooler's driver folder: the plug-in's page finds the settings
// library in the folder of the printer's driver, so the stand-in puts the plug-in, its English language
// module and the library there, as an installation does.
void InstallDriverFiles(HANDLE printer, const HostOptions& options, std::ostream& report) {
    DWORD needed = 0;
    ::GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
    std::vector<BYTE> info(needed ? needed : 1);
    if (!needed || !::GetPrinterDriverW(printer, nullptr, 2, info.data(), needed, &needed)) {
        report << "driverhost: cannot read the printer's driver (error " << ::GetLastError() << ")\n";
        return;
    }
    const std::wstring driver = reinterpret_cast<const DRIVER_INFO_2W*>(info.data())->pDriverPath;
    const std::wstring folder = driver.substr(0, driver.find_last_of(L"\\/") + 1);
    const std::wstring source = options.UiPlugin.substr(0, options.UiPlugin.find_last_of(L"\\/") + 1);
    std::vector<std::wstring> files{source + L"Morvek.dll", source + L"MorvekENU.dll",
                                    source + L"MorvekUI.dll"};
    if (!options.PageInformation.empty()) {
        const std::wstring from = options.PageInformation + L"\\";
        WIN32_FIND_DATAW found{};
        HANDLE search = ::FindFirstFileW((from + kDriverPageInfoPattern).c_str(), &found);
        for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFileW(search, &found))
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                files.push_back(from + found.cFileName);
        if (search != INVALID_HANDLE_VALUE)
            ::FindClose(search);
        else
            report << "driverhost: no page information in " << platform::ToAnsi(options.PageInformation)
                   << "\n";
    }
    files.insert(files.end(), options.DriverFiles.begin(), options.DriverFiles.end());
    for (const std::wstring& file : files) {
        const std::wstring name = file.substr(file.find_last_of(L"\\/") + 1);
        if (!::CopyFileW(file.c_str(), (folder + name).c_str(), FALSE))
            report << "driverhost: cannot copy " << platform::ToAnsi(file) << " into the driver folder (error "
                   << ::GetLastError() << ")\n";
    }
    report << "driverhost: the printer's driver is " << platform::ToAnsi(driver) << "\n";
}

// The driver's property sheet: the plug-in adds its page through the sheet's callback, the sheet is shown
// (or driven by the script), and the plug-in is told to destroy what it set up.
int ShowDocumentSheet(IPrintOemUI* ui, const HostOptions& options, HANDLE printer, const OEMCUIPPARAM& params,
                      std::ostream& report) {
    std::vector<SheetStep> script;
    if (!options.SheetScript.empty()) {
        std::string text;
        if (!ReadInputFile(options.SheetScript, text, report))
            return kHostSetupFailed;
        script = ParseSheetScript(text);
    }
    InstallDriverFiles(printer, options, report);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_USEREX_CLASSES};
    ::InitCommonControlsEx(&controls);
    CDocumentSheet sheet;
    OEMUIPSPARAM init{};
    init.cbSize = sizeof init;
    init.poemuiobj = params.poemuiobj;
    init.hPrinter = printer;
    init.pPublicDM = static_cast<DEVMODEW*>(params.pPublicDM);
    init.pOEMDM = params.pOEMDM;
    PROPSHEETUI_INFO info{};
    info.cbSize = sizeof info;
    info.Version = PROPSHEETUI_INFO_VERSION;
    info.Reason = PROPSHEETUI_REASON_INIT;
    info.hComPropSheet = &sheet;
    info.pfnComPropSheet = &CDocumentSheet::Callback;
    info.lParamInit = reinterpret_cast<LPARAM>(&init);
    const HRESULT added = ui->DocumentPropertySheets(&info, 0);
    report << "driverhost: the user-interface plug-in answered " << Hex(added) << " to the sheet's set-up and added "
           << sheet.Pages.size() << " page(s)\n";
    INT_PTR shown = -1;
    if (SUCCEEDED(added) && info.Result)
        shown = sheet.Show(options.SheetScript.empty() ? nullptr : &script, options.ReadyFile, report);
    if (shown >= 0) {
        // The sheet's result goes to every set-up of pages, the plug-in's too, before they are destroyed.
        SETRESULT_INFO result{sizeof(SETRESULT_INFO), 0, &sheet, shown > 0 ? CPSUI_OK : CPSUI_CANCEL};
        info.Reason = PROPSHEETUI_REASON_SET_RESULT;
        ui->DocumentPropertySheets(&info, reinterpret_cast<LPARAM>(&result));
        report << "driverhost: the user-interface plug-in took the sheet's result " << result.Result
               << " as its result " << info.Result << "\n";
    }
    info.Reason = PROPSHEETUI_REASON_DESTROY;
    ui->DocumentPropertySheets(&info, 0);
    report << "driverhost: the document properties were " << (shown > 0 ? "confirmed" : "cancelled")
           << "; the page's result " << sheet.Result << "\n";
    if (shown < 0)
        return kHostSetupFailed;
    return shown > 0 ? kHostPrinted : kHostSheetCancelled;
}

// The document properties as the driver opens them: its option items of the printer description go to the
// user-interface plug-in (first the count query of the plug-in's own items, then the items), which may take
// them over; every update it makes to them is recorded and checked by the items. Reports what happened.
int OfferDocumentProperties(IPrintOemUI* ui, CDriverServicesUI& services, const HostOptions& options,
                            const std::vector<PpdFeature>& features, HANDLE printer, CDevMode& document,
                            std::ostream& report) {
    const std::wstring& ppd = options.Ppd;
    CDriverItems items(features);
    items.LoadChoices(document.DriverPart());
    services.SetItems(&items);
    OEMCUIPPARAM params = items.Params(document.OemPart());
    params.hPrinter = printer;
    params.pPublicDM = document.Public();
    const HRESULT count = ui->CommonUIProp(OEMCUIP_DOCPROP, &params);
    OPTITEM none{};
    params.pOEMOptItems = &none;
    const HRESULT result = SUCCEEDED(count) ? ui->CommonUIProp(OEMCUIP_DOCPROP, &params) : count;
    std::size_t refused = 0;
    for (const UiUpdate& update : items.Updates)
        refused += update.Accepted ? 0 : 1;
    report << "driverhost: offered " << items.Count() << " driver item(s) of " << platform::ToAnsi(ppd)
           << "; the user-interface plug-in answered " << Hex(result) << " and made " << items.Updates.size()
           << " item update(s), " << refused << " refused\n";
    int outcome = kHostPrinted;
    if (options.DocumentProperties)
        outcome = ShowDocumentSheet(ui, options, printer, params, report);
    // The driver keeps its items' selections in its part of the DEVMODE (which replaces the document's only
    // when the sheet was confirmed).
    if (outcome == kHostPrinted)
        items.StoreChoices(document.DriverPart());
    services.SetItems(nullptr);
    return outcome;
}

} // namespace

int RunPrintJob(const HostOptions& options, std::ostream& report) {
    PsInputDocument document = SamplePsInput();
    if (!options.Input.empty()) {
        std::string input;
        if (!ReadInputFile(options.Input, input, report))
            return kHostSetupFailed;
        document = ParsePsInput(input);
    }

    // The user-interface plug-in: identification, the private part's size, the DEVMODEs of printer and
    // document.
    CPlugin<IPrintOemUI> ui;
    if (const std::string error = ui.Load(options.UiPlugin, CLSID_OEMUI, IID_IPrintOemUI); !error.empty()) {
        report << "driverhost: " << error << "\n";
        return kHostSetupFailed;
    }
    CDriverServicesUI uiServices;
    DWORD signature = 0, needed = 0;
    if (FAILED(ui->PublishDriverInterface(&uiServices)) ||
        FAILED(ui->GetInfo(OEMGI_GETSIGNATURE, &signature, sizeof signature, &needed))) {
        report << "driverhost: the user-interface plug-in refused its driver interface or identification\n";
        return kHostSetupFailed;
    }
    OEMDMPARAM sizeQuery{};
    sizeQuery.cbSize = sizeof sizeQuery;
    if (FAILED(ui->DevMode(OEMDM_SIZE, &sizeQuery)) || sizeQuery.cbBufSize < sizeof(OEM_DMEXTRAHEADER)) {
        report << "driverhost: the user-interface plug-in gave no private DEVMODE size\n";
        return kHostSetupFailed;
    }
    const std::uint32_t oemSize = sizeQuery.cbBufSize;

    std::unique_ptr<void, decltype(&::ClosePrinter)> printer(OpenPrinterOfJob(options, report),
                                                             &::ClosePrinter);
    if (!printer)
        return kHostSetupFailed;

    CDevMode printerDefaults(options.Printer, oemSize);
    CallDevMode(ui, OEMDM_DEFAULT, printer.get(), nullptr, printerDefaults.OemPart(), report,
                "default DEVMODE");
    if (options.InstallPrinter) {
        if (!ApplySettings(printerDefaults.Part(), options.PrinterOptions, report) ||
            !StorePrinterDefaults(printer.get(), printerDefaults, report))
            return kHostSetupFailed;
    }

    // The application's document DEVMODE, as the user set it; converted as a stored DEVMODE is, then merged
    // with the printer's.
    CDevMode application(options.Printer, oemSize);
    CallDevMode(ui, OEMDM_DEFAULT, printer.get(), nullptr, application.OemPart(), report, "default DEVMODE");
    if (!ApplySettings(application.Part(), options.JobOptions, report))
        return kHostSetupFailed;
    CDevMode converted(options.Printer, oemSize);
    CallDevMode(ui, OEMDM_DEFAULT, printer.get(), nullptr, converted.OemPart(), report, "default DEVMODE");
    CallDevMode(ui, OEMDM_CONVERT, printer.get(), application.OemPart(), converted.OemPart(), report,
                "convert");
    CDevMode document_devmode(options.Printer, oemSize);
    CallDevMode(ui, OEMDM_DEFAULT, printer.get(), nullptr, document_devmode.OemPart(), report,
                "default DEVMODE");
    CallDevMode(ui, OEMDM_MERGE, printer.get(), converted.OemPart(), document_devmode.OemPart(), report,
                "merge of the user-interface plug-in");

    // The printer description whose features the driver offers and writes into the job.
    std::vector<PpdFeature> features;
    if (!options.Ppd.empty()) {
        std::string text;
        if (!ReadInputFile(options.Ppd, text, report))
            return kHostSetupFailed;
        features = ReadPpdFeatures(text);
    }

    // The document's DEVMODE as the application keeps it; the sheet works on a copy, which replaces it only
    // when the sheet is confirmed.
    if (!options.Ppd.empty()) {
        CDevMode edited = document_devmode;
        const int outcome =
            OfferDocumentProperties(ui.Get(), uiServices, options, features, printer.get(), edited, report);
        if (outcome == kHostSetupFailed)
            return outcome;
        if (outcome == kHostPrinted)
            document_devmode = edited;
        if (options.SheetOnly)
            return outcome;
    }

    // The rendering plug-in: the spooled job's DEVMODE, the hooks, the device and the job.
    CPlugin<IPrintOemPS> render;
    if (const std::string error = render.Load(options.RenderPlugin, CLSID_OEMRENDER, IID_IPrintOemPS);
        !error.empty()) {
        report << "driverhost: " << error << "\n";
        return kHostSetupFailed;
    }
    CDriverServicesPS psServices;
    OEMDMPARAM renderSize{};
    renderSize.cbSize = sizeof renderSize;
    if (FAILED(render->PublishDriverInterface(&psServices)) ||
        FAILED(render->DevMode(OEMDM_SIZE, &renderSize)) || renderSize.cbBufSize != oemSize) {
        report
            << "driverhost: the rendering plug-in refused its driver interface or differs in DEVMODE size\n";
        return kHostSetupFailed;
    }
    CDevMode job(options.Printer, oemSize);
    job.TakeDriverPart(document_devmode);
    CallDevMode(render, OEMDM_DEFAULT, printer.get(), nullptr, job.OemPart(), report, "default DEVMODE");
    CallDevMode(render, OEMDM_MERGE, printer.get(), document_devmode.OemPart(), job.OemPart(), report,
                "merge of the rendering plug-in");

    DRVENABLEDATA hooks{};
    if (FAILED(render->EnableDriver(PRINTER_OEMINTF_VERSION, sizeof hooks, &hooks))) {
        report << "driverhost: the rendering plug-in gave no hook table\n";
        return kHostSetupFailed;
    }
    DRVFN driverFunctions[] = {{INDEX_DrvStartPage, ToPfn(&HostDevice::StartPage)},
                               {INDEX_DrvSendPage, ToPfn(&HostDevice::SendPage)},
                               {INDEX_DrvStartDoc, ToPfn(&HostDevice::StartDoc)},
                               {INDEX_DrvEndDoc, ToPfn(&HostDevice::EndDoc)}};
    DRVENABLEDATA driverTable{PRINTER_OEMINTF_VERSION, static_cast<ULONG>(std::size(driverFunctions)),
                              driverFunctions};

    HostDevice device;
    device.FailWrite = options.FailWrite;
    device.Procs.DrvWriteSpoolBuf = &HostDevice::WriteSpoolBuf;
    device.Procs.DrvXMoveTo = &HostDevice::MoveTo;
    device.Procs.DrvYMoveTo = &HostDevice::MoveTo;
    device.Device.dwSize = sizeof(DEVOBJ);
    device.Device.hPrinter = printer.get();
    device.Device.pPublicDM = job.Public();
    device.Device.pOEMDM = job.OemPart();
    device.Device.pDrvProcs = &device.Procs;
    std::wstring printerName = options.Printer;
    if (FAILED(render->EnablePDEV(&device.Device, printerName.data(), 0, nullptr, 0, nullptr, 0, nullptr,
                                  &driverTable, &device.Device.pdevOEM))) {
        report << "driverhost: the rendering plug-in refused the device\n";
        return kHostSetupFailed;
    }

    device.Output = ::CreateFileW(options.Output.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (device.Output == INVALID_HANDLE_VALUE) {
        report << "driverhost: cannot create " << platform::ToAnsi(options.Output) << " (error " << ::GetLastError()
               << ")\n";
        render->DisablePDEV(&device.Device);
        return kHostSetupFailed;
    }
    CJobSink sink(device, render.Get(), hooks, report);
    const PsJobResultT result =
        WritePsJob(document, options.Title, sink, WriteFeatureCode(features, job.DriverPart()));
    ::CloseHandle(device.Output);
    render->DisablePDEV(&device.Device);
    render->DisableDriver();

    report << "driverhost: " << (result == PsJobResultT::Printed ? "printed " : "stopped after ")
           << device.PagesSent << " page(s) to " << platform::ToAnsi(options.Output) << "; the rendering plug-in wrote "
           << device.SpoolWrites << " piece(s) through DrvWriteSpoolBuf, its hooks passed "
           << device.PagesStarted << " start-page and " << device.PagesSent << " send-page call(s) on\n";
    return result == PsJobResultT::Printed ? kHostPrinted : kHostJobStopped;
}
