// The security page on real controls under Wine, each case table in one sheet: what a record shows (the
// secure-print password in clear from its scrambled form), what the controls store (the password scrambled,
// the authentication password and account ID kept), the four refusals with their messages and focus (never
// showing a password), the mail address syntax, the form-registration question with both answers, the
// user-ID modes and the login name.
#include "../PropUserInfo.h"
#include "../SecurityResources.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/PageInfo.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/Scrambler.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

constexpr int kSecurity = PageType_UserInfo;

std::string SecureScrambled(const std::string& clear) {
    return ScrambleBytes(GetScrambleKey(), clear, 11);
}
std::string SecurePassword(const ddb::CPrintOption& record) {
    return UnscrambleText(record.m_Record.GetText(ddb::TextFieldT::USR_SCPS)).value_or("<not scrambled>");
}

class SecurityPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(SecurityPage, RecordShowsInTheControls) {
    PageSheet<CPropUserInfo> sheet(SheetMode_Printer, kSecurity, WithValues({}));
    sheet.Run(
        [&](CPropUserInfo&, HWND window) {
            sheet.Reload(WithValues({{key::USR_SECURITY, "1"},
                                     {key::USR_SCPS, SecureScrambled("hidden5")},
                                     {key::OT_MNJE, "1"},
                                     {key::USR_MLAD, "a@b"},
                                     {key::OT_USEICC, "1"},
                                     {key::OT_USEICUID, "1"},
                                     {key::OT_USEICUC, "user7"},
                                     {key::OT_USEICUP, "pass"},
                                     {key::OT_USEICAID, "acct"}}));
            EXPECT_EQ(Checked(window, IDC_SECURITY_PRINT), 1);
            EXPECT_EQ(Text(window, IDC_SECURITY_PASSWORD), "hidden5");
            EXPECT_EQ(Checked(window, IDC_SECURITY_MAIL_NOTIFY), 1);
            EXPECT_EQ(Text(window, IDC_SECURITY_MAIL_ADDRESS), "a@b");
            EXPECT_EQ(ComboCount(window, IDC_SECURITY_USER_ID_MODE), 2);
            EXPECT_EQ(ComboSel(window, IDC_SECURITY_USER_ID_MODE), 1);
            EXPECT_EQ(Text(window, IDC_SECURITY_USER_ID), "user7");
            EXPECT_EQ(Text(window, IDC_SECURITY_AUTH_PASSWORD), "pass");
            EXPECT_EQ(Text(window, IDC_SECURITY_ACCOUNT), "acct");
            // The passwords are masked; the user ID is shown in clear unless the record asks otherwise.
            for (int id : {IDC_SECURITY_PASSWORD, IDC_SECURITY_AUTH_PASSWORD})
                EXPECT_NE(::SendDlgItemMessageA(window, id, EM_GETPASSWORDCHAR, 0, 0), 0) << id;
            EXPECT_EQ(::SendDlgItemMessageA(window, IDC_SECURITY_USER_ID, EM_GETPASSWORDCHAR, 0, 0), 0);
            // A field that is not scrambled shows no password, never the one shown before.
            sheet.Reload(WithValues({{key::USR_SCPS, "not-scrambled"}}));
            EXPECT_EQ(Text(window, IDC_SECURITY_PASSWORD), "");
            sheet.Reload(WithValues({{key::OT_USEICUID, "0"}}));
            EXPECT_EQ(ComboSel(window, IDC_SECURITY_USER_ID_MODE), 0);
            sheet.Reload(WithValues({{key::OT_USEICUID, "5"}}));
            EXPECT_EQ(ComboSel(window, IDC_SECURITY_USER_ID_MODE), -1);
        },
        PSBTN_CANCEL);
}

