#include "favorites/FavoriteName.h"

#include "platform/CodePage.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using testsupport::Cp932;

namespace {

class FavoriteName : public ::testing::Test {
protected:
    platform::ScopedAnsiCodePage m_CodePage{932};
};

// Names a user may type, and whether a favorite can carry them. The device names and the tab were accepted by
// the save dialog once and then never written: the favorite was gone the next time. Dots are file-name
// characters like any other ("ver..2.pfj" is one file of the folder); only a name of dots alone is refused.
TEST_F(FavoriteName, TheNamesAFavoriteMayCarry) {
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"Office", true},
        {std::string(27, 'a'), true},
        {std::string(28, 'a'), false},
        {Cp932("あいうえおかきくけこさしす"), true},    // 13 double-byte characters: 26 bytes
        {Cp932("あいうえおかきくけこさしすせ"), false}, // 28 bytes
        {"", false},
        {"  ", false},
        {Cp932("　　"), false},
        {" lead", true}, // blanks at the ends of a name are part of the file name
        {"trail ", true},
        {"a/b", false},
        {"a\\b", false},
        {"a:b", false},
        {"a*b", false},
        {"a?b", false},
        {"a\"b", false},
        {"a<b", false},
        {"a>b", false},
        {"a|b", false},
        {Cp932("ソ表ポ"), true}, // trail bytes 0x5C and 0x7C are no backslash and no bar
        {"a\tb", false},
        {"a\nb", false},
        {"a\x1f"
         "b",
         false},
        {"a\x7f"
         "b",
         true},
        {"CON", false},
        {"con", false},
        {"AUX", false},
        {"NUL", false},
        {"PRN", false},
        {"LPT1", false},
        {"lpt1", false},
        {"Com9", false},
        {"COM0", false},
        {"conin$", false},
        {"CONOUT$", false},
        {"con.x", false},
        {"CON ", false},
        {"CON .x", false},
        {"CONSOLE", true},
        {"LPT10", true},
        {"xCON", true},
        {" CON", true},
        {"a..b", true},
        {"ver..2", true},
        {"..x", true},
        {"x..", true},
        {".hidden", true},
        {"..", false},
        {".", false},
        {"...", false},
        {"a.b", true},
        {"trailing.", true},
        {Cp932("表..ソ"), true},
        {"..\\x", false},
        {"../x", false},
        {"\x82", false}, // a lead byte without its trail byte
        {Cp932("表") + "\x82", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(favorites::IsValidFavoriteName(c.name), c.valid) << c.name;
}

TEST_F(FavoriteName, NamesThatDifferOnlyInLetterCaseAreOneName) {
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {"Dup", "dup", true},
        {"Dup", "DUP", true},
        {"Dup", "Dup", true},
        {"Dup", "Dup ", false},
        {"Dup", "Dupe", false},
        {"a_1", "A_1", true},
        {"@[`{", "@[`{", true},
        {"@", "`", false}, // 0x40 and 0x60 are no letters
        {"[", "{", false},
        {Cp932("ｄｕｐ"), Cp932("ＤＵＰ"), true},
        {Cp932("ａ"), Cp932("Ａ"), true},
        {Cp932("ｚ"), Cp932("Ｚ"), true},
        {Cp932("ａ"), "A", false}, // full and half width are two characters
        {Cp932("αω"), Cp932("ΑΩ"), true},
        {Cp932("аняё"), Cp932("АНЯЁ"), true},
        {Cp932("о"), Cp932("О"), true}, // the lower-case Cyrillic letters after the gap at 0x847F
        {Cp932("ⅰⅹ"), Cp932("ⅠⅩ"), true},
        {"\xEE\xEF", Cp932("Ⅰ"), true}, // the second code of "ⅰ"
        {"\xFA\x4A", Cp932("Ⅰ"), true}, // the second code of "Ⅰ"
        // Trail bytes in the range of the single-byte letters are not letters: "ア" 0x8341, "ヂ" 0x8361.
        {Cp932("ア"), Cp932("ヂ"), false},
        {Cp932("ソ"), Cp932("ソ"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(favorites::IsSameFavoriteName(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(favorites::IsSameFavoriteName(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

// The standard entry's names of both languages, from the string tables: the plug-in's page and the settings
// library may speak different languages, and a favorite named as either side's standard entry stood for it
// there (the English summary refused to leave "Standard"; the Japanese page applied the standard settings for
// a favorite "標準"). Each stands for itself in any letter case, as a file name does.
TEST_F(FavoriteName, TheStandardEntrysNamesOfBothLanguages) {
    const auto names = favorites::StandardEntryNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], Cp932("標準"));
    EXPECT_EQ(names[0], platform::LoadResString(IDS_FAVORITE_STANDARD)) << "the module's own text";
    EXPECT_EQ(names[1], "Standard");
    struct Case {
        std::string name;
        std::string standard; // the standard entry's name it stands for, empty for none
    };
    const Case cases[] = {
        {Cp932("標準"), Cp932("標準")},
        {"Standard", "Standard"},
        {"standard", "Standard"},
        {"STANDARD", "Standard"},
        {"sTaNdArD", "Standard"},
        {"Standard2", ""},
        {"Standar", ""},
        {" Standard", ""},
        {Cp932("標準2"), ""},
        {Cp932("ｓｔａｎｄａｒｄ"), ""}, // full-width letters: another file name
        {Cp932("<現在の設定>"), ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(favorites::StandardEntryNameOf(c.name), c.standard) << c.name;
}

// The favorites come in the order the Windows file system lists a folder: letter case ignored.
TEST_F(FavoriteName, NamesAreListedInTheFileSystemsOrder) {
    std::vector<std::string> names = {"cherry", "Banana", "apple",     "_under",    "Apple2",
                                      "a",      "B",      Cp932("ｂ"), Cp932("Ａ"), "1"};
    std::sort(names.begin(), names.end(), favorites::IsListedBefore);
    EXPECT_EQ(names, (std::vector<std::string>{"1", "a", "apple", "Apple2", "B", "Banana", "cherry", "_under",
                                               Cp932("Ａ"), Cp932("ｂ")}));
    // Names equal but for letter case keep one order between them, whichever comes first.
    EXPECT_NE(favorites::IsListedBefore("dup", "DUP"), favorites::IsListedBefore("DUP", "dup"));
    EXPECT_FALSE(favorites::IsListedBefore("same", "same"));
}

// Double-byte names come in the order of their UTF-16 code units, not of their code-page bytes: "一" (U+4E00)
// before "亜" (U+4E9C, 0x889F, before 0x88EA in the code page), hiragana and katakana before the ideographs,
// the full-width letters (folded to upper case) and the half-width katakana (single bytes 0xA1-0xDF) last.
TEST_F(FavoriteName, DoubleByteNamesComeInTheOrderOfTheirUtf16CodeUnits) {
    std::vector<std::string> names = {Cp932("亜"), Cp932("ｱ"),  Cp932("一"), Cp932("ｂ"),   Cp932("ア"),
                                      Cp932("あ"), Cp932("Ａ"), "_",         Cp932("一亜"), "z"};
    std::sort(names.begin(), names.end(), favorites::IsListedBefore);
    EXPECT_EQ(names, (std::vector<std::string>{"z", "_", Cp932("あ"), Cp932("ア"), Cp932("一"), Cp932("一亜"),
                                               Cp932("亜"), Cp932("Ａ"), Cp932("ｂ"), Cp932("ｱ")}));
}

// On a single-byte code page (an English or Russian user, the English module) the favorites come in the file
// system's order too: each name's UTF-16 text upper-cased as the file system does it, so a lower-case letter
// outside ASCII sorts as its capital, and names equal but for such letters are one file.
TEST(FavoriteNameOnOtherCodePages, OrderAndLetterCaseAreTheFileSystems) {
    struct Case {
        unsigned codePage;
        std::vector<std::string> names;    // as typed, bytes of the code page
        std::vector<std::string> expected; // in the folder's order
    };
    const Case cases[] = {
        // "Волга", "банк", "Жук", "ёж": б (U+0431) as Б (U+0411) before В (U+0412); ё as Ё (U+0401) first.
        {1251,
         {"\xC2\xEE\xEB\xE3\xE0", "\xE1\xE0\xED\xEA", "\xC6\xF3\xEA", "\xB8\xE6"},
         {"\xB8\xE6", "\xE1\xE0\xED\xEA", "\xC2\xEE\xEB\xE3\xE0", "\xC6\xF3\xEA"}},
        // "Ölbad", "élan", "zebra", "œuf", "Œuvre", "ÿ": é as É (U+00C9) before Ö (U+00D6), both after "z";
        // œ as Œ (U+0152); ÿ as Ÿ (U+0178).
        {1252,
         {"\xD6lbad", "\xE9lan", "zebra",
          "\x9C"
          "uf",
          "\x8C"
          "uvre",
          "\xFF"},
         {"zebra", "\xE9lan", "\xD6lbad",
          "\x9C"
          "uf",
          "\x8C"
          "uvre",
          "\xFF"}},
        // "Łódź", "łabędź", "Zoo": ł as Ł (U+0141), after every ASCII letter.
        {1250,
         {"\xA3\xF3"
          "d\x9F",
          "\xB3"
          "ab\xEA"
          "d\x9F",
          "Zoo"},
         {"Zoo",
          "\xB3"
          "ab\xEA"
          "d\x9F",
          "\xA3\xF3"
          "d\x9F"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        const platform::ScopedAnsiCodePage codePage(c.codePage);
        std::vector<std::string> names = c.names;
        std::sort(names.begin(), names.end(), favorites::IsListedBefore);
        EXPECT_EQ(names, c.expected);
    }
    struct SameCase {
        unsigned codePage;
        std::string a, b;
        bool same;
    };
    const SameCase same[] = {
        {1252, "\xE9lan", "\xC9LAN", true}, // élan, ÉLAN
        {1252, "\xE9lan", "Elan", false},   // é is not e
        {1252,
         "\x9C"
         "uf",
         "\x8C"
         "UF",
         true},                                               // œuf, ŒUF
        {1252, "\xFF", "\x9F", true},                         // ÿ, Ÿ
        {1251, "\xE1\xE0\xED\xEA", "\xC1\xC0\xCD\xCA", true}, // банк, БАНК
        {1251, "\xB8", "\xA8", true},                         // ё, Ё
        {1251, "\xE0", "a", false},                           // Cyrillic а is not Latin a
        {1250, "\xB3", "\xA3", true},                         // ł, Ł
    };
    for (const SameCase& c : same) {
        const platform::ScopedAnsiCodePage codePage(c.codePage);
        EXPECT_EQ(favorites::IsSameFavoriteName(c.a, c.b), c.same)
            << c.codePage << ": " << c.a << " / " << c.b;
        EXPECT_EQ(favorites::IsSameFavoriteName(c.b, c.a), c.same)
            << c.codePage << ": " << c.b << " / " << c.a;
    }
}

} // namespace
