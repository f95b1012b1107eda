// The form print page on real controls under Wine, each case table in one sheet: what a record shows (the
// password in clear from its scrambled form, never a stale one), what the controls store (the password
// scrambled, an untouched one left as it was), the typed form name, password and number refusals, the
// authentication question with both answers, and the registration controls of the job bulk-edit mode.
#include "../FormPrintResources.h"
#include "../PropFormPrint.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/JobRecords.h"
#include "device/PageInfo.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/Scrambler.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

constexpr int kFormPrint = PageType_FormPrint;

std::string FormScrambled(const std::string& clear) {
    return ScrambleBytes(GetScrambleKey(), clear, 7);
}
std::string Password(const ddb::CPrintOption& record) {
    return UnscrambleText(record.m_Record.GetText(ddb::TextFieldT::SP_FMPAS)).value_or("<not scrambled>");
}
int RadioIndex(HWND page) {
    for (int i = 0; i < 3; ++i)
        if (Checked(page, IDC_FORM_NONE + i) == BST_CHECKED)
            return i;
    return -1;
}

class FormPrintPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(FormPrintPage, RecordShowsInTheControls) {
    const std::string longName = std::string(254, 'n') + Cp932("名前") + std::string(44, 'x'); // 300 bytes
    struct Case {
        const char* name;
        Values values;
        int mode;
        int form;
        std::string password;
        std::string number;
        std::string formName;
    };
    const std::vector<Case> cases = {
        {"form used",
         {{key::SP_VARIA, "1"}, {key::SP_FMNUM, "3"}, {key::SP_FMPAS, FormScrambled("secret1")}},
         1,
         2,
         "secret1",
         "1",
         ""},
        {"no form number selects the first form", {{key::SP_FMNUM, "0"}}, 0, 0, "", "1", ""},
        {"unset form number selects the first form", {{key::SP_FMNUM, "-1"}}, 0, 0, "", "1", ""},
        {"an unset mode checks no radio", {{key::SP_VARIA, "-1"}}, -1, 0, "", "1", ""},
        {"registration",
         {{key::SP_VARIA, "2"}, {key::SP_FMNMR, "500"}, {key::SP_FMSTR, "Menu"}},
         2,
         0,
         "",
         "500",
         "Menu"},
        // The number shows as the record holds it, an unset one too (refused while the edit is enabled; the
        // record keeps its value until one is typed).
        {"unset form number", {{key::SP_FMNMR, "-1"}}, 0, 0, "", "-1", ""},
        {"form number above the range", {{key::SP_FMNMR, "501"}}, 0, 0, "", "501", ""},
        {"a password that is not scrambled shows none", {{key::SP_FMPAS, "zz-not-hex"}}, 0, 0, "", "1", ""},
        {"a long form name is cut before its double-byte character",
         {{key::SP_FMSTR, longName}},
         0,
         0,
         "",
         "1",
         std::string(254, 'n')},
    };
    PageSheet<CPropFormPrint> sheet(SheetMode_Printer, kFormPrint, WithValues({}));
    sheet.Run(
        [&](CPropFormPrint&, HWND window) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(WithValues(c.values));
                EXPECT_EQ(RadioIndex(window), c.mode);
                EXPECT_EQ(ComboSel(window, IDC_FORM_LIST), c.form);
                EXPECT_EQ(Text(window, IDC_FORM_PASSWORD), c.password);
                EXPECT_EQ(Text(window, IDC_FORM_NUMBER), c.number);
                EXPECT_EQ(Text(window, IDC_FORM_NAME), c.formName);
            }
            EXPECT_EQ(ComboCount(window, IDC_FORM_LIST), 500);
            EXPECT_NE(::GetWindowLongA(::GetDlgItem(window, IDC_FORM_PASSWORD), GWL_STYLE) & ES_PASSWORD, 0);
        },
        PSBTN_CANCEL);
}

