// Holds the Wine desktop of a test run.
//
// Wine starts its desktop process for the first program of a prefix that uses windows, and ends it about a
// second after the last such program has ended. The desktop process inherits the output of the program that
// started it, so a test program that happens to start it is counted as running by CTest until the desktop
// ends: under a run of many programs, that is the end of the whole run. Started before the tests, with its
// output going nowhere, this program starts the desktop and keeps it until the run stops its wineserver.
//
//   desktopkeeper.exe          starts the desktop, tells it is up, then waits until Wine ends it
//   desktopkeeper.exe --wait   returns when a keeper of this prefix has the desktop up (0), or 1 when none
//                              has after half an hour (the guard only keeps a run from hanging; the run's
//                              script also stops waiting when the keeper itself has ended)
#include <windows.h>

#include <cstring>

namespace {
constexpr const char* kReadyEvent = "MorvekDesktopKeeperReady";
constexpr DWORD kWaitGuardMs = 30 * 60 * 1000;
} // namespace

int main(int argc, char** argv) {
    // Manual reset, so that every waiter, before or after, sees it.
    HANDLE ready = ::CreateEventA(nullptr, TRUE, FALSE, kReadyEvent);
    if (ready == nullptr)
        return 2;
    if (argc > 1 && std::strcmp(argv[1], "--wait") == 0)
        return ::WaitForSingleObject(ready, kWaitGuardMs) == WAIT_OBJECT_0 ? 0 : 1;
    // The desktop window exists once this returns: Wine has started the desktop process for this program.
    if (::GetDesktopWindow() == nullptr)
        return 3;
    ::SetEvent(ready);
    ::Sleep(INFINITE);
    return 0;
}
