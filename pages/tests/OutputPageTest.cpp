// The output and finishing page on real controls under Wine: what a record shows, what the controls store,
// refusals with their messages, the finishing and duplex questions, the lists marked by the printer profile,
// the perfect-binding settings, the preview, restore defaults and the bulk-edit store. Each table runs in one
// sheet (a sheet per case only where the case is the sheet: its mode, page-information file or the page
// window's extended-value flags). The untouched-record rule over every mode is the invariant table's
// (PageInvariantsTest.cpp); this file keeps the cases with a printer profile.
#include "../output/OutputResources.h"
#include "../output/PropOutPut.h"
#include "sheet/pagetest/PageSheet.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"
#include "controls/ControlMessages.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "rules/PageItemRules.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

constexpr int kOutput = PageType_OutPut;
constexpr PrinterModelT kModel = 15;

class OutputPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// ---- What a record shows ----

TEST_F(OutputPage, RecordShowsInTheControls) {
    struct Case {
        std::initializer_list<std::pair<OptionKey, const char*>> values;
        std::function<void(CPropOutPut&, HWND)> check;
    };
    const std::vector<Case> cases = {
        // "ジョブ設定を使用" and unknown duplex values show no entry rather than "しない"
        {{{key::OUT_BOTH, "200"}}, [](CPropOutPut&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_OUT_DUPLEX), -1); }},
        {{{key::OUT_BOTH, "2"}}, [](CPropOutPut&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_OUT_DUPLEX), 2); }},
        // a value a finishing list lacks shows its first entry
        {{{key::OUT_STPL, "99"}}, [](CPropOutPut& o, HWND) { EXPECT_EQ(o.CurrentFinishing().staple, 0); }},
        {{{key::OUT_PNCH, "7"}}, [](CPropOutPut& o, HWND) { EXPECT_EQ(o.CurrentFinishing().punch, 0); }},
        {{{key::OUT_FOLD, "8"}}, [](CPropOutPut& o, HWND) { EXPECT_EQ(o.CurrentFinishing().fold, 8); }},
        {{{key::OUT_FACE, "1"}, {key::OUT_OFST, "2"}},
         [](CPropOutPut&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_OUT_FACE), 1);
             EXPECT_EQ(ComboSel(p, IDC_OUT_OFFSET), 2);
         }},
        {{{key::OUT_PNCHL, "2"}, {key::OUT_SQFS, "4"}},
         [](CPropOutPut&, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_OUT_HOLES), 3);
             EXPECT_EQ(ComboSel(p, IDC_OUT_HOLES), 2);
             EXPECT_EQ(ComboSel(p, IDC_OUT_STRENGTH), 4);
         }},
        {{{key::OUT_COLT, "1"}, {key::OUT_FRST, "0"}, {key::OUT_TRM, "1"}},
         [](CPropOutPut&, HWND p) {
             EXPECT_EQ(Checked(p, IDC_OUT_COLLATE), BST_CHECKED);
             EXPECT_EQ(Checked(p, IDC_OUT_REVERSE), BST_UNCHECKED);
             EXPECT_EQ(Checked(p, IDC_OUT_TRIM), BST_CHECKED);
         }},
        // the external-finisher settings 1 to 6 (the key has no catalog choice list)
        {{{key::OUT_DFAS, "3"}},
         [](CPropOutPut&, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_OUT_FINISHER), 6);
             EXPECT_EQ(ComboSel(p, IDC_OUT_FINISHER), 2);
         }},
        {{{key::OUT_DFAS, "9"}}, [](CPropOutPut&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_OUT_FINISHER), 0); }},
        // without a profile the perfect-binding list holds "しない" only: a setting, or none set, shows it
        {{{key::OUT_PBSTF, "2"}},
         [](CPropOutPut&, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_OUT_PB), 1);
             EXPECT_EQ(ComboSel(p, IDC_OUT_PB), 0);
         }},
        {{{key::OUT_PBSTF, "-1"}}, [](CPropOutPut&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_OUT_PB), 0); }},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    int shown = 0;
    sheet.Run(
        [&](CPropOutPut& out, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << c.values.begin()->first << "=" << c.values.begin()->second);
                sheet.Reload(WithValues(c.values));
                c.check(out, page);
                ++shown;
            }
        },
        PSBTN_CANCEL);
    EXPECT_EQ(shown, static_cast<int>(cases.size()));
}

// The extended duplex, staple and punch values are offered only when the record held one when the page window
// was made; the flags stay for the life of the window (a record reloaded later does not change the lists).
TEST_F(OutputPage, ExtendedValuesFollowTheRecordTheWindowWasMadeWith) {
    struct Shown {
        const char *duplex, *staple, *punch;
        int duplexSel;
        int staple1; // staple value shown
    };
    struct Case {
        const char* name;
        const char *duplex, *staple, *punch; // the record the window is made with
        int duplexEntries;
        bool extended;
        std::vector<Shown> reloads;
    };
    const std::vector<Case> cases = {
        {"extended", "3", "20", "10", 5, true, {{"3", "20", "10", 3, 20}, {"1", "1", "0", 1, 1}}},
        {"plain", "1", "1", "0", 3, false, {{"1", "1", "0", 1, 1}, {"4", "20", "10", -1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSheet<CPropOutPut> sheet(
            SheetMode_Printer, kOutput,
            WithValues({{key::OUT_BOTH, c.duplex}, {key::OUT_STPL, c.staple}, {key::OUT_PNCH, c.punch}}), kModel);
        sheet.Run(
            [&](CPropOutPut& out, HWND page) {
                EXPECT_EQ(out.m_DuplexFlag != 0, c.extended);
                EXPECT_EQ(out.m_StapleFlag != 0, c.extended);
                EXPECT_EQ(out.m_PunchFlag != 0, c.extended);
                for (const Shown& s : c.reloads) {
                    SCOPED_TRACE(testing::Message() << "reloaded with " << s.duplex << "/" << s.staple);
                    sheet.Reload(
                        WithValues({{key::OUT_BOTH, s.duplex}, {key::OUT_STPL, s.staple}, {key::OUT_PNCH, s.punch}}));
                    EXPECT_EQ(ComboCount(page, IDC_OUT_DUPLEX), c.duplexEntries);
                    EXPECT_EQ(ComboSel(page, IDC_OUT_DUPLEX), s.duplexSel);
                    EXPECT_EQ(out.CurrentFinishing().staple, s.staple1);
                    EXPECT_EQ(out.RowList(IDC_OUT_PUNCH).IndexOf(10) >= 0, c.extended);
                }
            },
            PSBTN_CANCEL);
    }
}

// A record with duplex 3 offers five entries; choosing one stores its position as the value.
TEST_F(OutputPage, DuplexPositionIsStoredAsTheValue) {
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({{key::OUT_BOTH, "3"}}), kModel);
    sheet.Run([&](CPropOutPut&, HWND page) {
        for (int position : {4, 0, 3}) {
            SCOPED_TRACE(position);
            sheet.Reload(WithValues({{key::OUT_BOTH, "3"}}));
            SelectComboIndex(page, IDC_OUT_DUPLEX, position);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.OUT_BOTH, position);
        }
        EXPECT_TRUE(services.messageBoxes.empty());
    });
}

// Counts outside their ranges show as 1 (and a visit leaves them as stored: the invariant table).
TEST_F(OutputPage, CountsOutsideTheirRangesShowOne) {
    struct Case {
        OptionKey key;
        const char* stored;
        int id;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {key::OUT_FLDN, "0", IDC_OUT_FOLD_SHEETS, "1"},   {key::OUT_FLDN, "16", IDC_OUT_FOLD_SHEETS, "1"},
        {key::OUT_FLDN, "15", IDC_OUT_FOLD_SHEETS, "15"}, {key::OUT_OFSTUT, "10000", IDC_OUT_OFFSET_UNIT, "1"},
        {key::OUT_OFSTUT, "0", IDC_OUT_OFFSET_UNIT, "1"}, {key::OUT_OFSTUT, "9999", IDC_OUT_OFFSET_UNIT, "9999"},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run(
        [&](CPropOutPut&, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.key << "=" << c.stored);
                sheet.Reload(WithValues({{c.key, c.stored}}));
                EXPECT_EQ(Text(page, c.id), c.shown);
            }
        },
        PSBTN_CANCEL);
}

