#include "platform/CodePage.h"

#include <iconv.h>

#include <string>

// The native build stands in for a Japanese Windows process: code page 932 with its own lead-byte table.
namespace platform::detail {
unsigned NativeAnsiCodePage() { return 932; }
bool NativeIsLeadByte(unsigned char c) { return IsLeadByte932(c); }
} // namespace platform::detail

namespace platform {

// Character by character through the C library's converter of the code page, so that one character it cannot
// convert stands alone: it becomes U+30FB, the code page's default character.
std::u16string ToUtf16(std::string_view text) {
    std::u16string wide;
    const std::string codePage = "CP" + std::to_string(GetAnsiCodePage());
    const iconv_t converter = ::iconv_open("UTF-16LE", codePage.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return wide;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t width =
            IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        char in[2] = {text[i], width == 2 ? text[i + 1] : '\0'};
        char out[8];
        char* from = in;
        char* to = out;
        std::size_t fromLeft = width;
        std::size_t toLeft = sizeof out;
        ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (::iconv(converter, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1) ||
            fromLeft != 0) {
            wide.push_back(u'\u30FB');
        } else {
            for (const char* unit = out; unit + 1 < to; unit += 2)
                wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(unit[0]) |
                                                     static_cast<unsigned char>(unit[1]) << 8));
        }
        i += width;
    }
    ::iconv_close(converter);
    return wide;
}

} // namespace platform
