/*
 * Shows facts about the job the sheet holds. Every field but the job name is a custom row whose
 * loader reads the attached job or the record's extension and whose store does nothing. Each load
 * first attaches the job, and with none nothing loads. Once the window exists, the load also sets
 * the status icons, the error-details button, the JDF controls and the job-id visibility, then the
 * mode rules, which a refresh applies again. The details and JDF buttons open a text dialog.
 */
#include "PropInfo.h"

#include "controls/ControlResources.h"
#include "device/Device.h"
#include "device/JobRecords.h"
#include "device/JobTexts.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/PageDialogs.h"

#include <array>
#include <optional>

namespace {

using namespace sheet;

// Byte limit given to the job name row.
constexpr std::size_t kJobNameBytes = 255;
// Document format of a job for which the JDF controls are shown and, in the build-option mode, the
// JDF label is enabled.
constexpr std::int32_t kDocumentFormatJdf = 12;

// The icon places in the order they are filled.
constexpr std::array<int, 9> kIconPlaces = {IDC_INFO_ICON1, IDC_INFO_ICON2, IDC_INFO_ICON3,
                                            IDC_INFO_ICON4, IDC_INFO_ICON5, IDC_INFO_ICON6,
                                            IDC_INFO_ICON7, IDC_INFO_ICON8, IDC_INFO_ICON9};
// The icon of each status mark, by JobMarkT (the special-toner mark's comes from the toner kind).
constexpr std::array<UINT, 9> kMarkIcons = {
    IDI_JOB_LINKED, IDI_JOB_PS_PREFLIGHT, IDI_JOB_TIFF_RIP, IDI_JOB_PDF_PREFLIGHT,
    IDI_JOB_RIP,    IDI_JOB_PDF,          IDI_JOB_EDITED,   0,
    IDI_JOB_PDF_RIP};
// The special-toner icons by kind 1 (clear), 2 (gold) and 3 (silver).
constexpr std::array<UINT, 3> kTonerIcons = {IDI_JOB_TONER_CLEAR, IDI_JOB_TONER_GOLD, IDI_JOB_TONER_SILVER};

// What sheet modes 7, 8 and 10 hide: every field but the job name (and the template's), with its label.
constexpr int kHiddenInBulkModes[] = {
    IDC_INFO_FILENAME_LABEL,
    IDC_INFO_FILENAME,
    IDC_INFO_PAPERSIZE_LABEL,
    IDC_INFO_PAPERSIZE,
    IDC_INFO_PAGECOUNT_LABEL,
    IDC_INFO_PAGECOUNT,
    IDC_INFO_OWNER_LABEL,
    IDC_INFO_OWNER,
    IDC_INFO_FILETYPE_LABEL,
    IDC_INFO_RECEIVED_LABEL,
    IDC_INFO_OUTPUT_LABEL,
    IDC_INFO_FILESIZE_LABEL,
    IDC_INFO_APPLICATION_LABEL,
    IDC_INFO_FILETYPE,
    IDC_INFO_RECEIVED,
    IDC_INFO_OUTPUT,
    IDC_INFO_FILESIZE,
    IDC_INFO_APPLICATION,
    IDC_INFO_STATUS_LABEL,
    IDC_INFO_STATUS,
    IDC_INFO_INPUT_LABEL,
    IDC_INFO_JDF_LABEL,
    IDC_INFO_LINE,
    IDC_INFO_ICON1,
    IDC_INFO_ICON2,
    IDC_INFO_ICON3,
    IDC_INFO_ICON4,
    IDC_INFO_DETAILS,
    IDC_INFO_INPUT,
    IDC_INFO_JDF,
};

// The three sheet modes in which the mode rules hide the listed fields.
bool IsBulkMode(int mode) {
    return mode == SheetMode_JobBulkEdit || mode == SheetMode_BuildBulkEdit ||
           mode == SheetMode_OneBitBulkEdit;
}

// Each shown field is a custom row: its text from the page's loader, nothing stored.
template <std::string (CPropInfo::*Loader)()>
ControlValue LoadField(ListSource& source, const ddb::CPrintOption&) {
    // The loader is a template argument, so each row gets its own plain function pointer. Because
    // the cast is unchecked, the source must be this page. The value's number is 0, with the
    // loaded text.
    return {0, (static_cast<CPropInfo&>(source).*Loader)()};
}
template <std::string (CPropInfo::*Loader)(const ddb::CPrintOption&)>
ControlValue LoadRecordField(ListSource& source, const ddb::CPrintOption& record) {
    return {0, (static_cast<CPropInfo&>(source).*Loader)(record)};
}
void StoreNothing(ListSource&, const ControlValue&, ddb::CPrintOption&) {}

// A field has no option key, never joins bulk editing and loads as text.
constexpr PageBinding Field(int id, CustomLoad load) {
    return BulkNever(CustomBinding(id, OptionKey{}, BindingKindT::Text, load, &StoreNothing));
}

// The status field is typed as an option edit; the job name row is the only one not built by
// Field.
constexpr PageBinding kInfoBindings[] = {
    BulkNever(JobNameBinding(IDC_INFO_JOBNAME, kJobNameBytes)),
    Field(IDC_INFO_FILENAME, &LoadField<&CPropInfo::LoadFileName>),
    Field(IDC_INFO_PAPERSIZE, &LoadField<&CPropInfo::LoadPaperSize>),
    Field(IDC_INFO_PAGECOUNT, &LoadField<&CPropInfo::LoadPageCount>),
    Field(IDC_INFO_OWNER, &LoadRecordField<&CPropInfo::LoadOwner>),
    Field(IDC_INFO_FILETYPE, &LoadField<&CPropInfo::LoadFileType>),
    Field(IDC_INFO_RECEIVED, &LoadField<&CPropInfo::LoadReceivedTime>),
    Field(IDC_INFO_OUTPUT, &LoadField<&CPropInfo::LoadOutputTime>),
    Field(IDC_INFO_FILESIZE, &LoadField<&CPropInfo::LoadFileSize>),
    Field(IDC_INFO_APPLICATION, &LoadRecordField<&CPropInfo::LoadApplication>),
    TypedAs(Field(IDC_INFO_STATUS, &LoadField<&CPropInfo::LoadStatus>), EditClassT::Option),
    Field(IDC_INFO_INPUT, &LoadField<&CPropInfo::LoadInputChannel>),
    Field(IDC_INFO_TEMPLATE, &LoadField<&CPropInfo::LoadTemplateName>),
    Field(IDC_INFO_JOBID, &LoadField<&CPropInfo::LoadJobId>),
};

} // namespace