// In the job modes the user-ID mode starts at "IDを入力する", and it is the one stored (OK writes it whether
// the page was shown or not). With authentication on, the user ID is to be typed: its edit is enabled and
// leaving it empty is refused.
TEST_F(SecurityPage, JobModesStartAtTypingTheUserId) {
    {
        const ddb::CPrintOption record = WithValues({{key::OT_USEICUID, "0"}});
        PageSheet<CPropUserInfo> sheet(SheetMode_JobEdit, kSecurity, record);
        sheet.Run(
            [&](CPropUserInfo&, HWND window) { EXPECT_EQ(ComboSel(window, IDC_SECURITY_USER_ID_MODE), 1); });
        EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::OT_USEICUID), 1);
    }

    PageSheet<CPropUserInfo> typed(
        SheetMode_JobEdit, kSecurity,
        WithValues({{key::OT_USEICC, "1"}, {key::OT_USEICUID, "0"}, {key::OT_USEICUC, ""}}));
    typed.Run([&](CPropUserInfo& page, HWND window) {
        EXPECT_EQ(ComboSel(window, IDC_SECURITY_USER_ID_MODE), 1);
        EXPECT_TRUE(Enabled(window, IDC_SECURITY_USER_ID));
        services.AnswerMessageBox(IDOK);
        page.ClearPendingFocus();
        EXPECT_FALSE(typed.LeavePage());
        EXPECT_TRUE(Refused(services, page, Cp932("User IDを入力してください。"), IDC_SECURITY_USER_ID));
        SetEditText(window, IDC_SECURITY_USER_ID, "abc");
    });
    EXPECT_EQ(sheet::RecordInt(typed.Record(), key::OT_USEICUID), 1);
    EXPECT_EQ(GetOptionValue(&typed.Record(), key::OT_USEICUC), "abc");
}

TEST_F(SecurityPage, ControlsStoreIntoTheRecord) {
    const std::string stored = SecureScrambled("hidden5");
    const std::vector<ActionCase> cases = {
        {"a typed secure-print password is kept scrambled",
         {{key::USR_SECURITY, "1"}},
         [](HWND w) { SetEditText(w, IDC_SECURITY_PASSWORD, "topsecret"); },
         [](const ddb::CPrintOption& r) {
             EXPECT_NE(r.m_Record.GetText(ddb::TextFieldT::USR_SCPS), "topsecret");
             EXPECT_EQ(SecurePassword(r), "topsecret");
         }},
        {"an untouched password is not scrambled again",
         {{key::USR_SECURITY, "1"}, {key::USR_SCPS, stored}},
         [](HWND) {},
         [&](const ddb::CPrintOption& r) {
             EXPECT_EQ(r.m_Record.GetText(ddb::TextFieldT::USR_SCPS), stored);
         }},
        {"mail notification",
         {{key::OT_MNJE, "0"}},
         [](HWND w) {
             ClickButton(w, IDC_SECURITY_MAIL_NOTIFY);
             SetEditText(w, IDC_SECURITY_MAIL_ADDRESS, "a@b;c@d");
         },
         [](const ddb::CPrintOption& r) {
             EXPECT_EQ(sheet::RecordInt(r, key::OT_MNJE), 1);
             EXPECT_EQ(GetOptionValue(&r, key::USR_MLAD), "a@b;c@d");
         }},
        {"authentication data is kept",
         {{key::OT_USEICC, "1"}, {key::OT_USEICUID, "1"}},
         [](HWND w) {
             SetEditText(w, IDC_SECURITY_USER_ID, "user7");
             SetEditText(w, IDC_SECURITY_AUTH_PASSWORD, "pass");
             SetEditText(w, IDC_SECURITY_ACCOUNT, "acct");
         },
         [](const ddb::CPrintOption& r) {
             EXPECT_EQ(GetOptionValue(&r, key::OT_USEICUC), "user7");
             EXPECT_EQ(GetOptionValue(&r, key::OT_USEICUP), "pass");
             EXPECT_EQ(GetOptionValue(&r, key::OT_USEICAID), "acct");
         }},
        {"user-ID mode",
         {{key::OT_USEICC, "1"}, {key::OT_USEICUID, "1"}},
         [](HWND w) { SelectComboIndex(w, IDC_SECURITY_USER_ID_MODE, 0); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(sheet::RecordInt(r, key::OT_USEICUID), 0); }},
    };
    PageSheet<CPropUserInfo> sheet(SheetMode_Printer, kSecurity, WithValues({}));
    sheet.Run([&](CPropUserInfo&, HWND window) { RunActionCases(sheet, window, cases, services); },
              PSBTN_CANCEL);
}

