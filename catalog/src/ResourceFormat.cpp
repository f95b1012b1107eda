/*
 * Builds text from a string-table format and a list of typed arguments, walking the format once
 * and taking arguments in order. Each conversion consumes the next argument whether or not its
 * kind matches, so a mismatch skips that argument rather than shifting later ones. Anything the
 * walk does not recognise is copied through one character at a time.
 */
#include "ResourceFormat.h"

#include <vector>

namespace catalog::detail {

std::string FormatResource(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    auto next = args.begin();
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A '%' at the very end of the format has no conversion after it and is copied as is.
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            ++i;
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // Length letters, then the conversion letter.
        std::size_t j = i + 1;
        int longs = 0;
        // h letters are skipped and only l letters counted, so "%ld" stays 32-bit and "%lld" gives
        // the full 64-bit value.
        while (j < format.size() && (format[j] == 'l' || format[j] == 'h')) {
            longs += format[j] == 'l' ? 1 : 0;
            ++j;
        }
        const char conversion = j < format.size() ? format[j] : '\0';
        if (conversion != 'd' && conversion != 'i' && conversion != 'u' && conversion != 's') {
            out += c; // not a conversion of ours: copied as written
            ++i;
            continue;
        }
        // A conversion with no argument left writes nothing, but its letters are still consumed.
        if (next != args.end()) {
            const FormatArg& arg = *next++;
            if (conversion == 's') {
                if (const auto* text = std::get_if<std::string_view>(&arg))
                    out += *text;
            } else if (const auto* number = std::get_if<std::int64_t>(&arg)) {
                if (conversion == 'u')
                    out += std::to_string(static_cast<std::uint32_t>(*number));
                else if (longs >= 2)
                    out += std::to_string(*number);
                else
                    out += std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(*number)));
            }
        }
        i = j + 1;
    }
    return out;
}

} // namespace catalog::detail
