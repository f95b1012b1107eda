#include "PropBasic.h"

#include "pages/ChoiceIndex.h"
#include "pages/PageResources.h"
#include "pages/PageStore.h"
#include "pages/PaperParts.h"

#include "catalog/AllowedValues.h"
#include "catalog/ChoiceLists.h"
#include "catalog/ValueTexts.h"
#include "controls/ComboRules.h"
#include "device/JobRecords.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/TextChecks.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "rules/ConflictCheck.h"
#include "sheet/PrintOptionPropSheet.h"

#include <commctrl.h>

#include <cstdlib>

namespace {

constexpr std::size_t kJobNameBytes = 255;
constexpr std::size_t kStockNameBytes = 510;
constexpr int kCopiesMin = 1;
constexpr int kCopiesMax = 9999;
constexpr int kPageRangeList = 3; // "原稿ページ指定"

constexpr sheet::PageBinding kBindings[] = {
    sheet::IntEditBinding(IDC_BASIC_COPIES, "PG_NUMBR", kCopiesMin, kCopiesMax, 1, IDS_COPIES_RANGE, 4),
    sheet::CheckBinding(IDC_BASIC_COLLATE, "OUT_COLT", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::CheckBinding(IDC_BASIC_KEEP_RIP, "SP_SPRIP", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::ChoiceBinding(IDC_BASIC_PMODE, "CL_PMODE"),
    sheet::TextBinding(IDC_BASIC_PAGELIST, "PG_RTEXT", 255),
};

CPrintOptionPropSheet* Sheet() {
    return g_PrintOptionPropSheet;
}

// An index the combo can show: -1 unless it lies within the count.
int Showable(int index, int count) {
    return index >= 0 && index < count ? index : -1;
}

void EnableControl(CWnd* page, int id, bool enable) {
    if (CWnd* control = page->GetDlgItem(id))
        control->EnableWindow(enable);
}

} // namespace

UI_MESSAGE_MAP(CPropBasic, CPrintOptionPropPage,
               Control<&CPropBasic::OnSpoolOptionClicked>(BN_CLICKED, IDC_BASIC_SPOOL_NONE),
               Control<&CPropBasic::OnSpoolOptionClicked>(BN_CLICKED, IDC_BASIC_SPOOL_AFTER),
               Control<&CPropBasic::OnControlChanged>(BN_CLICKED, IDC_BASIC_SPOOL_ONLY),
               Control<&CPropBasic::OnColourModeChanged>(CBN_SELCHANGE, IDC_BASIC_COLOUR),
               Control<&CPropBasic::OnPrinterModeChanged>(CBN_SELCHANGE, IDC_BASIC_PMODE),
               Control<&CPropBasic::OnControlChanged>(CBN_SELCHANGE, IDC_BASIC_RANGE),
               Control<&CPropBasic::OnSpecifyCopiesClicked>(BN_CLICKED, IDC_BASIC_SPECIFY_COPIES),
               Control<&CPropBasic::OnEditStock>(BN_CLICKED, IDC_BASIC_STOCK_BUTTON),
               Control<&CPropBasic::OnTrayChanged>(CBN_SELCHANGE, IDC_BASIC_TRAY),
               Control<&CPropBasic::OnStockSelected>(CBN_SELCHANGE, IDC_BASIC_STOCK_COMBO),
               Control<&CPropBasic::OnDuplexChanged>(CBN_SELCHANGE, IDC_BASIC_DUPLEX))

CPropBasic::CPropBasic(UINT dialogTemplateId) : CPrintOptionPropPage(dialogTemplateId) {}

std::span<const sheet::PageBinding> CPropBasic::GetBindings() const {
    return kBindings;
}

// ---- Set-up and exchange
// ----------------------------------------------------------------------------------------

BOOL CPropBasic::OnInitDialog() {
    // The lists are filled before the page base loads and shows the record, so that the first exchange
    // finds every entry it selects.
    AttachRecord();
    AttachJobInfo();
    m_JobNameEdit.SubclassDlgItem(IDC_BASIC_JOBNAME, this);
    m_TrayCombo.SubclassDlgItem(IDC_BASIC_TRAY, this);
    m_PageListEdit.SubclassDlgItem(IDC_BASIC_PAGELIST, this);
    FillColourModes();
    FillPrinterModes();
    FillTrays();
    FillPageRanges();
    FillDuplexModes();
    if (CWnd* spin = GetDlgItem(IDC_BASIC_COPIES_SPIN))
        spin->SendMessage(UDM_SETRANGE32, kCopiesMin, kCopiesMax);
    const bool jobMode = IsJobMode() != 0;
    if (CWnd* combo = GetDlgItem(IDC_BASIC_STOCK_COMBO)) {
        FillStockCombo(static_cast<CComboBox*>(combo));
        combo->SendMessage(CB_LIMITTEXT, kStockNameBytes);
        combo->ShowWindow(jobMode ? SW_SHOW : SW_HIDE);
    }
    if (CWnd* edit = GetDlgItem(IDC_BASIC_STOCK_EDIT)) {
        edit->SendMessage(EM_LIMITTEXT, kStockNameBytes);
        edit->ShowWindow(jobMode ? SW_HIDE : SW_SHOW);
    }
    return CPrintOptionPropPage::OnInitDialog();
}

void CPropBasic::DoDataExchange(CDataExchange* dx) {
    CPrintOptionPropPage::DoDataExchange(dx);
    int copiesGiven = Sheet() != nullptr ? Sheet()->m_SpecifyCopies : 0;
    DDX_Text(dx, IDC_BASIC_JOBNAME, m_JobName, kJobNameBytes);
    DDX_Check(dx, IDC_BASIC_SPECIFY_COPIES, copiesGiven);
    DDX_Radio(dx, IDC_BASIC_SPOOL_NONE, m_SpoolOption);
    DDX_CBIndex(dx, IDC_BASIC_COLOUR, m_ColourModeIndex);
    DDX_CBIndex(dx, IDC_BASIC_PMODE, BindingValue(IDC_BASIC_PMODE).number);
    DDX_CBIndex(dx, IDC_BASIC_TRAY, m_TrayIndex);
    DDX_CBIndex(dx, IDC_BASIC_RANGE, m_PageRange);
    DDX_CBIndex(dx, IDC_BASIC_DUPLEX, m_Duplex);
    DDX_Text(dx, IsJobMode() ? IDC_BASIC_STOCK_COMBO : IDC_BASIC_STOCK_EDIT, m_Stock.text, kStockNameBytes);
}

// ---- Lists
// ------------------------------------------------------------------------------------------------------

void CPropBasic::FillColourModes() {
    m_ColourModes.clear();
    FilterAllowedValues(&m_ColourModes);
    catalog::StringList names;
    FilterAllowedNames(&names);
    if (CWnd* combo = GetDlgItem(IDC_BASIC_COLOUR)) {
        combo->SendMessage(CB_RESETCONTENT);
        for (const std::string& name : names)
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
}

void CPropBasic::FillPrinterModes() {
    catalog::StringList names;
    FillChoiceList_CL_PMODE(&names, GetPrinterModel());
    if (CWnd* combo = GetDlgItem(IDC_BASIC_PMODE)) {
        combo->SendMessage(CB_RESETCONTENT);
        for (const std::string& name : names)
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
}

void CPropBasic::FillTrays() {
    m_TrayCodes = pages::SetupTrayList(m_TrayCombo, true, GetStockFlag());
}

void CPropBasic::FillPageRanges() {
    OptionValueList ranges;
    GetAllowedValues_Range0To3(ranges);
    if (CWnd* combo = GetDlgItem(IDC_BASIC_RANGE)) {
        combo->SendMessage(CB_RESETCONTENT);
        for (int value : ranges)
            combo->SendMessage(CB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(GetValueText_PG_RANGE(value).c_str()));
    }
}

void CPropBasic::FillDuplexModes() {
    const int duplex = pages::RecordValue(m_Record, "OUT_BOTH");
    m_DuplexFlag = duplex == 3 || duplex == 4 ? 1 : 0;
    catalog::StringList names;
    FillChoiceList_OUT_BOTH(&names, m_DuplexFlag, 0);
    if (CWnd* combo = GetDlgItem(IDC_BASIC_DUPLEX)) {
        combo->SendMessage(CB_RESETCONTENT);
        for (const std::string& name : names)
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
}

int CPropBasic::IndexOfColourMode(int value) {
    if (m_ColourModes.empty())
        FilterAllowedValues(&m_ColourModes);
    return GetFilteredColourModeIndex(value);
}

int CPropBasic::ValueAtColourMode(int index) {
    if (m_ColourModes.empty())
        FilterAllowedValues(&m_ColourModes);
    if (m_ColourModes.empty())
        return -1;
    if (index < 0 || index >= static_cast<int>(m_ColourModes.size())) {
        index = 0;
        if (Sheet() != nullptr && Sheet()->HasReferenceJob() && Sheet()->GetReferenceJob() != nullptr)
            index = GetFilteredColourModeIndex(pages::RecordValue(Sheet()->GetReferenceJob(), "CL_CMODE"));
    }
    return m_ColourModes[static_cast<std::size_t>(index)];
}

int CPropBasic::IndexOf_CL_PMODE(int value, int* found) {
    return pages::IndexOf_CL_PMODE(GetPrinterModel(), value, found);
}

int CPropBasic::ValueAt_CL_PMODE(int index) {
    return pages::ValueAt_CL_PMODE(GetPrinterModel(), index);
}

// ---- Load
// -------------------------------------------------------------------------------------------------------

void CPropBasic::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    if (m_Record == nullptr)
        return;
    m_ColourModeIndex =
        m_ColourModes.empty() ? -1 : IndexOfColourMode(pages::RecordValue(m_Record, "CL_CMODE"));
    m_TrayIndex =
        m_TrayCodes.empty() ? -1 : FindIntKey(m_TrayCodes, pages::RecordValue(m_Record, "PG_PTRAY"), nullptr);
    m_PageRange = Showable(pages::RecordValue(m_Record, "PG_RANGE"), kPageRangeList + 1);
    m_Duplex = Showable(pages::RecordValue(m_Record, "OUT_BOTH"), m_DuplexFlag != 0 ? 5 : 3);
    m_PreviousDuplex = m_Duplex;
    LoadJobName();
    LoadSpoolOption();
    m_Stock.Load(*this, *m_Record);
    m_TrayBeforeChange = m_TrayIndex;
    m_Loaded = {m_JobName, m_SpoolOption, m_ColourModeIndex, m_TrayIndex, m_PageRange, m_Duplex};
}

void CPropBasic::LoadJobName() {
    if (m_JobInfo == nullptr)
        return;
    const std::string name(m_JobInfo->m_Head.m_JobName.View());
    m_JobName = name.empty() ? platform::LoadResString(IDS_UNKNOWN_SIZE) : TruncateTo255Bytes(name);
}

void CPropBasic::LoadSpoolOption() {
    const int value = pages::RecordValue(m_Record, "SP_SPOPT");
    m_SpoolOption = value >= 0 && value <= 2 ? value : 0;
}

// ---- Store
// ------------------------------------------------------------------------------------------------------

void CPropBasic::StoreToRecord(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    CPrintOptionPropPage::StoreToRecord(record); // reads the controls, stores the binding rows
    StoreOwnValues(record, false);
}

void CPropBasic::StoreCheckedToRecord(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    pages::StoreCheckedBindings(*this, record);
    StoreOwnValues(record, true);
}

// The page's own values. In the plain store a value is written only when the user changed it; in the
// bulk-edit store (checked) every value whose check-column box is ticked is written, as long as the page
// has one to write.
void CPropBasic::StoreOwnValues(ddb::CPrintOption* record, bool checked) {
    const auto wanted = [&](int controlId, bool changed) {
        return checked ? IsControlLumpChecked(controlId) != 0 : changed;
    };
    if (m_JobInfo != nullptr && record == m_Record &&
        wanted(IDC_BASIC_JOBNAME, m_JobName != m_Loaded.jobName))
        m_JobInfo->m_Head.m_JobName.AssignBytes(sheet::CutText(m_JobName, kJobNameBytes));
    if (m_SpoolOption >= 0 && m_SpoolOption <= 2 &&
        wanted(IDC_BASIC_SPOOL_NONE, m_SpoolOption != m_Loaded.spoolOption))
        pages::WriteRecordValue(record, "SP_SPOPT", m_SpoolOption);
    if (m_ColourModeIndex >= 0 && wanted(IDC_BASIC_COLOUR, m_ColourModeIndex != m_Loaded.colourModeIndex))
        pages::WriteRecordValue(record, "CL_CMODE", ValueAtColourMode(m_ColourModeIndex));
    if (!m_TrayCodes.empty() && m_TrayIndex >= 0 && wanted(IDC_BASIC_TRAY, m_TrayIndex != m_Loaded.trayIndex))
        pages::WriteRecordValue(record, "PG_PTRAY", GetIntVectorValue(m_TrayCodes, m_TrayIndex));
    if (m_PageRange >= 0 && wanted(IDC_BASIC_RANGE, m_PageRange != m_Loaded.pageRange))
        pages::WriteRecordValue(record, "PG_RANGE", m_PageRange);
    if (!checked || IsControlLumpChecked(IDC_BASIC_STOCK_BUTTON))
        m_Stock.Store(*this, record, IDC_BASIC_STOCK_COMBO, checked);
    if (m_Duplex >= 0 && wanted(IDC_BASIC_DUPLEX, m_Duplex != m_Loaded.duplex))
        pages::WriteRecordValue(record, "OUT_BOTH", m_Duplex);
}

// ---- Validation
// -------------------------------------------------------------------------------------------------

int CPropBasic::Validate() {
    return ValidateCopies() && ValidatePageList() && ValidateTray() ? 1 : 0;
}

int CPropBasic::ValidateCopies() {
    if (!UpdateData(true))
        return 0;
    return CPrintOptionPropPage::Validate(); // the copies row: 1 .. 9999 while the edit is enabled
}

int CPropBasic::ValidatePageList() {
    if (!UpdateData(true))
        return 0;
    CWnd* edit = GetDlgItem(IDC_BASIC_PAGELIST);
    if (edit == nullptr || !edit->IsWindowEnabled() || m_PageRange != kPageRangeList)
        return 1;
    std::string message = GetItemCaption(IDC_BASIC_PAGELIST);
    if (m_PageListEdit.ValidatePages(message, nullptr, nullptr, nullptr))
        return 1;
    // Refused whether or not the sheet window is visible: a malformed list is never stored.
    return FailWithMessage(message, IDC_BASIC_PAGELIST);
}

// ---- Duplex conflicts
// -------------------------------------------------------------------------------------------

int CPropBasic::CheckDuplexConflicts(int alternate) {
    if (!UpdateData(true))
        return 0;
    return AskDuplexAgainstPaper(alternate) != 0 ? 1 : RefuseDuplex();
}

int CPropBasic::RefuseDuplex() {
    SetPendingFocus(IDC_BASIC_DUPLEX);
    m_Duplex = m_PreviousDuplex;
    UpdateData(false);
    return 0;
}

// ---- Refresh and handlers
// ---------------------------------------------------------------------------------------

void CPropBasic::Refresh() {
    if (!UpdateData(true))
        return;
    CPrintOptionPropPage::Refresh();
    pages::FollowEnabledState(m_TrayCombo);
    pages::RefreshCopiesControls(*this, IDC_BASIC_COPIES, IDC_BASIC_COPIES_SPIN, IDC_BASIC_SPECIFY_COPIES);
    const int mode = Sheet() != nullptr ? static_cast<int>(Sheet()->m_SheetMode) : SheetMode_Printer;
    if (mode == SheetMode_JobBulkEdit || mode == SheetMode_BuildBulkEdit ||
        mode == SheetMode_OneBitBulkEdit) {
        EnableControl(this, IDC_BASIC_JOBNAME, false);
        EnableControl(this, IDC_BASIC_JOBNAME_LABEL, false);
    }
}

void CPropBasic::EnableSpoolOptions(int enable) {
    for (int id : {IDC_BASIC_SPOOL_NONE, IDC_BASIC_SPOOL_AFTER, IDC_BASIC_SPOOL_ONLY})
        EnableControl(this, id, enable != 0);
    if (CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(IDC_BASIC_FORCE_SPOOL))
        box->GetCheckBox().EnableWindow(enable != 0);
}

void CPropBasic::OnDuplexChanged() {
    m_PreviousDuplex = m_Duplex;
    if (CheckDuplexConflicts(0))
        CheckDuplexConflicts(1);
}

void CPropBasic::OnColourModeChanged() {
    CPrintOptionPropSheet* sheet = Sheet();
    const int remembered = sheet != nullptr ? sheet->m_ColourMode : -1;
    if (!UpdateData(true))
        return;
    const int value = ValueAtColourMode(m_ColourModeIndex);
    if (CheckColourModeVsApPE(value)) {
        if (sheet != nullptr)
            sheet->m_ColourMode = value;
        Refresh();
        return;
    }
    m_ColourModeIndex = IndexOfColourMode(remembered);
    UpdateData(false);
}

void CPropBasic::OnPrinterModeChanged() {
    const int remembered = pages::RecordValue(m_Record, "CL_PMODE");
    if (!UpdateData(true))
        return;
    if (CheckPrinterModeVsApPE(ValueAt_CL_PMODE(BindingNumber(IDC_BASIC_PMODE))))
        return;
    if (m_Record != nullptr)
        pages::WriteRecordValue(m_Record, "CL_PMODE", remembered);
    BindingValue(IDC_BASIC_PMODE).number = IndexOf_CL_PMODE(remembered);
    UpdateData(false);
}

void CPropBasic::OnSpecifyCopiesClicked() {
    if (!UpdateData(true))
        return;
    pages::TakeCopiesBoxState(*this, IDC_BASIC_SPECIFY_COPIES);
    Refresh();
}

void CPropBasic::OnSpoolOptionClicked() {
    CWnd* only = GetDlgItem(IDC_BASIC_SPOOL_ONLY);
    if (only != nullptr && !only->IsWindowEnabled())
        only->SendMessage(BM_SETCHECK, BST_UNCHECKED);
    if (UpdateData(true))
        Refresh();
}

void CPropBasic::OnTrayChanged() {
    const int before = m_TrayBeforeChange;
    if (!UpdateData(true))
        return;
    if (ValidateTray() == 0) {
        m_TrayIndex = before;
        UpdateData(false);
    }
    m_TrayBeforeChange = m_TrayIndex;
    Refresh();
}

void CPropBasic::OnStockSelected() {
    // The sheet's stock list is never set in this system, so a selection names no stock-list entry.
}

void CPropBasic::OnEditStock() {
    m_Stock.Edit(*this);
}

// ---- Leaving, OK, defaults, printer change
// ----------------------------------------------------------------------

BOOL CPropBasic::OnKillActive() {
    if (!UpdateData(true))
        return FALSE;
    if (Sheet() != nullptr && m_ColourModeIndex >= 0 && m_ColourModeIndex != m_Loaded.colourModeIndex)
        Sheet()->m_ColourMode = ValueAtColourMode(m_ColourModeIndex);
    return CPrintOptionPropPage::OnKillActive();
}

int CPropBasic::IsCopiesUnspecified() {
    return pages::AreCopiesUnspecified(*this, 36, IDC_BASIC_SPECIFY_COPIES) ? 1 : 0;
}

void CPropBasic::OnOK() {
    if (IsCopiesUnspecified() && m_Record != nullptr)
        m_Record->m_Record.PG_NUMBR = -1;
    CPrintOptionPropPage::OnOK();
}

void CPropBasic::ShowDefaults() {
    if (Sheet() != nullptr)
        Sheet()->m_ColourMode = Sheet()->m_Defaults.m_Record.CL_CMODE;
    CPrintOptionPropPage::ShowDefaults();
}

void CPropBasic::OnOptionChanged(PrinterModelT model, int* changed) {
    if (GetDlgItem(IDC_BASIC_PMODE) != nullptr) {
        FillPrinterModes();
        int found = 0;
        int index = IndexOf_CL_PMODE(pages::RecordValue(m_Record, "CL_PMODE"), &found);
        if (found == 0)
            index = IndexOf_CL_PMODE(GetDefaultValue("CL_PMODE"));
        BindingValue(IDC_BASIC_PMODE).number = index;
    }
    if (m_TrayCombo.m_hWnd != nullptr) {
        FillTrays();
        int found = 0;
        int index = FindIntKey(m_TrayCodes, pages::RecordValue(m_Record, "PG_PTRAY"), &found);
        if (found == 0)
            index = FindIntKey(m_TrayCodes, GetDefaultValue("PG_PTRAY"), nullptr);
        m_TrayIndex = m_TrayCodes.empty() ? -1 : index;
    }
    UpdateData(false);
    CPrintOptionPropPage::OnOptionChanged(model, changed);
}

void CPropBasic::RefillLists() {
    if (Sheet() == nullptr || Sheet()->m_ProfileEnabled == 0)
        return;
    if (m_TrayCombo.m_hWnd != nullptr) {
        const int selected = m_TrayCombo.GetCurSel();
        FillTrays();
        m_TrayCombo.SetCurSel(selected);
    }
    if (GetDlgItem(IDC_BASIC_COLOUR) != nullptr) {
        FillColourModes();
        GetDlgItem(IDC_BASIC_COLOUR)
            ->SendMessage(CB_SETCURSEL,
                          static_cast<WPARAM>(IndexOfColourMode(pages::RecordValue(m_Record, "CL_CMODE"))));
        UpdateData(true);
    }
}
