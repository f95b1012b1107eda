#include "PropPage.h"

#include "pages/ChoiceIndex.h"
#include "pages/PageResources.h"
#include "pages/PageStore.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"
#include "device/LayoutMode.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PaperGeometry.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "rules/SheetContext.h"
#include "sheet/PrintOptionPropSheet.h"

#include <commctrl.h>

namespace {

constexpr std::size_t kStockNameBytes = 510;
constexpr int kPageRangeList = 3;
constexpr int kDefaultWidth = 29700; // hundredths of a millimetre
constexpr int kDefaultLength = 21000;

// Texts of the values 0 .. count - 1 of a plain list.
template <typename TextOf> std::vector<std::string> Texts(const std::vector<int>& values, TextOf textOf) {
    std::vector<std::string> texts;
    for (int value : values)
        texts.push_back(textOf(value));
    return texts;
}

std::vector<int> Sequence(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(i);
    return values;
}

CPrintOptionPropSheet* Sheet() {
    return g_PrintOptionPropSheet;
}

} // namespace

UI_MESSAGE_MAP(CPropPage, CPrintOptionPropPage,
               Control<&CPropPage::OnCopiesCheckClicked>(BN_CLICKED, IDC_PAGE_SPECIFY_COPIES),
               Control<&CPropPage::OnTrayChanged>(CBN_SELCHANGE, IDC_PAGE_TRAY),
               Control<&CPropPage::OnPageRangeChanged>(CBN_SELCHANGE, IDC_PAGE_RANGE),
               Control<&CPropPage::OnRecordDivisionChanged>(CBN_SELCHANGE, IDC_PAGE_RECDV),
               Control<&CPropPage::OnRecordSpecClicked>(BN_CLICKED, IDC_PAGE_RECSPC),
               Control<&CPropPage::OnPaperSizeChanged>(CBN_SELCHANGE, IDC_PAGE_SIZE),
               Control<&CPropPage::OnEditStock>(BN_CLICKED, IDC_PAGE_STOCK_BUTTON),
               Control<&CPropPage::OnControlChanged>(CBN_SELCHANGE, IDC_PAGE_FIT))

CPropPage::CPropPage() : CPrintOptionPropPage(IDD_PROP_PAGE) {}

std::span<const sheet::PageBinding> CPropPage::GetBindings() const {
    return m_Bindings;
}

