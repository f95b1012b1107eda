#pragma once
// User-facing system services that block or leave the process: beeps, the common file dialogs, the folder
// picker, shell open, context help and the wait cursor. Production uses the real system calls; a test installs
// its own implementation (scripted answers, recorded calls) so that no real modal box ever waits for a person.
// Message boxes have one seam for the whole system, platform::ShowOwnedMessageBox (platform/MessageBox.h);
// windows reach it through AppMessageBox (App.h), which adds the owner and the application's title.
#include "platform/MessageBox.h"

#include <windows.h>

#include <optional>
#include <string>

namespace platform::ui {

// A message box as the test services record it.
using MessageBoxCall = platform::MessageBoxRequest;

struct FileDialogCall {
    bool save = false; // false: open
    HWND owner = nullptr;
    std::string title;      // empty: the system's
    std::string filter;     // pairs "description|pattern|", e.g. "*.pfj|*.pfj|All files(*.*)|*.*|"
    int filterIndex = 0;    // 1-based; 0 takes the first
    std::string defaultExt; // without the dot
    std::string fileName;   // initial file name
    std::string initialDir;
    DWORD flags = 0; // OFN_* flags
};

struct FileDialogAnswer {
    std::string path; // full path of the chosen file
    int filterIndex = 0;
};

struct FolderDialogCall {
    HWND owner = nullptr;
    std::string title;
    std::string initialFolder;
};

struct ShellOpenCall {
    HWND owner = nullptr;
    std::string verb; // "open"
    std::string file;
    std::string parameters;
    std::string directory;
    int show = SW_SHOWNORMAL;
    ULONG mask = 0; // SEE_MASK_* flags
};

struct HelpCall {
    HWND owner = nullptr;
    std::string helpFile;
    UINT command = 0; // HELP_CONTEXTPOPUP, HELP_CONTEXT, ...
    ULONG_PTR data = 0;
};

class UiServices {
public:
    virtual ~UiServices() = default;
    virtual void Beep(UINT type) = 0; // MessageBeep
    // nullopt when the user cancelled (or the dialog failed).
    virtual std::optional<FileDialogAnswer> AskFileName(const FileDialogCall& call) = 0;
    virtual std::optional<std::string> AskFolder(const FolderDialogCall& call) = 0;
    virtual bool ShellOpen(const ShellOpenCall& call) = 0;
    virtual bool ShowHelp(const HelpCall& call) = 0;
    // Nested: the cursor is the wait cursor while at least one request is on.
    virtual void SetWaitCursor(bool on) = 0;
};

// The services in use: the system's unless a test installed its own.
UiServices& Services();

namespace detail {
OverrideSlot<UiServices*>& ServicesOverride();
}
// Test seam: while it lives, `services` serve the whole process (the caller keeps them alive that long).
class ScopedServices : ScopedOverride<UiServices*> {
public:
    explicit ScopedServices(UiServices& services) : ScopedOverride(detail::ServicesOverride(), &services) {}
};

// The file name of a path without its folder and extension (what the file dialogs call the file title).
std::string FileTitleOf(const std::string& path);

// Shows the wait cursor for a scope.
class CWaitCursor {
public:
    CWaitCursor() { Services().SetWaitCursor(true); }
    ~CWaitCursor() { Services().SetWaitCursor(false); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

} // namespace platform::ui
