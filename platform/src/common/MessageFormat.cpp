/*
 * Expands %1 to %99 inserts, %n line breaks and escaped characters in a message while stepping
 * over double-byte characters whole.
 */
#include "platform/MessageFormat.h"

#include "platform/CodePage.h"

namespace platform {

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::string FormatPositional(std::string_view format, std::span<const std::string_view> inserts) {
    std::string out;
    out.reserve(format.size() + 64);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A double-byte character is copied whole, so a trail byte equal to '%' is never taken as
        // an insert marker.
        if (IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < format.size()) {
            out.append(format.substr(i, 2));
            i += 2;
            continue;
        }
        if (c != '%' || i + 1 == format.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        const char next = format[i + 1];
        // "%0" ends the message, and everything after it is dropped.
        if (next == '0')
            break;
        if (IsDigit(next)) {
            std::size_t number = static_cast<std::size_t>(next - '0');
            i += 2;
            if (i < format.size() && IsDigit(format[i])) {
                number = number * 10 + static_cast<std::size_t>(format[i] - '0');
                ++i;
            }
            // One or two digits are read, so "%12" is insert 12 and "%123" is insert 12 followed
            // by '3'. An insert number past the end of the list writes nothing.
            if (number <= inserts.size())
                out.append(inserts[number - 1]);
            continue;
        }
        // %n becomes CR LF. Any other escaped character is written as itself, so "%%" gives "%".
        if (next == 'n') {
            out.append("\r\n");
            i += 2;
        } else if (IsLeadByte(static_cast<unsigned char>(next)) && i + 2 < format.size()) {
            out.append(format.substr(i + 1, 2));
            i += 3;
        } else {
            out.push_back(next);
            i += 2;
        }
    }
    return out;
}

} // namespace platform
