/*
 * Formats Unix times as local date and time text, and reads the clock and tick count. Each of
 * these can be forced through override slots. With a time-zone offset override,
 * FormatLocalDateTime computes the civil date itself; otherwise it asks the system.
 */
#include "platform/Time.h"

#include <optional>
#include <string>

namespace platform {

namespace detail {
LocalTime SystemLocalTime();
std::uint32_t SystemTickCount();
std::optional<LocalTime> SystemToLocalTime(std::int64_t unixSeconds);
std::string LongDateText(const LocalTime& t);
std::string ShortDateText(const LocalTime& t);
std::string TimeOfDayText(const LocalTime& t);

OverrideSlot<std::function<LocalTime()>>& LocalTimeOverride() {
    static OverrideSlot<std::function<LocalTime()>> slot;
    return slot;
}
OverrideSlot<std::function<std::uint32_t()>>& TickCountOverride() {
    static OverrideSlot<std::function<std::uint32_t()>> slot;
    return slot;
}
// An offset in minutes that is added to UTC. An empty optional leaves the conversion to the
// system.
OverrideSlot<std::optional<int>>& TimeZoneOffsetOverride() {
    static OverrideSlot<std::optional<int>> slot;
    return slot;
}
} // namespace detail

namespace {

// Last second of 3000-12-31 UTC.
constexpr std::int64_t kLastConvertibleStamp = 32535215999;

// Civil date of a day count since 1970-01-01 (proleptic Gregorian calendar).
LocalTime CivilFromSeconds(std::int64_t seconds) {
    // Floor division: an offset can push seconds below 0, so -1 becomes day -1 at 23:59:59.
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    LocalTime t;
    // 0 is Sunday. Day 0 gives (0 + 11) % 7 = 4, which is Thursday, and day -1 gives 3, which is
    // Wednesday.
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    // The count is moved to start at 0000-03-01, so each leap day ends its year, and an era is 400
    // years of 146097 days. For day 0: era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306, mp
    // 10. That gives day 1, month 1 and year 369 + 1600 + 1 = 1970.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    t.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}
} // namespace

std::optional<std::string> FormatLocalDateTime(std::string_view format, std::int64_t unixSeconds) {
    // Stamps before 1970 or after kLastConvertibleStamp give nullopt.
    if (unixSeconds < 0 || unixSeconds > kLastConvertibleStamp)
        return std::nullopt;
    const std::optional<int> offset = detail::TimeZoneOffsetOverride().Get();
    const std::optional<LocalTime> local =
        offset ? std::optional<LocalTime>(CivilFromSeconds(unixSeconds + std::int64_t{*offset} * 60))
               : detail::SystemToLocalTime(unixSeconds);
    if (!local)
        return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A lone '%' at the end is copied as it stands.
        if (format[i] != '%' || i + 1 == format.size()) {
            out.push_back(format[i]);
            continue;
        }
        const std::string_view rest = format.substr(i + 1);
        // "%#x" is tested before "%x" so that the '#' is not left behind.
        if (rest.substr(0, 2) == "#x") {
            out += detail::LongDateText(*local);
            i += 2;
        } else if (rest[0] == 'x') {
            out += detail::ShortDateText(*local);
            ++i;
        } else if (rest[0] == 'X') {
            out += detail::TimeOfDayText(*local);
            ++i;
        } else if (rest[0] == '%') {
            out.push_back('%');
            ++i;
        } else {
            // For an unknown directive only the '%' is written here, and the next loop copies the
            // letter, so "%Y" stays "%Y".
            out.push_back('%');
        }
    }
    return out;
}

LocalTime GetLocalTimeNow() {
    // An empty std::function counts as no override.
    if (const auto forced = detail::LocalTimeOverride().Get())
        return forced();
    return detail::SystemLocalTime();
}

std::uint32_t GetTickCountMs() {
    if (const auto forced = detail::TickCountOverride().Get())
        return forced();
    return detail::SystemTickCount();
}

} // namespace platform
