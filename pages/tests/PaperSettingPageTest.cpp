// The paper setting page on real controls under Wine.
#include "../paper/PropPaperSetting.h"
#include "PageHarness.h"

#include "pages/ChoiceIndex.h"
#include "pages/PageResources.h"

#include "controls/ComboRules.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

constexpr int kPaperSetting = 38;

class PaperSettingPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(PaperSettingPage, UntouchedRecordKeepsEveryByte) {
    const std::vector<std::pair<const char*, ddb::CPrintOption>> records = {
        {"reset", ddb::CPrintOption{}},
        {"populated", WithValues({{"PG_PTYPE", "2"},
                                  {"PG_MTWT", "4"},
                                  {"PG_PPCL", "3"},
                                  {"PG_MTPRT", "1"},
                                  {"PG_MTDP", "2"},
                                  {"PG_ATSB", "0"},
                                  {"PG_PTYPEB", "2"},
                                  {"PG_MTWTB", "3"},
                                  {"PG_DUPBF", "4"},
                                  {"PG_MTWTV", "120"},
                                  {"PG_MTSEQ", "5"}})},
        {"odd", WithValues({{"PG_PTYPE", "999"},
                            {"PG_MTWT", "77"},
                            {"PG_PPCL", "55"},
                            {"PG_MTPRT", "9"},
                            {"PG_MTDP", "-1"},
                            {"PG_ATSB", "6"},
                            {"PG_DUPBF", "11"},
                            {"PG_MTWTV", "30"},
                            {"PG_MTSEQ", "300"}})}};
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt,
                            SheetMode_JobBulkEdit, SheetMode_OneBitTemp}) {
        for (const auto& [name, original] : records) {
            PageSheet<CPropPaperSetting> sheet(mode, kPaperSetting, original);
            bool shown = false;
            sheet.Run([&](CPropPaperSetting&, HWND) {
                shown = true;
                EXPECT_TRUE(sheet.LeavePage());
                EXPECT_TRUE(sheet.ShowPage());
            });
            EXPECT_TRUE(shown);
            EXPECT_TRUE(SameBytes(sheet.Record(), original)) << name << " mode " << mode;
        }
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

TEST_F(PaperSettingPage, NumbersLoadWithinTheirLimits) {
    for (const auto& [weight, sheets, weightText, sheetsText] :
         {std::tuple{"30", "1", "55", "2"}, {"400", "300", "90", "2"}, {"120", "7", "120", "7"}}) {
        PageSheet<CPropPaperSetting> sheet(SheetMode_Printer, kPaperSetting,
                                           WithValues({{"PG_MTWTV", weight}, {"PG_MTSEQ", sheets}}));
        sheet.Run(
            [&](CPropPaperSetting&, HWND page) {
                EXPECT_EQ(Text(page, IDC_PAPER_WEIGHT_VALUE), weightText) << weight;
                EXPECT_EQ(Text(page, IDC_PAPER_SHEETS), sheetsText) << sheets;
                EXPECT_EQ(ComboCount(page, IDC_PAPER_MANUAL_DUPLEX), 5);
                EXPECT_EQ(ComboCount(page, IDC_PAPER_TAB), 0) << "the tab-paper list stays empty";
            },
            PSBTN_CANCEL);
    }
}

TEST_F(PaperSettingPage, ControlsStoreIntoTheRecord) {
    PageSheet<CPropPaperSetting> sheet(
        SheetMode_Printer, kPaperSetting,
        WithValues({{"PG_MTPRT", "0"}, {"PG_MTDP", "0"}, {"PG_DUPBF", "0"}, {"PG_ATSB", "0"}}));
    sheet.Run([&](CPropPaperSetting&, HWND page) {
        SelectComboIndex(page, IDC_PAPER_PREPRINT, 1);
        SelectComboIndex(page, IDC_PAPER_PUNCH, 3);
        SelectComboIndex(page, IDC_PAPER_MANUAL_DUPLEX, 2);
        ClickButton(page, IDC_PAPER_APPLY_TO_BYPASS);
    });
    EXPECT_EQ(sheet.Record().m_Record.PG_MTPRT, 1);
    EXPECT_EQ(sheet.Record().m_Record.PG_MTDP, 3);
    EXPECT_EQ(sheet.Record().m_Record.PG_DUPBF, 2);
    EXPECT_EQ(sheet.Record().m_Record.PG_ATSB, 1);
}

// Choosing a paper type writes its default weight and checks the type against duplex: OK changes duplex,
// Cancel puts back the type, its weight list and the weight the record had.
TEST_F(PaperSettingPage, PaperTypeAgainstDuplexBothAnswers) {
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        const ddb::CPrintOption original =
            WithValues({{"OUT_BOTH", "1"}, {"PG_PTYPE", "1"}, {"PG_MTWT", "3"}, {"PG_ATSB", "0"}});
        PageSheet<CPropPaperSetting> sheet(SheetMode_Printer, kPaperSetting, original);
        sheet.Sheet().m_Defaults.m_Record = original.m_Record;
        sheet.Sheet().m_Defaults.m_Record.OUT_BOTH = 0;
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        // A paper type of the model that cannot be printed on both sides.
        int collidingType = -1;
        for (int type : {2, 3, 4, 5, 6, 7, 8, 9, 19, 37, 41, 255, 261, 271, 272, 286}) {
            int found = 0;
            pages::IndexOf_PG_PTYPE_PaperSetting(13, type, &found);
            if (found != 0 && collidingType < 0)
                collidingType = type;
        }
        ASSERT_GE(collidingType, 0);
        const int twoAt = pages::IndexOf_PG_PTYPE(13, collidingType);
        sheet.Run([&](CPropPaperSetting& paper, HWND page) {
            const int typeBefore = ComboSel(page, IDC_PAPER_TYPE);
            const int weightsBefore = ComboCount(page, IDC_PAPER_WEIGHT);
            SelectComboIndex(page, IDC_PAPER_TYPE, twoAt);
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            if (answer == IDOK) {
                EXPECT_EQ(ComboSel(page, IDC_PAPER_TYPE), twoAt);
            } else {
                EXPECT_EQ(ComboSel(page, IDC_PAPER_TYPE), typeBefore);
                EXPECT_EQ(ComboCount(page, IDC_PAPER_WEIGHT), weightsBefore)
                    << "weights of the restored type";
                EXPECT_EQ(paper.GetPendingFocus(), IDC_PAPER_TYPE);
            }
        });
        const ddb::PrintOptionRecord& r = sheet.Record().m_Record;
        if (answer == IDOK) {
            EXPECT_EQ(r.PG_PTYPE, collidingType);
            EXPECT_EQ(r.OUT_BOTH, 0) << "duplex takes the defaults' value";
            EXPECT_EQ(r.PG_MTWT, GetDefaultPaperWeight(collidingType, 13));
        } else {
            EXPECT_EQ(r.PG_PTYPE, 1);
            EXPECT_EQ(r.PG_MTWT, 3) << "the refused type's weight is not kept";
            EXPECT_EQ(r.OUT_BOTH, 1);
        }
    }
}

} // namespace
