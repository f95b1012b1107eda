#include "PropLayoutOutput.h"

#include "LayoutOutputResources.h"

#include "pages/ChoiceIndex.h"

#include "controls/ComboRules.h"
#include "controls/Edits.h"
#include "device/LayoutMode.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/PaperGeometry.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <array>

namespace {

using namespace sheet;

static_assert(IDC_LAYOUTOUT_RIP_LABEL == IDC_PAGE_RIP_TYPE_LABEL,
              "the panes' RIP-type label is the framework's");

constexpr std::array<UINT, 3> kLayoutOutputPanes = {IDD_LAYOUTOUT_PANE_NONE, IDD_LAYOUTOUT_PANE_IMPOSITION,
                                                    IDD_LAYOUTOUT_PANE_BOOKLET};
constexpr int kImposition = CPropLayoutOutput::Pane_Imposition;
constexpr int kBooklet = CPropLayoutOutput::Pane_Booklet;

constexpr std::size_t kSheetListBytes = 255;
constexpr std::size_t kCustomSizeChars = 7;
constexpr int kSheetListRange = 3; // OUT_IMSR "用紙指定"
constexpr int kSheetListEntry = 1; // its entry in the range list (0 "すべて", 3 "用紙指定")
// A custom size the model cannot print shows as A3 (hundredths of a millimetre).
constexpr int kFallbackWidth = 29700;
constexpr int kFallbackLength = 42000;

// ---- The lists the rows show

// The model's paper sizes with the leading 0 and the custom size, the alternate sizes left out.
ValueList PaperSizes(ListSource& source, int nameFormat, int skipLarge) {
    OptionValueList values;
    ValueList list;
    list.texts = controls::BuildPaperSizeNames(values, source.GetBindingEnv().printerModel, 1, nameFormat, 1,
                                               skipLarge);
    list.values.assign(values.begin(), values.end());
    return list;
}
// The leading 0 reads "変更しない"; the large sizes are offered.
ValueList ImpositionSizes(ListSource& source) {
    return PaperSizes(source, 0, 0);
}
// The leading 0 reads "自動"; no large sizes.
ValueList BookletSizes(ListSource& source) {
    return PaperSizes(source, 2, 1);
}

// The custom sizes' limits are the current printer's custom size range; a stored size outside shows as A3,
// and the length is bulk-stored under the width's box.
constexpr PageBinding WidthRow(int id, OptionKey key, int pane) {
    return OnPane(CustomSizeBinding(id, key, EditBoundsT::CustomWidth, kFallbackWidth, IDS_CUSTOM_WIDTH_RANGE,
                                    kCustomSizeChars),
                  pane);
}
constexpr PageBinding LengthRow(int id, OptionKey key, int widthId, int pane) {
    return OnPane(BulkUnder(CustomSizeBinding(id, key, EditBoundsT::CustomLength, kFallbackLength,
                                              IDS_CUSTOM_LENGTH_RANGE, kCustomSizeChars),
                            widthId),
                  pane);
}

constexpr PageBinding kLayoutOutputBindings[] = {
    OnPane(KeepsRefusedChoice(RecheckedOnLeave(CheckedAgainst(
               CatalogListBinding(IDC_LAYOUTOUT_RANGE, key::OUT_IMSR, AbsentT::First), key::PG_RECSPC))),
           kImposition),
    OnPane(PageListBinding(IDC_IMPO_SHEETS, key::OUT_IMSN, kSheetListBytes, IDC_LAYOUTOUT_RANGE, kSheetListEntry),
           kImposition),
    OnPane(ListBinding(IDC_IMPO_SIZE, key::OUT_IMPSIZE, &ImpositionSizes, AbsentT::First), kImposition),
    WidthRow(IDC_IMPO_WIDTH, key::OUT_IMPSIZEX, kImposition),
    LengthRow(IDC_IMPO_LENGTH, key::OUT_IMPSIZEY, IDC_IMPO_WIDTH, kImposition),
    OnPane(CatalogListBinding(IDC_IMPO_FIT, key::OUT_IMFI, AbsentT::First), kImposition),
    OnPane(StateCheckBinding(IDC_IMPO_CENTRE, key::OUT_IMCE), kImposition),
    OnPane(TrayBinding(IDC_IMPO_TRAY, key::OUT_IMTR, TrayOffer_Automatic), kImposition),
    OnPane(StockBinding(IDC_IMPO_STOCK_EDIT, IDC_IMPO_STOCK_COMBO, IDC_IMPO_STOCK_BUTTON, stock::ST_IS),
           kImposition),
    OnPane(StateCheckBinding(IDC_IMPO_AUTO_DUPLEX, key::OUT_IMADX), kImposition),

    OnPane(ListBinding(IDC_BKL_SIZE, key::OUT_BKLZ, &BookletSizes, AbsentT::First), kBooklet),
    WidthRow(IDC_BKL_WIDTH, key::OUT_BKLX, kBooklet),
    LengthRow(IDC_BKL_LENGTH, key::OUT_BKLY, IDC_BKL_WIDTH, kBooklet),
    OnPane(CatalogListBinding(IDC_BKL_RANGE, key::OUT_BKLA), kBooklet), // outside 0 to 2: no entry
    OnPane(TrayBinding(IDC_BKL_COVER_TRAY, key::OUT_BKLFT, TrayOffer_Automatic | TrayOffer_SpecialInJobModes),
           kBooklet),
    OnPane(StockBinding(IDC_BKL_COVER_STOCK_EDIT, IDC_BKL_COVER_STOCK_COMBO, IDC_BKL_COVER_STOCK_BUTTON,
                        stock::ST_BLFS),
           kBooklet),
    // An unlisted body tray shows the automatic entry, not the first ("same as the cover").
    OnPane(AbsentShows(TrayBinding(IDC_BKL_BODY_TRAY, key::OUT_BKLOT,
                                   TrayOffer_Automatic | TrayOffer_SameAsCover | TrayOffer_NoBypass),
                       0),
           kBooklet),
    OnPane(StockBinding(IDC_BKL_BODY_STOCK_EDIT, IDC_BKL_BODY_STOCK_COMBO, IDC_BKL_BODY_STOCK_BUTTON,
                        stock::ST_BLOS),
           kBooklet),
    OnPane(CatalogListBinding(IDC_BKL_SIDE, key::OUT_BKLF, AbsentT::First), kBooklet),
};

} // namespace

