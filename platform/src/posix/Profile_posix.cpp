/*
 * Reads one integer from an INI-style profile, scanning the whole file as text up to 1 MiB.
 */
#include "platform/Profile.h"

#include "platform/Hash.h"

#include "platform/Files.h"

#include <cstdint>
#include <string_view>

namespace platform {

namespace {

// A larger file is not read, and the default is returned.
constexpr std::size_t kMaxProfileBytes = 1 << 20;

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Stripping the trailing '\r' lets CR LF files parse like LF files.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Reads an optional sign, an optional 0x prefix and then digits up to the first byte that is not a
// digit. The result wraps in 32 bits, so "4294967295" gives -1 and "-5" gives -5.
int ParseProfileInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    std::uint32_t value = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        const int digit = HexDigitValue(c);
        if (digit < 0 || static_cast<unsigned>(digit) >= base)
            break;
        value = value * base + static_cast<unsigned>(digit);
    }
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}

} // namespace

// Section and key names are matched without regard to ASCII case, and the first matching key wins.
// A later header with the same name reopens the section. A missing file, key or empty value gives
// defaultValue.
int ReadProfileInt(const std::string& path, const std::string& section, const std::string& key, int defaultValue) {
    const auto bytes = ReadFileBytes(path, kMaxProfileBytes);
    if (!bytes)
        return defaultValue;
    std::string_view rest = *bytes;
    bool inSection = false;
    while (!rest.empty()) {
        const std::size_t eol = rest.find('\n');
        std::string_view line = Trim(rest.substr(0, eol));
        rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // The name is trimmed, so "[ Main ]" matches "Main". A header with no ']' takes the
            // rest of the line.
            inSection = EqualNoCase(Trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1)),
                                    section);
            continue;
        }
        if (!inSection)
            continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || !EqualNoCase(Trim(line.substr(0, eq)), key))
            continue;
        std::string_view value = Trim(line.substr(eq + 1));
        // One pair of surrounding quotes is removed, so "\"12\"" reads as 12.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value.empty() ? defaultValue : ParseProfileInt(value);
    }
    return defaultValue;
}

} // namespace platform
