/*
 * Text rules for the print-option edits. They cover refusing double-byte characters, byte counts
 * of selections and pastes under a byte limit, decimal text checked for places and bounds, and
 * page lists such as "1-3,5" with an optional last page. Every function works on a string_view and
 * returns a judgement. Only LeadByteMark keeps state: once it marks a lead byte, the trail byte
 * that follows is refused too.
 */
#include "controls/EditRules.h"

#include <platform/CodePage.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace controls {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number at the start of `text` (digits only), clamped to INT_MAX; `used` gets its length.
int ReadNumber(std::string_view text, std::size_t& used) {
    // value stops growing once it passes INT_MAX, and the largest it can reach is INT_MAX * 10 +
    // 9, which fits a long long. For "12345678901x" the result is INT_MAX with used = 11.
    long long value = 0;
    used = 0;
    while (used < text.size() && IsDigit(text[used])) {
        if (value <= INT_MAX)
            value = value * 10 + (text[used] - '0');
        ++used;
    }
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// The part of `text` after its last single-byte ',' (all of it without one).
std::string_view LastSegment(std::string_view text) {
    const std::size_t comma = platform::FindLastByte(text, ',');
    return comma == std::string_view::npos ? text : text.substr(comma + 1);
}

} // namespace

bool LeadByteMark::RefuseDoubleByte(unsigned character) {
    // A mark left by an earlier lone lead byte refuses this character, which is its trail byte.
    if (TakePending())
        return true;
    // A double-byte character delivered whole (lead byte << 8 | trail byte): refused, nothing to mark.
    if (character > 0xFF && platform::IsLeadByte(static_cast<unsigned char>((character >> 8) & 0xFF)))
        return true;
    // A lone lead byte is refused and marked, so that the trail byte arriving next is refused as
    // well.
    const auto byte = static_cast<unsigned char>(character & 0xFF);
    if (!platform::IsLeadByte(byte))
        return false;
    Set(byte);
    return true;
}

// Counts the bytes of the characters with index in [startChar, endChar), where a lead byte plus
// its trail byte is one character and a lead byte at the very end counts as 1. For "aXYb" with XY
// one double-byte character, the range 1 to 2 gives 2 bytes. An empty or reversed range gives 0.
int SelectionBytes(std::string_view text, int startChar, int endChar) {
    int bytes = 0;
    int index = 0;
    for (std::size_t i = 0; i < text.size(); ++index) {
        const std::size_t width =
            platform::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        if (index >= startChar && index < endChar)
            bytes += static_cast<int>(width);
        i += width;
    }
    return bytes;
}

std::size_t PasteFitBytes(std::string_view pasted, std::size_t textBytes, std::size_t selectionBytes,
                          std::size_t limitBytes) {
    // kept is the text left once the selection is replaced, clamped at zero. With 10 text bytes, 3
    // selected and a limit of 12, kept is 7 and the paste gets room for 5 bytes.
    const std::size_t kept = textBytes - std::min(selectionBytes, textBytes);
    if (limitBytes <= kept)
        return 0;
    return platform::FitBytes(pasted, limitBytes - kept);
}

// Accepts an optional sign, digits, and optionally '.' followed by digits, and returns whether the
// whole text has that form. "1.25" gives true with 2 places, "1." and "12" give true with 0, ".5"
// gives true with 1, and "" or "-" gives false. For "1.2x" the count is 1 even though the result
// is false.
bool CountDecimalPlaces(std::string_view text, int* count) {
    if (count != nullptr)
        *count = 0;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    if (i == text.size())
        return false;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    if (i == text.size())
        return true;
    if (text[i] != '.')
        return false;
    ++i;
    int places = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++places;
        ++i;
    }
    if (count != nullptr)
        *count = places;
    return i == text.size();
}

int ParseDouble(std::string_view text, double& value) {
    const std::string copy(text); // strtod needs a terminated text
    const char* p = copy.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    const char first = *p;
    char* end = nullptr;
    const double parsed = std::strtod(p, &end);
    // A zero result is accepted only when the number starts with '0'. So ".0", "-0" and text
    // strtod cannot read are all refused, and value keeps its old content.
    if (parsed == 0.0 && first != '0')
        return 0;
    while (*end == ' ' || *end == '\t')
        ++end;
    // An embedded zero byte ends the text for strtod; it is no part of a number.
    if (static_cast<std::size_t>(end - copy.c_str()) != copy.size())
        return 0;
    value = parsed;
    return 1;
}

bool IsDecimalTextInRange(std::string_view text, const DecimalLimits& limits) {
    // Empty text counts as in range. Both bounds are inclusive.
    if (text.empty())
        return true;
    double value = 0;
    return ParseDouble(text, value) != 0 && value >= limits.lowerBound && value <= limits.upperBound;
}

