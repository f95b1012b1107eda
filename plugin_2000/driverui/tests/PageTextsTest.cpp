#include "driverui/PageTexts.h"

#include "platform/CodePage.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

using testsupport::Cp932;

namespace {

class PageTexts : public ::testing::Test {
protected:
    platform::ScopedAnsiCodePage m_CodePage{932};
};

// Only the length decides: "<不明>" is a name like any other.
TEST_F(PageTexts, JobNameIsOneTo255Bytes) {
    EXPECT_FALSE(IsJobNameAcceptable(""));
    EXPECT_TRUE(IsJobNameAcceptable("a"));
    EXPECT_TRUE(IsJobNameAcceptable(std::string(255, 'x')));
    EXPECT_FALSE(IsJobNameAcceptable(std::string(256, 'x')));
    EXPECT_TRUE(IsJobNameAcceptable(Cp932("<不明>")));
    EXPECT_TRUE(IsJobNameAcceptable(Cp932("<不明>の続き")));
}

TEST_F(PageTexts, FavoriteNames) {
    const std::string standard = Cp932("標準");
    struct Case {
        std::string name;
        FavoriteNameCheckT expected;
    };
    const Case cases[] = {
        {std::string(27, 'a'), FavoriteNameCheckT::Accepted},
        {std::string(28, 'a'), FavoriteNameCheckT::Invalid},
        {Cp932("あいうえおかきくけこさしす"), FavoriteNameCheckT::Accepted},  // 13 double-byte: 26 bytes
        {Cp932("あいうえおかきくけこさしすせ"), FavoriteNameCheckT::Invalid}, // 14: 28 bytes
        {"", FavoriteNameCheckT::Invalid},
        {"a/b", FavoriteNameCheckT::Invalid},
        {"a\\b", FavoriteNameCheckT::Invalid},
        {"a:b", FavoriteNameCheckT::Invalid},
        {"a*b", FavoriteNameCheckT::Invalid},
        {"a?b", FavoriteNameCheckT::Invalid},
        {"a\"b", FavoriteNameCheckT::Invalid},
        {"a<b", FavoriteNameCheckT::Invalid},
        {"a>b", FavoriteNameCheckT::Invalid},
        {"a|b", FavoriteNameCheckT::Invalid},
        {Cp932("ソ"), FavoriteNameCheckT::Accepted},  // trail byte 0x5C is not a backslash
        {Cp932("　　"), FavoriteNameCheckT::Invalid}, // only full-width spaces
        {"  ", FavoriteNameCheckT::Invalid},
        {"ver..2", FavoriteNameCheckT::Accepted},
        {"Office.", FavoriteNameCheckT::Accepted},
        {"..", FavoriteNameCheckT::Invalid},
        {standard, FavoriteNameCheckT::Reserved},
        {standard + "2", FavoriteNameCheckT::Accepted},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckFavoriteName(c.name, standard), c.expected) << c.name;
    // The English standard entry is refused in any letter case, as the favorites summary finds it ignoring
    // case (a favorite "standard" could not be left there).
    for (const char* name : {"Standard", "standard", "STANDARD", "sTaNdArD"})
        EXPECT_EQ(CheckFavoriteName(name, "Standard"), FavoriteNameCheckT::Reserved) << name;
    EXPECT_EQ(CheckFavoriteName("Standard2", "Standard"), FavoriteNameCheckT::Accepted);
}

// Each module's page refuses both modules' names of the standard entry, in any letter case: the favorites
// summary of the settings library, which may speak another language than the page, lists its own. The refusal
// quotes the name the typed one stands for, the page's own first. Before, the Japanese page took "Standard",
// which the English summary then refused to leave, and the English page took "標準".
TEST_F(PageTexts, BothModulesStandardNamesAreReserved) {
    const std::string japanese = Cp932("標準");
    struct Case {
        std::string name, standard, reserved;
    };
    const Case cases[] = {
        {"Standard", japanese, "Standard"},
        {"standard", japanese, "Standard"},
        {"STANDARD", japanese, "Standard"},
        {japanese, japanese, japanese},
        {japanese, "Standard", japanese},
        {"standard", "Standard", "Standard"},
        {"Standard2", japanese, ""},
        {japanese + "2", "Standard", ""},
        {"Office", japanese, ""},
        {"Standard", "Standaard",
         "Standard"}, // a page of another language: both modules' names stay reserved
        {"Standaard", "Standaard", "Standaard"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReservedFavoriteName(c.name, c.standard), c.reserved) << c.name << " / " << c.standard;
        EXPECT_EQ(CheckFavoriteName(c.name, c.standard),
                  c.reserved.empty() ? FavoriteNameCheckT::Accepted : FavoriteNameCheckT::Reserved)
            << c.name << " / " << c.standard;
    }
}

// Only the length decides; the favorites writer puts a line break of a comment down as a blank.
TEST_F(PageTexts, FavoriteCommentsUpTo255Bytes) {
    EXPECT_TRUE(IsFavoriteCommentAcceptable(""));
    EXPECT_TRUE(IsFavoriteCommentAcceptable(std::string(255, 'c')));
    EXPECT_FALSE(IsFavoriteCommentAcceptable(std::string(256, 'c')));
    EXPECT_TRUE(IsFavoriteCommentAcceptable("first\r\nsecond"));
    EXPECT_TRUE(IsFavoriteCommentAcceptable("first\nsecond"));
}

TEST_F(PageTexts, MarkerComesOffOnce) {
    const std::string marker = Cp932("<変更>");
    EXPECT_EQ(StripMarker(marker + "Office", marker), "Office");
    EXPECT_EQ(StripMarker("Office", marker), "Office");
    EXPECT_EQ(StripMarker(marker + marker + "A", marker), marker + "A");
    EXPECT_EQ(StripMarker("Office", ""), "Office");

    char buffer[64];
    const std::string text = "Office" + marker;
    EXPECT_EQ(StripMarkerText(buffer, text.c_str(), marker.c_str()), 1);
    EXPECT_STREQ(buffer, "Office");
    EXPECT_EQ(StripMarkerText(nullptr, text.c_str(), marker.c_str()), 0);
    EXPECT_EQ(StripMarkerText(buffer, nullptr, marker.c_str()), 0);
    EXPECT_EQ(StripMarkerText(buffer, text.c_str(), nullptr), 0);

    EXPECT_TRUE(BeginsWithMarker(marker + "A", marker));
    EXPECT_FALSE(BeginsWithMarker("A" + marker, marker));
    EXPECT_FALSE(BeginsWithMarker("A", ""));
}

// The changed entry proposes its favorite's name: exactly the marker comes off, so a name that begins with a
// blank keeps it (before, every blank after the mark went, and OK made a new favorite "lead" beside " lead").
TEST_F(PageTexts, ProposedNameDropsExactlyTheChangedMark) {
    const std::string japanese = Cp932("<変更>");
    const std::string english = "<Changed> "; // the English module's marker ends in a blank
    struct Case {
        std::string entry, marker, proposed;
    };
    const Case cases[] = {
        {japanese + "Office", japanese, "Office"},
        {japanese + " lead", japanese, " lead"},
        {japanese + "  two", japanese, "  two"},
        {english + "Office", english, "Office"},
        {english + " lead", english, " lead"},
        {"Office", japanese, "Office"},
        {" lead", japanese, " lead"},
        {"<other> x", japanese, " x"}, // another mark: everything up to its ">"
        {"<open", japanese, ""},
        {"", japanese, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedFavoriteName(c.entry, c.marker), c.proposed) << c.entry;
}

TEST_F(PageTexts, CutKeepsDoubleByteCharactersWhole) {
    EXPECT_EQ(CutToBytes("abcdef", 4), "abcd");
    EXPECT_EQ(CutToBytes(Cp932("aあい"), 4), Cp932("aあ"));
    EXPECT_EQ(CutToBytes(Cp932("aあい"), 5), Cp932("aあい"));
    EXPECT_EQ(CutToBytes("ab", 28), "ab");
}

TEST_F(PageTexts, LibraryPathBesideTheDriver) {
    SettingsLibraryPath path = MakeSettingsLibraryPath("C:\\drivers\\x64\\3\\PSCRIPT5.DLL", "MorvekUI.dll");
    EXPECT_EQ(path.Folder, "C:\\drivers\\x64\\3\\");
    EXPECT_EQ(path.Library, "C:\\drivers\\x64\\3\\MorvekUI.dll");
    path = MakeSettingsLibraryPath("C:driver.dll", "MorvekUI.dll");
    EXPECT_EQ(path.Folder, "C:");
    path = MakeSettingsLibraryPath(Cp932("C:\\ソ\\d.dll"), "L.dll"); // 0x5C trail byte is no separator
    EXPECT_EQ(path.Folder, Cp932("C:\\ソ\\"));
    path = MakeSettingsLibraryPath("", "MorvekUI.dll");
    EXPECT_TRUE(path.Folder.empty());
    EXPECT_TRUE(path.Library.empty());
}

TEST(PunchRows, PositionThirteenIsLabelFive) {
    EXPECT_EQ(PunchPositionLabelIndex(13), 5);
    EXPECT_EQ(PunchPositionLabelIndex(4), 4);
    EXPECT_EQ(m_punch_holes[10].Position, 13);
    EXPECT_EQ(m_punch_holes[10].Holes, 2);
    EXPECT_EQ(m_punch_holes[15].Holes, 1);
}

} // namespace
