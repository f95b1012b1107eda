/*
 * Reads a settings profile (.cps) from the profile folder into a fixed table of items. Presence
 * items cover input slots and installed options; value items cover the numbered custom paper,
 * watermark and trapping entries. Each update first resets the items from a table built once, then
 * scans the text line by line, and one line sets at most one item. When the profile can't be
 * named, placed or read, every item is marked present instead. GetProfileInfo hands out one shared
 * instance, which GetWaterMarkConfig and FindItem read after an update.
 */
#include "driverui/ProfileInfo.h"

#include "driverui/DataFolders.h"
#include "favorites/FavoriteName.h"
#include "platform/CodePage.h"
#include "platform/Files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// Each slot becomes a presence item keyed "HasOption_InputSlot" with the slot name as its value. A
// line must therefore hold both to mark that slot.
constexpr std::array<std::string_view, 8> kInputSlots{"Tray1",  "Tray2", "Tray3", "Tray4",
                                                      "Manual", "Tray6", "Tray7", "Tray8"};
// Each option is a presence item whose line must also contain "true".
constexpr std::array<std::string_view, 18> kInstalledOptions{"HasOption_CFinisher",
                                                             "HasOption_DFinisher",
                                                             "HasOption_AFinisher",
                                                             "HasOption_SBFinisher",
                                                             "HasOption_CHFinisher",
                                                             "HasOption_QVStaple",
                                                             "HasOption_Booklet",
                                                             "HasOption_QVPunch",
                                                             "HasOption_QVFold",
                                                             "HasOption_QVTrimmer",
                                                             "HasOption_QVSquareFold",
                                                             "HasOption_OutputTray_StackerTray",
                                                             "HasOption_OutputTray_StackerTopTray",
                                                             "HasOption_AStackerTray",
                                                             "HasOption_SBStackerTray",
                                                             "HasOption_CHStackerTray",
                                                             "HasOption_InterTray",
                                                             "HasOption_SideTray"};
// Generates the keys prefix1 to prefixcount. For example, Watermark1 to Watermark100 are read by
// GetWaterMarkConfig through indexes 0 to 99.
struct NumberedKeys {
    std::string_view prefix;
    int count;
};
// 8 + 18 + 20 + 100 + 100 gives 246 rows, built in the order of these arrays.
constexpr std::array<NumberedKeys, 3> kNamedLists{
    {{"CustomPaperName", 20}, {"Watermark", 100}, {"TrappingProfile", 100}}};

// The key table, made once: a read starts from a copy of it (assigned over the items, so the strings of an
// earlier read are reused rather than allocated again).
const std::vector<ProfileItem>& KeyTable() {
    // The static local is built once, on first use. Row order matters because ReadLine stops at
    // the first item a line satisfies.
    static const std::vector<ProfileItem> table = [] {
        std::vector<ProfileItem> items;
        items.reserve(kProfileItemCount);
        for (const std::string_view slot : kInputSlots)
            items.push_back({"HasOption_InputSlot", ProfileItemPresence, std::string(slot), 0});
        for (const std::string_view key : kInstalledOptions)
            items.push_back({std::string(key), ProfileItemPresence, "true", 0});
        for (const NumberedKeys& list : kNamedLists)
            for (int n = 1; n <= list.count; ++n)
                items.push_back({std::string(list.prefix) + std::to_string(n), ProfileItemValue, {}, 0});
        return items;
    }();
    return table;
}

// Every key of the table begins with one of these. A key can only be in a line that holds its beginning, so a
// line is searched only for the keys whose beginning it holds (most lines of a profile hold none).
constexpr std::array<std::string_view, 4> kKeyBeginnings{"HasOption_", "CustomPaperName", "Watermark",
                                                         "TrappingProfile"};

// The beginning of each key of the table, by the key's position.
const std::vector<std::uint8_t>& KeyBeginnings() {
    // Built once on first use, one entry per table row, in the same order as KeyTable.
    static const std::vector<std::uint8_t> beginnings = [] {
        std::vector<std::uint8_t> out;
        for (const ProfileItem& item : KeyTable()) {
            const auto found =
                std::find_if(kKeyBeginnings.begin(), kKeyBeginnings.end(), [&](std::string_view b) {
                    return std::string_view(item.Key).substr(0, b.size()) == b;
                });
            if (found == kKeyBeginnings.end())
                std::abort(); // a key outside the beginnings would never be found: the table is wrong
            // The index into kKeyBeginnings fits a byte because there are only four beginnings.
            out.push_back(static_cast<std::uint8_t>(found - kKeyBeginnings.begin()));
        }
        return out;
    }();
    return beginnings;
}

// A profile name is a file name of the profile folder: nothing that leaves it (a separator, dots alone) or
// opens a device; dots inside it are the file's ("v1..2.cps").
bool IsUnsafeName(std::string_view name) {
    // Any name the folder check refuses makes UpdateProfile fail before a path is built.
    return !favorites::IsFileNameInFolder(name);
}

} // namespace

CProfileInfo::CProfileInfo() {
    // The table's kinds without its texts (no key or value is copied only to be cleared).
    m_Items.reserve(KeyTable().size());
    for (const ProfileItem& row : KeyTable())
        m_Items.push_back({{}, row.Kind, {}, 0});
}

