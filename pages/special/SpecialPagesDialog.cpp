/*
 * Implements the special-pages editor and its two item dialogs: one for a slip sheet (insert
 * position, page, sheet count, tray, stock) and one for an exception page (page list, tray, stock,
 * duplex, position basis and four shifts). CSpecialItemDialog holds what both item dialogs share:
 * filling and reading the tray list, moving a paper record into and out of an editable stock
 * record, and context help. CPoSpecialDialog loads the sheet's two lists through CSpecialPageLists
 * and shows one list row per item, slip sheets first. m_RowRefs maps each row back to its item. To
 * edit an item, the editor points an item dialog's m_Item at it and runs that dialog modally; only
 * the editor's OK writes the lists back. Before DoModal the item dialogs need m_Item and
 * m_OwnerPage set; the Run methods set both and clear m_Item afterwards.
 */
#include "SpecialPagesDialog.h"

#include "SpecialResources.h"

#include "catalog/AllowedValues.h"
#include "catalog/PaperTexts.h"
#include "catalog/ValueTexts.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/Services.h"
#include "resources/StringIds.h"
#include "sheet/PageBindings.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

namespace {

// The limit on each shift, in millimetres, on both sides of zero. Items keep shifts in hundredths
// of a millimetre, so the same bound appears as ±24400 in SetupShiftEdits.
constexpr double kShiftLimitMm = 244.0;
constexpr int kPageLimit = 9999999; // the slip sheet's page
constexpr int kSheetLimit = 9999;   // sheets per slip sheet
// The most characters the exception dialog's page-list edit accepts.
constexpr std::size_t kPageListChars = 255;

// A resource string by its id.
std::string Load(unsigned id) {
    return platform::LoadResString(id);
}

// True only when the user answers Yes. The string id is also passed to the box as its third
// argument.
bool AskYes(unsigned id) {
    return platform::ui::AppMessageBox(Load(id), MB_YESNO | MB_ICONQUESTION, id) == IDYES;
}

// The values of a list and their texts, in list order.
OptionValueList DuplexValues() {
    // A list's order is its combo's order: the Fill methods add one text per value. LoadFromItem
    // and StoreToItem then convert between stored value and combo index through IndexOf and
    // ValueAt.
    OptionValueList values;
    GetAllowedValues_OUT_BOTH(values, 0, 1); // 200 first, no 3 and 4
    return values;
}
OptionValueList PositionValues(PrinterModelT model) {
    OptionValueList values;
    GetAllowedValues_OUT_PRPSB(values, model, 1); // 200 first
    return values;
}
// An index outside the list, such as -1 when nothing is selected, gives the first value, or 0 for
// an empty list. Example: values {200, 1, 2} and index -1 give 200.
int ValueAt(const OptionValueList& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)]
                                                                 : (values.empty() ? 0 : values[0]);
}
// A value missing from the list gives index 0. An unknown stored value therefore shows as the
// first entry, and OK stores that entry.
int IndexOf(const OptionValueList& values, int value) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value)
            return static_cast<int>(i);
    return 0;
}

// A stock size cut down to whole tenths of a millimetre; an unset (negative) size stays as it is.
std::uint32_t TenthsOf(std::int32_t size) {
    // The size is cut, not rounded: 2109 becomes 2109 - 9 = 2100, and -1 stays -1.
    return static_cast<std::uint32_t>(size >= 0 ? size - size % 10 : size);
}

} // namespace

// ---- Shared parts of the item dialogs

int CSpecialItemDialog::LengthUnit() const {
    // The sheet's length unit, or 1 when there is no sheet or its unit is 0.
    const CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    return sheet != nullptr && sheet->m_LengthUnit != 0 ? sheet->m_LengthUnit : 1;
}

// After this, combo index i stands for m_TrayCodeList[i], which SelectedTray and SelectTray rely
// on. Without a sheet, the list holds only SpecialTray_Job. The special tray is offered only when
// the caller asks for it and the sheet offers it: the slip sheet dialog passes true, the exception
// dialog false.
void CSpecialItemDialog::FillTrays(CTrayComboBox& combo, bool special) {
    CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    combo.ResetContent();
    m_TrayCodeList.clear();
    if (sheet == nullptr) {
        m_TrayCodeList.push_back(ddb::SpecialTray_Job);
        combo.SetTrayCodes(&m_TrayCodeList);
        return;
    }
    std::vector<int> installed;
    sheet->GetInstalledTrays(&installed);
    // 1 when the owner page's stock flag is set, 0 when it is not or there is no owner page. It is
    // passed on to the combo's Setup.
    const int stock = m_OwnerPage != nullptr && m_OwnerPage->GetStockFlag() != 0 ? 1 : 0;
    combo.Setup(sheet->m_Devices, sheet->m_CurrentPrinter, sheet->m_DefaultTrays, installed, 0,
                sheet->m_ManualTrayOffered != 0 ? 1 : 0, special && sheet->m_SpecialTrayOffered != 0 ? 1 : 0,
                LengthUnit(), 0, 0, nullptr, nullptr, stock, 1);
    // The codes are copied from the combo's shown list, so that entries Setup left out take no
    // index.
    m_TrayCodeList = combo.shownCodes;
}

// A selection outside the list falls back to the first shown code, or to SpecialTray_Job when no
// code is shown.
int CSpecialItemDialog::SelectedTray(CTrayComboBox& combo) const {
    const int index = static_cast<int>(combo.SendMessage(CB_GETCURSEL));
    if (index >= 0 && index < static_cast<int>(m_TrayCodeList.size()))
        return m_TrayCodeList[static_cast<std::size_t>(index)];
    return m_TrayCodeList.empty() ? ddb::SpecialTray_Job : m_TrayCodeList.front();
}

// A code not in the shown list selects index 0.
void CSpecialItemDialog::SelectTray(CTrayComboBox& combo, int code) {
    int index = 0;
    for (std::size_t i = 0; i < m_TrayCodeList.size(); ++i)
        if (m_TrayCodeList[i] == code) {
            index = static_cast<int>(i);
            break;
        }
    combo.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
}

