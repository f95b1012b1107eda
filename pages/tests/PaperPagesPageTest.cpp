// The paper and pages page on real controls under Wine: what a record shows, what the controls store,
// refusals with their messages and focus, the conflict questions of the record options, restore defaults and
// the bulk-edit store. Each table runs in one sheet.
#include "../paper/PropPage.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/PageResources.h"

#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PaperGeometry.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

// Factory defaults of printer model 13 with the values set.

class PaperPagesPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// The values the conflict questions offer: the page's options and those of the other pages off.
ddb::CPrintOption ConflictDefaults() {
    return WithValues({{key::PG_RANGE, "0"},
                       {key::PG_RECSPC, "0"},
                       {key::OUT_IMOF, "0"},
                       {key::OUT_IMSR, "0"},
                       {key::OUT_BKLP, "0"},
                       {key::OUT_SMX, "0"}});
}

TEST_F(PaperPagesPage, RecordShowsInTheControls) {
    struct Case {
        OptionKey key;
        const char* value;
        std::function<void(CPropPage&, HWND)> check;
    };
    const std::vector<Case> cases = {
        {key::PG_NUMBR, "-1", [](CPropPage&, HWND p) { EXPECT_EQ(Text(p, IDC_PAGE_COPIES), "1"); }},
        {key::PG_NUMBR, "0", [](CPropPage&, HWND p) { EXPECT_EQ(Text(p, IDC_PAGE_COPIES), "1"); }},
        {key::PG_NUMBR, "250", [](CPropPage&, HWND p) { EXPECT_EQ(Text(p, IDC_PAGE_COPIES), "250"); }},
        {key::PG_RANGE, "1",
         [](CPropPage&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_PAGE_RANGE), 1);
             EXPECT_FALSE(Enabled(p, IDC_PAGE_LIST)) << "odd pages: no page list";
         }},
        {key::PG_RANGE, "3", [](CPropPage&, HWND p) { EXPECT_TRUE(Enabled(p, IDC_PAGE_LIST)); }},
        {key::PG_RANGE, "12", [](CPropPage&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_PAGE_RANGE), -1); }},
        {key::PG_FITTN, "4",
         [](CPropPage&, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_PAGE_FIT), 3);
             EXPECT_EQ(ComboSel(p, IDC_PAGE_FIT), 2);
         }},
        {key::PG_FITTN, "3", [](CPropPage&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_PAGE_FIT), 0); }},
        {key::DOCOR_TAG, "2", [](CPropPage&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_PAGE_ORIENT), 2); }},
        {key::PG_RECDV, "2", [](CPropPage&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_PAGE_RECDV), 2); }},
        {key::ST_NAME, "",
         [](CPropPage&, HWND p) {
             EXPECT_EQ(Text(p, IDC_PAGE_STOCK_EDIT), platform::LoadResString(IDS_STOCK_ATTRIBUTES));
         }},
        {key::ST_NAME, "Stock A",
         [](CPropPage&, HWND p) { EXPECT_EQ(Text(p, IDC_PAGE_STOCK_EDIT), "Stock A"); }},
        // A size the list lacks shows "変更しない" (the first entry), and the enable rules read that entry:
        // the custom size is not asked for.
        {key::PG_PSIZE, "999",
         [](CPropPage& page, HWND p) {
             EXPECT_GT(ComboCount(p, IDC_PAGE_SIZE), 1);
             EXPECT_EQ(ComboSel(p, IDC_PAGE_SIZE), 0) << "an unlisted size shows the first entry";
             EXPECT_EQ(page.RowList(IDC_PAGE_SIZE).values.front(), 0);
             EXPECT_FALSE(Enabled(p, IDC_PAGE_WIDTH));
             EXPECT_FALSE(Enabled(p, IDC_PAGE_LENGTH));
         }},
        {key::PG_PSIZE, "-1",
         [](CPropPage&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_PAGE_SIZE), 0);
             EXPECT_FALSE(Enabled(p, IDC_PAGE_WIDTH));
             EXPECT_FALSE(Enabled(p, IDC_PAGE_LENGTH));
         }},
        {key::PG_PSIZE, "20",
         [](CPropPage& page, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_PAGE_SIZE), page.RowList(IDC_PAGE_SIZE).IndexOf(20));
             EXPECT_TRUE(Enabled(p, IDC_PAGE_WIDTH));
             EXPECT_TRUE(Enabled(p, IDC_PAGE_LENGTH));
         }},
        {key::PG_PTRAY, "88", [](CPropPage&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_PAGE_TRAY), 0); }},
        {key::PG_CSIZX, "99999",
         [](CPropPage&, HWND p) {
             EXPECT_EQ(Text(p, IDC_PAGE_WIDTH), sheet::FormatNumberWithUnit(297.0, 1, false))
                 << "a width outside the model's limits shows 297 mm";
         }},
        {key::PG_CSIZY, "1",
         [](CPropPage&, HWND p) {
             EXPECT_EQ(Text(p, IDC_PAGE_LENGTH), sheet::FormatNumberWithUnit(210.0, 1, false));
         }},
        {key::PG_RECSPN, "2,3", [](CPropPage&, HWND p) { EXPECT_EQ(Text(p, IDC_PAGE_RECSPN), "2,3"); }},
    };
    PageSheet<CPropPage> sheet(SheetMode_Printer, PageType_Page, WithValues({}));
    int shown = 0;
    sheet.Run(
        [&](CPropPage& page, HWND window) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.key) + "=" + c.value);
                sheet.Reload(WithValues({{c.key, c.value}}));
                c.check(page, window);
                ++shown;
            }
        },
        PSBTN_CANCEL);
    EXPECT_EQ(shown, static_cast<int>(cases.size()));
}

