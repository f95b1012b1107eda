// The booklet page on real controls under Wine: what a record shows (values it cannot show kept), what the
// controls store, the margin, creep, sheet-count and finished-size refusals with their messages and focus,
// the sheet-count range of the saddle choice, the saddle choice against the staple setting with both answers,
// the preview layers, and the saddle list's marks. Each table runs in one sheet; the record is handed to it
// again between rows.
#include "../BookletResources.h"
#include "../PropBooklet.h"
#include "../../imposition/PropImposition.h"
#include "../../layout/PropLayout.h"
#include "../../repeat/PropRepeatPrint.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

constexpr int kBooklet = PageType_Booklet;

// Factory defaults of model 13 in booklet mode, with the given options set (text form).
ddb::CPrintOption BookletRecord(const Values& values) {
    return With(values, WithValues({{key::OUT_BKLP, "1"}}));
}
class BookletPage : public ::testing::Test {
protected:
    // Types the margin and the creep as the user does, with no message shown yet and none pending focus;
    // OK answers the message a check then shows when one is expected.
    void TypeMarginAndCreep(CPropBooklet& booklet, HWND page, const char* margin, const char* creep,
                            bool expectsMessage) {
        services.messageBoxes.clear();
        if (expectsMessage)
            services.AnswerMessageBox(IDOK);
        booklet.ClearPendingFocus();
        SetEditText(page, IDC_BKL_MARGIN, margin);
        SetEditText(page, IDC_BKL_CREEP, creep);
    }

    ScriptedServices services;
};

TEST_F(BookletPage, RecordShowsInTheControlsAndAVisitKeepsIt) {
    struct Case {
        const char* name;
        Values values;
        int right, left, printable, paper, catalog;
        const char* margin;
        const char* creep;
        const char* sheets;
        int division, saddle;
        const char* finished;
    };
    const std::vector<Case> cases = {
        {"not set",
         {{key::OUT_BKLB, "-1"},
          {key::OUT_BKLE, "-1"},
          {key::OUT_BKLC, "-1"},
          {key::OUT_BKLW, "-0.01"},
          {key::OUT_BKLN, "-1"},
          {key::OUT_BKLS, "-1"},
          {key::OUT_BKLT, "-1"},
          {key::OUT_BTRMF, "-0.01"}},
         BST_CHECKED,
         BST_UNCHECKED,
         BST_CHECKED,
         BST_UNCHECKED,
         BST_UNCHECKED,
         "0.00",
         "0.00",
         "16",
         -1,
         0,
         "202.00"},
        {"outside",
         {{key::OUT_BKLB, "2"},
          {key::OUT_BKLE, "1"},
          {key::OUT_BKLC, "1"},
          {key::OUT_BKLW, "60.00"},
          {key::OUT_BKLM, "30.00"},
          {key::OUT_BKLN, "31"},
          {key::OUT_BKLS, "2"},
          {key::OUT_BKLT, "7"},
          {key::OUT_BTRMF, "300.00"}},
         BST_UNCHECKED,
         BST_CHECKED,
         BST_UNCHECKED,
         BST_CHECKED,
         BST_CHECKED,
         "0.00",
         "0.00",
         "16",
         2,
         0,
         "202.00"},
        {"inside",
         {{key::OUT_BKLB, "1"},
          {key::OUT_BKLE, "0"},
          {key::OUT_BKLW, "10.00"},
          {key::OUT_BKLM, "5.00"},
          {key::OUT_BKLN, "12"},
          {key::OUT_BKLS, "1"},
          {key::OUT_BKLT, "2"},
          {key::OUT_BTRMF, "119.70"}},
         BST_CHECKED,
         BST_UNCHECKED,
         BST_CHECKED,
         BST_UNCHECKED,
         BST_UNCHECKED,
         "10.00",
         "5.00",
         "12",
         1,
         2,
         "119.70"},
        {"binding 0 shows neither radio",
         {{key::OUT_BKLB, "0"}, {key::OUT_BKLN, "5"}},
         BST_UNCHECKED,
         BST_UNCHECKED,
         BST_CHECKED,
         BST_UNCHECKED,
         BST_UNCHECKED,
         "0.00",
         "0.00",
         "5",
         0,
         0,
         "202.00"},
        {"RIP area past the radios checks neither",
         {{key::OUT_BKLB, "1"}, {key::OUT_BKLE, "2"}, {key::OUT_BKLN, "5"}},
         BST_CHECKED,
         BST_UNCHECKED,
         BST_UNCHECKED,
         BST_UNCHECKED,
         BST_UNCHECKED,
         "0.00",
         "0.00",
         "5",
         0,
         0,
         "202.00"},
    };
    PageSheet<CPropBooklet> sheet(SheetMode_Printer, kBooklet, BookletRecord({}));
    sheet.Run(
        [&](CPropBooklet&, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const ddb::CPrintOption original = BookletRecord(c.values);
                sheet.Reload(original);
                EXPECT_EQ(Checked(page, IDC_BKL_BINDING_RIGHT), c.right);
                EXPECT_EQ(Checked(page, IDC_BKL_BINDING_LEFT), c.left);
                EXPECT_EQ(Checked(page, IDC_BKL_RIP_PRINTABLE), c.printable);
                EXPECT_EQ(Checked(page, IDC_BKL_RIP_PAPER), c.paper);
                EXPECT_EQ(Checked(page, IDC_BKL_CATALOG), c.catalog);
                EXPECT_EQ(Text(page, IDC_BKL_MARGIN), c.margin);
                EXPECT_EQ(Text(page, IDC_BKL_CREEP), c.creep);
                EXPECT_EQ(Text(page, IDC_BKL_SHEETS), c.sheets);
                EXPECT_EQ(ComboSel(page, IDC_BKL_SUB), c.division);
                EXPECT_EQ(ComboSel(page, IDC_BKL_SADDLE), c.saddle);
                EXPECT_EQ(Text(page, IDC_BKL_FINISHED_SIZE), c.finished);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), original)) << "a visit keeps what the page cannot show";
            }
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