CPropLayoutOutput::CPropLayoutOutput() {
    RegisterPanes();
}

void CPropLayoutOutput::RegisterPanes() {
    SetPaneTemplates(kLayoutOutputPanes);
}

std::span<const PageBinding> CPropLayoutOutput::GetBindings() const {
    return kLayoutOutputBindings;
}

// ---- Panes and the layout label
// ------------------------------------------------------------------------------------

BOOL CPropLayoutOutput::OnInitDialog() {
    CPropMultiModePage::OnInitDialog();
    return TRUE;
}

void CPropLayoutOutput::FillPane(int paneIndex) {
    ShowPaneCustomSizeRange(paneIndex);
    CPropMultiModePage::FillPane(paneIndex);
}

void CPropLayoutOutput::ShowPaneCustomSizeRange(int paneIndex) {
    if (paneIndex == kImposition)
        ShowCustomSizeRange(IDC_IMPO_WIDTH, IDC_IMPO_LENGTH, IDC_IMPO_WIDTH_LIMITS, IDC_IMPO_LENGTH_LIMITS);
    else if (paneIndex == kBooklet)
        ShowCustomSizeRange(IDC_BKL_WIDTH, IDC_BKL_LENGTH, IDC_BKL_WIDTH_LIMITS, IDC_BKL_LENGTH_LIMITS);
}

// The custom sizes of the current pane show the record's size within the new printer's limits, and both
// panes the new limits under them.
void CPropLayoutOutput::OnOptionChanged(PrinterModelT model, int* changed) {
    CPropMultiModePage::OnOptionChanged(model, changed);
    if (GetCurrentPane() == kImposition)
        ShowImpositionCustomSize();
    else if (GetCurrentPane() == kBooklet)
        ShowBookletCustomSize();
    ShowPaneCustomSizeRange(kImposition);
    ShowPaneCustomSizeRange(kBooklet);
}

// The printer profile's trays reach every pane made so far, not only the current one: each made pane's tray
// lists are filled again, each keeping the entry it shows.
void CPropLayoutOutput::RefillLists() {
    const int current = GetCurrentPane();
    for (int pane : {kImposition, kBooklet}) {
        const CMultiModeDialog* object = PaneObject(pane);
        if (object == nullptr || object->m_hWnd == nullptr)
            continue;
        m_CurrentPane = pane; // the rows of the pane stand for its controls while it is refilled
        CPropMultiModePage::RefillLists();
    }
    m_CurrentPane = current;
}

int CPropLayoutOutput::GetPaneIndex() {
    const int mode = Sheet() != nullptr ? Sheet()->m_InitialLayoutMode : 0;
    return mode == LAYOUT_IMPOSITION ? kImposition : mode == LAYOUT_BOOKLET ? kBooklet : Pane_None;
}

// The check column's caption and note bar stand only over the panes with options.
BOOL CPropLayoutOutput::OnSetActive() {
    SetCurrentPane(GetPaneIndex());
    if (HasCheckColumn()) {
        const int show = GetCurrentPane() != Pane_None ? SW_SHOW : SW_HIDE;
        for (CStatic* part : {&m_ColumnCaption, &m_NoteBand, &m_NoteText})
            if (part->m_hWnd != nullptr)
                part->ShowWindow(show);
    }
    ShowLayoutLabel();
    return CPropMultiModePage::OnSetActive();
}

