// The imposition page-number page on real controls under Wine: what a record shows, what the controls store,
// the settings-file list with the printer profile's names kept across a refill, and the page's own enabling
// by the availability of its options (and not in the template modes or a restricted sheet). Each table runs
// in one sheet; the record is handed to it again between rows.
#include "../ImpositionResources.h"
#include "../PropImposition.h"
#include "../PropImpositionPagination.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "rules/Availability.h"
#include "rules/PageItemRules.h"
#include "sheet/PageBindings.h"
#include "sheet/pagetest/PageHarness.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

constexpr int kPageNumbers = PageType_ImpositionPagination;

class ImpositionPaginationPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(ImpositionPaginationPage, RecordShowsInTheControlsAndIsKept) {
    struct Case {
        Values values;
        int checked;
        int selection;
    };
    const std::vector<Case> cases = {
        {{{key::OUT_IMPG, "1"}, {key::OUT_IMPGS, "0"}}, BST_CHECKED, 0},
        {{{key::OUT_IMPG, "0"}, {key::OUT_IMPGS, "99"}}, BST_UNCHECKED, 99},
        {{{key::OUT_IMPG, "1"}, {key::OUT_IMPGS, "-1"}}, BST_CHECKED, -1},
        {{{key::OUT_IMPG, "-1"}, {key::OUT_IMPGS, "100"}}, BST_UNCHECKED, -1},
    };
    PageSheet<CPropImpositionPagination> sheet(SheetMode_Printer, kPageNumbers, WithValues({}));
    sheet.Run(
        [&](CPropImpositionPagination&, HWND page) {
            ASSERT_EQ(ComboCount(page, IDC_IMPG_SETTING_FILE), 100);
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << Value(WithValues(c.values), key::OUT_IMPGS));
                const ddb::CPrintOption original = WithValues(c.values);
                sheet.Reload(original);
                EXPECT_EQ(Checked(page, IDC_IMPG_PAGE_NUMBERS), c.checked);
                EXPECT_EQ(ComboSel(page, IDC_IMPG_SETTING_FILE), c.selection);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), original)) << "-1 and unlisted files are kept";
            }
        },
        PSBTN_CANCEL);
}

TEST_F(ImpositionPaginationPage, ControlsStoreTheirValues) {
    PageSheet<CPropImpositionPagination> sheet(SheetMode_Printer, kPageNumbers, WithValues({}));
    sheet.Run([&](CPropImpositionPagination&, HWND page) {
        sheet.Reload(WithValues({{key::OUT_IMPO, "1"}, {key::OUT_IMPG, "0"}, {key::OUT_IMPGS, "-1"}}));
        ClickButton(page, IDC_IMPG_PAGE_NUMBERS);
        ASSERT_TRUE(Enabled(page, IDC_IMPG_SETTING_FILE))
            << "page-number files need page numbers and imposition";
        SelectComboIndex(page, IDC_IMPG_SETTING_FILE, 4);
        EXPECT_EQ(ItemText(page, IDC_IMPG_SETTING_FILE), Cp932("設定ファイル5"));
        ASSERT_TRUE(sheet.Confirm());
        EXPECT_EQ(Value(sheet.Record(), key::OUT_IMPG), 1);
        EXPECT_EQ(Value(sheet.Record(), key::OUT_IMPGS), 4);
        EXPECT_TRUE(services.messageBoxes.empty());
    });
}

// Outside the template modes each control is enabled exactly when its option is available on the page's
// values (no sheet mode); a restricted sheet keeps the framework's disabled controls; in the template modes
// only the framework's enabling applies.
TEST_F(ImpositionPaginationPage, OwnEnablingFollowsAvailability) {
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit}) {
        for (const char* pageNumbers : {"0", "1"}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " OUT_IMPG " << pageNumbers);
            const ddb::CPrintOption record = WithValues({{key::OUT_IMPG, pageNumbers}, {key::OUT_IMPO, "0"}});
            PageSheet<CPropImpositionPagination> sheet(mode, kPageNumbers, record);
            sheet.Run(
                [&](CPropImpositionPagination&, HWND page) {
                    const bool available = IsOptionAvailable(&record, key::OUT_IMPGS, 13, -1) == 1;
                    if (mode != SheetMode_TempEdit) {
                        EXPECT_EQ(Enabled(page, IDC_IMPG_SETTING_FILE), available);
                    }
                    EXPECT_EQ(::GetDlgItem(page, IDC_IMPG_NOTE), nullptr) << "the template has no note";
                },
                PSBTN_CANCEL);
        }
    }
    PageSheet<CPropImpositionPagination> restricted(SheetMode_Printer, kPageNumbers,
                                                    WithValues({{key::OUT_IMPG, "1"}}));
    restricted.Sheet().m_HostFlag1 = 1;
    restricted.Run(
        [&](CPropImpositionPagination&, HWND page) {
            EXPECT_FALSE(Enabled(page, IDC_IMPG_PAGE_NUMBERS));
            EXPECT_FALSE(Enabled(page, IDC_IMPG_SETTING_FILE));
        },
        PSBTN_CANCEL);
}

