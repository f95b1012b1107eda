/*
 * Each getter returns its override when one is set and otherwise asks the system.
 */
#include "platform/Process.h"

namespace platform {

namespace detail {
std::string SystemHostModulePath();
std::string SystemOwnModulePath();
OsVersion SystemOsVersion();

OverrideSlot<std::string>& HostModulePathOverride() {
    static OverrideSlot<std::string> slot;
    return slot;
}
OverrideSlot<std::string>& OwnModulePathOverride() {
    static OverrideSlot<std::string> slot;
    return slot;
}
OverrideSlot<OsVersion>& OsVersionOverride() {
    static OverrideSlot<OsVersion> slot;
    return slot;
}
} // namespace detail

std::string GetHostModulePath() {
    // An empty override counts as unset, so no override can force an empty path.
    std::string forced = detail::HostModulePathOverride().Get();
    return !forced.empty() ? forced : detail::SystemHostModulePath();
}

std::string GetOwnModulePath() {
    std::string forced = detail::OwnModulePathOverride().Get();
    return !forced.empty() ? forced : detail::SystemOwnModulePath();
}

OsVersion GetOsVersion() {
    const OsVersion forced = detail::OsVersionOverride().Get();
    // A major version of 0 marks the override as unset, so major 0 itself can never be forced.
    return forced.major != 0 ? forced : detail::SystemOsVersion();
}

} // namespace platform
