/*
 * Keeps one process-wide pointer to the most recently constructed CWinApp, which GetApp returns.
 * StartModule stores the module handle, takes the app name from a resource string if none was
 * given, sets the help path next to the module file, then runs InitInstance. StopModule runs
 * ExitInstance. AppMessageBox goes through the current app's DoMessageBox, or shows an owned box
 * without the app name when no app exists.
 */
#include "platform/ui/App.h"

#include "platform/Files.h"
#include "platform/Strings.h"
#include "platform/ui/Services.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <vector>

namespace {
CWinApp* g_App = nullptr;
} // namespace

CWinApp::CWinApp(const char* appName) {
    if (appName != nullptr)
        m_AppName = appName;
    // The newest instance replaces any earlier one. The destructor clears the pointer only if it
    // still points here, so destroying an older app leaves a newer one registered.
    g_App = this;
}

CWinApp::~CWinApp() {
    if (g_App == this)
        g_App = nullptr;
}

bool CWinApp::StartModule(HINSTANCE module) {
    m_hInstance = module;
    if (m_AppName.empty())
        m_AppName = platform::LoadResString(module, AppTitleStringId);
    std::vector<char> path(MAX_PATH + 1, '\0');
    const DWORD length = ::GetModuleFileNameA(module, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer size means the path was truncated, so the help path is left
    // unset.
    if (length > 0 && length < path.size())
        m_HelpFilePath = platform::ui::DefaultHelpFilePath(std::string_view(path.data(), length));
    return InitInstance() != FALSE;
}

int CWinApp::StopModule() {
    return ExitInstance();
}

BOOL CWinApp::InitInstance() {
    if (HINSTANCE language = LoadAppLangResourceDLL())
        platform::SetResourceInstance(language);
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

HINSTANCE CWinApp::LoadAppLangResourceDLL() {
    return nullptr;
}

HWND CWinApp::FindMessageBoxOwner() {
    // Prefers a live modal window as owner. Otherwise it uses the root of the active window, or
    // the active window itself if it has no root.
    if (CWnd* modal = platform::ui::GetCurrentModalWindow(); modal != nullptr && ::IsWindow(modal->m_hWnd))
        return modal->m_hWnd;
    HWND active = ::GetActiveWindow();
    if (active == nullptr)
        return nullptr;
    HWND top = ::GetAncestor(active, GA_ROOT);
    return top != nullptr ? top : active;
}

int CWinApp::DoMessageBox(const std::string& text, UINT type, UINT) {
    return platform::ShowOwnedMessageBox(FindMessageBoxOwner(), text, type, m_AppName);
}

namespace platform::ui {

CWinApp* GetApp() {
    return g_App;
}

std::string DefaultHelpFilePath(std::string_view modulePath) {
    return platform::FolderPartOf(modulePath) + platform::BaseNameOf(modulePath) + ".HLP";
}

int AppMessageBox(const std::string& text, UINT type, UINT helpId) {
    if (CWinApp* app = GetApp())
        return app->DoMessageBox(text, type, helpId);
    return platform::ShowOwnedMessageBox(CWinApp::FindMessageBoxOwner(), text, type);
}

int AppMessageBox(UINT stringId, UINT type, UINT helpId) {
    return AppMessageBox(platform::LoadResString(stringId), type, helpId);
}

void ReportUnexpectedError() {
    AppMessageBox(IdsUnexpectedError, MB_ICONERROR);
}

} // namespace platform::ui
