#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

// "表" is 0x95 0x5C in CP932: its trail byte is a backslash, the classic trap for byte-wise search.
const std::string kHyou = "\x95\x5C";
// "ソ" is 0x83 0x5C, "｜"-like trail 0x7C: "−" is 0x81 0x7C.
const std::string kMinus = "\x81\x7C";

TEST(CodePage, ProcessCodePageIs932) {
    // Under Wine this proves the ja_JP.UTF-8 locale set-up took effect; natively the build plays 932.
    EXPECT_EQ(platform::GetAnsiCodePage(), 932u);
    EXPECT_TRUE(platform::IsLeadByte(0x95));
    EXPECT_FALSE(platform::IsLeadByte('A'));
    EXPECT_FALSE(platform::IsLeadByte(0xA1)); // half-width katakana is single-byte
}

TEST(CodePage, LeadByteRangesOf932) {
    for (int c = 0; c < 256; ++c) {
        const bool expected = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        EXPECT_EQ(platform::IsLeadByte932(static_cast<unsigned char>(c)), expected) << c;
        EXPECT_EQ(platform::IsLeadByte(static_cast<unsigned char>(c)), expected) << c;
    }
}

TEST(CodePage, AnEmptyFieldNeedsNoAddress) {
    EXPECT_EQ(platform::BoundedLength(nullptr, 0), 0u);
    EXPECT_EQ(platform::FieldText(nullptr, 0), "");
}

TEST(CodePage, OverrideToSingleByteCodePage) {
    {
        const platform::ScopedAnsiCodePage western(1252);
        EXPECT_EQ(platform::GetAnsiCodePage(), 1252u);
        EXPECT_FALSE(platform::IsLeadByte(0x95));
        EXPECT_EQ(platform::FindByte(kHyou, '\\'), 1u);
    }
    EXPECT_EQ(platform::GetAnsiCodePage(), 932u);
}

struct FitCase {
    std::string text;
    std::size_t maxBytes;
    std::size_t expected;
};

TEST(CodePage, FitBytesNeverSplitsADoubleByteCharacter) {
    const FitCase cases[] = {
        {"abc", 5, 3},
        {"abc", 2, 2},
        {"a" + kHyou, 2, 1},        // the lead byte alone would be cut: leave the character out
        {"a" + kHyou, 3, 3},
        {kHyou + kHyou, 3, 2},
        {"", 4, 0},
        {"abc", 0, 0},
        {"a\x95", 5, 2},            // a dangling lead byte at the end counts as one byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::FitBytes(c.text, c.maxBytes), c.expected) << c.text << " max " << c.maxBytes;
    EXPECT_EQ(platform::TruncateText("x" + kHyou + "y", 2), "x");
}

TEST(CodePage, SearchSkipsTrailBytes) {
    const std::string text = kHyou + "\\" + kMinus + "|";
    EXPECT_EQ(platform::FindByte(text, '\\'), 2u);
    EXPECT_EQ(platform::FindByte(text, '|'), 5u);
    EXPECT_EQ(platform::FindByte(text, '|', 6), std::string::npos);
    EXPECT_EQ(platform::FindLastByte(kHyou + "a\\" + kHyou, '\\'), 3u);
    EXPECT_EQ(platform::FindText(text, "\\" + kMinus), 2u);
    EXPECT_EQ(platform::FindText("a" + kHyou, "\\"), std::string::npos);
    // A byte match that starts on a trail byte is passed over for the next one at a boundary.
    EXPECT_EQ(platform::FindText(kHyou + "x\\x", "\\x"), 3u);
    EXPECT_EQ(platform::FindText(kHyou + "x\\x", "\\x", 4), std::string::npos);
    EXPECT_EQ(platform::FindText("ab" + kHyou + "ab", "ab", 1), 4u);
    EXPECT_EQ(platform::FindText("ab", "", 2), 2u);
    EXPECT_EQ(platform::FindText("ab", "", 3), std::string::npos);
    EXPECT_EQ(platform::FindText("a\x95", "\x95"), 1u) << "a lead byte at the end stands alone";
}

TEST(CodePage, FieldTextStopsAtTheFieldEnd) {
    const char field[4] = {'a', 'b', 'c', 'd'}; // no terminator inside the field
    EXPECT_EQ(platform::FieldText(field, sizeof field), "abcd");
    const char shorter[4] = {'a', '\0', 'c', 'd'};
    EXPECT_EQ(platform::FieldText(shorter, sizeof shorter), "a");
}

// The conversion to UTF-16 gives the same code units in both builds: single bytes, half-width katakana,
// double-byte characters whose trail byte is a backslash's, and the characters where code page 932 and other
// Japanese tables part ("～" 0x8160, "−" 0x817C).
TEST(CodePage, Utf16CodeUnitsOfTheCodePage) {
    const struct {
        std::string text;
        std::u16string wide;
    } cases[] = {
        {"", u""},
        {"aZ_1", u"aZ_1"},
        {"\xB1", u"\uFF71"},                   // ｱ
        {kHyou, u"\u8868"},                    // 表
        {"\x83\x5C", u"\u30BD"},               // ソ
        {"\x88\xEA\x88\x9F", u"\u4E00\u4E9C"}, // 一亜
        {"\x82\x60\x82\x81", u"\uFF21\uFF41"}, // Ａａ
        {"\x81\x60", u"\uFF5E"},
        {kMinus, u"\uFF0D"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ToUtf16(c.text), c.wide) << c.text;
}

} // namespace