TEST_F(BookletPage, ControlsStoreTheirValues) {
    PageSheet<CPropBooklet> sheet(SheetMode_Printer, kBooklet, BookletRecord({}));
    sheet.Run([&](CPropBooklet&, HWND page) {
        sheet.Reload(BookletRecord(
            {{key::OUT_BKLB, "-1"}, {key::OUT_BKLE, "-1"}, {key::OUT_BKLS, "0"}, {key::OUT_BKLT, "0"}}));
        ClickButton(page, IDC_BKL_BINDING_LEFT);
        ClickButton(page, IDC_BKL_RIP_PAPER);
        ClickButton(page, IDC_BKL_CATALOG);
        ClickButton(page, IDC_BKL_SHRINK);
        SetEditText(page, IDC_BKL_MARGIN, "10");
        SetEditText(page, IDC_BKL_CREEP, "5");
        SelectComboIndex(page, IDC_BKL_SUB, 2);
        ASSERT_TRUE(Enabled(page, IDC_BKL_SHEETS)) << "the count is on with division by sheet count";
        SetEditText(page, IDC_BKL_SHEETS, "12");
        ASSERT_TRUE(sheet.Confirm());
        const ddb::CPrintOption& out = sheet.Record();
        EXPECT_EQ(Value(out, key::OUT_BKLB), 2);
        EXPECT_EQ(Value(out, key::OUT_BKLE), 1);
        EXPECT_EQ(Value(out, key::OUT_BKLC), 1);
        EXPECT_EQ(Value(out, key::OUT_BKLR), 1);
        EXPECT_EQ(Value(out, key::OUT_BKLW), 1000);
        EXPECT_EQ(Value(out, key::OUT_BKLM), 500);
        EXPECT_EQ(Value(out, key::OUT_BKLS), 2);
        EXPECT_EQ(Value(out, key::OUT_BKLN), 12);
        EXPECT_TRUE(services.messageBoxes.empty());
    });
}

