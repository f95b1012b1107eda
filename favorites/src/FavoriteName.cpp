#include "favorites/FavoriteName.h"

#include "optionmodel/TextChecks.h"
#include "platform/CodePage.h"
#include "platform/FileSystemCase.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <array>

namespace favorites {
namespace {

// The width of the character at i: 2 for a lead byte with a byte after it, else 1.
std::size_t CharWidth(std::string_view text, std::size_t i) {
    return platform::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

// The names the system keeps for devices: a file name whose part before its first "." (blanks at its end
// left out) is one of them opens the device, whatever extension follows.
constexpr std::array<std::string_view, 26> kDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM0", "COM1", "COM2",   "COM3",   "COM4",
    "COM5", "COM6", "COM7", "COM8", "COM9", "LPT0", "LPT1",   "LPT2",   "LPT3",
    "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "CONIN$", "CONOUT$"};

constexpr char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDeviceName(std::string_view name) {
    std::string_view base = name.substr(0, std::min(name.find('.'), name.size()));
    while (!base.empty() && base.back() == ' ')
        base.remove_suffix(1);
    return std::ranges::any_of(kDeviceNames, [base](std::string_view device) {
        return base.size() == device.size() && std::equal(base.begin(), base.end(), device.begin(),
                                                          [](char a, char b) { return AsciiUpper(a) == b; });
    });
}

// The texts of the strings that code compares in every language, from the string tables.
struct EveryLanguageText {
    unsigned Id;
    std::string_view Japanese;
    std::string_view English;
};
constexpr EveryLanguageText kEveryLanguage[] = {
#define MORVEK_EVERY_LANGUAGE_TEXT(name, japanese, english) {name, japanese, english},
    MORVEK_STRINGS_IN_EVERY_LANGUAGE(MORVEK_EVERY_LANGUAGE_TEXT)
#undef MORVEK_EVERY_LANGUAGE_TEXT
};

constexpr std::array<std::string_view, 2> TextsInEveryLanguage(unsigned id) {
    for (const EveryLanguageText& text : kEveryLanguage) {
        if (text.Id == id)
            return {text.Japanese, text.English};
    }
    return {};
}

constexpr std::array<std::string_view, 2> kStandardEntryNames = TextsInEveryLanguage(IDS_FAVORITE_STANDARD);
static_assert(!kStandardEntryNames[0].empty() && !kStandardEntryNames[1].empty(),
              "the standard entry's names come from the string tables");

} // namespace

bool IsFileNameInFolder(std::string_view name) {
    if (name.empty() || name.find_first_not_of('.') == std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        const std::size_t width = CharWidth(name, i);
        if (width == 1) {
            // A lead byte without its trail byte would take the extension's "." for its own.
            if (platform::IsLeadByte(c) || c < 0x20 ||
                NameForbiddenChars.find(name[i]) != std::string_view::npos)
                return false;
        }
        i += width;
    }
    return !IsDeviceName(name);
}

bool IsValidFavoriteName(std::string_view name) {
    return name.size() <= NameLimit && !IsBlankText(name) && IsFileNameInFolder(name);
}

std::u16string FileNameKey(std::string_view name) {
    return platform::UpcaseAsFileSystem(platform::ToUtf16(name));
}

bool IsSameFileName(std::string_view a, std::string_view b) {
    return FileNameKey(a) == FileNameKey(b);
}

bool IsListedBefore(std::string_view a, std::string_view b) {
    const std::u16string keyA = FileNameKey(a);
    const std::u16string keyB = FileNameKey(b);
    if (keyA != keyB)
        return keyA < keyB;
    // Bytes as unsigned: lead bytes of double-byte characters sort after every single-byte character.
    const auto unsignedLess = [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), unsignedLess);
}

std::span<const std::string_view> StandardEntryNames() noexcept {
    return kStandardEntryNames;
}

std::string_view StandardEntryNameOf(std::string_view name) {
    for (const std::string_view standard : kStandardEntryNames) {
        if (IsSameFavoriteName(name, standard))
            return standard;
    }
    return {};
}

} // namespace favorites