// ---- Preview ----

TEST_F(OutputPage, PreviewLayersFollowTheLists) {
    struct Case {
        const char *staple, *punch, *fold;
        std::vector<int> layers;
        bool notice;
    };
    const std::vector<Case> cases = {
        {"1", "1", "0", {16080, 16112, 16132, 16127}, false},
        {"1", "1", "8", {16080, 16113, 16158, 16149}, false},
        {"2", "0", "8", {16080, 16201}, true},
        {"0", "0", "1", {16080, 16108}, false},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run(
        [&](CPropOutPut& out, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.staple << "/" << c.punch << "/" << c.fold);
                sheet.Reload(WithValues({{key::OUT_STPL, c.staple},
                                         {key::OUT_PNCH, c.punch},
                                         {key::OUT_FOLD, c.fold},
                                         {key::OUT_PNCHL, "0"}}));
                EXPECT_EQ(out.PreviewLayers(), c.layers);
                EXPECT_EQ(::IsWindowVisible(::GetDlgItem(page, IDC_OUT_CONFLICT_NOTICE)) != FALSE, c.notice);
                EXPECT_EQ(out.IsStapleFoldAllowed() && out.IsStaplePunchAllowed() &&
                              out.IsPunchFoldAllowed() && out.IsPerfectBindingAllowed(),
                          !c.notice)
                    << "the notice is the pair checks' answer";
            }
        },
        PSBTN_CANCEL);
}

// ---- Finishing and duplex questions ----

TEST_F(OutputPage, FinishingConflictProposesTheResetBothAnswers) {
    struct Case {
        int listId;          // the list the user changes
        int value;           // to this value
        int answer;          // of the question
        const char* message; // the question
        int stapleAfter, punchAfter;
    };
    const char* const resetStaple =
        "ホチキス「左上１ヵ所」とパンチ「右」を同時に指定できません。\nホチキス「左上１ヵ所」を「しない」に"
        "変更しますか？";
    const std::vector<Case> cases = {
        {IDC_OUT_PUNCH, 2, IDOK, resetStaple, 0, 2},
        {IDC_OUT_PUNCH, 2, IDCANCEL, resetStaple, 1, 0},
        {IDC_OUT_PUNCH, 3, IDOK, nullptr, 1, 3},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run([&](CPropOutPut& out, HWND page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.value << (c.answer == IDOK ? " OK" : " Cancel"));
            sheet.Reload(WithValues({{key::OUT_STPL, "1"}, {key::OUT_PNCH, "0"}, {key::OUT_FOLD, "0"}}));
            services.messageBoxes.clear();
            if (c.message != nullptr)
                services.AnswerMessageBox(c.answer);
            SelectComboIndex(page, c.listId, out.RowList(c.listId).IndexOf(c.value));
            if (c.message != nullptr) {
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_EQ(services.messageBoxes[0].text, testsupport::Cp932(c.message));
                EXPECT_NE(services.messageBoxes[0].style & MB_DEFBUTTON2, 0u) << "Cancel is the default";
            } else {
                EXPECT_TRUE(services.messageBoxes.empty());
            }
            EXPECT_EQ(out.CurrentFinishing().staple, c.stapleAfter);
            EXPECT_EQ(out.CurrentFinishing().punch, c.punchAfter);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, c.stapleAfter);
            EXPECT_EQ(sheet.Record().m_Record.OUT_PNCH, c.punchAfter);
        }
    });
}

// A perfect-binding setting the list cannot show (no profile: the list holds "しない" only), the unset value
// included, shows "しない" and is none: it collides with no staple, the preview shows no conflict, the output
// tray and the external finisher are available as for none, a fold change asks nothing, and OK stores 0 in
// its place. The output destination is framed by its group box.
TEST_F(OutputPage, PerfectBindingTheListCannotShowIsNone) {
    struct Case {
        const char* stored;
        int selection; // of the perfect-binding list
        int out;       // OUT_PBSTF after OK
    };
    const std::vector<Case> cases = {{"2", 0, 0}, {"100", 0, 0}, {"150", 0, 0}, {"0", 0, 0}, {"-1", 0, 0}};
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run(
        [&](CPropOutPut& out, HWND page) {
            const HWND group = ::GetDlgItem(page, IDC_OUT_TRAY_GROUP);
            EXPECT_NE(group, nullptr);
            EXPECT_TRUE(::IsWindowVisible(group));
            EXPECT_EQ(Text(page, IDC_OUT_TRAY_GROUP), testsupport::Cp932("排出先："));
            RECT frame{}, tray{}, finisher{};
            ::GetWindowRect(group, &frame);
            ::GetWindowRect(::GetDlgItem(page, IDC_OUT_TRAY), &tray);
            ::GetWindowRect(::GetDlgItem(page, IDC_OUT_FINISHER), &finisher);
            for (const RECT& inside : {tray, finisher}) {
                EXPECT_TRUE(inside.left > frame.left && inside.right < frame.right &&
                            inside.top > frame.top && inside.bottom < frame.bottom)
                    << "the group box frames the output tray and the external finisher";
            }
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string("OUT_PBSTF ") + c.stored);
                sheet.Reload(WithValues({{key::OUT_PBSTF, c.stored},
                                         {key::OUT_TRAY, "12"}, // the external finisher
                                         {key::OUT_STPL, "1"},
                                         {key::OUT_PNCH, "0"},
                                         {key::OUT_FOLD, "0"}}));
                EXPECT_EQ(ComboCount(page, IDC_OUT_PB), 1);
                EXPECT_EQ(ComboSel(page, IDC_OUT_PB), c.selection);
                EXPECT_EQ(out.CurrentFinishing().perfectBinding, 0);
                EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page, IDC_OUT_CONFLICT_NOTICE)));
                EXPECT_TRUE(Enabled(page, IDC_OUT_TRAY));
                EXPECT_TRUE(Enabled(page, IDC_OUT_FINISHER));
                services.messageBoxes.clear();
                SelectComboIndex(page, IDC_OUT_STAPLE, 0);
                SelectComboIndex(page, IDC_OUT_FOLD, 1); // the first fold after "しない"
                EXPECT_TRUE(services.messageBoxes.empty()) << "a fold beside no perfect binding asks nothing";
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(sheet.Record().m_Record.OUT_PBSTF, c.out);
                EXPECT_NE(sheet.Record().m_Record.OUT_FOLD, 0);
            }
            // Not shown, the page reads it back as none all the same: OK stores 0.
            ASSERT_TRUE(sheet.LeavePage());
            sheet.Load(WithValues({{key::OUT_PBSTF, "2"}}));
        },
        PSBTN_OK);
    EXPECT_EQ(sheet.Record().m_Record.OUT_PBSTF, 0) << "OK without a visit";
}