// m_Stock is reset first, and then every field is copied. The file, colour and paper-type names
// are cut to their byte limits, and the width and length to whole tenths. m_StockText is rebuilt
// from the result for the stock label.
void CSpecialItemDialog::LoadPaper(const ddb::SpecialPaperRecord& paper) {
    m_Stock = ddb::StockEditRecord{};
    m_Stock.m_Name.AssignBytes(paper.m_StockName.View());
    m_Stock.m_FileName.AssignBytes(sheet::CutText(paper.m_FileName.View(), ddb::SpecialFileNameBytes));
    m_Stock.m_Tray = paper.m_Tray;
    m_Stock.m_SizeCode = paper.m_SizeCode;
    m_Stock.m_Width = TenthsOf(paper.m_Width);
    m_Stock.m_Length = TenthsOf(paper.m_Length);
    m_Stock.m_Color = paper.m_Color;
    m_Stock.m_ColorName.AssignBytes(sheet::CutText(paper.m_ColorName.View(), ddb::SpecialAttributeNameBytes));
    m_Stock.m_PaperType = paper.m_PaperType;
    m_Stock.m_PaperTypeName.AssignBytes(
        sheet::CutText(paper.m_PaperTypeName.View(), ddb::SpecialAttributeNameBytes));
    m_Stock.m_Order = paper.m_Order;
    m_Stock.m_Drilled = paper.m_Drilled;
    m_Stock.m_Weight = paper.m_Weight;
    m_Stock.m_Coating = paper.m_Coating;
    m_Stock.m_CoatingType = paper.m_CoatingType;
    m_StockText = sheet::StockText(m_Stock);
}

// The reverse of LoadPaper. The sizes written back are the cut ones, so an item loaded with width
// 2105 stores 2100 on OK. Both "set" flags become 1 whatever the texts hold.
void CSpecialItemDialog::StorePaper(ddb::SpecialPaperRecord& paper) const {
    ddb::AssignSpecialText(paper.m_StockName, m_Stock.m_Name.View());
    ddb::AssignSpecialText(paper.m_FileName, m_Stock.m_FileName.View());
    paper.m_Tray = m_Stock.m_Tray;
    paper.m_SizeCode = m_Stock.m_SizeCode;
    paper.m_Width = static_cast<std::int32_t>(m_Stock.m_Width);
    paper.m_Length = static_cast<std::int32_t>(m_Stock.m_Length);
    paper.m_Color = m_Stock.m_Color;
    ddb::AssignSpecialText(paper.m_ColorName, m_Stock.m_ColorName.View());
    paper.m_PaperType = m_Stock.m_PaperType;
    ddb::AssignSpecialText(paper.m_PaperTypeName, m_Stock.m_PaperTypeName.View());
    paper.m_Order = m_Stock.m_Order;
    paper.m_Drilled = m_Stock.m_Drilled;
    paper.m_Weight = m_Stock.m_Weight;
    paper.m_Coating = m_Stock.m_Coating;
    paper.m_CoatingType = m_Stock.m_CoatingType;
    paper.m_NameSet = 1;
    paper.m_FileNameSet = 1;
}

// Mended: the stock name keeps room for its terminator (510 bytes, cut at a character boundary).
void CSpecialItemDialog::SelectStock(int labelId) {
    // The label's current text is cut into the stock name before the owner page edits.
    // EditPaperStock receives both the stock record and the text, and the label then shows
    // whatever text that call leaves.
    m_StockText = GetDlgItemText(labelId);
    m_Stock.m_Name.AssignBytes(sheet::CutText(m_StockText, ddb::SpecialStockNameBytes));
    if (m_OwnerPage != nullptr)
        m_OwnerPage->EditPaperStock(&m_Stock, &m_StockText);
    SetDlgItemText(labelId, m_StockText);
}

// The stock button and its label are enabled only while the selected tray is SpecialTray_Stock.
// Each dialog runs this after loading and on every tray change.
void CSpecialItemDialog::UpdateStock(CTrayComboBox& combo, int buttonId, int labelId) {
    const bool stock = SelectedTray(combo) == ddb::SpecialTray_Stock;
    for (int id : {buttonId, labelId})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(stock);
}

// ---- The exception page dialog

UI_MESSAGE_MAP(CPoSpecialException, CDialog,
               Control<&CPoSpecialException::OnSelectStock>(BN_CLICKED, IDC_EXC_STOCK_BUTTON),
               Control<&CPoSpecialException::OnBnClickedOk>(BN_CLICKED, IDOK),
               Control<&CPoSpecialException::UpdateShiftControls>(CBN_SELCHANGE, IDC_EXC_POSITION),
               Control<&CPoSpecialException::UpdateStockControls>(CBN_SELCHANGE, IDC_EXC_TRAY),
               Message<&CPoSpecialException::OnHelpInfo>(WM_HELP))

CPoSpecialException::CPoSpecialException(CWnd* parent) : CSpecialItemDialog(IDD_SPECIAL_EXCEPTION, parent) {}

// A value outside low..high becomes fallback, not the nearer bound. Example: 30000 against
// -24400..24400 with fallback 0 gives 0.
int CPoSpecialException::ClampToRange(int value, int low, int high, int fallback) {
    return low <= value && value <= high ? value : fallback;
}

// The combos are subclassed and filled before LoadFromItem, because loading selects by index into
// the filled lists. The enable states are set last, from the loaded selections.
BOOL CPoSpecialException::OnInitDialog() {
    CDialog::OnInitDialog();
    m_TrayCombo.SubclassDlgItem(IDC_EXC_TRAY, this);
    m_DuplexCombo.SubclassDlgItem(IDC_EXC_DUPLEX, this);
    m_PositionCombo.SubclassDlgItem(IDC_EXC_POSITION, this);
    m_PageEdit.SubclassDlgItem(IDC_EXC_PAGES, this);
    m_PageEdit.SetLimitText(kPageListChars);
    // The order of these ids is the order of m_Shifts. That order also matches the item fields in
    // SetupShiftEdits and StoreToItem and the messages in Validate.
    const std::array<int, 4> shiftIds = {IDC_EXC_FRONT_X, IDC_EXC_FRONT_Y, IDC_EXC_BACK_X, IDC_EXC_BACK_Y};
    for (std::size_t i = 0; i < m_Shifts.size(); ++i)
        m_Shifts[i].SubclassDlgItem(static_cast<UINT>(shiftIds[i]), this);
    FillTrayCombo();
    FillDuplexCombo();
    FillPositionModeCombo();
    SetupShiftEdits();
    LoadFromItem();
    UpdateShiftControls();
    UpdateStockControls();
    return TRUE;
}

void CPoSpecialException::FillTrayCombo() {
    // Exception pages are not offered the special tray.
    FillTrays(m_TrayCombo, false);
}

void CPoSpecialException::FillDuplexCombo() {
    m_DuplexCombo.ResetContent();
    for (int value : DuplexValues())
        m_DuplexCombo.AddString(GetValueText_OUT_BOTH(value));
}

void CPoSpecialException::FillPositionModeCombo() {
    m_PositionCombo.ResetContent();
    const PrinterModelT model = CPrintOptionPropPage::GetPrinterModel();
    for (int value : PositionValues(model))
        m_PositionCombo.AddString(GetValueText_OUT_PRPSB(value, model));
}

