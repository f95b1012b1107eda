/*
 * Paper-stock, tray-list, copies and own-list helpers for option pages. A stock is a group of
 * record keys sharing one prefix, read whole into a StockEditRecord and written back whole.
 * StockField holds a page's stock with the text shown for it, and writes it only after a change
 * unless forced. The tray and copies helpers work through the global g_PrintOptionPropSheet and
 * return or do little when it is null. OwnChoice maps a combo's positions to a page's own value
 * list, with a chosen index for record values the list lacks.
 */
#include "pages/PaperParts.h"

#include "pages/PageStore.h"

#include "controls/Combos.h"
#include "optionmodel/OptionValues.h"
#include "platform/Strings.h"
#include "platform/ui/DataExchange.h"
#include "rules/SheetContext.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>
#include <cstdint>

namespace pages {

namespace {

// The group prefix comes first, so group "X" and field "NAME" give "XNAME".
std::string StockKey(std::string_view group, std::string_view field) {
    return std::string(group) + std::string(field);
}

// A size of the group in hundredths of a millimetre (the key reads as the stored number; its text form, which
// the write takes, is in millimetres with two decimals).
std::uint32_t StockSize(const ddb::CPrintOption& record, const std::string& key) {
    // The number is RecordValue's, so an absent size arrives as -1 before the cast.
    return static_cast<std::uint32_t>(RecordValue(&record, key));
}

// Hundredths are written as millimetres with exactly two decimals: 21000 gives "210.00", 2975
// gives "29.75" and 5 gives "0.05".
void WriteStockSize(ddb::CPrintOption* record, const std::string& key, std::uint32_t hundredths) {
    SetOptionValue(record, std::to_string(hundredths / 100u) + "." + std::to_string(hundredths % 100u / 10u) +
                               std::to_string(hundredths % 10u),
                   key);
}

} // namespace

// Text fields take the stored bytes as they are. Number fields are -1 when absent.
ddb::StockEditRecord LoadStockRecord(const ddb::CPrintOption& record, std::string_view group) {
    ddb::StockEditRecord stock;
    const auto text = [&](std::string_view field) { return GetOptionValue(&record, StockKey(group, field)); };
    const auto number = [&](std::string_view field) { return RecordValue(&record, StockKey(group, field)); };
    stock.m_Name.AssignBytes(text("NAME"));
    stock.m_FileName.AssignBytes(text("FNAME"));
    stock.m_Tray = number("TRAY");
    stock.m_SizeCode = number("PPSIZE");
    stock.m_Color = number("PPCLR");
    stock.m_PaperType = number("PPTYP");
    stock.m_Order = number("ORDER");
    stock.m_Drilled = number("DRILLED");
    stock.m_Weight = number("WIGHT");
    stock.m_Coating = number("COAT");
    stock.m_CoatingType = number("CTTYP");
    stock.m_ColorName.AssignBytes(text("PPCCLR"));
    stock.m_PaperTypeName.AssignBytes(text("CPPTYP"));
    // Both sizes are cut down to a multiple of ten hundredths, so 2975 loads as 2970 and writes
    // back as "29.70".
    stock.m_Width = StockSize(record, StockKey(group, "PPSIZEX")) / 10u * 10u;
    stock.m_Length = StockSize(record, StockKey(group, "PPSIZEY")) / 10u * 10u;
    return stock;
}

// Every field is written, so a number that was absent on load comes back as "-1" and an empty name
// replaces the stored one.
void WriteStockRecord(ddb::CPrintOption* record, const ddb::StockEditRecord& stock, std::string_view group) {
    SetOptionValue(record, stock.m_Name.View(), StockKey(group, "NAME"));
    SetOptionValue(record, stock.m_FileName.View(), StockKey(group, "FNAME"));
    SetOptionValue(record, stock.m_ColorName.View(), StockKey(group, "PPCCLR"));
    SetOptionValue(record, stock.m_PaperTypeName.View(), StockKey(group, "CPPTYP"));
    WriteRecordValue(record, StockKey(group, "TRAY"), stock.m_Tray);
    WriteRecordValue(record, StockKey(group, "PPSIZE"), stock.m_SizeCode);
    WriteRecordValue(record, StockKey(group, "PPCLR"), stock.m_Color);
    WriteRecordValue(record, StockKey(group, "PPTYP"), stock.m_PaperType);
    WriteRecordValue(record, StockKey(group, "ORDER"), stock.m_Order);
    WriteRecordValue(record, StockKey(group, "DRILLED"), stock.m_Drilled);
    WriteRecordValue(record, StockKey(group, "WIGHT"), stock.m_Weight);
    WriteRecordValue(record, StockKey(group, "COAT"), stock.m_Coating);
    WriteRecordValue(record, StockKey(group, "CTTYP"), stock.m_CoatingType);
    WriteStockSize(record, StockKey(group, "PPSIZEX"), stock.m_Width);
    WriteStockSize(record, StockKey(group, "PPSIZEY"), stock.m_Length);
}

void ApplyStockText(ddb::StockEditRecord& stock, const std::string& text, bool foundInCombo) {
    if (text == stock.m_Name.View() || foundInCombo)
        return; // the sheet's stock list is never set: a listed name keeps the stock as it is
    // The attributes text clears only the name. Any other new text starts a fresh stock that
    // carries nothing but that name.
    if (text == platform::LoadResString(IDS_STOCK_ATTRIBUTES)) {
        stock.m_Name.Clear();
        return;
    }
    stock = ddb::StockEditRecord{};
    stock.m_Name.AssignBytes(text);
}

// The short form takes the bypass choice from the sheet's m_ManualTrayOffered; the other
// TrayChoices members keep their default values.
std::vector<int> SetupTrayList(CTrayComboBox& combo, bool withInstalledMarks, int withStock) {
    const CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    if (sheet == nullptr)
        return {};
    return SetupTrayList(
        combo,
        {.bypass = sheet->m_ManualTrayOffered, .stock = withStock, .installedMarks = withInstalledMarks});
}

// The combo is emptied and refilled from the sheet's devices, current printer, default trays and
// length unit. Installed trays are fetched only when installedMarks asks. The result is the
// combo's shownCodes as Setup left them, or empty when the combo has no window or there is no
// sheet.
std::vector<int> SetupTrayList(CTrayComboBox& combo, const TrayChoices& choices) {
    CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    if (combo.m_hWnd == nullptr || sheet == nullptr)
        return {};
    std::vector<int> installed;
    if (choices.installedMarks)
        sheet->GetInstalledTrays(&installed);
    combo.ResetContent();
    combo.Setup(sheet->m_Devices, sheet->m_CurrentPrinter, sheet->m_DefaultTrays, installed, 0, choices.bypass,
                choices.special, sheet->m_LengthUnit, choices.automatic, choices.sameAsCover, nullptr, nullptr,
                choices.stock, 0);
    return combo.shownCodes;
}

// When the sheet always specifies copies, the flag is forced to 1 and the box is hidden before it
// is set to show the flag. The count edit and spin follow the flag. Outside the two build modes,
// they stay enabled whenever the box has no page item or no lump-check reference; for example,
// flag 0, reference 0 and the printer mode give enabled.
void RefreshCopiesControls(CPrintOptionPropPage& page, int copiesEditId, int spinId, int boxId) {
    CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    int copiesGiven = sheet != nullptr ? sheet->m_SpecifyCopies : 0;
    if (sheet != nullptr && sheet->m_CopiesAlwaysSpecified != 0) {
        sheet->m_SpecifyCopies = copiesGiven = 1;
        if (CWnd* box = page.GetDlgItem(boxId))
            box->ShowWindow(SW_HIDE);
    }
    if (CWnd* box = page.GetDlgItem(boxId))
        box->SendMessage(BM_SETCHECK, copiesGiven != 0 ? BST_CHECKED : BST_UNCHECKED);
    bool enabled = copiesGiven != 0;
    PageInfoItem item;
    const int mode = sheet != nullptr ? static_cast<int>(sheet->m_SheetMode) : SheetMode_Printer;
    if ((page.GetOptionItem(boxId, &item) == 0 || item.LumpCheckRef == 0) && mode != SheetMode_BuildEdit &&
        mode != SheetMode_BuildBulkEdit)
        enabled = true;
    for (int id : {copiesEditId, spinId})
        if (CWnd* control = page.GetDlgItem(id))
            control->EnableWindow(enabled);
}

// A missing sheet gives false. Otherwise the result is true only on the given page type, for a box
// with a lump-check reference, while copies are neither specified nor forced.
bool AreCopiesUnspecified(CPrintOptionPropPage& page, int pageType, int boxId) {
    CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    PageInfoItem item;
    return page.GetPageType() == pageType && page.GetOptionItem(boxId, &item) != 0 &&
           item.LumpCheckRef != 0 && sheet != nullptr && sheet->m_SpecifyCopies == 0 &&
           sheet->m_CopiesAlwaysSpecified == 0;
}

// Any state other than checked, including indeterminate, stores 0.
void TakeCopiesBoxState(CPrintOptionPropPage& page, int boxId) {
    CWnd* box = page.GetDlgItem(boxId);
    if (g_PrintOptionPropSheet != nullptr && box != nullptr)
        g_PrintOptionPropSheet->m_SpecifyCopies = box->SendMessage(BM_GETCHECK) == BST_CHECKED ? 1 : 0;
}

// Text and loadedText start equal and edited is cleared, so Store writes nothing for an untouched
// field.
void StockField::Load(CPrintOptionPropPage& page, const ddb::CPrintOption& record) {
    stock = LoadStockRecord(record, group);
    text = loadedText = page.GetStockAttributeText(stock.m_Name.View());
    edited = 0;
}

// A failed UpdateData(true) leaves everything as it was. EditPaperStock gets the stock named by
// the shown text and may change both; a change in either marks the field edited, and
// UpdateData(false) then shows the result.
void StockField::Edit(CPrintOptionPropPage& page) {
    if (!page.UpdateData(true))
        return;
    const std::string nameBefore(stock.m_Name.View());
    const std::string textBefore = text;
    stock.m_Name.AssignBytes(text);
    page.EditPaperStock(&stock, &text);
    if (stock.m_Name.View() != nameBefore || text != textBefore)
        edited = 1;
    page.UpdateData(false);
}

// Nothing happens for a null record, nor, unless always is set, while the text is the loaded one
// and no edit happened. The combo is searched only in job mode, so elsewhere every text goes to
// ApplyStockText as unlisted.
void StockField::Store(CPrintOptionPropPage& page, ddb::CPrintOption* record, int comboId, bool always) {
    if (record == nullptr || (!always && text == loadedText && edited == 0))
        return;
    bool found = false;
    if (page.IsJobMode())
        if (CWnd* combo = page.GetControl(comboId))
            found = combo->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(text.c_str())) >= 0;
    ApplyStockText(stock, text, found);
    WriteStockRecord(record, stock, group);
}