// A finishing change is first checked against the layout mode's finishing and mixed-size printing: refused,
// the list returns to its value and takes the focus, and no finishing question follows.
TEST_F(OutputPage, FinishingChangeAgainstLayoutAndMixedSizes) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<OptionKey, const char*>> values;
        int answer;
        bool question; // a question (OK / Cancel) rather than a refusal
        int stapleAfter;
    };
    const std::vector<Case> cases = {
        {"mixed sizes refuse a plain staple", {{key::OUT_SMX, "1"}}, IDOK, false, 0},
        {"booklet finishing, OK", {{key::OUT_BKLP, "1"}, {key::OUT_BKLT, "1"}, {key::OUT_SMX, "0"}}, IDOK, true, 1},
        {"booklet finishing, Cancel",
         {{key::OUT_BKLP, "1"}, {key::OUT_BKLT, "1"}, {key::OUT_SMX, "0"}},
         IDCANCEL,
         true,
         0},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run([&](CPropOutPut& out, HWND page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ddb::CPrintOption record = WithValues(c.values);
            SetOptionValue(&record, "0", key::OUT_STPL);
            sheet.Reload(record);
            // the values a resolved conflict takes
            sheet.Sheet().m_Defaults.m_Record = WithValues({{key::OUT_SMX, "0"}, {key::OUT_BKLT, "0"}}).m_Record;
            out.ClearPendingFocus();
            services.messageBoxes.clear();
            services.AnswerMessageBox(c.answer);
            SelectComboIndex(page, IDC_OUT_STAPLE, 1);
            ASSERT_EQ(services.messageBoxes.size(), 1u) << "the conflict check's message only";
            EXPECT_EQ((services.messageBoxes[0].style & MB_OKCANCEL) != 0, c.question);
            EXPECT_EQ(out.CurrentFinishing().staple, c.stapleAfter);
            if (c.stapleAfter == 0) {
                EXPECT_EQ(out.GetPendingFocus(), IDC_OUT_STAPLE);
            }
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, c.stapleAfter);
            EXPECT_EQ(sheet.Record().m_Record.OUT_BKLT,
                      c.question && c.answer == IDOK ? 0 : record.m_Record.OUT_BKLT);
        }
    });
}

// Every leave checks the finishing, whatever the user changed: a record whose staple collides with mixed-size
// printing (a staple for mixed sizes without them, a plain staple with them) is refused with the conflict
// check's warning, the staple staying chosen with the focus and nothing stored; once the user chooses
// "しない" the page is left.
TEST_F(OutputPage, UntouchedFinishingIsCheckedOnEveryLeave) {
    const std::vector<ddb::CPrintOption> records = {
        WithValues({{key::OUT_STPL, "37"}, {key::OUT_SMX, "0"}}),
        WithValues({{key::OUT_STPL, "1"}, {key::OUT_SMX, "1"}}),
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run(
        [&](CPropOutPut& out, HWND page) {
            for (const ddb::CPrintOption& original : records) {
                SCOPED_TRACE(original.m_Record.OUT_STPL);
                ASSERT_TRUE(sheet.ShowPage());
                sheet.Reload(original);
                out.ClearPendingFocus();
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDOK);
                EXPECT_FALSE(sheet.LeavePage());
                ASSERT_EQ(services.messageBoxes.size(), 1u) << "the conflict check's warning";
                EXPECT_NE(services.messageBoxes[0].style & MB_ICONWARNING, 0u);
                EXPECT_EQ(out.CurrentFinishing().staple, original.m_Record.OUT_STPL) << "the staple stays";
                EXPECT_EQ(out.GetPendingFocus(), IDC_OUT_STAPLE);
                EXPECT_TRUE(SameBytes(*out.GetRecord(), original)) << "a refused leave stores nothing";
                services.messageBoxes.clear();
                SelectComboIndex(page, IDC_OUT_STAPLE, 0);
                EXPECT_TRUE(services.messageBoxes.empty());
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(services.messageBoxes.empty());
                EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, 0);
                EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::OUT_SMX),
                          sheet::RecordInt(original, key::OUT_SMX));
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(services.AllAnswersUsed());
}

// A staple chosen without a layout mode is checked again on leaving against the finishing of the layout mode
// turned on since (imposition: its saddle choice OUT_IMFN). OK: the saddle choice goes and the page is left.
// Cancel: the page stays with the staple still chosen and focused, nothing stored; the second OK asks again.
TEST_F(OutputPage, ChangedFinishingIsCheckedAgainAgainstTheLayoutModeOnLeaving) {
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run(
        [&](CPropOutPut& out, HWND page) {
            for (int answer : {IDOK, IDCANCEL}) {
                SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
                sheet.Reload(WithValues({{key::OUT_STPL, "0"}, {key::OUT_SMX, "0"}}));
                sheet.Sheet().m_Defaults.m_Record =
                    WithValues({{key::OUT_SMX, "0"}, {key::OUT_IMFN, "0"}}).m_Record;
                out.ClearPendingFocus();
                services.messageBoxes.clear();
                SelectComboIndex(page, IDC_OUT_STAPLE, 1);
                EXPECT_TRUE(services.messageBoxes.empty()) << "no layout mode: no question at the choice";
                SetOptionValue(out.GetRecord(), "1", key::OUT_IMPO);
                SetOptionValue(out.GetRecord(), "1", key::OUT_IMFN);
                const ddb::CPrintOption before = *out.GetRecord();
                services.AnswerMessageBox(answer);
                ASSERT_EQ(sheet.Confirm(), answer == IDOK);
                ASSERT_EQ(services.messageBoxes.size(), 1u) << "the question on leaving";
                if (answer != IDOK) {
                    EXPECT_EQ(out.CurrentFinishing().staple, 1) << "the refused staple stays chosen";
                    EXPECT_EQ(out.GetPendingFocus(), IDC_OUT_STAPLE);
                    EXPECT_TRUE(SameBytes(*out.GetRecord(), before)) << "a refused leave stores nothing";
                    services.AnswerMessageBox(IDOK);
                    ASSERT_TRUE(sheet.Confirm());
                    EXPECT_EQ(services.messageBoxes.size(), 2u) << "the second OK asks again";
                }
                EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, 1);
                EXPECT_EQ(sheet.Record().m_Record.OUT_IMFN, 0);
                EXPECT_EQ(sheet.Record().m_Record.OUT_IMPO, 1);
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(services.AllAnswersUsed());
}

// A duplex chosen while the paper allowed it, asked about on leaving once another page chose a paper that
// does not: refused, the duplex shows the record's again with the focus (the finishing lists, refused on
// leaving, stay as chosen: above), and a second OK leaves with the record's duplex.
TEST_F(OutputPage, RefusedDuplexOnLeavingGoesBack) {
    const std::vector<LeaveQuestionCase> cases = {
        {.name = "duplex",
         .values = {{key::OUT_BOTH, "0"}, {key::PG_ATSB, "0"}, {key::PG_PTYPE, "0"}, {key::PG_PTYPEB, "0"}},
         .choose = [](HWND p) { SelectComboIndex(p, IDC_OUT_DUPLEX, 1); },
         .changedUnder = {{key::PG_PTYPE, "2"}},
         .answers = {IDCANCEL},
         .asked = {{key::OUT_BOTH, key::PG_PTYPE}},
         .refusedId = IDC_OUT_DUPLEX,
         .thenLeaves = true},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run(
        [&](CPropOutPut&, HWND) {
            RunLeaveQuestionCases(sheet, cases, services,
                                  WithValues({{key::PG_PTYPE, "1"}, {key::PG_PTYPEB, "1"}}));
        },
        PSBTN_CANCEL);
}

// The duplex against the paper type of both sides: OK adopts the default paper type, Cancel puts the duplex
// back with the focus.
TEST_F(OutputPage, DuplexAgainstThePaperBothAnswers) {
    struct Case {
        OptionKey typeKey;
        int answer;
        int duplexAfter;
        bool typeChanged;
    };
    const std::vector<Case> cases = {
        {key::PG_PTYPE, IDOK, 1, true},
        {key::PG_PTYPE, IDCANCEL, 0, false},
        {key::PG_PTYPEB, IDOK, 1, true},
        {key::PG_PTYPEB, IDCANCEL, 0, false},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run([&](CPropOutPut& out, HWND page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typeKey) + (c.answer == IDOK ? " OK" : " Cancel"));
            const ddb::CPrintOption record = WithValues({{key::OUT_BOTH, "0"},
                                                         {key::PG_ATSB, "0"},
                                                         {key::PG_PTYPE, "0"},
                                                         {key::PG_PTYPEB, "0"},
                                                         {c.typeKey, "2"}});
            sheet.Reload(record);
            ddb::PrintOptionRecord& defaults = sheet.Sheet().m_Defaults.m_Record;
            defaults = record.m_Record;
            defaults.PG_PTYPE = 1;
            defaults.PG_PTYPEB = 1;
            out.ClearPendingFocus();
            services.messageBoxes.clear();
            services.AnswerMessageBox(c.answer);
            SelectComboIndex(page, IDC_OUT_DUPLEX, 1);
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(ComboSel(page, IDC_OUT_DUPLEX), c.duplexAfter);
            EXPECT_EQ(out.GetPendingFocus(), c.answer == IDOK ? 0 : IDC_OUT_DUPLEX);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.OUT_BOTH, c.duplexAfter);
            EXPECT_EQ(std::atoi(GetOptionValue(&sheet.Record(), c.typeKey).c_str()), c.typeChanged ? 1 : 2);
        }
    });
}