// All four shifts accept -244 to 244 mm in the sheet's unit; a typed rounded bound reads as the exact one.
void CPoSpecialException::SetupShiftEdits() {
    // Every edit gets the same exact and rounded bounds in the current unit. The stored shift is
    // in hundredths of a millimetre: 1234 is shown as 12.34 mm converted to the unit. Without an
    // item, all four show 0.
    const int unit = LengthUnit();
    const std::array<int, 4> values = m_Item != nullptr
                                          ? std::array<int, 4>{m_Item->m_FrontShiftX, m_Item->m_FrontShiftY,
                                                               m_Item->m_BackShiftX, m_Item->m_BackShiftY}
                                          : std::array<int, 4>{};
    const std::array<int, 4> rangeIds = {IDC_EXC_FRONT_X_RANGE, IDC_EXC_FRONT_Y_RANGE, IDC_EXC_BACK_X_RANGE,
                                         IDC_EXC_BACK_Y_RANGE};
    for (std::size_t i = 0; i < m_Shifts.size(); ++i) {
        CPrintOptFloatEdit& edit = m_Shifts[i];
        edit.lowerExact = sheet::MillimetreToUnit(-kShiftLimitMm, unit);
        edit.upperExact = sheet::MillimetreToUnit(kShiftLimitMm, unit);
        edit.lowerBound = sheet::RoundToUnit(edit.lowerExact, unit);
        edit.upperBound = sheet::RoundToUnit(edit.upperExact, unit);
        edit.negativeAllowed = 1;
        const int shown = ClampToRange(values[i], -24400, 24400, 0); // 0.01 mm; outside shows 0
        edit.SetWindowText(
            sheet::FormatNumberWithUnit(sheet::MillimetreToUnit(shown / 100.0, unit), unit, false));
        // Each range label shows -244 to 244 mm in the sheet's unit.
        SetDlgItemText(rangeIds[i], sheet::FormatRangeText(-kShiftLimitMm, kShiftLimitMm, unit, true));
    }
}

// Without an item, the controls keep the state their Fill methods left.
void CPoSpecialException::LoadFromItem() {
    if (m_Item == nullptr)
        return;
    m_PageEdit.SetWindowText(m_Item->m_PageList);
    SelectTray(m_TrayCombo, m_Item->m_Tray);
    m_DuplexCombo.SetCurSel(IndexOf(DuplexValues(), m_Item->m_Duplex));
    m_PositionCombo.SetCurSel(
        IndexOf(PositionValues(CPrintOptionPropPage::GetPrinterModel()), m_Item->m_PositionBasis));
    LoadPaper(m_Item->m_Paper);
    SetDlgItemText(IDC_EXC_STOCK_TEXT, m_StockText);
}

// The twelve shift controls (edits, labels and range texts) are enabled only when the selected
// basis is neither 0 nor SpecialValue_AsJob. The basis is read from the combo, so this runs after
// loading and on every position change.
void CPoSpecialException::UpdateShiftControls() {
    const int basis =
        ValueAt(PositionValues(CPrintOptionPropPage::GetPrinterModel()), m_PositionCombo.GetCurSel());
    const bool enable = basis != 0 && basis != ddb::SpecialValue_AsJob;
    for (int id : {IDC_EXC_FRONT_X, IDC_EXC_FRONT_Y, IDC_EXC_BACK_X, IDC_EXC_BACK_Y, IDC_EXC_FRONT_X_LABEL,
                   IDC_EXC_FRONT_X_RANGE, IDC_EXC_FRONT_Y_LABEL, IDC_EXC_FRONT_Y_RANGE, IDC_EXC_BACK_X_LABEL,
                   IDC_EXC_BACK_X_RANGE, IDC_EXC_BACK_Y_LABEL, IDC_EXC_BACK_Y_RANGE})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

void CPoSpecialException::UpdateStockControls() {
    UpdateStock(m_TrayCombo, IDC_EXC_STOCK_BUTTON, IDC_EXC_STOCK_TEXT);
}

void CPoSpecialException::OnSelectStock() {
    SelectStock(IDC_EXC_STOCK_TEXT);
}

// When Validate refuses, the dialog stays open with focus on the refused field, and nothing is
// stored.
void CPoSpecialException::OnBnClickedOk() {
    if (!Validate())
        return;
    StoreToItem();
    EndDialog(IDOK);
}

namespace {
// Returns 0 so that a Validate method can return its result directly.
int Refuse(CWnd& field, const std::string& message) {
    platform::ui::AppMessageBox(message, MB_ICONERROR);
    field.SetFocus();
    return 0;
}
} // namespace

// A field is refused when its first or last page lies within an earlier field: "1-10,5" and "3-,5" are, while
// "5,1-10" and "5,3-" stand (the enclosed field's pages take the same settings).
int CPoSpecialException::Validate() {
    // message carries the page-range title into ValidatePages. When that call refuses, the text
    // shown is whatever message holds afterwards.
    const std::string pageRange = Load(IDS_SPECIAL_PAGE_RANGE);
    std::string message = pageRange;
    int maxPage = -1;
    int mode = 1;
    if (!m_PageEdit.ValidatePages(message, &maxPage, &mode, nullptr))
        return Refuse(m_PageEdit, message);
    std::vector<std::string> fields;
    // The fields come from the normalized list, the same text StoreToItem stores. Fields written
    // in another form are therefore checked as they will be saved.
    ddb::SplitPageList(NormalizePageList(m_PageEdit.GetWindowText()), fields);
    const std::string malformed = platform::FormatPrintf(Load(IDS_PAGELIST_INVALID), {pageRange});
    // For field i, its own page numbers are checked first. Then its range is compared with every
    // later field, and only after that is a reversed range (b < a) refused. A later field's own
    // page numbers are checked when its turn comes.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        int a = 0;
        int b = 0;
        ddb::ParsePageListField(fields[i], a, b, true);
        if (a < 1 || a > ddb::MaxSpecialPage || b < 1 || b > ddb::MaxSpecialPage)
            return Refuse(m_PageEdit, platform::FormatPrintf(Load(IDS_SPECIAL_PAGE_NUMBER_RANGE),
                                                             {1, ddb::MaxSpecialPage}));
        for (std::size_t j = i + 1; j < fields.size(); ++j) {
            int c = 0;
            int d = 0;
            ddb::ParsePageListField(fields[j], c, d, true);
            if ((a <= c && c <= b) || (a <= d && d <= b))
                return Refuse(m_PageEdit, malformed);
        }
        if (b < a)
            return Refuse(m_PageEdit, malformed);
    }
    const int unit = LengthUnit();
    const std::array<unsigned, 4> messages = {IDS_SPECIAL_FRONT_X_RANGE, IDS_SPECIAL_FRONT_Y_RANGE,
                                              IDS_SPECIAL_BACK_X_RANGE, IDS_SPECIAL_BACK_Y_RANGE};
    // Every edit is checked, enabled or not. The message gets the edit's rounded lower and upper
    // bounds.
    for (std::size_t i = 0; i < m_Shifts.size(); ++i)
        if (m_Shifts[i].IsInvalid())
            return Refuse(
                m_Shifts[i],
                platform::FormatPrintf(Load(messages[i]),
                                       {sheet::FormatNumberWithUnit(m_Shifts[i].lowerBound, unit, false),
                                        sheet::FormatNumberWithUnit(m_Shifts[i].upperBound, unit, true)}));
    return 1;
}

