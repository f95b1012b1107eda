// The letter-case rule of favorite names against the system's own: every character of the ANSI code pages the
// system runs under (932 and 1250-1258), converted as the system converts it, gets the key that the system's
// upper-case table (the file system's: RtlUpcaseUnicodeChar) gives it.
#include "favorites/FavoriteName.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

using UpcaseFn = WCHAR(WINAPI*)(WCHAR);

// The one UTF-16 unit of a character of the code page, or 0 when it is none or not in the system's own form.
wchar_t CanonicalUnit(UINT codePage, const std::string& bytes) {
    wchar_t wide[4] = {};
    const int units = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                            static_cast<int>(bytes.size()), wide, 4);
    if (units != 1)
        return 0;
    char back[4] = {};
    const int length = ::WideCharToMultiByte(codePage, 0, wide, 1, back, sizeof back, nullptr, nullptr);
    return std::string(back, static_cast<std::size_t>(length)) == bytes ? wide[0] : 0;
}

TEST(FavoriteNameOnWindows, LetterCaseFoldsAsTheFileSystemFoldsIt) {
    const auto upcase = reinterpret_cast<UpcaseFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlUpcaseUnicodeChar")));
    ASSERT_NE(upcase, nullptr);
    for (UINT codePage : {932u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u}) {
        SCOPED_TRACE(codePage);
        const platform::ScopedAnsiCodePage scoped(codePage);
        int checked = 0;
        int folded = 0;
        for (unsigned code = 0x20; code <= 0xFCFC; ++code) {
            std::string bytes;
            if (code < 0x100) {
                if (::IsDBCSLeadByteEx(codePage, static_cast<BYTE>(code)))
                    continue;
                bytes.push_back(static_cast<char>(code));
            } else {
                if (codePage != 932 || !::IsDBCSLeadByteEx(codePage, static_cast<BYTE>(code >> 8)))
                    continue;
                bytes = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
            }
            const wchar_t unit = CanonicalUnit(codePage, bytes);
            if (unit == 0)
                continue;
            ++checked;
            const auto upper = static_cast<char16_t>(upcase(unit));
            folded += upper != unit;
            EXPECT_EQ(favorites::FileNameKey(bytes), std::u16string(1, upper)) << "code " << code;
        }
        EXPECT_GT(checked, codePage == 932 ? 7000 : 120);
        EXPECT_GT(folded, codePage == 932 ? 90 : 25);
    }
}

} // namespace