TEST_F(PaperPagesPage, ControlActionsStoreIntoTheRecord) {
    struct Case {
        const char* name;
        Values record;
        std::function<void(HWND)> act;
        Values stored;
    };
    const std::string attributes = platform::LoadResString(IDS_STOCK_ATTRIBUTES);
    const std::vector<Case> cases = {
        {"copies",
         {{key::PG_NUMBR, "1"}},
         [](HWND p) {
             ClickButton(p, IDC_PAGE_SPECIFY_COPIES); // copies given: the edit is enabled and its copies kept
             SetEditText(p, IDC_PAGE_COPIES, "12");
         },
         {{key::PG_NUMBR, "12"}}},
        {"page range and list",
         {{key::PG_RANGE, "0"}},
         [](HWND p) {
             SelectComboIndex(p, IDC_PAGE_RANGE, 3);
             SetEditText(p, IDC_PAGE_LIST, "2-5");
         },
         {{key::PG_RANGE, "3"}, {key::PG_RTEXT, "2-5"}}},
        {"orientation",
         {{key::DOCOR_TAG, "0"}},
         [](HWND p) { SelectComboIndex(p, IDC_PAGE_ORIENT, 1); },
         {{key::DOCOR_TAG, "1"}}},
        {"fit",
         {{key::PG_FITTN, "0"}},
         [](HWND p) { SelectComboIndex(p, IDC_PAGE_FIT, 2); },
         {{key::PG_FITTN, "4"}}},
        {"centre", {{key::PG_CENTR, "0"}}, [](HWND p) { ClickButton(p, IDC_PAGE_CENTRE); }, {{key::PG_CENTR, "1"}}},
        {"record division",
         {{key::PG_RECDV, "0"}, {key::PG_RECPG, "1"}},
         [](HWND p) {
             SelectComboIndex(p, IDC_PAGE_RECDV, 1);
             SetEditText(p, IDC_PAGE_RECPG, "4");
         },
         {{key::PG_RECDV, "1"}, {key::PG_RECPG, "4"}}},
        {"custom width",
         {{key::PG_PSIZE, "20"}, {key::PG_CSIZX, "210"}},
         [](HWND p) { SetEditText(p, IDC_PAGE_WIDTH, "250.5"); },
         {{key::PG_CSIZX, "25050"}}}, // hundredths of a millimetre
        // Shown as "変更しない", a size the list lacks asks nothing against mixed sizes and is kept untouched.
        {"a size the list lacks, untouched",
         {{key::PG_PSIZE, "999"}, {key::OUT_SMX, "1"}},
         [](HWND) {},
         {{key::PG_PSIZE, "999"}, {key::OUT_SMX, "1"}}},
        {"stock attributes",
         {{key::ST_NAME, "Old"}, {key::ST_PPCCLR, "red"}},
         [&](HWND p) { SetEditText(p, IDC_PAGE_STOCK_EDIT, attributes); },
         {{key::ST_NAME, ""}, {key::ST_PPCCLR, "red"}}},
        {"new stock",
         {{key::ST_NAME, "Old"}, {key::ST_PPCCLR, "red"}},
         [](HWND p) { SetEditText(p, IDC_PAGE_STOCK_EDIT, "New stock"); },
         {{key::ST_NAME, "New stock"}, {key::ST_PPCCLR, ""}}},
    };
    PageSheet<CPropPage> sheet(SheetMode_Printer, PageType_Page, WithValues({}));
    sheet.Run(
        [&](CPropPage&, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(WithValues(c.record));
                c.act(page);
                ASSERT_TRUE(sheet.Confirm());
                for (const auto& [key, value] : c.stored)
                    EXPECT_EQ(GetOptionValue(&sheet.Record(), key), value) << key;
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(services.messageBoxes.empty());
}

// A refused value keeps the page, shows its message (error icon) and puts the focus on its control.
TEST_F(PaperPagesPage, RefusalsShowTheMessageAndFocusTheControl) {
    struct Case {
        Values record;
        int controlId;
        const char* text;
        std::string message; // empty: accepted; "{caption}" stands for the control's item caption
    };
    const std::string caption = "{caption}";
    const std::vector<Case> cases = {
        {{}, IDC_PAGE_COPIES, "0", "部数は1～9999を指定してください。"},
        {{}, IDC_PAGE_COPIES, "", "部数は1～9999を指定してください。"},
        {{{key::PG_RANGE, "3"}}, IDC_PAGE_LIST, "", caption + "を入力してください。"},
        {{{key::PG_RANGE, "3"}}, IDC_PAGE_LIST, ",,", caption + "の指定が正しくありません。"},
        {{{key::PG_RANGE, "3"}}, IDC_PAGE_LIST, "5-3", caption + "の指定が正しくありません。"},
        {{{key::PG_RANGE, "3"}}, IDC_PAGE_LIST, "1,3-5", ""},
        {{{key::PG_RANGE, "3"}}, IDC_PAGE_LIST, "1,3,5-12", ""},
        {{{key::PG_RANGE, "0"}}, IDC_PAGE_LIST, ",,", ""},
        {{{key::PG_RANGE, "0"}}, IDC_PAGE_LIST, "5-3", ""},
        {{{key::PG_RECDV, "1"}}, IDC_PAGE_RECPG, "0", "ページ数は1～9999を指定してください。"},
        // Record numbers are checked as records (ranges must ascend), not as a page list's characters.
        {{{key::PG_RECDV, "1"}, {key::PG_RECSPC, "1"}},
         IDC_PAGE_RECSPN,
         "5-3",
         caption + "の指定が正しくありません。"},
        {{{key::PG_RECDV, "1"}, {key::PG_RECSPC, "1"}},
         IDC_PAGE_RECSPN,
         "",
         caption + "を入力してください。"},
        {{{key::PG_RECDV, "1"}, {key::PG_RECSPC, "1"}}, IDC_PAGE_RECSPN, "1,3-4", ""},
        {{{key::PG_RECDV, "1"}, {key::PG_RECSPC, "0"}}, IDC_PAGE_RECSPN, "5-3", ""},
    };
    PageSheet<CPropPage> sheet(SheetMode_Printer, PageType_Page, WithValues({}));
    sheet.Run(
        [&](CPropPage& page, HWND window) {
            // Copies given (the sheet keeps it from case to case): the copies edit is checked.
            ClickButton(window, IDC_PAGE_SPECIFY_COPIES);
            for (const Case& c : cases) {
                SCOPED_TRACE(std::to_string(c.controlId) + " '" + c.text + "'");
                sheet.Reload(WithValues(c.record));
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDOK);
                if (Enabled(window, c.controlId))
                    SetEditText(window, c.controlId, c.text);
                else
                    ::SetDlgItemTextA(window, c.controlId, c.text);
                page.ClearPendingFocus();
                const bool left = sheet.LeavePage();
                EXPECT_EQ(left, c.message.empty());
                if (left) {
                    EXPECT_TRUE(services.messageBoxes.empty());
                    ASSERT_TRUE(sheet.ShowPage());
                    continue;
                }
                EXPECT_EQ(page.GetPendingFocus(), c.controlId);
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                std::string expected = testsupport::Cp932(c.message);
                if (expected.starts_with(caption))
                    expected.replace(0, caption.size(), page.GetItemCaption(c.controlId));
                EXPECT_EQ(services.messageBoxes[0].text, expected);
                EXPECT_NE(services.messageBoxes[0].style & MB_ICONERROR, 0u);
            }
        },
        PSBTN_CANCEL);
}

// The custom size's message names the model's limits in the sheet's unit.
TEST_F(PaperPagesPage, CustomWidthOutsideItsLimitsIsRefused) {
    PageSheet<CPropPage> sheet(SheetMode_Printer, PageType_Page, WithValues({{key::PG_PSIZE, "20"}}));
    services.AnswerMessageBox(IDOK);
    sheet.Run(
        [&](CPropPage& page, HWND window) {
            ASSERT_TRUE(Enabled(window, IDC_PAGE_WIDTH));
            SetEditText(window, IDC_PAGE_WIDTH, "5");
            EXPECT_FALSE(sheet.LeavePage());
            PaperSizePair minimum{};
            PaperSizePair maximum{};
            GetCustomPaperSizeRange(&minimum, &maximum, kDefaultModel, false);
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(services.messageBoxes[0].text,
                      sheet::FormatLengthText(IDS_CUSTOM_WIDTH_RANGE, minimum.width / 10.0,
                                              maximum.width / 10.0, 1));
            EXPECT_EQ(page.GetPendingFocus(), IDC_PAGE_WIDTH);
        },
        PSBTN_CANCEL);
}

// The questions of the record options and the paper size: the page range against the chosen records, the
// chosen records against the page range, the record division against the record's layout, the paper size
// against the sheet size. OK adopts the other option's replacement; Cancel puts the control back with the
// focus on it.
TEST_F(PaperPagesPage, ConflictQuestionsBothAnswers) {
    struct Case {
        const char* name;
        Values record;
        std::function<void(HWND)> act;
        int answer;
        int controlId; // the control acted on (the pending focus after Cancel)
        Values stored;
    };
    const auto chooseOddPages = [](HWND p) { SelectComboIndex(p, IDC_PAGE_RANGE, 1); };
    const auto chooseRecords = [](HWND p) { ClickButton(p, IDC_PAGE_RECSPC); };
    const auto chooseRecordDivision = [](HWND p) { SelectComboIndex(p, IDC_PAGE_RECDV, 1); };
    const auto chooseSecondSize = [](HWND p) { SelectComboIndex(p, IDC_PAGE_SIZE, 1); };
    const Values chosenRecords = {
        {key::PG_RANGE, "0"}, {key::PG_RECSPC, "1"}, {key::PG_RECDV, "1"}, {key::PG_RECPG, "4"}, {key::PG_RECSPN, "1"}};
    const Values oddPages = {
        {key::PG_RANGE, "1"}, {key::PG_RECSPC, "0"}, {key::PG_RECDV, "1"}, {key::PG_RECPG, "4"}, {key::PG_RECSPN, "1"}};
    const std::vector<Case> cases = {
        {"range OK",
         chosenRecords,
         chooseOddPages,
         IDOK,
         IDC_PAGE_RANGE,
         {{key::PG_RANGE, "1"}, {key::PG_RECSPC, "0"}}},
        {"range Cancel",
         chosenRecords,
         chooseOddPages,
         IDCANCEL,
         IDC_PAGE_RANGE,
         {{key::PG_RANGE, "0"}, {key::PG_RECSPC, "1"}}},
        {"records OK",
         oddPages,
         chooseRecords,
         IDOK,
         IDC_PAGE_RECSPC,
         {{key::PG_RANGE, "0"}, {key::PG_RECSPC, "1"}}},
        {"records Cancel",
         oddPages,
         chooseRecords,
         IDCANCEL,
         IDC_PAGE_RECSPC,
         {{key::PG_RANGE, "1"}, {key::PG_RECSPC, "0"}}},
        {"record division against a booklet OK",
         {{key::PG_RECDV, "0"}, {key::OUT_BKLP, "1"}},
         chooseRecordDivision,
         IDOK,
         IDC_PAGE_RECDV,
         {{key::PG_RECDV, "1"}, {key::OUT_BKLP, "0"}}},
        {"record division against a booklet Cancel",
         {{key::PG_RECDV, "0"}, {key::OUT_BKLP, "1"}},
         chooseRecordDivision,
         IDCANCEL,
         IDC_PAGE_RECDV,
         {{key::PG_RECDV, "0"}, {key::OUT_BKLP, "1"}}},
        // Imposition is checked by its offset key: the imposition itself stays on.
        {"record division against imposition OK",
         {{key::PG_RECDV, "0"}, {key::OUT_IMPO, "1"}, {key::OUT_IMOF, "1"}},
         chooseRecordDivision,
         IDOK,
         IDC_PAGE_RECDV,
         {{key::PG_RECDV, "1"}, {key::OUT_IMOF, "0"}, {key::OUT_IMPO, "1"}}},
        // Mixed paper sizes only tell why a paper size cannot be chosen: the size goes back whatever the
        // answer.
        {"paper size against mixed sizes",
         {{key::PG_PSIZE, "0"}, {key::OUT_SMX, "1"}},
         chooseSecondSize,
         IDOK,
         IDC_PAGE_SIZE,
         {{key::PG_PSIZE, "0"}, {key::OUT_SMX, "1"}}},
    };
    PageSheet<CPropPage> sheet(SheetMode_Printer, PageType_Page, WithValues({}));
    sheet.Run(
        [&](CPropPage& page, HWND window) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const ddb::CPrintOption record = WithValues(c.record);
                sheet.Reload(record);
                sheet.Sheet().m_Defaults.m_Record = record.m_Record;
                ddb::PrintOptionRecord& defaults = sheet.Sheet().m_Defaults.m_Record;
                ddb::CPrintOption packed; // OUT_SMX is a field of a packed word
                packed.m_Record = defaults;
                SetOptionValue(&packed, "0", key::OUT_SMX);
                defaults = packed.m_Record;
                defaults.PG_RECSPC = defaults.PG_RANGE = defaults.OUT_BKLP = defaults.OUT_IMOF = 0;
                services.messageBoxes.clear();
                services.AnswerMessageBox(c.answer);
                page.ClearPendingFocus();
                c.act(window);
                EXPECT_EQ(services.messageBoxes.size(), 1u);
                if (c.answer != IDOK || c.controlId == IDC_PAGE_SIZE) {
                    EXPECT_EQ(page.GetPendingFocus(), c.controlId);
                }
                ASSERT_TRUE(sheet.Confirm());
                for (const auto& [key, value] : c.stored)
                    EXPECT_EQ(GetOptionValue(&sheet.Record(), key), value) << key;
            }
        },
        PSBTN_CANCEL);
}

