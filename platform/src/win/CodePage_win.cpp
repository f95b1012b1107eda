/*
 * Binds the code-page hooks to the Windows ANSI code page, and converts narrow text to UTF-16 in
 * the code page that GetAnsiCodePage reports rather than in CP_ACP.
 */
#include "platform/CodePage.h"

#include <windows.h>

#include <climits>

namespace platform::detail {
unsigned NativeAnsiCodePage() { return ::GetACP(); }
bool NativeIsLeadByte(unsigned char c) { return ::IsDBCSLeadByteEx(CP_ACP, c) != FALSE; }
} // namespace platform::detail

namespace platform {

std::u16string ToUtf16(std::string_view text) {
    // The API takes int counts, so empty text or text longer than INT_MAX answers an empty string.
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const UINT codePage = GetAnsiCodePage();
    const int size = static_cast<int>(text.size());
    // The first call passes no buffer and gets only the UTF-16 length; the second fills a string
    // of exactly that length.
    const int length = ::MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::u16string wide(static_cast<std::size_t>(length), u'\0');
    ::MultiByteToWideChar(codePage, 0, text.data(), size, reinterpret_cast<wchar_t*>(wide.data()), length);
    return wide;
}

} // namespace platform
