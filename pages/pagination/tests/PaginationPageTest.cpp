// The pagination page on real controls under Wine, each case table in one sheet: what a record shows, the
// start number and page-list checks with their messages and focus, what the controls store and what an
// untouched page keeps, and the printer profile's setting-file names.
#include "../PropPagination.h"
#include "sheet/pagetest/PageSheet.h"

#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

// Numbering on with the start number overridden: every control of the page enabled.
const Values kOn = {{key::OUT_PAGI, "1"}, {key::OUT_PGOWSTN, "1"}};
Values On(Values more) {
    Values values = kOn;
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

class PaginationPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(PaginationPage, RecordShowsInTheControls) {
    struct Case {
        Values values;
        int file;
        const char* start;
        int range;
    };
    const std::vector<Case> cases = {
        {{{key::OUT_PGST, "7"}, {key::OUT_PGSTNUM, "12345"}, {key::OUT_PGSR, "1"}}, 7, "12345", 1},
        {{{key::OUT_PGST, "-1"}, {key::OUT_PGSTNUM, "0"}, {key::OUT_PGSR, "0"}}, -1, "1", 0},
        {{{key::OUT_PGST, "100"}, {key::OUT_PGSTNUM, "-5"}, {key::OUT_PGSR, "-1"}}, -1, "1", -1},
        {{{key::OUT_PGST, "0"}, {key::OUT_PGSTNUM, "1000000000"}, {key::OUT_PGSR, "2"}}, 0, "1", -1},
        {{{key::OUT_PGST, "99"}, {key::OUT_PGSTNUM, "999999999"}, {key::OUT_PGSR, "1"}}, 99, "999999999", 1},
    };
    PageSheet<CPropPagination> sheet(SheetMode_Printer, PageType_Pagination, WithValues({}));
    sheet.Run(
        [&](CPropPagination&, HWND page) {
            EXPECT_EQ(ComboCount(page, IDC_PGN_FILE), 100);
            EXPECT_EQ(ComboCount(page, IDC_PGN_RANGE), 2);
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.values[0].second) + "/" + c.values[1].second);
                sheet.Reload(WithValues(c.values));
                EXPECT_EQ(ComboSel(page, IDC_PGN_FILE), c.file);
                EXPECT_EQ(Text(page, IDC_PGN_START), c.start);
                EXPECT_EQ(ComboSel(page, IDC_PGN_RANGE), c.range);
            }
            sheet.Reload(WithValues({{key::OUT_PGST, "7"}, {key::OUT_PGSR, "1"}}));
            EXPECT_EQ(Text(page, IDC_PGN_FILE), testsupport::Cp932("設定ファイル8"));
            EXPECT_EQ(Text(page, IDC_PGN_RANGE), testsupport::Cp932("用紙指定"));
            // A stored list longer than the edit takes is shown cut to 255 bytes.
            sheet.Reload(WithValues({{key::OUT_PGSS, std::string(255, '1').c_str()}}));
            EXPECT_EQ(Text(page, IDC_PGN_SHEETS).size(), 255u);
            EXPECT_EQ(Checked(page, IDC_PGN_ON), BST_UNCHECKED);
            sheet.Reload(WithValues(kOn));
            EXPECT_EQ(Checked(page, IDC_PGN_ON), BST_CHECKED);
            EXPECT_EQ(Checked(page, IDC_PGN_OVERWRITE_START), BST_CHECKED);
        },
        PSBTN_CANCEL);
}

