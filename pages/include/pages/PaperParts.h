#pragma once
// The parts that the basic page and the paper and pages page share: the paper stock of the record, the tray
// list, the copies controls, and a combo whose entries stand for option values that the page lists itself.
#include "optionmodel/PrintOption.h"

#include <string>
#include <string_view>
#include <vector>

class CDataExchange;
class CWnd;
class CTrayComboBox;
class CPrintOptionPropPage;

namespace pages {

// The record's first paper-stock group, the paper size pair cut down to whole tenths of a millimetre.
ddb::StockEditRecord LoadStockRecord(const ddb::CPrintOption& record);
// Writes the stock into the record's first paper-stock group (texts with their changed marks).
void WriteStockRecord(ddb::CPrintOption* record, const ddb::StockEditRecord& stock);
// The stock after the user's stock-name text: "#属性指定" empties the name and keeps the attributes, a name
// the stock combo lists (job modes: foundInCombo) keeps the attributes, any other text is a new stock.
void ApplyStockText(ddb::StockEditRecord& stock, const std::string& text, bool foundInCombo);

// Fills a tray list from the sheet's tray order for its current printer; answers the codes in list order.
std::vector<int> SetupTrayList(CTrayComboBox& combo, bool withInstalledMarks, int withStock);

// The copies edit after the copies box: enabled while copies are given, or whatever the box when the
// copies item has no check-column box outside the build-edit modes; the spin button follows the edit.
// With copies always given the box is hidden.
void RefreshCopiesControls(CPrintOptionPropPage& page, int copiesEditId, int spinId, int boxId);

// A combo whose entries stand for the values of a list the page builds. The index shown at load is kept, so
// that a store writes only a choice the user changed (or, in the bulk-edit store, whatever is shown).
struct OwnChoice {
    int controlId = 0;
    std::string_view key;
    std::vector<int> values;
    int index = -1;
    int loaded = -1;

    // Fills the combo with the texts and keeps the values.
    void Fill(CWnd* page, const std::vector<int>& newValues, const std::vector<std::string>& texts);
    // index := the position of the record's value; when absent, the first entry (firstWhenAbsent) or none.
    void Load(const ddb::CPrintOption* record, bool firstWhenAbsent);
    void Exchange(CDataExchange* dx);
    bool Changed() const { return index != loaded; }
    // The value the combo shows (-1 for none).
    int Value() const;
    void Store(ddb::CPrintOption* record, bool always) const;
};

} // namespace pages