// values is replaced even when the combo is missing. Texts are added in order, so combo position i
// shows texts[i] for values[i].
void OwnChoice::Fill(CWnd* page, const std::vector<int>& newValues, const std::vector<std::string>& texts) {
    values = newValues;
    CWnd* combo = page != nullptr ? page->GetDlgItem(controlId) : nullptr;
    if (combo == nullptr)
        return;
    combo->SendMessage(CB_RESETCONTENT);
    for (const std::string& text : texts)
        combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

int OwnChoice::IndexIn(const ddb::CPrintOption* record) const {
    // A record value not in the list, including an absent one read as -1, gives absentIndex.
    const auto found = std::find(values.begin(), values.end(), RecordValue(record, key));
    return found != values.end() ? static_cast<int>(found - values.begin()) : absentIndex;
}

void OwnChoice::Load(const ddb::CPrintOption* record, bool firstWhenAbsent) {
    // absentIndex is 0 only when asked for and the list is not empty, else -1 for no selection.
    // loaded keeps the starting index.
    absentIndex = firstWhenAbsent && !values.empty() ? 0 : -1;
    index = loaded = IndexIn(record);
}

void OwnChoice::LoadOr(const ddb::CPrintOption* record, int absentValue) {
    const auto found = std::find(values.begin(), values.end(), absentValue);
    // An unlisted record value selects absentValue's position, or the first when absentValue is
    // not listed either. For example, values {0,2,4} and absentValue 4 give absentIndex 2, so a
    // record holding 3 loads index 2.
    absentIndex = values.empty() ? -1 : found != values.end() ? static_cast<int>(found - values.begin()) : 0;
    index = loaded = IndexIn(record);
}

void OwnChoice::Exchange(CDataExchange* dx) {
    DDX_CBIndex(dx, controlId, index);
}

int OwnChoice::Value() const {
    // -1 for a position outside values, such as no selection.
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)]
                                                                 : -1;
}

void OwnChoice::Store(ddb::CPrintOption* record, bool always) const {
    // The value is written only when the position maps to a value and, unless always is set,
    // differs from the position the record's value gives now. So an unlisted record value still
    // showing its absent position is kept as it was.
    if (record != nullptr && Value() != -1 && (always || index != IndexIn(record)))
        WriteRecordValue(record, key, Value());
}

} // namespace pages