// Each field is rewritten as "c" for a single page, "c-" for an open end, "c-d" for a range, or
// "1-d" for a field that starts with a dash, joined by commas with nothing between. Examples:
// "4-4" becomes "4", and "-7" becomes "1-7". Empty text gives an empty string.
std::string CPoSpecialException::NormalizePageList(const std::string& text) {
    std::vector<std::string> fields;
    ddb::SplitPageList(text, fields);
    std::string normal;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        int c = 0;
        int d = 0;
        ddb::ParsePageListField(fields[i], c, d, false);
        // A leading dash means the range starts at the first page, whatever the parse left in c.
        if (!fields[i].empty() && fields[i][0] == '-')
            c = 0;
        std::string field;
        if (c == d)
            field = std::to_string(c);
        else if (d == 0)
            field = std::to_string(c) + "-";
        else if (c != 0)
            field = std::to_string(c) + "-" + std::to_string(d);
        else
            field = "1-" + std::to_string(d);
        normal += (i == 0 ? "" : ",") + field;
    }
    return normal;
}

// Mended: a shift is read through the edit's value rule, so a typed rounded bound stores the exact bound.
void CPoSpecialException::StoreToItem() {
    // Without both an item and an owner page nothing is stored, though OnBnClickedOk still ends
    // the dialog with IDOK.
    if (m_Item == nullptr || m_OwnerPage == nullptr)
        return;
    m_Item->m_PageList = NormalizePageList(m_PageEdit.GetWindowText());
    m_Item->m_Tray = SelectedTray(m_TrayCombo);
    m_Item->m_Duplex = ValueAt(DuplexValues(), m_DuplexCombo.GetCurSel());
    m_Item->m_PositionBasis =
        ValueAt(PositionValues(CPrintOptionPropPage::GetPrinterModel()), m_PositionCombo.GetCurSel());
    const int unit = LengthUnit();
    const std::array<std::int32_t*, 4> shifts = {&m_Item->m_FrontShiftX, &m_Item->m_FrontShiftY,
                                                 &m_Item->m_BackShiftX, &m_Item->m_BackShiftY};
    // Only enabled, non-empty edits overwrite, so a shift disabled by the position basis keeps its
    // stored value. The value is converted to millimetres and times 100: in millimetres, 12.345
    // gives 1234.5, which RoundHalfAway turns into a whole number of hundredths.
    for (std::size_t i = 0; i < m_Shifts.size(); ++i)
        if (m_Shifts[i].IsWindowEnabled() && !m_Shifts[i].GetWindowText().empty())
            *shifts[i] = static_cast<std::int32_t>(
                sheet::RoundHalfAway(sheet::UnitToMillimetre(m_Shifts[i].GetValue(), unit) * 100.0));
    StorePaper(m_Item->m_Paper);
}

// ---- The slip sheet dialog

UI_MESSAGE_MAP(CPoSpecialCombPaper, CDialog,
               Control<&CPoSpecialCombPaper::OnSelectStock>(BN_CLICKED, IDC_SLIP_STOCK_BUTTON),
               Control<&CPoSpecialCombPaper::OnBnClickedOk>(BN_CLICKED, IDOK),
               Control<&CPoSpecialCombPaper::OnTrayChanged>(CBN_SELCHANGE, IDC_SLIP_TRAY),
               Control<&CPoSpecialCombPaper::OnPositionChanged>(CBN_SELCHANGE, IDC_SLIP_POSITION),
               Message<&CPoSpecialCombPaper::OnHelpInfo>(WM_HELP))

CPoSpecialCombPaper::CPoSpecialCombPaper(CWnd* parent) : CSpecialItemDialog(IDD_SPECIAL_SLIP_SHEET, parent) {}

// The position combo is filled and loaded before UpdatePageControls, which enables the page edit
// from the loaded position.
BOOL CPoSpecialCombPaper::OnInitDialog() {
    CDialog::OnInitDialog();
    m_PositionCombo.SubclassDlgItem(IDC_SLIP_POSITION, this);
    m_TrayCombo.SubclassDlgItem(IDC_SLIP_TRAY, this);
    m_PageEdit.SubclassDlgItem(IDC_SLIP_PAGE, this);
    // Seven digits cover kPageLimit and four cover kSheetLimit.
    m_PageEdit.SetLimitText(7);
    m_CountEdit.SubclassDlgItem(IDC_SLIP_COUNT, this);
    m_CountEdit.SetLimitText(4);
    FillInsertPositionCombo();
    FillTrayCombo();
    LoadFromItem();
    UpdateStockControls();
    UpdatePageControls();
    return TRUE;
}

void CPoSpecialCombPaper::FillInsertPositionCombo() {
    m_PositionCombo.ResetContent();
    const PrinterModelT model = CPrintOptionPropPage::GetPrinterModel();
    OptionValueList values;
    // The combo index is used directly as the stored position. FormatSlipSheetPosition shows
    // position 0 as the top of the job, and any other position by its page.
    GetAllowedValues_Range0To1(values, model);
    for (int value : values)
        m_PositionCombo.AddString(GetValueText_InsertPosition(value, model));
}

void CPoSpecialCombPaper::FillTrayCombo() {
    FillTrays(m_TrayCombo, true);
}

void CPoSpecialCombPaper::LoadFromItem() {
    if (m_Item == nullptr)
        return;
    // Any stored position other than 1 shows as index 0.
    m_PositionCombo.SetCurSel(m_Item->m_Position == 1 ? 1 : 0);
    m_PageEdit.SetWindowText(std::to_string(m_Item->m_Page));
    m_CountEdit.SetWindowText(std::to_string(m_Item->m_SheetCount));
    SelectTray(m_TrayCombo, m_Item->m_Tray);
    LoadPaper(m_Item->m_Paper);
    SetDlgItemText(IDC_SLIP_STOCK_TEXT, m_StockText);
}

void CPoSpecialCombPaper::UpdateStockControls() {
    UpdateStock(m_TrayCombo, IDC_SLIP_STOCK_BUTTON, IDC_SLIP_STOCK_TEXT);
}

// The page edit is enabled only for a position past the first entry.
void CPoSpecialCombPaper::UpdatePageControls() {
    m_PageEdit.EnableWindow(m_PositionCombo.GetCurSel() > 0);
}

