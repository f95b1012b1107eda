#include "PropLayout.h"

#include "device/PageInfo.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "resources/StringIds.h"
#include "sheet/PrintOptionPropSheet.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using sheet::ControlValue;
using sheet::PageBinding;

static_assert(IDC_LAYOUT_RADIO_NONE == IDC_LAYOUT_NONE &&
                  IDC_LAYOUT_RADIO_IMPOSITION == IDC_LAYOUT_IMPOSITION &&
                  IDC_LAYOUT_RADIO_BOOKLET == IDC_LAYOUT_BOOKLET &&
                  IDC_LAYOUT_RADIO_REPEAT == IDC_LAYOUT_REPEAT,
              "the template's radios are the layout choice of every layout page");

constexpr std::array<OptionKey, 3> kModeKeys{key::OUT_IMPO, key::OUT_BKLP, key::RPT_RPTP};
// The options a mode change may change in the record through its conflict checks.
constexpr std::array<OptionKey, 5> kCheckedKeys{
    key::PG_RECDV, key::BUILD_COVER_FRONT, key::BUILD_COVER_REVERSE, key::BUILD_EXPG, key::BUILD_NEW_SHEET};
// The four layout pages, in the order their edited marks are cleared.
constexpr int kLayoutPageTypes[] = {PageType_Booklet, PageType_RepeatPrint, PageType_Imposition,
                                    PageType_Layout};

constexpr PageBinding kLayoutBindings[] = {CPropLayout::LayoutModeBinding()};

// The three mode options as the row's text: "OUT_IMPO OUT_BKLP RPT_RPTP".
std::string ModeKeysText(int impo, int booklet, int repeat) {
    return std::to_string(impo) + " " + std::to_string(booklet) + " " + std::to_string(repeat);
}
// The mode's own values of the three options (its key 1, the others 0; all 0 for no layout).
std::string ModeKeysText(int mode) {
    return ModeKeysText(mode == LAYOUT_IMPOSITION ? 1 : 0, mode == LAYOUT_BOOKLET ? 1 : 0,
                        mode == LAYOUT_REPEAT ? 1 : 0);
}

} // namespace

CPropLayout::CPropLayout() : CPrintOptionPropPage(IDD_PROP_LAYOUT) {}

CPropLayout::CPropLayout(UINT dialogTemplateId) : CPrintOptionPropPage(dialogTemplateId) {}

std::span<const PageBinding> CPropLayout::GetBindings() const {
    return kLayoutBindings;
}

ControlValue CPropLayout::LoadLayoutModeRow(sheet::ListSource&, const ddb::CPrintOption& record) {
    return {CLayoutMode::GetLayoutMode(&record),
            ModeKeysText(sheet::RecordInt(record, kModeKeys[0]), sheet::RecordInt(record, kModeKeys[1]),
                         sheet::RecordInt(record, kModeKeys[2]))};
}

// The three options as the row's text says, where that text is of the mode shown; else the mode shown as
// its one key (a radio checked without the text following: the mode shown wins; none for no radio).
void CPropLayout::StoreLayoutModeRow(sheet::ListSource&, const ControlValue& value,
                                     ddb::CPrintOption& record) {
    int keys[3] = {};
    if (std::sscanf(value.text.c_str(), "%d %d %d", &keys[0], &keys[1], &keys[2]) == 3) {
        ddb::CPrintOption shown;
        for (std::size_t i = 0; i < kModeKeys.size(); ++i)
            sheet::WriteRecordInt(shown, kModeKeys[i], keys[i]);
        if (CLayoutMode::GetLayoutMode(&shown) == value.number) {
            for (std::size_t i = 0; i < kModeKeys.size(); ++i)
                if (sheet::RecordInt(record, kModeKeys[i]) != keys[i])
                    sheet::WriteRecordInt(record, kModeKeys[i], keys[i]);
            return;
        }
    }
    CLayoutMode::SetLayoutMode(value.number, &record);
}

int CPropLayout::LayoutMode() {
    return BindingNumber(IDC_LAYOUT_RADIO_NONE);
}

// A mode other than the one shown stands for its own key values; the mode shown keeps the values it stands
// for (a record shown again keeps its bytes).
void CPropLayout::SetLayoutMode(int mode) {
    ControlValue& value = BindingValue(IDC_LAYOUT_RADIO_NONE);
    if (value.number == mode)
        return;
    value.number = mode;
    value.text = ModeKeysText(mode);
}

