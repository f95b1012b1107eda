// The index print page on real controls under Wine.
#include "../indexprint/PropIndexPrint.h"
#include "PageHarness.h"

#include "pages/PageResources.h"

#include "catalog/AllowedValues.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

constexpr int kIndexPrint = 37;

class IndexPrintPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(IndexPrintPage, UntouchedRecordKeepsEveryByte) {
    const std::vector<std::pair<const char*, ddb::CPrintOption>> records = {
        {"reset", ddb::CPrintOption{}},
        {"populated",
         WithValues({{"OUT_IDXPRN", "1"}, {"OUT_IDXSTF", "7"}, {"OUT_IDXTRY", "2"}, {"OUT_IDXWT", "4"}})},
        {"odd",
         WithValues(
             {{"OUT_IDXPRN", "5"}, {"OUT_IDXSTF", "300"}, {"OUT_IDXTRY", "77"}, {"OUT_IDXWT", "99"}})}};
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt,
                            SheetMode_JobBulkEdit, SheetMode_OneBitTemp}) {
        for (int model : {13, 15}) {
            for (const auto& [name, original] : records) {
                PageSheet<CPropIndexPrint> sheet(mode, kIndexPrint, original, model);
                bool shown = false;
                sheet.Run([&](CPropIndexPrint&, HWND) {
                    shown = true;
                    EXPECT_TRUE(sheet.LeavePage());
                    EXPECT_TRUE(sheet.ShowPage());
                });
                EXPECT_TRUE(shown);
                EXPECT_TRUE(SameBytes(sheet.Record(), original))
                    << name << " mode " << mode << " model " << model;
            }
        }
    }
}

TEST_F(IndexPrintPage, RecordShowsInTheControls) {
    {
        PageSheet<CPropIndexPrint> sheet(
            SheetMode_Printer, kIndexPrint,
            WithValues({{"OUT_IDXPRN", "0"}, {"OUT_IDXSTF", "7"}, {"OUT_IDXTRY", "77"}}));
        sheet.Run(
            [&](CPropIndexPrint&, HWND page) {
                EXPECT_EQ(ComboCount(page, IDC_INDEX_FILE), 100);
                EXPECT_EQ(ComboSel(page, IDC_INDEX_FILE), 6);
                EXPECT_EQ(ComboCount(page, IDC_INDEX_WEIGHT), 9) << "model 13 has the weights 0 to 8";
                EXPECT_EQ(ComboSel(page, IDC_INDEX_TRAY), ComboCount(page, IDC_INDEX_TRAY) > 0 ? 0 : -1);
                for (int id : {IDC_INDEX_FILE, IDC_INDEX_TRAY, IDC_INDEX_WEIGHT, IDC_INDEX_TEXT_LABEL,
                               IDC_INDEX_TEXT_BUTTON})
                    EXPECT_FALSE(Enabled(page, id)) << id << ": index printing is off";
                const HWND innerTray = reinterpret_cast<HWND>(
                    ::SendDlgItemMessageA(page, IDC_INDEX_TRAY, CBEM_GETCOMBOCONTROL, 0, 0));
                EXPECT_FALSE(::IsWindowEnabled(innerTray)) << "the tray list itself follows its box";
                ClickButton(page, IDC_INDEX_ON);
                for (int id : {IDC_INDEX_FILE, IDC_INDEX_WEIGHT, IDC_INDEX_TEXT_LABEL, IDC_INDEX_TEXT_BUTTON})
                    EXPECT_TRUE(Enabled(page, id)) << id;
            },
            PSBTN_CANCEL);
    }
    PageSheet<CPropIndexPrint> other(SheetMode_Printer, kIndexPrint, WithValues({{"OUT_IDXWT", "3"}}), 15);
    other.Run([&](CPropIndexPrint&, HWND page) { EXPECT_EQ(ComboCount(page, IDC_INDEX_WEIGHT), 0); });
    EXPECT_EQ(other.Record().m_Record.OUT_IDXWT, 3) << "a weight the model cannot show is kept";
}

TEST_F(IndexPrintPage, ControlsStoreIntoTheRecord) {
    PageSheet<CPropIndexPrint> sheet(
        SheetMode_Printer, kIndexPrint,
        WithValues({{"OUT_IDXPRN", "0"}, {"OUT_IDXSTF", "1"}, {"OUT_IDXWT", "0"}}));
    sheet.Run([&](CPropIndexPrint&, HWND page) {
        ClickButton(page, IDC_INDEX_ON);
        SelectComboIndex(page, IDC_INDEX_FILE, 2);
        SelectComboIndex(page, IDC_INDEX_WEIGHT, 4);
    });
    OptionValueList weights;
    GetAllowedValues_PG_MTWT(weights, 13, -1, nullptr);
    EXPECT_EQ(sheet.Record().m_Record.OUT_IDXPRN, 1);
    EXPECT_EQ(sheet.Record().m_Record.OUT_IDXSTF, 3);
    EXPECT_EQ(sheet.Record().m_Record.OUT_IDXWT, weights.at(4));
}

} // namespace

namespace {

// The bulk-edit store writes the four index-print options together (the page has no check column here, so
// every box counts as ticked); a model without weights writes -1 as the weight.
TEST_F(IndexPrintPage, BulkEditStoreWritesTheFourOptionsTogether) {
    for (int model : {13, 15}) {
        PageSheet<CPropIndexPrint> sheet(
            SheetMode_JobBulkEdit, kIndexPrint,
            WithValues({{"OUT_IDXPRN", "1"}, {"OUT_IDXSTF", "7"}, {"OUT_IDXWT", "2"}}), model);
        ddb::CPrintOption target;
        sheet.Run([&](CPropIndexPrint& page, HWND) { page.StoreCheckedToRecord(&target); }, PSBTN_CANCEL);
        EXPECT_EQ(target.m_Record.OUT_IDXPRN, 1) << model;
        EXPECT_EQ(target.m_Record.OUT_IDXSTF, 7) << model;
        EXPECT_EQ(target.m_Record.OUT_IDXWT, model == 13 ? 2 : -1) << model;
        EXPECT_NE(target.m_Record.OUT_IDXTRY, -1) << "the shown tray";
    }
}

} // namespace
