// The imposition page-number page on real controls under Wine: what a record shows, what the controls store,
// the settings-file list with the printer profile's names kept across a refill, and the page's own enabling
// by the availability of its options (and not in the template modes or a restricted sheet). Each table runs
// in one sheet; the record is handed to it again between rows.
#include "../ImpositionResources.h"
#include "../PropImpositionPagination.h"
#include "../../tests/PageHarness.h"

#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "rules/Availability.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

constexpr int kPageNumbers = PageType_ImpositionPagination;


// The record of a case: factory defaults with its options.
ddb::CPrintOption Record(const Values& values) { return WithValues(values); }
int Value(const ddb::CPrintOption& record, const char* key) {
    return sheet::RecordInt(record, key);
}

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
        {{{"OUT_IMPG", "1"}, {"OUT_IMPGS", "0"}}, BST_CHECKED, 0},
        {{{"OUT_IMPG", "0"}, {"OUT_IMPGS", "99"}}, BST_UNCHECKED, 99},
        {{{"OUT_IMPG", "1"}, {"OUT_IMPGS", "-1"}}, BST_CHECKED, -1},
        {{{"OUT_IMPG", "-1"}, {"OUT_IMPGS", "100"}}, BST_UNCHECKED, -1},
    };
    PageSheet<CPropImpositionPagination> sheet(SheetMode_Printer, kPageNumbers, Record({}));
    sheet.Run(
        [&](CPropImpositionPagination&, HWND page) {
            ASSERT_EQ(ComboCount(page, IDC_IMPG_SETTING_FILE), 100);
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << Value(Record(c.values), "OUT_IMPGS"));
                const ddb::CPrintOption original = Record(c.values);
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
    PageSheet<CPropImpositionPagination> sheet(SheetMode_Printer, kPageNumbers, Record({}));
    sheet.Run([&](CPropImpositionPagination&, HWND page) {
        sheet.Reload(Record({{"OUT_IMPO", "1"}, {"OUT_IMPG", "0"}, {"OUT_IMPGS", "-1"}}));
        ClickButton(page, IDC_IMPG_PAGE_NUMBERS);
        ASSERT_TRUE(Enabled(page, IDC_IMPG_SETTING_FILE))
            << "page-number files need page numbers and imposition";
        SelectComboIndex(page, IDC_IMPG_SETTING_FILE, 4);
        EXPECT_EQ(ItemText(page, IDC_IMPG_SETTING_FILE), Cp932("設定ファイル5"));
        ASSERT_TRUE(sheet.Confirm());
        EXPECT_EQ(Value(sheet.Record(), "OUT_IMPG"), 1);
        EXPECT_EQ(Value(sheet.Record(), "OUT_IMPGS"), 4);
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
            const ddb::CPrintOption record = Record({{"OUT_IMPG", pageNumbers}, {"OUT_IMPO", "0"}});
            PageSheet<CPropImpositionPagination> sheet(mode, kPageNumbers, record);
            sheet.Run(
                [&](CPropImpositionPagination&, HWND page) {
                    const bool available = IsOptionAvailable(&record, "OUT_IMPGS", 13, -1) == 1;
                    if (mode != SheetMode_TempEdit) {
                        EXPECT_EQ(Enabled(page, IDC_IMPG_SETTING_FILE), available);
                    }
                    EXPECT_EQ(::GetDlgItem(page, IDC_IMPG_NOTE), nullptr) << "the template has no note";
                },
                PSBTN_CANCEL);
        }
    }
    PageSheet<CPropImpositionPagination> restricted(SheetMode_Printer, kPageNumbers,
                                                    Record({{"OUT_IMPG", "1"}}));
    restricted.Sheet().m_HostFlag1 = 1;
    restricted.Run(
        [&](CPropImpositionPagination&, HWND page) {
            EXPECT_FALSE(Enabled(page, IDC_IMPG_PAGE_NUMBERS));
            EXPECT_FALSE(Enabled(page, IDC_IMPG_SETTING_FILE));
        },
        PSBTN_CANCEL);
}

// A refill from the printer profile keeps the selected position.
TEST_F(ImpositionPaginationPage, RefillKeepsTheSelection) {
    PageSheet<CPropImpositionPagination> sheet(SheetMode_Printer, kPageNumbers,
                                               Record({{"OUT_IMPG", "1"}, {"OUT_IMPGS", "7"}}));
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