// What another page may change after the user's choices here: the questions on leaving come in the page's
// order: the record division against the layout, the chosen records against the page range and then the
// imposition's sheet range, and only when all of those stand the paper size against mixed sizes. The page
// range itself is asked about against the chosen records only when it is chosen; on leaving, a changed range
// brings the chosen records' two questions. The first refusal ends it: a refused record division or record
// choice goes back to what the record holds, a refused paper size stays, and the record keeps only what the
// questions answered OK before the refusal changed.
TEST_F(PaperPagesPage, LeavingAsksInTheOrderOfTheChecks) {
    // Imposition with a sheet range, records chosen but not split: the range asks nothing when chosen (the
    // records cannot be chosen unsplit), nor the split (no offset output yet), nor the size (no mixed sizes).
    const Values record = {{key::OUT_IMPO, "1"},  {key::OUT_IMSR, "3"},  {key::OUT_IMOF, "0"},
                           {key::OUT_IMFN, "0"},  {key::PG_RECDV, "0"},  {key::PG_RECPG, "4"},
                           {key::PG_RECSPC, "1"}, {key::PG_RECSPN, "1"}, {key::PG_RANGE, "0"},
                           {key::PG_PSIZE, "0"},  {key::OUT_SMX, "0"}};
    const auto choose = [](HWND p) {
        SelectComboIndex(p, IDC_PAGE_RANGE, 1);
        SelectComboIndex(p, IDC_PAGE_RECDV, 1);
        SelectComboIndex(p, IDC_PAGE_SIZE, 1);
    };
    const Values offsetAndMixedSizes = {{key::OUT_IMOF, "1"}, {key::OUT_SMX, "1"}};
    const std::pair<OptionKey, OptionKey> division{key::PG_RECDV, key::OUT_IMOF};
    const std::pair<OptionKey, OptionKey> recordsAndRange{key::PG_RECSPC, key::PG_RANGE};
    const std::pair<OptionKey, OptionKey> recordsAndSheets{key::PG_RECSPC, key::OUT_IMSR};
    const std::pair<OptionKey, OptionKey> sizeAndMixedSizes{key::PG_PSIZE, key::OUT_SMX};
    const std::vector<LeaveQuestionCase> cases = {
        {.name = "record division refused first",
         .values = record,
         .choose = choose,
         .changedUnder = offsetAndMixedSizes,
         .answers = {IDCANCEL},
         .asked = {division},
         .refusedId = IDC_PAGE_RECDV,
         .check =
             [](HWND p, const ddb::CPrintOption& r) {
                 EXPECT_EQ(ComboSel(p, IDC_PAGE_RANGE), 1) << "the range stays chosen";
                 EXPECT_EQ(Value(r, key::OUT_IMOF), 1);
                 EXPECT_EQ(Value(r, key::OUT_SMX), 1);
             }},
        {.name = "records against the changed range refused",
         .values = record,
         .choose = choose,
         .changedUnder = offsetAndMixedSizes,
         .answers = {IDOK, IDCANCEL},
         .asked = {division, recordsAndRange},
         .check =
             [](HWND p, const ddb::CPrintOption&) {
                 EXPECT_EQ(Checked(p, IDC_PAGE_RECSPC), BST_CHECKED)
                     << "the records stay chosen, as the record has it";
                 EXPECT_EQ(::GetFocus(), ::GetDlgItem(p, IDC_PAGE_RECSPC));
                 EXPECT_EQ(ComboSel(p, IDC_PAGE_RANGE), 1);
             }},
        {.name = "records against the sheet range refused",
         .values = record,
         .choose = choose,
         .changedUnder = offsetAndMixedSizes,
         .answers = {IDOK, IDOK, IDCANCEL},
         .asked = {division, recordsAndRange, recordsAndSheets},
         .check =
             [](HWND p, const ddb::CPrintOption&) {
                 EXPECT_EQ(ComboSel(p, IDC_PAGE_RANGE), 0) << "the range gave way to the chosen records";
                 EXPECT_EQ(::GetFocus(), ::GetDlgItem(p, IDC_PAGE_RECSPC));
             }},
        {.name = "paper size last, and it stays",
         .values = record,
         .choose = choose,
         .changedUnder = offsetAndMixedSizes,
         .answers = {IDOK, IDOK, IDOK, IDOK},
         .asked = {division, recordsAndRange, recordsAndSheets, sizeAndMixedSizes},
         .refusedId = IDC_PAGE_SIZE,
         .setBack = false,
         .agreed = {{key::OUT_IMOF, "0"}, {key::PG_RANGE, "0"}, {key::OUT_IMSR, "0"}}},
        {.name = "all agreed",
         .values = record,
         .choose = choose,
         .changedUnder = {{key::OUT_IMOF, "1"}},
         .answers = {IDOK, IDOK, IDOK},
         .asked = {division, recordsAndRange, recordsAndSheets},
         .left = true,
         .check =
             [](HWND, const ddb::CPrintOption& r) {
                 EXPECT_EQ(Differences(r, {{key::PG_RECDV, "1"},
                                           {key::OUT_IMOF, "0"},
                                           {key::PG_RECSPC, "1"},
                                           {key::PG_RANGE, "0"},
                                           {key::OUT_IMSR, "0"},
                                           {key::OUT_IMPO, "1"}}),
                           "");
             }},
    };
    PageSheet<CPropPage> sheet(SheetMode_Printer, PageType_Page, WithValues({}));
    sheet.Run([&](CPropPage&, HWND) { RunLeaveQuestionCases(sheet, cases, services, ConflictDefaults()); },
              PSBTN_CANCEL);
}

