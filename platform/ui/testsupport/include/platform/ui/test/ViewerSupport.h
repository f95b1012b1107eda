#pragma once
// What the viewer programs of scripts/screenshot.sh share: their options (--ready FILE, --seconds N), the
// window watcher that tells the script where the shown window is once it is drawn, the time limit, and the
// settings library's resources for the user's interface language.
#include "platform/Process.h"
#include "platform/Strings.h"
#include "platform/ui/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::ui::test {

// Takes the leading "--ready FILE" and "--seconds N" options off args. False on an unknown option.
bool TakeViewerOptions(std::vector<std::string>& args, std::string& readyFile, unsigned& seconds);
// Once the modal window is up and idle: centres it, draws it and writes its screen rectangle ("left top
// width height") to readyFile (nothing for an empty name). Ends the modal loop after `seconds`. The watcher
// lasts as long as the returned hook.
[[nodiscard]] platform::ui::ScopedModalIdleHook ArmViewerWindow(const std::string& readyFile,
                                                                unsigned seconds);
// The same after steps a person takes first: each step runs once, in order, when a modal loop is idle, with
// the window that runs modally (a step that opens a dialog runs the next steps in it); the window that is
// modal and idle after the last step is the one shown.
[[nodiscard]] platform::ui::ScopedModalIdleHook
ArmViewerWindow(const std::string& readyFile, unsigned seconds,
                std::vector<std::function<void(CWnd&)>> steps);

// The file `name` in the viewer program's own folder.
std::string BesideViewer(const std::string& name);

// The resources of the settings library for the user's interface language, as the library picks them when it
// starts (platform::SelectResourceModule: the English module beside it for any language but Japanese), with
// the viewer standing in for the library at `libraryPath` while this lives. The viewer's own resources come
// back when it ends.
class ScopedLibraryResources {
public:
    explicit ScopedLibraryResources(const std::string& libraryPath);
    ~ScopedLibraryResources();
    ScopedLibraryResources(const ScopedLibraryResources&) = delete;
    ScopedLibraryResources& operator=(const ScopedLibraryResources&) = delete;

    // Whether the English module was taken: a viewer then shows its sample texts in ASCII, as an English
    // user's data would be.
    bool English() const { return m_Module != platform::GetOwnResourceModule(); }

private:
    platform::ScopedOwnModulePath m_OwnPath;
    platform::ResourceModule m_Module;
};

} // namespace platform::ui::test