UI_MESSAGE_MAP(CPropInfo, CPrintOptionPropPage, Control<&CPropInfo::OnDetails>(BN_CLICKED, IDC_INFO_DETAILS),
               Control<&CPropInfo::OnShowJdfInfo>(BN_CLICKED, IDC_INFO_JDF))

CPropInfo::CPropInfo() : CPrintOptionPropPage(IDD_PROP_INFO) {}

std::span<const PageBinding> CPropInfo::GetBindings() const {
    return kInfoBindings;
}

// The job is attached anew at every load, so a page shown again shows the job the sheet holds now. Without
// a job nothing is loaded.
void CPropInfo::LoadFromRecord() {
    AttachJobInfo();
    if (m_JobInfo == nullptr)
        return;
    CPrintOptionPropPage::LoadFromRecord();
    // Before the window exists only the rows' values are loaded, because the icons, buttons and
    // visibility steps need the controls.
    if (m_hWnd == nullptr)
        return;
    ShowJobIcons();
    LoadErrorDetails();
    LoadJdfJob();
    ShowControl(IDC_INFO_JOBID, Sheet()->m_ShowJobId != 0);
    ShowControl(IDC_INFO_JOBID_LABEL, Sheet()->m_ShowJobId != 0);
    // Mode rules come last, so the bulk modes hide the JDF and details controls even when the
    // steps before them showed those controls.
    ApplyModeRules();
}

