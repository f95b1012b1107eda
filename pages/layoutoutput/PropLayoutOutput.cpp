#include "PropLayoutOutput.h"

#include "LayoutOutputResources.h"

#include "pages/ChoiceIndex.h"
#include "pages/PageStore.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"
#include "device/LayoutMode.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PaperGeometry.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "rules/ConflictCheck.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<UINT, 3> kPanes = {IDD_LAYOUTOUT_PANE_NONE, IDD_LAYOUTOUT_PANE_IMPOSITION,
                                        IDD_LAYOUTOUT_PANE_BOOKLET};
constexpr int kNonePane = 0;
constexpr int kImpositionPane = 1;
constexpr int kBookletPane = 2;

constexpr std::size_t kStockNameBytes = 510;
constexpr std::size_t kSheetListBytes = 255;
constexpr std::size_t kCustomSizeChars = 7;
constexpr int kSheetListRange = 3; // OUT_IMSR "用紙指定"
// A custom size the model cannot print shows as A3 (hundredths of a millimetre).
constexpr int kFallbackWidth = 29700;
constexpr int kFallbackLength = 42000;
// The pane-0 labels move this far (pixels) when the sheet shows a check column.
constexpr int kNoneLabelsLeft = 50;
constexpr int kNoneLabelsUp = 10;
constexpr int kNoneLabelsUpWithBoxes = 38;

CPrintOptionPropSheet* Sheet() {
    return g_PrintOptionPropSheet;
}

// The texts of a catalog list's values.
template <typename TextOf> std::vector<std::string> Texts(const OptionValueList& values, TextOf textOf) {
    std::vector<std::string> texts;
    for (int value : values)
        texts.push_back(textOf(value));
    return texts;
}

void FillFromCatalog(pages::OwnChoice& choice, CWnd* pane, const OptionValueList& values,
                     std::string (*textOf)(std::int32_t, PrinterModelT), PrinterModelT model) {
    choice.Fill(pane, std::vector<int>(values.begin(), values.end()),
                Texts(values, [&](int value) { return textOf(value, model); }));
}

// The own list's entry shown in or read from its combo (a combo missing from the current pane keeps it).
void ExchangeChoice(pages::OwnChoice& choice, CWnd* combo, bool save) {
    if (combo == nullptr)
        return;
    if (save)
        choice.index = static_cast<int>(combo->SendMessage(CB_GETCURSEL));
    else
        combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(choice.index));
}

} // namespace

UI_MESSAGE_MAP(CPropLayoutOutput, CPropMultiModePage,
               Control<&CPropLayoutOutput::OnControlEdited>(CBN_SELCHANGE, IDC_IMPO_SIZE),
               Control<&CPropLayoutOutput::OnRangeChanged>(CBN_SELCHANGE, IDC_IMPO_RANGE),
               Control<&CPropLayoutOutput::OnControlChanged>(CBN_SELCHANGE, IDC_BKL_COVER_TRAY),
               Control<&CPropLayoutOutput::OnControlChanged>(CBN_SELCHANGE, IDC_BKL_BODY_TRAY),
               Control<&CPropLayoutOutput::OnControlChanged>(CBN_SELCHANGE, IDC_IMPO_TRAY),
               Control<&CPropLayoutOutput::OnControlChanged>(CBN_SELCHANGE, IDC_IMPO_FIT),
               Control<&CPropLayoutOutput::OnControlChanged>(CBN_SELCHANGE, IDC_BKL_SIZE),
               Control<&CPropLayoutOutput::OnOutputStockChanged>(CBN_SELCHANGE, IDC_IMPO_STOCK_COMBO),
               Control<&CPropLayoutOutput::OnOutputStockChanged>(CBN_EDITCHANGE, IDC_IMPO_STOCK_COMBO),
               Control<&CPropLayoutOutput::OnOutputStockChanged>(EN_CHANGE, IDC_IMPO_STOCK_EDIT),
               Control<&CPropLayoutOutput::OnCoverStockChanged>(CBN_SELCHANGE, IDC_BKL_COVER_STOCK_COMBO),
               Control<&CPropLayoutOutput::OnCoverStockChanged>(CBN_EDITCHANGE, IDC_BKL_COVER_STOCK_COMBO),
               Control<&CPropLayoutOutput::OnCoverStockChanged>(EN_CHANGE, IDC_BKL_COVER_STOCK_EDIT),
               Control<&CPropLayoutOutput::OnBodyStockChanged>(CBN_SELCHANGE, IDC_BKL_BODY_STOCK_COMBO),
               Control<&CPropLayoutOutput::OnBodyStockChanged>(CBN_EDITCHANGE, IDC_BKL_BODY_STOCK_COMBO),
               Control<&CPropLayoutOutput::OnBodyStockChanged>(EN_CHANGE, IDC_BKL_BODY_STOCK_EDIT),
               Control<&CPropLayoutOutput::OnEditOutputStock>(BN_CLICKED, IDC_IMPO_STOCK_BUTTON),
               Control<&CPropLayoutOutput::OnEditCoverStock>(BN_CLICKED, IDC_BKL_COVER_STOCK_BUTTON),
               Control<&CPropLayoutOutput::OnEditBodyStock>(BN_CLICKED, IDC_BKL_BODY_STOCK_BUTTON))

