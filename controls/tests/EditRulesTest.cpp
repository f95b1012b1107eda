// The edits' text rules: decimals, page lists, selections in characters and the fit of pasted text.
#include "controls/EditRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using namespace controls;

// Each token is parsed with an optional highest page. from and to start at -5, so a valid parse
// must overwrite both; they are checked only when the token parses.
TEST(EditRules, PageRangeTokens) {
    const int max10 = 10;
    struct Case {
        const char* token;
        const int* maxPage;
        bool valid;
        int from, to;
    } cases[] = {
        {"7", nullptr, true, 7, 7},        {"3-9", nullptr, true, 3, 9},
        {"5-", nullptr, true, 5, INT_MAX}, {"5-", &max10, true, 5, 10},
        {"-4", nullptr, true, 1, 4},       {"0-3", nullptr, true, 1, 3},
        {"3-9x", nullptr, true, 3, 9},     {"99999999999", nullptr, true, INT_MAX, INT_MAX},
        {"-", nullptr, false, 0, 0},       {"0", nullptr, false, 0, 0},
        {"9-3", nullptr, false, 0, 0},     {"", nullptr, false, 0, 0},
        {"a", nullptr, false, 0, 0},       {"12-5", &max10, false, 0, 0},
    };
    // From the table: an open end gives INT_MAX or the highest page, and an open start gives 1. A
    // 0 start is raised to 1, junk after a range is ignored, and an overlong number saturates at
    // INT_MAX. A lone 0, a reversed range or a start past the highest page is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        int from = -5, to = -5;
        EXPECT_EQ(ParsePageRange(c.token, from, to, c.maxPage), c.valid);
        if (c.valid) {
            EXPECT_EQ(from, c.from);
            EXPECT_EQ(to, c.to);
        }
    }
}