// A reload or "標準に戻す" whose record holds no password shows none: the one shown before is not kept.
TEST_F(FormPrintPage, NoPasswordSurvivesAReloadOrRestoreDefaults) {
    PageSheet<CPropFormPrint> sheet(SheetMode_Printer, kFormPrint,
                                    WithValues({{key::SP_FMPAS, FormScrambled("secret1")}}));
    sheet.Run(
        [&](CPropFormPrint&, HWND window) {
            EXPECT_EQ(Text(window, IDC_FORM_PASSWORD), "secret1");
            sheet.Reload(WithValues({}));
            EXPECT_EQ(Text(window, IDC_FORM_PASSWORD), "");
            sheet.Reload(WithValues({{key::SP_FMPAS, FormScrambled("secret1")}}));
            ClickButton(window, IDC_PAGE_RESTORE_DEFAULTS);
            EXPECT_EQ(Text(window, IDC_FORM_PASSWORD), "");
            // The sheet's defaults here are a reset record: no mode chosen, so the registration number is
            // enabled and shows the unset number, which is no form number; the user types one.
            EXPECT_EQ(Text(window, IDC_FORM_NUMBER), "-1");
            SetEditText(window, IDC_FORM_NUMBER, "1");
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(Password(sheet.Record()), "");
        },
        PSBTN_CANCEL);
}

TEST_F(FormPrintPage, ControlsStoreIntoTheRecord) {
    const std::string stored = FormScrambled("secret1");
    const std::vector<ActionCase> cases = {
        {"a form chosen",
         {{key::SP_VARIA, "1"}, {key::SP_FMNUM, "1"}, {key::SP_FMPAS, stored}},
         [](HWND w) { SelectComboIndex(w, IDC_FORM_LIST, 2); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(sheet::RecordInt(r, key::SP_FMNUM), 3); }},
        {"an untouched password is not scrambled again",
         {{key::SP_VARIA, "1"}, {key::SP_FMPAS, stored}},
         [](HWND) {},
         [&](const ddb::CPrintOption& r) {
             EXPECT_EQ(r.m_Record.GetText(ddb::TextFieldT::SP_FMPAS), stored);
         }},
        {"a typed password is kept scrambled",
         {{key::SP_VARIA, "1"}},
         [](HWND w) { SetEditText(w, IDC_FORM_PASSWORD, "abcde12"); },
         [](const ddb::CPrintOption& r) {
             EXPECT_NE(r.m_Record.GetText(ddb::TextFieldT::SP_FMPAS), "abcde12");
             EXPECT_EQ(Password(r), "abcde12");
             EXPECT_TRUE(r.m_Record.IsTextChanged(ddb::TextFieldT::SP_FMPAS));
         }},
        {"a password of 31 characters fits its field scrambled",
         {{key::SP_VARIA, "1"}},
         [](HWND w) { SetEditText(w, IDC_FORM_PASSWORD, std::string(31, 'p')); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(Password(r), std::string(31, 'p')); }},
        {"an untouched form number 0 is kept",
         {{key::SP_FMNUM, "0"}},
         [](HWND) {},
         [](const ddb::CPrintOption& r) { EXPECT_EQ(sheet::RecordInt(r, key::SP_FMNUM), 0); }},
        {"registration",
         {{key::SP_VARIA, "0"}},
         [](HWND w) {
             ClickButton(w, IDC_FORM_REGISTER);
             SetEditText(w, IDC_FORM_NUMBER, "42");
             SetEditText(w, IDC_FORM_NAME, Cp932("請求書"));
             ClickButton(w, IDC_FORM_OVERWRITE);
         },
         [](const ddb::CPrintOption& r) {
             EXPECT_EQ(sheet::RecordInt(r, key::SP_VARIA), 2);
             EXPECT_EQ(sheet::RecordInt(r, key::SP_FMNMR), 42);
             EXPECT_EQ(GetOptionValue(&r, key::SP_FMSTR), Cp932("請求書"));
             EXPECT_EQ(sheet::RecordInt(r, key::SP_FMFOC), 1);
         }},
        {"background erase",
         {{key::SP_VARIA, "1"}, {key::SP_FMRMW, "0"}},
         [](HWND w) { ClickButton(w, IDC_FORM_ERASE); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(sheet::RecordInt(r, key::SP_FMRMW), 1); }},
    };
    PageSheet<CPropFormPrint> sheet(SheetMode_Printer, kFormPrint, WithValues({}));
    sheet.Run([&](CPropFormPrint&, HWND window) { RunActionCases(sheet, window, cases, services); },
              PSBTN_CANCEL);
}