CPropLayoutOutput::CPropLayoutOutput() {
    RegisterPanes();
}

void CPropLayoutOutput::RegisterPanes() {
    SetPaneTemplates(kPanes);
}

std::span<const sheet::PageBinding> CPropLayoutOutput::GetBindings() const {
    return m_Bindings;
}

// The rows; the custom sizes' limits (tenths of a millimetre in the model's range) are the printer model's.
void CPropLayoutOutput::BuildBindings() {
    PaperSizePair minimum{};
    PaperSizePair maximum{};
    GetCustomPaperSizeRange(&minimum, &maximum, GetPrinterModel(), false);
    const auto size = [&](int id, std::string_view key, bool width, unsigned messageId) {
        return sheet::WithFallbackOutside(sheet::LengthEditBinding(
            id, key, (width ? minimum.width : minimum.height) * 10, (width ? maximum.width : maximum.height) * 10,
            width ? kFallbackWidth : kFallbackLength, messageId, kCustomSizeChars));
    };
    m_Bindings = {
        sheet::TextBinding(IDC_IMPO_SHEETS, "OUT_IMSN", kSheetListBytes),
        size(IDC_IMPO_WIDTH, "OUT_IMPSIZEX", true, IDS_CUSTOM_WIDTH_RANGE),
        size(IDC_IMPO_LENGTH, "OUT_IMPSIZEY", false, IDS_CUSTOM_LENGTH_RANGE),
        sheet::CheckBinding(IDC_IMPO_CENTRE, "OUT_IMCE"),
        sheet::CheckBinding(IDC_IMPO_AUTO_DUPLEX, "OUT_IMADX"),
        size(IDC_BKL_WIDTH, "OUT_BKLX", true, IDS_CUSTOM_WIDTH_RANGE),
        size(IDC_BKL_LENGTH, "OUT_BKLY", false, IDS_CUSTOM_LENGTH_RANGE),
    };
}

std::vector<pages::OwnChoice*> CPropLayoutOutput::Choices() {
    return {&m_Range,       &m_ImpositionSize, &m_Fit,      &m_OutputTray, &m_BookletSize,
            &m_BookletRange, &m_CoverTray,      &m_BodyTray, &m_ManualSide};
}

const CPropLayoutOutput::StockControls& CPropLayoutOutput::ControlsOf(const pages::StockField& stock) const {
    static constexpr StockControls output{IDC_IMPO_STOCK_EDIT, IDC_IMPO_STOCK_COMBO, IDC_IMPO_STOCK_BUTTON};
    static constexpr StockControls cover{IDC_BKL_COVER_STOCK_EDIT, IDC_BKL_COVER_STOCK_COMBO,
                                         IDC_BKL_COVER_STOCK_BUTTON};
    static constexpr StockControls body{IDC_BKL_BODY_STOCK_EDIT, IDC_BKL_BODY_STOCK_COMBO,
                                        IDC_BKL_BODY_STOCK_BUTTON};
    return &stock == &m_OutputStock ? output : &stock == &m_CoverStock ? cover : body;
}

