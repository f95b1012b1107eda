// The settings sheet: construction, the pages it makes, the data a host hands over, and its answers to the
// rules. The window is in SheetWindow.cpp, the services in SheetServices.cpp, the cross-page checks in
// SheetChecks.cpp.
#include "sheet/PrintOptionPropSheet.h"
#include "platform/Spans.h"

#include "SheetPageCalls.h"
#include "resources/StringIds.h"
#include "sheet/PageRegistry.h"

#include "controls/PageListCtrl.h"

#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "device/PageInfoNames.h"
#include "optionmodel/TextUtilities.h"
#include "platform/Strings.h"

#include <cstring>

// Holds the one open sheet: InitSheet sets it to this sheet, the destructor of a sheet that was
// not refused sets it back to nullptr, and the constructor refuses any new sheet while it is set.
CPrintOptionPropSheet* g_PrintOptionPropSheet = nullptr;

namespace {} // namespace

// Delegates to the mode constructor with SheetMode_Printer, so this form builds and adds its pages
// exactly as the mode form does.
CPrintOptionPropSheet::CPrintOptionPropSheet(const std::string& pageInfoName, CWnd* parent)
    : CPrintOptionPropSheet(SheetMode_Printer, pageInfoName, parent) {}

CPrintOptionPropSheet::CPrintOptionPropSheet(SheetModeT mode, const std::string& pageInfoName, CWnd* parent)
    : CPropertySheet(IDS_SHEET_CAPTION, parent, 0) {
    m_CurrentPage = 0;
    m_SheetMode = mode;
    m_PageInfoName = pageInfoName;
    m_ApplyButton = 0;
    // These four fields are set before the check, so a refused sheet still holds its mode and
    // page-info name, but it builds no page objects and adds no pages.
    if (g_PrintOptionPropSheet != nullptr) {
        // One sheet at a time: the open one keeps the global, its store and its check-column state.
        m_Refused = true;
        return;
    }
    // Construct must run before InitSheet, because InitSheet ends in AddPages, and AddPages finds
    // each page through GetPageObject, which searches the objects built here.
    Construct();
    InitSheet();
}

void CPrintOptionPropSheet::Construct() {
    MORVEK_SPAN("sheet: page objects");
    // The page objects, in member order; a slot whose class is not built has none.
    for (std::size_t slot = 0; slot < kPageSlots.size(); ++slot) {
        if (!PageSlotServesMode(kPageSlots[slot], m_SheetMode)) {
            continue;
        }
        // An empty factory skips the slot, as does a factory that returns null; neither leaves an
        // entry in the two vectors.
        const PageFactory& factory = GetPageFactory(static_cast<int>(slot));
        if (!factory) {
            continue;
        }
        std::unique_ptr<CPropertyPage> page = factory(kPageSlots[slot]);
        if (page != nullptr) {
            m_PageObjects.push_back(std::move(page));
            // m_PageObjects and m_PageObjectSlots are pushed together, so index i of one matches
            // index i of the other; GetPageObject depends on this pairing.
            m_PageObjectSlots.push_back(static_cast<int>(slot));
        }
    }
}

CPrintOptionPropSheet::~CPrintOptionPropSheet() {
    // A refused sheet never took the global, the store, the rules context or the layout-check
    // source, so it must not release them; doing so would pull them away from the sheet that is
    // open.
    if (m_Refused) {
        return;
    }
    m_DialogFont.DeleteObject();
    m_WatermarkNames.clear();
    m_FormNames.clear();
    m_UserRegistrationNames.clear();
    // Deletes the page-info store, the same one GetPageInfoStore handed out through
    // CPageInfo::GetInstance.
    CPageInfo::DeleteInstance();
    sheetpages::ReleaseLumpCheckState();
    rules::SetSheetContext(nullptr);
    // The source installed in InitSheet captures this sheet, so it is replaced by an empty one
    // before the sheet goes away.
    CLayoutMode::SetLayoutCheckSource({});
    g_PrintOptionPropSheet = nullptr;
    // The page list is released before the pages are destroyed.
    m_PageList.reset();
    // Pages in reverse member order.
    while (!m_PageObjects.empty()) {
        m_PageObjects.pop_back();
    }
}