// Each refusal: its message (error icon), the control focused, nothing stored.
TEST_F(BookletPage, RefusalsNameTheLimitsAndFocusTheEdit) {
    struct Case {
        const char* name;
        const char* margin;
        const char* creep;
        int noCheck;
        const char* message; // nullptr: accepted
        int focus;
    };
    const std::vector<Case> cases = {
        {"margin above 50", "50.01", "0", 0, "とじしろ量は0.00mm～50.00mmを指定してください。",
         IDC_BKL_MARGIN},
        {"margin empty", "", "0", 0, "とじしろ量は0.00mm～50.00mmを指定してください。", IDC_BKL_MARGIN},
        {"creep half the margin", "10", "5", 0, nullptr, 0},
        {"creep above half the margin", "10", "5.01", 0, "ずらし量は0.00mm～5.00mmを指定してください。",
         IDC_BKL_CREEP},
        {"no margin, no creep", "0", "0", 0, nullptr, 0},
        {"no margin, a creep", "0", "0.5", 0, "ずらし量は0.00mmを指定してください。", IDC_BKL_CREEP},
        {"creep not a number", "10", "x", 0, "ずらし量は0.00mm～5.00mmを指定してください。", IDC_BKL_CREEP},
        // One number rule, the decimal edit's: the number is what strtod reads of the whole text (blanks
        // around it), and a zero written from no '0' is none; the creep's own limit names the refusal.
        {"creep with an exponent", "10", "1e0", 0, nullptr, 0},
        {"creep in hexadecimal", "10", "0x1", 0, nullptr, 0},
        {"creep with a comma", "10", "1,5", 0, "ずらし量は0.00mm～5.00mmを指定してください。", IDC_BKL_CREEP},
        {"creep with blanks and a sign", "10", " +2.5 ", 0, nullptr, 0},
        {"creep with a bare point", "10", ".5", 0, nullptr, 0},
        {"creep zero from a bare point", "10", ".0", 0, "ずらし量は0.00mm～5.00mmを指定してください。",
         IDC_BKL_CREEP},
        {"creep negative zero", "10", "-0", 0, "ずらし量は0.00mm～5.00mmを指定してください。", IDC_BKL_CREEP},
        {"margin with an exponent", "1e1", "5", 0, nullptr, 0},
        {"margin zero from a bare point", ".0", "0", 0, "とじしろ量は0.00mm～50.00mmを指定してください。",
         IDC_BKL_MARGIN},
        {"no checks: 25 mm", "0", "25", 1, nullptr, 0},
        {"no checks: above 25 mm", "0", "25.01", 1, "ずらし量は0.00mm～25.00mmを指定してください。",
         IDC_BKL_CREEP},
    };
    PageSheet<CPropBooklet> sheet(SheetMode_Printer, kBooklet, BookletRecord({}));
    sheet.Run(
        [&](CPropBooklet& booklet, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Sheet().m_NoConflictCheck = c.noCheck;
                sheet.Reload(BookletRecord({}));
                TypeMarginAndCreep(booklet, page, c.margin, c.creep, c.message != nullptr);
                EXPECT_EQ(booklet.Validate(), c.message == nullptr ? 1 : 0);
                if (c.message == nullptr) {
                    EXPECT_TRUE(services.messageBoxes.empty());
                    continue;
                }
                ASSERT_TRUE(Refused(services, booklet, Cp932(c.message), c.focus));
            }
            sheet.Sheet().m_NoConflictCheck = 0;
        },
        PSBTN_CANCEL);
}

// The creep's limit is half the margin, shown rounded to the unit: a creep typed equal to the shown limit
// stores the exact limit, in every unit; the message without a range is for a limit of exactly 0 (a limit
// that rounds to 0 names its range).
TEST_F(BookletPage, CreepAtTheShownLimitStoresTheExactLimit) {
    struct Case {
        const char* name;
        int unit;
        const char* margin;
        const char* creep;
        int stored;          // OUT_BKLM, hundredths of a millimetre
        const char* message; // nullptr: accepted
    };
    const std::vector<Case> cases = {
        {"inch, limit 0.0005 shown 0.001", 3, "0.001", "0.001", 1, nullptr},
        {"inch, limit 0.1505 shown 0.151", 3, "0.301", "0.151", 382, nullptr},
        {"inch, below the limit", 3, "0.301", "0.15", 381, nullptr},
        {"millimetre, the limit", 1, "10", "5", 500, nullptr},
        {"millimetre, limit 0.0045 shown 0.00", 1, "0.009", "0.01", 0,
         "ずらし量は0.00mm～0.00mmを指定してください。"},
        {"millimetre, no margin", 1, "0", "0.01", 0, "ずらし量は0.00mmを指定してください。"},
    };
    PageSheet<CPropBooklet> sheet(SheetMode_Printer, kBooklet, BookletRecord({}));
    sheet.Run(
        [&](CPropBooklet& booklet, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Load(BookletRecord({}));
                sheet.Sheet().m_LengthUnit = c.unit; // the record's data set the unit: show it in this one
                ::SendMessageA(page, UM_RELOADPAGE, 0, 0);
                TypeMarginAndCreep(booklet, page, c.margin, c.creep, c.message != nullptr);
                if (c.message != nullptr) {
                    EXPECT_EQ(booklet.Validate(), 0);
                    EXPECT_TRUE(Refused(services, booklet, Cp932(c.message), IDC_BKL_CREEP));
                    continue;
                }
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(services.messageBoxes.empty());
                EXPECT_EQ(sheet.Record().m_Record.OUT_BKLM, c.stored);
            }
            sheet.Sheet().m_LengthUnit = 1;
        },
        PSBTN_CANCEL);
}

