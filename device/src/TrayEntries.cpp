/*
 * Builds the list of paper trays of a device from its configuration record and formats one tray's
 * display text through the catalog services. BuildTrayEntries takes the device lock, clears the
 * list and fills it per model type, then sorts it with TrayEntrySortKey. GetTrayCodes,
 * FindTrayEntry, GetTrayEntries and GetTrayText all build a fresh list through it. While the lock
 * is held, the build calls GetCustomPaperBase and GetModelType, which lock m_Lock again, so the
 * lock must allow re-entry by the same thread. When the configuration gives no tray, most models
 * get a default list of numbered trays instead.
 */
#include "device/TrayEntry.h"

#include "device/CatalogServices.h"
#include "optionmodel/PaperGeometry.h"
#include "platform/Format.h"

#include <algorithm>

namespace {

// Default lists hold at most as many trays as a configuration has slots.
constexpr std::int32_t kMaxDefaultTrays = DeviceConfigRecord::TrayCount;

// Only the code is set; all other fields keep TrayEntry's defaults.
TrayEntry EntryWithCode(std::int32_t code) {
    TrayEntry entry;
    entry.Code = code;
    return entry;
}

} // namespace

// Code 5 sorts last (key 256) and code 10 sorts between 4 and 6 (key 5). Every other code sorts by
// its own value. Example: codes [5,1,10,6] sort to [1,10,6,5].
int TrayEntrySortKey(std::int32_t code) noexcept {
    if (code == 5)
        return 256;
    if (code == 10)
        return 5;
    return code;
}

// Used with stable_sort, so entries with the same code keep their build order.
bool CompareTrayEntryOrder(const TrayEntry& a, const TrayEntry& b) noexcept {
    return TrayEntrySortKey(a.Code) < TrayEntrySortKey(b.Code);
}

// Matches within DevicePaperSizeTolerance against the device model's size table. The tests show
// 2118x2988 matching the same index as 2100x2970, and a zero width giving -1.
std::int32_t FindDevicePaperSizeIndex(std::int32_t width, std::int32_t height) {
    return devicecatalog::FindPaperSizeIndex(width, height, DevicePaperSizeTolerance, DevicePaperSizeModel);
}

// The size part is the named size when PaperSize is nonzero, or else the custom width-by-height
// text when both sides are set. Special tray kinds get no media name or description. The parts
// join as "media-size,description", so "M", "A4" and "Plain" give "M-A4,Plain". The result is
// placed into the tray's format 2 text. With no details at all, the plain tray text (format 0) is
// returned, and a missing format 2 text gives an empty string.
std::string TrayEntry::FormatText(int unit, int modelType) const {
    std::string size;
    if (PaperSize != 0)
        size = devicecatalog::PaperSizeName(PaperSize, 0);
    else if (Width != 0 && Height != 0)
        size = devicecatalog::CustomPaperSizeText(Width, Height, unit);

    std::string mediaName;
    std::string description;
    if (!IsSpecialTrayKind(modelType, Code)) {
        mediaName = MediaName;
        // Only the low 16 bits of Weight are passed.
        description = devicecatalog::MediaDescription(PaperType, static_cast<std::uint16_t>(Weight & 0xFFFF),
                                                      Color, -1, -1, 0, modelType);
    }

    std::string details;
    if (!size.empty() && !description.empty())
        details = size + "," + description;
    else
        details = !size.empty() ? size : description;
    if (!mediaName.empty())
        details = details.empty() ? mediaName : mediaName + "-" + details;

    if (details.empty())
        return devicecatalog::TrayText(Code, 0, 0);
    const std::string format = devicecatalog::TrayText(Code, 2, 0);
    return format.empty() ? std::string() : platform::FormatPrintf(format, {details});
}

// --- CDevice: tray entries ---

std::int32_t CDevice::GetCustomPaperBase(std::int32_t paperType, std::int32_t* baseType,
                                         std::int32_t* weightClass) const {
    CriticalSectionLock lock(m_Lock);
    // Only paper types 20-29 count as custom papers here. For them, the base is whatever the
    // model's conversion gives for code 0xFF, so all custom papers of one model report the same
    // base and weight class. Either out pointer may be null, and the return value is 1 when the
    // type was recognised.
    if (paperType < 20 || paperType > 29)
        return 0;
    const int model = GetModelType();
    if (baseType)
        *baseType = DevicePaperTypeToOptionValue(model, 0xFF, 0xFF, 0);
    if (weightClass)
        *weightClass = DevicePaperTypeToWeightClass(model, 0xFF);
    return 1;
}

std::int32_t CDevice::GetCustomPaperBaseModel18(std::int32_t paperType, std::int32_t* baseType,
                                                std::int32_t* weightClass) const {
    CriticalSectionLock lock(m_Lock);
    // Model 18 also treats 333-342 as custom paper types.
    if (!((paperType >= 20 && paperType <= 29) || (paperType >= 333 && paperType <= 342)))
        return 0;
    const int model = GetModelType();
    if (baseType)
        *baseType = DevicePaperTypeToOptionValue(model, 0xFF, 0xFF, 0);
    if (weightClass)
        *weightClass = DevicePaperTypeToWeightClass(model, 0xFF);
    return 1;
}

