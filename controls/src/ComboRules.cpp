/*
 * Computes the contents of the tray, paper-size and paper-weight lists: which tray codes a list
 * shows and in what order, which entries carry the mark image, the display name of a tray, the
 * text and code pairs of a filled tray combo, and the paper-size names that remain after
 * filtering. Callers put the texts into combo boxes and keep the codes in a parallel vector, so an
 * item's index also indexes its code. The lookups at the end map between codes and indexes,
 * falling back to 0 or to the first value.
 */
#include "controls/ComboRules.h"

#include <catalog/AllowedValues.h>
#include <catalog/PaperTexts.h>
#include <device/TrayEntry.h>
#include <optionmodel/PaperGeometry.h>

#include <algorithm>

namespace controls {

namespace {

// Tray codes used by the rules below; GetTrayMarkImage never marks the band 20 to 25.
constexpr int kTrayAuto = 0;
constexpr int kTrayBypass = 5;
constexpr int kTrayCover = 8;
constexpr int kTraySpecial = 9;
constexpr int kTrayJobSame = 20;
constexpr int kTrayLargestPaper = 21;
constexpr int kTraySameAsCover = 24;
constexpr int kTrayStock = 25;

// The generic name of a tray code; `jobSetting` words tray 20 as "use the job's setting".
std::string TrayCodeText(int code, bool jobSetting) {
    return GetValueText_PG_PTRAY(code, 0, jobSetting ? 1 : 0);
}

} // namespace

// Order: 20, then 24, then the filtered codes with 8 inserted before each 25, then an added 25.
// For example, codes {0, 1, 5, 25} with addJobSame, coverBeforeStock and neither auto nor bypass
// allowed give {20, 1, 8, 25}. A null list gives an empty result even when add flags are set.
std::vector<int> BuildShownTrayCodes(const std::vector<int>* codes, const TrayListFlags& flags) {
    std::vector<int> shown;
    if (codes == nullptr)
        return shown;
    if (flags.addJobSame != 0)
        shown.push_back(kTrayJobSame);
    if (flags.addSameAsCover != 0)
        shown.push_back(kTraySameAsCover);
    for (int code : *codes) {
        if ((code == kTrayAuto && flags.allowAuto == 0) ||
            (code == kTraySpecial && flags.allowSpecial == 0) ||
            (code == kTrayBypass && flags.allowBypass == 0))
            continue;
        if (code == kTrayStock && flags.coverBeforeStock != 0)
            shown.push_back(kTrayCover);
        shown.push_back(code);
    }
    if (flags.addStock != 0)
        shown.push_back(kTrayStock);
    return shown;
}

int GetTrayMarkImage(const std::vector<int>& installed, int code) {
    // 0 selects the mark and -1 selects no image: for example, with installed codes {1, 2}, code 3
    // gets 0, while 2 and 21 get -1.
    if (installed.empty() || code == kTrayAuto || (code >= kTrayJobSame && code <= kTrayStock))
        return -1;
    return std::find(installed.begin(), installed.end(), code) != installed.end() ? -1 : 0;
}

int GetNameMarkImage(const std::vector<std::string>& marked, const std::string& text) {
    // Matches only exactly equal texts.
    return std::find(marked.begin(), marked.end(), text) != marked.end() ? 0 : -1;
}

std::string GetTrayDisplayName(const CDeviceList* devices, int printerIndex, int code, int lengthUnit) {
    std::string name;
    if (devices != nullptr) {
        if (const CDevice* device = devices->GetAt(printerIndex))
            name = device->GetTrayText(code, lengthUnit);
    }
    // A missing device or an empty device text falls back to the generic name.
    if (name.empty())
        name = TrayCodeText(code, code == kTrayJobSame);
    return name;
}

std::vector<ComboItem> BuildTrayComboItems(const CDeviceList* devices, int printerIndex,
                                           const TrayComboRequest& request) {
    std::vector<ComboItem> items;
    const CDevice* device = devices != nullptr ? devices->GetAt(printerIndex) : nullptr;
    if (device == nullptr)
        return items;
    // With a predicate, only the entries that it accepts (given userData) are used.
    std::vector<TrayEntry> entries;
    if (request.predicate != nullptr)
        device->GetTrayEntries(entries, request.predicate, request.userData);
    else
        device->BuildTrayEntries(entries, true, true);

    if (request.addJobSame != 0)
        items.push_back({TrayCodeText(kTrayJobSame, true), kTrayJobSame});
    if (request.addSameAsCover != 0)
        items.push_back({TrayCodeText(kTraySameAsCover, false), kTraySameAsCover});
    // An automatic entry is added only when there are at least two entries: autoKind 1 adds 20, 2
    // adds 21 and 3 adds 0, while any other value adds none.
    if (entries.size() >= 2) {
        const int autoCodes[] = {-1, kTrayJobSame, kTrayLargestPaper, kTrayAuto};
        if (request.autoKind >= 1 && request.autoKind <= 3) {
            const int code = autoCodes[request.autoKind];
            items.push_back({TrayCodeText(code, false), code});
        }
    }
    const int modelType = device->GetModelType();
    for (const TrayEntry& entry : entries) {
        // Bypass entries are skipped here; bypass is added near the end only when it is allowed
        // and the device has one.
        if (entry.Code == kTrayBypass)
            continue;
        std::string text = entry.FormatText(request.lengthUnit, modelType);
        // An entry whose text comes out empty is left out, so there can be fewer items than
        // entries.
        if (!text.empty())
            items.push_back({std::move(text), entry.Code});
    }
    // Special and bypass items need at least one entry.
    if (request.allowSpecial != 0 && !entries.empty() && device->HasSpecialTray(kTraySpecial) != 0)
        items.push_back({TrayCodeText(kTraySpecial, false), kTraySpecial});
    if (request.allowBypass != 0 && device->HasBypassTray() != 0 && !entries.empty())
        items.push_back({TrayCodeText(kTrayBypass, false), kTrayBypass});
    if (request.addStock != 0)
        items.push_back({TrayCodeText(kTrayStock, false), kTrayStock});
    return items;
}

std::vector<std::string> BuildPaperSizeNames(OptionValueList& values, PrinterModelT model, int leadingZero,
                                             int nameFormat, int skipAlternate, int skipLarge) {
    values.clear();
    GetAllowedValues_PG_PSIZE(values, leadingZero, 1, 1, model);
    std::vector<std::string> names;
    OptionValueList kept;
    // Each kept code stays paired with its name, and values ends up holding only the kept codes,
    // in the same order as names.
    for (const std::int32_t code : values) {
        if ((skipAlternate != 0 && IsAlternatePaperSizeIndex(code)) ||
            (skipLarge != 0 && IsLargePaperSizeIndex(code)))
            continue;
        names.push_back(GetPaperSizeName(code, nameFormat));
        kept.push_back(code);
    }
    values = std::move(kept);
    return names;
}

} // namespace controls