TEST_F(SecurityPage, RefusalsShowTheirMessageAndKeepThePage) {
    const std::string tooShort = Cp932("5文字以上入力してください。");
    const std::string mail = Cp932("メールアドレスの構文に誤りがあります。");
    const std::string userId = Cp932("User IDを入力してください。");
    const std::string authPassword = Cp932("認証管理パスワードは空欄、または4文字以上を設定してください。");
    const Values secure = {{key::USR_SECURITY, "1"}};
    const Values notify = {{key::OT_MNJE, "1"}};
    const Values typedId = {{key::OT_USEICC, "1"}, {key::OT_USEICUID, "1"}};
    const std::vector<RefusalCase> cases = {
        {"secure password of four",
         secure,
         {{IDC_SECURITY_PASSWORD, "abcd"}},
         tooShort,
         IDC_SECURITY_PASSWORD},
        {"secure password of five", secure, {{IDC_SECURITY_PASSWORD, "abcde"}}, "", 0},
        {"secure printing turned on without a password",
         {{key::USR_SECURITY, "0"}},
         {},
         tooShort,
         IDC_SECURITY_PASSWORD,
         {IDC_SECURITY_PRINT}},
        {"secure password emptied while printing securely",
         {{key::USR_SECURITY, "1"}, {key::USR_SCPS, SecureScrambled("hidden5")}},
         {{IDC_SECURITY_PASSWORD, ""}},
         tooShort,
         IDC_SECURITY_PASSWORD},
        // Every leave checks what the page shows, whatever the user changed: a record that came printing
        // securely without a password is refused for it.
        {"a record printing securely without a password, untouched",
         secure,
         {},
         tooShort,
         IDC_SECURITY_PASSWORD},
        {"no secure password otherwise", {{key::USR_SECURITY, "0"}}, {{IDC_SECURITY_PASSWORD, ""}}, "", 0},
        {"two addresses with both separators", notify, {{IDC_SECURITY_MAIL_ADDRESS, "a@b;,c@d"}}, "", 0},
        {"only a separator", notify, {{IDC_SECURITY_MAIL_ADDRESS, ";"}}, mail, IDC_SECURITY_MAIL_ADDRESS},
        {"only blanks", notify, {{IDC_SECURITY_MAIL_ADDRESS, "   "}}, mail, IDC_SECURITY_MAIL_ADDRESS},
        {"notification turned on without an address",
         {{key::OT_MNJE, "0"}},
         {},
         mail,
         IDC_SECURITY_MAIL_ADDRESS,
         {IDC_SECURITY_MAIL_NOTIFY}},
        {"a record's own address, untouched",
         {{key::OT_MNJE, "1"}, {key::USR_MLAD, Cp932("宛先")}},
         {},
         mail,
         IDC_SECURITY_MAIL_ADDRESS},
        {"user ID emptied while it is to be typed",
         {{key::OT_USEICC, "1"}, {key::OT_USEICUID, "1"}, {key::OT_USEICUC, "someone"}},
         {{IDC_SECURITY_USER_ID, ""}},
         userId,
         IDC_SECURITY_USER_ID},
        {"no user ID with the login name",
         {{key::OT_USEICC, "1"}, {key::OT_USEICUID, "0"}},
         {{IDC_SECURITY_USER_ID, ""}},
         "",
         0},
        {"authentication password of three",
         typedId,
         {{IDC_SECURITY_USER_ID, "u"}, {IDC_SECURITY_AUTH_PASSWORD, "abc"}},
         authPassword,
         IDC_SECURITY_AUTH_PASSWORD},
        {"authentication password of four",
         typedId,
         {{IDC_SECURITY_USER_ID, "u"}, {IDC_SECURITY_AUTH_PASSWORD, "abcd"}},
         "",
         0},
        {"secure password checked first",
         {{key::USR_SECURITY, "1"}, {key::OT_MNJE, "1"}},
         {{IDC_SECURITY_PASSWORD, "ab"}, {IDC_SECURITY_MAIL_ADDRESS, ";"}},
         tooShort,
         IDC_SECURITY_PASSWORD},
    };
    PageSheet<CPropUserInfo> sheet(SheetMode_Printer, kSecurity, WithValues({}));
    sheet.Run([&](CPropUserInfo&, HWND) { RunRefusalCases(sheet, cases, services, LeaveByT::Ok); },
              PSBTN_CANCEL);
}

