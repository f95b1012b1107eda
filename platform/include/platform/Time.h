#pragma once
// Clock services: local wall-clock time and the millisecond tick count. Tests replace both.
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

// Test seam: replaces the clocks until reset with empty functions.
void SetClockForTest(std::function<LocalTime()> localTime, std::function<std::uint32_t()> ticks);

} // namespace platform
