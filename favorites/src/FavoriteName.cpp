#include "favorites/FavoriteName.h"

#include "optionmodel/TextChecks.h"
#include "platform/CodePage.h"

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

// The lower-case double-byte letters of code page 932 and the upper-case code of each: full-width Latin,
// Greek, Cyrillic (its lower case skips the code 0x847F, which is no character) and the small Roman numerals
// (two codes each, of the two vendor extensions). The capital Roman numerals also stand twice; their second
// codes fold to the first.
struct FoldRange {
    unsigned first, last, upper;
};
constexpr FoldRange kDoubleByteFolds[] = {
    {0x8281, 0x829A, 0x8260}, // ａ-ｚ
    {0x83BF, 0x83D6, 0x839F}, // α-ω
    {0x8470, 0x847E, 0x8440}, // а-н
    {0x8480, 0x8491, 0x844F}, // о-я
    {0xEEEF, 0xEEF8, 0x8754}, // ⅰ-ⅹ
    {0xFA40, 0xFA49, 0x8754}, // ⅰ-ⅹ
    {0xFA4A, 0xFA53, 0x8754}, // Ⅰ-Ⅹ
};

unsigned FoldDoubleByte(unsigned code) {
    for (const FoldRange& range : kDoubleByteFolds) {
        if (code >= range.first && code <= range.last)
            return range.upper + (code - range.first);
    }
    return code;
}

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

std::string FavoriteNameKey(std::string_view name) {
    const bool codePage932 = platform::GetAnsiCodePage() == 932;
    std::string key;
    key.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        if (CharWidth(name, i) == 1) {
            key.push_back(AsciiUpper(name[i]));
            ++i;
            continue;
        }
        unsigned code = static_cast<unsigned char>(name[i]) << 8 | static_cast<unsigned char>(name[i + 1]);
        if (codePage932)
            code = FoldDoubleByte(code);
        key.push_back(static_cast<char>(code >> 8));
        key.push_back(static_cast<char>(code & 0xFF));
        i += 2;
    }
    return key;
}

bool IsSameFileName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && FavoriteNameKey(a) == FavoriteNameKey(b);
}

bool IsListedBefore(std::string_view a, std::string_view b) {
    // The file system keeps a folder's names in the order of their UTF-16 code units in upper case, compared
    // as unsigned numbers: the letters are folded as FavoriteNameKey folds them (the case pairs of the code
    // page), then converted.
    const std::u16string keyA = platform::ToUtf16(FavoriteNameKey(a));
    const std::u16string keyB = platform::ToUtf16(FavoriteNameKey(b));
    if (keyA != keyB)
        return keyA < keyB;
    // Bytes as unsigned: lead bytes of double-byte characters sort after every single-byte character.
    const auto unsignedLess = [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), unsignedLess);
}

} // namespace favorites
