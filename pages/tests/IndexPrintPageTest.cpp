// The index print page on real controls under Wine: what a record shows, what the controls store, restore
// defaults and the bulk-edit store. Each table runs in one sheet.
#include "../indexprint/PropIndexPrint.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/PageResources.h"

#include "catalog/AllowedValues.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

// Each test gets its own ScriptedServices, built before the test body runs and destroyed after it.
class IndexPrintPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// Asks the catalog for the weights allowed for the model and copies them into a vector so tests
// can index them. The tests treat a position in this list as the weight combo's index: selecting
// index 4 on model 13 should store WeightsOf(13).at(4).
std::vector<int> WeightsOf(int model) {
    OptionValueList weights;
    GetAllowedValues_PG_MTWT(weights, model, -1, nullptr);
    return {weights.begin(), weights.end()};
}

TEST_F(IndexPrintPage, RecordShowsInTheControls) {
    struct Case {
        int model;
        std::initializer_list<std::pair<OptionKey, const char*>> record;
        std::function<void(HWND)> check;
    };
    // Some cases hinge on the weight list. A weight of 99 is not listed, so it falls back to index
    // 0. Model 15 has no weights at all, so its combo stays empty.
    const std::vector<Case> cases = {
        {13,
         {{key::OUT_IDXPRN, "0"}, {key::OUT_IDXSTF, "7"}, {key::OUT_IDXTRY, "77"}},
         [](HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_INDEX_FILE), 100);
             // The file combo maps a value to index value minus one: OUT_IDXSTF 7 shows index 6,
             // and selecting index 2 stores 3.
             EXPECT_EQ(ComboSel(p, IDC_INDEX_FILE), 6);
             EXPECT_EQ(ComboCount(p, IDC_INDEX_WEIGHT), 9) << "model 13 has the weights 0 to 8";
             // Tray 77 is not in the list. The combo shows index 0 when the list has entries, or
             // -1 when it is empty.
             EXPECT_EQ(ComboSel(p, IDC_INDEX_TRAY), ComboCount(p, IDC_INDEX_TRAY) > 0 ? 0 : -1)
                 << "an unlisted tray shows the first";
             for (int id : {IDC_INDEX_FILE, IDC_INDEX_TRAY, IDC_INDEX_WEIGHT, IDC_INDEX_TEXT_LABEL,
                            IDC_INDEX_TEXT_BUTTON})
                 EXPECT_FALSE(Enabled(p, id)) << id << ": index printing is off";
             // The tray box is a ComboBoxEx. The combo inside it is a separate window, so its
             // enabled state is checked on its own.
             const HWND innerTray =
                 reinterpret_cast<HWND>(::SendDlgItemMessageA(p, IDC_INDEX_TRAY, CBEM_GETCOMBOCONTROL, 0, 0));
             EXPECT_FALSE(::IsWindowEnabled(innerTray)) << "the tray list itself follows its box";
             // Turning index printing on enables the file, weight and text controls. The tray's
             // state after the click is not checked.
             ClickButton(p, IDC_INDEX_ON);
             for (int id : {IDC_INDEX_FILE, IDC_INDEX_WEIGHT, IDC_INDEX_TEXT_LABEL, IDC_INDEX_TEXT_BUTTON})
                 EXPECT_TRUE(Enabled(p, id)) << id;
         }},
        {13, {{key::OUT_IDXWT, "99"}}, [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_INDEX_WEIGHT), 0); }},
        {13, {{key::OUT_IDXWT, "4"}}, [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_INDEX_WEIGHT), 4); }},
        {15, {{key::OUT_IDXWT, "3"}}, [](HWND p) { EXPECT_EQ(ComboCount(p, IDC_INDEX_WEIGHT), 0); }},
    };
    // One sheet is built per model, and only the cases for that model run in it. This keeps the
    // weight list fixed for the whole run.
    for (int model : {13, 15}) {
        PageSheet<CPropIndexPrint> sheet(SheetMode_Printer, PageType_IndexPrint, WithValues({}), model);
        sheet.Run(
            [&](CPropIndexPrint&, HWND page) {
                for (const Case& c : cases) {
                    if (c.model != model)
                        continue;
                    SCOPED_TRACE(std::string(c.record.begin()->first) + " model " + std::to_string(model));
                    // Reload swaps the record inside the running sheet, so the cases share one
                    // window without rebuilding the page.
                    sheet.Reload(WithValues(c.record));
                    c.check(page);
                }
            },
            PSBTN_CANCEL);
    }
}