// A choice the user made is asked about again on leaving once another page changed what it was checked
// against; refused, the record division and the chosen records show the record's value again (the value
// before the user's change) with the focus, and a second OK leaves with the record as it was. The paper size
// stays as chosen: its check puts back the size it began with, which on leaving is the one shown.
TEST_F(PaperPagesPage, RefusedChoiceOnLeaving) {
    const std::vector<LeaveQuestionCase> cases = {
        {.name = "record division",
         .values = {{key::PG_RECDV, "0"}, {key::PG_RECPG, "4"}},
         .choose = [](HWND p) { SelectComboIndex(p, IDC_PAGE_RECDV, 1); },
         .changedUnder = {{key::OUT_BKLP, "1"}},
         .answers = {IDCANCEL},
         .asked = {{key::PG_RECDV, key::OUT_BKLP}},
         .refusedId = IDC_PAGE_RECDV,
         .thenLeaves = true},
        {.name = "chosen records",
         .values = {{key::PG_RECDV, "1"}, {key::PG_RECPG, "4"}, {key::PG_RECSPC, "0"}, {key::PG_RECSPN, "1"}},
         .choose = [](HWND p) { ClickButton(p, IDC_PAGE_RECSPC); },
         .changedUnder = {{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "3"}},
         .answers = {IDCANCEL},
         .asked = {{key::PG_RECSPC, key::OUT_IMSR}},
         .refusedId = IDC_PAGE_RECSPC,
         .thenLeaves = true},
        {.name = "paper size",
         .values = {{key::PG_PSIZE, "0"}, {key::OUT_SMX, "0"}},
         .choose = [](HWND p) { SelectComboIndex(p, IDC_PAGE_SIZE, 1); },
         .changedUnder = {{key::OUT_SMX, "1"}},
         .answers = {IDOK},
         .asked = {{key::PG_PSIZE, key::OUT_SMX}},
         .refusedId = IDC_PAGE_SIZE,
         .setBack = false},
    };
    PageSheet<CPropPage> sheet(SheetMode_Printer, PageType_Page, WithValues({}));
    sheet.Run([&](CPropPage&, HWND) { RunLeaveQuestionCases(sheet, cases, services, ConflictDefaults()); },
              PSBTN_CANCEL);
}

