/*
 * Text helpers for the option dialogs, working on double-byte code-page text: blank and lead-byte
 * tests, truncation to 255 bytes without splitting a character, comma-field parsing,
 * resource-string lookup and line formatting, and file-name validation. Every character walk steps
 * through CharWidth, which counts a lead byte as two bytes only when a byte follows it, so a lone
 * lead byte at the end counts as one single-byte character. The platform layer supplies the
 * lead-byte test, the byte search and resource loading.
 */
#include "optionmodel/TextChecks.h"

#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace {

constexpr unsigned kYesText = IDS_YES;
constexpr unsigned kNoText = IDS_NO;
constexpr unsigned kCoverPrintText = IDS_COVER_PRINT;
constexpr unsigned kNoCoverPrintText = IDS_NO_COVER_PRINT;
constexpr unsigned kMinimumLengthMessage = IDS_MINIMUM_LENGTH; // "%d文字以上入力してください。"
constexpr unsigned kInvalidCharacterMessage = IDS_INVALID_CHARACTER;
constexpr unsigned kFullWidthColon = IDS_FULL_WIDTH_COLON;
constexpr unsigned kItemSeparator = IDS_ITEM_SEPARATOR; // " : "

// Space or the control bytes 0x09 to 0x0D (tab, LF, VT, FF, CR).
constexpr bool IsSingleByteBlank(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Width of the character at i: 2 for a lead byte with a byte after it, else 1.
std::size_t CharWidth(std::string_view text, std::size_t i) {
    return (platform::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
}

// Only A to Z are folded; every other byte, double-byte ones included, must match exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// Compared case-insensitively against the part before the first period, so the case used in the
// table does not matter.
constexpr std::string_view kDeviceNames[] = {
    "Con",  "prn",   "aux",  "nul",  "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8",
    "LPT9", "LPT10", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9", "COM10"};

// The checks run in a fixed order and the first failure wins: 257 bytes or more gives TooLong
// before anything else, and "a." gives TrailingPeriod before the character scan. Forbidden
// characters are tested only on single-byte characters, so a trailing byte equal to a backslash
// inside "\x95\x5c" passes. An empty name passes the first checks and ends as EmptyBaseName.
FileNameReasonT CheckFileName(std::string_view name) {
    if (name.size() >= 257)
        return FileName_TooLong;
    if (!name.empty() && (name.front() == ' ' || name.back() == ' '))
        return FileName_EdgeSpace;
    if (!name.empty() && name.back() == '.')
        return FileName_TrailingPeriod;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t width = CharWidth(name, i);
        const auto c = static_cast<unsigned char>(name[i]);
        if (width == 1 && (c < 0x20 || c == 0x7F || std::strchr("\\/:*?\"<>|", c) != nullptr))
            return FileName_BadCharacter;
        i += width;
    }
    // "nul.txt" gives the base "nul" and so DeviceName; ".txt" gives an empty base and so
    // EmptyBaseName.
    const std::string_view base = name.substr(0, name.find('.'));
    if (std::ranges::any_of(kDeviceNames,
                            [&](std::string_view device) { return EqualsIgnoringAsciiCase(base, device); }))
        return FileName_DeviceName;
    if (base.find_first_not_of(' ') == std::string_view::npos)
        return FileName_EmptyBaseName;
    return FileName_Valid;
}

} // namespace

// Returns 1 for empty text. A lone lead byte at the end is a one-byte non-blank character, so the
// result is 0.
int IsBlankText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t width = CharWidth(text, i);
        const bool blank = width == 1 ? IsSingleByteBlank(static_cast<unsigned char>(text[i]))
                                      : text.compare(i, 2, "\x81\x40") == 0; // the full-width space
        if (!blank)
            return 0;
        i += width;
    }
    return 1;
}

// Returns 0 for a single-byte character or an index past the end, 1 for a lead byte, 3 for a
// trailing byte. The walk must start at the text's beginning because a trailing byte can hold a
// lead-byte value. For "a\x81\x40": index 0 gives 0, 1 gives 1, 2 gives 3, 5 gives 0.
int GetDbcsByteKind(std::string_view text, std::size_t index) {
    for (std::size_t i = 0; i < text.size() && i <= index;) {
        const std::size_t width = CharWidth(text, i);
        if (i == index)
            return width == 2 ? 1 : 0;
        if (width == 2 && i + 1 == index)
            return 3;
        i += width;
    }
    return 0;
}

bool IsDbcsLeadByteAt(std::string_view text, std::size_t index) {
    return GetDbcsByteKind(text, index) == 1;
}

// Text of 255 bytes or fewer is returned whole. Otherwise 255 bytes are kept, or 254 when byte 254
// starts a double-byte character, so that character is dropped instead of being cut in half.
std::string TruncateTo255Bytes(std::string_view text) {
    if (text.size() < 256)
        return std::string(text);
    return std::string(text.substr(0, IsDbcsLeadByteAt(text, 254) ? 254 : 255));
}