// ---- Initialisation and panes
// -------------------------------------------------------------------------------------

BOOL CPropLayoutOutput::OnInitDialog() {
    BuildBindings();
    CPropMultiModePage::OnInitDialog();
    return TRUE;
}

void CPropLayoutOutput::SubclassPaneControls() {
    CWnd* imposition = GetPane(kImpositionPane);
    CWnd* booklet = GetPane(kBookletPane);
    if (imposition == nullptr || booklet == nullptr)
        return;
    m_SheetListEdit.SubclassDlgItem(IDC_IMPO_SHEETS, imposition);
    m_OutputTrayCombo.SubclassDlgItem(IDC_IMPO_TRAY, imposition);
    m_OutputStockCombo.SubclassDlgItem(IDC_IMPO_STOCK_COMBO, imposition);
    m_CoverTrayCombo.SubclassDlgItem(IDC_BKL_COVER_TRAY, booklet);
    m_BodyTrayCombo.SubclassDlgItem(IDC_BKL_BODY_TRAY, booklet);
    m_CoverStockCombo.SubclassDlgItem(IDC_BKL_COVER_STOCK_COMBO, booklet);
    m_BodyStockCombo.SubclassDlgItem(IDC_BKL_BODY_STOCK_COMBO, booklet);
    for (CStockComboBox* combo : {&m_OutputStockCombo, &m_CoverStockCombo, &m_BodyStockCombo})
        if (combo->m_hWnd != nullptr)
            combo->SendMessage(CB_LIMITTEXT, kStockNameBytes);
    // The stock name is typed into the edit, or in the job modes chosen in the combo at the same place.
    const bool jobMode = IsJobMode() != 0;
    for (const auto& [pane, stock] : {std::pair{imposition, &m_OutputStock}, {booklet, &m_CoverStock},
                                      {booklet, &m_BodyStock}}) {
        const StockControls& ids = ControlsOf(*stock);
        if (CWnd* edit = pane->GetDlgItem(ids.editId)) {
            edit->SendMessage(EM_LIMITTEXT, kStockNameBytes);
            edit->ShowWindow(jobMode ? SW_HIDE : SW_SHOW);
        }
        if (CWnd* combo = pane->GetDlgItem(ids.comboId))
            combo->ShowWindow(jobMode ? SW_SHOW : SW_HIDE);
    }
}

void CPropLayoutOutput::UnsubclassPaneControls() {
    for (CWnd* control : std::initializer_list<CWnd*>{&m_SheetListEdit, &m_OutputTrayCombo, &m_OutputStockCombo,
                                                     &m_CoverTrayCombo, &m_BodyTrayCombo, &m_CoverStockCombo,
                                                     &m_BodyStockCombo})
        if (control->m_hWnd != nullptr)
            control->UnsubclassWindow();
}

void CPropLayoutOutput::FillPane(int paneIndex) {
    if (paneIndex == kImpositionPane) {
        FillImpositionRangeList();
        FillImpositionSizeList();
        FillFitList();
        FillOutputTrayList();
        ShowCustomSizeRange(IDC_IMPO_WIDTH, IDC_IMPO_LENGTH, IDC_IMPO_WIDTH_LIMITS, IDC_IMPO_LENGTH_LIMITS);
        FillStockList(m_OutputStockCombo);
    } else if (paneIndex == kBookletPane) {
        FillBookletSizeList();
        FillBookletRangeList();
        FillCoverTrayList();
        FillBodyTrayList();
        FillManualSideList();
        ShowCustomSizeRange(IDC_BKL_WIDTH, IDC_BKL_LENGTH, IDC_BKL_WIDTH_LIMITS, IDC_BKL_LENGTH_LIMITS);
        FillStockList(m_CoverStockCombo);
        FillStockList(m_BodyStockCombo);
    }
    LoadFromRecord();
    UpdateData(false);
}

int CPropLayoutOutput::GetPaneIndex() {
    const int mode = Sheet() != nullptr ? Sheet()->m_InitialLayoutMode : 0;
    return mode == LAYOUT_IMPOSITION ? kImpositionPane : mode == LAYOUT_BOOKLET ? kBookletPane : kNonePane;
}

