#include "settingsui/PrintOptionSettingApp.h"

#include "platform/Language.h"
#include "platform/Strings.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Services.h"
#include "platform/ui/Window.h"

#include <vector>

namespace {
constexpr DWORD kPathBuffer = 261; // MAX_PATH + 1: a path of up to 260 characters and its terminator
} // namespace

HINSTANCE LoadEnglishSatellite(HMODULE module) {
    if (platform::PrimaryLanguageOf(platform::GetUserUILanguage()) == platform::kLangJapanese)
        return nullptr;
    std::vector<char> path(kPathBuffer, '\0');
    const DWORD length = ::GetModuleFileNameA(module, path.data(), kPathBuffer);
    if (length == 0 || length >= kPathBuffer) // failed, or cut short: longer than 260 characters
        return nullptr;
    std::string file(path.data(), length);
    // The long form of the name; a failure (or a long form that does not fit) keeps the path as it was.
    std::vector<char> longPath(kPathBuffer, '\0');
    const DWORD longLength = ::GetLongPathNameA(file.c_str(), longPath.data(), kPathBuffer);
    if (longLength > 0 && longLength <= 260)
        file.assign(longPath.data(), longLength);
    // Loaded for its resources only: no code of the resource library runs in this process.
    const auto satellite = platform::LoadResourceModule(platform::AppendResourceModuleSuffix(file));
    return static_cast<HINSTANCE>(const_cast<void*>(satellite));
}

BOOL CPrintOptionSettingApp::InitInstance() {
    CWinApp::InitInstance();
    platform::SetResourceInstance(platform::ui::ResourceHandle());
    return TRUE;
}

int CPrintOptionSettingApp::ExitInstance() {
    return CWinApp::ExitInstance();
}

HINSTANCE CPrintOptionSettingApp::LoadAppLangResourceDLL() {
    return LoadEnglishSatellite(m_hInstance);
}

int CPrintOptionSettingApp::DoMessageBox(const std::string& text, UINT type, UINT helpId) {
    if (FindMessageBoxOwner() == nullptr && m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
        return platform::ShowOwnedMessageBox(m_pMainWnd->m_hWnd, text, type, m_AppName);
    return CWinApp::DoMessageBox(text, type, helpId);
}
