// The output and finishing page on real controls under Wine.
#include "../output/OutputResources.h"
#include "../output/PropOutPut.h"
#include "PageHarness.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

constexpr int kOutput = 8;

class OutputPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(OutputPage, UntouchedRecordKeepsEveryByte) {
    const std::vector<std::pair<const char*, ddb::CPrintOption>> records = {
        {"reset", ddb::CPrintOption{}},
        {"populated", WithValues({{"OUT_BOTH", "3"},
                                  {"OUT_FACE", "1"},
                                  {"OUT_OFST", "1"},
                                  {"OUT_OFSTUT", "12"},
                                  {"OUT_STPL", "20"},
                                  {"OUT_PNCH", "10"},
                                  {"OUT_FOLD", "8"},
                                  {"OUT_FLDN", "3"},
                                  {"OUT_TRM", "1"},
                                  {"OUT_TRMF", "150.00"},
                                  {"OUT_SQF", "1"},
                                  {"OUT_SQFS", "3"},
                                  {"OUT_PNCHL", "2"},
                                  {"OUT_ATSL", "1"},
                                  {"OUT_PBSTF", "2"}})},
        {"odd", WithValues({{"OUT_BOTH", "200"},
                            {"OUT_STPL", "99"},
                            {"OUT_PNCH", "7"},
                            {"OUT_FOLD", "50"},
                            {"OUT_FLDN", "0"},
                            {"OUT_OFSTUT", "10000"},
                            {"OUT_TRMF", "0.00"},
                            {"OUT_SQFS", "9"},
                            {"OUT_PNCHL", "5"}})}};
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt,
                            SheetMode_JobBulkEdit, SheetMode_OneBitTemp}) {
        for (int model : {13, 15, 6}) {
            for (const auto& [name, original] : records) {
                PageSheet<CPropOutPut> sheet(mode, kOutput, original, model);
                bool shown = false;
                sheet.Run([&](CPropOutPut&, HWND) {
                    shown = true;
                    EXPECT_TRUE(sheet.LeavePage());
                    EXPECT_TRUE(sheet.ShowPage());
                });
                EXPECT_TRUE(shown) << name << " mode " << mode;
                EXPECT_TRUE(SameBytes(sheet.Record(), original))
                    << name << " mode " << mode << " model " << model;
            }
        }
    }
}

TEST_F(OutputPage, ExtendedValuesAreOfferedOnlyWhenTheRecordHoldsOne) {
    struct Case {
        const char* duplex;
        const char* staple;
        int duplexEntries;
        bool stapleExtended;
    };
    for (const Case& c : {Case{"3", "20", 5, true}, Case{"1", "1", 3, false}}) {
        PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput,
                                     WithValues({{"OUT_BOTH", c.duplex}, {"OUT_STPL", c.staple}}), 15);
        sheet.Run(
            [&](CPropOutPut& out, HWND page) {
                EXPECT_EQ(ComboCount(page, IDC_OUT_DUPLEX), c.duplexEntries);
                EXPECT_EQ(ComboSel(page, IDC_OUT_DUPLEX), std::atoi(c.duplex));
                EXPECT_EQ(out.CurrentFinishing().staple, std::atoi(c.staple));
                EXPECT_EQ(out.m_StapleFlag != 0, c.stapleExtended);
            },
            PSBTN_CANCEL);
    }
}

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
    for (const Case& c : cases) {
        PageSheet<CPropOutPut> sheet(
            SheetMode_Printer, kOutput,
            WithValues(
                {{"OUT_STPL", c.staple}, {"OUT_PNCH", c.punch}, {"OUT_FOLD", c.fold}, {"OUT_PNCHL", "0"}}),
            15);
        sheet.Run(
            [&](CPropOutPut& out, HWND page) {
                EXPECT_EQ(out.PreviewLayers(), c.layers) << c.staple << "/" << c.punch << "/" << c.fold;
                EXPECT_EQ(::IsWindowVisible(::GetDlgItem(page, IDC_OUT_CONFLICT_NOTICE)) != FALSE, c.notice);
            },
            PSBTN_CANCEL);
    }
}

