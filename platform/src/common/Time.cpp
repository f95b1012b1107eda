#include "platform/Time.h"

#include <mutex>

namespace platform {

namespace detail {
LocalTime SystemLocalTime();
std::uint32_t SystemTickCount();
} // namespace detail

namespace {
std::mutex g_ClockMutex;
std::function<LocalTime()> g_LocalTimeOverride;
std::function<std::uint32_t()> g_TicksOverride;
} // namespace

void SetClockForTest(std::function<LocalTime()> localTime, std::function<std::uint32_t()> ticks) {
    std::lock_guard lock(g_ClockMutex);
    g_LocalTimeOverride = std::move(localTime);
    g_TicksOverride = std::move(ticks);
}

LocalTime GetLocalTimeNow() {
    {
        std::lock_guard lock(g_ClockMutex);
        if (g_LocalTimeOverride)
            return g_LocalTimeOverride();
    }
    return detail::SystemLocalTime();
}

std::uint32_t GetTickCountMs() {
    {
        std::lock_guard lock(g_ClockMutex);
        if (g_TicksOverride)
            return g_TicksOverride();
    }
    return detail::SystemTickCount();
}

} // namespace platform
