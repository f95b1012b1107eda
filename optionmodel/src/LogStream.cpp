/*
 * Writes timestamped log lines under one process-wide lock, and supplies a file stream buffer that
 * drops text above a level threshold and rotates its file into numbered backups once a flush finds
 * it at or past a size limit. A line goes through WriteLogLine. LogLineGuard takes the lock and
 * keeps the thread's last-error code. WriteLogLineHeader then records the line's level in the log
 * buffer and writes the time and a level tag, and std::endl flushes. The size limit comes from a
 * profile setting that is cached for a minute unless it reads as zero.
 */
#include "optionmodel/LogStream.h"

#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Profile.h"
#include "platform/Time.h"

#include <atomic>
#include <cstdio>
#include <iostream>
#include <mutex>

namespace {

constexpr std::int32_t kDefaultLogFileSize = 0xA00000;
// The profile setting is read again once this many milliseconds have passed since the last read.
constexpr std::uint32_t kSettingCacheMs = 60000;

// Zero means nothing is cached, so a setting that reads as zero is read again on every call; the
// tick below holds the time of the last read.
std::atomic<std::int32_t> g_CachedLogFileSize{0};
std::atomic<std::uint32_t> g_CachedLogFileSizeTick{0};

std::string LogProfilePath() {
    std::string forced = detail::LogProfilePathOverride().Get();
    return forced.empty() ? std::string("VUZOR.ini") : forced;
}

} // namespace

namespace trlib {

template <class CharT, class Traits> basic_logbuf<CharT, Traits>::~basic_logbuf() = default;

// Opens for appending rather than truncating, and closes an open file first so the call can also
// reopen after a rename.
template <class CharT, class Traits> bool basic_logbuf<CharT, Traits>::OpenLogFile() {
    if (this->is_open())
        this->close();
    return this->open(m_FileName, std::ios_base::out | std::ios_base::app) != nullptr;
}

template <class CharT, class Traits>
typename basic_logbuf<CharT, Traits>::int_type basic_logbuf<CharT, Traits>::overflow(int_type c) {
    // Text of a line above the threshold is swallowed while still reporting success, so the stream
    // does not enter a failed state; for eof, not_eof supplies a success value that is not eof.
    if (m_LineLevel > m_Threshold)
        return Traits::eq_int_type(c, Traits::eof()) ? Traits::not_eof(c) : c;
    return base_type::overflow(c);
}

template <class CharT, class Traits>
std::streamsize basic_logbuf<CharT, Traits>::xsputn(const CharT* s, std::streamsize count) {
    if (m_LineLevel > m_Threshold)
        return count;
    // The stream buffer's own loop: fill the put area, overflow character by character when it is full.
    return std::basic_streambuf<CharT, Traits>::xsputn(s, count);
}

template <class CharT, class Traits> int basic_logbuf<CharT, Traits>::sync() {
    // Above the threshold a flush does nothing and reports success, so a suppressed line cannot
    // trigger a rotation either.
    if (m_LineLevel > m_Threshold)
        return 0;
    const int flushed = base_type::sync();
    if (!this->is_open())
        return flushed;
    const auto position = this->pubseekoff(0, std::ios_base::cur, std::ios_base::out);
    // A failed seek reports -1, and then the size check is skipped.
    if (position == typename Traits::pos_type(typename Traits::off_type(-1)))
        return flushed;
    // Rotation starts once the position reaches the limit, not only when it passes it: with a
    // limit of 1000, a position of 1000 rotates.
    if (static_cast<long long>(typename Traits::off_type(position)) < GetLogFileSizeLimit())
        return flushed;
    Rotate();
    return flushed;
}

template <class CharT, class Traits> void basic_logbuf<CharT, Traits>::Rotate() {
    this->close();
    // Each rename replaces its target, and failures are ignored as the rotation requires; a target goes only
    // with a rename that takes its place, so a missing backup k leaves backup k + 1 as it is.
    const std::int32_t last = m_LastBackupIndex;
    // With m_LastBackupIndex 2, name.1 becomes name.2, then name.0 becomes name.1. Moving from the
    // highest index down keeps each rename from overwriting a backup not yet moved.
    for (std::int32_t k = last - 1; k >= 0; --k)
        platform::MoveFileReplacing(m_FileName + "." + std::to_string(k),
                                    m_FileName + "." + std::to_string(k + 1));
    // A negative index renames nothing, so the file is only reopened truncated.
    if (last >= 0)
        platform::MoveFileReplacing(m_FileName, m_FileName + ".0");
    this->open(m_FileName, std::ios_base::out | std::ios_base::trunc);
}

template class basic_logbuf<char>;

} // namespace trlib

