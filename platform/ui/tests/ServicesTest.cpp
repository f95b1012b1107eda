// The application message box and the scripted form of the UI services.
#include "platform/ui/App.h"
#include "platform/ui/Services.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/SampleSheet.h"
#include "platform/ui/test/ScriptedServices.h"

#include <gtest/gtest.h>

#include <shlobj.h>

namespace {

using namespace platform::ui::test;

TEST(UiServices, AppMessageBoxesCarryTheTitleAndTheRunningDialogAsOwner) {
    ScriptedServices services;
    CWinApp app("Quillon RS");
    CSampleDialog dialog;
    int answer = 0;
    services.AnswerMessageBox(IDNO);
    ModalScript script;
    script.Then([&](CWnd& modal) {
        answer = platform::ui::AppMessageBox("question?", MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(services.messageBoxes.back().owner, modal.m_hWnd);
        modal.EndModalLoop(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(answer, IDNO);
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].text, "question?");
    EXPECT_EQ(services.messageBoxes[0].caption, "Quillon RS");
    EXPECT_EQ(services.messageBoxes[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
}

TEST(UiServices, WithoutAnApplicationTheBoxHasNoCaptionOfItsOwn) {
    ScriptedServices services;
    ASSERT_EQ(platform::ui::GetApp(), nullptr);
    services.AnswerMessageBox(IDOK);
    EXPECT_EQ(platform::ui::AppMessageBox("plain"), IDOK);
    EXPECT_EQ(services.messageBoxes[0].caption, "");
}

TEST(UiServices, FileDialogsAreAnsweredByScriptAndTheirRequestIsRecorded) {
    ScriptedServices services;
    services.AnswerFileDialog(platform::ui::FileDialogAnswer{"C:\\fav\\\x95\x5C.pfj", 1});
    CSampleDialog dialog;
    HWND running = nullptr;
    ModalScript script;
    script.Then([&](CWnd& modal) {
        running = modal.m_hWnd;
        ClickButton(modal, IDC_SAMPLE_OPEN);
        ClickButton(modal, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.m_OpenedFile, "C:\\fav\\\x95\x5C.pfj");
    ASSERT_EQ(services.fileDialogs.size(), 1u);
    EXPECT_FALSE(services.fileDialogs[0].save);
    EXPECT_EQ(services.fileDialogs[0].filter, "*.pfj|*.pfj|All files(*.*)|*.*|");
    EXPECT_EQ(services.fileDialogs[0].defaultExt, "pfj");
    EXPECT_EQ(services.fileDialogs[0].owner, running);
}

struct TitleCase {
    const char* path;
    const char* title;
};

constexpr TitleCase kTitleCases[] = {
    {"C:\\fav\\Office.pfj", "Office"},
    {"C:\\fav\\\x95\x5C.pfj", "\x95\x5C"}, // 表: its trail byte is a backslash byte
    {"C:\\\x95\x5C\\name.pfj", "name"},
    {"\x95\x5C\x8E\xA6", "\x95\x5C\x8E\xA6"}, // no folder, no extension
    {"C:\\a.b\\file", "file"},
    {"relative/dir/x.tar.gz", "x.tar"},
    {"C:\\dir\\.hidden", ".hidden"},
};

TEST(UiServices, FileTitlesNeverCutInsideADoubleByteCharacter) {
    for (const TitleCase& c : kTitleCases)
        EXPECT_EQ(platform::ui::FileTitleOf(c.path), c.title) << c.path;
}

TEST(UiServices, WaitCursorsNest) {
    ScriptedServices services;
    {
        platform::ui::CWaitCursor outer;
        {
            platform::ui::CWaitCursor inner;
            EXPECT_EQ(services.waitCursorDepth, 2);
        }
        EXPECT_EQ(services.waitCursorDepth, 1);
    }
    EXPECT_EQ(services.waitCursorDepth, 0);
    EXPECT_EQ(services.waitCursorRequests, 2);
}

TEST(UiServices, ShellAndHelpCallsAreRecordedNotMade) {
    ScriptedServices services;
    services.SetShellOpenResult(false);
    EXPECT_FALSE(
        platform::ui::Services().ShellOpen({nullptr, "open", "C:\\Help\\Manual.hta", "", "", SW_SHOWNA, 0}));
    EXPECT_TRUE(platform::ui::Services().ShowHelp({nullptr, "C:\\x.HLP", HELP_CONTEXTPOPUP, 10214}));
    platform::ui::Services().Beep(MB_ICONWARNING);
    ASSERT_EQ(services.shellOpens.size(), 1u);
    EXPECT_EQ(services.shellOpens[0].file, "C:\\Help\\Manual.hta");
    EXPECT_EQ(services.shellOpens[0].show, SW_SHOWNA);
    ASSERT_EQ(services.helpCalls.size(), 1u);
    EXPECT_EQ(services.helpCalls[0].data, 10214u);
    EXPECT_EQ(services.beeps, std::vector<UINT>{MB_ICONWARNING});
}

// The system's folder browser is the plain one, file-system folders only: no new-style dialog, which is a
// resizable window of its own (and would need COM set up in the caller's thread), and its OK button goes grey
// while a folder outside the file system is selected (the recycle bin) and comes back for a file-system
// folder (the Windows folder). The dialog is looked at as it is made and once it has initialised, then
// cancelled through its message queue.
HHOOK g_BrowserHook = nullptr;
HHOOK g_BrowserReadyHook = nullptr;
HWND g_Browser = nullptr;
LONG g_BrowserStyle = 0;
int g_OkOverBin = -1;    // IsWindowEnabled of OK with the recycle bin selected (-1: not looked at)
int g_OkOverFolder = -1; // and with the Windows folder selected

LRESULT CALLBACK CatchBrowser(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && g_Browser == nullptr) {
        const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
        if (create->lpszClass == MAKEINTRESOURCEW(32770) && create->hwndParent == nullptr) {
            g_Browser = reinterpret_cast<HWND>(wParam);
            g_BrowserStyle = create->style;
        }
    }
    return ::CallNextHookEx(g_BrowserHook, code, wParam, lParam);
}

// Selects the folder of the special-folder id in the browser; whether OK is enabled then.
int OkEnabledOver(int folder) {
    PIDLIST_ABSOLUTE pidl = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, folder, &pidl)) || pidl == nullptr)
        return -1;
    ::SendMessageA(g_Browser, BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(pidl));
    ::CoTaskMemFree(pidl);
    return ::IsWindowEnabled(::GetDlgItem(g_Browser, IDOK)) != FALSE ? 1 : 0;
}

LRESULT CALLBACK BrowserReady(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && g_Browser != nullptr && call->hwnd == g_Browser &&
        call->message == WM_INITDIALOG && g_OkOverBin < 0) {
        g_OkOverBin = OkEnabledOver(CSIDL_BITBUCKET);
        g_OkOverFolder = OkEnabledOver(CSIDL_WINDOWS);
        ::PostMessageW(g_Browser, WM_COMMAND, IDCANCEL, 0);
    }
    return ::CallNextHookEx(g_BrowserReadyHook, code, wParam, lParam);
}

TEST(UiServices, TheSystemsFolderBrowserIsThePlainOne) {
    g_BrowserHook = ::SetWindowsHookExW(WH_CBT, &CatchBrowser, nullptr, ::GetCurrentThreadId());
    g_BrowserReadyHook =
        ::SetWindowsHookExW(WH_CALLWNDPROCRET, &BrowserReady, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(g_BrowserHook, nullptr);
    ASSERT_NE(g_BrowserReadyHook, nullptr);
    platform::ui::FolderDialogCall call;
    call.title = "folder";
    const std::optional<std::string> chosen = platform::ui::Services().AskFolder(call);
    ::UnhookWindowsHookEx(g_BrowserReadyHook);
    ::UnhookWindowsHookEx(g_BrowserHook);
    EXPECT_FALSE(chosen.has_value()) << "cancelled";
    ASSERT_NE(g_Browser, nullptr) << "the browser was shown";
    EXPECT_EQ(g_BrowserStyle & WS_THICKFRAME, 0) << "a resizable window is the new-style browser";
    EXPECT_EQ(g_OkOverBin, 0) << "OK stays enabled over a folder outside the file system";
    EXPECT_EQ(g_OkOverFolder, 1) << "OK is disabled over a file-system folder";
}

} // namespace