TEST_F(OutputPage, BadEntriesAreRefusedWithTheirMessage) {
    const std::string sheets = testsupport::Cp932("紙折り-枚数は、1～15を指定してください。");
    const Values on = {{key::OUT_OFST, "1"}, {key::OUT_FOLD, "1"}, {key::OUT_STPL, "9"}, {key::OUT_TRM, "1"}};
    // The control is on by the availability rules.
    const auto enabled = [](int id) { return [id](HWND page) { EXPECT_TRUE(Enabled(page, id)) << id; }; };
    const std::vector<RefusalCase> cases = {
        {"fold sheets 16",
         on,
         {{IDC_OUT_FOLD_SHEETS, "16"}},
         sheets,
         IDC_OUT_FOLD_SHEETS,
         {},
         enabled(IDC_OUT_FOLD_SHEETS)},
        {"fold sheets 0",
         on,
         {{IDC_OUT_FOLD_SHEETS, "0"}},
         sheets,
         IDC_OUT_FOLD_SHEETS,
         {},
         enabled(IDC_OUT_FOLD_SHEETS)},
        {"offset unit 0",
         on,
         {{IDC_OUT_OFFSET_UNIT, "0"}},
         testsupport::Cp932("単位は1～9999を指定してください。"),
         IDC_OUT_OFFSET_UNIT,
         {},
         enabled(IDC_OUT_OFFSET_UNIT)},
        {"finished size 100",
         on,
         {{IDC_OUT_FINISHED_SIZE, "100"}},
         testsupport::Cp932("仕上がりサイズは119.70mm～226.60mmを指定してください。"),
         IDC_OUT_FINISHED_SIZE,
         {},
         enabled(IDC_OUT_FINISHED_SIZE)},
        {"fold sheets 15", on, {{IDC_OUT_FOLD_SHEETS, "15"}}, "", 0, {}, enabled(IDC_OUT_FOLD_SHEETS)},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run([&](CPropOutPut&, HWND) { RunRefusalCases(sheet, cases, services, LeaveByT::OtherPage); },
              PSBTN_CANCEL);
}

// ---- Lists marked by the printer profile, the perfect-binding settings, icons ----

// A printer profile (UTF-8 lines, written as CP932 with CR LF) chosen as the sheet's profile.
void UseProfile(PageSheet<CPropOutPut>& sheet, const std::vector<const char*>& lines) {
    std::string text;
    for (const char* line : lines)
        text += testsupport::Cp932(line) + "\r\n";
    ASSERT_TRUE(testsupport::WriteAll(testsupport::TestTempDir() + "\\output_page.cps", text));
    sheet.Sheet().m_ProfileEnabled = 1;
    sheet.Sheet().m_ProfileFolder = testsupport::TestTempDir();
    sheet.Sheet().m_ProfileName = "output_page.cps";
}

const std::vector<const char*> kBinderProfile = {
    "PrinterName=test",
    "PerfectBind1=無線綴じ 表紙付き",
    "PerfectBind2=天のり",
    "PerfectBind3=背のみ",
    "PerfectBind_EnableTrim1=false",
    "PerfectBind_EnableTrim2=true",
    "PerfectBind_SummaryImage2=Top_Both",
    "PerfectBind_Comment2=A#xAB",
};

// An entry of an icon list (UTF-8 text): with the warning icon in front of it, or without.
IconEntry Entry(const char* utf8, bool marked) {
    return {testsupport::Cp932(utf8), marked};
}
// A finishing list: "しない" unmarked first, every other entry marked or not as said.
void ExpectFinishingMarks(HWND page, int id, bool marked) {
    const std::vector<IconEntry> entries = IconEntries(page, id);
    ASSERT_GT(entries.size(), 1u) << id;
    EXPECT_EQ(entries[0], Entry("しない", false)) << id;
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].marked, marked) << id << " entry " << i;
}
// The output tray list marks exactly the trays named (UTF-8), in the list's order.
void ExpectMarkedTrays(HWND page, const std::vector<const char*>& names) {
    std::vector<std::string> marked;
    for (const IconEntry& entry : IconEntries(page, IDC_OUT_TRAY))
        if (entry.marked)
            marked.push_back(entry.text);
    OptionValueList trays;
    GetAllowedValues_OUT_TRAY(trays, kModel);
    std::vector<std::string> expected;
    for (int code : trays) {
        const std::string name = GetValueText_OUT_TRAY(code, kModel);
        for (const char* want : names)
            if (name == testsupport::Cp932(want))
                expected.push_back(name);
    }
    EXPECT_EQ(marked, expected);
}
bool Visible(HWND page, int id) {
    return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE;
}