// Keeps the caller's last-error code before locking so that logging leaves it as it was; the lock
// is recursive, so a thread already holding it can log again.
LogLineGuard::LogLineGuard() : m_SavedLastError(platform::GetLastErrorCode()), m_Lock(&GetLogLineLock()) {
    m_Lock->lock();
}

LogLineGuard::~LogLineGuard() {
    // Unlocks first and then puts back the saved code, so nothing after the restore can change it.
    m_Lock->unlock();
    platform::SetLastErrorCode(m_SavedLastError);
}

std::ostream& WriteLogLineHeader(std::ostream& stream, const LogLineGuard& guard) {
    GetLogBuffer().m_LineLevel = guard.m_Level;
    const platform::LocalTime now = platform::GetLocalTimeNow();
    char time[48];
    // Gives month, day, hour, minute, second and milliseconds: March 7 at 14:05:09.042 reads
    // 0307.140509042.
    std::snprintf(time, sizeof time, "%.2d%.2d.%.2d%.2d%.2d%.3d", now.month, now.day, now.hour, now.minute,
                  now.second, now.milliseconds);
    switch (guard.m_Level) {
        case 0:
            return stream << time << " ERR  ";
        case 1:
            return stream << time << " log  ";
        case 2:
            return stream << time << " lg2  ";
        case 3:
            return stream << time << " lg3  ";
        // Level 10 writes a tagged time field followed by two tabs instead of a level tag; levels
        // other than 0 to 3 and 10 get the LOG tag.
        case 10:
            return stream << "LOG_TIME=" << time << "\t\t";
        default:
            return stream << time << " LOG  ";
    }
}

std::ostream& GetLogStream() {
    // A stream of its own over the standard error buffer, so formatting state set on it does not
    // touch std::cerr.
    static std::ostream stream(std::cerr.rdbuf());
    return stream;
}

trlib::logbuf& GetLogBuffer() {
    static trlib::logbuf buffer;
    return buffer;
}

platform::RecursiveLock& GetLogLineLock() {
    static platform::RecursiveLock lock;
    return lock;
}

void WriteLogLine(std::int32_t level, std::string_view text1, std::string_view text2) {
    LogLineGuard guard;
    guard.m_Level = level;
    std::ostream& stream = GetLogStream();
    WriteLogLineHeader(stream, guard);
    // std::endl flushes the line while the guard still holds the lock.
    stream << text1 << text2 << std::endl;
}

std::int32_t ReadLogFileSizeSetting() {
    const std::int32_t cached = g_CachedLogFileSize.load(std::memory_order_relaxed);
    const std::uint32_t now = platform::GetTickCountMs();
    // The unsigned subtraction stays right when the tick counter wraps: a read at 4294967000 and a
    // call at 200 give 496 ms.
    if (cached != 0 && now - g_CachedLogFileSizeTick.load(std::memory_order_relaxed) < kSettingCacheMs)
        return cached;
    const std::int32_t value =
        platform::ReadProfileInt(LogProfilePath(), "VUZOR", "LOGFileSize", kDefaultLogFileSize);
    g_CachedLogFileSizeTick.store(now, std::memory_order_relaxed);
    g_CachedLogFileSize.store(value, std::memory_order_relaxed);
    return value;
}

std::int32_t GetLogFileSizeLimit() {
    return ReadLogFileSizeSetting();
}

platform::OverrideSlot<std::string>& detail::LogProfilePathOverride() {
    static platform::OverrideSlot<std::string> slot;
    return slot;
}

// Clearing both values makes the next ReadLogFileSizeSetting read the profile again.
void detail::ForgetLogFileSizeSetting() {
    g_CachedLogFileSize.store(0, std::memory_order_relaxed);
    g_CachedLogFileSizeTick.store(0, std::memory_order_relaxed);
}