// Without a job nothing is loaded: before the rows are shown they take the texts their controls show (the
// template's; the job id's "1"), so that showing them changes no text while the edits still get their limits
// and typing rules.
void CPropInfo::DoDataExchange(CDataExchange* dx) {
    // The extra pass runs only when loading without a job; with a job, or when saving, only the
    // normal exchange runs.
    if (m_JobInfo == nullptr && !dx->m_bSaveAndValidate) {
        CDataExchange shown(this, true);
        CPrintOptionPropPage::DoDataExchange(&shown);
    }
    CPrintOptionPropPage::DoDataExchange(dx);
}

void CPropInfo::Refresh() {
    CPrintOptionPropPage::Refresh();
    // The mode rules are applied again after the base refresh, and only with a job and a window.
    if (m_JobInfo != nullptr && m_hWnd != nullptr)
        ApplyModeRules();
}

// An empty text becomes the unknown text from the resources; a non-empty one is returned
// unchanged.
std::string CPropInfo::OrUnknown(std::string text) {
    return text.empty() ? platform::LoadResString(IDS_UNKNOWN_SIZE) : text;
}

// ---- The fields ----

std::string CPropInfo::LoadJobName() {
    return BindingText(IDC_INFO_JOBNAME);
}

// In the build-option mode (4) the file name, paper size, application and receiving printer stay empty.
std::string CPropInfo::LoadFileName() {
    if (m_JobInfo == nullptr || SheetMode() == SheetMode_BuildOpt)
        return {};
    const ddb::PrintOptionExtension& ext = m_JobInfo->m_PrintOption.m_Extension;
    // Uses the document file name, else the document title, else the unknown text.
    std::string name = ddb::GetExtensionText(ext, ddb::ExtensionTextT::DocumentFileName);
    if (name.empty())
        name = ddb::GetExtensionText(ext, ddb::ExtensionTextT::DocumentTitle);
    return OrUnknown(std::move(name));
}

std::string CPropInfo::LoadPaperSize() {
    if (m_JobInfo == nullptr || SheetMode() == SheetMode_BuildOpt)
        return {};
    // Needs a job and a mode other than build-option; the size text is made with the sheet's
    // length unit.
    return OrUnknown(GetJobPaperSizeText(*m_JobInfo, Sheet()->m_LengthUnit));
}

// The sheet's number is the page count of the job the sheet holds.
std::string CPropInfo::LoadPageCount() {
    if (m_JobInfo == nullptr)
        return {};
    const ddb::CJobInfo* sheetJob = Sheet()->m_EditedJob;
    // Without a job in the sheet its count is 0; the formatter is also told whether the sheet is
    // in the build-edit mode.
    const std::int32_t sheetNumber = sheetJob != nullptr ? sheetJob->m_Head.m_PageCount : 0;
    return OrUnknown(
        FormatJobPageCount(m_JobInfo->m_Head.m_PageCount, sheetNumber, SheetMode() == SheetMode_BuildEdit));
}

std::string CPropInfo::LoadOwner(const ddb::CPrintOption& record) {
    if (m_JobInfo == nullptr)
        return {};
    return OrUnknown(ddb::GetExtensionOwner(record.m_Extension));
}

std::string CPropInfo::LoadFileType() {
    return m_JobInfo != nullptr ? GetJobFileTypeText(*m_JobInfo) : std::string();
}

// The received and output times are the job times' slots of those names, formatted alike; without
// a job both are empty.
std::string CPropInfo::LoadReceivedTime() {
    return m_JobInfo != nullptr ? FormatJobTime(m_JobInfo->m_Times.m_Times[ddb::CJobTimes::Received])
                                : std::string();
}