void CPrintOptionPropSheet::InitSheet() {
    m_PageList.reset();
    m_InPageListChange = 0;
    m_ChangeRefused = 0;
    m_LastListPage = -1;
    m_HostInt1 = m_HostInt2 = 0;
    m_HostFormNames = m_HostFormSlots = nullptr;
    m_HostWatermarks = m_HostUserRegistrations = nullptr;
    m_SaveDestinations = nullptr;
    m_NoConflictCheck = 0;
    m_HostFlag1 = 0;
    m_CurrentPrinter = 0;
    m_HostValue7 = 0;
    m_LastShift = 0;
    m_ShowAllPages = 0;
    m_OverviewState = {};
    // -1 means no colour mode is known yet; SetSheetData sets the current and initial modes only
    // when it copies a record.
    m_ColourMode = m_PreviousColourMode = m_InitialColourMode = -1;
    m_HasReferenceJob = 0;
    m_ValueFilter = nullptr;
    m_ColourKind = -1;
    m_CheckState = 0;
    m_ProfileEnabled = 0;
    m_EditedOption = nullptr;
    m_EditedTemplate = nullptr;
    m_ReferenceJob = nullptr;
    m_EditedJob = nullptr;
    m_HostId = 0;
    m_PrinterModelTable = nullptr;
    m_LayoutPageType = -1;
    m_HostValue8 = nullptr;
    m_Devices = nullptr;
    m_LengthUnit = 0;
    m_CopiesAlwaysSpecified = m_SpecifyCopies = 0;
    m_HostFlag2 = m_HostFlag3 = 0;
    m_SlipSheetItems = nullptr;
    m_ExceptionPageItems = nullptr;
    m_LayoutCheck = 0;
    m_ImpositionForBuild = 0;
    m_InitialLayoutMode = 0;
    m_StockList = nullptr;
    m_HostPointer = nullptr;
    // Unlike the other host values, these two flags start at 1.
    m_HostFlag4 = m_HostFlag5 = 1;

    // The global, the rules context and the layout-check lambda all point at this sheet; the
    // destructor clears all three.
    g_PrintOptionPropSheet = this;
    rules::SetSheetContext(this);
    CLayoutMode::SetLayoutCheckSource([this](int) { return GetLayoutCheck(); });

    if (m_PageInfoName.empty()) {
        // When no name was passed, the mode's default name is used. The suffix is only appended to
        // a name that is not empty; if the name is still empty, GetPageInfoStore returns null and
        // AddPages adds no page.
        m_PageInfoName = GetSheetModePageInfoName(m_SheetMode);
    }
    if (!m_PageInfoName.empty()) {
        AppendResourceModuleSuffix(m_PageInfoName);
    }
    if (sheetrules::IsBulkEditMode(m_SheetMode)) {
        if (CPageInfo* store = GetPageInfoStore()) {
            // In bulk-edit modes the store drops its bulk-edit pages before AddPages reads it, so
            // those pages never become tabs.
            store->RemoveBulkEditPages();
        }
    }
    m_psh.dwFlags &= ~static_cast<DWORD>(PSH_HASHELP);
    // The constructor leaves m_ApplyButton at 0 before calling InitSheet, so the sheet it builds
    // has no Apply button.
    if (m_ApplyButton == 0) {
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
    }
    m_PageListSize = {0, 230};
    AddPages();
}

// Returns null for an empty name; otherwise it returns the store that CPageInfo keeps for that
// name.
CPageInfo* CPrintOptionPropSheet::GetPageInfoStore() const {
    if (m_PageInfoName.empty()) {
        return nullptr;
    }
    return CPageInfo::GetInstance(m_PageInfoName);
}

