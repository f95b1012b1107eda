/*
 * Tests text helpers that walk code page 932 byte strings character by character, where a trail
 * byte may equal '\\' or '|'. The helpers cover blank checks, byte-kind classification and a
 * 255-byte cut that keeps double-byte characters whole. They also cover delimited and comma field
 * reading, fixed display texts, a password minimum-length check, file name checks with a reason
 * code, and loading resource strings into fixed buffers. Cp932 supplies the code page 932 bytes of
 * each literal, so the expectations are on those bytes.
 */
#include "optionmodel/TextChecks.h"
#include "testsupport/Cp932.h"
#include "resources/StringIds.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using testsupport::Cp932;

TEST(TextChecks, BlankTexts) {
    EXPECT_EQ(IsBlankText(""), 1);
    EXPECT_EQ(IsBlankText(" \t\r\n\v\f"), 1);
    // A full-width space counts as blank, just like ASCII white space.
    EXPECT_EQ(IsBlankText(Cp932("　")), 1);
    EXPECT_EQ(IsBlankText(Cp932(" 　 ")), 1);
    EXPECT_EQ(IsBlankText(Cp932(" 　x")), 0);
    EXPECT_EQ(IsBlankText(Cp932("あ")), 0);
    EXPECT_EQ(IsBlankText("\x81"), 0);         // a lead byte with nothing after it
    EXPECT_EQ(IsBlankText("\x81\x40\x40"), 0); // full-width space, then "@"
}

TEST(TextChecks, ByteKindsAndTheCutAt255Bytes) {
    const std::string text = "a" + Cp932("表") + "b"; // 61 95 5C 62
    // As the cases show, kind 0 is a single byte, kind 1 a lead byte and kind 3 a trail byte; an
    // index past the end gives 0.
    EXPECT_EQ(GetDbcsByteKind(text, 0), 0);
    EXPECT_EQ(GetDbcsByteKind(text, 1), 1);
    EXPECT_EQ(GetDbcsByteKind(text, 2), 3); // 0x5C as a trail byte is no backslash
    EXPECT_EQ(GetDbcsByteKind(text, 3), 0);
    EXPECT_EQ(GetDbcsByteKind(text, 99), 0);
    EXPECT_TRUE(IsDbcsLeadByteAt(text, 1));
    EXPECT_FALSE(IsDbcsLeadByteAt(text, 2));
    // The same byte value is a lead byte or a trail byte by where it stands.
    EXPECT_EQ(GetDbcsByteKind("\x95\x95\x95", 1), 3);
    EXPECT_EQ(GetDbcsByteKind("\x95\x95\x95", 2), 0);

    EXPECT_EQ(TruncateTo255Bytes(std::string(300, 'x')), std::string(255, 'x'));
    EXPECT_EQ(TruncateTo255Bytes(std::string(255, 'x')), std::string(255, 'x'));
    // The 254 x bytes fill indexes 0..253, so the next double-byte character would occupy 254..255
    // and cross the limit; it is dropped whole, leaving 254 bytes.
    EXPECT_EQ(TruncateTo255Bytes(std::string(254, 'x') + Cp932("表示") + "yy"), std::string(254, 'x'));
    // With 253 x bytes, the first character fits at 253..254, giving exactly 255.
    EXPECT_EQ(TruncateTo255Bytes(std::string(253, 'x') + Cp932("表示") + "y").size(), 255u);
    EXPECT_TRUE(ContainsChar('b', "abc"));
    EXPECT_FALSE(ContainsChar('d', "abc"));
    // A zero character is never reported as found.
    EXPECT_FALSE(ContainsChar('\0', "abc"));
}

TEST(TextChecks, DelimitedAndCommaFields) {
    // Fields are counted from zero; an index past the last field or a negative index gives an
    // empty string.
    EXPECT_EQ(GetDelimitedField("1,,3", 0, ','), "1");
    EXPECT_EQ(GetDelimitedField("1,,3", 1, ','), "");
    EXPECT_EQ(GetDelimitedField("1,,3", 2, ','), "3");
    EXPECT_EQ(GetDelimitedField("1,,3", 3, ','), "");
    EXPECT_EQ(GetDelimitedField("1,,3", -1, ','), "");
    EXPECT_EQ(GetDelimitedField(",a", 0, ','), "");
    EXPECT_EQ(GetDelimitedField("a,", 1, ','), "");
    // A trail byte 0x7C is no delimiter "|".
    EXPECT_EQ(GetDelimitedField(Cp932("ポ|x"), 0, '|'), Cp932("ポ"));
    EXPECT_EQ(GetDelimitedField(Cp932("ポ|x"), 1, '|'), "x");

    // Spaces around a number are skipped, and a field that is not a number gives 0. Letters after
    // digits end the number, and values beyond the int range clamp to its limits.
    EXPECT_EQ(GetCommaFieldInt("10, 20 ,x", 0), 10);
    EXPECT_EQ(GetCommaFieldInt("10, 20 ,x", 1), 20);
    EXPECT_EQ(GetCommaFieldInt("10, 20 ,x", 2), 0);
    EXPECT_EQ(GetCommaFieldInt("10, 20 ,x", 3), 0);
    EXPECT_EQ(GetCommaFieldInt("-7,+8", 0), -7);
    EXPECT_EQ(GetCommaFieldInt("-7,+8", 1), 8);
    EXPECT_EQ(GetCommaFieldInt("12abc", 0), 12);
    EXPECT_EQ(GetCommaFieldInt("99999999999999999999", 0), 2147483647);
    EXPECT_EQ(GetCommaFieldInt("-99999999999999999999", 0), -2147483647 - 1);
    EXPECT_EQ(CountCommaFields("10, 20 ,x"), 3);
    // A trailing comma counts as an empty last field, while an empty text has no fields.
    EXPECT_EQ(CountCommaFields("a,"), 2);
    EXPECT_EQ(CountCommaFields(""), 0);
    EXPECT_EQ(CountCommaFields("a"), 1);
}