std::string CPropInfo::LoadOutputTime() {
    return m_JobInfo != nullptr ? FormatJobTime(m_JobInfo->m_Times.m_Times[ddb::CJobTimes::Output])
                                : std::string();
}

std::string CPropInfo::LoadFileSize() {
    return m_JobInfo != nullptr ? FormatByteSize(m_JobInfo->m_Head.m_FileSize) : std::string();
}

std::string CPropInfo::LoadApplication(const ddb::CPrintOption& record) {
    if (m_JobInfo == nullptr || SheetMode() == SheetMode_BuildOpt)
        return {};
    return OrUnknown(ddb::GetExtensionText(record.m_Extension, ddb::ExtensionTextT::ApplicationName));
}

std::string CPropInfo::LoadStatus() {
    if (m_JobInfo == nullptr)
        return {};
    // Status lines need the sheet's length unit and the printer model.
    return GetJobStatusLines(*m_JobInfo, Sheet()->m_LengthUnit, GetPrinterModel());
}

std::string CPropInfo::LoadInputChannel() {
    // The input channel reads the sheet's edited job, but it is shown only while a job is attached
    // as well, and never in the build-option mode.
    const ddb::CJobInfo* sheetJob = Sheet() != nullptr ? Sheet()->m_EditedJob : nullptr;
    if (m_JobInfo == nullptr || sheetJob == nullptr || SheetMode() == SheetMode_BuildOpt)
        return {};
    return OrUnknown(GetJobInputChannelText(*sheetJob));
}

std::string CPropInfo::LoadTemplateName() {
    if (m_JobInfo == nullptr)
        return {};
    return OrUnknown(std::string(m_JobInfo->m_Head.m_TemplateName.View()));
}

std::string CPropInfo::LoadJobId() {
    return m_JobInfo != nullptr ? platform::FormatPrintf("%d", {m_JobInfo->m_Head.m_JobId}) : std::string();
}

// ---- What the page adds ----

void CPropInfo::ShowControl(int controlId, bool show) {
    // SW_SHOWNA shows the control without activating it; a shown control is also enabled, while a
    // hidden one keeps its enabled state.
    if (CWnd* control = GetDlgItem(controlId)) {
        control->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
        if (show)
            control->EnableWindow(true);
    }
}

void CPropInfo::LoadJdfJob() {
    // Both JDF controls are shown only for a job of the JDF document format, and hidden otherwise,
    // including when no job is attached.
    const bool jdf = m_JobInfo != nullptr && m_JobInfo->m_Head.m_DocumentFormat == kDocumentFormatJdf;
    ShowControl(IDC_INFO_JDF, jdf);
    ShowControl(IDC_INFO_JDF_LABEL, jdf);
}

void CPropInfo::ApplyModeRules() {
    // Handles two cases: a JDF job in the build-option mode gets its label enabled, and the three
    // bulk modes hide every listed field. Other modes are left as they are.
    const int mode = SheetMode();
    if (mode == SheetMode_BuildOpt && m_JobInfo != nullptr &&
        m_JobInfo->m_Head.m_DocumentFormat == kDocumentFormatJdf) {
        if (CWnd* label = GetDlgItem(IDC_INFO_JDF_LABEL))
            label->EnableWindow(true);
    } else if (IsBulkMode(mode)) {
        for (int id : kHiddenInBulkModes)
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
    }
}