// In whole lists a highest page of -1 means no limit, and empty tokens and a space between numbers
// pass. A 0 or a reversed range anywhere fails the list.
TEST(EditRules, PageLists) {
    const int max10 = 10;
    const int none = -1;
    struct Case {
        const char* text;
        const int* maxPage;
        bool valid;
    } cases[] = {
        {"1,3,5-9", nullptr, true}, {"1,3,5-9", &none, true}, {" 1 , 3 ", nullptr, true},
        {"", nullptr, true},        {",,", nullptr, true},    {"1-10", &max10, true},
        {"5-", &max10, true},       {"1-11", &max10, false},  {"11", &max10, false},
        {"1,0", nullptr, false},    {"3 4", nullptr, true},   {"1,9-3", nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidPageList(c.maxPage, c.text), c.valid) << c.text;

    // The page count is split into units of the given size: 10 pages in units of 4 gives 3, so 1-3
    // fits and 4 does not. No page count means no limit, and a unit size of 0 fails.
    const int pages = 10;
    EXPECT_TRUE(IsValidPageListByCount(&pages, "1-3", 4)); // (10 - 1) / 4 + 1 = 3 units
    EXPECT_FALSE(IsValidPageListByCount(&pages, "4", 4));
    EXPECT_TRUE(IsValidPageListByCount(nullptr, "400", 4));
    EXPECT_FALSE(IsValidPageListByCount(&pages, "1", 0));
}

TEST(EditRules, PageListsOfAnyLength) {
    std::string text;
    for (int page = 1; page <= 5000; ++page)
        text += std::to_string(page) + ",";
    // Five thousand tokens make a text past 20000 bytes, so no fixed buffer bounds the list.
    EXPECT_GT(text.size(), 20000u);
    EXPECT_TRUE(IsValidPageList(nullptr, text));
    const int max = 4999;
    EXPECT_FALSE(IsValidPageList(&max, text)) << "the last token is beyond the maximum";
    // Every character of the long list is also acceptable where it stands.
    for (std::size_t i = 0; i < text.size(); ++i)
        ASSERT_TRUE(IsPageListCharAt(text, static_cast<unsigned char>(text[i]), i)) << i;
}

TEST(EditRules, PageListCharactersByPosition) {
    struct Case {
        const char* before;
        char c;
        bool accepted;
    } cases[] = {
        {"", '1', true},      {"", ',', true},    {"", '-', true},     {"12", ',', true},  {"1-2", ',', true},
        {"1-2-", ',', false}, {"1-", '-', false}, {"1-3,", '-', true}, {"1,2", '-', true}, {"12", ' ', false},
        {"1", 'a', false},    {"1-", '\b', true}, {"1x", ',', false},
    };
    // The character at the last position is judged against the text before it. These are refused:
    // a second '-' in one segment, a ',' right after '-', a space, a letter, or a ',' after a
    // non-digit. Backspace passes.
    for (const auto& c : cases) {
        const std::string text = std::string(c.before) + c.c;
        EXPECT_EQ(IsPageListCharAt(text, static_cast<unsigned char>(c.c), text.size() - 1), c.accepted)
            << c.before << " + " << c.c;
    }
    // Typed at the caret: judged on the text without the selection.
    EXPECT_TRUE(IsPageListSeparatorKey("1,23", ','));
    // A ',' right after another ',' or at the start is refused by the key check, while
    // IsPageListCharAt takes a leading ','.
    EXPECT_FALSE(IsPageListSeparatorKey("1,", ','));
    EXPECT_FALSE(IsPageListSeparatorKey("", ','));
    EXPECT_TRUE(IsPageListSeparatorKey("", '-'));
    // '-' is judged on the last segment: "4-5" already has one, while the last segment of "4-5,6"
    // has none.
    EXPECT_FALSE(IsPageListSeparatorKey("4-5", '-'));
    EXPECT_TRUE(IsPageListSeparatorKey("4-5,6", '-'));
    EXPECT_FALSE(IsPageListSeparatorKey("4", 'x'));
}

TEST(EditRules, DecimalPlaces) {
    struct Case {
        const char* text;
        bool wellFormed;
        int places;
    } cases[] = {
        {"2.55", true, 2}, {"12.", true, 0},    {"-.5", true, 1}, {"+3", true, 0}, {"-", false, 0},
        {"", false, 0},    {"1.2.3", false, 1}, {"1a", false, 0}, {"7", true, 0},
    };
    // The count of digits after the point is written even for a malformed text, as 1.2.3 gives 1.
    for (const auto& c : cases) {
        int places = -1;
        EXPECT_EQ(CountDecimalPlaces(c.text, &places), c.wellFormed) << c.text;
        EXPECT_EQ(places, c.places) << c.text;
    }
    // The places pointer may be null.
    EXPECT_TRUE(CountDecimalPlaces("1.5", nullptr));
}

// A zero value parses only when written with a leading zero digit. ".0", "-0" and "+0" are
// refused, as are trailing junk and empty text; surrounding spaces and tabs are allowed.
TEST(EditRules, ParseDoubleRefusesZeroNotWrittenWithALeadingZero) {
    struct Case {
        const char* text;
        bool parses;
        double value;
    } cases[] = {
        {"0", true, 0.0},  {"0.0", true, 0.0},         {"0.5", true, 0.5},
        {".5", true, 0.5}, {" \t12.5 \t", true, 12.5}, {".0", false, 0},
        {"-0", false, 0},  {"+0", false, 0},           {"", false, 0},
        {"12x", false, 0}, {"-3.25", true, -3.25},
    };
    for (const auto& c : cases) {
        // value starts at -99, so a successful parse has to write it.
        double value = -99;
        EXPECT_EQ(ParseDouble(c.text, value) == 1, c.parses) << c.text;
        if (c.parses) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    double value = 0;
    // The view holds three bytes with a NUL in the middle; the parse takes all three rather than
    // stopping at the NUL, and fails.
    EXPECT_EQ(ParseDouble(std::string_view("5\0"
                                           "9",
                                           3),
                          value),
              0)
        << "an embedded zero ends no number";
}

// Positions count characters, a lead byte with its trail byte being one. The result is the byte
// count between the positions, with an end past the text clamped to its length.
TEST(EditRules, SelectionsCountCharactersAndFitsNeverSplitOne) {
    const std::string text = "a\x82\xA0"
                             "b\x82\xA2"; // a あ b い
    EXPECT_EQ(SelectionBytes(text, 0, 0), 0);
    // Positions 1 to 2 cover one double-byte character, 2 bytes; 1 to 4 cover two of them and a
    // single byte, 5 bytes.
    EXPECT_EQ(SelectionBytes(text, 1, 2), 2);
    EXPECT_EQ(SelectionBytes(text, 1, 4), 5);
    EXPECT_EQ(SelectionBytes(text, 0, 99), 6);
    EXPECT_EQ(SelectionBytes("ab\x82", 2, 3), 1) << "a lone lead byte at the end is one character";

    const std::string three = "\x82\xA0\x82\xA2\x82\xA4"; // あいう
    // The room is the limit minus the length plus the selected bytes: 10 - 9 + 3 = 4 holds two
    // whole characters, 10 - 9 + 2 = 3 holds one, and a room of zero or below gives 0.
    EXPECT_EQ(PasteFitBytes(three, 9, 3, 10), 4u);
    EXPECT_EQ(PasteFitBytes(three, 9, 2, 10), 2u);
    EXPECT_EQ(PasteFitBytes(three, 10, 0, 10), 0u);
    EXPECT_EQ(PasteFitBytes(three, 12, 0, 10), 0u);
    // A trail byte with the value of a lead byte does not make the fit one byte shorter.
    EXPECT_EQ(PasteFitBytes("\x81\x81\x81\x81", 8, 0, 10), 2u);
    // Rooms of 2 and 3 both give 2: pairs are read from the start, so a trail byte equal to a lead
    // byte value is not taken as a lead.
    EXPECT_EQ(PasteFitBytes("\x81\x81\x81\x81", 7, 0, 10), 2u);
}

// The filter keeps state between calls: a refused lead byte makes it refuse the next byte as its
// trail, and then it clears.
TEST(EditRules, SingleByteFilterRefusesBothBytesOfADoubleByteCharacter) {
    EXPECT_EQ(SingleByteCharFilter('A', 1, 0), 1);
    EXPECT_EQ(SingleByteCharFilter(0x82, 1, 0), 0);
    EXPECT_EQ(SingleByteCharFilter(0xA0, 1, 0), 0) << "the trail byte";
    EXPECT_EQ(SingleByteCharFilter('B', 1, 0), 1) << "the mark is gone";
    EXPECT_EQ(SingleByteCharFilter(8, 1, 0), 1);
    // A byte above 0x7F that is no lead byte passes.
    EXPECT_EQ(SingleByteCharFilter(0xB1, 1, 0), 1) << "a single-byte katakana";
    // A character given as one value above 0xFF is refused whole and sets no mark, so the next
    // byte passes.
    EXPECT_EQ(SingleByteCharFilter(0x82A0, 1, 0), 0) << "a double-byte character in one piece";
    EXPECT_EQ(SingleByteCharFilter('C', 1, 0), 1) << "and no mark behind it";
}

} // namespace