// The caller must hold m_Lock, as BuildTrayEntries does. Entries are appended to the list, and a
// device without a valid configuration adds nothing, not even the default trays.
void CDevice::BuildTrayEntriesLocked(std::vector<TrayEntry>& list, bool excludeBypass,
                                     bool excludeSpecial) const {
    const DeviceConfigRecord* config = ValidConfig();
    if (!config)
        return;
    const int m = m_Info.m_ModelType;
    const bool largeCapacity = m_Info.HasLargeCapacityTray() != 0;

    for (const TrayDetail& slot : config->m_Trays) {
        TrayEntry entry;
        entry.Code = slot.GetTrayCode(m);
        const std::int32_t code = entry.Code;
        // A slot is skipped if its code is unknown (-1), if it is the bypass tray 5 or a special
        // tray kind that the caller excluded, if it is tray 6 on a device without a large-capacity
        // tray, or if its code is 26.
        if (code == -1 || (excludeBypass && code == 5) || (excludeSpecial && IsSpecialTrayKind(m, code)) ||
            (code == 6 && !largeCapacity) || code == 26)
            continue;
        entry.AuxCode = slot.GetAuxCode(m);
        bool customPaperStep = false;
        // The level and paper fields depend on the model. Models 2 and 4 map raw level values, for
        // example model 4 maps 240 to 100, 241 to 10 and anything else to 0. Unlisted models get
        // level 0 and keep the default paper fields.
        switch (m) {
            case 1:
            case 3:
            case 5:
            case 6:
            case 9:
                entry.Level = slot.Level;
                entry.PaperType = slot.GetPaperType(m);
                break;
            case 2:
                entry.Level = slot.Level == 100 ? 100 : 0;
                entry.PaperType = slot.GetPaperType(m);
                break;
            case 4:
                entry.Level = slot.Level == 240 ? 100 : (slot.Level == 241 ? 10 : 0);
                // Model 4 takes the paper type from the device's own per-tray array, only for
                // codes 1-3 and only while that array is marked valid. In every other case the
                // type is -1.
                entry.PaperType =
                    (m_TrayPaperTypeValid != 0 && code >= 1 && code <= 3) ? m_TrayPaperType[code - 1] : -1;
                break;
            case 8:
            case 12:
                entry.Level = slot.Level;
                entry.PaperType = slot.GetPaperType(m);
                if (slot.PaperCode >= 16) { // a custom paper: the low half names its base paper
                    // The low nibble serves as the base paper code, so PaperCode 0x17 converts
                    // code 7.
                    entry.BasePaperType = DevicePaperTypeToOptionValue(m, slot.PaperCode & 0x0F, 0, 0);
                    entry.PaperText = devicecatalog::PaperTypeName(entry.BasePaperType, 0);
                }
                break;
            case 13:
            case 14:
            case 18:
            case 16:
            case 17:
            case 20: {
                entry.Level = slot.Level;
                const TrayPaperAttributes a = slot.GetPaperAttributes(m);
                // Tray 9 on models 13, 14 and 18 keeps the default paper fields. The bypass tray's
                // colour is forced to -1 on these models.
                const bool specialTray = code == 9 && (m == 13 || m == 14 || m == 18);
                if (!specialTray) {
                    entry.PaperType = a.PaperType;
                    entry.WeightClass = a.WeightClass;
                    entry.Color = code == 5 ? -1 : a.Color;
                }
                // For these models, the custom-paper base is resolved after the switch, from the
                // paper type set here.
                customPaperStep = true;
                break;
            }
            case 15: {
                entry.Level = slot.Level;
                // Code 8 (a special tray kind on model 15) gets every paper attribute set to
                // unknown, and the other trays take theirs from the slot. A MediaId not found in
                // m_MediaNames leaves MediaName at its default.
                if (code == 8) {
                    entry.PaperType = -1;
                    entry.Weight = 0;
                    entry.Color = -1;
                    entry.Preprinted = -1;
                    entry.Punched = -1;
                    entry.SheetsPerSet = 0;
                } else {
                    const TrayPaperAttributes a = slot.GetPaperAttributes(m);
                    entry.PaperType = a.PaperType;
                    entry.Weight = a.Weight;
                    entry.Color = a.Color;
                    entry.Preprinted = a.Preprinted;
                    entry.Punched = a.Punched;
                    entry.SheetsPerSet = a.SheetsPerSet;
                }
                entry.ExtraAttribute = slot.ExtraAttribute;
                entry.MediaId = slot.MediaId;
                if (const auto it = m_MediaNames.find(slot.MediaId); it != m_MediaNames.end())
                    entry.MediaName = it->second;
                break;
            }
            default:
                entry.Level = 0;
                break;
        }
        // When found, the base type and weight class both come from the custom-paper lookup, and
        // this overwrites the weight class set above. When not found, the base is -1, the text is
        // cleared, and the earlier weight class stays.
        if (customPaperStep) {
            std::int32_t base = -1;
            std::int32_t weightClass = -1;
            const std::int32_t found = m == 18
                                           ? GetCustomPaperBaseModel18(entry.PaperType, &base, &weightClass)
                                           : GetCustomPaperBase(entry.PaperType, &base, &weightClass);
            if (found) {
                entry.BasePaperType = base;
                entry.WeightClass = weightClass;
                entry.PaperText = devicecatalog::PaperTypeAndWeightText(base, weightClass, GetModelType());
            } else {
                entry.BasePaperType = -1;
                entry.PaperText.clear();
            }
        }
        entry.Width = slot.Width;
        entry.Height = slot.Height;
        // Example: a height of 2970 with an allowance of 13 becomes 2970 - 130 = 2840, and the
        // height never goes below 0.
        if (entry.PaperType == 41 || entry.PaperType == 42) { // index paper: the tabs are not usable
            DeviceStatusRecord status;
            m_Info.CopyStatus(status);
            entry.Height = std::max(0, entry.Height - 10 * status.IndexTabAllowance);
        }
        // The size is matched on the final dimensions, so index paper is matched with its reduced
        // height.
        entry.PaperSize = FindDevicePaperSizeIndex(entry.Width, entry.Height);
        list.push_back(std::move(entry));
    }

    // Defaults are used only when no entry was added, and that includes a configuration whose
    // every slot was skipped by the exclusions. Models 13, 14, 16, 17, 18 and 20 get no default,
    // and model 15 gets only trays 1 and 2.
    if (!list.empty())
        return;
    switch (m) {
        case 13:
        case 14:
        case 16:
        case 17:
        case 18:
        case 20:
            return;
        case 15:
            list.push_back(EntryWithCode(1));
            list.push_back(EntryWithCode(2));
            return;
        default:
            break;
    }
    // One numbered tray is held back for a large-capacity tray, and the count is clamped to
    // 0..kMaxDefaultTrays. Example: 4 trays with a large-capacity tray give codes 1-3 and then 6
    // (7 on model 6), followed by bypass 5 unless it is excluded. excludeSpecial is not applied to
    // these defaults.
    const std::int32_t count =
        std::clamp(m_Info.GetTrayCount() - (largeCapacity ? 1 : 0), std::int32_t{0}, kMaxDefaultTrays);
    for (std::int32_t code = 1; code <= count; ++code) {
        TrayEntry entry = EntryWithCode(code);
        if (m == 4 && m_TrayPaperTypeValid != 0 && code <= 3)
            entry.PaperType = m_TrayPaperType[code - 1];
        list.push_back(std::move(entry));
    }
    if (largeCapacity)
        list.push_back(EntryWithCode(m == 6 ? 7 : 6));
    if (!excludeBypass)
        list.push_back(EntryWithCode(5));
}