// The sheet count's range follows the saddle choice; a count outside it becomes the range's default when the
// user changes the choice; the template modes keep 1 to 30.
TEST_F(BookletPage, SheetCountRangeFollowsTheSaddleChoice) {
    struct Case {
        SheetModeT mode;
        int saddle;
        const char* before;
        const char* after;
        const char* range;
    };
    const std::vector<Case> cases = {
        {SheetMode_Printer, 1, "30", "16", "(2～25)"},  {SheetMode_Printer, 2, "16", "15", "(1～15)"},
        {SheetMode_Printer, 1, "1", "16", "(2～25)"},   {SheetMode_Printer, 2, "9", "9", "(1～15)"},
        {SheetMode_TempEdit, 1, "30", "30", "(1～30)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " saddle " << c.saddle << " count " << c.before);
        const ddb::CPrintOption record = BookletRecord(
            {{key::OUT_BKLS, "2"}, {key::OUT_BKLT, "0"}, {key::OUT_BKLO, "0"}, {key::OUT_BKLN, c.before}});
        PageSheet<CPropBooklet> sheet(c.mode, kBooklet, record);
        sheet.Run(
            [&](CPropBooklet&, HWND page) {
                EXPECT_EQ(Text(page, IDC_BKL_SHEETS_RANGE), Cp932("(1～30)"));
                EXPECT_EQ(Text(page, IDC_BKL_SHEETS), c.before) << "a visit keeps the count";
                ASSERT_TRUE(Enabled(page, IDC_BKL_SADDLE));
                SelectComboIndex(page, IDC_BKL_SADDLE, c.saddle);
                EXPECT_EQ(ComboSel(page, IDC_BKL_SADDLE), c.saddle);
                EXPECT_EQ(Text(page, IDC_BKL_SHEETS), c.after);
                EXPECT_EQ(Text(page, IDC_BKL_SHEETS_RANGE), Cp932(c.range));
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::OUT_BKLN), std::atoi(c.after));
                EXPECT_EQ(Value(sheet.Record(), key::OUT_BKLT), c.saddle);
            },
            PSBTN_CANCEL);
    }
}