BOOL CPropLayout::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    if (Sheet() != nullptr)
        Sheet()->m_InitialLayoutMode = LayoutMode();
    return TRUE;
}

BOOL CPropLayout::OnSetActive() {
    const int mode = SheetMode();
    if (mode == SheetMode_JobBulkEdit) {
        if (CWnd* box = GetControl(IDC_LAYOUT_MODE_BOX); box != nullptr && Sheet() != nullptr)
            box->SendMessage(BM_SETCHECK, Sheet()->GetLayoutCheck() != 0 ? BST_CHECKED : BST_UNCHECKED);
    } else if (mode == SheetMode_TempEdit || mode == SheetMode_OneBitTemp) {
        if (CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(IDC_LAYOUT_MODE_BOX)) {
            bool any = false;
            for (OptionKey key : kModeKeys)
                any = any || GetOptionFlag(m_Record, key) == 2;
            box->SetChecked(any ? 1 : 0);
        }
    }
    return CPrintOptionPropPage::OnSetActive();
}

void CPropLayout::CreateLumpCheckButton(const PageInfoItem& item, RECT rect) {
    CPrintOptionPropPage::CreateLumpCheckButton(item, rect);
    if (item.ControlId != IDC_LAYOUT_RADIO_NONE)
        return;
    std::vector<std::string> keys(kModeKeys.begin(), kModeKeys.end());
    for (const auto& button : m_LumpButtons)
        if (button->m_hWnd != nullptr && button->GetDlgCtrlID() == IDC_LAYOUT_MODE_BOX) {
            button->SetCheck(Sheet() != nullptr && Sheet()->GetLayoutCheck() != 0 ? BST_CHECKED
                                                                                  : BST_UNCHECKED);
            button->SetKeyList(keys);
        }
}

void CPropLayout::CommitForceWriteFlags() {
    CPrintOptionPropPage::CommitForceWriteFlags();
    if (!UsesForceWriteColumn() || !HasForceWriteCheckBoxes() || m_Record == nullptr)
        return;
    CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(IDC_LAYOUT_MODE_BOX);
    if (box == nullptr)
        return;
    const int state = box->IsChecked() != 0 ? 2 : 1;
    for (OptionKey key : kModeKeys)
        if ((GetOptionFlag(m_Record, key) == 2) != (state == 2)) // unchanged flags keep their bytes
            SetOptionFlag(m_Record, key, state);
}

void CPropLayout::CopyCheckedOptions(ddb::CPrintOption* destination) {
    CPrintOptionPropPage::CopyCheckedOptions(destination);
    if (destination != nullptr && Sheet() != nullptr && Sheet()->GetLayoutCheck() != 0)
        CLayoutMode::SetLayoutMode(CLayoutMode::GetLayoutMode(m_Record), destination);
}