void CPropLayoutOutput::UpdateModeLabel() {
    ShowLayoutLabel();
}

void CPropLayoutOutput::ShowLayoutLabel() {
    m_LayoutLabel = platform::LoadResString(IDS_SELECTED_LAYOUT) +
                    CLayoutMode::GetLayoutModeText(CLayoutMode::GetLayoutMode(m_Record));
    const bool nonePane = GetCurrentPane() == Pane_None;
    if (CWnd* label = GetPaneControl(nonePane ? IDC_LAYOUTOUT_NONE_LABEL : IDC_LAYOUTOUT_LAYOUT_LABEL))
        label->SetWindowText(m_LayoutLabel);
    // With a check column the two notes of the empty pane move up and left when that pane is first shown.
    const CMultiModeDialog* pane = PaneObject(Pane_None);
    if (nonePane && pane != nullptr && pane->m_NeedsLoad != 0)
        MoveNotesOutOfCheckColumn(Pane_None, {IDC_LAYOUTOUT_NONE_NOTE, IDC_LAYOUTOUT_NONE_LABEL});
}

// The stock edit is the page-information item of its stock (enabled by the stock's availability, also while
// hidden in the job modes); the job modes' stock combo and the edit button have no item and follow it.
void CPropLayoutOutput::Refresh() {
    CPropMultiModePage::Refresh();
    for (const PageBinding& row : kLayoutOutputBindings) {
        if (row.kind != BindingKindT::Stock || !IsRowPresent(row))
            continue;
        const CWnd* edit = GetControl(row.controlId);
        const bool enabled = edit == nullptr || edit->IsWindowEnabled();
        for (int id : {row.stock.comboId, row.stock.buttonId})
            if (CWnd* control = GetControl(id))
                control->EnableWindow(enabled);
    }
}

// ---- Lists and custom sizes
// ----------------------------------------------------------------------------------------

void CPropLayoutOutput::FillRowOf(int controlId) {
    if (const PageBinding* row = FindRow(controlId); row != nullptr && IsRowPresent(*row))
        FillRowList(*row);
}

void CPropLayoutOutput::FillImpositionRangeList() {
    FillRowOf(IDC_LAYOUTOUT_RANGE);
}
void CPropLayoutOutput::FillImpositionSizeList() {
    FillRowOf(IDC_IMPO_SIZE);
}
void CPropLayoutOutput::FillFitList() {
    FillRowOf(IDC_IMPO_FIT);
}
void CPropLayoutOutput::FillOutputTrayList() {
    FillRowOf(IDC_IMPO_TRAY);
}
void CPropLayoutOutput::FillBookletSizeList() {
    FillRowOf(IDC_BKL_SIZE);
}
void CPropLayoutOutput::FillBookletRangeList() {
    FillRowOf(IDC_BKL_RANGE);
}
void CPropLayoutOutput::FillCoverTrayList() {
    FillRowOf(IDC_BKL_COVER_TRAY);
}
void CPropLayoutOutput::FillBodyTrayList() {
    FillRowOf(IDC_BKL_BODY_TRAY);
}
void CPropLayoutOutput::FillManualSideList() {
    FillRowOf(IDC_BKL_SIDE);
}

void CPropLayoutOutput::ShowCustomSizeRange(int widthId, int lengthId, int widthLabelId, int lengthLabelId) {
    for (const auto& [editId, labelId] : {std::pair{widthId, widthLabelId}, {lengthId, lengthLabelId}})
        if (const PageBinding* row = FindRow(editId)) {
            // The label of the row's pane, shown or not.
            CWnd* pane = row->pane >= 0 ? GetPane(row->pane) : nullptr;
            if (pane == nullptr || pane->m_hWnd == nullptr)
                continue;
            const EditRange range = EditBounds(*row, GetBindingEnv());
            ShowRangeText(pane->GetDlgItem(labelId), range.minimum / 100.0, range.maximum / 100.0, 1);
        }
}

void CPropLayoutOutput::ReloadRowsOf(std::initializer_list<int> controlIds) {
    std::vector<OptionKey> keys;
    for (int id : controlIds)
        if (const PageBinding* row = FindRow(id))
            keys.push_back(row->key);
    ReloadBindingsOf(keys);
}

void CPropLayoutOutput::ShowImpositionCustomSize() {
    ReloadRowsOf({IDC_IMPO_WIDTH, IDC_IMPO_LENGTH});
}
void CPropLayoutOutput::ShowBookletCustomSize() {
    ReloadRowsOf({IDC_BKL_WIDTH, IDC_BKL_LENGTH});
}
void CPropLayoutOutput::LoadOutputStock() {
    ReloadRowsOf({IDC_IMPO_STOCK_EDIT});
}
void CPropLayoutOutput::LoadCoverStock() {
    ReloadRowsOf({IDC_BKL_COVER_STOCK_EDIT});
}
void CPropLayoutOutput::LoadBodyStock() {
    ReloadRowsOf({IDC_BKL_BODY_STOCK_EDIT});
}