// In the bulk edit of jobs the page's own enabling needs the imposition page's settings ticked for the jobs.
// That tick is read as the check column keeps it: the imposition page is hidden while this page is shown, so
// its box window (visible only on its own page) cannot answer. Both pages in one sheet, the boxes clicked as
// the user does; each row sets the two boxes and shows this page.
TEST_F(ImpositionPaginationPage, BulkEditEnablingFollowsTheImpositionPagesTick) {
    struct Case {
        const char* name;
        bool impositionTicked;
        bool pageNumbersTicked;
        bool enabled; // the two controls, by the availability of their options
    };
    const std::vector<Case> cases = {
        {"imposition ticked", true, true, true},
        {"imposition not ticked", false, true, false},
        {"imposition ticked again", true, true, true},
    };
    const ddb::CPrintOption record = WithValues({{key::OUT_IMPO, "1"}, {key::OUT_IMPG, "1"}, {key::OUT_IMPGS, "3"}});
    ASSERT_EQ(IsOptionAvailable(&record, key::OUT_IMPG, 13, -1), 1);
    ASSERT_EQ(IsOptionAvailable(&record, key::OUT_IMPGS, 13, -1), 1);
    const auto boxed = [](int id, OptionKey key) {
        PageInfoItem item = pagetest::Item(id, key);
        item.LumpCheckRef = 1;
        return item;
    };
    PageInfoPage imposition;
    imposition.Name = "Imposition";
    imposition.PageType = PageType_Imposition;
    imposition.CaptionPath = "Imposition";
    imposition.Items = {boxed(IDC_IMPO_SETTINGS_FILE, key::OUT_IMTE)};
    PageInfoPage numbers;
    numbers.Name = "PageNumbers";
    numbers.PageType = kPageNumbers;
    numbers.CaptionPath = "PageNumbers";
    numbers.Items = {boxed(IDC_IMPG_PAGE_NUMBERS, key::OUT_IMPG), boxed(IDC_IMPG_SETTING_FILE, key::OUT_IMPGS)};
    pagetest::PageHarness::Options options;
    options.mode = SheetMode_JobBulkEdit;
    options.model = 13;
    options.pages = {imposition, numbers};
    options.factories = {
        {PageType_Imposition, [](const PageSlot&) { return std::make_unique<CPropImposition>(); }},
        {kPageNumbers, [](const PageSlot&) { return std::make_unique<CPropImpositionPagination>(); }}};
    options.record = record;
    pagetest::PageHarness harness(std::move(options));
    // Sets the page's check-column box of a control to the state (a click when it shows the other).
    const auto tick = [](CPrintOptionPropPage* page, int controlId, bool ticked) {
        const int box = controlId + rules::CheckBoxIdOffset;
        ASSERT_NE(pagetest::ControlOf(page, box), nullptr) << "no box for " << controlId;
        if ((pagetest::CheckState(page, box) == BST_CHECKED) != ticked)
            pagetest::Click(page, box);
        PumpMessages();
        EXPECT_EQ(pagetest::CheckState(page, box) == BST_CHECKED, ticked);
    };
    harness.Run({[&](sheettest::CTestPropSheet&) {
                     auto* first = harness.Page<CPropImposition>(PageType_Imposition);
                     auto* page = harness.Page<CPropImpositionPagination>(kPageNumbers);
                     ASSERT_NE(first, nullptr);
                     ASSERT_NE(page, nullptr);
                     for (const Case& c : cases) {
                         SCOPED_TRACE(c.name);
                         ASSERT_TRUE(harness.ShowPage(PageType_Imposition));
                         tick(first, IDC_IMPO_SETTINGS_FILE, c.impositionTicked);
                         ASSERT_TRUE(harness.ShowPage(kPageNumbers));
                         tick(page, IDC_IMPG_PAGE_NUMBERS, c.pageNumbersTicked);
                         EXPECT_EQ(page->IsImpositionChecked() != 0, c.impositionTicked);
                         page->Refresh();
                         EXPECT_EQ(pagetest::IsEnabled(page, IDC_IMPG_PAGE_NUMBERS), c.enabled);
                         EXPECT_EQ(pagetest::IsEnabled(page, IDC_IMPG_SETTING_FILE), c.enabled);
                     }
                 },
                 pagetest::PageHarness::PressCancel()});
}

// A refill from the printer profile keeps the selected position.
TEST_F(ImpositionPaginationPage, RefillKeepsTheSelection) {
    PageSheet<CPropImpositionPagination> sheet(SheetMode_Printer, kPageNumbers,
                                               WithValues({{key::OUT_IMPG, "1"}, {key::OUT_IMPGS, "7"}}));
    sheet.Run(
        [&](CPropImpositionPagination& page, HWND window) {
            sheet.Sheet().m_ProfileEnabled = 1;
            page.RefillLists();
            EXPECT_EQ(ComboSel(window, IDC_IMPG_SETTING_FILE), 7);
            EXPECT_EQ(ComboCount(window, IDC_IMPG_SETTING_FILE), 100);
        },
        PSBTN_CANCEL);
}

} // namespace