// Every place is hidden first, so a mark the job lost since the last load leaves no icon behind. The toner
// kind comes from the status of the job's printer; without it the special-toner mark and the marks after it
// are not shown.
void CPropInfo::ShowJobIcons() {
    for (int id : kIconPlaces)
        if (CWnd* place = GetDlgItem(id))
            place->ShowWindow(SW_HIDE);
    if (m_JobInfo == nullptr)
        return;
    // There is no toner kind when the sheet has no device list, when the current printer is not in
    // it, or when its status read returns 0.
    std::optional<std::int32_t> tonerKind;
    if (const CDeviceList* devices = Sheet()->m_Devices) {
        if (const CDevice* device = devices->FindById(Sheet()->m_CurrentPrinter)) {
            DeviceStatusRecord status;
            if (device->GetStatus(status) != 0)
                tonerKind = status.IndicatorState;
        }
    }
    std::size_t place = 0;
    for (const JobMark& mark : GetJobStatusMarks(*m_JobInfo, tonerKind)) {
        // At most nine icons are shown; marks past the last place are dropped, and a missing place
        // control still uses up its place.
        if (place == kIconPlaces.size())
            break;
        auto* control = static_cast<CStatic*>(GetDlgItem(kIconPlaces[place++]));
        if (control == nullptr)
            continue;
        // Indexed by the mark's enum value. Example: a special-toner mark of kind 2 takes
        // kTonerIcons[1], while kind 0 or 4 gives 0.
        UINT icon = kMarkIcons[static_cast<std::size_t>(mark.mark)];
        if (mark.mark == JobMarkT::SpecialToner)
            icon = mark.tonerKind >= 1 && mark.tonerKind <= 3
                       ? kTonerIcons[static_cast<std::size_t>(mark.tonerKind - 1)]
                       : 0;
        // A toner kind without a picture keeps its place, empty.
        if (icon != 0) {
            ShowIcon(control, icon, 0);
        } else {
            control->SetIcon(nullptr);
            control->ShowWindow(SW_SHOWNA);
        }
    }
}

void CPropInfo::LoadErrorDetails() {
    // Cleared first, so a job without detail sources keeps no text from an earlier load.
    m_ErrorDetails.clear();
    // The job's status decides which sources apply; without a job none do, and the button is
    // hidden.
    const JobErrorDetailSources sources =
        m_JobInfo != nullptr ? GetJobErrorDetailSources(m_JobInfo->m_Status) : JobErrorDetailSources{};
    // Sources are read in the order host text, stock, stage text. The stock step assigns the whole
    // string, and it runs only when the sheet returns nonzero for the job's stock.
    if (sources.hostText)
        Sheet()->OnJobInfoCommand(&m_ErrorDetails);
    if (sources.stock) {
        ddb::StockEditRecord stock;
        if (Sheet()->GetJobDetail(&stock) != 0)
            FormatStockDetails(stock);
    }
    if (sources.stageText)
        Sheet()->OnJobInfoCommand(&m_ErrorDetails);
    // The details button shows whenever any source applies, even if the text stayed empty;
    // OnDetails covers that case.
    ShowControl(IDC_INFO_DETAILS, sources.Any());
}

void CPropInfo::FormatStockDetails(const ddb::StockEditRecord& stock) {
    // The length unit falls back to 1 without a sheet.
    m_ErrorDetails =
        ::FormatStockDetails(stock, Sheet() != nullptr ? Sheet()->m_LengthUnit : 1, GetPrinterModel());
}

void CPropInfo::OnDetails() {
    // The no-details text is stored into the member, so it stays until the next load clears it.
    if (m_ErrorDetails.empty())
        m_ErrorDetails = platform::LoadResString(IDS_JOB_NO_ERROR_DETAILS);
    CPropInfoDisplayErr dialog(m_ErrorDetails);
    dialog.DoModal();
}

void CPropInfo::OnShowJdfInfo() {
    std::string text;
    // Without a sheet the dialog opens with an empty text, under the JDF title.
    if (Sheet() != nullptr)
        Sheet()->GetJdfJobInfo(&text);
    CPropInfoDisplayErr dialog(text);
    dialog.SetTitle(platform::LoadResString(IDS_JDF_JOB_INFO_TITLE));
    dialog.DoModal();
}
