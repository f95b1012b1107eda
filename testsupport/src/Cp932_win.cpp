/*
 * Converts a UTF-8 test literal to code page 932 by way of UTF-16, aborting on invalid UTF-8 or a
 * character with no CP932 form.
 */
#include "testsupport/Cp932.h"

#include <cstdio>
#include <cstdlib>
#include <windows.h>

namespace testsupport {

std::string Cp932(std::string_view utf8) {
    // Both conversions answer 0 for empty input, which the check below would treat as failure.
    if (utf8.empty())
        return {};
    const int wide = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                           static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(wide), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), wide);
    BOOL lost = FALSE;
    // lost turns TRUE when a character is replaced by the default character.
    const int bytes = ::WideCharToMultiByte(932, 0, w.data(), wide, nullptr, 0, nullptr, &lost);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(932, 0, w.data(), wide, out.data(), bytes, nullptr, &lost);
    if (wide <= 0 || lost) {
        std::fprintf(stderr, "Cp932: cannot convert a test literal\n");
        std::abort();
    }
    return out;
}

} // namespace testsupport
