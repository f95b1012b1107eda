/*
 * Formats a printf-style pattern against a list of FormatArg values, each of which holds an
 * integer, a real or a text. FormatPrintf scans the format and parses each conversion's flags,
 * width, precision and length prefix. It then takes the next argument, reads it through Integer,
 * Real or Text as the conversion needs, and rebuilds a plain pattern. AppendFormatted passes that
 * pattern to snprintf. An argument of the wrong kind reads as 0 or as an empty text, so a mismatch
 * never reaches snprintf with the wrong C type.
 */
#include "platform/Format.h"

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

long long FormatArg::Integer() const {
    switch (m_Kind) {
        case KindT::Integer:
            return m_Integer;
        case KindT::Real:
            // Out-of-range reals would be undefined to convert; clamp them.
            if (!(m_Real == m_Real))
                return 0;
            // A NaN fails the self-comparison above and gives 0. The bounds sit just inside the
            // long long range, so the cast below is always defined. For example, 1e19 gives
            // 9200000000000000000.
            if (m_Real >= 9.2e18)
                return 9200000000000000000LL;
            if (m_Real <= -9.2e18)
                return -9200000000000000000LL;
            return static_cast<long long>(m_Real);
        case KindT::Text:
            break;
    }
    return 0;
}

// A text argument reads as 0.0 here, just as it reads as 0 in Integer.
double FormatArg::Real() const {
    switch (m_Kind) {
        case KindT::Integer:
            return static_cast<double>(m_Integer);
        case KindT::Real:
            return m_Real;
        case KindT::Text:
            break;
    }
    return 0;
}

// Integer and real arguments give an empty view, which %s prints as nothing.
std::string_view FormatArg::Text() const {
    return m_Kind == KindT::Text ? m_Text : std::string_view();
}

namespace {

// Caps both width and precision, so "%100000d" asks snprintf for at most 512 columns.
constexpr int kMaxWidth = 512;

// Appends the result of snprintf(pattern, value) to out.
template <typename T> void AppendFormatted(std::string& out, const std::string& pattern, T value) {
    // snprintf returns the full length it needed even when the buffer is too small. If that length
    // does not fit the 128 stack bytes, a buffer of n + 1 bytes is allocated and the value is
    // formatted again. A negative n (an encoding error) appends nothing.
    char small[128];
    const int n = std::snprintf(small, sizeof small, pattern.c_str(), value);
    if (n < 0)
        return;
    if (static_cast<std::size_t>(n) < sizeof small) {
        out.append(small, static_cast<std::size_t>(n));
        return;
    }
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::snprintf(big.data(), big.size(), pattern.c_str(), value);
    out.append(big.data(), static_cast<std::size_t>(n));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string FormatPrintf(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    const FormatArg* next = args.begin();
    const FormatArg* const end = args.end();
    // When the list runs out, every further conversion reads this value built from 0 instead of
    // reading past the end.
    const FormatArg kNone{0};
    auto take = [&]() -> const FormatArg& { return next != end ? *next++ : kNone; };

    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t start = i++;
        // "%%" writes one percent sign and uses no argument.
        if (i < format.size() && format[i] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        std::string flags;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
            flags.push_back(format[i++]);
        int width = -1;
        while (i < format.size() && IsDigit(format[i])) {
            // A width of -1 means none was given, and the first digit turns it into 0 before it
            // accumulates. In "%05d" the '0' has already been taken as a flag, so the width is 5.
            width = (width < 0 ? 0 : width) * 10 + (format[i++] - '0');
            if (width > kMaxWidth)
                width = kMaxWidth;
        }
        int precision = -1;
        if (i < format.size() && format[i] == '.') {
            ++i;
            precision = 0;
            while (i < format.size() && IsDigit(format[i])) {
                precision = precision * 10 + (format[i++] - '0');
                if (precision > kMaxWidth)
                    precision = kMaxWidth;
            }
        }
        // The default is 32 bits: hh gives 8, h gives 16, and ll, I64, z, j and t give 64, while
        // I32 and l keep 32. The two-letter prefixes are tested before 'h' and 'l', so "hh" is not
        // read as 'h' followed by a conversion 'h'.
        int bits = 32;
        if (format.substr(i, 2) == "hh") {
            bits = 8;
            i += 2;
        } else if (format.substr(i, 2) == "ll") {
            bits = 64;
            i += 2;
        } else if (format.substr(i, 3) == "I64") {
            bits = 64;
            i += 3;
        } else if (format.substr(i, 3) == "I32") {
            i += 3;
        } else if (i < format.size() && format[i] == 'h') {
            bits = 16;
            ++i;
        } else if (i < format.size() && (format[i] == 'l' || format[i] == 'L')) {
            ++i; // a Windows long is 32 bits; "L" only matters for reals, which are doubles here
        } else if (i < format.size() && (format[i] == 'z' || format[i] == 'j' || format[i] == 't')) {
            bits = 64;
            ++i;
        }
        if (i >= format.size()) {
            out.append(format.substr(start)); // an unfinished conversion is written as it stands
            break;
        }
        const char conversion = format[i++];
        // The length prefix is left out of the pattern, and each case adds its own ("ll" for
        // integers). This keeps the variadic type passed to snprintf matched to the value.
        std::string pattern = "%" + flags;
        if (width >= 0)
            pattern += std::to_string(width);
        if (precision >= 0) {
            pattern += '.';
            pattern += std::to_string(precision);
        }
        switch (conversion) {
            case 'd':
            case 'i': {
                long long v = take().Integer();
                // The value is cut to the prefix's width and sign-extended. With 0x1FF and "%hhd",
                // the value becomes the byte 0xFF, then -1, and "-1" is printed.
                if (bits == 32)
                    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
                else if (bits == 16)
                    v = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
                else if (bits == 8)
                    v = static_cast<std::int8_t>(static_cast<std::uint8_t>(v));
                AppendFormatted(out, pattern + "lld", v);
                break;
            }
            case 'u':
            case 'x':
            case 'X':
            case 'o': {
                // Negative values wrap to the chosen width. With -1, "%x" prints "ffffffff" and
                // "%llx" prints "ffffffffffffffff".
                unsigned long long v = static_cast<unsigned long long>(take().Integer());
                if (bits == 32)
                    v = static_cast<std::uint32_t>(v);
                else if (bits == 16)
                    v = static_cast<std::uint16_t>(v);
                else if (bits == 8)
                    v = static_cast<std::uint8_t>(v);
                AppendFormatted(out, pattern + "ll" + conversion, v);
                break;
            }
            case 'c':
                // Only the low byte of the integer is printed, so 0x141 prints 'A'.
                AppendFormatted(out, pattern + "c",
                                static_cast<int>(static_cast<unsigned char>(take().Integer())));
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                AppendFormatted(out, pattern + conversion, take().Real());
                break;
            case 's': {
                // The view is copied so that c_str gives snprintf a NUL-terminated string. Output
                // therefore stops at any NUL inside the text.
                const std::string text(take().Text());
                AppendFormatted(out, pattern + "s", text.c_str());
                break;
            }
            default:
                break; // unknown conversion: nothing written, no argument used
        }
    }
    return out;
}

} // namespace platform