TEST_F(FormPrintPage, RefusalsShowTheirMessageAndKeepThePage) {
    const std::string notFound = Cp932("該当するフォームが見つかりません。");
    const std::string tooShort = Cp932("5文字以上入力してください。");
    const std::string invalid = Cp932("無効な文字があります。");
    const std::string number = Cp932("フォーム番号は1～500を指定してください。");
    // The form number stored when the page is left; a typed password never shows in a refusal's message.
    const auto storesFormNumber = [](int formNumber) {
        return [formNumber](const ddb::CPrintOption& record, const ScriptedServices&) {
            EXPECT_EQ(Value(record, key::SP_FMNUM), formNumber);
        };
    };
    const auto hidesPassword = [](std::string password) {
        return [password](const ddb::CPrintOption&, const ScriptedServices& shown) {
            for (const auto& box : shown.messageBoxes)
                EXPECT_EQ(box.text.find(password), std::string::npos);
        };
    };
    const std::vector<RefusalCase> cases = {
        {"typed form name not in the list",
         {{key::SP_VARIA, "1"}},
         {{IDC_FORM_LIST, "nope"}},
         notFound,
         IDC_FORM_LIST},
        {"typed name of the third form, other letter case",
         {{key::SP_VARIA, "1"}},
         {{IDC_FORM_LIST, Cp932("フォーム3")}},
         "",
         0,
         {},
         {},
         storesFormNumber(3)},
        {"an empty form name while no form is used", {{key::SP_VARIA, "0"}}, {{IDC_FORM_LIST, ""}}, "", 0},
        {"password of four characters",
         {{key::SP_VARIA, "1"}},
         {{IDC_FORM_PASSWORD, "abcd"}},
         tooShort,
         IDC_FORM_PASSWORD,
         {},
         {},
         hidesPassword("abcd")},
        {"password of five characters", {{key::SP_VARIA, "1"}}, {{IDC_FORM_PASSWORD, "abcde"}}, "", 0},
        {"an empty password", {{key::SP_VARIA, "1"}}, {{IDC_FORM_PASSWORD, ""}}, "", 0},
        {"a double-byte password from the record",
         {{key::SP_VARIA, "1"}, {key::SP_FMPAS, FormScrambled(Cp932("パスワード"))}},
         {},
         invalid,
         IDC_FORM_PASSWORD},
        {"form number 501", {{key::SP_VARIA, "2"}}, {{IDC_FORM_NUMBER, "501"}}, number, IDC_FORM_NUMBER},
        {"form number 500", {{key::SP_VARIA, "2"}}, {{IDC_FORM_NUMBER, "500"}}, "", 0},
        {"empty form number", {{key::SP_VARIA, "2"}}, {{IDC_FORM_NUMBER, ""}}, number, IDC_FORM_NUMBER},
        {"form checked before the password",
         {{key::SP_VARIA, "1"}},
         {{IDC_FORM_PASSWORD, "ab"}, {IDC_FORM_LIST, "nope"}},
         notFound,
         IDC_FORM_LIST,
         {},
         {},
         hidesPassword("ab")},
    };
    PageSheet<CPropFormPrint> sheet(SheetMode_Printer, kFormPrint, WithValues({}));
    sheet.Run([&](CPropFormPrint&, HWND) { RunRefusalCases(sheet, cases, services, LeaveByT::Ok); },
              PSBTN_CANCEL);
}