TEST_F(OutputPage, PerfectBindingListFromTheProfile) {
    struct Case {
        const char* name;
        std::vector<const char*> extra; // profile lines besides the settings
        bool profile;
        std::vector<IconEntry> entries;
    };
    // The list is built with the page's window (here without a profile) and again when the page is told of a
    // profile change, as the settings window tells it.
    const std::vector<Case> cases = {
        {"no profile: only none", {}, false, {Entry("しない", false)}},
        {"binder present: the trimming settings are marked",
         {},
         true,
         {Entry("しない", false), Entry("1-無線綴じ 表紙付き", false), Entry("2-天のり", true),
          Entry("3-背のみ", false)}},
        {"binder listed as there",
         {"HasOption_PerfectBind=true"},
         true,
         {Entry("しない", false), Entry("1-無線綴じ 表紙付き", false), Entry("2-天のり", true),
          Entry("3-背のみ", false)}},
        {"no binder: every setting is marked",
         {"HasOption_PerfectBind=false"},
         true,
         {Entry("しない", false), Entry("1-無線綴じ 表紙付き", true), Entry("2-天のり", true),
          Entry("3-背のみ", true)}},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_JobEdit, kOutput, WithValues({}), kModel);
    sheet.Run(
        [&](CPropOutPut& out, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Sheet().m_ProfileEnabled = 0;
                if (c.profile) {
                    std::vector<const char*> lines(kBinderProfile);
                    lines.insert(lines.end(), c.extra.begin(), c.extra.end());
                    UseProfile(sheet, lines);
                    out.SendMessage(UM_PROFILECHANGED);
                }
                sheet.Reload(WithValues({{key::OUT_PBSTF, "0"}}));
                EXPECT_EQ(IconEntries(page, IDC_OUT_PB), c.entries);
            }
        },
        PSBTN_CANCEL);
}

// Choosing a setting shows its summary picture and its comment (line breaks of the profile's "#xA") and
// enables the edit button; "しない" empties the comment and disables the button. The choice is stored. A
// setting beyond the profile's picture and comment lists has neither; a gap in them shows what the profile
// reader puts there (the left binding without glue on the covers' sides, the standard comment).
TEST_F(OutputPage, PerfectBindingChoiceShowsPictureAndComment) {
    struct Case {
        int position;
        std::vector<int> layers;
        const char* comment; // null: the reader's standard comment
        bool button;
    };
    const std::vector<Case> cases = {
        {2, {16080, 16235}, "A\r\nB", true},
        {3, {16080}, "", true},
        {1, {16080, 16229}, nullptr, true},
        {0, {16080, 16112}, "", false},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_JobEdit, kOutput, WithValues({}), kModel);
    UseProfile(sheet, kBinderProfile);
    sheet.Run([&](CPropOutPut& out, HWND page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.position);
            sheet.Reload(WithValues({{key::OUT_PBSTF, c.position == 3 ? "2" : "3"},
                                     {key::OUT_STPL, "0"},
                                     {key::OUT_PNCH, "0"},
                                     {key::OUT_FOLD, "0"}}));
            EXPECT_EQ(ComboSel(page, IDC_OUT_PB), c.position == 3 ? 2 : 3) << "the record's setting";
            services.messageBoxes.clear();
            SelectComboIndex(page, IDC_OUT_PB, c.position);
            EXPECT_TRUE(services.messageBoxes.empty());
            EXPECT_EQ(out.PreviewLayers(), c.layers);
            if (c.comment != nullptr) {
                EXPECT_EQ(Text(page, IDC_OUT_PB_COMMENT), c.comment);
            } else {
                EXPECT_NE(Text(page, IDC_OUT_PB_COMMENT), "");
            }
            EXPECT_EQ(Enabled(page, IDC_OUT_PB_EDIT), c.button);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.OUT_PBSTF, c.position);
        }
    });
}

// The edit button reads the chosen setting from the profile again: a comment changed in the profile since
// the page was opened shows, and the list keeps its choice.
TEST_F(OutputPage, EditButtonRereadsTheProfile) {
    PageSheet<CPropOutPut> sheet(SheetMode_JobEdit, kOutput, WithValues({{key::OUT_PBSTF, "2"}}), kModel);
    UseProfile(sheet, kBinderProfile);
    sheet.Run(
        [&](CPropOutPut& out, HWND page) {
            EXPECT_EQ(Text(page, IDC_OUT_PB_COMMENT), "A\r\nB");
            UseProfile(sheet, {"PerfectBind1=x", "PerfectBind2=y", "PerfectBind_Comment2=C"});
            ClickButton(page, IDC_OUT_PB_EDIT);
            EXPECT_EQ(ComboSel(page, IDC_OUT_PB), 2);
            EXPECT_EQ(out.CurrentFinishing().perfectBinding, 2);
            EXPECT_EQ(
                IconEntries(page, IDC_OUT_PB),
                (std::vector<IconEntry>{Entry("しない", false), Entry("1-x", false), Entry("2-y", false)}));
            EXPECT_EQ(Text(page, IDC_OUT_PB_COMMENT), "C");
            EXPECT_TRUE(Enabled(page, IDC_OUT_PB_EDIT));
        },
        PSBTN_CANCEL);
}

// One sheet per mode: the mode is the case.
TEST_F(OutputPage, PerfectBindingControlsBySheetMode) {
    struct Case {
        SheetModeT mode;
        int hostValue2;
        bool shown, enabled, button;
    };
    const std::vector<Case> cases = {
        {SheetMode_Printer, 0, false, false, false},  {SheetMode_TempEdit, 0, false, false, false},
        {SheetMode_JobEdit, 0, true, true, true},     {SheetMode_JobEdit, 1, true, true, false},
        {SheetMode_JobBulkEdit, 0, true, true, true}, {SheetMode_BuildOpt, 0, true, true, false},
        {SheetMode_BuildEdit, 0, true, false, false}, {SheetMode_OneBitTemp, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " host value " << c.hostValue2);
        PageSheet<CPropOutPut> sheet(c.mode, kOutput, WithValues({{key::OUT_PBSTF, "2"}}), kModel);
        UseProfile(sheet, kBinderProfile);
        sheet.Sheet().m_HostInt2 = c.hostValue2;
        sheet.Run(
            [&](CPropOutPut&, HWND page) {
                for (int id : {IDC_OUT_PB, IDC_OUT_PB_LABEL, IDC_OUT_PB_COMMENT})
                    EXPECT_EQ(Visible(page, id), c.shown) << id;
                if (c.shown) {
                    EXPECT_EQ(Enabled(page, IDC_OUT_PB), c.enabled);
                }
                EXPECT_EQ(Visible(page, IDC_OUT_PB_EDIT), c.button);
            },
            PSBTN_CANCEL);
    }
}

// A profile without a finisher marks every staple, punch and fold entry but "しない"; trays whose hardware
// the profile does not confirm are marked by name.
TEST_F(OutputPage, ListsMarkWhatTheProfileLacks) {
    struct Case {
        const char* name;
        std::vector<const char*> lines;
        bool finishingMarked;
        std::vector<const char*> markedTrays; // names of marked trays
    };
    const std::vector<Case> cases = {
        {"everything there",
         {"HasOption_QVStaple=true", "HasOption_QVPunch=true", "HasOption_QVFold=true",
          "HasOption_OutputTray_StackerTray=true", "HasOption_OutputTray_StackerTray2=true",
          "HasOption_DFA=true"},
         false,
         {}},
        {"no finisher, no stackers",
         {"HasOption_QVStaple=false", "HasOption_QVPunch=false", "HasOption_QVFold=false"},
         true,
         {"スタッカートレイ", "スタッカートレイ(自動切り替え)", "スタッカー排出トレイ", "スタッカートレイ2",
          "スタッカー排出トレイ2", "フィニッシャートレイ", "フィニッシャー排出トレイ", "外部フィニッシャー"}},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run(
        [&](CPropOutPut&, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                UseProfile(sheet, c.lines);
                ::SendMessageA(page, UM_PROFILECHANGED, 0, 0); // as the settings window tells the page
                sheet.Reload(WithValues({}));
                for (int id : {IDC_OUT_STAPLE, IDC_OUT_PUNCH, IDC_OUT_FOLD})
                    ExpectFinishingMarks(page, id, c.finishingMarked);
                ExpectMarkedTrays(page, c.markedTrays);
            }
        },
        PSBTN_CANCEL);
}