void CPrintOptionPropSheet::AddPages() {
    MORVEK_SPAN("sheet: add pages");
    CPageInfo* store = GetPageInfoStore();
    if (store == nullptr) {
        return;
    }
    // Tabs follow the store's page order, not the slot order of Construct. A store page whose type
    // has no built object is skipped.
    for (int i = 0; i < store->GetPageCount(); ++i) {
        CPropertyPage* page = GetPageObject(store->GetPageType(i));
        if (page == nullptr) {
            continue;
        }
        PageInfoPage info = store->GetPage(i);
        // Option pages receive the whole page info and set their own title from it; any other page
        // only takes the caption path as its title.
        if (sheetpages::AsOptionPage(page) != nullptr) {
            sheetpages::SetPageInfo(page, info);
            sheetpages::ApplyPageTitle(page);
        } else {
            page->SetTitle(info.CaptionPath);
        }
        AddPage(page);
    }
}

CPropertyPage* CPrintOptionPropSheet::GetPageObject(int pageType) const {
    // The page type is first mapped to a slot for this mode; a negative slot, or a slot with no
    // built object, gives null.
    const int slot = FindPageSlot(pageType, m_SheetMode);
    if (slot < 0) {
        return nullptr;
    }
    for (std::size_t i = 0; i < m_PageObjectSlots.size(); ++i) {
        if (m_PageObjectSlots[i] == slot) {
            return m_PageObjects[i].get();
        }
    }
    return nullptr;
}

CPrintOptionPropPage* CPrintOptionPropSheet::GetPage(int pageType) const {
    return sheetpages::AsOptionPage(GetPageObject(pageType));
}

// GetPage finds a page by its type through the slot table, while this finds it by its position
// among the pages added to the sheet.
CPrintOptionPropPage* CPrintOptionPropSheet::GetPageAt(int index) const {
    return sheetpages::AsOptionPage(CPropertySheet::GetPage(index));
}

void CPrintOptionPropSheet::SetOptionData(int readOnly, ddb::CPrintOption* option,
                                          const ddb::CPrintOptionTemplate* defaults, ddb::CJobInfo* job,
                                          int hostId, const int* printerModelTable, int hostValue7,
                                          void* hostValue8, CDeviceList* devices, int lengthUnit,
                                          int copiesAlwaysSpecified) {
    // Only the option pointer is set here. SetSheetData prefers m_EditedOption over
    // m_EditedTemplate, so an option handed over earlier still wins after a later SetTemplateData.
    m_EditedOption = option;
    SetSheetData(readOnly, defaults, job, hostId, printerModelTable, hostValue7, hostValue8, devices,
                 lengthUnit, copiesAlwaysSpecified);
}

void CPrintOptionPropSheet::SetTemplateData(int readOnly, ddb::CPrintOptionTemplate* templ,
                                            const ddb::CPrintOptionTemplate* defaults, ddb::CJobInfo* job,
                                            int hostId, const int* printerModelTable, int hostValue7,
                                            void* hostValue8, CDeviceList* devices, int lengthUnit,
                                            int copiesAlwaysSpecified) {
    m_EditedTemplate = templ;
    SetSheetData(readOnly, defaults, job, hostId, printerModelTable, hostValue7, hostValue8, devices,
                 lengthUnit, copiesAlwaysSpecified);
}

namespace {
// Copies only the record and the code-page part; callers copy m_Head or m_Extension themselves, as
// the type needs.
void CopyRecord(ddb::CPrintOptionBase& to, const ddb::CPrintOptionBase& from) {
    to.m_Record = from.m_Record;
    to.m_CodePage932 = from.m_CodePage932;
}
} // namespace

