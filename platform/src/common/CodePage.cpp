#include "platform/CodePage.h"

#include <cstring>

namespace platform {

namespace detail {
unsigned NativeAnsiCodePage();
bool NativeIsLeadByte(unsigned char c);
} // namespace detail

namespace {
constinit OverrideSlot<unsigned> g_CodePageOverride;
}

OverrideSlot<unsigned>& detail::AnsiCodePageOverride() {
    return g_CodePageOverride;
}

unsigned GetAnsiCodePage() {
    const unsigned forced = g_CodePageOverride.Get();
    return forced != 0 ? forced : detail::NativeAnsiCodePage();
}

bool IsLeadByte(unsigned char c) {
    const unsigned forced = g_CodePageOverride.Get();
    if (forced != 0)
        return forced == 932 && IsLeadByte932(c);
    return detail::NativeIsLeadByte(c);
}

std::size_t FitBytes(std::string_view s, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t width = (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
        if (i + width > maxBytes)
            break;
        i += width;
    }
    return i;
}

std::size_t FindByte(std::string_view s, char c, std::size_t from) {
    for (std::size_t i = 0; i < s.size();) {
        if (i >= from && s[i] == c)
            return i;
        i += (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
    }
    return std::string_view::npos;
}

std::size_t FindLastByte(std::string_view s, char c) {
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == c)
            found = i;
        i += (IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
    }
    return found;
}

std::size_t FindText(std::string_view s, std::string_view what, std::size_t from) {
    if (what.empty())
        return from <= s.size() ? from : std::string_view::npos;
    // Byte matches are found by the library's search; only a match's start is checked against the character
    // boundaries, which are walked once from the start of the text (a match inside a double-byte character
    // is passed over). Callers search many keys in long lines, so the walk must not run per position.
    std::size_t boundary = 0;
    for (std::size_t at = s.find(what, from); at != std::string_view::npos; at = s.find(what, at + 1)) {
        while (boundary < at)
            boundary +=
                (IsLeadByte(static_cast<unsigned char>(s[boundary])) && boundary + 1 < s.size()) ? 2 : 1;
        if (boundary == at)
            return at;
    }
    return std::string_view::npos;
}

std::size_t BoundedLength(const char* field, std::size_t fieldSize) {
    if (fieldSize == 0)
        return 0; // an empty field may have no address at all (an empty span's data())
    const void* end = std::memchr(field, 0, fieldSize);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : fieldSize;
}

} // namespace platform
