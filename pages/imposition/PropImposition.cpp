#include "PropImposition.h"

#include "resources/StringIds.h"

ImpositionSettingsEditorT g_ImpositionSettingsEditor = nullptr;

namespace {

using namespace sheet;

constexpr std::size_t kImpositionFinishedSizeChars = 6;

// The cover tray list: the automatic entry, the manual-feed tray where the sheet offers it, the special tray
// in the job modes where the sheet offers it.
constexpr PageBinding CoverTrayRow() {
    return TrayBinding(IDC_IMPO_COVER_TRAY, key::OUT_IMFT, TrayOffer_Automatic | TrayOffer_SpecialInJobModes);
}
// The body tray list: "表紙と同じ" first, the automatic entry, never the manual-feed or the special tray; a
// body tray the list lacks shows the automatic entry (GetListedBodyTray).
constexpr PageBinding BodyTrayRow() {
    return AbsentShows(TrayBinding(IDC_IMPO_BODY_TRAY, key::OUT_IMOT,
                                   TrayOffer_Automatic | TrayOffer_SameAsCover | TrayOffer_NoBypass),
                       0);
}

constexpr PageBinding kImpositionBindings[] = {
    CPropLayout::LayoutModeBinding(),
    // A settings file ("面付け設定ファイル1" to "面付け設定ファイル500", values 1 to 500) the list lacks (0
    // and -1 among them) shows no entry and is kept.
    WithProfileNames(CatalogListBinding(IDC_IMPO_SETTINGS_FILE, key::OUT_IMTE)),
    StateCheckBinding(IDC_IMPO_PAGE_NUMBERS, key::OUT_IMPG),
    WithProfileNames(CatalogListBinding(IDC_IMPO_PAGE_NUMBER_FILE, key::OUT_IMPGS)),
    CoverTrayRow(),
    StockBinding(IDC_IMPO_COVER_STOCK_EDIT, IDC_IMPO_COVER_STOCK_COMBO, IDC_IMPO_COVER_STOCK_BUTTON,
                 stock::ST_IFS),
    BodyTrayRow(),
    StockBinding(IDC_IMPO_BODY_STOCK_EDIT, IDC_IMPO_BODY_STOCK_COMBO, IDC_IMPO_BODY_STOCK_BUTTON,
                 stock::ST_IOS),
    // Refused on leaving, the offset box shows its state before its last click (the loaded one without a
    // click), which after two clicks without a question need not be the record's.
    WhenRefusedOnLeave(CheckedAgainst(StateCheckBinding(IDC_IMPO_OFFSET, key::OUT_IMOF), key::PG_RECDV),
                       RefusedOnLeaveT::BeforeLastChange),
    CSaddleFinishingPage::SaddleBinding(IDC_IMPO_SADDLE, key::OUT_IMFN),
    StateCheckBinding(IDC_IMPO_TRIM, key::OUT_ITRM),
    WithFallbackOutside(
        LengthEditBinding(IDC_IMPO_FINISHED_SIZE, key::OUT_ITRMF, CSaddleFinishingPage::FinishedSizeMin,
                          CSaddleFinishingPage::FinishedSizeMax, CSaddleFinishingPage::FinishedSizeFallback,
                          IDS_OUTPUT_FINISHED_SIZE_RANGE, kImpositionFinishedSizeChars)),
    StateCheckBinding(IDC_IMPO_SQUARE_FOLD, key::OUT_ISQF),
    CatalogListBinding(IDC_IMPO_STRENGTH, key::OUT_ISQFS),
    CatalogListBinding(IDC_IMPO_RANGE, key::OUT_IMOR),
    StateCheckBinding(IDC_IMPO_HEAD_TAIL, key::OUT_IMHT),
};

// The layout page's checks of the imposition mode, as this page runs them (not the page's own Validate).
int CheckLayoutMode(CPrintOptionPropPage& page) {
    return static_cast<CPropImposition&>(page).CPropLayout::Validate();
}

// Every leave: the finished size, the offset output against record splitting, the layout mode's checks, then
// the saddle choice. The offset is asked about before the layout's questions, whose refusal puts the layout
// mode back.
constexpr LeaveCheck kImpositionLeaveChecks[] = {
    PageOperation<&CPropImposition::ValidateFinishedSize>(),
    RecheckRowBy<&CPropImposition::CheckOffsetConflict>(IDC_IMPO_OFFSET),
    PageOperation(&CheckLayoutMode),
    RecheckRowBy<&CPropImposition::CheckSaddleFinishing>(IDC_IMPO_SADDLE),
};

} // namespace

UI_MESSAGE_MAP(CPropImposition, CSaddleFinishingPage,
               Control<&CPropImposition::OnEditSettingsFile>(BN_CLICKED, IDC_IMPO_SETTINGS_EDIT))