void CPropLayout::ShowDefaults() {
    CPrintOptionPropPage::ShowDefaults();
    ApplyLayoutMode(LayoutMode());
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

// A radio click: the chosen mode stands for its own key; "しない" is taken at once, another mode only when
// the page's validation passes (else the base shows the mode before again). The sheet's imposition flag of
// the build-option mode is set by the click, so that the confirmation asks.
int CPropLayout::CheckBindingChange(const PageBinding& row, const ControlValue& before) {
    if (row.controlId != IDC_LAYOUT_RADIO_NONE)
        return 1;
    const int mode = LayoutMode();
    if (mode < LAYOUT_NONE)
        return 1;
    m_PrevLayoutMode = before.number;
    BindingValue(IDC_LAYOUT_RADIO_NONE).text = ModeKeysText(mode);
    StoreLayoutCheck();
    if (mode == LAYOUT_IMPOSITION && SheetMode() == SheetMode_BuildOpt && Sheet() != nullptr)
        Sheet()->m_ImpositionForBuild = 1;
    if (mode == LAYOUT_NONE)
        return 1;
    m_ValidatingClick = true;
    const int answer = Validate();
    m_ValidatingClick = false;
    return answer;
}

void CPropLayout::OnBindingChanged(const PageBinding& row) {
    if (row.controlId == IDC_LAYOUT_RADIO_NONE && LayoutMode() >= LAYOUT_NONE)
        ApplyLayoutMode(LayoutMode());
}

// The checks may adopt other options into the record; a later refusal undoes what earlier checks of this
// validation adopted, so a refused mode change leaves the record as it was.
int CPropLayout::Validate() {
    StoreLayoutCheck();
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    ddb::CPrintOption before;
    if (m_Record != nullptr)
        before = *m_Record;
    if (ConfirmBuildImposition() && CheckSpecialPageConflicts() && CheckRecordSplitConflict() &&
        CheckNewSheetConflict())
        return 1;
    if (m_Record != nullptr)
        for (OptionKey key : kCheckedKeys)
            CopyOptionValue(m_Record, &before, key);
    return 0;
}

// A click's validation sees the mode before the click here (its conflict checks see the mode chosen): the
// question comes when the page is committed with imposition chosen, on the way to the imposition page,
// after the conflict questions of the click.
int CPropLayout::ConfirmBuildImposition() {
    const int mode = m_ValidatingClick ? m_PrevLayoutMode : LayoutMode();
    if (SheetMode() != SheetMode_BuildOpt || mode != LAYOUT_IMPOSITION || Sheet() == nullptr ||
        Sheet()->m_ImpositionForBuild == 0)
        return 1;
    if (AskWarning(IDS_LAYOUT_BUILD_IMPOSITION, {}) == 0) {
        RevertLayoutMode();
        if (m_hWnd != nullptr)
            UpdateData(false);
        ShowLayoutModePage(LayoutMode());
        return 0;
    }
    CPrintOptionPropSheet::SetPageBuildCommonFlag(PageType_Imposition);
    Sheet()->m_ImpositionForBuild = 0;
    return 1;
}

int CPropLayout::CheckRecordSplitConflict() {
    return CheckModeAgainst({key::PG_RECDV});
}

int CPropLayout::CheckSpecialPageConflicts() {
    return CheckModeAgainst({key::BUILD_COVER_FRONT, key::BUILD_COVER_REVERSE, key::BUILD_EXPG});
}

int CPropLayout::CheckNewSheetConflict() {
    return CheckModeAgainst({key::BUILD_NEW_SHEET});
}

int CPropLayout::CheckModeAgainst(std::initializer_list<OptionKey> otherKeys) {
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    const std::string layoutKey = CLayoutMode::GetLayoutModeKey(LayoutMode());
    if (layoutKey.empty() ||
        RunConflictChain(optionmodel::ReadOptionKey(layoutKey),
                         std::span<const OptionKey>(otherKeys.begin(), otherKeys.size())))
        return 1;
    RevertLayoutMode();
    if (m_hWnd != nullptr)
        UpdateData(false);
    ShowLayoutModePage(LayoutMode());
    return 0;
}

void CPropLayout::StoreLayoutCheck() {
    if (SheetMode() != SheetMode_JobBulkEdit || Sheet() == nullptr)
        return;
    if (CWnd* box = GetControl(IDC_LAYOUT_MODE_BOX))
        Sheet()->SetLayoutCheck(box->SendMessage(BM_GETCHECK) == BST_CHECKED ? 1 : 0);
}

void CPropLayout::RevertLayoutMode() {
    SetLayoutMode(SheetMode() == SheetMode_JobBulkEdit ? LAYOUT_NONE : m_PrevLayoutMode);
}

void CPropLayout::SetModeRadios(int mode, int focus) {
    if (mode < LAYOUT_NONE || mode > LAYOUT_REPEAT || m_hWnd == nullptr)
        return;
    const PageBinding& radios = kLayoutBindings[0];
    for (int i = LAYOUT_NONE; i <= LAYOUT_REPEAT; ++i)
        if (CWnd* radio = GetDlgItem(sheet::RadioButtonId(radios, i))) {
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
    // The sheet's page of the mode; where the page-information file gives the sheet no page of that mode, its
    // first layout page, which then shows the mode (a page that is active already needs no change).
    const int position = sheet->LayoutModeTabIndex(mode);
    const int answer = position >= 0 ? sheet->SelectPage(position) : 0;
    if (answer != 0)
        if (auto* active = dynamic_cast<CPropLayout*>(sheet->GetActivePage()))
            active->SetModeRadios(mode, 0);
    return answer;
}

void CPropLayout::ApplyLayoutMode(int mode) {
    SetLayoutMode(mode);
    if (ShowLayoutModePage(mode) == 0) {
        SetLayoutMode(m_PrevLayoutMode);
        if (m_hWnd != nullptr)
            UpdateData(false);
    }
    if (Sheet() != nullptr)
        Sheet()->m_InitialLayoutMode = LayoutMode();
}