// The lists by the settings profile chosen, with the sample profiles of the printer: "なし" chooses none, and
// like a profile that cannot be read it marks nothing; with profile look-ups off the finishing lists are
// unmarked and the trays whose hardware nothing confirms are marked (the finisher counts as present). One
// sheet; the profile is chosen again before each reload.
TEST_F(OutputPage, ListsMarkedByTheChosenProfile) {
    for (const char* sample : {"type13.cps", "type15.cps"}) {
        const std::string bytes =
            testsupport::ReadAll(testsupport::TestDataPath(std::string("cps/") + sample));
        ASSERT_FALSE(bytes.empty()) << sample;
        ASSERT_TRUE(testsupport::WriteAll(testsupport::TestTempDir() + "\\" + sample, bytes)) << sample;
    }
    const std::vector<const char*> stackersAndExternal = {
        "スタッカートレイ",  "スタッカートレイ(自動切り替え)", "スタッカー排出トレイ",
        "スタッカートレイ2", "スタッカー排出トレイ2",          "外部フィニッシャー"};
    struct Case {
        const char* name;
        int enabled;
        std::string profile;
        bool staple, punch, fold;             // every entry but "しない" marked
        std::vector<const char*> markedTrays; // names of marked trays
    };
    // The lists are marked when they are built, and built again when the page is told of another profile
    // (with look-ups on): the page is built under the first row's settings.
    const std::vector<Case> cases = {
        {"look-ups off", 0, "type13", false, false, false, stackersAndExternal},
        {"none chosen", 1, testsupport::Cp932("なし"), false, false, false, {}},
        {"no name", 1, "", false, false, false, {}},
        {"cannot be read", 1, "Missing", false, false, false, {}},
        {"type13: no punch, no stackers, no external finisher", 1, "type13", false, true, false,
         stackersAndExternal},
        {"type15: no fold, no second stacker",
         1,
         "type15.cps",
         false,
         false,
         true,
         {"スタッカートレイ2", "スタッカー排出トレイ2"}},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Sheet().m_ProfileEnabled = cases.front().enabled;
    sheet.Sheet().m_ProfileFolder = testsupport::TestTempDir();
    sheet.Sheet().m_ProfileName = cases.front().profile;
    sheet.Run(
        [&](CPropOutPut&, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Sheet().m_ProfileEnabled = c.enabled;
                sheet.Sheet().m_ProfileFolder = testsupport::TestTempDir();
                sheet.Sheet().m_ProfileName = c.profile;
                if (c.enabled != 0)
                    ::SendMessageA(page, UM_PROFILECHANGED, 0, 0); // as the settings window tells the page
                sheet.Reload(WithValues({}));
                for (const auto& [id, marked] :
                     {std::pair{IDC_OUT_STAPLE, c.staple}, std::pair{IDC_OUT_PUNCH, c.punch},
                      std::pair{IDC_OUT_FOLD, c.fold}})
                    ExpectFinishingMarks(page, id, marked);
                ExpectMarkedTrays(page, c.markedTrays);
            }
            sheet.Sheet().m_ProfileEnabled = 0;
        },
        PSBTN_CANCEL);
}

