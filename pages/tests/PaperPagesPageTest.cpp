// The paper and pages page on real controls under Wine.
#include "../paper/PropPage.h"
#include "PageHarness.h"

#include "pages/PageResources.h"

#include "platform/Strings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

constexpr int kPaperPages = 3;

class PaperPagesPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(PaperPagesPage, UntouchedRecordKeepsEveryByte) {
    ddb::CPrintOption odd = WithValues({{"PG_NUMBR", "0"},
                                        {"PG_PTRAY", "88"},
                                        {"PG_RANGE", "9"},
                                        {"PG_RECDV", "7"},
                                        {"PG_PSIZE", "999"},
                                        {"PG_FITTN", "3"},
                                        {"DOCOR_TAG", "-1"},
                                        {"GR_DIRCT", "-1"},
                                        {"PG_CSIZX", "99999"},
                                        {"PG_CSIZY", "1"}});
    std::memset(static_cast<void*>(&odd.m_Record.PG_RTEXT), '7',
                sizeof odd.m_Record.PG_RTEXT); // no terminator
    const std::vector<std::pair<const char*, ddb::CPrintOption>> records = {
        {"reset", ddb::CPrintOption{}},
        {"populated", WithValues({{"PG_NUMBR", "12"},
                                  {"PG_RANGE", "3"},
                                  {"PG_RTEXT", "1-4"},
                                  {"PG_RECDV", "1"},
                                  {"PG_RECPG", "4"},
                                  {"PG_RECSPC", "1"},
                                  {"PG_RECSPN", "2,3"},
                                  {"PG_PSIZE", "20"},
                                  {"PG_CSIZX", "250.5"},
                                  {"PG_CSIZY", "300.25"},
                                  {"PG_FITTN", "4"},
                                  {"PG_CENTR", "1"},
                                  {"DOCOR_TAG", "2"},
                                  {"ST_NAME", "Stock"}})},
        {"odd", odd}};
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt,
                            SheetMode_JobBulkEdit}) {
        for (const auto& [name, original] : records) {
            PageSheet<CPropPage> sheet(mode, kPaperPages, original);
            bool shown = false;
            sheet.Run([&](CPropPage&, HWND) {
                shown = true;
                EXPECT_TRUE(sheet.LeavePage()) << name << " mode " << mode;
                EXPECT_TRUE(sheet.ShowPage());
            });
            EXPECT_TRUE(shown);
            EXPECT_TRUE(SameBytes(sheet.Record(), original)) << name << " mode " << mode;
        }
    }
}

TEST_F(PaperPagesPage, RecordShowsInTheControls) {
    PageSheet<CPropPage> sheet(SheetMode_Printer, kPaperPages,
                               WithValues({{"PG_NUMBR", "-1"},
                                           {"PG_RANGE", "1"},
                                           {"PG_FITTN", "4"},
                                           {"DOCOR_TAG", "2"},
                                           {"PG_RECDV", "2"},
                                           {"ST_NAME", ""}}));
    sheet.Run(
        [&](CPropPage&, HWND page) {
            EXPECT_EQ(Text(page, IDC_PAGE_COPIES), "1");
            EXPECT_EQ(ComboSel(page, IDC_PAGE_RANGE), 1);
            EXPECT_FALSE(Enabled(page, IDC_PAGE_LIST)) << "odd pages: no page list";
            EXPECT_EQ(ComboCount(page, IDC_PAGE_FIT), 3);
            EXPECT_EQ(ComboSel(page, IDC_PAGE_FIT), 2);
            EXPECT_EQ(ComboSel(page, IDC_PAGE_ORIENT), 2);
            EXPECT_EQ(ComboSel(page, IDC_PAGE_RECDV), 2);
            EXPECT_EQ(Text(page, IDC_PAGE_STOCK_EDIT), platform::LoadResString(18627));
            EXPECT_GT(ComboCount(page, IDC_PAGE_SIZE), 1);
        },
        PSBTN_CANCEL);
}

TEST_F(PaperPagesPage, ControlsStoreAndRefusals) {
    PageSheet<CPropPage> sheet(
        SheetMode_Printer, kPaperPages,
        WithValues({{"PG_RANGE", "0"}, {"DOCOR_TAG", "0"}, {"ST_NAME", "Old"}, {"ST_PPCCLR", "red"}}));
    services.AnswerMessageBox(IDOK);
    services.AnswerMessageBox(IDOK);
    sheet.Run([&](CPropPage&, HWND page) {
        SetEditText(page, IDC_PAGE_COPIES, "0");
        EXPECT_FALSE(sheet.LeavePage());
        ASSERT_EQ(services.messageBoxes.size(), 1u);
        EXPECT_EQ(services.messageBoxes[0].text, testsupport::Cp932("部数は1～9999を指定してください。"));
        SetEditText(page, IDC_PAGE_COPIES, "3");
        SelectComboIndex(page, IDC_PAGE_RANGE, 3);
        SetEditText(page, IDC_PAGE_LIST, "");
        EXPECT_FALSE(sheet.LeavePage());
        ASSERT_EQ(services.messageBoxes.size(), 2u);
        EXPECT_EQ(services.messageBoxes[1].text,
                  sheet.GetPage().GetItemCaption(IDC_PAGE_LIST) + testsupport::Cp932("を入力してください。"));
        SetEditText(page, IDC_PAGE_LIST, "2-5");
        SelectComboIndex(page, IDC_PAGE_ORIENT, 1);
        SetEditText(page, IDC_PAGE_STOCK_EDIT, platform::LoadResString(18627));
    });
    const ddb::CPrintOption& r = sheet.Record();
    EXPECT_EQ(r.m_Record.PG_NUMBR, 3);
    EXPECT_EQ(r.m_Record.PG_RANGE, 3);
    EXPECT_EQ(GetOptionValue(&r, "PG_RTEXT"), "2-5");
    EXPECT_EQ(r.m_Record.DOCOR_TAG, 1);
    EXPECT_EQ(GetOptionValue(&r, "ST_NAME"), "") << "#属性指定 empties the name";
    EXPECT_EQ(GetOptionValue(&r, "ST_PPCCLR"), "red") << "and keeps the attributes";
}

// The page range against the chosen records: both answers of the question.
TEST_F(PaperPagesPage, PageRangeAgainstChosenRecordsBothAnswers) {
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        const ddb::CPrintOption original = WithValues({{"PG_RANGE", "0"},
                                                       {"PG_RECSPC", "1"},
                                                       {"PG_RECDV", "1"},
                                                       {"PG_RECPG", "4"},
                                                       {"PG_RECSPN", "1"}});
        PageSheet<CPropPage> sheet(SheetMode_Printer, kPaperPages, original);
        sheet.Sheet().m_Defaults.m_Record = original.m_Record;
        sheet.Sheet().m_Defaults.m_Record.PG_RECSPC = 0;
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        sheet.Run([&](CPropPage& page, HWND window) {
            SelectComboIndex(window, IDC_PAGE_RANGE, 1);
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(ComboSel(window, IDC_PAGE_RANGE), answer == IDOK ? 1 : 0);
            EXPECT_EQ(Checked(window, IDC_PAGE_RECSPC), answer == IDOK ? BST_UNCHECKED : BST_CHECKED);
            if (answer != IDOK) {
                EXPECT_EQ(page.GetPendingFocus(), IDC_PAGE_RANGE);
            }
        });
        EXPECT_EQ(sheet.Record().m_Record.PG_RANGE, answer == IDOK ? 1 : 0);
        EXPECT_EQ(sheet.Record().m_Record.PG_RECSPC, answer == IDOK ? 0 : 1);
    }
}

} // namespace