// Copy-assigns the whole table, resetting every key, value and Present flag left by an earlier
// read.
void CProfileInfo::SetItems() {
    m_Items = KeyTable();
}

// Used on each failure path, so a missing or unreadable profile leaves every item marked present.
void CProfileInfo::MarkAllItems() {
    for (ProfileItem& item : m_Items)
        item.Present = 1;
}

// The path is the folder joined with name + ".cps". Returns 0, with all items marked, when the
// folder is unknown, the name is refused, or the path is too long.
int CProfileInfo::UpdateProfile(std::string_view profileName) {
    SetItems();
    const std::string folder = GetProfileFolder();
    if (folder.empty() || IsUnsafeName(profileName)) {
        MarkAllItems();
        return 0;
    }
    const std::string path = platform::JoinPath(folder, std::string(profileName) + ".cps");
    // A path of 260 bytes or more is treated like an unreadable profile.
    if (path.size() >= 260) {
        MarkAllItems();
        return 0;
    }
    return UpdateProfileFromFile(path);
}

int CProfileInfo::UpdateProfileFromFile(const std::string& path) {
    SetItems();
    // At most kProfileMaxBytes are read. A failed read marks every item and returns 0.
    const std::optional<std::string> bytes = platform::ReadFileBytes(path, kProfileMaxBytes);
    if (!bytes) {
        MarkAllItems();
        return 0;
    }
    return UpdateProfileFromText(*bytes);
}

// Always returns 1. Lines split on '\n' with a trailing '\r' dropped, so CRLF and LF files read
// alike, and a last line without a newline is still read. A line longer than kProfileLineMax is
// skipped whole, not cut.
int CProfileInfo::UpdateProfileFromText(std::string_view text) {
    SetItems();
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() <= kProfileLineMax)
            ReadLine(line);
    }
    return 1;
}

void CProfileInfo::ReadLine(std::string_view line) {
    // First finds which beginnings the line holds. A line holding none returns before any per-item
    // search.
    std::array<bool, kKeyBeginnings.size()> holds{};
    bool holdsAny = false;
    for (std::size_t i = 0; i < kKeyBeginnings.size(); ++i)
        holdsAny |= holds[i] = line.find(kKeyBeginnings[i]) != std::string_view::npos;
    if (!holdsAny)
        return;
    const std::vector<std::uint8_t>& beginnings = KeyBeginnings();
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        ProfileItem& item = m_Items[i];
        // After SetItems, m_Items has exactly the table's rows, so beginnings[i] belongs to item
        // i.
        if (i < beginnings.size() && !holds[beginnings[i]])
            continue;
        const std::size_t at = platform::FindText(line, item.Key);
        if (at == std::string_view::npos)
            continue;
        // A presence item also needs its value in the line. A line that sets one ends the scan. If
        // the value is missing, the search goes on: "HasOption_InputSlot Tray3" passes Tray1 and
        // Tray2 and marks Tray3.
        if (item.Kind == ProfileItemPresence) {
            if (item.Value.empty() || platform::FindText(line, item.Value) != std::string_view::npos) {
                item.Present = 1;
                return;
            }
            continue;
        }
        // A value item needs '=' right after its key. In "Watermark10=x", Watermark1 is found
        // first but is followed by '0', so the search continues to Watermark10. "Watermark1 = x"
        // sets nothing.
        const std::size_t after = at + item.Key.size();
        if (after < line.size() && line[after] == '=') {
            // The value is cut to kProfileValueMax, and the line is done.
            item.Value = platform::TruncateText(line.substr(after + 1), kProfileValueMax);
            return;
        }
    }
}

// Returns 0 only for bad arguments. Index 0 to 99 reads Watermark1 to Watermark100. The value is
// cut to size - 1 bytes and always terminated, and a missing item writes an empty text.
int CProfileInfo::GetWaterMarkConfig(char* text, std::size_t size, int index) const {
    if (!text || size == 0 || index < 0 || index > 99)
        return 0;
    const ProfileItem* item = FindItem("Watermark" + std::to_string(index + 1));
    const std::string_view value = item ? std::string_view(item->Value) : std::string_view{};
    const std::string cut = platform::TruncateText(value, size - 1);
    std::memcpy(text, cut.data(), cut.size());
    text[cut.size()] = '\0';
    return 1;
}

// A value item matches on its key alone. A presence item matches when no value is asked or its
// value is the same, for example ("HasOption_InputSlot", "Tray3").
const ProfileItem* CProfileInfo::FindItem(std::string_view key, std::string_view value) const noexcept {
    const auto found = std::find_if(m_Items.begin(), m_Items.end(), [&](const ProfileItem& item) {
        return item.Key == key && (item.Kind == ProfileItemValue || value.empty() || item.Value == value);
    });
    return found == m_Items.end() ? nullptr : &*found;
}

// The instance is built on the first call. Every caller then shares the results of the latest
// update.
CProfileInfo& GetProfileInfo() {
    static CProfileInfo instance;
    return instance;
}