BOOL CPropLayoutOutput::OnSetActive() {
    SetCurrentPane(GetPaneIndex());
    if (HasCheckColumn()) {
        const int show = GetCurrentPane() != kNonePane ? SW_SHOW : SW_HIDE;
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
    const bool nonePane = GetCurrentPane() == kNonePane;
    if (CWnd* label = GetPaneControl(nonePane ? IDC_LAYOUTOUT_NONE_LABEL : IDC_LAYOUTOUT_LAYOUT_LABEL))
        label->SetWindowText(m_LayoutLabel);
    // With a check column the two notes of the empty pane move up and left, once, when that pane is first
    // shown; never beyond the pane's corner.
    CMultiModeDialog* pane = PaneObject(kNonePane);
    if (!nonePane || pane == nullptr || pane->m_NeedsLoad == 0 || m_NoneLabelsMoved != 0 || Sheet() == nullptr ||
        Sheet()->HasCheckColumn() == 0)
        return;
    m_NoneLabelsMoved = 1;
    const int up = HasCheckColumn() ? kNoneLabelsUpWithBoxes : kNoneLabelsUp;
    for (int id : {IDC_LAYOUTOUT_NONE_NOTE, IDC_LAYOUTOUT_NONE_LABEL}) {
        CWnd* label = pane->GetDlgItem(id);
        if (label == nullptr)
            continue;
        RECT rect{};
        label->GetWindowRect(&rect);
        pane->ScreenToClient(&rect);
        MoveControlBy(label, -std::min<int>(kNoneLabelsLeft, rect.left), -std::min<int>(up, rect.top));
        label->Invalidate();
    }
}

// ---- Lists
// -----------------------------------------------------------------------------------------------------------

void CPropLayoutOutput::FillImpositionRangeList() {
    OptionValueList values;
    GetAllowedValues_OUT_IMSR(values);
    FillFromCatalog(m_Range, GetControlParent(), values, &GetValueText_OUT_IMSR, GetPrinterModel());
}

void CPropLayoutOutput::FillFitList() {
    OptionValueList values;
    GetAllowedValues_PG_FITTN(values);
    FillFromCatalog(m_Fit, GetControlParent(), values, &GetValueText_PG_FITTN, GetPrinterModel());
}

void CPropLayoutOutput::FillBookletRangeList() {
    OptionValueList values;
    GetAllowedValues_Range0To2(values, GetPrinterModel());
    FillFromCatalog(m_BookletRange, GetControlParent(), values, &GetValueText_OUT_BKLA, GetPrinterModel());
}

void CPropLayoutOutput::FillManualSideList() {
    OptionValueList values;
    GetAllowedValues_OUT_BKLF(values, GetPrinterModel());
    FillFromCatalog(m_ManualSide, GetControlParent(), values, &GetValueText_OUT_BKLF, GetPrinterModel());
}

// Paper sizes with the leading 0 ("変更しない") and the custom size, the alternate sizes left out.
void CPropLayoutOutput::FillImpositionSizeList() {
    FillOptionValueCombo(static_cast<CComboBox*>(GetControl(IDC_IMPO_SIZE)), m_ImpositionSize.values,
                         GetPrinterModel(), 1, 0, 0, 0, 1, 0);
}

// As the imposition sizes, the large sizes left out as well; the leading 0 reads "自動".
void CPropLayoutOutput::FillBookletSizeList() {
    FillOptionValueCombo(static_cast<CComboBox*>(GetControl(IDC_BKL_SIZE)), m_BookletSize.values,
                         GetPrinterModel(), 1, 0, 0, 2, 1, 1);
}

// The sheet's stock names (job modes only), the drop-down as wide as the widest.
void CPropLayoutOutput::FillStockList(CStockComboBox& combo) {
    if (combo.m_hWnd == nullptr)
        return;
    FillStockCombo(&combo);
    combo.FitDroppedWidth(0, 0);
}

void CPropLayoutOutput::FillTrays(pages::OwnChoice& choice, CTrayComboBox& combo,
                                  const pages::TrayChoices& choices) {
    if (combo.m_hWnd != nullptr)
        choice.values = pages::SetupTrayList(combo, choices);
}

void CPropLayoutOutput::FillOutputTrayList() {
    const int manual = Sheet() != nullptr ? Sheet()->m_ManualTrayOffered : 0;
    FillTrays(m_OutputTray, m_OutputTrayCombo, {.automatic = 1, .bypass = manual, .stock = GetStockFlag()});
}

// The special tray (9) only outside the sheet modes 0 and 1, on printers that have it.
void CPropLayoutOutput::FillCoverTrayList() {
    const CPrintOptionPropSheet* sheet = Sheet();
    const int manual = sheet != nullptr ? sheet->m_ManualTrayOffered : 0;
    const int special = sheet != nullptr && sheet->m_SheetMode != SheetMode_Sendwell &&
                                sheet->m_SheetMode != SheetMode_Printer && sheet->m_SpecialTrayOffered != 0
                            ? 1
                            : 0;
    FillTrays(m_CoverTray, m_CoverTrayCombo,
              {.automatic = 1, .bypass = manual, .special = special, .stock = GetStockFlag()});
}

// "Same as the cover" (24) first; never the manual-feed tray.
void CPropLayoutOutput::FillBodyTrayList() {
    FillTrays(m_BodyTray, m_BodyTrayCombo, {.automatic = 1, .sameAsCover = 1, .stock = GetStockFlag()});
}

void CPropLayoutOutput::ShowCustomSizeRange(int widthId, int lengthId, int widthLabelId, int lengthLabelId) {
    for (const auto& [editId, labelId] : {std::pair{widthId, widthLabelId}, {lengthId, lengthLabelId}})
        if (const sheet::PageBinding* binding = sheet::FindBinding(m_Bindings, editId))
            ShowRangeText(GetControl(labelId), binding->minimum / 100.0, binding->maximum / 100.0, 1);
}

void CPropLayoutOutput::RefillLists() {
    if (Sheet() == nullptr || Sheet()->m_ProfileEnabled == 0)
        return;
    const auto refill = [this](CTrayComboBox& combo, void (CPropLayoutOutput::*fill)()) {
        if (combo.m_hWnd == nullptr)
            return;
        const int selected = combo.GetCurSel();
        (this->*fill)();
        combo.SetCurSel(selected);
    };
    refill(m_OutputTrayCombo, &CPropLayoutOutput::FillOutputTrayList);
    refill(m_CoverTrayCombo, &CPropLayoutOutput::FillCoverTrayList);
    refill(m_BodyTrayCombo, &CPropLayoutOutput::FillBodyTrayList);
}

// ---- Exchange, load and store
// -------------------------------------------------------------------------------------

void CPropLayoutOutput::DoDataExchange(CDataExchange* dx) {
    CPropMultiModePage::DoDataExchange(dx);
    const bool save = dx->m_bSaveAndValidate;
    for (pages::OwnChoice* choice : Choices())
        ExchangeChoice(*choice, GetControl(choice->controlId), save);
    for (pages::StockField* stock : {&m_OutputStock, &m_CoverStock, &m_BodyStock}) {
        const StockControls& ids = ControlsOf(*stock);
        SetModeControlText(GetControl(ids.comboId), GetControl(ids.editId), &stock->text, save ? 1 : 0);
    }
}

void CPropLayoutOutput::LoadBindingsOf(std::initializer_list<int> controlIds) {
    if (m_Record == nullptr)
        return;
    for (int id : controlIds)
        if (const sheet::PageBinding* binding = sheet::FindBinding(m_Bindings, id))
            BindingValue(id) = sheet::LoadBinding(*binding, *m_Record, GetBindingEnv());
}

// Every pane's values are taken from the record; the exchange shows those of the current pane.
void CPropLayoutOutput::LoadFromRecord() {
    CPropMultiModePage::LoadFromRecord();
    if (m_Record == nullptr)
        return;
    m_Range.Load(m_Record, true);
    m_LastRangeIndex = m_Range.index;
    m_ImpositionSize.Load(m_Record, true);
    m_Fit.Load(m_Record, true);
    m_OutputTray.Load(m_Record, true);
    LoadOutputStock();
    ShowImpositionCustomSize();
    m_BookletSize.Load(m_Record, true);
    m_BookletRange.Load(m_Record, false); // a range outside 0 to 2 shows no entry
    m_CoverTray.Load(m_Record, true);
    // An unlisted body tray shows the automatic entry, not the first ("same as the cover").
    m_BodyTray.LoadOr(m_Record, 0);
    m_ManualSide.Load(m_Record, true);
    ShowBookletCustomSize();
    LoadCoverStock();
    LoadBodyStock();
}

int CPropLayoutOutput::GetBodyTrayValue() {
    const int tray = pages::RecordValue(m_Record, "OUT_BKLOT");
    return std::find(m_BodyTray.values.begin(), m_BodyTray.values.end(), tray) != m_BodyTray.values.end() ? tray
                                                                                                       : 0;
}

void CPropLayoutOutput::ShowImpositionCustomSize() {
    LoadBindingsOf({IDC_IMPO_WIDTH, IDC_IMPO_LENGTH});
}

void CPropLayoutOutput::ShowBookletCustomSize() {
    LoadBindingsOf({IDC_BKL_WIDTH, IDC_BKL_LENGTH});
}

void CPropLayoutOutput::LoadOutputStock() {
    if (m_Record != nullptr)
        m_OutputStock.Load(*this, *m_Record);
}
void CPropLayoutOutput::LoadCoverStock() {
    if (m_Record != nullptr)
        m_CoverStock.Load(*this, *m_Record);
}
void CPropLayoutOutput::LoadBodyStock() {
    if (m_Record != nullptr)
        m_BodyStock.Load(*this, *m_Record);
}

void CPropLayoutOutput::StoreStock(pages::StockField& stock, ddb::CPrintOption* record, bool always) {
    const StockControls& ids = ControlsOf(stock);
    if (GetControl(ids.buttonId) != nullptr)
        stock.Store(*this, record, ids.comboId, always);
}
void CPropLayoutOutput::StoreOutputStock(ddb::CPrintOption* record) {
    StoreStock(m_OutputStock, record, false);
}
void CPropLayoutOutput::StoreCoverStock(ddb::CPrintOption* record) {
    StoreStock(m_CoverStock, record, false);
}
void CPropLayoutOutput::StoreBodyStock(ddb::CPrintOption* record) {
    StoreStock(m_BodyStock, record, false);
}

// Only the controls of the current pane are stored. A page whose window (or panes) were never made stores
// nothing: it shows no record, and a bulk store of the sheet may reach pages the user never opened.
void CPropLayoutOutput::StorePane(ddb::CPrintOption* record, bool checkedOnly) {
    if (record == nullptr || m_hWnd == nullptr || !HasPanes())
        return;
    if (!checkedOnly && !UpdateData(true))
        return;
    const sheet::BindingEnv env = GetBindingEnv();
    // The custom size goes under the width edit's box, both values together.
    const auto governing = [](int id) {
        return id == IDC_IMPO_LENGTH ? IDC_IMPO_WIDTH : id == IDC_BKL_LENGTH ? IDC_BKL_WIDTH : id;
    };
    for (const sheet::PageBinding& binding : m_Bindings)
        if (GetControl(binding.controlId) != nullptr &&
            (!checkedOnly || IsControlLumpChecked(governing(binding.controlId))))
            sheet::StoreBinding(binding, BindingValue(binding.controlId), *record, env);
    for (pages::OwnChoice* choice : Choices())
        if (GetControl(choice->controlId) != nullptr && (!checkedOnly || IsControlLumpChecked(choice->controlId)))
            choice->Store(record, checkedOnly);
    for (pages::StockField* stock : {&m_OutputStock, &m_CoverStock, &m_BodyStock})
        if (!checkedOnly || IsControlLumpChecked(ControlsOf(*stock).buttonId))
            StoreStock(*stock, record, checkedOnly);
}

void CPropLayoutOutput::StoreToRecord(ddb::CPrintOption* record) {
    StorePane(record, false);
}

void CPropLayoutOutput::StoreCheckedToRecord(ddb::CPrintOption* record) {
    StorePane(record, true);
}

// ---- Refresh, handlers
// --------------------------------------------------------------------------------------------

void CPropLayoutOutput::Refresh() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    CPropMultiModePage::Refresh();
    pages::FollowEnabledState(m_OutputTrayCombo);
    pages::FollowEnabledState(m_CoverTrayCombo);
    pages::FollowEnabledState(m_BodyTrayCombo);
    // Only the stock control of the sheet mode shows (the page information may show the other).
    for (pages::StockField* stock : {&m_OutputStock, &m_CoverStock, &m_BodyStock}) {
        const StockControls& ids = ControlsOf(*stock);
        if (CWnd* unused = GetControl(IsJobMode() ? ids.editId : ids.comboId))
            unused->ShowWindow(SW_HIDE);
        if (CWnd* used = GetControl(IsJobMode() ? ids.comboId : ids.editId))
            if (CWnd* button = GetControl(ids.buttonId))
                button->EnableWindow(used->IsWindowEnabled());
    }
}

