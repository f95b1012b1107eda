/*
 * Gives the Windows side of the platform clock: local time from GetLocalTime, the millisecond tick
 * from GetTickCount, Unix seconds converted by _localtime64_s, and date and time text in the
 * user's locale. The LocalTime fields are copied into a SYSTEMTIME before GetDateFormatA or
 * GetTimeFormatA is asked for text.
 */
#include "platform/Time.h"

#include <windows.h>

#include <ctime>
#include <optional>
#include <string>

namespace platform::detail {

LocalTime SystemLocalTime() {
    SYSTEMTIME st{};
    ::GetLocalTime(&st);
    return LocalTime{st.wYear, st.wMonth, st.wDayOfWeek, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}

// GetTickCount counts 32-bit milliseconds since start-up and wraps about every 49.7 days.
std::uint32_t SystemTickCount() { return ::GetTickCount(); }

std::optional<LocalTime> SystemToLocalTime(std::int64_t unixSeconds) {
    const __time64_t stamp = unixSeconds;
    std::tm parts{};
    // A nonzero error code, for seconds the call cannot convert, gives no value.
    if (::_localtime64_s(&parts, &stamp) != 0)
        return std::nullopt;
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_wday, parts.tm_mday, parts.tm_hour,
                     parts.tm_min,         parts.tm_sec,     0};
}

namespace {
SYSTEMTIME ToSystemTime(const LocalTime& t) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(t.year);
    st.wMonth = static_cast<WORD>(t.month);
    st.wDayOfWeek = static_cast<WORD>(t.dayOfWeek);
    st.wDay = static_cast<WORD>(t.day);
    st.wHour = static_cast<WORD>(t.hour);
    st.wMinute = static_cast<WORD>(t.minute);
    st.wSecond = static_cast<WORD>(t.second);
    // Milliseconds are left at 0, since neither format call shows them.
    return st;
}

std::string DateText(const LocalTime& t, DWORD flags) {
    const SYSTEMTIME st = ToSystemTime(t);
    char text[256];
    // A failure, or text that does not fit in 256 bytes, answers an empty string.
    const int n = ::GetDateFormatA(LOCALE_USER_DEFAULT, flags, &st, nullptr, text, sizeof text);
    return n > 0 ? std::string(text) : std::string();
}
} // namespace

std::string LongDateText(const LocalTime& t) { return DateText(t, DATE_LONGDATE); }
std::string ShortDateText(const LocalTime& t) { return DateText(t, DATE_SHORTDATE); }

std::string TimeOfDayText(const LocalTime& t) {
    const SYSTEMTIME st = ToSystemTime(t);
    char text[256];
    const int n = ::GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, nullptr, text, sizeof text);
    return n > 0 ? std::string(text) : std::string();
}

} // namespace platform::detail
