/*
 * Converts between the process ANSI code page (CP_ACP) and UTF-16 wide strings in two passes: one
 * call sizes the result and a second call fills it.
 */
#include "platform/WideText.h"

#include <windows.h>

#include <climits>

namespace platform {

std::wstring ToWide(std::string_view ansi) {
    // Empty input, input over INT_MAX units, or a failed sizing call all answer an empty string.
    if (ansi.empty() || ansi.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(ansi.size());
    const int length = ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), length);
    return wide;
}

std::string ToAnsi(std::wstring_view wide) {
    if (wide.empty() || wide.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(wide.size());
    // No default character is passed, so a character the code page lacks takes the system's
    // default.
    const int length = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string ansi(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), length, nullptr, nullptr);
    return ansi;
}

} // namespace platform