void CPoSpecialCombPaper::OnSelectStock() {
    SelectStock(IDC_SLIP_STOCK_TEXT);
}

void CPoSpecialCombPaper::OnBnClickedOk() {
    if (!Validate())
        return;
    StoreToItem();
    EndDialog(IDOK);
}

// An empty edit reads as 0 and is therefore refused while the edit is enabled. A disabled page
// edit is not checked.
int CPoSpecialCombPaper::Validate() {
    const auto number = [](const std::string& text) { return text.empty() ? 0 : ddb::ReadPageNumber(text); };
    const int page = number(m_PageEdit.GetWindowText());
    if (m_PageEdit.IsWindowEnabled() && (page < 1 || page > kPageLimit))
        return Refuse(m_PageEdit, platform::FormatPrintf(Load(IDS_SPECIAL_SLIP_PAGE_RANGE), {1, kPageLimit}));
    const int count = number(m_CountEdit.GetWindowText());
    if (m_CountEdit.IsWindowEnabled() && (count < 1 || count > kSheetLimit))
        return Refuse(m_CountEdit,
                      platform::FormatPrintf(Load(IDS_SPECIAL_SLIP_COUNT_RANGE), {1, kSheetLimit}));
    return 1;
}

// Position 0 always stores page 1, whatever the edit holds. An empty count keeps the item's
// previous count.
void CPoSpecialCombPaper::StoreToItem() {
    if (m_Item == nullptr)
        return;
    m_Item->m_Position = m_PositionCombo.GetCurSel() == 1 ? 1 : 0;
    const std::string page = m_PageEdit.GetWindowText();
    m_Item->m_Page = !page.empty() && m_Item->m_Position != 0 ? ddb::ReadPageNumber(page) : 1;
    if (const std::string count = m_CountEdit.GetWindowText(); !count.empty())
        m_Item->m_SheetCount = ddb::ReadPageNumber(count);
    m_Item->m_Tray = SelectedTray(m_TrayCombo);
    StorePaper(m_Item->m_Paper);
}

// ---- The special-pages editor

UI_MESSAGE_MAP(CPoSpecialDialog, CDialog,
               Control<&CPoSpecialDialog::OnAddSlipSheet>(BN_CLICKED, IDC_EDITOR_ADD_SLIP_SHEET),
               Control<&CPoSpecialDialog::OnAddExceptionPage>(BN_CLICKED, IDC_EDITOR_ADD_EXCEPTION),
               Control<&CPoSpecialDialog::OnEdit>(BN_CLICKED, IDC_EDITOR_EDIT),
               Control<&CPoSpecialDialog::OnDelete>(BN_CLICKED, IDC_EDITOR_DELETE),
               Control<&CPoSpecialDialog::OnDeleteAll>(BN_CLICKED, IDC_EDITOR_DELETE_ALL),
               Control<&CPoSpecialDialog::OnBnClickedOk>(BN_CLICKED, IDOK),
               Notify<&CPoSpecialDialog::OnListItemChanged>(LVN_ITEMCHANGED, IDC_EDITOR_LIST),
               Message<&CPoSpecialDialog::OnLButtonDown>(WM_LBUTTONDOWN),
               Notify<&CPoSpecialDialog::OnListDblClk>(NM_DBLCLK, IDC_EDITOR_LIST),
               Message<&CPoSpecialDialog::OnHelpInfo>(WM_HELP))

CPoSpecialDialog::CPoSpecialDialog()
    : CDialog(IDD_SPECIAL_EDITOR, nullptr), m_ExceptionDlg(this), m_SlipSheetDlg(this) {}

// The tool bar exists before the rows are built, so RebuildRows can set its buttons. The lists are
// loaded into m_SlipSheets and m_ExceptionPages before rows are made from them.
BOOL CPoSpecialDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_List.SubclassDlgItem(IDC_EDITOR_LIST, this);
    CreateToolBar();
    InitColumns();
    LoadLists();
    RebuildRows();
    return TRUE;
}

void CPoSpecialDialog::CreateToolBar() {
    static constexpr ToolBarButtonDef kButtons[] = {
        {IDC_EDITOR_ADD_SLIP_SHEET, IDI_EDITOR_ADD_SLIP_SHEET, IDS_SPECIAL_SLIP_SHEET},
        {IDC_EDITOR_ADD_EXCEPTION, IDI_EDITOR_ADD_EXCEPTION, IDS_SPECIAL_EXCEPTION_PAGE},
        {IDC_EDITOR_EDIT, IDI_EDITOR_EDIT, IDS_SPECIAL_EDIT},
        {IDC_EDITOR_DELETE, IDI_EDITOR_DELETE, IDS_SPECIAL_DELETE},
        {IDC_EDITOR_DELETE_ALL, IDI_EDITOR_DELETE_ALL, IDS_SPECIAL_DELETE_ALL},
    };
    // Called right after creation, with no row selected: Edit and Delete start disabled.
    m_ToolBar.CreateWithButtons(this, SIZE{60, 60}, SIZE{32, 32}, kButtons);
    UpdateToolBarButtons();
    m_ToolBar.ShowWindow(SW_SHOW);
}

void CPoSpecialDialog::InitColumns() {
    // Both strings are comma-separated, and field i gives column i's title and width. The settings
    // column's width is adjusted again by FitSettingsColumn.
    const std::string titles = Load(IDS_SPECIAL_COLUMNS);
    const std::string widths = Load(IDS_SPECIAL_COLUMN_WIDTHS);
    m_List.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    for (int i = 0; i < 3; ++i)
        m_List.InsertColumn(i, ddb::PageListField(titles, i, ','), LVCFMT_LEFT,
                            ddb::ReadPageNumber(ddb::PageListField(widths, i, ',')));
}

void CPoSpecialDialog::LoadLists() {
    // A missing output list loads as an empty list.
    static const std::vector<ddb::SlipSheetItem> kNoSlips;
    static const std::vector<ddb::ExceptionPageItem> kNoPages;
    CSpecialPageLists::LoadLists(m_SlipSheetsOut != nullptr ? *m_SlipSheetsOut : kNoSlips,
                                 m_ExceptionPagesOut != nullptr ? *m_ExceptionPagesOut : kNoPages);
}

// m_RowRefs holds kind 0 with a slip sheet index, or kind 1 with an exception page index. Each
// list row's item data is its index into m_RowRefs. After any change to the two vectors, this or
// SetRowText must run, or rows show and edit the wrong items.
void CPoSpecialDialog::RebuildRows() {
    m_RowRefs.clear();
    m_List.DeleteAllItems();
    for (std::size_t i = 0; i < m_SlipSheets.size(); ++i)
        m_RowRefs.push_back({0, static_cast<int>(i)});
    for (std::size_t i = 0; i < m_ExceptionPages.size(); ++i)
        m_RowRefs.push_back({1, static_cast<int>(i)});
    for (std::size_t row = 0; row < m_RowRefs.size(); ++row) {
        const int index = m_List.InsertItem(static_cast<int>(row), std::string());
        m_List.SetItemData(index, row);
        SetRowText(index);
    }
    FitSettingsColumn();
    UpdateToolBarButtons();
}