// Registering as a form while the job is authenticated: OK turns authentication off, Cancel keeps the mode.
TEST_F(FormPrintPage, RegistrationAgainstAuthenticationBothAnswers) {
    PageSheet<CPropFormPrint> sheet(SheetMode_Printer, kFormPrint, WithValues({}));
    sheet.Run(
        [&](CPropFormPrint&, HWND window) {
            for (const int answer : {IDOK, IDCANCEL}) {
                SCOPED_TRACE(answer);
                sheet.Reload(WithValues({{key::SP_VARIA, "0"}, {key::OT_USEICC, "1"}}));
                services.messageBoxes.clear();
                services.AnswerMessageBox(answer);
                ClickButton(window, IDC_FORM_REGISTER);
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_NE(services.messageBoxes[0].style & MB_ICONWARNING, 0u);
                EXPECT_EQ(RadioIndex(window), answer == IDOK ? 2 : 0);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::SP_VARIA), answer == IDOK ? 2 : 0);
                EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::OT_USEICC), answer == IDOK ? 0 : 1);
            }
        },
        PSBTN_CANCEL);
}

// In the job bulk-edit mode no job is registered as a form: a stored registration shows as "しない" (and is
// kept), and the registration controls stay disabled after every refresh.
TEST_F(FormPrintPage, NoRegistrationInTheJobBulkEditMode) {
    PageSheet<CPropFormPrint> sheet(SheetMode_JobBulkEdit, kFormPrint, WithValues({{key::SP_VARIA, "2"}}));
    sheet.Run(
        [&](CPropFormPrint& page, HWND window) {
            EXPECT_EQ(RadioIndex(window), 0);
            ClickButton(window, IDC_FORM_USE);
            page.Refresh();
            for (int id : {IDC_FORM_REGISTER, IDC_FORM_NUMBER, IDC_FORM_NUMBER_SPIN, IDC_FORM_OVERWRITE,
                           IDC_FORM_NAME, IDC_FORM_NUMBER_LABEL, IDC_FORM_NAME_LABEL})
                EXPECT_FALSE(Enabled(window, id)) << id;
        },
        PSBTN_CANCEL);
}

// A job that has been edited on the print server is not registered as a form: with such a job attached, the
// registration radio and controls are disabled after every refresh, in the job modes and outside them, while
// the stored registration still shows; a job whose mark is clear, or no job, leaves them to the item rules
// (enabled for a registration).
TEST_F(FormPrintPage, NoRegistrationForAnEditedJob) {
    struct Case {
        const char* name;
        int job; // -1: none; else the job's edited mark
        bool registration;
    };
    const std::vector<Case> cases = {
        {"no job", -1, true},
        {"a job whose mark is clear", 0, true},
        {"an edited job", 1, false},
        {"an edited job, any mark but 0", 0x80, false},
    };
    for (const SheetModeT mode : {SheetMode_JobEdit, SheetMode_Printer}) {
        PageSheet<CPropFormPrint> sheet(mode, kFormPrint, WithValues({}));
        sheet.Run(
            [&](CPropFormPrint& page, HWND window) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(testing::Message() << "mode " << mode << ": " << c.name);
                    ddb::CJobInfo job;
                    job.m_Head.m_ControlsLockedFlag = static_cast<std::uint8_t>(c.job < 0 ? 0 : c.job);
                    sheet.Sheet().m_EditedJob = c.job >= 0 ? &job : nullptr;
                    page.AttachJobInfo();
                    sheet.Reload(WithValues({{key::SP_VARIA, "2"}, {key::SP_FMNMR, "42"}}));
                    EXPECT_EQ(RadioIndex(window), 2) << "the stored registration shows";
                    page.Refresh();
                    for (int id :
                         {IDC_FORM_REGISTER, IDC_FORM_NUMBER, IDC_FORM_NUMBER_SPIN, IDC_FORM_OVERWRITE,
                          IDC_FORM_NAME, IDC_FORM_NUMBER_LABEL, IDC_FORM_NAME_LABEL})
                        EXPECT_EQ(Enabled(window, id), c.registration) << id;
                    EXPECT_TRUE(Enabled(window, IDC_FORM_USE));
                    EXPECT_EQ(Text(window, IDC_FORM_NUMBER), "42");
                    sheet.Sheet().m_EditedJob = nullptr;
                    page.AttachJobInfo();
                }
            },
            PSBTN_CANCEL);
    }
}

} // namespace
