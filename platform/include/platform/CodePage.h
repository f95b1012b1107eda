#pragma once
// Multibyte text of the process ANSI code page. Every length in this system counts bytes and never splits a
// double-byte character; these helpers are the one place that knows where characters start.
#include "platform/Override.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The process ANSI code page (932 under the project's Wine set-up; the native build plays 932).
unsigned GetAnsiCodePage();

namespace detail {
OverrideSlot<unsigned>& AnsiCodePageOverride();
}
// Test seam: while it lives, GetAnsiCodePage and IsLeadByte answer as under another code page.
class ScopedAnsiCodePage : ScopedOverride<unsigned> {
public:
    explicit ScopedAnsiCodePage(unsigned codePage) : ScopedOverride(detail::AnsiCodePageOverride(), codePage) {}
};

// CP932 lead byte (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsLeadByte932(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
// Lead byte of the process code page.
bool IsLeadByte(unsigned char c);

// Length of the longest prefix of s that has at most maxBytes bytes and does not end inside a double-byte
// character (a lead byte whose trail byte would be cut off is left out with it).
std::size_t FitBytes(std::string_view s, std::size_t maxBytes);
// s cut to at most maxBytes bytes at a character boundary.
inline std::string TruncateText(std::string_view s, std::size_t maxBytes) {
    return std::string(s.substr(0, FitBytes(s, maxBytes)));
}
// Position of the first single-byte character c at or after `from` (trail bytes are never matched), or npos.
std::size_t FindByte(std::string_view s, char c, std::size_t from = 0);
// Position of the last single-byte character c, or npos.
std::size_t FindLastByte(std::string_view s, char c);
// Position of `what` starting at a character boundary at or after `from`, or npos.
std::size_t FindText(std::string_view s, std::string_view what, std::size_t from = 0);
// The text as UTF-16 code units, converted from the process code page as the system converts it for its wide
// interfaces (a byte sequence the code page does not map becomes a code unit of its own).
std::u16string ToUtf16(std::string_view text);
// Length of a zero-terminated text inside a fixed field, never reading past the field.
std::size_t BoundedLength(const char* field, std::size_t fieldSize);
inline std::string_view FieldText(const char* field, std::size_t fieldSize) {
    return {field, BoundedLength(field, fieldSize)};
}
// The text without its leading and trailing spaces and tabs (no trail byte of the code page is either).
constexpr std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace platform
