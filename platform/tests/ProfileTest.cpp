/*
 * Checks ReadProfileInt against an INI file that the test writes. Section and key names match
 * without regard to letter case. A missing file, section or key, or an empty value, gives the
 * caller's default.
 */
#include "platform/Profile.h"

#include "platform/Files.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

namespace {

struct ProfileCase {
    const char* key;
    int expected;
};

// The same file is read by GetPrivateProfileIntA under Wine and by our own reader natively: one answer.
TEST(Profile, ReadsIntegersWithTheWin32Rules) {
    const std::string path = platform::JoinPath(testsupport::TestTempDir(), "profile.ini");
    ASSERT_TRUE(testsupport::WriteAll(path, "; comment\r\n[Other]\r\nValue=7\r\n"
                                            "[VUZOR]\r\nLOGFileSize=2048\r\nneg=-5\r\nhex=0x1F\r\n"
                                            "trail=12abc\r\nword=abc\r\nempty=\r\nspaced =  42  \r\n"));
    // Worked values: "12abc" stops at the first non-digit and gives 12, and "abc" has no digits
    // and gives 0 rather than the default. "Value" sits in [Other], so the lookup in VUZOR falls
    // back to 99.
    const ProfileCase cases[] = {
        {"LOGFileSize", 2048}, {"logfilesize", 2048}, {"neg", -5},     {"hex", 31},
        {"trail", 12},         {"word", 0},           {"empty", 99},   {"missing", 99},
        {"spaced", 42},        {"Value", 99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ReadProfileInt(path, "VUZOR", c.key, 99), c.expected) << c.key;
    EXPECT_EQ(platform::ReadProfileInt(path, "vuzor", "LOGFileSize", 99), 2048);
    EXPECT_EQ(platform::ReadProfileInt(path, "Nope", "LOGFileSize", 99), 99);
}

TEST(Profile, MissingFileGivesTheDefault) {
    EXPECT_EQ(platform::ReadProfileInt(platform::JoinPath(testsupport::TestTempDir(), "none.ini"), "A", "B", -1), -1);
}

} // namespace