// The authentication password is checked whether or not authentication is on (while its edit is enabled).
TEST_F(SecurityPage, AuthenticationPasswordIsCheckedWhileItsEditIsEnabled) {
    PageSheet<CPropUserInfo> sheet(SheetMode_Printer, kSecurity, WithValues({{key::OT_USEICC, "0"}}));
    sheet.Run(
        [&](CPropUserInfo&, HWND window) {
            const bool enabled = Enabled(window, IDC_SECURITY_AUTH_PASSWORD);
            SetEditText(window, IDC_SECURITY_AUTH_PASSWORD, "abc");
            services.AnswerMessageBox(IDOK);
            EXPECT_EQ(sheet.Confirm(), !enabled);
        },
        PSBTN_CANCEL);
}

// Authentication on while the job is registered as a form: OK turns form printing off, Cancel unchecks.
TEST_F(SecurityPage, AuthenticationAgainstFormRegistrationBothAnswers) {
    PageSheet<CPropUserInfo> sheet(SheetMode_Printer, kSecurity, WithValues({}));
    sheet.Run(
        [&](CPropUserInfo&, HWND window) {
            for (const int answer : {IDOK, IDCANCEL}) {
                SCOPED_TRACE(answer);
                sheet.Reload(WithValues(
                    {{key::OT_USEICC, "0"}, {key::SP_VARIA, "2"}, {key::OT_USEICUID, "1"}, {key::OT_USEICUC, "typed"}}));
                services.messageBoxes.clear();
                services.AnswerMessageBox(answer);
                ClickButton(window, IDC_SECURITY_AUTHENTICATE);
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_NE(services.messageBoxes[0].text.find(Cp932("差込印刷")), std::string::npos);
                EXPECT_NE(services.messageBoxes[0].style & MB_ICONWARNING, 0u);
                EXPECT_EQ(Checked(window, IDC_SECURITY_AUTHENTICATE), answer == IDOK ? 1 : 0);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::SP_VARIA), answer == IDOK ? 0 : 2);
                EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::OT_USEICC), answer == IDOK ? 1 : 0);
                // The typed user ID is the one shown again, not an empty one.
                EXPECT_EQ(GetOptionValue(&sheet.Record(), key::OT_USEICUC), "typed");
            }
        },
        PSBTN_CANCEL);
}

// A cancelled form-registration question leaves authentication off and changes nothing else: the user ID
// shown stays (the login name does not take its place, though the box was ticked when the click began).
TEST_F(SecurityPage, CancelledFormQuestionLeavesTheUserId) {
    PageSheet<CPropUserInfo> sheet(SheetMode_Printer, kSecurity,
                                   WithValues({{key::OT_USEICC, "0"},
                                               {key::SP_VARIA, "2"},
                                               {key::OT_USEICUID, "0"},
                                               {key::OT_USEICUC, "typed"}}));
    sheet.Run([&](CPropUserInfo&, HWND window) {
        services.AnswerMessageBox(IDCANCEL);
        ClickButton(window, IDC_SECURITY_AUTHENTICATE);
        ASSERT_EQ(services.messageBoxes.size(), 1u);
        EXPECT_EQ(Checked(window, IDC_SECURITY_AUTHENTICATE), BST_UNCHECKED);
        EXPECT_EQ(Text(window, IDC_SECURITY_USER_ID), "typed");
    });
    EXPECT_EQ(GetOptionValue(&sheet.Record(), key::OT_USEICUC), "typed");
    EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::SP_VARIA), 2);
}

