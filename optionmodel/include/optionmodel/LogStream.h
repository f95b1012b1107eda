#pragma once
// The process-wide diagnostic log stream. A writer emits one line at a time: it takes the log-line lock with
// a LogLineGuard, writes the line header with WriteLogLineHeader (time stamp and level tag), writes its
// message, ends the line with std::endl (a line end and a flush) and lets the guard go. In the settings
// library the stream writes to the process's standard error output, without level filter and rotation.
//
// trlib::basic_logbuf is the log file buffer a deliverable may bind the stream to: it passes only lines
// whose level is at or below its threshold and rotates its file (name.0 .. name.N) when the file reaches
// the size limit of "VUZOR.ini" ([VUZOR] LOGFileSize, bytes, default 0xA00000).
#include "platform/Lock.h"
#include "platform/Override.h"

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

namespace trlib {

template <class CharT, class Traits = std::char_traits<CharT>>
class basic_logbuf : public std::basic_filebuf<CharT, Traits> {
public:
    using int_type = typename Traits::int_type;
    using base_type = std::basic_filebuf<CharT, Traits>;

    basic_logbuf() = default;
    ~basic_logbuf() override;

    // Opens m_FileName for appending (the choice of a deliverable that binds a log file). False on failure.
    bool OpenLogFile();

    std::int32_t m_Threshold = 0;       // highest line level that passes
    std::int32_t m_LineLevel = 1;       // level of the line being written, set by each line header
    std::string m_FileName;             // path of the log file
    std::int32_t m_LastBackupIndex = 1; // backups are name.0 .. name.N with N = this

protected:
    // A character of a line above the threshold is dropped and reported as written.
    int_type overflow(int_type c) override;
    // Characters of a line above the threshold are dropped and reported as written.
    std::streamsize xsputn(const CharT* s, std::streamsize count) override;
    // Flushes the file, then rotates it when its position reached GetLogFileSizeLimit. 0 on success, -1 when
    // the flush failed. Does nothing for a line above the threshold.
    int sync() override;

private:
    void Rotate();
};

using logbuf = basic_logbuf<char>;
extern template class basic_logbuf<char>;

} // namespace trlib

// One log line's hold on the log-line lock. Saves the thread's last-error value, enters the lock and starts
// at level 0; the destructor leaves the lock and restores the last-error value, so logging never changes
// the error the writer's caller sees.
class LogLineGuard {
public:
    LogLineGuard();
    ~LogLineGuard();
    LogLineGuard(const LogLineGuard&) = delete;
    LogLineGuard& operator=(const LogLineGuard&) = delete;

    std::uint32_t m_SavedLastError;
    platform::RecursiveLock* m_Lock;
    std::int32_t m_Level = 0; // may be set before the header is written
};

// Sets the log buffer's m_LineLevel to the guard's level and writes the header of that level: the local time
// as "%.2d%.2d.%.2d%.2d%.2d%.3d" (month, day, hour, minute, second, millisecond) followed by " ERR  " (0),
// " log  " (1), " lg2  " (2), " lg3  " (3) or " LOG  " (any other); level 10 writes "LOG_TIME=", the time
// and two tabs.
std::ostream& WriteLogLineHeader(std::ostream& stream, const LogLineGuard& guard);

// The process-wide log stream (bound to the standard error output's buffer), its log buffer (created with
// threshold 0, line level 1, no file name, backup index 1, and not bound to the stream) and the lock that
// makes header, message and line end of one line one unit.
std::ostream& GetLogStream();
trlib::logbuf& GetLogBuffer();
platform::RecursiveLock& GetLogLineLock();

// Writes one whole line at `level` to the log stream: guard, header, the texts in order, end of line.
void WriteLogLine(std::int32_t level, std::string_view text1, std::string_view text2 = {});

// The size limit of the log file in bytes: [VUZOR] LOGFileSize of "VUZOR.ini" (no folder: the platform's
// profile lookup decides where), default 0xA00000. A value other than 0 is cached for 60,000 ms of the tick
// count; 0 is read again at every call.
std::int32_t ReadLogFileSizeSetting();
std::int32_t GetLogFileSizeLimit();

namespace detail {
platform::OverrideSlot<std::string>& LogProfilePathOverride();
void ForgetLogFileSizeSetting();
} // namespace detail
// Test seam: while it lives, the size limit is read from the profile file at `path`; the cached value is
// forgotten when it starts and when it ends, so no value read from one file is answered for another.
class ScopedLogProfilePath {
public:
    explicit ScopedLogProfilePath(std::string path) : m_Path(detail::LogProfilePathOverride(), std::move(path)) {
        detail::ForgetLogFileSizeSetting();
    }
    ~ScopedLogProfilePath() { detail::ForgetLogFileSizeSetting(); }
    ScopedLogProfilePath(const ScopedLogProfilePath&) = delete;
    ScopedLogProfilePath& operator=(const ScopedLogProfilePath&) = delete;

private:
    platform::ScopedOverride<std::string> m_Path;
};
