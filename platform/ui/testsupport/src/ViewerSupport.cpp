/*
 * Lets a viewer program report its window to the screenshot script. ArmViewerWindow stores the
 * ready file and the scripted steps in state shared with the idle hook it returns, and starts a
 * thread timer whose TimeUp ends the current modal loop. At each idle moment, the hook runs the
 * next step if one is left. Once no step is left, it centres and draws the modal window and writes
 * its rectangle, once only. ScopedLibraryResources swaps the current resource module for the
 * settings library's module and restores the viewer's own module when it ends.
 */
#include "platform/ui/test/ViewerSupport.h"

#include "platform/Language.h"
#include "platform/ui/Window.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

namespace platform::ui::test {

namespace {

// Shared between the hook and the timer callback, so one armed watcher at a time is served.
std::string g_ReadyFile;
bool g_ReadyWritten = false;
std::deque<std::function<void(CWnd&)>> g_Steps;

void WriteReadyFile(CWnd& window) {
    if (g_ReadyWritten || g_ReadyFile.empty())
        return;
    g_ReadyWritten = true;
    RECT rect{};
    window.GetWindowRect(&rect);
    // A file that cannot be opened is passed over. A window at (100,50)-(500,350) is written as
    // "100 50 400 300".
    if (FILE* file = std::fopen(g_ReadyFile.c_str(), "w")) {
        std::fprintf(file, "%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
                     rect.bottom - rect.top);
        std::fclose(file);
    }
}

void CALLBACK TimeUp(HWND, UINT, UINT_PTR, DWORD) {
    // Ends whichever modal loop is current when time is up. When no modal loop is running, nothing
    // happens.
    if (CWnd* modal = platform::ui::GetCurrentModalWindow())
        modal->EndModalLoop(IDCANCEL);
}

} // namespace

bool TakeViewerOptions(std::vector<std::string>& args, std::string& readyFile, unsigned& seconds) {
    // Taken off in pairs while the first argument begins with "--". A lone trailing "--ready" has
    // no value, so it stays in args and the result is still true.
    while (args.size() >= 2 && args[0].rfind("--", 0) == 0) {
        if (args[0] == "--ready")
            readyFile = args[1];
        else if (args[0] == "--seconds")
            seconds = static_cast<unsigned>(std::strtoul(args[1].c_str(), nullptr, 10));
        else
            return false;
        args.erase(args.begin(), args.begin() + 2);
    }
    return true;
}

platform::ui::ScopedModalIdleHook ArmViewerWindow(const std::string& readyFile, unsigned seconds) {
    return ArmViewerWindow(readyFile, seconds, {});
}

platform::ui::ScopedModalIdleHook ArmViewerWindow(const std::string& readyFile, unsigned seconds,
                                                  std::vector<std::function<void(CWnd&)>> steps) {
    // Resetting the flag lets a new watcher write its ready file again.
    g_ReadyFile = readyFile;
    g_ReadyWritten = false;
    g_Steps.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
    ::SetTimer(nullptr, 0, seconds * 1000, &TimeUp);
    return platform::ui::ScopedModalIdleHook([](CWnd& modal) {
        if (!g_Steps.empty()) {
            // Taken off first: the step may open a dialog whose idle moments run the next steps.
            const std::function<void(CWnd&)> step = std::move(g_Steps.front());
            g_Steps.pop_front();
            // Nothing is drawn in an idle moment that runs a step. The window is written out at a
            // later idle moment, after the last step has run.
            step(modal);
            return;
        }
        // Once written, later idle moments leave the window alone, so a person can move it.
        if (g_ReadyWritten)
            return;
        modal.CenterWindow();
        // Drawn at once, before the rectangle is written, so the script never takes a picture of
        // an undrawn window.
        modal.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
        WriteReadyFile(modal);
    });
}

std::string BesideViewer(const std::string& name) {
    const std::string viewer = platform::GetHostModulePath();
    return viewer.substr(0, viewer.find_last_of("\\/") + 1) + name;
}

// Members start in their declared order, so the own-path override is in place before the resource
// module is selected.
ScopedLibraryResources::ScopedLibraryResources(const std::string& libraryPath)
    : m_OwnPath(libraryPath), m_Module(platform::SelectResourceModule(libraryPath)) {
    platform::SetResourceInstance(m_Module);
}

ScopedLibraryResources::~ScopedLibraryResources() {
    // The own module is made current again before the library's module is freed, so a freed module
    // is never the current one.
    platform::SetResourceInstance(platform::GetOwnResourceModule());
    platform::FreeResourceModule(m_Module);
}

} // namespace platform::ui::test
