/*
 * Routes the UI layer's requests for system dialogs, beeps, shell launching, help and the wait
 * cursor through the UiServices interface. SystemServices forwards each request to the matching
 * ANSI Win32 call and turns empty strings into null arguments, so the system falls back to its own
 * defaults. Services() returns a test override from the slot when one is set, and otherwise a
 * single SystemServices built on first use. The wait-cursor nesting count lives in that one
 * object, so paired on and off calls from different callers nest.
 */
#include "platform/ui/Services.h"

#include "platform/Files.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <vector>

namespace platform::ui {

namespace {

// The system's own services.
class SystemServices final : public UiServices {
public:
    void Beep(UINT type) override { ::MessageBeep(type); }

    // Returns nullopt when the user cancels or the dialog fails. Otherwise it returns the chosen
    // path and the filter index the user left selected.
    std::optional<FileDialogAnswer> AskFileName(const FileDialogCall& call) override {
        // "a|b|c|d|" -> "a\0b\0c\0d\0\0"
        std::string filter = call.filter;
        // Without this, a filter written as "Text|*.txt" would leave its last pattern without the
        // NUL that ends it before the final terminator.
        if (!filter.empty() && filter.back() != '|')
            filter.push_back('|');
        for (char& c : filter)
            if (c == '|')
                c = '\0';
        // std::string keeps its own terminator after this one, so the buffer ends in the double
        // NUL that marks the end of the list.
        filter.push_back('\0');
        // The buffer is four MAX_PATH lengths and starts with the suggested name. copy stops one
        // char short, so the last char always stays NUL and a longer suggested name is cut off.
        std::vector<char> file(MAX_PATH * 4, '\0');
        call.fileName.copy(file.data(), file.size() - 1);
        OPENFILENAMEA ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = call.owner;
        // The caller's filter is tested, not the rebuilt one, because the rebuilt one always holds
        // at least one NUL.
        ofn.lpstrFilter = call.filter.empty() ? nullptr : filter.c_str();
        ofn.nFilterIndex = static_cast<DWORD>(call.filterIndex);
        ofn.lpstrFile = file.data();
        ofn.nMaxFile = static_cast<DWORD>(file.size());
        ofn.lpstrInitialDir = call.initialDir.empty() ? nullptr : call.initialDir.c_str();
        ofn.lpstrTitle = call.title.empty() ? nullptr : call.title.c_str();
        ofn.lpstrDefExt = call.defaultExt.empty() ? nullptr : call.defaultExt.c_str();
        ofn.Flags = call.flags;
        const BOOL ok = call.save ? ::GetSaveFileNameA(&ofn) : ::GetOpenFileNameA(&ofn);
        if (!ok)
            return std::nullopt;
        // The path is read up to its first NUL, and nFilterIndex now holds the filter the user
        // picked.
        return FileDialogAnswer{std::string(file.data()), static_cast<int>(ofn.nFilterIndex)};
    }

    std::optional<std::string> AskFolder(const FolderDialogCall& call) override {
        char display[MAX_PATH] = {};
        BROWSEINFOA info{};
        info.hwndOwner = call.owner;
        info.pszDisplayName = display;
        info.lpszTitle = call.title.empty() ? nullptr : call.title.c_str();
        info.ulFlags = BIF_RETURNONLYFSDIRS; // the plain browser: file-system folders only
        info.lpfn = &BrowseCallback;
        // The initial folder travels as the callback's data. The pointer stays valid because the
        // browser runs inside this call while call is alive.
        info.lParam = reinterpret_cast<LPARAM>(call.initialFolder.c_str());
        PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderA(&info);
        if (chosen == nullptr)
            return std::nullopt;
        char path[MAX_PATH] = {};
        // The item list from the browser is freed right after its path is read, before the failure
        // check, so it is freed on both outcomes.
        const BOOL ok = ::SHGetPathFromIDListA(chosen, path);
        ::CoTaskMemFree(chosen);
        if (!ok)
            return std::nullopt;
        return std::string(path);
    }

    // An empty verb, parameter list or directory becomes null, so the shell uses its default verb
    // and directory. The file is always passed as given.
    bool ShellOpen(const ShellOpenCall& call) override {
        SHELLEXECUTEINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = call.mask;
        info.hwnd = call.owner;
        info.lpVerb = call.verb.empty() ? nullptr : call.verb.c_str();
        info.lpFile = call.file.c_str();
        info.lpParameters = call.parameters.empty() ? nullptr : call.parameters.c_str();
        info.lpDirectory = call.directory.empty() ? nullptr : call.directory.c_str();
        info.nShow = call.show;
        return ::ShellExecuteExA(&info) != FALSE;
    }

    bool ShowHelp(const HelpCall& call) override {
        return ::WinHelpA(call.owner, call.helpFile.c_str(), call.command, call.data) != FALSE;
    }

    // Calls nest. Only the first on sets the wait cursor and remembers the cursor it replaced.
    // Only the off that brings the count back to zero restores it, falling back to the arrow when
    // nothing was remembered. An off with no matching on is ignored.
    void SetWaitCursor(bool on) override {
        if (on) {
            if (m_WaitCount++ == 0)
                m_Restore = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
        } else if (m_WaitCount > 0 && --m_WaitCount == 0) {
            ::SetCursor(m_Restore != nullptr ? m_Restore : ::LoadCursorA(nullptr, IDC_ARROW));
        }
    }

private:
    // At BFFM_INITIALIZED the selection moves to the folder text carried in data. TRUE tells the
    // dialog that data is a path string, not an item list. An empty or missing folder leaves the
    // default selection.
    static int CALLBACK BrowseCallback(HWND hwnd, UINT message, LPARAM, LPARAM data) {
        const auto* initial = reinterpret_cast<const char*>(data);
        if (message == BFFM_INITIALIZED && initial != nullptr && *initial != '\0')
            ::SendMessageA(hwnd, BFFM_SETSELECTIONA, TRUE, data);
        return 0;
    }

    int m_WaitCount = 0;
    HCURSOR m_Restore = nullptr;
};

SystemServices& System() {
    static SystemServices services;
    return services;
}

// constinit makes the slot ready before any dynamic initialisation, so Services() can be called
// from other static initialisers.
constinit OverrideSlot<UiServices*> g_TestServices;

} // namespace

OverrideSlot<UiServices*>& detail::ServicesOverride() {
    return g_TestServices;
}

// The override is read on every call, so a test that sets or clears it takes effect at once.
UiServices& Services() {
    UiServices* test = g_TestServices.Get();
    return test != nullptr ? *test : System();
}

std::string FileTitleOf(const std::string& path) {
    // A name that starts with its only "." is all title.
    std::string base = platform::BaseNameOf(path);
    return base.empty() ? platform::FileNameOf(path) : base;
}

} // namespace platform::ui