void CPrintOptionPropSheet::SetSheetData(int readOnly, const ddb::CPrintOptionTemplate* defaults,
                                         ddb::CJobInfo* job, int hostId, const int* printerModelTable,
                                         int hostValue7, void* hostValue8, CDeviceList* devices,
                                         int lengthUnit, int copiesAlwaysSpecified) {
    m_ReadOnly = readOnly;
    m_HostId = hostId;
    m_PrinterModelTable = printerModelTable;
    m_HostValue7 = hostValue7;
    m_HostValue8 = hostValue8;
    m_Devices = devices;
    m_LengthUnit = lengthUnit;
    m_CopiesAlwaysSpecified = copiesAlwaysSpecified;
    // With null defaults, m_Defaults keeps whatever it held before.
    if (defaults != nullptr) {
        CopyRecord(m_Defaults, *defaults);
        m_Defaults.m_Head = defaults->m_Head;
    }
    bool copied = false;
    int colourMode = -1;
    if (m_EditedOption != nullptr) {
        CopyRecord(m_WorkingOption, *m_EditedOption);
        m_WorkingOption.m_Extension = m_EditedOption->m_Extension;
        colourMode = m_WorkingOption.m_Record.CL_CMODE;
        m_InitialLayoutMode = CLayoutMode::GetLayoutMode(&m_WorkingOption);
        copied = true;
    } else if (m_EditedTemplate != nullptr) {
        CopyRecord(m_WorkingTemplate, *m_EditedTemplate);
        m_WorkingTemplate.m_Head = m_EditedTemplate->m_Head;
        // For a template, the working option's record mirrors the template record, so code that
        // reads m_WorkingOption sees the template's values.
        m_WorkingOption.m_Record = m_WorkingTemplate.m_Record;
        colourMode = m_WorkingTemplate.m_Record.CL_CMODE;
        m_InitialLayoutMode = CLayoutMode::GetLayoutMode(&m_WorkingTemplate);
        copied = true;
    }
    if (copied) {
        m_ColourMode = m_InitialColourMode = colourMode;
    }
    // In the build modes the colour mode comes from the reference job. For example, an edited
    // CL_CMODE of 2 with a reference of 0 leaves m_InitialColourMode at 2 and m_PreviousColourMode
    // at 2, sets m_ColourMode to 0, and writes 0 into the working record.
    if ((m_SheetMode == SheetMode_BuildEdit || m_SheetMode == SheetMode_BuildBulkEdit) &&
        m_ReferenceJob != nullptr) {
        m_PreviousColourMode = m_ColourMode;
        m_ColourMode = m_ReferenceJob->m_Record.CL_CMODE;
        if (m_EditedOption != nullptr) {
            m_WorkingOption.m_Record.CL_CMODE = m_ColourMode;
        } else if (m_EditedTemplate != nullptr) {
            m_WorkingTemplate.m_Record.CL_CMODE = m_ColourMode;
            m_WorkingOption.m_Record = m_WorkingTemplate.m_Record;
        }
    }
    // A job is taken only when the mode takes jobs over. Otherwise m_EditedJob is null and
    // m_CurrentPrinter keeps its earlier value.
    if (job != nullptr && sheetrules::TakesJobOver(m_SheetMode)) {
        m_EditedJob = job;
        CopyJobInfo(*job);
        m_CurrentPrinter = job->m_Head.m_PrinterIndex;
    } else {
        m_EditedJob = nullptr;
    }
    // Runs after m_CurrentPrinter may have been set from the job, so the tray flags match that
    // printer.
    SetPrinterModelFlags();
    // The pages are told only when a record was actually copied.
    if (copied)
        for (const auto& page : m_PageObjects)
            sheetpages::OnRecordHandedOver(page.get());
}

