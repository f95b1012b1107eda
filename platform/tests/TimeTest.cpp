#include "platform/Time.h"

#include <gtest/gtest.h>

namespace {

class LocalDateTime : public ::testing::Test {
protected:
    void UseZone(int minutesEast) { m_Zone.emplace(minutesEast); }
    std::optional<platform::ScopedTimeZoneOffset> m_Zone;
};

TEST_F(LocalDateTime, FixedZoneGivesTheCivilDateAndTime) {
    UseZone(0);
    const std::optional<std::string> text = platform::FormatLocalDateTime("%X", 0);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "0:00:00");
    UseZone(9 * 60);
    EXPECT_EQ(platform::FormatLocalDateTime("%X", 3600 * 15 + 61), "0:01:01"); // next day in Japan
    // 2000-02-29, a leap day, in the locale's short form ("2000/02/29", or "2000/2/29" under Wine).
    const std::string shortDate = platform::FormatLocalDateTime("%x", 951782400).value_or("");
    EXPECT_TRUE(shortDate.starts_with("2000/")) << shortDate;
    EXPECT_TRUE(shortDate.ends_with("2/29")) << shortDate;
}

TEST_F(LocalDateTime, LongDateIsTheJapaneseForm) {
    UseZone(0);
    // "1970年1月1日" in CP932; a locale may add the day of the week (Wine's does).
    const std::string longDate = "1970\x94\x4E"
                                 "1\x8C\x8E"
                                 "1\x93\xFA";
    const std::string text = platform::FormatLocalDateTime("[%%] %#x %X", 0).value_or("");
    EXPECT_TRUE(text.starts_with("[%] " + longDate)) << text;
    EXPECT_TRUE(text.ends_with(" 0:00:00")) << text;
}

TEST_F(LocalDateTime, StampsOutsideTheConvertibleRangeGiveNothing) {
    EXPECT_FALSE(platform::FormatLocalDateTime("%X", -1));
    EXPECT_FALSE(platform::FormatLocalDateTime("%X", 32535216000));
    EXPECT_TRUE(platform::FormatLocalDateTime("%X", 32535215999 - 14 * 3600)); // room for any time zone
}

} // namespace
