// The layout page (the choice of the layout mode) on real controls under Wine.
#include "../layout/LayoutResources.h"
#include "../layout/PropLayout.h"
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

constexpr int kLayout = 40;

class LayoutPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(LayoutPage, UntouchedRecordKeepsEveryByte) {
    const std::vector<std::pair<const char*, ddb::CPrintOption>> records = {
        {"reset", ddb::CPrintOption{}},
        {"two modes set", WithValues({{"OUT_IMPO", "1"}, {"OUT_BKLP", "1"}})},
        {"repeat", WithValues({{"RPT_RPTP", "1"}, {"OUT_IMPO", "0"}})},
        {"odd", WithValues({{"OUT_IMPO", "7"}, {"OUT_BKLP", "-1"}, {"RPT_RPTP", "2"}})}};
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt,
                            SheetMode_JobBulkEdit, SheetMode_OneBitTemp}) {
        for (const auto& [name, original] : records) {
            PageSheet<CPropLayout> sheet(mode, kLayout, original);
            bool shown = false;
            sheet.Run([&](CPropLayout&, HWND) {
                shown = true;
                EXPECT_TRUE(sheet.LeavePage());
                EXPECT_TRUE(sheet.ShowPage());
            });
            EXPECT_TRUE(shown) << name << " mode " << mode;
            EXPECT_TRUE(SameBytes(sheet.Record(), original)) << name << " mode " << mode;
        }
    }
}

TEST_F(LayoutPage, RecordModeShowsInTheRadios) {
    struct Case {
        std::initializer_list<std::pair<const char*, const char*>> values;
        int mode;
    };
    const std::vector<Case> cases = {
        {{{"OUT_IMPO", "1"}, {"OUT_BKLP", "1"}}, 1},
        {{{"OUT_BKLP", "1"}, {"RPT_RPTP", "1"}}, 2},
        {{{"RPT_RPTP", "1"}}, 3},
        {{{"OUT_IMPO", "2"}}, 0},
    };
    for (const Case& c : cases) {
        PageSheet<CPropLayout> sheet(SheetMode_Printer, kLayout, WithValues(c.values));
        sheet.Run(
            [&](CPropLayout& layout, HWND page) {
                EXPECT_EQ(layout.m_LayoutMode, c.mode);
                for (int m = 0; m < 4; ++m)
                    EXPECT_EQ(Checked(page, IDC_LAYOUT_RADIO_NONE + m),
                              m == c.mode ? BST_CHECKED : BST_UNCHECKED);
            },
            PSBTN_CANCEL);
    }
}

TEST_F(LayoutPage, ChosenModeIsStoredAsItsOneKey) {
    for (int mode : {0, 1, 2, 3}) {
        PageSheet<CPropLayout> sheet(SheetMode_Printer, kLayout,
                                     WithValues({{"OUT_IMPO", "1"}, {"OUT_BKLP", "1"}}));
        sheet.Run([&](CPropLayout& layout, HWND page) {
            if (!Enabled(page, IDC_LAYOUT_RADIO_NONE + mode))
                GTEST_SKIP() << "the mode is off by the availability rules";
            ClickButton(page, IDC_LAYOUT_RADIO_NONE + mode);
            EXPECT_EQ(layout.m_LayoutMode, mode);
        });
        const auto& r = sheet.Record().m_Record;
        EXPECT_EQ(r.OUT_IMPO, mode == 1 ? 1 : 0) << mode;
        EXPECT_EQ(r.OUT_BKLP, mode == 2 ? 1 : 0) << mode;
        EXPECT_EQ(r.RPT_RPTP, mode == 3 ? 1 : 0) << mode;
    }
}

