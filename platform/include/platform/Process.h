#pragma once
// Facts of the running process: the thread's last error, module paths, the OS version.
#include "platform/Override.h"

#include <cstdint>
#include <string>

namespace platform {

std::uint32_t GetLastErrorCode();
void SetLastErrorCode(std::uint32_t code);

// Full path of the host program's executable (the process that loaded us).
std::string GetHostModulePath();
// Full path of the binary this code is linked into (the DLL on Windows).
std::string GetOwnModulePath();

struct OsVersion {
    unsigned major = 0;
    unsigned minor = 0;
};
OsVersion GetOsVersion();

namespace detail {
OverrideSlot<std::string>& HostModulePathOverride();
OverrideSlot<std::string>& OwnModulePathOverride();
OverrideSlot<OsVersion>& OsVersionOverride();
} // namespace detail

// Test seams: while one lives, the answer above is the given one.
class ScopedHostModulePath : ScopedOverride<std::string> {
public:
    explicit ScopedHostModulePath(std::string path)
        : ScopedOverride(detail::HostModulePathOverride(), std::move(path)) {}
};
class ScopedOwnModulePath : ScopedOverride<std::string> {
public:
    explicit ScopedOwnModulePath(std::string path)
        : ScopedOverride(detail::OwnModulePathOverride(), std::move(path)) {}
};
class ScopedOsVersion : ScopedOverride<OsVersion> {
public:
    ScopedOsVersion(unsigned major, unsigned minor)
        : ScopedOverride(detail::OsVersionOverride(), OsVersion{major, minor}) {}
};

} // namespace platform
