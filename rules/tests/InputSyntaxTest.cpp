// The syntax rules of typed input: scaled decimals (refused, never cut, beyond their precision), the export
// folder's syntax (drive letter, folder names, a path that does not fit its field), mail address lists.
#include "rules/InputSyntax.h"

#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using rules::ExportFolderT;

TEST(InputSyntaxTest, ScaledDecimalsReadExactlyOrNotAtAll) {
    struct Case {
        const char* text;
        std::optional<int> thousandths;
    };
    const Case cases[] = {
        {"0.250", 250},
        {".25", 250},
        {"0.999", 999},
        {"0", 0},
        {"3.", 3000},
        {"0.001", 1},
        {"12.5", 12500},
        {"", std::nullopt},
        {".", std::nullopt},
        // More decimals than kept: refused, not truncated to 1 or rounded to 2.
        {"0.0015", std::nullopt},
        {".9995", std::nullopt},
        {"-0.5", std::nullopt},
        {"0.5 ", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e3", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::ParseScaledDecimal(c.text, 3), c.thousandths) << c.text;
    EXPECT_EQ(rules::ParseScaledDecimal("2147483.647", 3), 2147483647);
    EXPECT_EQ(rules::ParseScaledDecimal("2147483.648", 3), std::nullopt);
}

TEST(InputSyntaxTest, EveryThreeDecimalWidthRoundTrips) {
    for (int units = 0; units <= 999; ++units) {
        const std::string text = rules::FormatScaledDecimal(units, 3);
        ASSERT_EQ(rules::ParseScaledDecimal(text, 3), units) << text;
    }
    EXPECT_EQ(rules::FormatScaledDecimal(250, 3), "0.250");
    EXPECT_EQ(rules::FormatScaledDecimal(0, 3), "0.000");
    EXPECT_EQ(rules::FormatScaledDecimal(12345, 3), "12.345");
    EXPECT_EQ(rules::FormatScaledDecimal(-5, 3), "-0.005");
    EXPECT_EQ(rules::FormatScaledDecimal(7, 0), "7");
}

TEST(InputSyntaxTest, ExportFolderSyntax) {
    struct Case {
        std::string path;
        ExportFolderT expected;
    };
    const Case cases[] = {
        {"C:\\Jobs\\Out", ExportFolderT::Valid},
        {"c:\\Jobs\\Out\\", ExportFolderT::Valid},
        {"Z:", ExportFolderT::Valid},
        {"D:\\" + testsupport::Cp932("表示\\ジョブ"), ExportFolderT::Valid}, // 0x5C trail bytes
        {"Jobs\\Out", ExportFolderT::NoDrive},
        {"\\\\server\\share", ExportFolderT::NoDrive},
        {"1:\\Jobs", ExportFolderT::NoDrive},
        {"CC:\\Jobs", ExportFolderT::NoDrive},
        {testsupport::Cp932("Ａ") + ":\\Jobs", ExportFolderT::NoDrive},
        {"C:\\Jobs\\Out.", ExportFolderT::TrailingPeriod},
        {"C:\\..\\Windows", ExportFolderT::TrailingPeriod},
        {"C:\\ Jobs", ExportFolderT::EdgeSpace},
        {"C:\\Jobs \\Out", ExportFolderT::EdgeSpace},
        {"C:\\con", ExportFolderT::DeviceName},
        {"C:\\Jobs\\LPT1", ExportFolderT::DeviceName},
        {"C:\\Jo*bs", ExportFolderT::BadName},
        {"C:\\Jobs\\a:b", ExportFolderT::BadName},
        {"C:\\Jobs/Out", ExportFolderT::BadName},
        {"C:\\Jobs\\a\tb", ExportFolderT::BadName},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::CheckExportFolder(c.path, 259), c.expected) << c.path;
}

TEST(InputSyntaxTest, ExportFolderThatDoesNotFitItsFieldIsRefusedNotCut) {
    // A path cut at 259 bytes would be another, valid-looking folder.
    const std::string fits = "C:\\" + std::string(256, 'a');
    ASSERT_EQ(fits.size(), 259u);
    EXPECT_EQ(rules::CheckExportFolder(fits, 259), ExportFolderT::Valid);
    EXPECT_EQ(rules::CheckExportFolder("C:\\" + std::string(257, 'a'), 300),
              ExportFolderT::BadName); // name too long
    const std::string folders = "C:\\" + std::string(120, 'a') + "\\" + std::string(135, 'b');
    ASSERT_EQ(folders.size(), 259u);
    EXPECT_EQ(rules::CheckExportFolder(folders, 259), ExportFolderT::Valid);
    EXPECT_EQ(rules::CheckExportFolder(folders + "c", 259), ExportFolderT::TooLong);
    EXPECT_EQ(rules::CheckExportFolder(folders + "\\", 259), ExportFolderT::TooLong);
}

TEST(InputSyntaxTest, MailAddressLists) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"a@b", true},      {"a@b;,c@d", true}, // the empty part between the separators is skipped
        {";a@b", true},                         // a separator at the start is skipped
        {"a@b;", true},                         // a trailing separator is allowed
        {"a@b\tc@d", true}, {"x y", true},      // nothing else of an address is checked
        {";", false},                           // no part
        {"", false},        {"   ", false},     {"a@b;  ", false},
        {"a@b\x7F", false}, {"a@b\n", false},   {testsupport::Cp932("あ@b"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::IsMailAddressListSyntax(c.text), c.valid) << c.text;
}

} // namespace
