#pragma once
// The application object of a user-interface module: one per module, created with the module and started
// by its entry point. It chooses the module's resource module and owns the application message boxes.
#include "resources/StringIds.h"

#include <windows.h>

#include <string>
#include <string_view>

class CWnd;

class CWinApp {
public:
    // appName null: the title is string AppTitleStringId of the module's own resources.
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    static constexpr UINT AppTitleStringId = IDS_APP_TITLE;

    HINSTANCE m_hInstance = nullptr; // the module itself
    CWnd* m_pMainWnd = nullptr;      // not owned
    std::string m_AppName;           // title of the application message boxes
    std::string m_HelpFilePath;      // the module's path with the extension ".HLP" (DefaultHelpFilePath)

    // Run once by the module's entry point when it is loaded: takes the module's title and help path,
    // then InitInstance. False when InitInstance failed.
    bool StartModule(HINSTANCE module);
    // Run when the module is unloaded: ExitInstance.
    int StopModule();

    // Base: asks LoadAppLangResourceDLL for a language resource library and, when it gets one, makes it the
    // resource module. Answers TRUE.
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Shows an application message box (text, MB_* type, help context) and answers the button pressed. The
    // base: owner from FindMessageBoxOwner, the application title as caption, through the UI services.
    virtual int DoMessageBox(const std::string& text, UINT type, UINT helpId);
    // Base: no language resource library of its own (the framework has no search of its own).
    virtual HINSTANCE LoadAppLangResourceDLL();

    // The owner the framework picks for a message box: the innermost window of this thread that runs a
    // modal loop of ours, else the thread's active window (its top-level window), else none.
    static HWND FindMessageBoxOwner();
};

namespace platform::ui {

// The module's application object, or null.
CWinApp* GetApp();

// The framework's help-file path of a module: the module's path with its extension replaced by ".HLP".
std::string DefaultHelpFilePath(std::string_view modulePath);

// A message box through the application (CWinApp::DoMessageBox); without an application object the
// framework's choice of owner and no caption.
int AppMessageBox(const std::string& text, UINT type = MB_OK, UINT helpId = 0);
// The same with a string of the current resource module.
int AppMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = 0);

// The framework's texts (string table of the platform layer).
inline constexpr UINT IdsParseInteger = IDS_PARSE_INTEGER;       // a number field holds no integer
inline constexpr UINT IdsUnexpectedError = IDS_UNEXPECTED_ERROR; // an operation ended by an internal error

// Tells the user that the current operation was ended by an unexpected error.
void ReportUnexpectedError();

} // namespace platform::ui