// A record's count outside the range of its saddle choice is shown, and stored, as the range's default once
// the page is shown (every refresh puts it back into the range); a count inside stays as it is, and the
// template modes keep 1 to 30 whatever the saddle choice. One sheet per sheet mode.
TEST_F(BookletPage, SheetCountOfTheRecordIsPutIntoTheSaddleRange) {
    struct Case {
        const char* saddle;
        const char* before;
        const char* shown;
        int stored;
        const char* range;
    };
    const std::vector<std::pair<SheetModeT, std::vector<Case>>> modes = {
        {SheetMode_Printer,
         {
             {"1", "30", "16", 16, "(2～25)"},
             {"1", "1", "16", 16, "(2～25)"},
             {"1", "25", "25", 25, "(2～25)"},
             {"2", "16", "15", 15, "(1～15)"},
             {"2", "30", "15", 15, "(1～15)"},
             {"2", "9", "9", 9, "(1～15)"},
             {"0", "30", "30", 30, "(1～30)"},
             // outside 1 to 30 it shows 16 (the count's own fallback) and is kept
             {"0", "0", "16", 0, "(1～30)"},
         }},
        {SheetMode_TempEdit, {{"1", "30", "30", 30, "(1～30)"}, {"2", "16", "16", 16, "(1～30)"}}},
    };
    for (const auto& [mode, cases] : modes) {
        PageSheet<CPropBooklet> sheet(mode, kBooklet, BookletRecord({}));
        sheet.Run(
            [&](CPropBooklet&, HWND page) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(testing::Message()
                                 << "mode " << mode << " saddle " << c.saddle << " count " << c.before);
                    sheet.Reload(BookletRecord({{key::OUT_BKLS, "2"},
                                                {key::OUT_BKLT, c.saddle},
                                                {key::OUT_BKLO, "0"},
                                                {key::OUT_BKLN, c.before}}));
                    ASSERT_TRUE(Enabled(page, IDC_BKL_SADDLE));
                    EXPECT_EQ(Text(page, IDC_BKL_SHEETS), c.shown);
                    EXPECT_EQ(Text(page, IDC_BKL_SHEETS_RANGE), Cp932(c.range));
                    ASSERT_TRUE(sheet.Confirm());
                    EXPECT_EQ(Value(sheet.Record(), key::OUT_BKLN), c.stored);
                    EXPECT_EQ(Value(sheet.Record(), key::OUT_BKLT), std::atoi(c.saddle));
                }
                EXPECT_TRUE(services.messageBoxes.empty());
            },
            PSBTN_CANCEL);
    }
}

// A count typed outside the saddle choice's range is refused with the range (18507).
TEST_F(BookletPage, SheetCountOutsideTheRangeIsRefused) {
    PageSheet<CPropBooklet> sheet(
        SheetMode_Printer, kBooklet,
        BookletRecord({{key::OUT_BKLS, "2"}, {key::OUT_BKLT, "2"}, {key::OUT_BKLN, "10"}}));
    sheet.Run(
        [&](CPropBooklet& booklet, HWND page) {
            SetEditText(page, IDC_BKL_SHEETS, "20");
            services.AnswerMessageBox(IDOK);
            EXPECT_EQ(booklet.Validate(), 0);
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(services.messageBoxes[0].text, Cp932("分冊枚数は1～15を指定してください。"));
            EXPECT_EQ(booklet.GetPendingFocus(), IDC_BKL_SHEETS);
        },
        PSBTN_CANCEL);
}