TEST_F(IndexPrintPage, ControlActionsStoreIntoTheRecord) {
    struct Case {
        int model;
        std::function<void(HWND)> act;
        std::function<void(const ddb::PrintOptionRecord&)> check;
    };
    const std::vector<Case> cases = {
        {13,
         [](HWND p) {
             ClickButton(p, IDC_INDEX_ON);
             SelectComboIndex(p, IDC_INDEX_FILE, 2);
             SelectComboIndex(p, IDC_INDEX_WEIGHT, 4);
         },
         [](const ddb::PrintOptionRecord& r) {
             EXPECT_EQ(r.OUT_IDXPRN, 1);
             EXPECT_EQ(r.OUT_IDXSTF, 3);
             EXPECT_EQ(r.OUT_IDXWT, WeightsOf(13).at(4));
         }},
        {15, [](HWND p) { ClickButton(p, IDC_INDEX_ON); },
         [](const ddb::PrintOptionRecord& r) {
             EXPECT_EQ(r.OUT_IDXPRN, 1);
             EXPECT_EQ(r.OUT_IDXWT, 3) << "a weight the model cannot show is kept";
         }},
    };
    for (const Case& c : cases) {
        PageSheet<CPropIndexPrint> sheet(
            SheetMode_Printer, PageType_IndexPrint,
            WithValues({{key::OUT_IDXPRN, "0"}, {key::OUT_IDXSTF, "1"}, {key::OUT_IDXWT, c.model == 13 ? "0" : "3"}}),
            c.model);
        sheet.Run([&](CPropIndexPrint&, HWND page) { c.act(page); });
        // The stored record is read after Run returns and the sheet has closed.
        c.check(sheet.Record().m_Record);
    }
}

// "標準に戻す" then OK stores what the page shows (the tray and weight lists the page used to keep itself
// kept the record's values: OUT_IDXWT stayed as it was).
TEST_F(IndexPrintPage, RestoreDefaultsStoresWhatIsShown) {
    const ddb::CPrintOption defaults = WithValues({});
    const std::vector<int> weights = WeightsOf(13);
    ASSERT_GE(weights.size(), 2u);
    // Picks the end of the weight list that differs from the default. If the default is the last
    // weight, the first is used, so the record always starts off the default.
    const int otherWeight = defaults.m_Record.OUT_IDXWT == weights.back() ? weights.front() : weights.back();
    PageSheet<CPropIndexPrint> sheet(
        SheetMode_Printer, PageType_IndexPrint,
        WithValues({{key::OUT_IDXPRN, defaults.m_Record.OUT_IDXPRN == 1 ? "0" : "1"},
                    {key::OUT_IDXSTF, "9"},
                    {key::OUT_IDXWT, std::to_string(otherWeight).c_str()}}));
    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
    // The value stays -2 if the callback never runs.
    int shownWeight = -2;
    sheet.Run([&](CPropIndexPrint& page, HWND window) {
        ClickButton(window, IDC_PAGE_RESTORE_DEFAULTS);
        shownWeight = page.RowValue(IDC_INDEX_WEIGHT);
    });
    // The stored weight is compared with what the page showed after the restore, not with the
    // defaults' weight.
    EXPECT_EQ(sheet.Record().m_Record.OUT_IDXWT, shownWeight);
    EXPECT_NE(sheet.Record().m_Record.OUT_IDXWT, otherWeight);
    for (OptionKey key : {key::OUT_IDXPRN, key::OUT_IDXSTF})
        EXPECT_EQ(GetOptionValue(&sheet.Record(), key), GetOptionValue(&defaults, key)) << key;
}

// The bulk-edit store writes the four index-print options together under the switch's box (the page has no
// check column here, so every box counts as ticked); a model without weights shows none and writes none.
TEST_F(IndexPrintPage, BulkEditStoreWritesTheFourOptionsTogether) {
    for (int model : {13, 15}) {
        ddb::CPrintOption shown = WithValues({{key::OUT_IDXPRN, "1"}, {key::OUT_IDXSTF, "7"}, {key::OUT_IDXWT, "2"}});
        PageSheet<CPropIndexPrint> sheet(SheetMode_JobBulkEdit, PageType_IndexPrint, shown, model);
        // Every value in target differs from shown, so each value the store writes is visible.
        ddb::CPrintOption target = WithValues({{key::OUT_IDXPRN, "0"}, {key::OUT_IDXSTF, "1"}, {key::OUT_IDXWT, "5"}});
        int tray = -2;
        sheet.Run(
            [&](CPropIndexPrint& page, HWND) {
                // The page shows the last tray, the job holds the first.
                const sheet::ValueList& trays = page.RowList(IDC_INDEX_TRAY);
                // At least two trays are needed so that the first and last differ.
                ASSERT_GE(trays.Count(), 2);
                shown.m_Record.OUT_IDXTRY = trays.values.back();
                target.m_Record.OUT_IDXTRY = trays.values.front();
                // Reloading makes the page show the last tray. The store must take the tray from
                // the page, not from target.
                sheet.Reload(shown);
                tray = page.RowValue(IDC_INDEX_TRAY);
                page.StoreCheckedToRecord(&target);
            },
            PSBTN_CANCEL);
        EXPECT_EQ(target.m_Record.OUT_IDXPRN, 1) << model;
        EXPECT_EQ(target.m_Record.OUT_IDXSTF, 7) << model;
        // Model 15 has no weights, so target keeps its weight of 5.
        EXPECT_EQ(target.m_Record.OUT_IDXWT, model == 13 ? 2 : 5) << model;
        EXPECT_EQ(target.m_Record.OUT_IDXTRY, tray) << "the shown tray";
        EXPECT_EQ(tray, shown.m_Record.OUT_IDXTRY);
    }
}

} // namespace