// The page's items show the trimming and square-fold icons; a page-information file whose punch-holes line
// is off leaves the hole list empty, draws two holes and keeps the record's hole count. One sheet per
// page-information file.
TEST_F(OutputPage, ItemsShowIconsAndTurnThePunchHolesOff) {
    const std::string holesOff =
        PageInfoWith("PageInfo_HolesOff", kOutput, {{IDC_OUT_HOLES, PageInfoCell::Visibility, "0"}});
    ASSERT_FALSE(holesOff.empty());
    struct Case {
        const char* name;
        std::string pageInfo;
        int holeEntries;
        std::vector<int> layers; // staple 0, punch left, four holes in the record
        int holesAfter;          // after the user changed the punch side
    };
    const std::vector<Case> cases = {
        {"holes shown", {}, 3, {16080, 16112, 16117}, 1},
        {"holes off", holesOff, 0, {16080, 16112, 16127}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSheet<CPropOutPut> sheet(
            SheetMode_Printer, kOutput,
            WithValues({{key::OUT_STPL, "0"}, {key::OUT_PNCH, "1"}, {key::OUT_FOLD, "0"}, {key::OUT_PNCHL, "1"}}), kModel,
            c.pageInfo);
        sheet.Run([&](CPropOutPut& out, HWND page) {
            for (int id : {IDC_OUT_TRIM_ICON, IDC_OUT_SQUARE_FOLD_ICON}) {
                EXPECT_TRUE(Visible(page, id)) << id;
                EXPECT_NE(::SendDlgItemMessageA(page, id, STM_GETICON, 0, 0), 0) << id;
            }
            EXPECT_EQ(ComboCount(page, IDC_OUT_HOLES), c.holeEntries);
            EXPECT_EQ(out.PreviewLayers(), c.layers);
            SelectComboIndex(page, IDC_OUT_PUNCH, 2);
            EXPECT_EQ(ComboCount(page, IDC_OUT_HOLES), c.holeEntries) << "after the refresh";
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_PNCH, 2);
        EXPECT_EQ(sheet.Record().m_Record.OUT_PNCHL, c.holesAfter);
    }
}

// Visiting and leaving with a profile (marks, perfect-binding settings) changes no byte but one: a setting
// the profile does not list, one beyond the range, or none set, reads back as none and is stored as 0. One
// sheet per mode.
TEST_F(OutputPage, UntouchedRecordWithProfileKeepsEveryByte) {
    struct Record {
        const char* name;
        ddb::CPrintOption original;
        int perfectBinding; // OUT_PBSTF after OK
    };
    const std::vector<Record> records = {
        {"setting 2", WithValues({{key::OUT_PBSTF, "2"}, {key::OUT_STPL, "0"}, {key::OUT_TRAY, "5"}}), 2},
        {"setting beyond the profile", WithValues({{key::OUT_PBSTF, "7"}, {key::OUT_STPL, "0"}}), 0},
        {"setting beyond the range", WithValues({{key::OUT_PBSTF, "150"}, {key::OUT_TRAY, "99"}}), 0},
        {"setting unset", WithValues({{key::OUT_PBSTF, "-1"}, {key::OUT_TRAY, "4"}}), 0},
    };
    for (SheetModeT mode :
         {SheetMode_Printer, SheetMode_JobEdit, SheetMode_BuildOpt, SheetMode_JobBulkEdit}) {
        PageSheet<CPropOutPut> sheet(mode, kOutput, WithValues({}), kModel);
        UseProfile(sheet, kBinderProfile);
        sheet.Run(
            [&](CPropOutPut&, HWND) {
                for (const Record& r : records) {
                    SCOPED_TRACE(testing::Message() << r.name << " mode " << mode);
                    ASSERT_TRUE(sheet.LeavePage());
                    sheet.Load(r.original);
                    ASSERT_TRUE(sheet.ShowPage());
                    EXPECT_TRUE(sheet.LeavePage());
                    EXPECT_TRUE(sheet.ShowPage());
                    ASSERT_TRUE(sheet.Confirm());
                    ddb::CPrintOption expected = r.original;
                    expected.m_Record.OUT_PBSTF = r.perfectBinding;
                    EXPECT_TRUE(mode == SheetMode_BuildOpt ? SameBytesButFlags(sheet.Record(), expected)
                                                           : SameBytes(sheet.Record(), expected));
                }
            },
            PSBTN_CANCEL);
    }
}

// The bulk-edit store writes each option whose own check-column box is ticked (the fold sheet count with the
// fold's box), and the perfect-binding setting always; never the trimming and square-fold options, whatever
// their boxes say.
TEST_F(OutputPage, BulkEditStoreWritesTheTickedOptionsAndPerfectBinding) {
    const std::string boxes = PageInfoWith("PageInfo_Boxes", kOutput,
                                           {{IDC_OUT_STAPLE, PageInfoCell::LumpCheckRef, "1"},
                                            {IDC_OUT_FACE, PageInfoCell::LumpCheckRef, "1"},
                                            {IDC_OUT_PUNCH, PageInfoCell::LumpCheckRef, "1"},
                                            {IDC_OUT_FOLD, PageInfoCell::LumpCheckRef, "1"},
                                            {IDC_OUT_PB, PageInfoCell::LumpCheckRef, "1"},
                                            {IDC_OUT_TRIM, PageInfoCell::LumpCheckRef, "1"},
                                            {IDC_OUT_STRENGTH, PageInfoCell::LumpCheckRef, "1"}});
    ASSERT_FALSE(boxes.empty());
    struct Case {
        const char* name;
        std::vector<int> ticked; // controls whose boxes are ticked
        std::vector<OptionKey> written;
    };
    const std::vector<Case> cases = {
        {"staple and face", {IDC_OUT_STAPLE, IDC_OUT_FACE}, {key::OUT_STPL, key::OUT_FACE, key::OUT_PBSTF}},
        {"perfect binding and punch", {IDC_OUT_PB, IDC_OUT_PUNCH}, {key::OUT_PBSTF, key::OUT_PNCH}},
        {"fold with its sheet count", {IDC_OUT_FOLD}, {key::OUT_FOLD, key::OUT_FLDN, key::OUT_PBSTF}},
        {"trimming and strength", {IDC_OUT_TRIM, IDC_OUT_STRENGTH}, {key::OUT_PBSTF}},
        {"none", {}, {key::OUT_PBSTF}},
    };
    const std::vector<int> allBoxes = {IDC_OUT_STAPLE, IDC_OUT_FACE, IDC_OUT_PUNCH,   IDC_OUT_FOLD,
                                       IDC_OUT_PB,     IDC_OUT_TRIM, IDC_OUT_STRENGTH};
    const ddb::CPrintOption shown = WithValues({{key::OUT_STPL, "1"},
                                                {key::OUT_FACE, "1"},
                                                {key::OUT_PNCH, "0"},
                                                {key::OUT_FOLD, "11"}, // a fold that leaves the face on
                                                {key::OUT_PBSTF, "0"},
                                                {key::OUT_BOTH, "1"},
                                                {key::OUT_TRM, "1"},
                                                {key::OUT_SQFS, "3"},
                                                {key::OUT_FLDN, "4"}});
    const ddb::CPrintOption job = WithValues({{key::OUT_STPL, "0"},
                                              {key::OUT_FACE, "0"},
                                              {key::OUT_PNCH, "3"},
                                              {key::OUT_FOLD, "0"},
                                              {key::OUT_PBSTF, "2"},
                                              {key::OUT_BOTH, "2"},
                                              {key::OUT_TRM, "0"},
                                              {key::OUT_SQFS, "1"},
                                              {key::OUT_FLDN, "1"}});
    PageSheet<CPropOutPut> sheet(SheetMode_JobBulkEdit, kOutput, shown, kModel, boxes);
    sheet.Run(
        [&](CPropOutPut& page, HWND window) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                for (int id : allBoxes) {
                    ASSERT_NE(::GetDlgItem(window, id + rules::CheckBoxIdOffset), nullptr) << id;
                    const bool tick = std::find(c.ticked.begin(), c.ticked.end(), id) != c.ticked.end();
                    ::SendDlgItemMessageA(window, id + rules::CheckBoxIdOffset, BM_SETCHECK,
                                          tick ? BST_CHECKED : BST_UNCHECKED, 0);
                }
                ddb::CPrintOption target = job;
                page.StoreCheckedToRecord(&target);
                for (OptionKey key : {key::OUT_STPL, key::OUT_FACE, key::OUT_PNCH, key::OUT_FOLD, key::OUT_PBSTF,
                                        key::OUT_BOTH, key::OUT_TRM, key::OUT_SQFS, key::OUT_FLDN}) {
                    const bool written = std::find_if(c.written.begin(), c.written.end(), [&](OptionKey k) {
                                             return std::string_view(k) == key;
                                         }) != c.written.end();
                    EXPECT_EQ(GetOptionValue(&target, key), GetOptionValue(written ? &shown : &job, key))
                        << key;
                }
            }
        },
        PSBTN_CANCEL);
}

// The finished size: a stored size outside 119.7 to 226.6 mm shows 202.0 mm (in the sheet's unit); typing
// the upper bound as the page shows it stores exactly 226.6 mm in every unit (trimming goes with saddle
// stitching).
TEST_F(OutputPage, FinishedSizeShowsAndStoresInTheSheetsUnit) {
    struct Case {
        int unit; // 1 mm, 3 inch
        const char* stored;
        const char* shown;
        const char* typed;
        int storedAfter; // hundredths of a millimetre
    };
    const std::vector<Case> cases = {
        {1, "0.00", "202.00", "226.60", 22660},   {1, "300.00", "202.00", "119.70", 11970},
        {1, "150.00", "150.00", "150.00", 15000}, {3, "0.00", "7.953", "8.921", 22660},
        {3, "150.00", "5.906", "4.713", 11970},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run([&](CPropOutPut&, HWND page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.unit << " " << c.stored << " " << c.typed);
            sheet.Reload(WithValues({{key::OUT_STPL, "9"}, {key::OUT_TRM, "1"}, {key::OUT_TRMF, c.stored}}));
            sheet.Sheet().m_LengthUnit = c.unit; // the sheet's data set the unit: show the record in this one
            ::SendMessageA(page, UM_RELOADPAGE, 0, 0);
            EXPECT_EQ(Text(page, IDC_OUT_FINISHED_SIZE), c.shown);
            ASSERT_TRUE(Enabled(page, IDC_OUT_FINISHED_SIZE))
                << "the finished size is on with saddle stitching";
            SetEditText(page, IDC_OUT_FINISHED_SIZE, c.typed);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.OUT_TRMF, c.storedAfter);
        }
    });
}

