#pragma once
// What the choice lists of the option pages show, apart from any window: the tray codes of a tray list, the
// mark image of trays and names, the items of a device's tray list and of a model's paper-size list, and the
// helpers that pair a combo index with element i of a vector of values (an OptionValueList or a tray-code
// list).
#include <catalog/ModelTypes.h>
#include <device/Device.h>

#include <cstdint>
#include <string>
#include <vector>

namespace controls {

// Which extra tray codes a tray list offers (each flag 0 or 1).
struct TrayListFlags {
    int allowBypass = 0;    // code 5 may be shown
    int allowSpecial = 0;   // code 9 may be shown
    int allowAuto = 0;      // code 0 may be shown
    int addSameAsCover = 0; // 24 first (after 20)
    int addStock = 0;       // 25 last
    int addJobSame = 0;     // 20 first
    // 8 just before each 25 of the codes (the tray control's fill with the special tray; not the page base's
    // plain fill)
    int coverBeforeStock = 0;
};

// The codes a tray list shows for `codes` (null: none at all), in item order. Codes are not de-duplicated.
std::vector<int> BuildShownTrayCodes(const std::vector<int>* codes, const TrayListFlags& flags);

// The mark image of a tray: 0 for a tray the profile does not list as installed, -1 (no image) when nothing
// is listed, for listed trays and for the automatic codes 0 and 20-25.
int GetTrayMarkImage(const std::vector<int>& installed, int code);
// The mark image of a named entry: 0 when the text equals one of the marked names (byte for byte), else -1.
int GetNameMarkImage(const std::vector<std::string>& marked, const std::string& text);

// The name of a tray code: the device's own tray text (device `printerIndex` of `devices`, null allowed),
// else the code's generic text (tray 20 with the job-setting wording).
std::string GetTrayDisplayName(const CDeviceList* devices, int printerIndex, int code, int lengthUnit);

struct ComboItem {
    std::string text;
    int code = 0;
};

// The items of a device's tray list (see FillTrayCombo): none without a device at printerIndex.
struct TrayComboRequest {
    int autoKind = 0; // with two trays or more: 1 adds code 20, 2 code 21, 3 code 0
    int allowBypass = 0;
    int allowSpecial = 0;
    int lengthUnit = 1;
    CDevice::TrayPredicate predicate = nullptr; // chooses the trays; null: every tray but bypass and special
    void* userData = nullptr;
    int addSameAsCover = 0;
    int addStock = 0;
    int addJobSame = 0;
};
std::vector<ComboItem> BuildTrayComboItems(const CDeviceList* devices, int printerIndex,
                                           const TrayComboRequest& request);

// The paper sizes of a model (with a leading 0 when asked), named in `nameFormat`; alternate and large sizes
// left out on request. `values` ends up holding exactly the codes of the returned names, in order.
std::vector<std::string> BuildPaperSizeNames(OptionValueList& values, PrinterModelT model, int leadingZero,
                                             int nameFormat, int skipAlternate, int skipLarge);

} // namespace controls

// Index of the first element equal to key and *found = 1; 0 and *found = 0 when absent (found may be null).
int FindIntKey(const std::vector<int>& values, int key, int* found);
// Index of the first element equal to key; 0 when absent.
int IndexOfIntKey(const std::vector<int>& values, int key);
// Element at index; element 0 for an index outside the vector; 0 for an empty vector.
int GetIntVectorValue(const std::vector<int>& values, int index);
bool IsAlternatePaperSizeIndex(int sizeCode);
bool IsLargePaperSizeIndex(int sizeCode);
// The paper weights of a model and paper type; when the type has none, the list of paper type -1 and 0,
// otherwise the number of weights.
int GetPaperWeightChoices(OptionValueList& values, PrinterModelT model, int paperType);
// The default paper weight of the model and paper type; -1 when there is none (defined once, with the
// conflict rules: rules/ConflictRules.h).
int GetDefaultPaperWeight(int paperType, PrinterModelT model);
