#pragma once
// The text rules of the option pages' edit fields, apart from any window: decimal numbers, page lists
// ("1,3,5-9"), selections counted in characters, and how much of a pasted text fits a byte limit. Texts are
// bytes of the process ANSI code page; no rule splits a double-byte character or depends on a fixed buffer.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace controls {

// A lead byte held back by a character check that rejected it: the next byte offered to the same check (the
// trail byte, which arrives as a character of its own) is rejected too, and the mark is gone.
class LeadByteMark {
public:
    // True (and the mark cleared) when a lead byte was pending.
    bool TakePending() {
        const bool pending = m_Byte != 0;
        m_Byte = 0;
        return pending;
    }
    void Set(unsigned char leadByte) { m_Byte = leadByte; }
    // The steps every character check starts with: true (refuse) for the byte after a refused lead byte, for
    // a lead byte, which is then marked, and for a double-byte character delivered whole (lead << 8 | trail).
    bool RefuseDoubleByte(unsigned character);
    void Clear() { m_Byte = 0; }
    bool IsSet() const { return m_Byte != 0; }

private:
    unsigned char m_Byte = 0;
};

// Bytes of the characters with a zero-based character index i, start <= i < end (a lead byte and its trail
// byte form one character).
int SelectionBytes(std::string_view text, int startChar, int endChar);

// How many leading bytes of `pasted` fit in place of a selection of `selectionBytes` bytes in a text of
// `textBytes` bytes under a limit of `limitBytes` bytes, never splitting a character; 0 when none fit.
std::size_t PasteFitBytes(std::string_view pasted, std::size_t textBytes, std::size_t selectionBytes,
                          std::size_t limitBytes);

// Digits after the decimal point of an optionally signed decimal number. False when the text is not of the
// form [sign] digits [. digits] (an empty number after the sign, such as "-", is false; "12." and "-.5" are
// true); `count` (may be null) holds the digits after the point found before the text ended or went wrong.
bool CountDecimalPlaces(std::string_view text, int* count);

// A decimal number with optional blanks and tabs around it. A value of zero is accepted only when the number
// starts with '0' (so "0", "0.0" and "0.5" parse, ".0", "-0" and "+0" do not). 1 on success.
int ParseDouble(std::string_view text, double& value);

// The limits of a decimal edit: as shown (rounded to the precision the page shows them in; a typed number is
// compared with these as it was typed) and exact (the unrounded limits that a number typed equal to a shown
// limit stands for).
struct DecimalLimits {
    double lowerBound = 0.0;
    double upperBound = 0.0;
    double lowerExact = 0.0;
    double upperExact = 0.0;
};

// The decimal edit's reading of its text, the one rule for every decimal field of the pages (the edit
// class's IsInRange, IsInvalid and GetValue are these over its window text):
// - in range: an empty text, or a number (ParseDouble) within the shown limits, both inclusive;
// - too many places: more digits after the point than `decimalPlaces` allows (0: no limit);
// - the value: what strtod reads at the text's start (0 for none); while the edit is enabled a number equal
//   to a shown limit is the exact limit.
bool IsDecimalTextInRange(std::string_view text, const DecimalLimits& limits);
bool HasTooManyDecimalPlaces(std::string_view text, int decimalPlaces);
double DecimalTextValue(std::string_view text, const DecimalLimits& limits, bool enabled);
// What a page takes from an enabled decimal field: the value when the edit finds the text valid and the text
// is not empty (the pages refuse an empty field); nullopt when the page must refuse it.
std::optional<double> AcceptedDecimal(std::string_view text, const DecimalLimits& limits,
                                      int decimalPlaces = 0);

// One token of a page list: "n", "n-m", "n-" (to maxPage when given and > 0, else INT_MAX) or "-m" (from
// 1). A from below 1 becomes 1. Numbers beyond INT_MAX count as INT_MAX. Anything after the parsed part is
// ignored.
bool ParsePageRange(std::string_view token, int& from, int& to, const int* maxPage);
// Every token, split at blanks and commas, is a valid range ending at or before *maxPage (when given and >
// 0). A text without tokens is valid.
bool IsValidPageList(const int* maxPage, std::string_view text);
// The same with the limit in units of perUnit pages: (*maxPage - 1) / perUnit + 1. perUnit <= 0: false.
bool IsValidPageListByCount(const int* maxPage, std::string_view text, int perUnit);

// Whether a single-byte character may stand at position `pos` of a page list whose first `pos` bytes are
// those of `text`: digits and Backspace always; ',' after a segment of digits with at most one '-'; '-' in a
// segment without one. Lead bytes are the caller's (LeadByteMark).
bool IsPageListCharAt(std::string_view text, unsigned char c, std::size_t pos);
// Whether a typed ',' or '-' may join a page list whose text without the selection is `remaining`: ',' after
// a segment holding a digit, '-' in a segment without one. Other characters: false.
bool IsPageListSeparatorKey(std::string_view remaining, unsigned char c);

// The filter the pages give their single-byte edits: every single-byte character (control characters
// included) passes, both bytes of a double-byte character are refused. 1 accept, 0 refuse.
int SingleByteCharFilter(unsigned character, unsigned repeatCount, unsigned flags);

} // namespace controls
