// The letter-case rule of favorite names against the system's own: every character of code page 932, in the
// form the system converts it to, folds to the character that the system's case-blind ordinal comparison (the
// file system's) takes for the same.
#include "favorites/FavoriteName.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

namespace {

// The one UTF-16 unit of a code page 932 character, or 0 when it is none or not in the system's own form.
wchar_t CanonicalUnit(const std::string& bytes) {
    wchar_t wide[4] = {};
    const int units = ::MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(),
                                            static_cast<int>(bytes.size()), wide, 4);
    if (units != 1)
        return 0;
    char back[4] = {};
    const int length = ::WideCharToMultiByte(932, 0, wide, 1, back, sizeof back, nullptr, nullptr);
    return std::string(back, static_cast<std::size_t>(length)) == bytes ? wide[0] : 0;
}

TEST(FavoriteNameOnWindows, LetterCaseFoldsAsTheSystemCompares) {
    std::map<std::string, std::string> characters; // key -> one character of that key
    int checked = 0;
    for (unsigned code = 0x20; code <= 0xFCFC; ++code) {
        std::string bytes;
        if (code < 0x100) {
            if (::IsDBCSLeadByteEx(932, static_cast<BYTE>(code)))
                continue;
            bytes.push_back(static_cast<char>(code));
        } else {
            if (!::IsDBCSLeadByteEx(932, static_cast<BYTE>(code >> 8)))
                continue;
            bytes = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        }
        const wchar_t unit = CanonicalUnit(bytes);
        if (unit == 0)
            continue;
        ++checked;
        const std::string key = favorites::FavoriteNameKey(bytes);
        const auto [at, added] = characters.try_emplace(key, bytes);
        const wchar_t other = CanonicalUnit(at->second);
        EXPECT_EQ(::CompareStringOrdinal(&unit, 1, &other, 1, TRUE), CSTR_EQUAL)
            << "one key for two characters: " << code;
        // A character whose upper-case form the system has in code page 932 folds to it.
        wchar_t upper = unit;
        ::CharUpperBuffW(&upper, 1);
        if (upper != unit && ::CompareStringOrdinal(&unit, 1, &upper, 1, TRUE) == CSTR_EQUAL) {
            char back[4] = {};
            BOOL lost = FALSE;
            const int length = ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &upper, 1, back, sizeof back,
                                                     nullptr, &lost);
            if (!lost && length > 0) {
                EXPECT_EQ(key,
                          favorites::FavoriteNameKey(std::string(back, static_cast<std::size_t>(length))))
                    << "not folded: " << code;
            }
        }
    }
    EXPECT_GT(checked, 7000);
}

} // namespace
