#pragma once
// Clock services: local wall-clock time and the millisecond tick count. Tests replace both.
#include "platform/Override.h"

#include <cstdint>
#include <functional>

namespace platform {

struct LocalTime {
    int year = 0;
    int month = 0; // 1..12
    int dayOfWeek = 0; // 0 = Sunday
    int day = 0; // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

LocalTime GetLocalTimeNow();
std::uint32_t GetTickCountMs(); // milliseconds since start-up, wrapping at 2^32

namespace detail {
OverrideSlot<std::function<LocalTime()>>& LocalTimeOverride();
OverrideSlot<std::function<std::uint32_t()>>& TickCountOverride();
} // namespace detail

// Test seam: while it lives, the clocks answer from these functions (an empty one leaves that clock real).
class ScopedClock {
public:
    ScopedClock(std::function<LocalTime()> localTime, std::function<std::uint32_t()> ticks)
        : m_LocalTime(detail::LocalTimeOverride(), std::move(localTime)),
          m_Ticks(detail::TickCountOverride(), std::move(ticks)) {}

private:
    ScopedOverride<std::function<LocalTime()>> m_LocalTime;
    ScopedOverride<std::function<std::uint32_t()>> m_Ticks;
};

} // namespace platform

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The local date and time of a stamp in seconds since 1970-01-01 UTC, written with a strftime-like format in
// the conventions of the user's default locale. Letters: "%#x" the long date, "%x" the short date, "%X" the
// time, "%%" a percent sign; any other character is copied. Only stamps from 1970-01-01 00:00:00 UTC to the
// end of the year 3000 can be converted (the range the Windows C runtime's 64-bit local time has); outside
// it, and when the conversion fails, the answer is nullopt.
std::optional<std::string> FormatLocalDateTime(std::string_view format, std::int64_t unixSeconds);

namespace detail {
OverrideSlot<std::optional<int>>& TimeZoneOffsetOverride();
}
// Test seam: while it lives, stamps are converted with this fixed offset east of UTC (in minutes) instead of
// the system's time zone.
class ScopedTimeZoneOffset : ScopedOverride<std::optional<int>> {
public:
    explicit ScopedTimeZoneOffset(int minutesEast) : ScopedOverride(detail::TimeZoneOffsetOverride(), minutesEast) {}
};

} // namespace platform
