#include "PropLayout.h"

#include "LayoutResources.h"

#include "device/LayoutMode.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "rules/ConflictCheck.h"
#include "sheet/PrintOptionPropSheet.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> kModeKeys{"OUT_IMPO", "OUT_BKLP", "RPT_RPTP"};
// The options a mode change may change in the record through its conflict checks.
constexpr std::array<std::string_view, 5> kCheckedKeys{"PG_RECDV", "BUILD_COVER_FRONT", "BUILD_COVER_REVERSE",
                                                       "BUILD_EXPG", "BUILD_NEW_SHEET"};
// The page types of the four layout pages, in the order their edited marks are cleared.
constexpr int kLayoutPageTypes[] = {11, 17, 29, 40};
constexpr int kImpositionPageType = 29;

CPrintOptionPropSheet* Sheet() {
    return g_PrintOptionPropSheet;
}

int SheetModeNow() {
    return Sheet() != nullptr ? static_cast<int>(Sheet()->m_SheetMode) : SheetMode_Printer;
}

} // namespace

UI_MESSAGE_MAP(CPropLayout, CPrintOptionPropPage,
               Control<&CPropLayout::OnNoLayout>(BN_CLICKED, IDC_LAYOUT_RADIO_NONE),
               Control<&CPropLayout::OnImposition>(BN_CLICKED, IDC_LAYOUT_RADIO_IMPOSITION),
               Control<&CPropLayout::OnBooklet>(BN_CLICKED, IDC_LAYOUT_RADIO_BOOKLET),
               Control<&CPropLayout::OnRepeatPrint>(BN_CLICKED, IDC_LAYOUT_RADIO_REPEAT))

CPropLayout::CPropLayout() : CPrintOptionPropPage(IDD_PROP_LAYOUT) {}

CPropLayout::CPropLayout(UINT dialogTemplateId) : CPrintOptionPropPage(dialogTemplateId) {}

void CPropLayout::DoDataExchange(CDataExchange* dx) {
    CPrintOptionPropPage::DoDataExchange(dx);
    DDX_Radio(dx, IDC_LAYOUT_RADIO_NONE, m_LayoutMode);
}

BOOL CPropLayout::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    LoadFromRecord();
    if (!UpdateData(false))
        return FALSE;
    if (Sheet() != nullptr)
        Sheet()->m_InitialLayoutMode = m_LayoutMode;
    return TRUE;
}

BOOL CPropLayout::OnSetActive() {
    const int mode = SheetModeNow();
    if (mode == SheetMode_JobBulkEdit) {
        if (CWnd* box = GetControl(IDC_LAYOUT_MODE_BOX); box != nullptr && Sheet() != nullptr)
            box->SendMessage(BM_SETCHECK, Sheet()->GetLayoutCheck() != 0 ? BST_CHECKED : BST_UNCHECKED);
    } else if (mode == SheetMode_TempEdit || mode == SheetMode_OneBitTemp) {
        if (CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(IDC_LAYOUT_MODE_BOX)) {
            bool any = false;
            for (std::string_view key : kModeKeys)
                any = any || GetOptionFlag(m_Record, key) == 2;
            box->SetChecked(any ? 1 : 0);
        }
    }
    return CPrintOptionPropPage::OnSetActive();
}

void CPropLayout::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    m_LayoutMode = CLayoutMode::GetLayoutMode(m_Record);
    m_ModeChosen = 0;
}

// The mode's three keys are written when the user chose a mode or the shown mode differs from the record's:
// a record the page merely showed keeps its bytes, also where it holds more than one mode key set.
void CPropLayout::StoreToRecord(ddb::CPrintOption* record) {
    if (record == nullptr || (m_LayoutMode < 0 && m_ModeChosen == 0)) // never loaded: nothing to store
        return;
    const int mode = m_LayoutMode < 0 ? 0 : m_LayoutMode;
    if (m_ModeChosen != 0 || mode != CLayoutMode::GetLayoutMode(record))
        CLayoutMode::SetLayoutMode(mode, record);
}