TEST_F(LayoutPage, ImpositionForBuildOptionsAsksOnceBothAnswers) {
    for (int answer : {IDOK, IDCANCEL}) {
        PageSheet<CPropLayout> sheet(SheetMode_BuildOpt, kLayout, WithValues({{"OUT_IMPO", "0"}}));
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        sheet.Run([&](CPropLayout& layout, HWND page) {
            if (!Enabled(page, IDC_LAYOUT_RADIO_IMPOSITION))
                GTEST_SKIP() << "imposition is off by the availability rules";
            ClickButton(page, IDC_LAYOUT_RADIO_IMPOSITION);
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(
                services.messageBoxes[0].text,
                testsupport::Cp932(
                    "面付けをオンにすると、いくつかのプリントオプションを共通設定にする必要があります。"));
            EXPECT_EQ(layout.m_LayoutMode, answer == IDOK ? 1 : 0);
            EXPECT_EQ(Checked(page, IDC_LAYOUT_RADIO_IMPOSITION),
                      answer == IDOK ? BST_CHECKED : BST_UNCHECKED);
            EXPECT_EQ(sheet.Sheet().m_ImpositionForBuild, answer == IDOK ? 0 : 1) << "Cancel keeps the flag";
            EXPECT_TRUE(sheet.LeavePage());
            EXPECT_EQ(services.messageBoxes.size(), 1u) << "leaving after OK does not ask again";
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_IMPO, answer == IDOK ? 1 : 0);
    }
}

TEST_F(LayoutPage, BookletAgainstRecordSplittingBothAnswers) {
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        PageSheet<CPropLayout> sheet(SheetMode_Printer, kLayout, WithValues({{"PG_RECDV", "1"}}));
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        sheet.Run([&](CPropLayout& layout, HWND page) {
            if (!Enabled(page, IDC_LAYOUT_RADIO_BOOKLET))
                GTEST_SKIP() << "booklet is off by the availability rules";
            ClickButton(page, IDC_LAYOUT_RADIO_BOOKLET);
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(layout.m_LayoutMode, answer == IDOK ? 2 : 0);
            EXPECT_EQ(Checked(page, IDC_LAYOUT_RADIO_NONE), answer == IDOK ? BST_UNCHECKED : BST_CHECKED);
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_BKLP, answer == IDOK ? 1 : 0);
        if (answer == IDOK) {
            EXPECT_NE(sheet.Record().m_Record.PG_RECDV, 1) << "record splitting gives way to the booklet";
        } else {
            EXPECT_EQ(sheet.Record().m_Record.PG_RECDV, 1);
        }
    }
}

// A later refusal undoes what an earlier check of the same mode change adopted.
TEST_F(LayoutPage, RefusedModeChangeLeavesNoEarlierAdoption) {
    PageSheet<CPropLayout> sheet(SheetMode_Printer, kLayout,
                                 WithValues({{"BUILD_COVER_FRONT", "1"}, {"PG_RECDV", "1"}}));
    const ddb::CPrintOption original = sheet.Record();
    services.messageBoxes.clear();
    services.AnswerMessageBox(IDOK);     // the cover gives way ...
    services.AnswerMessageBox(IDCANCEL); // ... but record splitting does not
    sheet.Run([&](CPropLayout& layout, HWND page) {
        if (!Enabled(page, IDC_LAYOUT_RADIO_BOOKLET))
            GTEST_SKIP() << "booklet is off by the availability rules";
        ClickButton(page, IDC_LAYOUT_RADIO_BOOKLET);
        EXPECT_EQ(layout.m_LayoutMode, 0);
    });
    EXPECT_EQ(services.messageBoxes.size(), 2u);
    EXPECT_TRUE(SameBytes(sheet.Record(), original));
}

// The sheet may store pages the user never opened (bulk edit, commit): they write nothing.
TEST(LayoutAndOutputPages, NeverOpenedPagesStoreNothing) {
    const ddb::CPrintOption original = WithValues(
        {{"OUT_IMPO", "1"}, {"OUT_BKLP", "1"}, {"OUT_STPL", "20"}, {"OUT_PBSTF", "3"}, {"OUT_BOTH", "4"}});
    CPropLayout layout;
    CPropOutPut output;
    ddb::CPrintOption record = original;
    layout.StoreToRecord(&record);
    EXPECT_TRUE(SameBytes(record, original)) << "layout store";
    layout.StoreCheckedToRecord(&record);
    EXPECT_TRUE(SameBytes(record, original)) << "layout bulk store";
    layout.CopyCheckedOptions(&record);
    EXPECT_TRUE(SameBytes(record, original)) << "layout copy";
    output.StoreToRecord(&record);
    EXPECT_TRUE(SameBytes(record, original)) << "output store";
    output.StoreCheckedToRecord(&record);
    EXPECT_TRUE(SameBytes(record, original));
}

} // namespace