// The settings column reaches the list's right edge and is as wide as its longest text (the list then scrolls
// sideways), never narrower than the string table gives it: a row is not cut off beside empty room.
void CPoSpecialDialog::FitSettingsColumn() {
    if (m_List.m_hWnd == nullptr)
        return;
    // given is the third width field. room is the client width left after the first two columns.
    // Example: client 500, columns 120 and 80 give room 300; with an autosized width of 250 and
    // given 200, the column becomes 300.
    const int given = ddb::ReadPageNumber(ddb::PageListField(Load(IDS_SPECIAL_COLUMN_WIDTHS), 2, ','));
    RECT client{};
    m_List.GetClientRect(&client);
    const int room = client.right - m_List.GetColumnWidth(0) - m_List.GetColumnWidth(1);
    m_List.SetColumnWidth(2, LVSCW_AUTOSIZE);
    m_List.SetColumnWidth(2, std::max({given, room, m_List.GetColumnWidth(2)}));
}

void CPoSpecialDialog::SetRowText(int row) {
    // A row whose data lies outside m_RowRefs keeps its texts.
    const std::size_t data = static_cast<std::size_t>(m_List.GetItemData(row));
    if (data >= m_RowRefs.size())
        return;
    const SpecialRowRef ref = m_RowRefs[data];
    if (ref.kind == 0) {
        const ddb::SlipSheetItem& item = m_SlipSheets[static_cast<std::size_t>(ref.index)];
        m_List.SetItemText(row, 0, FormatSlipSheetPosition(item));
        m_List.SetItemText(row, 1, Load(IDS_SPECIAL_SLIP_SHEET));
        m_List.SetItemText(row, 2, FormatSlipSheetSettings(item));
    } else {
        const ddb::ExceptionPageItem& item = m_ExceptionPages[static_cast<std::size_t>(ref.index)].m_Item;
        m_List.SetItemText(row, 0, item.m_PageList);
        m_List.SetItemText(row, 1, Load(IDS_SPECIAL_EXCEPTION_PAGE));
        m_List.SetItemText(row, 2, FormatExceptionSettings(item));
    }
}

std::string CPoSpecialDialog::FormatSlipSheetPosition(const ddb::SlipSheetItem& item) const {
    return item.m_Position == 0 ? Load(IDS_SPECIAL_TOP_OF_JOB) : std::to_string(item.m_Page);
}

// A stock tray is described by the stock name alone; any other tray by its tray text.
std::string CPoSpecialDialog::PaperText(int tray, const ddb::SpecialPaperRecord& paper) const {
    if (tray == ddb::SpecialTray_Stock) {
        ddb::StockEditRecord stock;
        stock.m_Name.AssignBytes(paper.m_StockName.View());
        return sheet::StockText(stock);
    }
    return GetValueText_PG_PTRAY(tray, 0, 1);
}

std::string CPoSpecialDialog::FormatSlipSheetSettings(const ddb::SlipSheetItem& item) const {
    return platform::FormatPrintf(Load(IDS_SPECIAL_SLIP_SETTING),
                                  {item.m_SheetCount, PaperText(item.m_Tray, item.m_Paper)});
}

// Hundredths become millimetres and then the sheet's unit. Example: 1250 is 12.5 mm.
std::string CPoSpecialDialog::FormatShift(int hundredths) const {
    const int unit = g_PrintOptionPropSheet != nullptr && g_PrintOptionPropSheet->m_LengthUnit != 0
                         ? g_PrintOptionPropSheet->m_LengthUnit
                         : 1;
    return sheet::FormatNumberWithUnit(sheet::MillimetreToUnit(hundredths / 100.0, unit), unit, true);
}

// The paper text always comes first. Duplex and shift texts follow only when their setting is not
// SpecialValue_AsJob.
std::string CPoSpecialDialog::FormatExceptionSettings(const ddb::ExceptionPageItem& item) const {
    std::string text = PaperText(item.m_Tray, item.m_Paper) + "; ";
    if (item.m_Duplex != ddb::SpecialValue_AsJob)
        text +=
            platform::FormatPrintf(Load(IDS_SPECIAL_DUPLEX_SETTING), {GetValueText_OUT_BOTH(item.m_Duplex)});
    if (item.m_PositionBasis != ddb::SpecialValue_AsJob)
        text += platform::FormatPrintf(Load(IDS_SPECIAL_SHIFT_SETTING),
                                       {FormatShift(item.m_FrontShiftX), FormatShift(item.m_FrontShiftY),
                                        FormatShift(item.m_BackShiftX), FormatShift(item.m_BackShiftY)});
    return text;
}

// Edit and Delete need a selected row that maps to an item. Delete All needs at least one row.
void CPoSpecialDialog::UpdateToolBarButtons() {
    if (m_ToolBar.m_hWnd == nullptr)
        return;
    int row = 0;
    int data = 0;
    const bool selected = GetSelectedRow(row, data);
    m_ToolBar.EnableButton(IDC_EDITOR_EDIT, selected);
    m_ToolBar.EnableButton(IDC_EDITOR_DELETE, selected);
    m_ToolBar.EnableButton(IDC_EDITOR_DELETE_ALL, m_List.GetItemCount() > 0);
}

// row is -1 when nothing is selected. The result is true only when the row's data indexes
// m_RowRefs.
bool CPoSpecialDialog::GetSelectedRow(int& row, int& data) const {
    if (m_List.m_hWnd == nullptr)
        return false;
    row = m_List.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return false;
    data = static_cast<int>(m_List.GetItemData(row));
    return data >= 0 && data < static_cast<int>(m_RowRefs.size());
}

// A row outside the list is ignored. Otherwise the row is scrolled into view, selected and
// focused, and the buttons follow.
void CPoSpecialDialog::SelectRow(int row) {
    if (row < 0 || row >= m_List.GetItemCount())
        return;
    m_List.EnsureVisible(row, false);
    m_List.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    UpdateToolBarButtons();
}

// The item dialog writes into item only on its OK path. m_Item is cleared afterwards, so the
// dialog holds no pointer into a vector that may change later.
bool CPoSpecialDialog::RunSlipSheetDialog(ddb::SlipSheetItem& item) {
    m_SlipSheetDlg.m_Item = &item;
    m_SlipSheetDlg.m_OwnerPage = m_OwnerPage;
    const bool ok = m_SlipSheetDlg.DoModal() == IDOK;
    m_SlipSheetDlg.m_Item = nullptr;
    return ok;
}