void CPropLayout::CommitForceWriteFlags() {
    CPrintOptionPropPage::CommitForceWriteFlags();
    if (!UsesForceWriteColumn() || !HasForceWriteCheckBoxes() || m_Record == nullptr)
        return;
    CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(IDC_LAYOUT_MODE_BOX);
    if (box == nullptr)
        return;
    const int state = box->IsChecked() != 0 ? 2 : 1;
    for (std::string_view key : kModeKeys)
        if ((GetOptionFlag(m_Record, key) == 2) != (state == 2)) // unchanged flags keep their bytes
            SetOptionFlag(m_Record, key, state);
}

void CPropLayout::CopyCheckedOptions(ddb::CPrintOption* destination) {
    CPrintOptionPropPage::CopyCheckedOptions(destination);
    if (destination != nullptr && Sheet() != nullptr && Sheet()->GetLayoutCheck() != 0)
        CLayoutMode::SetLayoutMode(CLayoutMode::GetLayoutMode(m_Record), destination);
}

void CPropLayout::Refresh() {
    if (!UpdateData(true))
        return;
    CPrintOptionPropPage::Refresh();
}

void CPropLayout::ShowDefaults() {
    CPrintOptionPropPage::ShowDefaults();
    ApplyLayoutMode(m_LayoutMode);
}

void CPropLayout::ClearEditedMark() {
    if (HasEditedMark() != 0 && Sheet() != nullptr) {
        Sheet()->SetLayoutCheck(1);
        if (CWnd* box = GetControl(IDC_LAYOUT_MODE_BOX))
            box->SendMessage(BM_SETCHECK, BST_CHECKED);
        for (int pageType : kLayoutPageTypes)
            if (CPrintOptionPropPage* page = Sheet()->GetPage(pageType))
                page->SetEditedMark(0);
    }
    CPrintOptionPropPage::ClearEditedMark();
}

int CPropLayout::UpdateDataAndFlag() {
    const int result = CPrintOptionPropPage::UpdateDataAndFlag();
    ApplyLayoutMode(CLayoutMode::GetLayoutMode(m_Record));
    return result;
}

// ---- Choosing a mode
// ------------------------------------------------------------------------------------------------

void CPropLayout::OnModeClicked(int mode) {
    CWnd* radio = GetDlgItem(IDC_LAYOUT_RADIO_NONE + mode);
    if (radio == nullptr || radio->SendMessage(BM_GETCHECK) != BST_CHECKED)
        return;
    m_PrevLayoutMode = m_LayoutMode; // the exchange has not run: still the mode before the click
    m_ModeChosen = 1;
    StoreLayoutCheck();
    if (mode == LAYOUT_IMPOSITION && SheetModeNow() == SheetMode_BuildOpt && Sheet() != nullptr)
        Sheet()->m_ImpositionForBuild = 1;
    if (mode == LAYOUT_NONE) {
        ApplyLayoutMode(LAYOUT_NONE);
        return;
    }
    if (Validate()) {
        ApplyLayoutMode(mode);
    } else {
        m_LayoutMode = m_PrevLayoutMode;
        UpdateData(false);
    }
}

int CPropLayout::Validate() {
    StoreLayoutCheck();
    // The mode the radios show now (a radio click validates before the exchange has run).
    if (!UpdateData(true))
        return 0;
    // The checks may adopt other options into the record; a later refusal undoes what earlier checks of
    // this validation adopted, so a refused mode change leaves the record as it was.
    ddb::CPrintOption before;
    if (m_Record != nullptr)
        before = *m_Record;
    if (ConfirmBuildImposition() && CheckSpecialPageConflicts() && CheckRecordSplitConflict() &&
        CheckNewSheetConflict())
        return 1;
    if (m_Record != nullptr)
        for (std::string_view key : kCheckedKeys)
            CopyOptionValue(m_Record, &before, key);
    return 0;
}