void CPrintOptionPropSheet::CopyJobInfo(const ddb::CJobInfo& job) {
    m_Job.m_Head = job.m_Head;
    CopyRecord(m_Job.m_PrintOption, job.m_PrintOption);
    m_Job.m_PrintOption.m_Extension = job.m_PrintOption.m_Extension;
    m_Job.m_Status = job.m_Status;
    m_Job.m_Times = job.m_Times;
    m_Job.m_ValueA = job.m_ValueA;
    m_Job.m_ValueB = job.m_ValueB;
    m_Job.m_ValueC = job.m_ValueC;
    // Each array is copied at the size of the destination member, and the source has the same
    // type.
    std::memcpy(m_Job.m_ArrayD, job.m_ArrayD, sizeof(m_Job.m_ArrayD));
    std::memcpy(m_Job.m_ArrayE, job.m_ArrayE, sizeof(m_Job.m_ArrayE));
    std::memcpy(m_Job.m_ArrayF, job.m_ArrayF, sizeof(m_Job.m_ArrayF));
    std::memcpy(m_Job.m_ArrayG, job.m_ArrayG, sizeof(m_Job.m_ArrayG));
    std::memcpy(m_Job.m_ArrayH, job.m_ArrayH, sizeof(m_Job.m_ArrayH));
    m_Job.m_ValueI = job.m_ValueI;
    m_Job.m_ValueJ = job.m_ValueJ;
}

void CPrintOptionPropSheet::SetHostData(int hostInt1, int hostInt2, const std::vector<std::string>* formNames,
                                        const std::vector<std::string>* formSlots,
                                        const std::vector<HostNumberedName>* watermarks,
                                        const std::vector<HostNumberedName>* userRegistrations) {
    m_HostInt1 = hostInt1;
    m_HostInt2 = hostInt2;
    // Only the pointers are stored, so the caller must keep these vectors alive while the sheet
    // uses them.
    m_HostFormNames = formNames;
    m_HostFormSlots = formSlots;
    m_HostWatermarks = watermarks;
    m_HostUserRegistrations = userRegistrations;
}

void CPrintOptionPropSheet::SetReferenceJob(const ddb::CPrintOption* reference, int flag) {
    m_ReferenceJob = reference;
    m_HasReferenceJob = flag;
    if (reference == nullptr ||
        (m_SheetMode != SheetMode_BuildEdit && m_SheetMode != SheetMode_BuildBulkEdit)) {
        return;
    }
    // A nonzero flag keeps the old colour in m_PreviousColourMode and leaves the working record
    // alone. With flag 0, the previous and current modes both become the reference's mode and it
    // is written into the working record. For example, old 2 and reference 1 give previous 2,
    // current 1 with flag 1, but previous 1, current 1 and CL_CMODE 1 with flag 0.
    m_PreviousColourMode = m_ColourMode;
    m_ColourMode = reference->m_Record.CL_CMODE;
    if (flag == 0) {
        m_PreviousColourMode = m_ColourMode;
        if (m_EditedOption != nullptr) {
            m_WorkingOption.m_Record.CL_CMODE = m_ColourMode;
        } else if (m_EditedTemplate != nullptr) {
            m_WorkingTemplate.m_Record.CL_CMODE = m_ColourMode;
            m_WorkingOption.m_Record = m_WorkingTemplate.m_Record;
        }
    }
}

void CPrintOptionPropSheet::SetPrinterModelFlags() {
    if (m_PrinterModelTable == nullptr || m_CurrentPrinter < 0) {
        // No model known: no manual or special tray is offered.
        sheetrules::ApplyModelTrayFlags(0, &m_ManualTrayOffered, &m_SpecialTrayOffered);
        return;
    }
    // m_CurrentPrinter indexes the host's model table, and the entry found there decides both tray
    // flags.
    sheetrules::ApplyModelTrayFlags(m_PrinterModelTable[m_CurrentPrinter], &m_ManualTrayOffered,
                                    &m_SpecialTrayOffered);
}

const ddb::CPrintOption* CPrintOptionPropSheet::GetDefaultOption() const {
    // The rules read the record part of the defaults.
    m_DefaultsAsOption.m_Record = m_Defaults.m_Record;
    m_DefaultsAsOption.m_CodePage932 = m_Defaults.m_CodePage932;
    return &m_DefaultsAsOption;
}

bool CPrintOptionPropSheet::IsOptionChecked(std::string_view key) const {
    // The answer comes from the shared lump check state, the same state the destructor releases.
    return sheetpages::IsLumpChecked(key);
}
