#include "PropSpecial.h"

#include "SpecialResources.h"
#include "SpecialPagesDialog.h"

#include <array>

namespace {

using namespace sheet;

constexpr int kSpecialTray = 9; // the special tray: a cover fed from it is not printed on

// Each cover and special-pages box is checked against the record's layout mode and then mixed sizes, when it
// is clicked and again on every leave (kSpecialLeaveChecks), whatever it shows; refused on leaving, the box
// goes back to its state before its last click (the loaded one without a click).
constexpr PageBinding CheckedBox(PageBinding b) {
    return WhenRefusedOnLeave(CheckedAgainst(CheckedAgainstLayoutMode(b), key::OUT_SMX),
                              RefusedOnLeaveT::BeforeLastChange);
}

// The three boxes show the stored value as the exchange hands it to them (a 2 ticked, as the two-state box
// shows it; a value outside 0..2 clear); a cover stores 1 when ticked, the special-pages box its state. The
// cover rows are bulk-stored under the box of their print list, which the page information gives an item; the
// special-pages box has an item of its own.
constexpr PageBinding kSpecialBindings[] = {
    BulkUnder(CheckedBox(CheckBinding(IDC_SPECIAL_FRONT_COVER, key::BUILD_COVER_FRONT, CheckLoadT::Raw)),
              IDC_SPECIAL_FRONT_PRINT),
    ChoiceBinding(IDC_SPECIAL_FRONT_PRINT, key::BUILD_PFCS_TAG, ChoicePolicyT::RawIndex),
    BulkUnder(
        TrayBinding(IDC_SPECIAL_FRONT_TRAY, key::BUILD_COVER_TRAY_F, TrayOffer_JobTray | TrayOffer_Special),
        IDC_SPECIAL_FRONT_PRINT),
    BulkUnder(StockBinding(IDC_SPECIAL_FRONT_STOCK_EDIT, IDC_SPECIAL_FRONT_STOCK_COMBO,
                           IDC_SPECIAL_FRONT_STOCK_BUTTON, stock::ST_FC),
              IDC_SPECIAL_FRONT_PRINT),
    BulkUnder(CheckedBox(CheckBinding(IDC_SPECIAL_BACK_COVER, key::BUILD_COVER_REVERSE, CheckLoadT::Raw)),
              IDC_SPECIAL_BACK_PRINT),
    ChoiceBinding(IDC_SPECIAL_BACK_PRINT, key::BUILD_PBCS_TAG, ChoicePolicyT::RawIndex),
    BulkUnder(
        TrayBinding(IDC_SPECIAL_BACK_TRAY, key::BUILD_COVER_TRAY_R, TrayOffer_JobTray | TrayOffer_Special),
        IDC_SPECIAL_BACK_PRINT),
    BulkUnder(StockBinding(IDC_SPECIAL_BACK_STOCK_EDIT, IDC_SPECIAL_BACK_STOCK_COMBO,
                           IDC_SPECIAL_BACK_STOCK_BUTTON, stock::ST_BC),
              IDC_SPECIAL_BACK_PRINT),
    CheckedBox(StateCheckBinding(IDC_SPECIAL_PAGES, key::BUILD_EXPG)),
};

// One of the two checks of a box (ToggleOptionWithRules, ToggleWithMixedSizes) as leaving runs it, with the
// state the record holds as the state before.
template <bool (CPropSpecial::*Check)(int, OptionKey, int)>
int RecheckBox(CPrintOptionPropPage& page, const PageBinding& row, const ControlValue& before) {
    return (static_cast<CPropSpecial&>(page).*Check)(row.controlId, row.key, before.number) ? 1 : 0;
}
constexpr auto kAgainstLayout = &RecheckBox<&CPropSpecial::ToggleOptionWithRules>;
constexpr auto kAgainstMixedSizes = &RecheckBox<&CPropSpecial::ToggleWithMixedSizes>;

// Leaving checks the boxes against the layout mode, box after box, and only then against mixed sizes, box
// after box; a refused box goes back to its state before its last click, with the focus.
constexpr LeaveCheck kSpecialLeaveChecks[] = {
    RecheckRow(IDC_SPECIAL_FRONT_COVER, kAgainstLayout),
    RecheckRow(IDC_SPECIAL_BACK_COVER, kAgainstLayout),
    RecheckRow(IDC_SPECIAL_PAGES, kAgainstLayout),
    RecheckRow(IDC_SPECIAL_FRONT_COVER, kAgainstMixedSizes),
    RecheckRow(IDC_SPECIAL_BACK_COVER, kAgainstMixedSizes),
    RecheckRow(IDC_SPECIAL_PAGES, kAgainstMixedSizes),
};

// Each tray list with the print list whose side the special tray decides.
struct CoverTray {
    int trayId;
    int printId;
};
constexpr std::array<CoverTray, 2> kCoverTrays = {{
    {IDC_SPECIAL_FRONT_TRAY, IDC_SPECIAL_FRONT_PRINT},
    {IDC_SPECIAL_BACK_TRAY, IDC_SPECIAL_BACK_PRINT},
}};

} // namespace

UI_MESSAGE_MAP(CPropSpecial, CPrintOptionPropPage,
               Control<&CPropSpecial::OnEditSpecialPages>(BN_CLICKED, IDC_SPECIAL_PAGES_EDIT))

CPropSpecial::CPropSpecial() : CPrintOptionPropPage(IDD_PROP_SPECIAL) {}