int FindIntKey(const std::vector<int>& values, int key, int* found) {
    const auto it = std::find(values.begin(), values.end(), key);
    const bool present = it != values.end();
    if (found != nullptr)
        *found = present ? 1 : 0;
    // A missing key also gives 0, the same as a match at index 0; only found tells the two apart.
    return present ? static_cast<int>(it - values.begin()) : 0;
}

int IndexOfIntKey(const std::vector<int>& values, int key) {
    return FindIntKey(values, key, nullptr);
}

int GetIntVectorValue(const std::vector<int>& values, int index) {
    if (values.empty())
        return 0;
    // An index outside the vector gives the first value, and an empty vector gives 0.
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        return values[0];
    return values[static_cast<std::size_t>(index)];
}

bool IsAlternatePaperSizeIndex(int sizeCode) {
    return IsAlternatePaperSize(sizeCode);
}

bool IsLargePaperSizeIndex(int sizeCode) {
    return IsLargePaperSize(sizeCode);
}

int GetPaperWeightChoices(OptionValueList& values, PrinterModelT model, int paperType) {
    values.clear();
    GetAllowedValues_PG_MTWT(values, model, paperType, nullptr);
    // When the paper type has no weights, values is filled from paper type -1 and 0 is returned;
    // otherwise the count is returned.
    if (values.empty()) {
        GetAllowedValues_PG_MTWT(values, model, -1, nullptr);
        return 0;
    }
    return static_cast<int>(values.size());
}