CPropImposition::CPropImposition()
    : CSaddleFinishingPage(IDD_PROP_IMPOSITION, {.saddle = IDC_IMPO_SADDLE,
                                                 .key = key::OUT_IMFN,
                                                 .offsetKey = key::OUT_IMOF,
                                                 .finishedSizeRange = IDC_IMPO_FINISHED_SIZE_RANGE,
                                                 .trimIcon = IDC_IMPO_TRIM_ICON,
                                                 .squareFoldIcon = IDC_IMPO_SQUARE_FOLD_ICON}) {}

std::span<const PageBinding> CPropImposition::GetBindings() const {
    return kImpositionBindings;
}

std::span<const LeaveCheck> CPropImposition::GetLeaveChecks() const {
    return kImpositionLeaveChecks;
}

void CPropImposition::FillRowOf(int controlId) {
    if (const PageBinding* row = FindRow(controlId); row != nullptr && IsRowPresent(*row))
        FillRowList(*row);
}

void CPropImposition::LoadRowOf(int controlId) {
    if (const PageBinding* row = FindRow(controlId); row != nullptr && m_Record != nullptr)
        LoadRow(*row, *m_Record);
}

void CPropImposition::StoreRowOf(int controlId, ddb::CPrintOption* record) {
    if (const PageBinding* row = FindRow(controlId);
        row != nullptr && record != nullptr && StateOf(*row).loaded)
        StoreRow(*row, *record, sheet::StoreT::WhatChanged);
}

BOOL CPropImposition::OnInitDialog() {
    const BOOL result = CSaddleFinishingPage::OnInitDialog();
    ShowLayoutPictures();
    Refresh();
    return result;
}

void CPropImposition::ShowLayoutPictures() {
    const std::pair<CPngStatic*, std::pair<int, UINT>> pictures[] = {
        {&m_PageNumbersOn, {IDC_IMPO_PICTURE_ON, IDB_IMPO_PAGE_NUMBERS_ON}},
        {&m_PageNumbersOff, {IDC_IMPO_PICTURE_OFF, IDB_IMPO_PAGE_NUMBERS_OFF}}};
    for (const auto& [picture, ids] : pictures) {
        if (picture->m_hWnd == nullptr && !picture->SubclassDlgItem(static_cast<UINT>(ids.first), this))
            continue;
        picture->SetImage(ids.second);
        picture->FitToImage();
        picture->ShowWindow(SW_SHOW);
    }
    ShowPageNumberPicture();
}

void CPropImposition::ShowPageNumberPicture() {
    const bool numbers = BindingNumber(IDC_IMPO_PAGE_NUMBERS) != 0;
    if (m_PageNumbersOn.m_hWnd != nullptr)
        m_PageNumbersOn.ShowWindow(numbers ? SW_SHOW : SW_HIDE);
    if (m_PageNumbersOff.m_hWnd != nullptr)
        m_PageNumbersOff.ShowWindow(numbers ? SW_HIDE : SW_SHOW);
}

void CPropImposition::Refresh() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    CSaddleFinishingPage::Refresh();
    ShowPageNumberPicture();
    if (CWnd* button = GetDlgItem(IDC_IMPO_SETTINGS_EDIT))
        button->ShowWindow(
            g_ImpositionSettingsEditor != nullptr && SheetMode() == SheetMode_JobEdit ? SW_SHOW : SW_HIDE);
}

int CPropImposition::GetListedBodyTray() {
    const int tray = RecordInt(key::OUT_IMOT);
    return RowList(IDC_IMPO_BODY_TRAY).IndexOf(tray) >= 0 ? tray : 0;
}

// The offset row's conflict check, as its change runs it. Refused, the leave check that runs it sets the box
// back to its state before its last click (the row's refusal rule) and gives it the focus.
int CPropImposition::CheckOffsetConflict() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    const PageBinding* row = FindRow(IDC_IMPO_OFFSET);
    return row == nullptr || RunRowChecks(*row) ? 1 : 0;
}

// The leave checks (kImpositionLeaveChecks), whatever the page shows: a record that arrives with the offset
// output and record splitting, or with a saddle choice the finishing forbids, asks when the page is left.
int CPropImposition::Validate() {
    return RunLeaveChecks();
}

void CPropImposition::OnEditSettingsFile() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    if (BindingNumber(IDC_IMPO_SETTINGS_FILE) < 0 || g_ImpositionSettingsEditor == nullptr)
        return;
    g_ImpositionSettingsEditor(
        Sheet() != nullptr ? Sheet()->m_HostCallbacks[ImpositionEditContextSlot] : nullptr, this);
}
