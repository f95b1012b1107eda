#include "platform/Process.h"

#include <climits>
#include <unistd.h>

namespace platform {

namespace {
thread_local std::uint32_t t_LastError = 0;
}

std::uint32_t GetLastErrorCode() { return t_LastError; }
void SetLastErrorCode(std::uint32_t code) { t_LastError = code; }

namespace detail {

std::string SystemHostModulePath() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string{};
}

// Natively everything is linked into the program, so the own module is the program.
std::string SystemOwnModulePath() { return SystemHostModulePath(); }

// The native build plays Windows 10.
OsVersion SystemOsVersion() { return OsVersion{10, 0}; }

} // namespace detail
} // namespace platform