// The offset output box and the saddle choice hold each other out by the availability rules, and the
// booklet's sub-booklets set to none hold the box out too; no record locks both controls. While the ticked
// box alone holds the saddle choice out it stays open: the user clears it, the saddle choice opens, and the
// rules judge the clear box again (held out then by the saddle choice or the sub-booklets). OK stores the box
// cleared and the saddle choice as it was. The clicks, when given, run first on the page as the record shows.
template <typename Page>
void ExpectOffsetOpenBesideSaddle(int pageType, const Values& values, OptionKey offset, OptionKey saddle,
                                  const std::function<void(HWND page)>& clicks = {}) {
    const int saddleBefore = Value(WithValues(values), saddle);
    PageSheet<Page> sheet(SheetMode_Printer, pageType, WithValues(values));
    sheet.Run([&](Page& page, HWND pageWindow) {
        const auto control = [&](OptionKey key) {
            const sheet::PageBinding* row = nullptr;
            for (const sheet::PageBinding& candidate : page.GetBindings())
                if (candidate.key == key && row == nullptr)
                    row = &candidate;
            return row != nullptr ? ControlWindow(page, row->controlId) : nullptr;
        };
        const HWND offsetBox = control(offset);
        const HWND saddleList = control(saddle);
        ASSERT_NE(offsetBox, nullptr);
        ASSERT_NE(saddleList, nullptr);
        if (clicks)
            clicks(pageWindow);
        EXPECT_EQ(::SendMessageA(offsetBox, BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_TRUE(::IsWindowEnabled(offsetBox)) << "the offset box is open to the user";
        EXPECT_FALSE(::IsWindowEnabled(saddleList)) << "the saddle choice is held out by the offset";
        ClickButton(::GetParent(offsetBox), ::GetDlgCtrlID(offsetBox));
        EXPECT_EQ(::SendMessageA(offsetBox, BM_GETCHECK, 0, 0), BST_UNCHECKED);
        EXPECT_TRUE(::IsWindowEnabled(saddleList)) << "the saddle choice is open once the box is clear";
        EXPECT_FALSE(::IsWindowEnabled(offsetBox)) << "the rules hold the clear box out";
    });
    EXPECT_EQ(Value(sheet.Record(), offset), 0);
    EXPECT_EQ(Value(sheet.Record(), saddle), saddleBefore);
}

TEST_F(BookletPage, NoRecordLocksBothTheOffsetBoxAndTheSaddleChoice) {
    {
        SCOPED_TRACE("booklet: both sides stored, sub-booklets on");
        ExpectOffsetOpenBesideSaddle<CPropBooklet>(
            kBooklet,
            {{key::OUT_BKLP, "1"}, {key::OUT_BKLS, "1"}, {key::OUT_BKLO, "1"}, {key::OUT_BKLT, "1"}},
            key::OUT_BKLO, key::OUT_BKLT);
    }
    {
        SCOPED_TRACE("booklet: both sides stored, sub-booklets none");
        ExpectOffsetOpenBesideSaddle<CPropBooklet>(
            kBooklet,
            {{key::OUT_BKLP, "1"}, {key::OUT_BKLS, "0"}, {key::OUT_BKLO, "1"}, {key::OUT_BKLT, "1"}},
            key::OUT_BKLO, key::OUT_BKLT);
    }
    {
        SCOPED_TRACE("booklet: sub-booklets on, the offset ticked, sub-booklets back to none");
        ExpectOffsetOpenBesideSaddle<CPropBooklet>(
            kBooklet,
            {{key::OUT_BKLP, "1"}, {key::OUT_BKLS, "0"}, {key::OUT_BKLO, "0"}, {key::OUT_BKLT, "0"}},
            key::OUT_BKLO, key::OUT_BKLT, [](HWND page) {
                SelectComboIndex(page, IDC_BKL_SUB, 1);
                ASSERT_TRUE(Enabled(page, IDC_BKL_SUB_OFFSET));
                ClickButton(page, IDC_BKL_SUB_OFFSET);
                EXPECT_FALSE(Enabled(page, IDC_BKL_SADDLE));
                SelectComboIndex(page, IDC_BKL_SUB, 0);
            });
    }
    {
        SCOPED_TRACE("imposition: both sides stored");
        ExpectOffsetOpenBesideSaddle<CPropImposition>(
            PageType_Imposition, {{key::OUT_IMPO, "1"}, {key::OUT_IMOF, "1"}, {key::OUT_IMFN, "1"}},
            key::OUT_IMOF, key::OUT_IMFN);
    }
}

// Saddle stitching beside a staple setting asks; Cancel returns the list to its choice before, OK changes
// the staple setting in the record and marks the output page for the overview.
TEST_F(BookletPage, SaddleChoiceAgainstStapleBothAnswers) {
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        PageSheet<CPropBooklet> sheet(
            SheetMode_Printer, kBooklet,
            BookletRecord({{key::OUT_BKLT, "0"}, {key::OUT_STPL, "1"}, {key::OUT_BKLO, "0"}}));
        sheet.Run([&](CPropBooklet& booklet, HWND page) {
            services.messageBoxes.clear();
            services.AnswerMessageBox(answer);
            ASSERT_TRUE(Enabled(page, IDC_BKL_SADDLE));
            SelectComboIndex(page, IDC_BKL_SADDLE, 1);
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(ComboSel(page, IDC_BKL_SADDLE), answer == IDOK ? 1 : 0);
            EXPECT_EQ(booklet.GetPendingFocus(), answer == IDOK ? 0 : IDC_BKL_SADDLE);
            if (answer == IDOK) {
                EXPECT_NE(Value(*booklet.GetRecord(), key::OUT_STPL), 1) << "the staple setting gave way";
            }
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(Value(sheet.Record(), key::OUT_BKLT), answer == IDOK ? 1 : 0);
            EXPECT_EQ(Value(sheet.Record(), key::OUT_STPL) == 1, answer != IDOK);
        });
    }
}

// The preview: the background and the picture of binding, division, saddle choice and catalog printing; no
// division shown (-1) leaves the background alone.
TEST_F(BookletPage, PreviewShowsThePictureOfTheChoices) {
    struct Case {
        Values values;
        std::vector<int> layers;
    };
    const std::vector<Case> cases = {
        {{{key::OUT_BKLB, "1"}, {key::OUT_BKLS, "0"}, {key::OUT_BKLT, "0"}, {key::OUT_BKLC, "0"}},
         {16080, 16095}},
        {{{key::OUT_BKLB, "2"}, {key::OUT_BKLS, "2"}, {key::OUT_BKLT, "2"}, {key::OUT_BKLC, "1"}},
         {16080, 16088}},
        {{{key::OUT_BKLB, "1"}, {key::OUT_BKLS, "1"}, {key::OUT_BKLT, "1"}, {key::OUT_BKLC, "1"}},
         {16080, 16104}},
        {{{key::OUT_BKLB, "2"}, {key::OUT_BKLS, "0"}, {key::OUT_BKLT, "1"}, {key::OUT_BKLC, "0"}},
         {16080, 16085}},
        {{{key::OUT_BKLS, "-1"}}, {16080}},
    };
    PageSheet<CPropBooklet> sheet(SheetMode_Printer, kBooklet, BookletRecord({}));
    sheet.Run(
        [&](CPropBooklet& booklet, HWND page) {
            for (const Case& c : cases) {
                sheet.Reload(BookletRecord(c.values));
                EXPECT_EQ(booklet.PreviewLayers(), c.layers);
                EXPECT_EQ(booklet.Preview().GetImage().GetLayers().size(), c.layers.size());
            }
            sheet.Reload(BookletRecord(
                {{key::OUT_BKLB, "1"}, {key::OUT_BKLS, "0"}, {key::OUT_BKLT, "0"}, {key::OUT_BKLC, "0"}}));
            ClickButton(page, IDC_BKL_BINDING_LEFT);
            EXPECT_EQ(booklet.PreviewLayers(), (std::vector<int>{16080, 16083})) << "a click redraws it";
            ClickButton(page, IDC_BKL_CATALOG);
            EXPECT_EQ(booklet.PreviewLayers(), (std::vector<int>{16080, 16084}));
            EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page, IDC_BKL_CATALOG_PICTURE)));
        },
        PSBTN_CANCEL);
}