bool CPoSpecialDialog::RunExceptionDialog(ddb::ExceptionPageItem& item) {
    m_ExceptionDlg.m_Item = &item;
    m_ExceptionDlg.m_OwnerPage = m_OwnerPage;
    const bool ok = m_ExceptionDlg.DoModal() == IDOK;
    m_ExceptionDlg.m_Item = nullptr;
    return ok;
}

// A new slip sheet starts at page 1 with one sheet. The loop continues until the user cancels,
// adds at a free position, or agrees to replace the slip sheet already at that position. Answering
// No reopens the dialog with the values just typed.
void CPoSpecialDialog::OnAddSlipSheet() {
    if (m_SlipSheets.size() >= ddb::MaxSlipSheets) {
        platform::ui::AppMessageBox(
            platform::FormatPrintf(Load(IDS_SPECIAL_SLIP_LIMIT), {static_cast<int>(ddb::MaxSlipSheets)}),
            MB_ICONERROR);
        return;
    }
    ddb::SlipSheetItem item;
    item.m_Page = 1;
    item.m_SheetCount = 1;
    for (;;) {
        if (!RunSlipSheetDialog(item))
            return;
        const int found = FindSlipSheetAtPosition(item);
        if (found < 0) {
            m_SlipSheets.push_back(item);
            break;
        }
        if (AskYes(IDS_SPECIAL_SLIP_OVERWRITE)) {
            m_SlipSheets[static_cast<std::size_t>(found)] = item;
            break;
        }
    }
    RebuildRows();
    // Slip sheet rows come first, so this selects the last slip sheet. That is the added one, but
    // not the replaced one after a replace.
    SelectRow(static_cast<int>(m_SlipSheets.size()) - 1);
}

// The dialog reopens for as long as the page list conflicts with an entry and the user refuses the
// overwrite. A cancel at any point adds nothing.
void CPoSpecialDialog::OnAddExceptionPage() {
    if (m_ExceptionPages.size() >= ddb::MaxExceptionPages) {
        platform::ui::AppMessageBox(platform::FormatPrintf(Load(IDS_SPECIAL_EXCEPTION_LIMIT),
                                                           {static_cast<int>(ddb::MaxExceptionPages)}),
                                    MB_ICONERROR);
        return;
    }
    ddb::ExceptionPageItem item;
    if (!RunExceptionDialog(item))
        return;
    while (FindPageConflict(item, -1) >= 0 && !AskYes(IDS_SPECIAL_EXCEPTION_OVERWRITE))
        if (!RunExceptionDialog(item))
            return;
    // In this order: the pages are claimed, the list is normalized and renumbered, the page map is
    // rebuilt, and the rows are rebuilt from the vectors.
    ClaimPages(item);
    NormalizeExceptionList();
    RenumberExceptionIds();
    RebuildPageMap();
    RebuildRows();
    SelectRow(m_List.GetItemCount() - 1);
}

void CPoSpecialDialog::OnEdit() {
    EditSelected();
}
void CPoSpecialDialog::OnDelete() {
    DeleteSelected();
}
void CPoSpecialDialog::OnDeleteAll() {
    DeleteAll();
}

// A slip sheet is edited in place and its row written again whatever the dialog's answer; it may be moved
// onto the position of another slip sheet, and both are kept (only an added slip sheet is asked about).
void CPoSpecialDialog::EditSelected() {
    int row = 0;
    int data = 0;
    if (!GetSelectedRow(row, data))
        return;
    const SpecialRowRef ref = m_RowRefs[static_cast<std::size_t>(data)];
    if (ref.kind == 0) {
        RunSlipSheetDialog(m_SlipSheets[static_cast<std::size_t>(ref.index)]);
        SetRowText(row);
        FitSettingsColumn();
        return;
    }
    // The exception page is edited on a copy, so a cancel leaves the entry as it was.
    ddb::ExceptionPageEntry& entry = m_ExceptionPages[static_cast<std::size_t>(ref.index)];
    const ddb::ExceptionPageItem before = entry.m_Item;
    ddb::ExceptionPageItem item = before;
    for (;;) {
        if (!RunExceptionDialog(item))
            return; // the entry keeps what it had
        // Only when the page list is unchanged or free is the entry replaced in place, with just
        // its row rewritten. The conflict check gets the entry's own index, where adding passes
        // -1.
        if (item.m_PageList == before.m_PageList || FindPageConflict(item, ref.index) < 0) {
            entry.m_Item = item;
            SetRowText(row);
            FitSettingsColumn();
            RenumberExceptionIds();
            RebuildPageMap();
            return;
        }
        if (AskYes(IDS_SPECIAL_EXCEPTION_OVERWRITE))
            break;
    }
    // After a confirmed overwrite, the entry's old pages are given up and the edited item claims
    // its pages like a new one. The whole list is then rebuilt.
    RemoveClaimedPages(before.m_PageList);
    ClaimPages(item);
    NormalizeExceptionList();
    RebuildRows();
    SelectRow(m_List.GetItemCount() - 1);
    RenumberExceptionIds();
    RebuildPageMap();
}

// The question comes before the selection is checked. The rows are rebuilt whether or not anything
// was deleted, and only deleting an exception page renumbers and rebuilds the page map.
void CPoSpecialDialog::DeleteSelected() {
    if (!AskYes(IDS_SPECIAL_DELETE_SELECTED))
        return;
    int row = 0;
    int data = 0;
    if (GetSelectedRow(row, data)) {
        const SpecialRowRef ref = m_RowRefs[static_cast<std::size_t>(data)];
        if (ref.kind == 0) {
            m_SlipSheets.erase(m_SlipSheets.begin() + ref.index);
        } else {
            m_ExceptionPages.erase(m_ExceptionPages.begin() + ref.index);
            RenumberExceptionIds();
            RebuildPageMap();
        }
    }
    RebuildRows();
}

// Everything is cleared directly, row refs and page map included, rather than through RebuildRows.
void CPoSpecialDialog::DeleteAll() {
    if (!AskYes(IDS_SPECIAL_DELETE_ALL_QUESTION))
        return;
    m_SlipSheets.clear();
    m_ExceptionPages.clear();
    m_RowRefs.clear();
    m_PageMap.clear();
    m_List.DeleteAllItems();
    UpdateToolBarButtons();
}

// The sheet's lists are written only here; until then every change lives in the editor's own
// vectors.
void CPoSpecialDialog::OnBnClickedOk() {
    WriteBack();
    EndDialog(IDOK);
}

// The lists are written only when both output lists are given.
void CPoSpecialDialog::WriteBack() {
    if (m_SlipSheetsOut != nullptr && m_ExceptionPagesOut != nullptr)
        CSpecialPageLists::WriteBack(*m_SlipSheetsOut, *m_ExceptionPagesOut);
}