// Choosing a perfect-binding setting while a staple and a fold (an allowed pair) are set: one question that
// names the fold (the last option set) as the one to reset; OK resets both, Cancel returns to the combination
// before.
TEST_F(OutputPage, PerfectBindingChoiceResetsStapleAndFold) {
    PageSheet<CPropOutPut> sheet(SheetMode_JobEdit, kOutput, WithValues({}), kModel);
    UseProfile(sheet, kBinderProfile);
    sheet.Run([&](CPropOutPut& out, HWND page) {
        for (int answer : {IDOK, IDCANCEL}) {
            SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
            sheet.Reload(
                WithValues({{key::OUT_STPL, "1"}, {key::OUT_PNCH, "0"}, {key::OUT_FOLD, "7"}, {key::OUT_PBSTF, "0"}}));
            services.messageBoxes.clear();
            services.AnswerMessageBox(answer);
            SelectComboIndex(page, IDC_OUT_PB, 2);
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(services.messageBoxes[0].text,
                      testsupport::Cp932(
                          "くるみ製本「設定ファイル2」と紙折り「Z 折り（右とじ/上とじ）」を同時に指定"
                          "できません。\n紙折り「Z 折り（右とじ/上とじ）」を「しない」に変更しますか？"));
            const rules::FinishingValues after = out.CurrentFinishing();
            EXPECT_EQ(after.perfectBinding, answer == IDOK ? 2 : 0);
            EXPECT_EQ(after.staple, answer == IDOK ? 0 : 1);
            EXPECT_EQ(after.fold, answer == IDOK ? 0 : 7);
            EXPECT_EQ(ComboSel(page, IDC_OUT_PB), answer == IDOK ? 2 : 0);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.OUT_PBSTF, answer == IDOK ? 2 : 0);
            EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, answer == IDOK ? 0 : 1);
            EXPECT_EQ(sheet.Record().m_Record.OUT_FOLD, answer == IDOK ? 0 : 7);
        }
    });
}

// A model without a folder offers no fold: the list stays empty, the record's fold is kept and the finishing
// rules see no fold.
TEST_F(OutputPage, ModelWithoutFolderKeepsTheFold) {
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput,
                                 WithValues({{key::OUT_STPL, "2"}, {key::OUT_FOLD, "8"}, {key::OUT_PNCH, "0"}}), 1);
    sheet.Run([&](CPropOutPut& out, HWND page) {
        EXPECT_EQ(ComboCount(page, IDC_OUT_FOLD), 0);
        EXPECT_EQ(out.CurrentFinishing().fold, -1);
        EXPECT_EQ(out.PreviewLayers(), (std::vector<int>{16080, 16112, 16133}));
        SelectComboIndex(page, IDC_OUT_STAPLE, 1);
        EXPECT_TRUE(services.messageBoxes.empty());
    });
    EXPECT_EQ(sheet.Record().m_Record.OUT_FOLD, 8);
    EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, 1);
}

// "標準に戻す" then OK writes every option of the page as it shows the sheet's defaults, the lists the page
// computes included: a stored value that merely shows like the default (a staple the list lacks shown as
// "しない", a finished size outside its range shown as the fallback, an unset punch shown as its first entry)
// is replaced too; a default the page's list cannot show (duplex "ジョブ設定を使用") shows no entry and
// stores the unset value.
TEST_F(OutputPage, RestoreDefaultsStoresWhatIsShown) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<OptionKey, const char*>> record, defaults, stored;
    };
    const std::vector<Case> cases = {
        {"finishing, tray and duplex",
         {{key::OUT_STPL, "1"}, {key::OUT_PNCH, "1"}, {key::OUT_BOTH, "1"}, {key::OUT_TRAY, "8"}, {key::OUT_OFST, "1"}},
         {{key::OUT_STPL, "2"}, {key::OUT_PNCH, "0"}, {key::OUT_BOTH, "2"}, {key::OUT_TRAY, "0"}, {key::OUT_OFST, "0"}},
         // tray 0 is not offered: the first tray shows and is stored
         {{key::OUT_STPL, "2"}, {key::OUT_PNCH, "0"}, {key::OUT_BOTH, "2"}, {key::OUT_TRAY, "2"}, {key::OUT_OFST, "0"}}},
        {"holes, counts, perfect binding",
         {{key::OUT_PNCHL, "2"}, {key::OUT_FLDN, "9"}, {key::OUT_OFSTUT, "40"}, {key::OUT_PBSTF, "0"}, {key::OUT_FOLD, "7"}},
         {{key::OUT_PNCHL, "0"}, {key::OUT_FLDN, "3"}, {key::OUT_OFSTUT, "1"}, {key::OUT_PBSTF, "0"}, {key::OUT_FOLD, "0"}},
         {{key::OUT_PNCHL, "0"}, {key::OUT_FLDN, "3"}, {key::OUT_OFSTUT, "1"}, {key::OUT_PBSTF, "0"}, {key::OUT_FOLD, "0"}}},
        {"a default the list cannot show", {{key::OUT_BOTH, "1"}}, {{key::OUT_BOTH, "200"}}, {{key::OUT_BOTH, "-1"}}},
        {"values that show like the defaults",
         {{key::OUT_STPL, "99"}, {key::OUT_TRMF, "99999"}, {key::OUT_PNCH, "-1"}},
         {{key::OUT_STPL, "0"}, {key::OUT_TRMF, "20200"}, {key::OUT_PNCH, "0"}},
         {{key::OUT_STPL, "0"}, {key::OUT_TRMF, "20200"}, {key::OUT_PNCH, "0"}}},
    };
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), kModel);
    sheet.Run([&](CPropOutPut&, HWND page) {
        ASSERT_NE(::GetDlgItem(page, IDC_PAGE_RESTORE_DEFAULTS), nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            sheet.Reload(WithValues(c.record));
            sheet.Sheet().m_Defaults.m_Record = WithValues(c.defaults).m_Record;
            ClickButton(page, IDC_PAGE_RESTORE_DEFAULTS);
            ASSERT_TRUE(sheet.Confirm());
            for (const auto& [key, value] : c.stored)
                EXPECT_EQ(GetOptionValue(&sheet.Record(), key), value) << key;
        }
    });
}

// Another printer profile chosen in the settings window: the lists that follow the profile are filled
// again and keep their positions.
TEST_F(OutputPage, ProfileChangeRefillsTheLists) {
    PageSheet<CPropOutPut> sheet(
        SheetMode_JobEdit, kOutput,
        WithValues({{key::OUT_PBSTF, "2"}, {key::OUT_STPL, "0"}, {key::OUT_PNCH, "0"}, {key::OUT_FOLD, "0"}}), kModel);
    UseProfile(sheet, kBinderProfile);
    sheet.Run(
        [&](CPropOutPut&, HWND page) {
            ASSERT_EQ(ComboCount(page, IDC_OUT_PB), 4);
            EXPECT_FALSE(IconEntries(page, IDC_OUT_STAPLE).at(1).marked);
            UseProfile(sheet, {"PerfectBind1=x", "PerfectBind2=y", "HasOption_QVStaple=false"});
            ::SendMessageA(page, UM_PROFILECHANGED, 0, 0);
            EXPECT_EQ(
                IconEntries(page, IDC_OUT_PB),
                (std::vector<IconEntry>{Entry("しない", false), Entry("1-x", false), Entry("2-y", false)}));
            EXPECT_EQ(ComboSel(page, IDC_OUT_PB), 2);
            EXPECT_TRUE(IconEntries(page, IDC_OUT_STAPLE).at(1).marked);
            EXPECT_EQ(ComboSel(page, IDC_OUT_STAPLE), 0);
        },
        PSBTN_CANCEL);
}

} // namespace