TEST_F(OutputPage, FinishingConflictProposesTheResetBothAnswers) {
    struct Case {
        int listId;          // the list the user changes
        int value;           // to this value
        int answer;          // of the question
        const char* message; // the question
        int stapleAfter, punchAfter;
    };
    const std::vector<Case> cases = {
        {IDC_OUT_PUNCH, 2, IDOK,
         "ホチキス「左上１ヵ所」とパンチ「右」を同時に指定できません。\nホチキス「左上１ヵ所」を「しない」に"
         "変更しますか？",
         0, 2},
        {IDC_OUT_PUNCH, 2, IDCANCEL,
         "ホチキス「左上１ヵ所」とパンチ「右」を同時に指定できません。\nホチキス「左上１ヵ所」を「しない」に"
         "変更しますか？",
         1, 0},
        {IDC_OUT_PUNCH, 3, IDOK, nullptr, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput,
                                     WithValues({{"OUT_STPL", "1"}, {"OUT_PNCH", "0"}, {"OUT_FOLD", "0"}}),
                                     15);
        services.messageBoxes.clear();
        if (c.message != nullptr)
            services.AnswerMessageBox(c.answer);
        sheet.Run([&](CPropOutPut& out, HWND page) {
            SelectComboIndex(page, c.listId, c.value); // punch values 0..4 stand at their own positions
            if (c.message != nullptr) {
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_EQ(services.messageBoxes[0].text, testsupport::Cp932(c.message));
                EXPECT_NE(services.messageBoxes[0].style & MB_DEFBUTTON2, 0u) << "Cancel is the default";
            } else {
                EXPECT_TRUE(services.messageBoxes.empty());
            }
            EXPECT_EQ(out.CurrentFinishing().staple, c.stapleAfter);
            EXPECT_EQ(out.CurrentFinishing().punch, c.punchAfter);
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, c.stapleAfter);
        EXPECT_EQ(sheet.Record().m_Record.OUT_PNCH, c.punchAfter);
    }
}

TEST_F(OutputPage, BadEntriesAreRefusedWithTheirMessage) {
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {IDC_OUT_FOLD_SHEETS, "16", "紙折り-枚数は、1～15を指定してください。"},
        {IDC_OUT_FOLD_SHEETS, "0", "紙折り-枚数は、1～15を指定してください。"},
        {IDC_OUT_OFFSET_UNIT, "0", "単位は1～9999を指定してください。"},
        {IDC_OUT_FOLD_SHEETS, "15", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput,
                                     WithValues({{"OUT_OFST", "1"}, {"OUT_FOLD", "1"}}), 15);
        services.messageBoxes.clear();
        services.AnswerMessageBox(IDOK);
        sheet.Run(
            [&](CPropOutPut& out, HWND page) {
                if (!Enabled(page, c.id))
                    GTEST_SKIP() << "the control is off by the availability rules";
                SetEditText(page, c.id, c.text);
                const bool left = sheet.LeavePage();
                EXPECT_EQ(left, c.message == nullptr);
                if (c.message != nullptr) {
                    ASSERT_EQ(services.messageBoxes.size(), 1u);
                    EXPECT_EQ(services.messageBoxes[0].text, testsupport::Cp932(c.message));
                    EXPECT_EQ(out.GetPendingFocus(), c.id);
                }
            },
            PSBTN_CANCEL);
    }
}

// A fold change that collides with the perfect binding the record holds: one question; Cancel returns every
// list to the last accepted combination, OK keeps the fold and drops the perfect binding.
TEST_F(OutputPage, PerfectBindingResetBothAnswers) {
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        PageSheet<CPropOutPut> sheet(
            SheetMode_Printer, kOutput,
            WithValues({{"OUT_STPL", "0"}, {"OUT_PNCH", "0"}, {"OUT_FOLD", "0"}, {"OUT_PBSTF", "2"}}), 15);
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        sheet.Run([&](CPropOutPut& out, HWND page) {
            SelectComboIndex(page, IDC_OUT_FOLD, 1); // the first fold after "しない"
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_NE(services.messageBoxes[0].text.find(testsupport::Cp932("くるみ製本")),
                      std::string::npos);
            EXPECT_EQ(out.m_PerfectBinding, answer == IDOK ? 0 : 2);
            EXPECT_EQ(ComboSel(page, IDC_OUT_FOLD), answer == IDOK ? 1 : 0);
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_PBSTF, answer == IDOK ? 0 : 2);
        EXPECT_EQ(sheet.Record().m_Record.OUT_FOLD != 0, answer == IDOK);
    }
}

// A finishing change is first checked against the layout mode's finishing and mixed-size printing: refused,
// the list returns to its value and takes the focus, and no finishing question follows.
TEST_F(OutputPage, FinishingChangeAgainstLayoutAndMixedSizes) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> values;
        int answer;
        bool question; // a question (OK / Cancel) rather than a refusal
        int stapleAfter;
    };
    const std::vector<Case> cases = {
        {"mixed sizes refuse a plain staple", {{"OUT_SMX", "1"}}, IDOK, false, 0},
        {"booklet finishing, OK", {{"OUT_BKLP", "1"}, {"OUT_BKLT", "1"}, {"OUT_SMX", "0"}}, IDOK, true, 1},
        {"booklet finishing, Cancel",
         {{"OUT_BKLP", "1"}, {"OUT_BKLT", "1"}, {"OUT_SMX", "0"}},
         IDCANCEL,
         true,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ddb::CPrintOption record = WithValues(c.values);
        SetOptionValue(&record, "0", "OUT_STPL");
        PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, record, 15);
        ddb::CPrintOption defaults = WithValues({{"OUT_SMX", "0"}, {"OUT_BKLT", "0"}});
        sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // the values a resolved conflict takes
        services.messageBoxes.clear();
        services.AnswerMessageBox(c.answer);
        sheet.Run([&](CPropOutPut& out, HWND page) {
            SelectComboIndex(page, IDC_OUT_STAPLE, 1);
            ASSERT_EQ(services.messageBoxes.size(), 1u) << "the conflict check's message only";
            EXPECT_EQ((services.messageBoxes[0].style & MB_OKCANCEL) != 0, c.question);
            EXPECT_EQ(out.CurrentFinishing().staple, c.stapleAfter);
            if (c.stapleAfter == 0) {
                EXPECT_EQ(out.GetPendingFocus(), IDC_OUT_STAPLE);
            }
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, c.stapleAfter);
        EXPECT_EQ(sheet.Record().m_Record.OUT_BKLT,
                  c.question && c.answer == IDOK ? 0 : record.m_Record.OUT_BKLT);
    }
}

} // namespace