TEST(TextChecks, FixedTextsAndItemLines) {
    EXPECT_EQ(GetYesNoText(1), Cp932("する"));
    EXPECT_EQ(GetYesNoText(0), Cp932("しない"));
    EXPECT_EQ(GetCoverPrintText(5), Cp932("表紙へ印刷する"));
    EXPECT_EQ(GetCoverPrintText(0), Cp932("表紙への印刷はしない"));
    // Full-width colons are removed from the name, and " : " joins it to the value after the
    // indent.
    EXPECT_EQ(FormatItemLineText("  ", Cp932("用紙：サイズ："), "A4"), "  " + Cp932("用紙サイズ") + " : A4");
    // A full-width colon is found by characters: "ソ" followed by 0x81 0x46 across a character is no colon.
    EXPECT_EQ(FormatItemLineText("", Cp932("ソ") + "F", "1"), Cp932("ソ") + "F : 1");
}

TEST(TextChecks, PasswordMinimumLength) {
    const std::string tooShort = Cp932("5文字以上入力してください。");
    // With true an empty text passes, with false it is too short.
    EXPECT_EQ(CheckMinLengthText("abcd", 5, 31, true), tooShort);
    EXPECT_EQ(CheckMinLengthText("", 5, 31, true), "");
    EXPECT_EQ(CheckMinLengthText("", 5, 31, false), tooShort);
    EXPECT_EQ(CheckMinLengthText("abcde", 5, 31, false), "");
    EXPECT_EQ(CheckMinLengthText(std::string(40, 'a'), 5, 31, false), ""); // the maximum is not tested
    // Length is checked first: "あ" alone is 2 bytes and too short, while "abc" plus "あ" reaches 5
    // bytes and then fails on the invalid character.
    EXPECT_EQ(CheckMinLengthText("abc" + Cp932("あ"), 5, 31, true), Cp932("無効な文字があります。"));
    EXPECT_EQ(CheckMinLengthText("abc\tdef", 5, 31, true), Cp932("無効な文字があります。"));
    EXPECT_EQ(CheckMinLengthText(Cp932("あ"), 5, 31, true), tooShort); // length counts bytes
}

TEST(TextChecks, FileNames) {
    struct Case {
        std::string name;
        int reason;
    };
    // As the cases show, reason 0 means valid and 1 means longer than 256 bytes (checked before
    // spaces). 2 is a forbidden or control character, 3 a reserved device name before the first
    // dot, 4 nothing before the extension, 5 a leading or trailing space and 6 a trailing dot.
    const Case cases[] = {
        {"report.txt", 0},
        {Cp932("ソート.txt"), 0}, // trail byte 0x5C
        {Cp932("ポスター"), 0},   // trail byte 0x7C
        {Cp932("表示|"), 2},
        {std::string(256, 'a'), 0},
        {std::string(257, 'a'), 1},
        {std::string(300, ' '), 1},
        {" report", 5},
        {"report ", 5},
        {"report.", 6},
        {"a?b", 2},
        {"a/b", 2},
        {"a\\b", 2},
        {"a:b", 2},
        {"a*b", 2},
        {"a\"b", 2},
        {"a<b", 2},
        {"a>b", 2},
        {"a|b", 2},
        {"a\x01"
         "b",
         2},
        {"a\x7f"
         "b",
         2},
        {"con.txt", 3},
        {"CON", 3},
        {"LPT10", 3},
        {"com1.log.txt", 3},
        {"lpt0", 0},
        {"console", 0},
        {".txt", 4},
        {"", 4},
        {"  .txt", 5},
        {"x  .txt", 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that a valid name also writes its reason, 0.
        int reason = -1;
        EXPECT_EQ(IsValidFileName(c.name, &reason), c.reason == 0) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
    }
    // The reason pointer may be left out.
    EXPECT_TRUE(IsValidFileName("ok"));
}

TEST(TextChecks, ResourceStringsIntoBuffers) {
    std::array<char, 64> buffer{};
    const std::string yes = Cp932("する");
    EXPECT_EQ(LoadResourceString(IDS_YES, buffer), static_cast<int>(yes.size()));
    EXPECT_EQ(std::string(buffer.data()), yes);
    std::array<char, 4> small{};
    EXPECT_EQ(LoadResourceString(IDS_YES, small), 2); // one double-byte character fits, the second would not
    EXPECT_EQ(std::string(small.data()), yes.substr(0, 2));
    // Id 1 yields 0 and leaves an empty string in the buffer.
    EXPECT_EQ(LoadResourceString(1, buffer), 0);
    EXPECT_EQ(buffer[0], '\0');
    // An empty buffer gets nothing written, and the result is 0.
    EXPECT_EQ(LoadResourceString(IDS_YES, std::span<char>{}), 0);
}

} // namespace