// The layout page's radios switch the sheet to the page of the chosen mode, and that page's radios on to the
// next (one sheet with the four layout pages).
TEST_F(BookletPage, LayoutRadiosSwitchToTheModesPages) {
    const auto registerPage = [](int pageType, auto make) {
        return std::make_unique<ScopedPageRegistration>(
            FindPageSlot(pageType, SheetMode_Printer),
            [make](const PageSlot&) -> std::unique_ptr<CPropertyPage> { return make(); });
    };
    const auto booklet = registerPage(kBooklet, [] { return std::make_unique<CPropBooklet>(); });
    const auto imposition =
        registerPage(PageType_Imposition, [] { return std::make_unique<CPropImposition>(); });
    const auto repeat =
        registerPage(PageType_RepeatPrint, [] { return std::make_unique<CPropRepeatPrint>(); });
    struct Case {
        int radio;
        int pageType;
    };
    const Case cases[] = {{IDC_LAYOUT_RADIO_BOOKLET, kBooklet},
                          {IDC_LAYOUT_RADIO_IMPOSITION, PageType_Imposition},
                          {IDC_LAYOUT_RADIO_REPEAT, PageType_RepeatPrint},
                          {IDC_LAYOUT_RADIO_NONE, PageType_Layout}};
    PageSheet<CPropLayout> sheet(SheetMode_Printer, PageType_Layout, WithValues({}));
    sheet.Run([&](CPropLayout& layout, HWND) {
        CPrintOptionPropPage* shown = &layout;
        ASSERT_NE(shown->m_hWnd, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.pageType);
            ClickButton(shown->m_hWnd, c.radio);
            shown = sheet.Sheet().GetPage(c.pageType);
            ASSERT_NE(shown, nullptr);
            ASSERT_NE(shown->m_hWnd, nullptr) << "the page of the mode was shown";
            EXPECT_EQ(sheet.Sheet().GetActivePage(), shown);
            EXPECT_EQ(Checked(shown->m_hWnd, c.radio), BST_CHECKED);
        }
        EXPECT_TRUE(services.messageBoxes.empty());
    });
}

} // namespace
