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

// A paper-stock group of the record, named by the prefix of its option keys: "ST_" the first group, "ST_IS"
// the imposition output stock, "ST_BLFS" and "ST_BLOS" the booklet's cover and body stocks, and so on.
inline constexpr std::string_view FirstStockGroup = "ST_";

// The record's paper-stock group, the paper size pair cut down to whole tenths of a millimetre.
ddb::StockEditRecord LoadStockRecord(const ddb::CPrintOption& record, std::string_view group = FirstStockGroup);
// Writes the stock into the record's paper-stock group (texts with their changed marks).
void WriteStockRecord(ddb::CPrintOption* record, const ddb::StockEditRecord& stock,
                      std::string_view group = FirstStockGroup);
// The stock after the user's stock-name text: "#属性指定" empties the name and keeps the attributes, a name
// the stock combo lists (job modes: foundInCombo) keeps the attributes, any other text is a new stock.
void ApplyStockText(ddb::StockEditRecord& stock, const std::string& text, bool foundInCombo);

// What a tray list offers beside the sheet's trays: the automatic entry (code 0), the manual-feed tray (5),
// the special tray (9), "same as cover" (24) first and the stock entry (25) last; with installedMarks the
// trays the printer profile does not list as installed are marked.
struct TrayChoices {
    int automatic = 0;
    int bypass = 0;
    int special = 0;
    int sameAsCover = 0;
    int stock = 0;
    bool installedMarks = true;
};
// Fills a tray list from the sheet's tray order for its current printer; answers the codes in list order.
std::vector<int> SetupTrayList(CTrayComboBox& combo, const TrayChoices& choices);
// The plain form: the manual-feed tray when the sheet offers it, and the stock entry when asked.
std::vector<int> SetupTrayList(CTrayComboBox& combo, bool withInstalledMarks, int withStock);

// The copies edit after the copies box: enabled while copies are given, or whatever the box when the
// copies item has no check-column box outside the build-edit modes; the spin button follows the edit.
// With copies always given the box is hidden.
void RefreshCopiesControls(CPrintOptionPropPage& page, int copiesEditId, int spinId, int boxId);

// Whether OK leaves the copies to the application (the record's PG_NUMBR then becomes -1): the page is of
// its type, its copies box has a check-column box, and copies are neither given nor always given.
bool AreCopiesUnspecified(CPrintOptionPropPage& page, int pageType, int boxId);
// The copies box clicked: the sheet keeps its state (shared by the pages that show it).
void TakeCopiesBoxState(CPrintOptionPropPage& page, int boxId);

// The stock-name field of a page: the stock record, the text shown for it and what load showed; the store
// writes the stock group only when the text changed or the stock editor changed the stock.
struct StockField {
    std::string_view group = FirstStockGroup;
    ddb::StockEditRecord stock;
    std::string text;
    std::string loadedText;
    int edited = 0;

    void Load(CPrintOptionPropPage& page, const ddb::CPrintOption& record);
    // The edit button: reads the page's controls, runs the page's stock editor on the stock with the typed
    // name and shows the text it gives back.
    void Edit(CPrintOptionPropPage& page);
    // comboId: the job modes' stock combo, whose listed names keep the stock's attributes.
    void Store(CPrintOptionPropPage& page, ddb::CPrintOption* record, int comboId, bool always);
};

// A combo whose entries stand for the values of a list the page builds. A store writes the shown value only
// when it is not what the target record shows already (or, in the bulk-edit store, always), so a value the
// list cannot show stays as it is until the user chooses another entry.
struct OwnChoice {
    int controlId = 0;
    std::string_view key;
    std::vector<int> values;
    int index = -1;
    int loaded = -1;
    int absentIndex = -1; // the entry a value the list lacks shows (-1: none)

    // Fills the combo with the texts and keeps the values.
    void Fill(CWnd* page, const std::vector<int>& newValues, const std::vector<std::string>& texts);
    // index := the position of the record's value; when absent, the first entry (firstWhenAbsent) or none.
    void Load(const ddb::CPrintOption* record, bool firstWhenAbsent);
    // index := the position of the record's value; when absent, the entry of absentValue (or the first).
    void LoadOr(const ddb::CPrintOption* record, int absentValue);
    // The entry that shows the record's value.
    int IndexIn(const ddb::CPrintOption* record) const;
    void Exchange(CDataExchange* dx);
    bool Changed() const { return index != loaded; }
    // The value the combo shows (-1 for none).
    int Value() const;
    void Store(ddb::CPrintOption* record, bool always) const;
};

} // namespace pages