int CPropLayout::ConfirmBuildImposition() {
    if (SheetModeNow() != SheetMode_BuildOpt || m_LayoutMode != LAYOUT_IMPOSITION || Sheet() == nullptr ||
        Sheet()->m_ImpositionForBuild == 0)
        return 1;
    if (AskWarning(IDS_LAYOUT_BUILD_IMPOSITION, {}) == 0) {
        RevertLayoutMode();
        UpdateData(false);
        ShowLayoutModePage(m_LayoutMode);
        return 0;
    }
    CPrintOptionPropSheet::SetPageBuildCommonFlag(kImpositionPageType);
    Sheet()->m_ImpositionForBuild = 0;
    return 1;
}

int CPropLayout::CheckRecordSplitConflict() {
    return CheckModeAgainst({"PG_RECDV"});
}

int CPropLayout::CheckSpecialPageConflicts() {
    return CheckModeAgainst({"BUILD_COVER_FRONT", "BUILD_COVER_REVERSE", "BUILD_EXPG"});
}

int CPropLayout::CheckNewSheetConflict() {
    return CheckModeAgainst({"BUILD_NEW_SHEET"});
}

int CPropLayout::CheckModeAgainst(std::initializer_list<std::string_view> otherKeys) {
    if (!UpdateData(true))
        return 0;
    const std::string layoutKey = CLayoutMode::GetLayoutModeKey(m_LayoutMode);
    if (layoutKey.empty())
        return 1;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    for (std::string_view other : otherKeys) {
        if (AskConflict(scratch, layoutKey, other) == CONFLICT_DECLINED) {
            RevertLayoutMode();
            UpdateData(false);
            ShowLayoutModePage(m_LayoutMode);
            return 0;
        }
    }
    return 1;
}

void CPropLayout::StoreLayoutCheck() {
    if (SheetModeNow() != SheetMode_JobBulkEdit || Sheet() == nullptr)
        return;
    if (CWnd* box = GetControl(IDC_LAYOUT_MODE_BOX))
        Sheet()->SetLayoutCheck(box->SendMessage(BM_GETCHECK) == BST_CHECKED ? 1 : 0);
}

void CPropLayout::RevertLayoutMode() {
    m_LayoutMode = SheetModeNow() == SheetMode_JobBulkEdit ? LAYOUT_NONE : m_PrevLayoutMode;
}

void CPropLayout::SetModeRadios(int mode, int focus) {
    if (mode < LAYOUT_NONE || mode > LAYOUT_REPEAT || m_hWnd == nullptr)
        return;
    for (int i = LAYOUT_NONE; i <= LAYOUT_REPEAT; ++i)
        if (CWnd* radio = GetDlgItem(IDC_LAYOUT_RADIO_NONE + i)) {
            radio->SendMessage(BM_SETCHECK, i == mode ? BST_CHECKED : BST_UNCHECKED);
            if (i == mode && focus != 0)
                radio->SetFocus();
        }
}

int CPropLayout::ShowLayoutModePage(int mode) {
    CPrintOptionPropSheet* sheet = Sheet();
    if (sheet == nullptr)
        return 0;
    if (auto* active = dynamic_cast<CPropLayout*>(sheet->GetActivePage()))
        active->SetModeRadios(mode, 0);
    // The page of the mode (the layout page itself while the sheet has no page of that mode); a page that
    // is active already needs no change.
    CPrintOptionPropPage* target = sheet->GetPage(CLayoutMode::LayoutModeToPage(mode));
    if (target == nullptr)
        target = sheet->GetPage(CLayoutMode::LayoutModeToPage(LAYOUT_NONE));
    int answer = 0;
    if (target != nullptr && target == sheet->GetActivePage()) {
        answer = 1;
    } else {
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            if (sheet->CPropertySheet::GetPage(i) == target)
                answer = sheet->SelectPage(i);
    }
    if (answer != 0)
        if (auto* active = dynamic_cast<CPropLayout*>(sheet->GetActivePage()))
            active->SetModeRadios(mode, 0);
    return answer;
}

void CPropLayout::ApplyLayoutMode(int mode) {
    m_LayoutMode = mode;
    if (ShowLayoutModePage(mode) == 0) {
        m_LayoutMode = m_PrevLayoutMode;
        UpdateData(false);
    }
    if (Sheet() != nullptr)
        Sheet()->m_InitialLayoutMode = m_LayoutMode;
}
