#include "PropOutPut.h"

#include "OutputResources.h"

#include "pages/ChoiceIndex.h"
#include "pages/PageStore.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"
#include "device/LayoutMode.h"
#include "optionmodel/OptionValues.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "rules/ConflictCheck.h"
#include "rules/FinishingPreview.h"
#include "sheet/PrintOptionPropSheet.h"

#include <commctrl.h>

#include <array>

namespace {

using rules::FinishingOptionT;

// Finished size after trimming, hundredths of a millimetre.
constexpr int kFinishedSizeMin = 11970;
constexpr int kFinishedSizeMax = 22660;
constexpr int kFinishedSizeFallback = 20200;
constexpr int kFoldSheetsMax = 15;

constexpr sheet::PageBinding kBindings[] = {
    sheet::ChoiceBinding(IDC_OUT_FACE, "OUT_FACE", sheet::ChoicePolicyT::RawIndex),
    sheet::ChoiceBinding(IDC_OUT_TRAY, "OUT_TRAY"),
    sheet::ChoiceBinding(IDC_OUT_OFFSET, "OUT_OFST", sheet::ChoicePolicyT::RawIndex),
    sheet::IntEditBinding(IDC_OUT_OFFSET_UNIT, "OUT_OFSTUT", 1, 9999, 1, IDS_OUTPUT_OFFSET_UNIT_RANGE, 4),
    sheet::CheckBinding(IDC_OUT_COLLATE, "OUT_COLT", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::CheckBinding(IDC_OUT_REVERSE, "OUT_FRST", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::ChoiceBinding(IDC_OUT_FINISHER, "OUT_DFAS"),
    sheet::ChoiceBinding(IDC_OUT_HOLES, "OUT_PNCHL", sheet::ChoicePolicyT::RawIndex),
    sheet::IntEditBinding(IDC_OUT_FOLD_SHEETS, "OUT_FLDN", 1, kFoldSheetsMax, 1, IDS_OUTPUT_FOLD_SHEETS_RANGE,
                          2),
    sheet::CheckBinding(IDC_OUT_AUTO_DISTRIBUTE, "OUT_ATSL", sheet::CheckLoadT::Raw,
                        sheet::CheckStoreT::State),
    sheet::CheckBinding(IDC_OUT_TRIM, "OUT_TRM", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::LengthEditBinding(IDC_OUT_FINISHED_SIZE, "OUT_TRMF", kFinishedSizeMin, kFinishedSizeMax,
                             kFinishedSizeFallback, IDS_OUTPUT_FINISHED_SIZE_RANGE, 6),
    sheet::CheckBinding(IDC_OUT_SQUARE_FOLD, "OUT_SQF", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::ChoiceBinding(IDC_OUT_STRENGTH, "OUT_SQFS", sheet::ChoicePolicyT::RawIndex),
};

// The finishing lists: option, control, key.
struct FinishingList {
    FinishingOptionT option;
    int controlId;
    std::string_view key;
};
constexpr FinishingList kFinishingLists[] = {
    {FinishingOptionT::Staple, IDC_OUT_STAPLE, "OUT_STPL"},
    {FinishingOptionT::Punch, IDC_OUT_PUNCH, "OUT_PNCH"},
    {FinishingOptionT::Fold, IDC_OUT_FOLD, "OUT_FOLD"},
};
const FinishingList& ListOf(FinishingOptionT option) {
    for (const FinishingList& list : kFinishingLists)
        if (list.option == option)
            return list;
    return kFinishingLists[0];
}

CPrintOptionPropSheet* Sheet() {
    return g_PrintOptionPropSheet;
}

// The position that shows value in list: -1 for an empty list, 0 for a value the list does not hold.
int PositionIn(const OptionValueList& list, int value) {
    return list.empty() ? -1 : pages::IndexOfValue(list, value);
}
// The value at a shown position; -1 when nothing is shown.
int ValueIn(const OptionValueList& list, int position) {
    return position >= 0 && position < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(position)]
               : -1;
}

void FillCombo(CWnd* combo, const OptionValueList& values, std::string (*text)(std::int32_t, PrinterModelT),
               PrinterModelT model) {
    if (combo == nullptr)
        return;
    combo->SendMessage(CB_RESETCONTENT);
    for (int value : values)
        combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text(value, model).c_str()));
}

std::string FinishingValueText(FinishingOptionT option, int value) {
    const PrinterModelT model = CPrintOptionPropPage::GetPrinterModel();
    switch (option) {
        case FinishingOptionT::Staple:
            return GetValueText_OUT_STPL(value, model);
        case FinishingOptionT::Punch:
            return GetValueText_OUT_PNCH(value, model);
        case FinishingOptionT::Fold:
            return GetValueText_OUT_FOLD(value, model);
        case FinishingOptionT::PerfectBinding:
            break;
    }
    return value <= 0 ? platform::LoadResString(IDS_OFF) : GetValueText_OUT_PBSTF(value, model);
}

} // namespace

UI_MESSAGE_MAP(CPropOutPut, CPrintOptionPropPage,
               Control<&CPropOutPut::OnDuplexChanged>(CBN_SELCHANGE, IDC_OUT_DUPLEX),
               Control<&CPropOutPut::OnControlChanged>(CBN_SELCHANGE, IDC_OUT_TRAY),
               Control<&CPropOutPut::OnFoldChanged>(CBN_SELCHANGE, IDC_OUT_FOLD),
               Control<&CPropOutPut::OnStapleChanged>(CBN_SELCHANGE, IDC_OUT_STAPLE),
               Control<&CPropOutPut::OnPunchChanged>(CBN_SELCHANGE, IDC_OUT_PUNCH),
               Control<&CPropOutPut::OnPunchHolesChanged>(CBN_SELCHANGE, IDC_OUT_HOLES),
               Control<&CPropOutPut::OnControlChanged>(BN_CLICKED, IDC_OUT_TRIM),
               Control<&CPropOutPut::OnControlChanged>(BN_CLICKED, IDC_OUT_SQUARE_FOLD),
               Control<&CPropOutPut::OnControlChanged>(CBN_SELCHANGE, IDC_OUT_OFFSET))

CPropOutPut::CPropOutPut() : CPrintOptionPropPage(IDD_PROP_OUTPUT) {}

std::span<const sheet::PageBinding> CPropOutPut::GetBindings() const {
    return kBindings;
}

// ---- Initialisation
// -------------------------------------------------------------------------------------------------

BOOL CPropOutPut::OnInitDialog() {
    AttachRecord();
    m_Preview.SubclassDlgItem(IDC_OUT_PREVIEW, this);
    PlacePreview();
    DetectExtendedValues();
    FillDuplexList();
    FillStapleList();
    FillPunchList();
    FillFoldList();
    ::SendDlgItemMessageA(m_hWnd, IDC_OUT_FOLD_SHEETS_SPIN, UDM_SETRANGE32, 1, kFoldSheetsMax);
    SetupFinishedSizeRange();
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    UpdateFinishingPreview();
    return result;
}

// The preview is 280 x 160 pixels, its top at the staple list's top and 10 pixels right of that list.
void CPropOutPut::PlacePreview() {
    CWnd* staple = GetDlgItem(IDC_OUT_STAPLE);
    if (staple == nullptr || m_Preview.m_hWnd == nullptr)
        return;
    RECT r{};
    ::GetWindowRect(staple->m_hWnd, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    ::SetWindowPos(m_Preview.m_hWnd, nullptr, r.right + 10, r.top, 280, 160, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropOutPut::DetectExtendedValues() {
    const int duplex = pages::RecordValue(m_Record, "OUT_BOTH");
    const int staple = pages::RecordValue(m_Record, "OUT_STPL");
    const int punch = pages::RecordValue(m_Record, "OUT_PNCH");
    m_DuplexFlag = duplex == 3 || duplex == 4 ? 1 : 0;
    m_StapleFlag = staple >= 18 && staple <= 35 ? 1 : 0;
    m_PunchFlag = punch >= 9 && punch <= 12 ? 1 : 0;
}

void CPropOutPut::FillDuplexList() {
    OptionValueList values;
    GetAllowedValues_OUT_BOTH(values, m_DuplexFlag, 0);
    FillCombo(GetDlgItem(IDC_OUT_DUPLEX), values, &GetValueText_OUT_BOTH, 0);
}

void CPropOutPut::FillStapleList() {
    m_StapleValues.clear();
    GetAllowedValues_OUT_STPL(m_StapleValues, GetPrinterModel(), m_StapleFlag);
    FillCombo(GetDlgItem(IDC_OUT_STAPLE), m_StapleValues, &GetValueText_OUT_STPL, GetPrinterModel());
}

void CPropOutPut::FillPunchList() {
    m_PunchValues.clear();
    GetAllowedValues_OUT_PNCH(m_PunchValues, GetPrinterModel(), m_PunchFlag);
    FillCombo(GetDlgItem(IDC_OUT_PUNCH), m_PunchValues, &GetValueText_OUT_PNCH, GetPrinterModel());
}

void CPropOutPut::FillFoldList() {
    m_FoldValues.clear();
    GetAllowedValues_OUT_FOLD(m_FoldValues, GetPrinterModel());
    FillCombo(GetDlgItem(IDC_OUT_FOLD), m_FoldValues, &GetValueText_OUT_FOLD, GetPrinterModel());
}

void CPropOutPut::SetupFinishedSizeRange() {
    ShowRangeText(GetDlgItem(IDC_OUT_FINISHED_SIZE_RANGE), kFinishedSizeMin / 100.0, kFinishedSizeMax / 100.0,
                  1);
}

void CPropOutPut::RefillLists() {
    const auto refill = [this](int id, void (CPropOutPut::*fill)()) {
        if (GetDlgItem(id) == nullptr)
            return;
        const int position = static_cast<int>(::SendDlgItemMessageA(m_hWnd, id, CB_GETCURSEL, 0, 0));
        (this->*fill)();
        ::SendDlgItemMessageA(m_hWnd, id, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    };
    refill(IDC_OUT_STAPLE, &CPropOutPut::FillStapleList);
    refill(IDC_OUT_PUNCH, &CPropOutPut::FillPunchList);
    refill(IDC_OUT_FOLD, &CPropOutPut::FillFoldList);
    CPrintOptionPropPage::RefillLists();
}

// ---- Exchange, load and store
// --------------------------------------------------------------------------------------

void CPropOutPut::DoDataExchange(CDataExchange* dx) {
    CPrintOptionPropPage::DoDataExchange(dx);
    DDX_CBIndex(dx, IDC_OUT_DUPLEX, m_Duplex);
    DDX_CBIndex(dx, IDC_OUT_STAPLE, m_Staple);
    DDX_CBIndex(dx, IDC_OUT_PUNCH, m_Punch);
    DDX_CBIndex(dx, IDC_OUT_FOLD, m_Fold);
}

void CPropOutPut::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    if (m_Record == nullptr)
        return;
    // The duplex position is the value; a value the list does not offer shows no entry.
    const int duplex = pages::RecordValue(m_Record, "OUT_BOTH");
    const int duplexCount = m_DuplexFlag != 0 ? 5 : 3;
    m_Duplex = duplex >= 0 && duplex < duplexCount ? duplex : -1;
    m_Staple = PositionIn(m_StapleValues, pages::RecordValue(m_Record, "OUT_STPL"));
    m_Punch = PositionIn(m_PunchValues, pages::RecordValue(m_Record, "OUT_PNCH"));
    m_Fold = PositionIn(m_FoldValues, pages::RecordValue(m_Record, "OUT_FOLD"));
    m_PerfectBinding = pages::RecordValue(m_Record, "OUT_PBSTF");
    m_Loaded = {m_Duplex, m_Staple, m_Punch, m_Fold, m_PerfectBinding};
    m_Accepted = m_Loaded;
    m_EverLoaded = true;
}

// A page the sheet never loaded (bulk edit or commit of pages the user did not open) stores nothing: its
// controls and members show no record.
void CPropOutPut::StoreToRecord(ddb::CPrintOption* record) {
    if (record == nullptr || !m_EverLoaded)
        return;
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    CPrintOptionPropPage::StoreToRecord(record);
    StoreOwnValues(record, false);
}

void CPropOutPut::StoreCheckedToRecord(ddb::CPrintOption* record) {
    if (record == nullptr || !m_EverLoaded)
        return;
    pages::StoreCheckedBindings(*this, record);
    StoreOwnValues(record, true);
}

// The page's own lists: written when the user chose another entry; in the bulk-edit store only when the
// list's check-column box is ticked. The perfect-binding setting changes only by a finishing conflict.
void CPropOutPut::StoreOwnValues(ddb::CPrintOption* record, bool checked) {
    const auto wanted = [&](int controlId, int now, int loaded) {
        return now >= 0 && now != loaded && (!checked || IsControlLumpChecked(controlId));
    };
    if (wanted(IDC_OUT_DUPLEX, m_Duplex, m_Loaded.duplex))
        pages::WriteRecordValue(record, "OUT_BOTH", m_Duplex);
    if (wanted(IDC_OUT_STAPLE, m_Staple, m_Loaded.staple))
        pages::WriteRecordValue(record, "OUT_STPL", ValueIn(m_StapleValues, m_Staple));
    if (wanted(IDC_OUT_PUNCH, m_Punch, m_Loaded.punch))
        pages::WriteRecordValue(record, "OUT_PNCH", ValueIn(m_PunchValues, m_Punch));
    if (wanted(IDC_OUT_FOLD, m_Fold, m_Loaded.fold))
        pages::WriteRecordValue(record, "OUT_FOLD", ValueIn(m_FoldValues, m_Fold));
    if (m_PerfectBinding != m_Loaded.perfectBinding)
        pages::WriteRecordValue(record, "OUT_PBSTF", m_PerfectBinding);
}

BOOL CPropOutPut::OnSetActive() {
    // Duplex is edited on other pages too: show the record's value again.
    if (m_Record != nullptr && m_hWnd != nullptr) {
        const int duplex = pages::RecordValue(m_Record, "OUT_BOTH");
        m_Duplex = duplex >= 0 && duplex < (m_DuplexFlag != 0 ? 5 : 3) ? duplex : -1;
        m_Loaded.duplex = m_Accepted.duplex = m_Duplex;
        if (!UpdateData(false))
            return FALSE;
    }
    return CPrintOptionPropPage::OnSetActive();
}

// ---- Refresh and preview
// -------------------------------------------------------------------------------------------

void CPropOutPut::Refresh() {
    if (!UpdateData(true))
        return;
    CPrintOptionPropPage::Refresh();
    UpdateFinishingPreview();
}

void CPropOutPut::ShowDefaults() {
    CPrintOptionPropPage::ShowDefaults();
    UpdateFinishingPreview();
}

int CPropOutPut::UpdateDataAndFlag() {
    const int result = CPrintOptionPropPage::UpdateDataAndFlag();
    UpdateFinishingPreview();
    return result;
}

rules::FinishingValues CPropOutPut::CurrentFinishing() const {
    return {ValueIn(m_StapleValues, m_Staple), ValueIn(m_PunchValues, m_Punch), ValueIn(m_FoldValues, m_Fold),
            m_PerfectBinding};
}

void CPropOutPut::SetFinishing(const rules::FinishingValues& values) {
    m_Staple = PositionIn(m_StapleValues, values.staple);
    m_Punch = PositionIn(m_PunchValues, values.punch);
    m_Fold = PositionIn(m_FoldValues, values.fold);
    m_PerfectBinding = values.perfectBinding;
}

void CPropOutPut::AcceptFinishing() {
    m_Accepted.staple = m_Staple;
    m_Accepted.punch = m_Punch;
    m_Accepted.fold = m_Fold;
    m_Accepted.perfectBinding = m_PerfectBinding;
}

int CPropOutPut::GetPunchHoleIndex() {
    return BindingNumber(IDC_OUT_HOLES);
}

void CPropOutPut::UpdateFinishingPreview() {
    if (m_hWnd == nullptr || !UpdateData(true))
        return;
    const rules::FinishingValues values = CurrentFinishing();
    // This page offers no perfect-binding summaries of a printer profile: a chosen setting shows the frame.
    m_PreviewLayers = rules::ChooseFinishingPreviewLayers(values, GetPunchHoleIndex(), -1);
    if (m_Preview.m_hWnd != nullptr) {
        m_Preview.ClearLayers();
        for (int layer : m_PreviewLayers)
            m_Preview.AddLayer(layer);
        m_Preview.LoadLayers();
    }
    const int mode = Sheet() != nullptr ? static_cast<int>(Sheet()->m_SheetMode) : SheetMode_Printer;
    const bool templateMode = mode == SheetMode_TempEdit || mode == SheetMode_OneBitTemp;
    const bool notice = !templateMode && !rules::AreFinishingValuesCompatible(values);
    if (CWnd* text = GetDlgItem(IDC_OUT_CONFLICT_NOTICE)) {
        if (notice)
            text->SetWindowText(platform::LoadResString(IDS_FINISHING_CONFLICT_NOTICE));
        text->ShowWindow(notice ? SW_SHOW : SW_HIDE);
    }
}

// ---- Conflicts
// ------------------------------------------------------------------------------------------------------

int CPropOutPut::CheckFinishingConflict(std::string_view key) {
    if (!UpdateData(true))
        return 0;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    const ddb::CPrintOption* defaults = Sheet() != nullptr ? Sheet()->GetDefaultOption() : nullptr;
    const int layout = CLayoutMode::GetLayoutMode(&scratch);
    const std::string_view layoutKey = layout == 1 ? "OUT_IMFN" : layout == 2 ? "OUT_BKLT" : "";
    if (!layoutKey.empty()) {
        const ConflictResultT answer =
            CheckOptionConflict(&scratch, defaults, key, layoutKey, GetPrinterModel());
        if (answer == CONFLICT_DECLINED)
            return 0;
        if (answer == CONFLICT_RESOLVED) {
            CopyOptionValue(m_Record, &scratch, layoutKey);
            if (CPrintOptionPropPage* page =
                    Sheet() != nullptr ? Sheet()->GetPage(layout == 1 ? 29 : 11) : nullptr)
                page->SetOverviewDirty(1);
        }
    }
    const ConflictResultT answer = CheckOptionConflict(&scratch, defaults, key, "OUT_SMX", GetPrinterModel());
    if (answer == CONFLICT_DECLINED)
        return 0;
    if (answer == CONFLICT_RESOLVED)
        CopyOptionValue(m_Record, &scratch, "OUT_SMX");
    return 1;
}

int CPropOutPut::ResolveFinishingConflicts(int controlId) {
    if (!UpdateData(true))
        return 1;
    FinishingOptionT changed = FinishingOptionT::PerfectBinding;
    for (const FinishingList& list : kFinishingLists)
        if (list.controlId == controlId)
            changed = list.option;
    const rules::FinishingResolution resolution =
        rules::ResolveFinishingConflicts(CurrentFinishing(), changed);
    int result = 1;
    if (resolution.conflict) {
        SetFinishing(resolution.values);
        const std::string text = rules::FormatFinishingConflictMessage(resolution, &FinishingValueText);
        if (platform::ui::AppMessageBox(text, MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) != IDOK) {
            m_Staple = m_Accepted.staple;
            m_Punch = m_Accepted.punch;
            m_Fold = m_Accepted.fold;
            m_PerfectBinding = m_Accepted.perfectBinding;
            result = 0;
        }
        UpdateData(false);
    }
    AcceptFinishing();
    return result;
}

void CPropOutPut::OnFinishingChanged(FinishingOptionT option) {
    const FinishingList& list = ListOf(option);
    int& position = option == FinishingOptionT::Staple  ? m_Staple
                    : option == FinishingOptionT::Punch ? m_Punch
                                                        : m_Fold;
    const int previous = position; // still the position from before the change
    if (CheckFinishingConflict(list.key)) {
        ResolveFinishingConflicts(list.controlId);
        UpdateFinishingPreview();
    } else {
        position = previous;
        SetPendingFocus(list.controlId);
        UpdateData(false);
    }
    Refresh();
}

int CPropOutPut::CheckDuplexAgainstPaper(int side) {
    if (!UpdateData(true))
        return 0;
    const std::string_view typeKey = side != 0 ? "PG_PTYPEB" : "PG_PTYPE";
    const std::string_view weightKey = side != 0 ? "PG_MTWTB" : "PG_MTWT";
    const ddb::CPrintOption* defaults = Sheet() != nullptr ? Sheet()->GetDefaultOption() : nullptr;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    for (const std::string_view other : {typeKey, weightKey}) {
        const ConflictResultT answer =
            CheckOptionConflict(&scratch, defaults, "OUT_BOTH", other, GetPrinterModel());
        if (answer == CONFLICT_DECLINED) {
            SetPendingFocus(IDC_OUT_DUPLEX);
            m_Duplex = m_Accepted.duplex;
            UpdateData(false);
            return 0;
        }
        if (answer == CONFLICT_RESOLVED) {
            CopyOptionValue(m_Record, &scratch, other);
            // An adopted paper type takes the default weight, and the weight check then sees that weight.
            if (other == typeKey) {
                CopyOptionValue(m_Record, defaults, weightKey);
                CopyOptionValue(&scratch, defaults, weightKey);
            }
        }
    }
    return 1;
}

void CPropOutPut::OnDuplexChanged() {
    m_Accepted.duplex = m_Duplex; // the member still holds the position from before the change
    if (CheckDuplexAgainstPaper(0))
        CheckDuplexAgainstPaper(1);
}

void CPropOutPut::OnPunchHolesChanged() {
    UpdateFinishingPreview();
    Refresh();
}

// ---- Validation
// -----------------------------------------------------------------------------------------------------

int CPropOutPut::Validate() {
    if (!CPrintOptionPropPage::Validate())
        return 0;
    m_Accepted.duplex = m_Duplex;
    if (!CheckDuplexAgainstPaper(0) || !CheckDuplexAgainstPaper(1))
        return 0;
    for (const FinishingList& list : kFinishingLists) {
        const rules::FinishingValues before = CurrentFinishing();
        if (CheckFinishingConflict(list.key))
            continue;
        rules::FinishingValues restored = CurrentFinishing();
        restored[list.option] = before[list.option];
        SetFinishing(restored);
        SetPendingFocus(list.controlId);
        UpdateData(false);
        Refresh();
        return 0;
    }
    return 1;
}
