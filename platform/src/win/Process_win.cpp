/*
 * Wraps the Win32 last-error value, the paths of the host executable and of the module this code
 * is linked into, and the OS version as the kernel reports it.
 */
#include "platform/Process.h"

#include <windows.h>

// The linker supplies __ImageBase as the header of the module this code is linked into, and its
// address serves as that module's handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace platform {

std::uint32_t GetLastErrorCode() { return ::GetLastError(); }
void SetLastErrorCode(std::uint32_t code) { ::SetLastError(code); }

namespace detail {

namespace {
std::string ModulePath(HMODULE module) {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameA(module, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0)
            return {};
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        // GetModuleFileNameA answers the full buffer size when it has to cut the name, so the
        // buffer doubles until n comes out smaller.
        path.resize(path.size() * 2);
    }
}
} // namespace

// A null module stands for the executable that started the process.
std::string SystemHostModulePath() { return ModulePath(nullptr); }
std::string SystemOwnModulePath() { return ModulePath(reinterpret_cast<HMODULE>(&__ImageBase)); }

OsVersion SystemOsVersion() {
    // GetVersionEx answers what the manifest allows; the kernel's own answer is the true one.
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (HMODULE ntdll = ::GetModuleHandleA("ntdll.dll")) {
        if (auto fn = reinterpret_cast<RtlGetVersionFn>(
                reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")));
            fn && fn(&info) == 0)
            return OsVersion{info.dwMajorVersion, info.dwMinorVersion};
    }
    // If ntdll or RtlGetVersion cannot be found, or the call fails, a default OsVersion comes
    // back.
    return OsVersion{};
}

} // namespace detail
} // namespace platform