// The list is cleared first, so it holds only this device's trays, sorted with TrayEntrySortKey.
void CDevice::BuildTrayEntries(std::vector<TrayEntry>& list, bool excludeBypass, bool excludeSpecial) const {
    CriticalSectionLock lock(m_Lock);
    list.clear();
    BuildTrayEntriesLocked(list, excludeBypass, excludeSpecial);
    std::stable_sort(list.begin(), list.end(), CompareTrayEntryOrder);
}

// Codes are appended behind whatever the vector already holds.
void CDevice::GetTrayCodes(std::vector<std::int32_t>& codes, bool excludeBypass, bool excludeSpecial) const {
    std::vector<TrayEntry> list;
    BuildTrayEntries(list, excludeBypass, excludeSpecial);
    for (const TrayEntry& entry : list)
        codes.push_back(entry.Code);
}

// The list is built without the bypass tray and special kinds, so those codes are never found. The
// first entry with the code is copied out.
bool CDevice::FindTrayEntry(std::int32_t code, TrayEntry& entry) const {
    std::vector<TrayEntry> list;
    BuildTrayEntries(list, true, true);
    const auto it =
        std::find_if(list.begin(), list.end(), [code](const TrayEntry& e) { return e.Code == code; });
    if (it == list.end())
        return false;
    entry = *it;
    return true;
}

// Uses the same exclusions as FindTrayEntry, and a null predicate keeps every tray.
void CDevice::GetTrayEntries(std::vector<TrayEntry>& list, TrayPredicate predicate, void* userValue) const {
    BuildTrayEntries(list, true, true);
    if (!predicate)
        return;
    // The predicate runs without the device lock: it may call back into the device.
    std::erase_if(list, [&](const TrayEntry& entry) { return !predicate(*this, entry, userValue); });
}

// A code that is not found gives empty text. The model type is read again, under the lock, for the
// formatting.
std::string CDevice::GetTrayText(std::int32_t code, int unit) const {
    TrayEntry entry;
    if (!FindTrayEntry(code, entry))
        return {};
    return entry.FormatText(unit, GetModelType());
}
