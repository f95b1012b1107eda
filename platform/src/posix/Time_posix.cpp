/*
 * Supplies the POSIX side of the platform clock and date text: wall-clock time through
 * clock_gettime and localtime_r, a millisecond tick from the monotonic clock, Unix seconds turned
 * into local fields, and fixed printf layouts for dates and times. Each LocalTime is built from
 * std::tm by adding 1900 to the year and 1 to the month.
 */
#include "platform/Time.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace platform::detail {

LocalTime SystemLocalTime() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::tm parts{};
    ::localtime_r(&now.tv_sec, &parts);
    // Milliseconds are nanoseconds divided by a million, so 123456789 ns gives 123.
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_wday, parts.tm_mday, parts.tm_hour,
                     parts.tm_min,         parts.tm_sec,     static_cast<int>(now.tv_nsec / 1000000)};
}

std::uint32_t SystemTickCount() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // The sum is formed in 64 bits and then cut to 32, so the tick wraps after 2^32 ms, about 49.7
    // days; 5 s and 250000000 ns give 5250.
    return static_cast<std::uint32_t>(static_cast<unsigned long long>(now.tv_sec) * 1000u + now.tv_nsec / 1000000);
}

std::optional<LocalTime> SystemToLocalTime(std::int64_t unixSeconds) {
    const time_t stamp = static_cast<time_t>(unixSeconds);
    std::tm parts{};
    // localtime_r answers null when the seconds cannot be turned into local time, and the caller
    // then gets no value.
    if (!::localtime_r(&stamp, &parts))
        return std::nullopt;
    // Unix seconds carry no fraction, so the milliseconds field is 0.
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_wday, parts.tm_mday, parts.tm_hour,
                     parts.tm_min,         parts.tm_sec,     0};
}

// The native build plays a Japanese Windows user: "1970年1月1日", "1970/01/01", "9:05:00" (CP932 bytes).
std::string LongDateText(const LocalTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%d\x94\x4E%d\x8C\x8E%d\x93\xFA", t.year, t.month, t.day);
    return text;
}

std::string ShortDateText(const LocalTime& t) {
    char text[32];
    // Every field is zero-padded to a fixed width, so year 987, month 3, day 7 gives 0987/03/07.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", t.year, t.month, t.day);
    return text;
}

std::string TimeOfDayText(const LocalTime& t) {
    char text[32];
    // Only the hour is left unpadded, so 14, 3, 9 gives 14:03:09.
    std::snprintf(text, sizeof text, "%d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

} // namespace platform::detail
