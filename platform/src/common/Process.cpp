#include "platform/Process.h"

#include <mutex>

namespace platform {

namespace detail {
std::string SystemHostModulePath();
std::string SystemOwnModulePath();
OsVersion SystemOsVersion();
} // namespace detail

namespace {
std::mutex g_ProcessMutex;
std::string g_HostPathOverride;
std::string g_OwnPathOverride;
OsVersion g_OsVersionOverride;
} // namespace

void SetHostModulePathForTest(std::string path) {
    std::lock_guard lock(g_ProcessMutex);
    g_HostPathOverride = std::move(path);
}
void SetOwnModulePathForTest(std::string path) {
    std::lock_guard lock(g_ProcessMutex);
    g_OwnPathOverride = std::move(path);
}
void SetOsVersionForTest(unsigned major, unsigned minor) {
    std::lock_guard lock(g_ProcessMutex);
    g_OsVersionOverride = OsVersion{major, minor};
}

std::string GetHostModulePath() {
    {
        std::lock_guard lock(g_ProcessMutex);
        if (!g_HostPathOverride.empty())
            return g_HostPathOverride;
    }
    return detail::SystemHostModulePath();
}

std::string GetOwnModulePath() {
    {
        std::lock_guard lock(g_ProcessMutex);
        if (!g_OwnPathOverride.empty())
            return g_OwnPathOverride;
    }
    return detail::SystemOwnModulePath();
}

OsVersion GetOsVersion() {
    {
        std::lock_guard lock(g_ProcessMutex);
        if (g_OsVersionOverride.major != 0)
            return g_OsVersionOverride;
    }
    return detail::SystemOsVersion();
}

} // namespace platform