void CPoSpecialDialog::OnListItemChanged(NMHDR*, LRESULT* result) {
    UpdateToolBarButtons();
    *result = 0;
}

void CPoSpecialDialog::OnListDblClk(NMHDR*, LRESULT* result) {
    EditSelected();
    *result = 0;
}

// ---- Context help: the help context of each control (labels share their field's)

namespace {

using HelpTable = std::pair<int, DWORD>;

// Each table pairs a control id with its help context. A control missing from a table gets context
// 0, and no popup appears.
constexpr HelpTable kEditorHelp[] = {{IDC_EDITOR_ADD_SLIP_SHEET, 11058},
                                     {IDC_EDITOR_ADD_EXCEPTION, 11059},
                                     {IDC_EDITOR_EDIT, 11060},
                                     {IDC_EDITOR_DELETE, 11061},
                                     {IDC_EDITOR_DELETE_ALL, 11062},
                                     {IDC_EDITOR_LIST, 11063},
                                     {IDOK, 11064},
                                     {IDCANCEL, 11065}};

constexpr HelpTable kSlipSheetHelp[] = {{IDC_SLIP_POSITION_LABEL, 11066},
                                        {IDC_SLIP_POSITION, 11066},
                                        {IDC_SLIP_PAGE_LABEL, 11067},
                                        {IDC_SLIP_PAGE, 11067},
                                        {IDC_SLIP_COUNT_LABEL, 11068},
                                        {IDC_SLIP_COUNT, 11068},
                                        {IDC_SLIP_TRAY_LABEL, 11069},
                                        {IDC_SLIP_TRAY, 11069},
                                        {IDC_SLIP_STOCK_BUTTON, 11070},
                                        {IDC_SLIP_STOCK_TEXT, 11070},
                                        {IDOK, 11071},
                                        {IDCANCEL, 11072}};

constexpr HelpTable kExceptionHelp[] = {{IDC_EXC_PAGES_LABEL, 11073},
                                        {IDC_EXC_PAGES, 11073},
                                        {IDC_EXC_TRAY_LABEL, 11074},
                                        {IDC_EXC_TRAY, 11074},
                                        {IDC_EXC_STOCK_BUTTON, 11075},
                                        {IDC_EXC_STOCK_TEXT, 11075},
                                        {IDC_EXC_DUPLEX_LABEL, 11076},
                                        {IDC_EXC_DUPLEX, 11076},
                                        {IDC_EXC_POSITION_LABEL, 11077},
                                        {IDC_EXC_POSITION, 11077},
                                        {IDC_EXC_FRONT_X_LABEL, 11078},
                                        {IDC_EXC_FRONT_X, 11078},
                                        {IDC_EXC_FRONT_X_RANGE, 11078},
                                        {IDC_EXC_FRONT_Y_LABEL, 11078},
                                        {IDC_EXC_FRONT_Y, 11078},
                                        {IDC_EXC_FRONT_Y_RANGE, 11078},
                                        {IDC_EXC_FRONT_GROUP, 11078},
                                        {IDC_EXC_BACK_X_LABEL, 11079},
                                        {IDC_EXC_BACK_X, 11079},
                                        {IDC_EXC_BACK_X_RANGE, 11079},
                                        {IDC_EXC_BACK_Y_LABEL, 11079},
                                        {IDC_EXC_BACK_Y, 11079},
                                        {IDC_EXC_BACK_Y_RANGE, 11079},
                                        {IDC_EXC_BACK_GROUP, 11079},
                                        {IDOK, 11071},
                                        {IDCANCEL, 11072}};

// The help context of `id` in the table, 0 for none.
DWORD HelpContextOf(std::span<const HelpTable> table, int id) {
    for (const auto& [controlId, context] : table)
        if (controlId == id)
            return context;
    return 0;
}

// Context 0 returns FALSE without calling the help service. Otherwise the popup reads the context
// from the help file, and the result tells whether the service showed it.
LRESULT ShowContextPopup(HWND owner, DWORD context) {
    if (context == 0)
        return FALSE;
    platform::ui::HelpCall call;
    call.owner = owner;
    call.helpFile = GetHelpFilePath();
    call.command = HELP_CONTEXTPOPUP;
    call.data = context;
    return platform::ui::Services().ShowHelp(call) ? TRUE : FALSE;
}

} // namespace

// A null HELPINFO returns FALSE.
LRESULT CSpecialItemDialog::ShowHelpOf(LPARAM helpInfo, std::span<const std::pair<int, DWORD>> table) {
    const auto* info = reinterpret_cast<const HELPINFO*>(helpInfo);
    return info != nullptr ? ShowContextPopup(m_hWnd, HelpContextOf(table, info->iCtrlId)) : FALSE;
}

LRESULT CPoSpecialException::OnHelpInfo(WPARAM, LPARAM helpInfo) {
    return ShowHelpOf(helpInfo, kExceptionHelp);
}

LRESULT CPoSpecialCombPaper::OnHelpInfo(WPARAM, LPARAM helpInfo) {
    return ShowHelpOf(helpInfo, kSlipSheetHelp);
}

LRESULT CPoSpecialDialog::OnHelpInfo(WPARAM, LPARAM helpInfo) {
    const auto* info = reinterpret_cast<const HELPINFO*>(helpInfo);
    if (info == nullptr)
        return FALSE;
    // A click on the tool bar reports the tool bar's id, so the button under the mouse is looked
    // up instead.
    int id = info->iCtrlId;
    // On the tool bar: the command of the button under the mouse.
    if (m_ToolBar.m_hWnd != nullptr && info->hItemHandle == m_ToolBar.m_hWnd) {
        // The mouse point becomes tool-bar client coordinates. TB_HITTEST gives a button index
        // (negative off a button), and TB_GETBUTTON gives that button's command id, which
        // kEditorHelp knows. Off any button the id becomes 0, and no popup appears.
        POINT point = info->MousePos;
        ::ScreenToClient(m_ToolBar.m_hWnd, &point);
        const auto index = static_cast<int>(
            ::SendMessageA(m_ToolBar.m_hWnd, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)));
        TBBUTTON button{};
        id = index >= 0 && ::SendMessageA(m_ToolBar.m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(index),
                                          reinterpret_cast<LPARAM>(&button)) != 0
                 ? button.idCommand
                 : 0;
    }
    return ShowContextPopup(m_hWnd, HelpContextOf(kEditorHelp, id));
}

// The buttons are brought in line with the list's selection before the click is processed as
// usual.
LRESULT CPoSpecialDialog::OnLButtonDown(WPARAM, LPARAM) {
    UpdateToolBarButtons();
    return Default();
}