// Leaving the page: the start number first, then the page list (checked only for the range "用紙指定"); each
// refusal with its message, the error icon and the focus on its edit.
TEST_F(PaginationPage, StartNumberAndPageListChecks) {
    const std::string caption = "{caption}"; // the page-list item's caption of the page information
    struct Case {
        const char* range;
        const char* start;
        const char* list;
        std::string message; // empty: accepted
        int focus;
    };
    const std::string badList = caption + "の指定が正しくありません。";
    const std::vector<Case> cases = {
        {"1", "0", "1", "単位は1～999999999を指定してください。", IDC_PGN_START},
        {"1", "", "1", "単位は1～999999999を指定してください。", IDC_PGN_START},
        {"1", "5", "", caption + "を入力してください。", IDC_PGN_SHEETS},
        {"1", "5", "0", badList, IDC_PGN_SHEETS},
        {"1", "5", "00", badList, IDC_PGN_SHEETS},
        {"1", "5", "5-3", badList, IDC_PGN_SHEETS},
        {"1", "5", "1,,2", badList, IDC_PGN_SHEETS},
        {"1", "5", "1-2-3", badList, IDC_PGN_SHEETS},
        {"1", "5", "1, 3", badList, IDC_PGN_SHEETS},
        {"1", "5", "1,3,5-12", "", 0},
        {"1", "5", "5-", "", 0},
        {"1", "999999999", "-3", "", 0},
        {"0", "5", "", "", 0},
        {"0", "5", ",,", "", 0},
    };
    PageSheet<CPropPagination> sheet(SheetMode_Printer, PageType_Pagination, WithValues({}));
    sheet.Run(
        [&](CPropPagination& pagination, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.range) + " / " + c.start + " / " + c.list);
                sheet.Reload(
                    WithValues(On({{key::OUT_PGSR, c.range}, {key::OUT_PGSS, "7"}, {key::OUT_PGSTNUM, "3"}})));
                ASSERT_TRUE(Enabled(page, IDC_PGN_START));
                EXPECT_EQ(Enabled(page, IDC_PGN_SHEETS), std::string(c.range) == "1");
                SetEditText(page, IDC_PGN_START, c.start);
                SetEditText(page, IDC_PGN_SHEETS, c.list);
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDOK);
                const bool left = sheet.Confirm();
                EXPECT_EQ(left, c.message.empty());
                if (left) {
                    EXPECT_TRUE(services.messageBoxes.empty());
                    EXPECT_EQ(Value(sheet.Record(), key::OUT_PGSTNUM), std::stoi(c.start));
                    EXPECT_EQ(GetOptionValue(&sheet.Record(), key::OUT_PGSS), c.list) << "stored as typed";
                    continue;
                }
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                std::string expected = testsupport::Cp932(c.message);
                if (expected.starts_with(caption))
                    expected.replace(0, caption.size(), pagination.GetItemCaption(IDC_PGN_SHEETS));
                EXPECT_EQ(services.messageBoxes[0].text, expected);
                EXPECT_NE(services.messageBoxes[0].style & MB_ICONERROR, 0u);
                EXPECT_EQ(pagination.GetPendingFocus(), c.focus);
                EXPECT_EQ(Value(sheet.Record(), key::OUT_PGSTNUM), 3) << "a refused page stores nothing";
                EXPECT_EQ(GetOptionValue(&sheet.Record(), key::OUT_PGSS), "7");
            }
        },
        PSBTN_CANCEL);
}

// In the sheet's no-check mode an edit whose option flag is set is checked whatever the range.
TEST_F(PaginationPage, NoCheckModeChecksAFlaggedPageList) {
    PageSheet<CPropPagination> sheet(SheetMode_Printer, PageType_Pagination, WithValues({}));
    sheet.Run(
        [&](CPropPagination& pagination, HWND page) {
            ddb::CPrintOption record = WithValues(On({{key::OUT_PGSR, "0"}}));
            SetOptionFlag(&record, key::OUT_PGSS, 2);
            // The edit as shown enabled (the item rules disable it for the range "すべて").
            sheet.Reload(record);
            ::EnableWindow(::GetDlgItem(page, IDC_PGN_SHEETS), TRUE);
            SetEditText(page, IDC_PGN_SHEETS, "5-3");
            services.AnswerMessageBox(IDOK);
            EXPECT_TRUE(sheet.Confirm()) << "not in the ordinary mode";
            sheet.Sheet().m_NoConflictCheck = 1;
            sheet.Reload(record);
            ::EnableWindow(::GetDlgItem(page, IDC_PGN_SHEETS), TRUE);
            SetEditText(page, IDC_PGN_SHEETS, "5-3");
            EXPECT_FALSE(sheet.Confirm());
            EXPECT_EQ(pagination.GetPendingFocus(), IDC_PGN_SHEETS);
            sheet.Sheet().m_NoConflictCheck = 0;
        },
        PSBTN_CANCEL);
}

