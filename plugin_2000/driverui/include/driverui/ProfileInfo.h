#pragma once
// CProfileInfo: the plug-in's reader of the printer profile ("<profile folder>\<name>.cps", lines of
// "key=value" as the print server sends them). It keeps, for a fixed table of 246 keys, whether the profile
// names an installed option (kind 0: the key and a value text both occur in a line) and the values of named
// entries (kind 1: the text after "key=" in a line): custom paper names, watermark names, trapping profiles.
//
// Each read starts from the key table, so nothing of an earlier profile survives; a profile that cannot be
// opened marks every item present with the key table's values. A profile is data from outside: it is read
// whole up to kProfileMaxBytes, lines longer than kProfileLineMax bytes are passed over, and a value is kept
// to kProfileValueMax bytes (cut at a character boundary). The search is double-byte aware and the process
// locale is left alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum ProfileItemKindT : std::int32_t {
    ProfileItemPresence = 0, // present when the key and the value occur in one line
    ProfileItemValue = 1,    // takes the text after "key=" as its value
};

struct ProfileItem {
    std::string Key;
    ProfileItemKindT Kind;
    std::string Value;
    std::int32_t Present;
};

inline constexpr std::size_t kProfileItemCount = 246;
inline constexpr std::size_t kProfileMaxBytes = 4u << 20;
inline constexpr std::size_t kProfileLineMax = 4096;
inline constexpr std::size_t kProfileValueMax = 255;

class CProfileInfo {
public:
    CProfileInfo(); // every item empty (no key, nothing present) until the first read
    virtual ~CProfileInfo() = default;

    // Reads the profile of that name from the profile folder. 1 when it was read; 0 when it cannot be opened
    // (also for a path over 259 bytes or a name that is no file name of the folder: a path separator, dots
    // alone, a device name; favorites::IsFileNameInFolder): every item is then present.
    int UpdateProfile(std::string_view profileName);
    // The same for a profile file given by its path.
    int UpdateProfileFromFile(const std::string& path);
    // Reads the lines of a profile's text (after resetting the table); answers 1.
    int UpdateProfileFromText(std::string_view text);
    // The value of "Watermark<index + 1>" into text (cut to size - 1 bytes at a character boundary,
    // terminated): 1, or 0 with nothing written for a null text, a zero size or an index outside 0..99.
    int GetWaterMarkConfig(char* text, std::size_t size, int index) const;
    // Resets the table to the key table; every item absent.
    void SetItems();
    void MarkAllItems();

    const std::vector<ProfileItem>& Items() const noexcept { return m_Items; }
    // The first item with the key (and, for presence items, the value); null when none.
    const ProfileItem* FindItem(std::string_view key, std::string_view value = {}) const noexcept;

private:
    void ReadLine(std::string_view line);

    std::vector<ProfileItem> m_Items;
};

// The process-wide instance, shared by every page of the process.
CProfileInfo& GetProfileInfo();
