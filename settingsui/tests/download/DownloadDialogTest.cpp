// The profile download dialog driven as a user would: the fields it starts with, the checks of OK with their
// messages and focus, the reuse of a stored printer number, and whole runs of the three downloads.
#include "settingsui/ProfileDownloadDialog.h"

#include "settingsui/Download.h"
#include "settingsui/DownloadResource.h"

#include "DownloadTestSupport.h"
#include "HttpTestServer.h"

#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

namespace settingsui::test {
namespace {

using platform::ui::test::ClickButton;
using platform::ui::test::ItemText;
using platform::ui::test::ModalScript;
using platform::ui::test::ScriptedServices;
using platform::ui::test::SetEditText;
using testsupport::Cp932;

// Three CRLF-terminated lines that the server sends before a profile's body. The runs expect the
// stored file without them, so they are dropped before the file is written.
const std::string kHeadLines = "h1\r\nh2\r\nh3\r\n";

class DownloadDialog : public ::testing::Test {
protected:
    // Creates the profile folder under the scratch root and points the dialog at the prof, spot
    // and user folders. The existing names are passed by pointer. Because they are declared before
    // the dialog, they are built earlier and destroyed later.
    DownloadDialog() {
        CreateDirectoryA((root / "prof").c_str(), nullptr);
        dialog.SetFolders(root / "prof", root / "spot", root / "user");
        dialog.SetExistingNames(&existing);
    }
    // The name is used exactly as typed, so "Office." maps to "Office..cps".
    std::string Profile(const std::string& name) const { return root / ("prof\\" + name + ".cps"); }