TEST_F(PaginationPage, ControlsStoreAndUntouchedValuesStay) {
    const std::vector<StoreCase> cases = {
        {"numbering on", {}, [](HWND p) { ClickButton(p, IDC_PGN_ON); }, {{key::OUT_PAGI, "1"}}},
        {"eighth setting file",
         kOn,
         [](HWND p) { SelectComboIndex(p, IDC_PGN_FILE, 7); },
         {{key::OUT_PGST, "7"}}},
        {"override start",
         kOn,
         [](HWND p) { ClickButton(p, IDC_PGN_OVERWRITE_START); },
         {{key::OUT_PGOWSTN, "0"}}},
        {"start number", kOn, [](HWND p) { SetEditText(p, IDC_PGN_START, "250"); }, {{key::OUT_PGSTNUM, "250"}}},
        {"range",
         On({{key::OUT_PGSS, "2-4"}}),
         [](HWND p) { SelectComboIndex(p, IDC_PGN_RANGE, 1); },
         {{key::OUT_PGSR, "1"}}},
        // Shown as 1 and as no entry: kept while their controls are not touched (the start number edit
        // disabled with numbering off).
        {"untouched odd values",
         {{key::OUT_PGSTNUM, "0"}, {key::OUT_PGST, "100"}, {key::OUT_PGSR, "-1"}},
         [](HWND) {},
         {{key::OUT_PGSTNUM, "0"}, {key::OUT_PGST, "100"}, {key::OUT_PGSR, "-1"}}},
        {"untouched out-of-range start",
         {{key::OUT_PGSTNUM, "1000000000"}},
         [](HWND) {},
         {{key::OUT_PGSTNUM, "1000000000"}}},
    };
    PageSheet<CPropPagination> sheet(SheetMode_Printer, PageType_Pagination, WithValues({}));
    sheet.Run(
        [&](CPropPagination&, HWND page) {
            RunStoreCases(sheet, page, cases, StoredAsT::Number);
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// With the start-number edit disabled (the override or numbering turned off), OK stores the number the load
// or the last validation took, not the edit's text, which stays in the edit. A validation refused by the
// page list after the start number was accepted still took that number.
TEST_F(PaginationPage, DisabledStartNumberStoresTheNumberOfTheLoadOrLastValidation) {
    struct Case {
        const char* name;
        const char* typed;
        const char* takenFirst; // typed and validated before, the page list refusing; null: none
        int turnedOff;          // the box that disables the edit
        int stored;
    };
    const std::vector<Case> cases = {
        {"override off", "123", nullptr, IDC_PGN_OVERWRITE_START, 5},
        {"numbering off", "77", nullptr, IDC_PGN_ON, 5},
        {"an empty text", "", nullptr, IDC_PGN_OVERWRITE_START, 5},
        {"a number out of range", "0", nullptr, IDC_PGN_OVERWRITE_START, 5},
        {"the last validation's", "123", "40", IDC_PGN_OVERWRITE_START, 40},
    };
    PageSheet<CPropPagination> sheet(SheetMode_Printer, PageType_Pagination, WithValues({}));
    sheet.Run(
        [&](CPropPagination&, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(
                    WithValues(On({{key::OUT_PGSTNUM, "5"}, {key::OUT_PGSR, "1"}, {key::OUT_PGSS, "2"}})));
                ASSERT_TRUE(Enabled(page, IDC_PGN_START));
                services.messageBoxes.clear();
                if (c.takenFirst != nullptr) {
                    SetEditText(page, IDC_PGN_START, c.takenFirst);
                    SetEditText(page, IDC_PGN_SHEETS, "");
                    services.AnswerMessageBox(IDOK);
                    EXPECT_FALSE(sheet.Confirm()) << "the empty page list is refused";
                    EXPECT_EQ(services.messageBoxes.size(), 1u);
                    SetEditText(page, IDC_PGN_SHEETS, "2");
                }
                SetEditText(page, IDC_PGN_START, c.typed);
                ClickButton(page, c.turnedOff);
                ASSERT_FALSE(Enabled(page, IDC_PGN_START));
                EXPECT_EQ(Text(page, IDC_PGN_START), c.typed) << "the text stays in the edit";
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::OUT_PGSTNUM), c.stored);
            }
        },
        PSBTN_CANCEL);
}

// The printer profile names setting files; the list keeps its selection.
TEST_F(PaginationPage, ProfileNamesKeepTheSelection) {
    PageSheet<CPropPagination> sheet(SheetMode_Printer, PageType_Pagination, WithValues({{key::OUT_PGST, "7"}}));
    const std::string folder = testsupport::TestTempDir() + "\\paginationprofiles";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    testsupport::WriteAll(folder + "\\Numbers.cps", "Nombre8=Footer\r\n");
    sheet.Run(
        [&](CPropPagination& pagination, HWND page) {
            sheet.Sheet().m_ProfileFolder = folder;
            sheet.Sheet().m_ProfileName = "Numbers";
            sheet.Sheet().m_ProfileEnabled = 1;
            pagination.RefillLists();
            EXPECT_EQ(ComboSel(page, IDC_PGN_FILE), 7);
            EXPECT_EQ(Text(page, IDC_PGN_FILE), "8-Footer");
        },
        PSBTN_CANCEL);
}

} // namespace
