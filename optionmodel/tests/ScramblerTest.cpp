/*
 * Tests the reversible hex scrambling of byte strings. ScrambleBytes writes a two-digit start
 * value, then two lowercase hex digits for each plain byte, and UnscrambleBytes or UnscrambleText
 * reverses it with the same key. ScrambleText and UnscrambleText use the key from GetScrambleKey,
 * which SetScrambleKey replaces or resets to the default. The key test therefore changes shared
 * state and ends with the default restored. ScrambleText also takes its start from the platform
 * clock and the previous start, which the clock test pins with a ScopedClock.
 */
#include "optionmodel/Scrambler.h"
#include "platform/Time.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr std::string_view kKey = DefaultScrambleKey;

// Every plain byte 1..255 after every start value and first byte comes back, the byte 255 included where the
// value written before it is 0xFF (the running value then steps from 255 to 0).
TEST(Scrambler, EveryByteComesBackAfterEveryStartAndFirstByte) {
    int afterFF = 0;
    // Start values stop at 254 because a start is taken mod 255, as the 300 → 0x2d case below
    // shows.
    for (unsigned start = 0; start < 255; ++start) {
        for (unsigned first = 1; first <= 255; ++first) {
            // Besides 255, the second byte tries a low byte 1, 0x5C (a backslash) and 0x81 (a
            // CP932 lead-byte value).
            for (const unsigned second : {255u, 1u, 0x5Cu, 0x81u}) {
                const std::string plain{static_cast<char>(first), static_cast<char>(second)};
                const std::string scrambled = ScrambleBytes(kKey, plain, start);
                // Two start digits plus two digits for each of the two plain bytes give 6.
                ASSERT_EQ(scrambled.size(), 6u);
                ASSERT_EQ(UnscrambleBytes(kKey, scrambled), plain) << start << " " << first << " " << second;
                // Characters 2..3 hold the first scrambled byte; counting the cases where it is ff
                // shows the 255-to-0 step really happened.
                afterFF += (second == 255 && scrambled.substr(2, 2) == "ff") ? 1 : 0;
            }
        }
    }
    EXPECT_GT(afterFF, 0);
}

TEST(Scrambler, RandomTextsOfUpTo31BytesRoundTrip) {
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        // Lengths run from 0 to 31 and bytes from 1 to 255, because a zero byte would end the text
        // (see the clock test).
        std::string plain(random() % 32, '\0');
        for (char& c : plain)
            c = static_cast<char>(1 + random() % 255);
        const std::string scrambled = ScrambleBytes(kKey, plain, random());
        ASSERT_EQ(scrambled.size(), 2 + 2 * plain.size());
        ASSERT_EQ(scrambled.find_first_not_of("0123456789abcdef"), std::string::npos);
        ASSERT_EQ(UnscrambleText(scrambled), plain);
    }
    const std::string japanese = testsupport::Cp932("ソ表十能ポ") + "pass";
    EXPECT_EQ(UnscrambleText(ScrambleText(japanese)), japanese);
}

TEST(Scrambler, ShortAndOddTexts) {
    // 300 mod 255 = 45, written as 2d, and an empty text yields only the start pair.
    EXPECT_EQ(ScrambleBytes(kKey, "", 300), "2d"); // 300 mod 255
    EXPECT_EQ(UnscrambleBytes(kKey, "2d"), "");
    // A single digit gives no full start pair, so nothing is decoded.
    EXPECT_EQ(UnscrambleBytes(kKey, "2"), "");
    EXPECT_EQ(UnscrambleText(""), std::optional<std::string>(""));
    // An odd last digit is a value of its own: 0x0a XOR 'M' (0x4D) = 0x47, less the start 5.
    EXPECT_EQ(UnscrambleBytes(kKey, "05a"), std::string(1, static_cast<char>(0x47 - 5)));
    // Text that was never scrambled is not decoded.
    EXPECT_EQ(UnscrambleText("secret"), std::nullopt);
    EXPECT_EQ(UnscrambleText("12 4"), std::nullopt);
    EXPECT_EQ(FormatHexByte(0), "00");
    EXPECT_EQ(FormatHexByte(0xAB), "ab");
    EXPECT_EQ(FormatHexByte(255), "ff");
}

TEST(Scrambler, StartsFromTheClockAndTheLastValue) {
    std::string first, second;
    {
        const platform::ScopedClock clock(nullptr, [] { return std::uint32_t{100}; });
        first = ScrambleText("");
        second = ScrambleText("");
    }
    const unsigned firstValue = std::stoul(first, nullptr, 16);
    // The second start is the clock value plus the first start, mod 255; for example, a first
    // start of 0x2d (45) gives 145, written as 91.
    EXPECT_EQ(std::stoul(second, nullptr, 16), (100 + firstValue) % 255);
    EXPECT_NE(first, second);
    // A zero byte ends the plain text.
    EXPECT_EQ(ScrambleText(std::string("ab\0cd", 5)).size(), 6u);
}

TEST(Scrambler, TheKeyIsASettingWithADefault) {
    EXPECT_EQ(GetScrambleKey(), kKey);
    EXPECT_FALSE(SetScrambleKey("too short"));
    // A 20-byte key ending in byte 0x01 is refused, as is a 21-byte key, while the 20 printable
    // characters below are accepted.
    EXPECT_FALSE(SetScrambleKey(std::string(19, 'a') + "\x01"));
    EXPECT_FALSE(SetScrambleKey(std::string(21, 'a')));
    EXPECT_EQ(GetScrambleKey(), kKey);
    const std::string scrambled = ScrambleText("password");
    ASSERT_TRUE(SetScrambleKey("abcdefghij0123456789"));
    EXPECT_EQ(GetScrambleKey(), "abcdefghij0123456789");
    // Text scrambled under the default key does not come back under the new key.
    EXPECT_NE(UnscrambleText(scrambled), std::optional<std::string>("password"));
    EXPECT_EQ(UnscrambleText(ScrambleText("password")), std::optional<std::string>("password"));
    // An empty key restores the default, and the text scrambled earlier decodes again.
    ASSERT_TRUE(SetScrambleKey(""));
    EXPECT_EQ(GetScrambleKey(), kKey);
    EXPECT_EQ(UnscrambleText(scrambled), std::optional<std::string>("password"));
}

} // namespace
