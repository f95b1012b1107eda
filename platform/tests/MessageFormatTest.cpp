// Positional inserts: numbering, repetition, escapes, and inserted text that is never read again.
#include "platform/MessageFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::FormatPositional;

TEST(MessageFormat, InsertsByNumberWhereverTheyStand) {
    const std::string format = "\"%1-%2\" and \"%3-%4\"; change \"%3\" to %5?";
    EXPECT_EQ(FormatPositional(format, {"A", "B", "C", "D", "E"}), "\"A-B\" and \"C-D\"; change \"C\" to E?");
    EXPECT_EQ(FormatPositional("%2%1", {"x", "y"}), "yx");
}

TEST(MessageFormat, InsertedTextIsNeverReadAgain) {
    // A caption from a data file may hold "%": it must come out literally, not pick up another insert.
    EXPECT_EQ(FormatPositional("[%1][%2]", {"100%2", "%%"}), "[100%2][%%]");
}

TEST(MessageFormat, EscapesAndEdges) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"100%%", "100%"}, {"a%nb", "a\r\nb"},  {"abc%0def", "abc"},
        {"%.", "."},       {"50%", "50%"},      {"%9", "[9]"},
        {"%10x", "[10]x"}, {"%1!d!", "[1]!d!"}, {"no inserts", "no inserts"},
        {"", ""},
    };
    std::string_view inserts[10];
    std::string storage[10];
    for (int i = 0; i < 10; ++i) {
        storage[i] = "[" + std::to_string(i + 1) + "]";
        inserts[i] = storage[i];
    }
    for (const Case& c : cases)
        EXPECT_EQ(FormatPositional(c.format, inserts), c.expected) << c.format;
    EXPECT_EQ(FormatPositional("%9", std::span<const std::string_view>(inserts, 3)), "");
}

TEST(MessageFormat, DoubleByteCharactersAreCopiedWhole) {
    // "表" is 0x95 0x5C in CP932: its trail byte is a backslash; "%1" after it is still an insert.
    const std::string format = "\x95\x5c%1\x82\xc9";
    EXPECT_EQ(FormatPositional(format, {"X"}), "\x95\x5cX\x82\xc9");
}

} // namespace
