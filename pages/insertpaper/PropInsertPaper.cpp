/*
 * Drives the inserted paper page from one binding table, so the page base loads, checks and stores
 * every control. The page adds the section icons at dialog setup and keeps the two insertion boxes
 * of one option in step: their bound states after a click and, in the job bulk-edit mode, their
 * column checks each time the page is shown. It also exposes each row's list fill and reload as
 * named operations that look the row up by control id.
 */
#include "PropInsertPaper.h"

#include "InsertPaperResources.h"

#include "controls/CheckColumn.h"
#include "resources/StringIds.h"

namespace {

using namespace sheet;

// A record value outside 1 to 9999 loads as 1 in the unit edit, and a typed count outside the
// range is refused on OK.
constexpr int kUnitMin = 1;
constexpr int kUnitMax = 9999;

// The trays of the insertions: the sheet's trays with the special tray where the sheet offers it.
constexpr std::uint8_t kInsertTrays = TrayOffer_Special;

// The hidden insertion box first: the two rows stand for one option and hold the same state.
constexpr PageBinding kInsertPaperBindings[] = {
    StateCheckBinding(IDC_INS_PER_UNIT, key::OUT_SPRT),
    StateCheckBinding(IDC_INS_PER_SET, key::OUT_SPRT),
    IntEditBinding(IDC_INS_UNIT, key::OUT_SSET, kUnitMin, kUnitMax, kUnitMin, IDS_OUTPUT_OFFSET_UNIT_RANGE,
                   4),
    ChoiceBinding(IDC_INS_POSITION, key::OUT_SPOS, ChoicePolicyT::RawIndex),
    TrayBinding(IDC_INS_SET_TRAY, key::OUT_STRAY, kInsertTrays),
    StockBinding(IDC_INS_SET_STOCK_EDIT, IDC_INS_SET_STOCK_COMBO, IDC_INS_SET_STOCK_BUTTON, stock::ST_S),
    StateCheckBinding(IDC_INS_AT_START, key::OUT_BLPF),
    TrayBinding(IDC_INS_START_TRAY, key::OUT_BPFT, kInsertTrays),
    StockBinding(IDC_INS_START_STOCK_EDIT, IDC_INS_START_STOCK_COMBO, IDC_INS_START_STOCK_BUTTON,
                 stock::ST_BF),
    StateCheckBinding(IDC_INS_AT_END, key::OUT_BLPB),
    TrayBinding(IDC_INS_END_TRAY, key::OUT_BPBT, kInsertTrays),
    StockBinding(IDC_INS_END_STOCK_EDIT, IDC_INS_END_STOCK_COMBO, IDC_INS_END_STOCK_BUTTON, stock::ST_BB),
};

} // namespace

CPropInsertPaper::CPropInsertPaper() : CPrintOptionPropPage(IDD_PROP_INSERTPAPER) {}

std::span<const PageBinding> CPropInsertPaper::GetBindings() const {
    return kInsertPaperBindings;
}

BOOL CPropInsertPaper::OnInitDialog() {
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    // Icons go on after the base setup because the icon controls exist only then.
    ShowSectionIcons();
    return result;
}

void CPropInsertPaper::ShowSectionIcons() {
    const std::pair<int, UINT> icons[] = {{IDC_INS_SET_ICON, IDI_INS_PER_SET},
                                          {IDC_INS_START_ICON, IDI_INS_AT_START},
                                          {IDC_INS_END_ICON, IDI_INS_AT_END},
                                          {IDC_INS_NOTE_ICON, IDI_INS_NOTE}};
    for (const auto& [controlId, iconId] : icons)
        ShowIcon(static_cast<CStatic*>(GetDlgItem(controlId)), iconId, 1);
}

BOOL CPropInsertPaper::OnSetActive() {
    const BOOL result = CPrintOptionPropPage::OnSetActive();
    // Runs on every activation, after the base has shown the page, so the column checks match
    // whichever box the page information left visible.
    MirrorInsertKindCheck();
    return result;
}

// Both insertion boxes stand for one choice: in the job bulk-edit mode the column check of the visible one is
// the other's too.
void CPropInsertPaper::MirrorInsertKindCheck() {
    if (SheetMode() != SheetMode_JobBulkEdit || m_hWnd == nullptr)
        return;
    CWnd* perUnit = GetDlgItem(IDC_INS_PER_UNIT);
    const bool perUnitShown = perUnit != nullptr && perUnit->IsWindowVisible();
    // The visible box is the source: with the per-unit box shown, its check goes to the per-set
    // box; otherwise the per-set box's check goes to the per-unit box.
    const int shown = perUnitShown ? IDC_INS_PER_UNIT : IDC_INS_PER_SET;
    const int other = perUnitShown ? IDC_INS_PER_SET : IDC_INS_PER_UNIT;
    CWnd* from = FindLumpButtonOfControl(shown);
    CWnd* to = FindLumpButtonOfControl(other);
    if (from != nullptr && to != nullptr)
        to->SendMessage(BM_SETCHECK, from->SendMessage(BM_GETCHECK));
}

// A click on one insertion box is the other's state too.
void CPropInsertPaper::OnBindingChanged(const PageBinding& row) {
    if (row.controlId != IDC_INS_PER_UNIT && row.controlId != IDC_INS_PER_SET)
        return;
    const int other = row.controlId == IDC_INS_PER_UNIT ? IDC_INS_PER_SET : IDC_INS_PER_UNIT;
    // Example: clicking the per-set box off sets its row to 0, so the per-unit row gets 0 too;
    // UpdateData then writes both values back to the controls, so the hidden box shows the same
    // check.
    BindingValue(other).number = BindingNumber(row.controlId);
    if (m_hWnd != nullptr)
        UpdateData(false);
}

int CPropInsertPaper::Validate() {
    return ValidateUnitCount();
}

// The unit count's row check (message 18504 with 1 and 9999, the edit focused) while the edit is usable.
int CPropInsertPaper::ValidateUnitCount() {
    // The range check, its message and the focus all come from the unit row of the table; this
    // step adds nothing to the base's check.
    return CPrintOptionPropPage::Validate();
}

void CPropInsertPaper::FillSetTrayList() {
    FillRow(IDC_INS_SET_TRAY);
}
void CPropInsertPaper::FillPositionList() {
    FillRow(IDC_INS_POSITION);
}
void CPropInsertPaper::FillStartTrayList() {
    FillRow(IDC_INS_START_TRAY);
}
void CPropInsertPaper::FillEndTrayList() {
    FillRow(IDC_INS_END_TRAY);
}
void CPropInsertPaper::LoadUnitCount() {
    ReloadRow(IDC_INS_UNIT);
}
void CPropInsertPaper::LoadPerSet() {
    ReloadRow(IDC_INS_PER_UNIT);
    ReloadRow(IDC_INS_PER_SET);
}
void CPropInsertPaper::LoadAtStart() {
    ReloadRow(IDC_INS_AT_START);
}
void CPropInsertPaper::LoadAtEnd() {
    ReloadRow(IDC_INS_AT_END);
}

// Looks up the table row by control id and refills its list; an id without a row does nothing.
void CPropInsertPaper::FillRow(int controlId) {
    if (const PageBinding* row = FindRow(controlId))
        FillRowList(*row);
}
// Reloads the row from the page's record; nothing happens without a row or a record.
void CPropInsertPaper::ReloadRow(int controlId) {
    if (const PageBinding* row = FindRow(controlId); row != nullptr && m_Record != nullptr)
        LoadRow(*row, *m_Record);
}
