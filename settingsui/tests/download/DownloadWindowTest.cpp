// The settings window's get button over downloads from the test server: after the download dialog the window
// lists the profile folder again, selects a downloaded profile by the name its file is listed under, and
// tells the pages when the selected profile's file changed, also when the dialog was cancelled after a later
// download of its run failed.
#include "settingsui/PrintOptionSettingSheet.h"

#include "settingsui/DownloadResource.h"

#include "DownloadTestSupport.h"
#include "HttpTestServer.h"

#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/test/SheetFixture.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace settingsui::test {
namespace {

using platform::ui::test::ClickButton;
using platform::ui::test::ModalScript;
using platform::ui::test::ScriptedServices;
using platform::ui::test::SetEditText;
using testsupport::Cp932;

const std::string kWindowReplyHead = "h1\r\nh2\r\nh3\r\n";

using PagesRegistered = sheettest::TestPagesRegistered;

class DownloadWindow : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HTTP_SERVER();
        ::CreateDirectoryA((root / "prof").c_str(), nullptr);
        WriteFile(Profile("Office"), "old");
        WriteFile(Profile("Home"), "home");
    }
    std::string Profile(const std::string& name) const { return root / ("prof\\" + name + ".cps"); }
    // The server's replies of one run of the three downloads; the spot-colour list answers `spotStatus`.
    static void Serve(const std::string& profile, int spotStatus) {
        HttpTestServer::Script({{"/QV_WebPath.txt", 404, ""},
                                {"/cgi-bin/download.dll?Profile?1&0", 200, kWindowReplyHead + profile},
                                {"/cgi-bin/download.dll?ColorProfile?-", spotStatus, ""},
                                {"/cgi-bin/download.dll?SpotColorDataUser?-", 200, ""}});
    }

    ScratchFolder root;
    ScriptedServices services;
    PagesRegistered pages;
};

TEST_F(DownloadWindow, TheListIsTakenAgainAfterEveryDownload) {
    const std::string server = HttpTestServer::Address();
    CPrintOptionSettingSheet sheet(sheettest::PrinterPageInfoPath(), "Office", root / "prof", "C:\\Spot",
                                   nullptr);
    sheettest::CTestSheetPage* page = nullptr;
    const auto told = [&] {
        return std::count(page->m_Messages.begin(), page->m_Messages.end(), UM_PROFILECHANGED);
    };
    // The get button, then in its dialog the name and the server, then OK; Cancel when the dialog stays open.
    const auto download = [&](ModalScript& script, const std::string& name, bool staysOpen) {
        script.Then([&sheet](CWnd&) {
            sheet.PostMessage(WM_COMMAND, MAKEWPARAM(IDC_GET_PROFILE_BUTTON, BN_CLICKED),
                              reinterpret_cast<LPARAM>(::GetDlgItem(sheet.m_hWnd, IDC_GET_PROFILE_BUTTON)));
        });
        script.Then([name, server](CWnd& dialog) {
            SetEditText(dialog.m_hWnd, IDC_DOWNLOAD_NAME, name);
            SetEditText(dialog.m_hWnd, IDC_DOWNLOAD_SERVER, server);
            ClickButton(dialog.m_hWnd, IDOK);
        });
        if (staysOpen)
            script.Then([](CWnd& dialog) { ClickButton(dialog.m_hWnd, IDCANCEL); });
    };
    const std::string overwrite = Cp932("は既に登録されています。上書きしますか？");
    const auto asked = [&](std::size_t box) {
        return box < services.messageBoxes.size() &&
               services.messageBoxes[box].text.find(overwrite) != std::string::npos;
    };

    ModalScript script;
    script.Then([&](CWnd&) {
        page = dynamic_cast<sheettest::CTestSheetPage*>(sheet.GetActivePage());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(sheet.GetProfileName(), "Office");
        EXPECT_EQ(told(), 1);
        // "Office.cps" typed is the file Office.cps: the overwrite question comes, and the list selects
        // Office afterwards (before: no question, and "なし" selected).
        Serve("first", 200);
        services.AnswerMessageBox(IDYES); // overwrite
        services.AnswerMessageBox(IDOK);  // the result
    });
    download(script, "Office.cps", false);
    script.Then([&](CWnd&) {
        EXPECT_TRUE(asked(0));
        EXPECT_EQ(ReadFile(Profile("Office")), "first");
        EXPECT_EQ(sheet.GetProfileName(), "Office");
        EXPECT_EQ(told(), 2);
        // A profile stored before the spot-colour list failed, the dialog then cancelled: listed, the
        // selection kept, and the pages not told (the selected profile did not change).
        Serve("fresh", 500);
        services.AnswerMessageBox(IDOK); // the failure
    });
    download(script, "New", true);
    script.Then([&](CWnd&) {
        EXPECT_EQ(ReadFile(Profile("New")), "fresh");
        const std::vector<std::string> items = sheet.GetProfileItems();
        EXPECT_EQ(std::count(items.begin(), items.end(), "New"), 1);
        EXPECT_EQ(sheet.GetProfileName(), "Office");
        EXPECT_EQ(told(), 2);
        // The same over the selected profile's file, named in other letters: asked, stored, and the pages
        // are told.
        Serve("newer", 500);
        services.AnswerMessageBox(IDYES); // overwrite
        services.AnswerMessageBox(IDOK);  // the failure
    });
    download(script, "office", true);
    script.Then([&](CWnd&) {
        EXPECT_TRUE(asked(3));
        EXPECT_EQ(ReadFile(Profile("Office")), "newer");
        EXPECT_EQ(sheet.GetProfileName(), "Office");
        EXPECT_EQ(told(), 3);
        sheet.PressButton(PSBTN_CANCEL);
    });
    sheet.DoModal();
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(services.AllAnswersUsed());
    EXPECT_EQ(services.messageBoxes.size(), 5u);
}

} // namespace
} // namespace settingsui::test