    ScratchFolder root;
    ScriptedServices services;
    // Typing either of these names counts as an already registered profile and brings up the
    // overwrite question.
    std::vector<std::string> existing{Cp932("なし"), "Office"};
    CProfileDownloadDialog dialog;
};

TEST_F(DownloadDialog, StartsUnnamedWithoutServerForNoProfile) {
    // Both an empty start name and this one give the default name, an empty server and the
    // dialog's own title.
    for (std::string start : {std::string(), Cp932("なし")}) {
        CProfileDownloadDialog d;
        d.SetProfileName(start);
        ModalScript script;
        script.Then([](CWnd& w) {
            EXPECT_EQ(ItemText(w.m_hWnd, IDC_DOWNLOAD_NAME), Cp932("名称未設定"));
            EXPECT_EQ(ItemText(w.m_hWnd, IDC_DOWNLOAD_SERVER), "");
            EXPECT_EQ(platform::ui::test::TextOf(w.m_hWnd), Cp932("取得プロファイル指定"));
            ClickButton(w.m_hWnd, IDCANCEL);
        });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
    }
}

TEST_F(DownloadDialog, ServerComesFromTheStoredProfile) {
    WriteFile(Profile("Office"), "Server=printsrv.example\r\nIotNumber=4\r\n[x]\r\n");
    // Here the Server= line follows a section line. The second half of the test shows it is not
    // read, so this profile yields an empty server.
    WriteFile(Profile("Other"), "[x]\r\nServer=no\r\n");
    dialog.SetProfileName("Office");
    ModalScript script;
    script.Then([](CWnd& w) {
        EXPECT_EQ(ItemText(w.m_hWnd, IDC_DOWNLOAD_SERVER), "printsrv.example");
        ClickButton(w.m_hWnd, IDCANCEL);
    });
    dialog.DoModal();
    // The stored server can still be read after the dialog has closed.
    EXPECT_EQ(dialog.ReadServerOfProfile(), "printsrv.example");

    CProfileDownloadDialog other;
    other.SetFolders(root / "prof", "", "");
    other.SetProfileName("Other");
    EXPECT_EQ(other.ReadServerOfProfile(), "");
}

TEST_F(DownloadDialog, HostPartIsTheTextBeforeTheFirstDot) {
    EXPECT_EQ(CProfileDownloadDialog::HostPart("printsrv.example.local"), "printsrv");
    EXPECT_EQ(CProfileDownloadDialog::HostPart("printsrv"), "printsrv");
    // With no dot the whole text is returned. An address yields only its first number, "192".
    EXPECT_EQ(CProfileDownloadDialog::HostPart("192.168.0.5"), "192");
}

struct InputCase {
    const char* label;
    std::string name, server;
    // The answer is queued before the error-message answer, because the overwrite question comes
    // before any message.
    int answer;            // answer of the overwrite question, 0 when none is asked
    std::string message;   // expected text (UTF-8), empty when the input passes
    int focus;             // control that gets the focus
};

class DownloadDialogInput : public DownloadDialog, public ::testing::WithParamInterface<InputCase> {};

TEST_P(DownloadDialogInput, ChecksBeforeAnyDownload) {
    const InputCase& c = GetParam();
    // Answers are consumed in the order the boxes appear, so the overwrite answer is queued first.
    if (c.answer)
        services.AnswerMessageBox(c.answer);
    if (!c.message.empty())
        services.AnswerMessageBox(IDOK);
    int result = -1;
    ModalScript script;
    script.Then([&](CWnd& w) {
        SetEditText(w.m_hWnd, IDC_DOWNLOAD_NAME, Cp932(c.name));
        SetEditText(w.m_hWnd, IDC_DOWNLOAD_SERVER, c.server);
        // Validation is called directly inside the running modal loop, so focus and message boxes
        // are checked without starting any download. Cancel then closes the dialog.
        result = dialog.ValidateDownloadInput();
        if (c.focus) {
            EXPECT_TRUE(platform::ui::test::HasFocusUnlessInBackground(w.GetDlgItemHandle(c.focus))) << c.label;
        }
        ClickButton(w.m_hWnd, IDCANCEL);
    });
    dialog.DoModal();
    // The result is 1 only with no message and no refused overwrite. For example, "listed name,
    // overwrite refused" has an empty message but answer IDNO, so it expects 0.
    EXPECT_EQ(result, c.message.empty() && c.answer != IDNO ? 1 : 0) << c.label;
    if (!c.message.empty()) {
        // Every refusal shows its text in an error-captioned box with the warning icon.
        ASSERT_FALSE(services.messageBoxes.empty()) << c.label;
        const auto& box = services.messageBoxes.back();
        EXPECT_EQ(box.text, Cp932(c.message)) << c.label;
        EXPECT_EQ(box.caption, Cp932("エラー")) << c.label;
        EXPECT_EQ(box.style & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING)) << c.label;
    }
    // Checks that each queued answer was taken, meaning each expected box really appeared.
    EXPECT_TRUE(services.AllAnswersUsed()) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, DownloadDialogInput,
    ::testing::Values(
        InputCase{"no name", "", "srv", 0, "プロファイル名が指定されていません。", IDC_DOWNLOAD_NAME},
        InputCase{"no server", "P", "", 0, "取得先サーバ名が指定されていません。", IDC_DOWNLOAD_SERVER},
        InputCase{"listed name, overwrite refused", "Office", "srv", IDNO, "", IDC_DOWNLOAD_NAME},
        InputCase{"listed name, overwrite accepted", "Office", "srv", IDYES, "", 0},
        InputCase{"forbidden character", "a*b", "srv", 0,
                  "プロファイル名には次の文字は使えません。\n\\/*?\"<>|", IDC_DOWNLOAD_NAME},
        InputCase{"colon makes a file stream", "a:b", "srv", 0,
                  "プロファイル名\"a:b\"はファイル名として使用できません。", IDC_DOWNLOAD_NAME},
        InputCase{"reserved device name", "CON", "srv", 0,
                  "プロファイル名\"CON\"はファイル名として使用できません。", IDC_DOWNLOAD_NAME},
        InputCase{"server with a path", "P", "srv/x?y", 0,
                  "取得先サーバ名\"srv/x?y\"が正しくありません。ホスト名またはアドレス（必要ならポート番号）を指定してください。",
                  IDC_DOWNLOAD_SERVER},
        InputCase{"double-byte name", "事務所", "srv.example:8080", 0, "", 0},
        // A server name of double-byte characters is tried as typed (before: refused as no host name).
        InputCase{"double-byte server", "P", testsupport::Cp932("印刷サーバ:8080"), 0, "", 0}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return "case" + std::to_string(info.index); });

// A profile name is the name of a file of the profile folder: whatever a file may be called is taken, dots
// and blanks where the user puts them included; a stream of another file (":"), a device, control bytes and a
// name of dots alone are refused.
TEST_F(DownloadDialog, ProfileNamesAreTheNamesAFileMayHave) {
    struct Case {
        std::string name;
        bool accepted;
    };
    // The last two cases show that the limit counts the ".cps" extension.
    const Case cases[] = {
        {"v1..2", true},
        {"Office.", true},
        {".hidden", true},
        {" lead", true},
        {"trail ", true},
        {"..x", true},
        {"a:b", false},
        {"CON", false},
        {"con.x", false},
        {"lpt1", false},
        {"..", false},
        {".", false},
        {"a\tb", false},
        {"a\x01z", false},
        {Cp932("表..ソ"), true},
        {std::string(251, 'n'), true},
        {std::string(252, 'n'), false}, // with ".cps": 255 bytes, 256
    };
    // One OK answer is queued per refused name, in the order of the cases.
    for (const Case& c : cases)
        if (!c.accepted)
            services.AnswerMessageBox(IDOK);
    ModalScript script;
    script.Then([&](CWnd& w) {
        for (const Case& c : cases) {
            // The count is taken before each case. Each refused name must add exactly one box and
            // each accepted name none.
            const std::size_t shown = services.messageBoxes.size();
            SetEditText(w.m_hWnd, IDC_DOWNLOAD_NAME, c.name);
            SetEditText(w.m_hWnd, IDC_DOWNLOAD_SERVER, "srv");
            EXPECT_EQ(dialog.ValidateDownloadInput(), c.accepted ? 1 : 0) << c.name;
            EXPECT_EQ(services.messageBoxes.size(), shown + (c.accepted ? 0 : 1)) << c.name;
        }
        ClickButton(w.m_hWnd, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(services.AllAnswersUsed());
}

TEST_F(DownloadDialog, OverwriteQuestionNamesTheProfile) {
    services.AnswerMessageBox(IDYES);
    ModalScript script;
    script.Then([&](CWnd& w) {
        SetEditText(w.m_hWnd, IDC_DOWNLOAD_NAME, "Office");
        SetEditText(w.m_hWnd, IDC_DOWNLOAD_SERVER, "srv");
        EXPECT_EQ(dialog.ValidateDownloadInput(), 1);
        ClickButton(w.m_hWnd, IDCANCEL);
    });
    dialog.DoModal();
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].text, Cp932("プロファイル名\"Office\"は既に登録されています。上書きしますか？"));
    // The question uses yes/no buttons, and its text quotes the name that was typed.
    EXPECT_EQ(services.messageBoxes[0].style & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
}

class DownloadDialogRun : public DownloadDialog {
protected:
    // Every run needs the local HTTP test server, which is checked before each test.
    void SetUp() override { REQUIRE_HTTP_SERVER(); }
    // Types the name and server and presses OK; then Cancel when the dialog is to stay open.
    INT_PTR RunWith(const std::string& name, const std::string& server, bool staysOpen = true) {
        ModalScript script;
        script.Then([=](CWnd& w) {
            SetEditText(w.m_hWnd, IDC_DOWNLOAD_NAME, name);
            SetEditText(w.m_hWnd, IDC_DOWNLOAD_SERVER, server);
            ClickButton(w.m_hWnd, IDOK);
        });
        // DoModal returns IDOK when OK closed the dialog and IDCANCEL when this second step did.
        if (staysOpen)
            script.Then([](CWnd& w) { ClickButton(w.m_hWnd, IDCANCEL); });
        return dialog.DoModal();
    }
};

TEST_F(DownloadDialogRun, StoredPrinterOfTheSameHostIsUsedWithoutAskingTheServer) {
    std::string server = HttpTestServer::Address();
    // "127.0.0.1:PORT" and "127.x" share the text before the first dot.
    WriteFile(Profile("Office"), "Server=127.9.9.9\r\nIotNumber=7\r\n");
    // The host part "127" matches the stored profile's server, so the stored number 7 goes
    // straight into the Profile request.
    HttpTestServer::Script({{"/cgi-bin/download.dll?Profile?7&0", 200,
                             kHeadLines + "Server=" + server + "\r\nIotNumber=7\r\nnew"},
                            {"/cgi-bin/download.dll?ColorProfile?-", 200, ""},
                            {"/cgi-bin/download.dll?SpotColorDataUser?-", 200, ""}});
    // Answers follow the order of the boxes: the overwrite question first, then the result.
    services.AnswerMessageBox(IDYES); // overwrite "Office"
    services.AnswerMessageBox(IDOK);  // the result
    EXPECT_EQ(RunWith("Office", server, false), IDOK);
    EXPECT_EQ(dialog.GetPrinter(), "7");
    // The stored file is the body without the three head lines.
    EXPECT_EQ(ReadFile(Profile("Office")), "Server=" + server + "\r\nIotNumber=7\r\nnew");
    ASSERT_EQ(services.messageBoxes.size(), 2u);
    const auto& done = services.messageBoxes[1];
    EXPECT_EQ(done.caption, "Profile Download");
    EXPECT_EQ(done.style & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    // The last job's text: the user spot-colour data, code 0.
    EXPECT_EQ(done.text, server + Cp932("からプロファイル設定”Office”をダウンロードしました。"));
    // Reusing the stored number means /QV_WebPath.txt is never requested.
    for (const HttpRequestSeen& r : HttpTestServer::Requests())
        EXPECT_NE(r.path, "/QV_WebPath.txt");
    // The wait cursor was requested at least once and released as often as it was taken.
    EXPECT_EQ(services.waitCursorDepth, 0);
    EXPECT_GT(services.waitCursorRequests, 0);
}

// The name as typed becomes the file's: "Office." is stored as "Office..cps".
TEST_F(DownloadDialogRun, ANameEndingInADotIsStoredUnderThatName) {
    std::string server = HttpTestServer::Address();
    // With no stored profile, /QV_WebPath.txt is requested first. After its 404, the Profile
    // request carries 1.
    HttpTestServer::Script({{"/QV_WebPath.txt", 404, ""},
                            {"/cgi-bin/download.dll?Profile?1&0", 200, kHeadLines + "dotted"},
                            {"/cgi-bin/download.dll?ColorProfile?-", 200, ""},
                            {"/cgi-bin/download.dll?SpotColorDataUser?-", 200, ""}});
    services.AnswerMessageBox(IDOK); // the result
    EXPECT_EQ(RunWith("Office.", server, false), IDOK);
    EXPECT_EQ(ReadFile(Profile("Office.")), "dotted");
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION))
        << services.messageBoxes[0].text;
    EXPECT_EQ(dialog.GetProfileName(), "Office.");
}

TEST_F(DownloadDialogRun, FailedSpotDownloadKeepsTheProfileAndSkipsTheUserData) {
    std::string server = HttpTestServer::Address();
    // The ColorProfile request fails with status 500.
    HttpTestServer::Script({{"/QV_WebPath.txt", 404, ""},
                            {"/cgi-bin/download.dll?Profile?1&0", 200, kHeadLines + "fresh"},
                            {"/cgi-bin/download.dll?ColorProfile?-", 500, "no"},
                            {"/cgi-bin/download.dll?SpotColorDataUser?-", 200, ""}});
    services.AnswerMessageBox(IDOK); // the failure
    // A failure keeps the dialog open, so the second step's Cancel is what ends it.
    EXPECT_EQ(RunWith("New", server), IDCANCEL);
    // The profile fetched before the failure stays written.
    EXPECT_EQ(ReadFile(Profile("New")), "fresh");
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].caption, Cp932("エラー"));
    EXPECT_EQ(services.messageBoxes[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    // rfind at position 0 checks that the text starts with this prefix.
    EXPECT_EQ(services.messageBoxes[0].text.rfind(Cp932("特色データダウンロード: "), 0), 0u);
    // The user data is never requested after the failed step.
    for (const HttpRequestSeen& r : HttpTestServer::Requests())
        EXPECT_EQ(r.path.find("SpotColorDataUser"), std::string::npos);
}

TEST_F(DownloadDialogRun, UnreachableServerKeepsTheDialogOpenWithoutAMessage) {
    // Nothing listens there: the refusal comes at once, and the time limit only guards against a hang.
    platform::inet::ScopedInternetTimeouts timeouts(600000);
    // The refused connection leaves the dialog open with no message box and no file in the profile
    // folder.
    EXPECT_EQ(RunWith("New", HttpTestServer::ClosedAddress()), IDCANCEL);
    EXPECT_TRUE(services.messageBoxes.empty());
    EXPECT_EQ(ListFolder(root / "prof"), "");
}

} // namespace
} // namespace settingsui::test
