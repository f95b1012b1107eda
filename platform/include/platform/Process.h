#pragma once
// Facts of the running process: the thread's last error, module paths, the OS version.
#include <cstdint>
#include <string>

namespace platform {

std::uint32_t GetLastErrorCode();
void SetLastErrorCode(std::uint32_t code);

// Full path of the host program's executable (the process that loaded us).
std::string GetHostModulePath();
// Full path of the binary this code is linked into (the DLL on Windows).
std::string GetOwnModulePath();
// Test seams: replace the answers above; empty text restores the real ones.
void SetHostModulePathForTest(std::string path);
void SetOwnModulePathForTest(std::string path);

struct OsVersion {
    unsigned major = 0;
    unsigned minor = 0;
};
OsVersion GetOsVersion();
void SetOsVersionForTest(unsigned major, unsigned minor); // 0, 0 restores the real one

} // namespace platform