// The user-ID mode is set once, when the page is made or handed a record: showing the page again keeps the
// mode shown, and the store writes it. "標準に戻す" shows the defaults' mode, as it shows the default of
// every option of the page, and the store writes that.
TEST_F(SecurityPage, UserIdModeIsSetOnce) {
    PageSheet<CPropUserInfo> sheet(SheetMode_Printer, kSecurity, WithValues({}));
    const int defaultMode = sheet::RecordInt(ddb::CPrintOption{}, key::OT_USEICUID);
    ASSERT_NE(defaultMode, 1) << "the defaults' mode is another";
    struct Case {
        const char* name;
        Values values;
        std::function<void(CPropUserInfo&, HWND)> act;
        int shows;  // the mode's list entry once the act is done
        int stored; // OT_USEICUID after OK
    };
    const std::vector<Case> cases = {
        {"shown again after the record's mode changed under the page",
         {{key::OT_USEICUID, "1"}},
         [&](CPropUserInfo& page, HWND) {
             ASSERT_TRUE(sheet.LeavePage());
             SetOptionValue(page.GetRecord(), "0", key::OT_USEICUID); // as another page would
             ASSERT_TRUE(sheet.ShowPage());
         },
         1,
         1},
        {"restore defaults",
         {{key::OT_USEICC, "1"}, {key::OT_USEICUID, "1"}},
         [](CPropUserInfo&, HWND w) { ClickButton(w, IDC_PAGE_RESTORE_DEFAULTS); },
         defaultMode == 0 ? 0 : -1,
         defaultMode},
    };
    sheet.Run(
        [&](CPropUserInfo& page, HWND window) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(WithValues(c.values));
                ASSERT_EQ(ComboSel(window, IDC_SECURITY_USER_ID_MODE), 1);
                c.act(page, window);
                EXPECT_EQ(ComboSel(window, IDC_SECURITY_USER_ID_MODE), c.shows);
                services.messageBoxes.clear();
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(services.messageBoxes.empty());
                EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::OT_USEICUID), c.stored);
            }
        },
        PSBTN_CANCEL);
}

// Switching to the login name shows it and keeps the typed ID for switching back.
TEST_F(SecurityPage, UserIdModesKeepTheTypedId) {
    PageSheet<CPropUserInfo> sheet(SheetMode_Printer, kSecurity, WithValues({}));
    sheet.Run(
        [&](CPropUserInfo& page, HWND window) {
            sheet.Reload(WithValues({{key::OT_USEICC, "1"}, {key::OT_USEICUID, "1"}, {key::OT_USEICUC, "typed"}}));
            const std::optional<std::string> login = page.GetLoginName();
            SetEditText(window, IDC_SECURITY_USER_ID, "mine");
            SelectComboIndex(window, IDC_SECURITY_USER_ID_MODE, 0);
            EXPECT_EQ(Text(window, IDC_SECURITY_USER_ID), login.value_or("mine"));
            EXPECT_EQ(page.GetSavedUserId(), "mine");
            SelectComboIndex(window, IDC_SECURITY_USER_ID_MODE, 1);
            EXPECT_EQ(Text(window, IDC_SECURITY_USER_ID), "mine");
            // Authentication off keeps the typed ID; on again shows it.
            ClickButton(window, IDC_SECURITY_AUTHENTICATE);
            ClickButton(window, IDC_SECURITY_AUTHENTICATE);
            EXPECT_EQ(Text(window, IDC_SECURITY_USER_ID), "mine");
        },
        PSBTN_CANCEL);
}

// The kept user ID is written only by the mode switch and the authentication box, not by a load: switched to
// the login name, left (the login name stored), shown again and switched back, the page shows the typed ID.
TEST_F(SecurityPage, TypedIdSurvivesLeavingWhileTheLoginNameIsShown) {
    PageSheet<CPropUserInfo> sheet(
        SheetMode_Printer, kSecurity,
        WithValues({{key::OT_USEICC, "1"}, {key::OT_USEICUID, "1"}, {key::OT_USEICUC, "typed"}}));
    sheet.Run([&](CPropUserInfo& page, HWND window) {
        const std::optional<std::string> login = page.GetLoginName();
        ASSERT_TRUE(login.has_value() && *login != "typed");
        SelectComboIndex(window, IDC_SECURITY_USER_ID_MODE, 0);
        EXPECT_EQ(Text(window, IDC_SECURITY_USER_ID), *login);
        ASSERT_TRUE(sheet.LeavePage());
        EXPECT_EQ(GetOptionValue(&sheet.Sheet().m_WorkingOption, key::OT_USEICUC), *login);
        ASSERT_TRUE(sheet.ShowPage());
        SelectComboIndex(window, IDC_SECURITY_USER_ID_MODE, 1);
        EXPECT_EQ(Text(window, IDC_SECURITY_USER_ID), "typed");
    });
    EXPECT_EQ(GetOptionValue(&sheet.Record(), key::OT_USEICUC), "typed");
}

} // namespace
