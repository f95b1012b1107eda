#include "pages/PaperParts.h"

#include "pages/PageStore.h"

#include "controls/Combos.h"
#include "optionmodel/OptionValues.h"
#include "platform/Strings.h"
#include "platform/ui/DataExchange.h"
#include "rules/SheetContext.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"

namespace pages {

ddb::StockEditRecord LoadStockRecord(const ddb::CPrintOption& record) {
    ddb::StockEditRecord stock;
    const auto text = [&](std::string_view key) { return GetOptionValue(&record, key); };
    const auto number = [&](std::string_view key) { return RecordValue(&record, key); };
    stock.m_Name.AssignBytes(text("ST_NAME"));
    stock.m_FileName.AssignBytes(text("ST_FNAME"));
    stock.m_Tray = number("ST_TRAY");
    stock.m_SizeCode = number("ST_PPSIZE");
    stock.m_Color = number("ST_PPCLR");
    stock.m_PaperType = number("ST_PPTYP");
    stock.m_Order = number("ST_ORDER");
    stock.m_Drilled = number("ST_DRILLED");
    stock.m_Weight = number("ST_WIGHT");
    stock.m_Coating = number("ST_COAT");
    stock.m_CoatingType = number("ST_CTTYP");
    stock.m_ColorName.AssignBytes(text("ST_PPCCLR"));
    stock.m_PaperTypeName.AssignBytes(text("ST_CPPTYP"));
    stock.m_Width = record.m_Record.ST_.PPSIZEX / 10u * 10u;
    stock.m_Length = record.m_Record.ST_.PPSIZEY / 10u * 10u;
    return stock;
}

void WriteStockRecord(ddb::CPrintOption* record, const ddb::StockEditRecord& stock) {
    SetOptionValue(record, stock.m_Name.View(), "ST_NAME");
    SetOptionValue(record, stock.m_FileName.View(), "ST_FNAME");
    SetOptionValue(record, stock.m_ColorName.View(), "ST_PPCCLR");
    SetOptionValue(record, stock.m_PaperTypeName.View(), "ST_CPPTYP");
    WriteRecordValue(record, "ST_TRAY", stock.m_Tray);
    WriteRecordValue(record, "ST_PPSIZE", stock.m_SizeCode);
    WriteRecordValue(record, "ST_PPCLR", stock.m_Color);
    WriteRecordValue(record, "ST_PPTYP", stock.m_PaperType);
    WriteRecordValue(record, "ST_ORDER", stock.m_Order);
    WriteRecordValue(record, "ST_DRILLED", stock.m_Drilled);
    WriteRecordValue(record, "ST_WIGHT", stock.m_Weight);
    WriteRecordValue(record, "ST_COAT", stock.m_Coating);
    WriteRecordValue(record, "ST_CTTYP", stock.m_CoatingType);
    record->m_Record.ST_.PPSIZEX = stock.m_Width;
    record->m_Record.ST_.PPSIZEY = stock.m_Length;
}

void ApplyStockText(ddb::StockEditRecord& stock, const std::string& text, bool foundInCombo) {
    if (text == stock.m_Name.View() || foundInCombo)
        return; // the sheet's stock list is never set: a listed name keeps the stock as it is
    if (text == platform::LoadResString(IDS_STOCK_ATTRIBUTES)) {
        stock.m_Name.Clear();
        return;
    }
    stock = ddb::StockEditRecord{};
    stock.m_Name.AssignBytes(text);
}

std::vector<int> SetupTrayList(CTrayComboBox& combo, bool withInstalledMarks, int withStock) {
    CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    if (combo.m_hWnd == nullptr || sheet == nullptr)
        return {};
    std::vector<int> installed;
    if (withInstalledMarks)
        sheet->GetInstalledTrays(&installed);
    combo.ResetContent();
    combo.Setup(sheet->m_Devices, sheet->m_CurrentPrinter, sheet->m_DefaultTrays, installed, 0,
                sheet->m_ManualTrayOffered, 0, sheet->m_LengthUnit, 0, 0, nullptr, nullptr, withStock, 0);
    return combo.shownCodes;
}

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

void OwnChoice::Fill(CWnd* page, const std::vector<int>& newValues, const std::vector<std::string>& texts) {
    values = newValues;
    CWnd* combo = page != nullptr ? page->GetDlgItem(controlId) : nullptr;
    if (combo == nullptr)
        return;
    combo->SendMessage(CB_RESETCONTENT);
    for (const std::string& text : texts)
        combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void OwnChoice::Load(const ddb::CPrintOption* record, bool firstWhenAbsent) {
    const int value = RecordValue(record, key);
    index = -1;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value && index < 0)
            index = static_cast<int>(i);
    if (index < 0 && firstWhenAbsent && !values.empty())
        index = 0;
    loaded = index;
}

void OwnChoice::Exchange(CDataExchange* dx) {
    DDX_CBIndex(dx, controlId, index);
}

int OwnChoice::Value() const {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)] : -1;
}

void OwnChoice::Store(ddb::CPrintOption* record, bool always) const {
    if (record != nullptr && Value() != -1 && (always || Changed()))
        WriteRecordValue(record, key, Value());
}

} // namespace pages
