#include "platform/Format.h"

#include <gtest/gtest.h>

namespace {

using platform::FormatPrintf;

TEST(FormatPrintf, ConversionsOfTheStringTableTexts) {
    EXPECT_EQ(FormatPrintf("%s(%ld)", {"msg", 116}), "msg(116)");
    EXPECT_EQ(FormatPrintf("%s(%ld:%ld-%ld)", {"m", 255, 3, 4}), "m(255:3-4)");
    EXPECT_EQ(FormatPrintf("(%.1fx%.1fmm)", {297.0, 420.0}), "(297.0x420.0mm)");
    EXPECT_EQ(FormatPrintf("%d Byte", {1023LL}), "1023 Byte");
    EXPECT_EQ(FormatPrintf("100%%", {}), "100%");
    EXPECT_EQ(FormatPrintf("%5d|%-4s|%03x", {42, "ab", 10}), "   42|ab  |00a");
}

TEST(FormatPrintf, IntegersAreCutToTheWidthOfTheirLengthLetter) {
    // Without a length letter and with "l" (a Windows long) a value is 32 bits wide.
    EXPECT_EQ(FormatPrintf("%x", {-1}), "ffffffff");
    EXPECT_EQ(FormatPrintf("%lx", {-2}), "fffffffe");
    EXPECT_EQ(FormatPrintf("%ld", {0x100000001LL}), "1");
    EXPECT_EQ(FormatPrintf("%lld", {0x100000001LL}), "4294967297");
    EXPECT_EQ(FormatPrintf("%I64d", {-5000000000LL}), "-5000000000");
    EXPECT_EQ(FormatPrintf("%hd", {70000}), "4464");
    EXPECT_EQ(FormatPrintf("%u", {-1}), "4294967295");
}

TEST(FormatPrintf, MismatchedOrMissingArgumentsAreHarmless) {
    EXPECT_EQ(FormatPrintf("%s and %d", {}), " and 0");
    EXPECT_EQ(FormatPrintf("%d/%s", {"text", 5}), "0/"); // a text for %d counts 0, a number for %s is ""
    EXPECT_EQ(FormatPrintf("%.1f", {3}), "3.0");         // an integer for %f is converted
    EXPECT_EQ(FormatPrintf("a%nb%pc", {1, 2}), "abc");   // never writes through an argument
    EXPECT_EQ(FormatPrintf("%*d", {4, 5}), "d");         // "*" is not supported: nothing is read from it
    EXPECT_EQ(FormatPrintf("end%", {}), "end%");
    EXPECT_EQ(FormatPrintf("%99999d", {1}).size(), 512u); // widths are capped
}

TEST(FormatPrintf, TextsAreCopiedAsBytes) {
    const std::string cp932 = "\x83\x5C\x83\x74\x83\x67"; // trail byte 0x5C is not an escape
    EXPECT_EQ(FormatPrintf("[%s]", {cp932}), "[" + cp932 + "]");
    EXPECT_EQ(FormatPrintf("%s", {"100%"}), "100%"); // an inserted text is not scanned again
}

} // namespace