void CPropLayoutOutput::StoreRowOf(int controlId, ddb::CPrintOption* record) {
    const PageBinding* row = FindRow(controlId);
    if (record == nullptr || row == nullptr || !IsRowPresent(*row) || !StateOf(*row).loaded)
        return;
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    StoreRow(*row, *record, sheet::StoreT::WhatChanged);
}

void CPropLayoutOutput::StoreOutputStock(ddb::CPrintOption* record) {
    StoreRowOf(IDC_IMPO_STOCK_EDIT, record);
}
void CPropLayoutOutput::StoreCoverStock(ddb::CPrintOption* record) {
    StoreRowOf(IDC_BKL_COVER_STOCK_EDIT, record);
}
void CPropLayoutOutput::StoreBodyStock(ddb::CPrintOption* record) {
    StoreRowOf(IDC_BKL_BODY_STOCK_EDIT, record);
}

int CPropLayoutOutput::GetBodyTrayValue() {
    const int tray = m_Record != nullptr ? sheet::RecordInt(*m_Record, key::OUT_BKLOT) : 0;
    return RowList(IDC_BKL_BODY_TRAY).IndexOf(tray) >= 0 ? tray : 0;
}

// ---- Validation and the range conflict
// ----------------------------------------------------------------------------

// The sheet list, the custom size, then the range against record selection (RecheckedOnLeave), on every
// leave; a refused range stays chosen (the check puts back the range it began with, which on leaving is the
// one shown), with the focus.
int CPropLayoutOutput::Validate() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    switch (GetCurrentPane()) {
        case kImposition:
            return ValidatePageList() && ValidateCustomSize(IDC_IMPO_WIDTH, IDC_IMPO_LENGTH) &&
                           RecheckRowsOnLeave()
                       ? 1
                       : 0;
        case kBooklet:
            return ValidateCustomSize(IDC_BKL_WIDTH, IDC_BKL_LENGTH);
        default:
            return 1;
    }
}

// Checked while the range is "用紙指定", and whatever the range while the template or build settings force
// the sheet list.
int CPropLayoutOutput::ValidatePageList() {
    CWnd* edit = GetControl(IDC_IMPO_SHEETS);
    if (edit == nullptr || !edit->IsWindowEnabled())
        return 1;
    const bool forced = UsesForceWriteColumn() && GetOptionFlag(m_Record, key::OUT_IMSN) == 2;
    if (RowValue(IDC_LAYOUTOUT_RANGE) != kSheetListRange && !forced)
        return 1;
    std::string message = GetItemCaption(IDC_IMPO_SHEETS);
    auto* sheets = dynamic_cast<CPrintOptPageEdit*>(RowControl(IDC_IMPO_SHEETS));
    if (sheets == nullptr || sheets->ValidatePages(message, nullptr, nullptr, nullptr))
        return 1;
    return FailWithMessage(message, IDC_IMPO_SHEETS);
}

int CPropLayoutOutput::ValidateCustomSize(int widthId, int lengthId) {
    for (int id : {widthId, lengthId})
        if (const PageBinding* row = FindRow(id); row != nullptr && IsRowPresent(*row) && !ValidateRow(*row))
            return 0;
    return 1;
}

int CPropLayoutOutput::CheckRangeConflict() {
    const PageBinding* row = FindRow(IDC_LAYOUTOUT_RANGE);
    if (row == nullptr || RunRowChecks(*row))
        return 1;
    RevertControl(IDC_LAYOUTOUT_RANGE);
    return 0;
}

// ---- Choice index members
// -----------------------------------------------------------------------------------------

int CPropLayoutOutput::IndexOf_OUT_IMSR(int value) {
    return pages::IndexOf_OUT_IMSR(value);
}
int CPropLayoutOutput::ValueAt_OUT_IMSR(int index) {
    return pages::ValueAt_OUT_IMSR(index);
}
int CPropLayoutOutput::IndexOf_PG_FITTN(int value) {
    return pages::IndexOf_PG_FITTN(value);
}
int CPropLayoutOutput::ValueAt_PG_FITTN(int index) {
    return pages::ValueAt_PG_FITTN(index);
}
int CPropLayoutOutput::IndexOf_OUT_BKLF(int value) {
    return pages::IndexOf_OUT_BKLF(GetPrinterModel(), value);
}
int CPropLayoutOutput::ValueAt_OUT_BKLF(int index) {
    return pages::ValueAt_OUT_BKLF(GetPrinterModel(), index);
}