// The rows; the custom size's limits (tenths of a millimetre in the model's range) are the printer model's.
void CPropPage::BuildBindings() {
    PaperSizePair minimum{};
    PaperSizePair maximum{};
    GetCustomPaperSizeRange(&minimum, &maximum, GetPrinterModel(), false);
    m_Bindings = {
        sheet::IntEditBinding(IDC_PAGE_COPIES, "PG_NUMBR", 1, 9999, 1, IDS_COPIES_RANGE, 4),
        sheet::LengthEditBinding(IDC_PAGE_WIDTH, "PG_CSIZX", minimum.width * 10, maximum.width * 10,
                                 kDefaultWidth, IDS_CUSTOM_WIDTH_RANGE, 7),
        sheet::LengthEditBinding(IDC_PAGE_LENGTH, "PG_CSIZY", minimum.height * 10, maximum.height * 10,
                                 kDefaultLength, IDS_CUSTOM_LENGTH_RANGE, 7),
        sheet::IntEditBinding(IDC_PAGE_RECPG, "PG_RECPG", 1, 9999, 1, IDS_RECORD_PAGES_RANGE, 4),
        sheet::TextBinding(IDC_PAGE_LIST, "PG_RTEXT", 255),
        sheet::CheckBinding(IDC_PAGE_RECSPC, "PG_RECSPC", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
        sheet::TextBinding(IDC_PAGE_RECSPN, "PG_RECSPN", 255),
        sheet::CheckBinding(IDC_PAGE_CENTRE, "PG_CENTR", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    };
}

std::vector<pages::OwnChoice*> CPropPage::Choices() {
    return {&m_Tray, &m_Range, &m_RecordDivision, &m_PaperSize, &m_Fit, &m_Orientation};
}

BOOL CPropPage::OnInitDialog() {
    AttachRecord();
    BuildBindings();
    m_TrayCombo.SubclassDlgItem(IDC_PAGE_TRAY, this);
    m_PageListEdit.SubclassDlgItem(IDC_PAGE_LIST, this);
    m_RecordNumbersEdit.SubclassDlgItem(IDC_PAGE_RECSPN, this);
    for (int id : {IDC_PAGE_COPIES_SPIN, IDC_PAGE_RECPG_SPIN})
        if (CWnd* spin = GetDlgItem(id))
            spin->SendMessage(UDM_SETRANGE32, 1, 9999);
    SetupTrayCombo();
    FillPaperSizeCombo();
    m_RecordDivision.Fill(this, Sequence(3),
                          Texts(Sequence(3), [](int v) { return GetValueText_PG_RECDV(v); }));
    OptionValueList fits;
    GetAllowedValues_PG_FITTN(fits);
    const std::vector<int> fitValues(fits.begin(), fits.end());
    m_Fit.Fill(this, fitValues, Texts(fitValues, [](int v) { return GetValueText_PG_FITTN(v); }));
    m_Orientation.Fill(this, Sequence(3),
                       Texts(Sequence(3), [](int v) { return GetValueText_DOCOR_TAG(v); }));
    m_Range.Fill(this, Sequence(kPageRangeList + 1),
                 Texts(Sequence(kPageRangeList + 1), [](int v) { return GetValueText_PG_RANGE(v); }));
    const bool jobMode = IsJobMode() != 0;
    if (CWnd* combo = GetDlgItem(IDC_PAGE_STOCK_COMBO)) {
        FillStockCombo(static_cast<CComboBox*>(combo));
        combo->SendMessage(CB_LIMITTEXT, kStockNameBytes);
        combo->ShowWindow(jobMode ? SW_SHOW : SW_HIDE);
    }
    if (CWnd* edit = GetDlgItem(IDC_PAGE_STOCK_EDIT)) {
        edit->SendMessage(EM_LIMITTEXT, kStockNameBytes);
        edit->ShowWindow(jobMode ? SW_HIDE : SW_SHOW);
    }
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    LoadCustomSize();
    return result;
}

void CPropPage::DoDataExchange(CDataExchange* dx) {
    CPrintOptionPropPage::DoDataExchange(dx);
    for (pages::OwnChoice* choice : Choices())
        choice->Exchange(dx);
    DDX_Text(dx, IsJobMode() ? IDC_PAGE_STOCK_COMBO : IDC_PAGE_STOCK_EDIT, m_Stock.text, kStockNameBytes);
}

void CPropPage::SetupTrayCombo() {
    const std::vector<int> codes = pages::SetupTrayList(m_TrayCombo, true, GetStockFlag());
    m_Tray.values = codes;
}

void CPropPage::FillPaperSizeCombo() {
    std::vector<int> sizes;
    FillOptionValueCombo(static_cast<CComboBox*>(GetDlgItem(IDC_PAGE_SIZE)), sizes, GetPrinterModel(), 1, 0,
                         0, 0, 0, 0);
    m_PaperSize.values = sizes;
}

// The limits texts of the custom size in the sheet's unit.
void CPropPage::LoadCustomSize() {
    for (const sheet::PageBinding& binding : m_Bindings)
        if (binding.kind == sheet::BindingKindT::LengthEdit)
            ShowRangeText(GetDlgItem(binding.controlId == IDC_PAGE_WIDTH ? IDC_PAGE_WIDTH_LIMITS
                                                                         : IDC_PAGE_LENGTH_LIMITS),
                          binding.minimum / 100.0, binding.maximum / 100.0, 0);
}

// ---- Load and store
// ---------------------------------------------------------------------------------------------

void CPropPage::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    if (m_Record == nullptr)
        return;
    m_Tray.Load(m_Record, true);
    m_Range.Load(m_Record, false);
    m_RecordDivision.Load(m_Record, false);
    m_Orientation.Load(m_Record, false);
    m_PaperSize.Load(m_Record, true);
    m_Fit.Load(m_Record, true);
    m_Stock.Load(*this, *m_Record);
    m_PreviousRecordDivision = m_RecordDivision.index;
    m_PreviousRecordSpec = m_LoadedRecordSpec = BindingNumber(IDC_PAGE_RECSPC);
    m_PreviousRange = m_Range.index;
    m_PreviousTray = m_Tray.index;
}

void CPropPage::StoreToRecord(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    CPrintOptionPropPage::StoreToRecord(record);
    for (pages::OwnChoice* choice : Choices())
        choice->Store(record, false);
    m_Stock.Store(*this, record, IDC_PAGE_STOCK_COMBO, false);
}

// The groups of the bulk-edit store, each under the check-column box of its control.
void CPropPage::StoreCheckedToRecord(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    const sheet::BindingEnv env = GetBindingEnv();
    const auto bindings = [&](std::initializer_list<int> ids) {
        for (int id : ids)
            if (const sheet::PageBinding* binding = sheet::FindBinding(m_Bindings, id))
                sheet::StoreBinding(*binding, BindingValue(id), *record, env);
    };
    if (IsControlLumpChecked(IDC_PAGE_COPIES))
        bindings({IDC_PAGE_COPIES});
    if (IsControlLumpChecked(IDC_PAGE_TRAY))
        m_Tray.Store(record, true);
    if (IsControlLumpChecked(IDC_PAGE_RANGE)) {
        m_Range.Store(record, true);
        bindings({IDC_PAGE_LIST});
    }
    if (IsControlLumpChecked(IDC_PAGE_RECDV)) {
        m_RecordDivision.Store(record, true);
        bindings({IDC_PAGE_RECPG, IDC_PAGE_RECSPC, IDC_PAGE_RECSPN});
    }
    if (IsControlLumpChecked(IDC_PAGE_SIZE)) {
        m_PaperSize.Store(record, true);
        m_Fit.Store(record, true);
        bindings({IDC_PAGE_WIDTH, IDC_PAGE_LENGTH, IDC_PAGE_CENTRE});
    }
    if (IsControlLumpChecked(IDC_PAGE_ORIENT))
        m_Orientation.Store(record, true);
    if (IsControlLumpChecked(IDC_PAGE_STOCK_BUTTON))
        m_Stock.Store(*this, record, IDC_PAGE_STOCK_COMBO, true);
}

// ---- Validation and conflicts
// -----------------------------------------------------------------------------------

int CPropPage::Validate() {
    if (!UpdateData(true))
        return 0;
    // The conflict checks run for what the user changed on the page: a stored record is never questioned
    // (nor changed) by merely leaving the page.
    const bool recordSpecChanged = BindingNumber(IDC_PAGE_RECSPC) != m_LoadedRecordSpec || m_Range.Changed();
    if (!CPrintOptionPropPage::Validate() || !ValidatePageList() || !ValidateRecordNumbers() ||
        (m_RecordDivision.Changed() && !CheckRecordDivisionConflicts()) ||
        (recordSpecChanged && !CheckRecordSpecConflicts()))
        return 0;
    if (!m_PaperSize.Changed() || CheckPaperSizeConflicts())
        return 1;
    Refresh();
    return 0;
}

int CPropPage::ValidatePageList() {
    CWnd* edit = GetDlgItem(IDC_PAGE_LIST);
    if (edit == nullptr || !edit->IsWindowEnabled() || m_Range.index != kPageRangeList)
        return 1;
    std::string message = GetItemCaption(IDC_PAGE_LIST);
    if (m_PageListEdit.ValidatePages(message, nullptr, nullptr, nullptr))
        return 1;
    return FailWithMessage(message, IDC_PAGE_LIST);
}

int CPropPage::ValidateRecordNumbers() {
    CWnd* edit = GetDlgItem(IDC_PAGE_RECSPN);
    if (edit == nullptr || !edit->IsWindowEnabled() || BindingNumber(IDC_PAGE_RECSPC) != 1)
        return 1;
    int perRecord = std::atoi(BindingText(IDC_PAGE_RECPG).c_str());
    if (perRecord <= 0)
        perRecord = 1;
    int mode = 2;
    std::string message = GetItemCaption(IDC_PAGE_RECSPN);
    if (m_RecordNumbersEdit.ValidatePages(message, nullptr, &mode, &perRecord))
        return 1;
    return FailWithMessage(message, IDC_PAGE_RECSPN);
}

int CPropPage::CheckPageRangeConflicts() {
    if (!UpdateData(true))
        return 0;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    const ConflictResultT answer = AskConflict(scratch, "PG_RANGE", "PG_RECSPC");
    if (answer == CONFLICT_NONE)
        return 1;
    if (answer == CONFLICT_RESOLVED) {
        BindingValue(IDC_PAGE_RECSPC).number = m_PreviousRecordSpec =
            sheet::LoadBinding(*sheet::FindBinding(m_Bindings, IDC_PAGE_RECSPC), *m_Record, GetBindingEnv())
                .number;
    } else {
        SetPendingFocus(IDC_PAGE_RANGE);
        m_Range.index = m_PreviousRange;
    }
    UpdateData(false);
    Refresh();
    return answer == CONFLICT_RESOLVED ? 1 : 0;
}

int CPropPage::CheckRecordSpecConflicts() {
    if (!UpdateData(true))
        return 0;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    int result = 1;
    for (const char* other : {"PG_RANGE", "OUT_IMSR"}) {
        const ConflictResultT answer = AskConflict(scratch, "PG_RECSPC", other);
        if (answer == CONFLICT_DECLINED) {
            SetPendingFocus(IDC_PAGE_RECSPC);
            BindingValue(IDC_PAGE_RECSPC).number = m_PreviousRecordSpec;
            result = 0;
            break;
        }
        if (answer == CONFLICT_RESOLVED && std::string_view(other) == "PG_RANGE") {
            m_PreviousRange = m_Range.index;
            m_Range.Load(m_Record, false); // the record holds the adopted range
        }
    }
    UpdateData(false);
    Refresh();
    return result;
}

int CPropPage::CheckRecordDivisionConflicts() {
    if (!UpdateData(true))
        return 0;
    std::string other = CLayoutMode::GetLayoutModeKey(CLayoutMode::GetLayoutMode(m_Record));
    if (other == "OUT_IMPO")
        other = "OUT_IMOF";
    if (other.empty())
        return 1;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    if (AskConflict(scratch, "PG_RECDV", other) != CONFLICT_DECLINED)
        return 1;
    SetPendingFocus(IDC_PAGE_RECDV);
    m_RecordDivision.index = m_PreviousRecordDivision;
    UpdateData(false);
    return 0;
}

int CPropPage::CheckPaperSizeConflicts() {
    const int before = m_PaperSize.index;
    if (!UpdateData(true))
        return 0;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    if (AskConflict(scratch, "PG_PSIZE", "OUT_SMX") != CONFLICT_DECLINED)
        return 1;
    m_PaperSize.index = before == m_PaperSize.index ? m_PaperSize.loaded : before;
    SetPendingFocus(IDC_PAGE_SIZE);
    UpdateData(false);
    Refresh();
    return 0;
}

// ---- Handlers
// ---------------------------------------------------------------------------------------------------

void CPropPage::OnCopiesCheckClicked() {
    if (!UpdateData(true))
        return;
    pages::TakeCopiesBoxState(*this, IDC_PAGE_SPECIFY_COPIES);
    Refresh();
}

void CPropPage::OnTrayChanged() {
    m_PreviousTray = m_Tray.index;
    UpdateData(true);
    Refresh();
}

void CPropPage::OnPageRangeChanged() {
    m_PreviousRange = m_Range.index;
    CheckPageRangeConflicts();
    Refresh();
}

void CPropPage::OnRecordDivisionChanged() {
    m_PreviousRecordDivision = m_RecordDivision.index;
    CheckRecordDivisionConflicts();
    Refresh();
}

void CPropPage::OnRecordSpecClicked() {
    m_PreviousRecordSpec = BindingNumber(IDC_PAGE_RECSPC);
    CheckRecordSpecConflicts();
    Refresh();
}

void CPropPage::OnPaperSizeChanged() {
    CheckPaperSizeConflicts();
    Refresh();
    if (CWnd* combo = GetDlgItem(IDC_PAGE_SIZE))
        combo->SetFocus();
}

void CPropPage::OnEditStock() {
    m_Stock.Edit(*this);
}

// ---- Refresh, OK, printer change
// --------------------------------------------------------------------------------

void CPropPage::Refresh() {
    if (!UpdateData(true))
        return;
    CPrintOptionPropPage::Refresh();
    pages::FollowEnabledState(m_TrayCombo);
    pages::RefreshCopiesControls(*this, IDC_PAGE_COPIES, IDC_PAGE_COPIES_SPIN, IDC_PAGE_SPECIFY_COPIES);
    // The stock name is typed into the edit, or in the job modes chosen in the combo at the same place.
    if (CWnd* unused = GetDlgItem(IsJobMode() ? IDC_PAGE_STOCK_EDIT : IDC_PAGE_STOCK_COMBO))
        unused->ShowWindow(SW_HIDE);
}

int CPropPage::IsCopiesUnspecified() {
    return pages::AreCopiesUnspecified(*this, 3, IDC_PAGE_SPECIFY_COPIES) ? 1 : 0;
}

void CPropPage::OnOK() {
    if (IsCopiesUnspecified() && m_Record != nullptr)
        m_Record->m_Record.PG_NUMBR = -1;
    CPrintOptionPropPage::OnOK();
}

void CPropPage::RefillLists() {
    if (Sheet() == nullptr || Sheet()->m_ProfileEnabled == 0 || m_TrayCombo.m_hWnd == nullptr)
        return;
    const int selected = m_TrayCombo.GetCurSel();
    SetupTrayCombo();
    m_TrayCombo.SetCurSel(selected);
}

void CPropPage::OnOptionChanged(PrinterModelT model, int* changed) {
    BuildBindings();
    LoadCustomSize();
    if (m_TrayCombo.m_hWnd != nullptr) {
        SetupTrayCombo();
        int found = 0;
        int index = FindIntKey(m_Tray.values, pages::RecordValue(m_Record, "PG_PTRAY"), &found);
        if (found == 0)
            index = FindIntKey(m_Tray.values, GetDefaultValue("PG_PTRAY"), nullptr);
        m_Tray.index = m_Tray.values.empty() ? -1 : index;
        UpdateData(false);
    }
    CPrintOptionPropPage::OnOptionChanged(model, changed);
}