bool HasTooManyDecimalPlaces(std::string_view text, int decimalPlaces) {
    // A decimalPlaces of 0 means there is no limit.
    if (decimalPlaces == 0)
        return false;
    int places = 0;
    CountDecimalPlaces(text, &places); // only the count matters, as for the edit's own check
    return places > decimalPlaces;
}

// Nothing here is validated, so unreadable text gives strtod's 0. When enabled, a value exactly
// equal to a bound returns that bound's lowerExact or upperExact from limits.
double DecimalTextValue(std::string_view text, const DecimalLimits& limits, bool enabled) {
    const std::string copy(text); // strtod needs a terminated text
    const double value = std::strtod(copy.c_str(), nullptr);
    if (enabled) {
        if (value == limits.lowerBound)
            return limits.lowerExact;
        if (value == limits.upperBound)
            return limits.upperExact;
    }
    return value;
}

std::optional<double> AcceptedDecimal(std::string_view text, const DecimalLimits& limits, int decimalPlaces) {
    // Unlike IsDecimalTextInRange, empty text is refused here.
    if (text.empty() || HasTooManyDecimalPlaces(text, decimalPlaces) || !IsDecimalTextInRange(text, limits))
        return std::nullopt;
    return DecimalTextValue(text, limits, true);
}

// Reads "N", "N-M", "N-" or "-M". A missing first page is 1, and an open end is maxPage when it is
// positive, otherwise INT_MAX.
bool ParsePageRange(std::string_view token, int& from, int& to, const int* maxPage) {
    bool hasFrom = false;
    bool hasTo = false;
    std::size_t pos = 0;
    from = 1;
    if (!token.empty() && IsDigit(token[0])) {
        from = ReadNumber(token, pos);
        hasFrom = true;
    }
    to = from;
    if (pos < token.size() && token[pos] == '-') {
        to = maxPage != nullptr && *maxPage > 0 ? *maxPage : INT_MAX;
        if (pos + 1 < token.size() && IsDigit(token[pos + 1])) {
            std::size_t used = 0;
            to = ReadNumber(token.substr(pos + 1), used);
            hasTo = true;
        }
    }
    // "-" alone, "5-3" and "0" are refused. A first page of 0, as in "0-3", becomes 1.
    if (!(hasFrom || hasTo) || from > to || to <= 0)
        return false;
    if (from <= 0)
        from = 1;
    return true;
}

// Tokens are separated by spaces or commas, and text made only of separators is valid. With
// maxPage 10, "2-" reaches 10 and passes, while "12" fails. A maxPage that is not positive sets no
// limit.
bool IsValidPageList(const int* maxPage, std::string_view text) {
    const int* limit = maxPage != nullptr && *maxPage > 0 ? maxPage : nullptr;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != ',')
            ++end;
        int from = 0;
        int to = 0;
        if (!ParsePageRange(text.substr(i, end - i), from, to, limit))
            return false;
        if (limit != nullptr && to > *limit)
            return false;
        i = end;
    }
    return true;
}

bool IsValidPageListByCount(const int* maxPage, std::string_view text, int perUnit) {
    if (perUnit <= 0)
        return false;
    if (maxPage != nullptr && *maxPage > 0) {
        // units is maxPage divided by perUnit, rounded up: with maxPage 10 and perUnit 4, (9) / 4
        // + 1 gives 3.
        const int units = (*maxPage - 1) / perUnit + 1;
        return IsValidPageList(&units, text);
    }
    return IsValidPageList(nullptr, text);
}

// Digits and backspace (8) are always accepted. Otherwise the segment before pos, after its last
// comma, decides. A ',' needs that segment to hold only digits with at most one '-', and an empty
// segment also passes. A '-' needs the segment to have none yet. A pos past the end is treated as
// the end.
bool IsPageListCharAt(std::string_view text, unsigned char c, std::size_t pos) {
    if (IsDigit(static_cast<char>(c)) || c == 8)
        return true;
    const std::string_view segment = LastSegment(text.substr(0, std::min(pos, text.size())));
    if (c == ',') {
        int dashes = 0;
        for (char s : segment) {
            if (s == '-')
                ++dashes;
            else if (!IsDigit(s))
                return false;
        }
        return dashes <= 1;
    }
    if (c == '-')
        return segment.find('-') == std::string_view::npos;
    return false;
}

bool IsPageListSeparatorKey(std::string_view remaining, unsigned char c) {
    const std::string_view segment = LastSegment(remaining);
    // Here a ',' needs at least one digit in the last segment of the remaining text.
    if (c == ',') {
        for (char s : segment)
            if (IsDigit(s))
                return true;
        return false;
    }
    if (c == '-')
        return segment.find('-') == std::string_view::npos;
    return false;
}

int SingleByteCharFilter(unsigned character, unsigned, unsigned) {
    // Shared by every single-byte edit of the process: the trail byte follows its lead byte directly.
    static LeadByteMark mark;
    // 0 refuses the character and 1 lets it through. The repeat count and flags play no part.
    return mark.RefuseDoubleByte(character) ? 0 : 1;
}

} // namespace controls