void CPropLayoutOutput::OnControlEdited() {
    if (UpdateData(true))
        Refresh();
}

void CPropLayoutOutput::OnRangeChanged() {
    CheckRangeConflict();
    if (CWnd* combo = GetControl(IDC_IMPO_RANGE))
        m_LastRangeIndex = static_cast<int>(combo->SendMessage(CB_GETCURSEL));
    Refresh();
}

void CPropLayoutOutput::OnStockChanged() {
    UpdateData(true);
}

void CPropLayoutOutput::OnEditStock(pages::StockField& stock) {
    stock.Edit(*this);
}

// ---- Validation and the range conflict
// ----------------------------------------------------------------------------

int CPropLayoutOutput::Validate() {
    if (!UpdateData(true))
        return 0;
    switch (GetCurrentPane()) {
        case kImpositionPane:
            // The range is questioned only when the user chose another one: merely leaving the page asks
            // nothing and changes nothing.
            return ValidatePageList() && ValidateCustomSize(IDC_IMPO_WIDTH, IDC_IMPO_LENGTH) &&
                           (!m_Range.Changed() || CheckRangeConflict())
                       ? 1
                       : 0;
        case kBookletPane:
            return ValidateCustomSize(IDC_BKL_WIDTH, IDC_BKL_LENGTH);
        default:
            return 1;
    }
}

