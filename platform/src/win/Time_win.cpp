#include "platform/Time.h"

#include <windows.h>

namespace platform::detail {

LocalTime SystemLocalTime() {
    SYSTEMTIME st{};
    ::GetLocalTime(&st);
    return LocalTime{st.wYear, st.wMonth, st.wDayOfWeek, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}

std::uint32_t SystemTickCount() { return ::GetTickCount(); }

} // namespace platform::detail