// "標準に戻す" then OK stores what the page shows, also for the lists the page used to fill itself and for
// the stock (they used to keep the record's values while the page showed the defaults).
TEST_F(PaperPagesPage, RestoreDefaultsStoresWhatIsShown) {
    const Values values = {{key::PG_RANGE, "2"},  {key::PG_RECDV, "2"}, {key::DOCOR_TAG, "2"},    {key::PG_FITTN, "4"},
                           {key::PG_PSIZE, "20"}, {key::PG_NUMBR, "7"}, {key::ST_NAME, "Stock A"}};
    const ddb::CPrintOption record = WithValues(values);
    PageSheet<CPropPage> sheet(SheetMode_Printer, PageType_Page, record);
    const ddb::CPrintOption defaults = WithValues({});
    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
    sheet.Run([&](CPropPage&, HWND page) {
        ClickButton(page, IDC_PAGE_SPECIFY_COPIES); // copies given: OK keeps the copies shown
        ClickButton(page, IDC_PAGE_RESTORE_DEFAULTS);
        EXPECT_EQ(Text(page, IDC_PAGE_STOCK_EDIT), platform::LoadResString(IDS_STOCK_ATTRIBUTES));
    });
    for (const auto& entry : values)
        EXPECT_EQ(GetOptionValue(&sheet.Record(), entry.first), GetOptionValue(&defaults, entry.first))
            << entry.first;
}