// The null byte is never reported as found, even when the set holds one.
bool ContainsChar(char c, std::string_view set) {
    return c != '\0' && set.find(c) != std::string_view::npos;
}

// Skips index delimiters, then returns up to the next one. For "a,b,c": index 1 gives "b". For
// "a,b,": index 2 gives empty. For "a": index 1 gives empty, because the delimiter search fails.
std::string GetDelimitedField(std::string_view text, int index, char delimiter) {
    if (index < 0)
        return {};
    std::size_t start = 0;
    for (int skipped = 0; skipped < index; ++skipped) {
        const std::size_t found = platform::FindByte(text, delimiter, start);
        if (found == std::string_view::npos)
            return {};
        start = found + 1;
    }
    if (start >= text.size())
        return {};
    const std::size_t end = platform::FindByte(text, delimiter, start);
    return std::string(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// Skips leading blanks, reads one sign, then digits up to the first non-digit; a missing field or
// no digits gives 0. Capping at 2^32 while accumulating keeps long long from overflowing, and the
// clamp then fits int. " -12x" gives -12; "99999999999" gives 2147483647; "-99999999999" gives
// -2147483648.
int GetCommaFieldInt(std::string_view text, int index) {
    const std::string field = GetDelimitedField(text, index, ',');
    std::size_t i = 0;
    while (i < field.size() && IsSingleByteBlank(static_cast<unsigned char>(field[i])))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (field[i] - '0'), 1LL << 32);
    value = negative ? -value : value;
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Commas plus one: "a" gives 1, "," gives 2, and only empty text gives 0.
int CountCommaFields(std::string_view text) {
    if (text.empty())
        return 0;
    int count = 1;
    for (std::size_t at = platform::FindByte(text, ','); at != std::string_view::npos;
         at = platform::FindByte(text, ',', at + 1))
        ++count;
    return count;
}

std::string GetYesNoText(int flag) {
    return platform::LoadResString(flag != 0 ? kYesText : kNoText);
}

std::string GetCoverPrintText(int flag) {
    return platform::LoadResString(flag != 0 ? kCoverPrintText : kNoCoverPrintText);
}

// Returns an empty string when the text is acceptable, otherwise the message. Empty text fails
// only when emptyAllowed is false; otherwise length is counted in bytes, so minimumLength 8 with
// "abc" returns the message formatted with 8. Any byte outside 0x20 to 0x7E is rejected, whether
// char is signed or not, which includes every byte of a double-byte character.
std::string CheckMinLengthText(std::string_view text, int minimumLength, int, bool emptyAllowed) {
    const bool tooShort = text.empty() ? !emptyAllowed : static_cast<long long>(text.size()) < minimumLength;
    if (tooShort)
        return platform::FormatPrintf(platform::LoadResString(kMinimumLengthMessage), {minimumLength});
    if (std::ranges::any_of(text, [](char c) { return c < 0x20 || c > 0x7E; }))
        return platform::LoadResString(kInvalidCharacterMessage);
    return {};
}

// Builds prefix + caption + separator + value, with every full-width colon taken out of the
// caption. Matches are tried only at character starts. An empty colon string is never matched,
// since the skip would not advance i.
std::string FormatItemLineText(std::string_view prefix, std::string_view caption, std::string_view value) {
    const std::string colon = platform::LoadResString(kFullWidthColon);
    std::string line(prefix);
    for (std::size_t i = 0; i < caption.size();) {
        if (!colon.empty() && caption.compare(i, colon.size(), colon) == 0) {
            i += colon.size();
            continue;
        }
        const std::size_t width = CharWidth(caption, i);
        line.append(caption.substr(i, width));
        i += width;
    }
    line += platform::LoadResString(kItemSeparator);
    line += value;
    return line;
}

// reason may be null; it receives the FileNameReasonT whether or not the name is valid.
bool IsValidFileName(std::string_view name, int* reason) {
    const FileNameReasonT result = CheckFileName(name);
    if (reason != nullptr)
        *reason = result;
    return result == FileName_Valid;
}

// An empty buffer gets nothing and 0 is returned. Otherwise at most size - 1 bytes, as chosen by
// FitBytes, are copied, leaving room for the terminator. The return value counts the copied bytes
// without the terminator.
int LoadResourceString(unsigned id, std::span<char> buffer) {
    if (buffer.empty())
        return 0;
    const std::string text = platform::LoadResString(id);
    const std::size_t kept = platform::FitBytes(text, buffer.size() - 1);
    std::memcpy(buffer.data(), text.data(), kept);
    buffer[kept] = '\0';
    return static_cast<int>(kept);
}