std::span<const PageBinding> CPropSpecial::GetBindings() const {
    return kSpecialBindings;
}

std::span<const LeaveCheck> CPropSpecial::GetLeaveChecks() const {
    return kSpecialLeaveChecks;
}

BOOL CPropSpecial::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    ShowCoverIcons();
    return TRUE;
}

// ---- The page's own operations

void CPropSpecial::FillCoverPrintCombo(int) {
    FillBoundLists();
}
void CPropSpecial::FillCoverTrayCombo(int) {
    FillBoundLists();
}
void CPropSpecial::LoadFrontCoverCheck() {
    LoadRowOf(IDC_SPECIAL_FRONT_COVER);
}
void CPropSpecial::LoadBackCoverCheck() {
    LoadRowOf(IDC_SPECIAL_BACK_COVER);
}
void CPropSpecial::LoadSpecialPagesCheck() {
    LoadRowOf(IDC_SPECIAL_PAGES);
}
void CPropSpecial::LoadFrontCoverStock() {
    LoadRowOf(IDC_SPECIAL_FRONT_STOCK_EDIT);
}
void CPropSpecial::LoadBackCoverStock() {
    LoadRowOf(IDC_SPECIAL_BACK_STOCK_EDIT);
}
void CPropSpecial::StoreFrontCoverStock(ddb::CPrintOption* record) {
    StoreRowOf(IDC_SPECIAL_FRONT_STOCK_EDIT, record);
}
void CPropSpecial::StoreBackCoverStock(ddb::CPrintOption* record) {
    StoreRowOf(IDC_SPECIAL_BACK_STOCK_EDIT, record);
}

void CPropSpecial::ShowCoverIcons() {
    const std::array<std::pair<int, UINT>, 3> icons = {
        {{IDC_SPECIAL_FRONT_ICON, IDI_SPECIAL_FRONT_COVER},
         {IDC_SPECIAL_BACK_ICON, IDI_SPECIAL_BACK_COVER},
         {IDC_SPECIAL_PAGES_ICON, IDI_SPECIAL_INSERTED_SHEETS}}};
    for (const auto& [controlId, iconId] : icons)
        ShowIcon(static_cast<CStatic*>(GetControl(controlId)), iconId, 0);
}

// The box's row is checked against the layout mode (CheckedAgainstLayoutMode); the key is the row's.
bool CPropSpecial::ToggleOptionWithRules(int boxId, OptionKey, int) {
    const PageBinding* row = FindRow(boxId);
    return row == nullptr || CheckAgainstLayoutMode(*row) != 0;
}

bool CPropSpecial::ToggleWithMixedSizes(int, OptionKey boxKey, int) {
    const std::array<OptionKey, 1> others = {key::OUT_SMX};
    return RunConflictChain(boxKey, others) != 0;
}

// ---- The store

void CPropSpecial::StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) {
    CPrintOptionPropPage::StoreToRecord(record, store);
    StoreSpecialTraySides(record);
}

// A cover fed from the special tray is not printed on, whatever side its print list shows: the list keeps
// what it showed when the tray was chosen (the availability rules take it out of use), and a record may hold
// a side beside the tray.
void CPropSpecial::StoreSpecialTraySides(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    for (const CoverTray& cover : kCoverTrays) {
        const PageBinding* side = FindRow(cover.printId);
        const PageBinding* tray = FindRow(cover.trayId);
        if (side == nullptr || tray == nullptr || !IsRowPresent(*side) || !IsRowPresent(*tray) ||
            RowValue(cover.trayId) != kSpecialTray)
            continue;
        WriteRecordInt(*record, side->key, 0);
    }
}

void CPropSpecial::Refresh() {
    CPrintOptionPropPage::Refresh();
    CWnd* box = GetControl(IDC_SPECIAL_PAGES);
    CWnd* button = GetControl(IDC_SPECIAL_PAGES_EDIT);
    if (box == nullptr || button == nullptr)
        return;
    if (!CanEditSpecialPages()) {
        box->EnableWindow(false);
        button->EnableWindow(false);
        return;
    }
    const bool checked = box->SendMessage(BM_GETCHECK) == BST_CHECKED;
    button->EnableWindow(checked && box->IsWindowEnabled());
}

bool CPropSpecial::CanEditSpecialPages() const {
    return Sheet() != nullptr && Sheet()->m_SlipSheetItems != nullptr &&
           Sheet()->m_ExceptionPageItems != nullptr && !IsAttachedJobEdited();
}

void CPropSpecial::OnEditSpecialPages() {
    if (!CanEditSpecialPages())
        return;
    CPoSpecialDialog editor;
    editor.m_SlipSheetsOut = Sheet()->m_SlipSheetItems;
    editor.m_ExceptionPagesOut = Sheet()->m_ExceptionPageItems;
    editor.m_OwnerPage = this;
    editor.DoModal();
}

// ---- Rows

void CPropSpecial::LoadRowOf(int controlId) {
    if (const PageBinding* row = FindRow(controlId); row != nullptr && m_Record != nullptr)
        LoadRow(*row, *m_Record);
}

void CPropSpecial::StoreRowOf(int controlId, ddb::CPrintOption* record) {
    if (const PageBinding* row = FindRow(controlId); row != nullptr && record != nullptr)
        StoreRow(*row, *record, sheet::StoreT::WhatChanged);
}