// The build-edit mode's reference paper size: the sheet's reference job fixes the paper size unless its own
// is 0. With 0 the size list, and every item from it on that the page-information file leaves to the page
// (cells 26 and 27 below 1) and whose line names its option, follow the rules over what the page shows (the
// custom size only with the custom paper size); with another size they stay as the item rules leave them
// (disabled: the file gives them nothing to follow). The list's label is enabled while the size is free or an
// item after the list that the file governs is enabled. Without a reference job, and outside the build-edit
// mode, the page is as the item rules leave it. One sheet per file and mode; the reference changes between
// the cases as a host hands the sheet another.
TEST_F(PaperPagesPage, ReferencePaperSize) {
    // The reference job's paper size: none, 0, or a listed size other than 0 and 20.
    constexpr int kNoReference = -1, kFree = 0, kFixed = -2;
    struct Case {
        const char* name;
        int reference;     // PG_PSIZE of the reference job, or none
        int sizeFlag;      // the reference job's flag of PG_PSIZE (1 clear, 2 set)
        const char* shown; // the page's paper size
        bool sizes, label, width, fit, orientation;
    };
    struct Sheet {
        const char* name;
        SheetModeT mode;
        std::string pageInfo;
        std::vector<Case> cases;
    };
    const std::string sizeList = std::to_string(IDC_PAGE_SIZE);
    const std::vector<Sheet> sheets = {
        {"the printer's file, build-edit mode",
         SheetMode_BuildEdit,
         PageInfoCopy(),
         {
             {"no reference job", kNoReference, 1, "20", false, true, false, false, false},
             {"free size, custom shown", kFree, 1, "20", true, true, true, true, true},
             {"free size, none shown", kFree, 1, "0", true, true, false, true, true},
             {"fixed size", kFixed, 1, "20", false, false, false, false, false},
         }},
        // The width is governed by the file (cell 26: the size list's common setting, whose flag in the
        // reference job decides), the fit list's line has no caption and the orientation's no option key: the
        // rule leaves the three to the item rules.
        {"width governed by the file, build-edit mode",
         SheetMode_BuildEdit,
         PageInfoWith("PageInfo_ReferenceSize", PageType_Page,
                      {{IDC_PAGE_WIDTH, PageInfoCell::CommonCheckRef, sizeList.c_str()},
                       {IDC_PAGE_FIT, PageInfoCell::Caption, ""},
                       {IDC_PAGE_ORIENT, PageInfoCell::OptionKey, ""}}),
         {
             {"fixed size, width left to the page", kFixed, 1, "20", false, true, true, false, false},
             {"fixed size, width fixed by the reference", kFixed, 2, "20", false, false, false, false, false},
             {"fixed size, width unavailable", kFixed, 1, "0", false, false, false, false, false},
             {"free size", kFree, 1, "20", true, true, true, false, false},
         }},
        {"printer mode",
         SheetMode_Printer,
         PageInfoCopy(),
         {
             {"fixed size", kFixed, 1, "20", true, true, true, true, true},
         }},
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.name);
        ASSERT_FALSE(s.pageInfo.empty());
        PageSheet<CPropPage> sheet(s.mode, PageType_Page, WithValues({}), kDefaultModel, s.pageInfo);
        ddb::CPrintOption reference = WithValues({});
        std::size_t done = 0;
        sheet.Run(
            [&](CPropPage& page, HWND window) {
                int fixed = -1;
                for (int value : page.RowList(IDC_PAGE_SIZE).values)
                    if (value != 0 && value != 20 && fixed < 0)
                        fixed = value;
                ASSERT_GT(fixed, 0);
                for (const Case& c : s.cases) {
                    SCOPED_TRACE(c.name);
                    sheet.LeavePage();
                    reference.m_Record.PG_PSIZE = c.reference == kFixed ? fixed : c.reference;
                    SetOptionFlag(&reference, key::PG_PSIZE, c.sizeFlag);
                    sheet.Sheet().SetReferenceJob(c.reference == kNoReference ? nullptr : &reference, 1);
                    sheet.Load(WithValues({{key::PG_PSIZE, c.shown}}));
                    ASSERT_TRUE(sheet.ShowPage());
                    EXPECT_EQ(Enabled(window, IDC_PAGE_SIZE), c.sizes);
                    EXPECT_EQ(Enabled(window, IDC_PAGE_SIZE_LABEL), c.label);
                    EXPECT_EQ(Enabled(window, IDC_PAGE_WIDTH), c.width);
                    EXPECT_EQ(Enabled(window, IDC_PAGE_FIT), c.fit);
                    EXPECT_EQ(Enabled(window, IDC_PAGE_ORIENT), c.orientation);
                    ++done;
                }
            },
            PSBTN_CANCEL);
        EXPECT_EQ(done, s.cases.size());
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

// The bulk-edit store writes what the page shows into each job's record (no check column here: every group
// counts as ticked).
TEST_F(PaperPagesPage, BulkEditStoreWritesTheShownGroups) {
    const Values shown = {{key::PG_NUMBR, "5"}, {key::PG_RANGE, "3"},  {key::PG_RTEXT, "1-2"},  {key::PG_RECDV, "1"},
                          {key::PG_RECPG, "3"}, {key::DOCOR_TAG, "1"}, {key::ST_NAME, "Stock"}, {key::PG_CENTR, "1"}};
    PageSheet<CPropPage> sheet(SheetMode_JobBulkEdit, PageType_Page, WithValues(shown));
    ddb::CPrintOption target = WithValues({{key::PG_NUMBR, "9"},
                                           {key::PG_RANGE, "0"},
                                           {key::PG_RTEXT, "7"},
                                           {key::PG_RECDV, "0"},
                                           {key::PG_RECPG, "8"},
                                           {key::DOCOR_TAG, "2"},
                                           {key::ST_NAME, "Other"},
                                           {key::PG_CENTR, "0"}});
    sheet.Run([&](CPropPage& page, HWND) { page.StoreCheckedToRecord(&target); }, PSBTN_CANCEL);
    for (const auto& [key, value] : shown)
        EXPECT_EQ(GetOptionValue(&target, key), value) << key;
}

} // namespace