int CPropLayoutOutput::ValidatePageList() {
    CWnd* edit = GetControl(IDC_IMPO_SHEETS);
    if (edit == nullptr || !edit->IsWindowEnabled())
        return 1;
    // A sheet list whose option the template or build settings force is checked whatever the range.
    const bool forced = UsesForceWriteColumn() && GetOptionFlag(m_Record, "OUT_IMSN") == 2;
    if (ValueAt_OUT_IMSR(m_Range.index) != kSheetListRange && !forced)
        return 1;
    std::string message = GetItemCaption(IDC_IMPO_SHEETS);
    if (m_SheetListEdit.ValidatePages(message, nullptr, nullptr, nullptr))
        return 1;
    return FailWithMessage(message, IDC_IMPO_SHEETS);
}

int CPropLayoutOutput::ValidateCustomSize(int widthId, int lengthId) {
    CWnd* width = GetControl(widthId);
    CWnd* length = GetControl(lengthId);
    if (width == nullptr || length == nullptr || !width->IsWindowEnabled() || !length->IsWindowEnabled())
        return 1;
    const sheet::BindingEnv env = GetBindingEnv();
    for (int id : {widthId, lengthId})
        if (const sheet::PageBinding* binding = sheet::FindBinding(m_Bindings, id))
            if (auto message = sheet::ValidateBinding(*binding, BindingValue(id), env))
                return FailWithMessage(*message, id);
    return 1;
}

int CPropLayoutOutput::CheckRangeConflict() {
    if (m_Record == nullptr)
        return 1;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    if (AskConflict(scratch, "OUT_IMSR", "PG_RECSPC") != CONFLICT_DECLINED)
        return 1;
    SetPendingFocus(IDC_IMPO_RANGE);
    m_Range.index = m_LastRangeIndex;
    UpdateData(false);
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
