// Cross-page checks: the layout features that exclude each other, record split and the range features, asked
// through the message-box service; OK clears the conflicting options, Cancel changes nothing. Tables of
// cases over a store with the paper, layout and imposition pages.
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/test/SheetFixture.h"

#include "device/PageInfo.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/test/ScriptedServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace sheettest;
using platform::ui::test::ScriptedServices;

// Every conflict question must offer OK and Cancel with a warning icon, and Cancel is the default
// button, so pressing Enter leaves the record as it was.
constexpr UINT kQuestionStyle = MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2;

// Writes a page-info file of six pages, each given by a page type and two names; the paper and
// imposition pages also list control ids with the option keys they hold. The control names here
// are the inserts the range and record-split questions are expected to carry, and the name
// returned is handed to the fixture.
std::string CheckPages() {
    return WritePageInfoFile(
        "CheckPages",
        {{3,
          "Paper",
          "Paper",
          {{17035, "RecordSpec", key::PG_RECSPC},
           {17134, "PageRange", key::PG_RANGE},
           {17031, "RecordSplit", key::PG_RECDV}}},
         {38, "PaperSetting", "PaperSetting"},
         {40, "Layout", "Layout"},
         {29, "Imposition", "Imposition", {{16644, "SheetRange", key::OUT_IMSR}, {16700, "Offset", key::OUT_IMOF}}},
         {11, "Booklet", "Booklet"},
         {17, "Repeat", "Repeat"}});
}

// Builds the text a question is expected to show: the resource string for the id, formatted with
// one insert, the name of the page or control that raised the conflict.
std::string Question(unsigned id, const std::string& insert) {
    return platform::FormatPrintf(platform::LoadResString(id), {insert});
}

// services is declared before fixture, so it is constructed first and destroyed after the sheet.
class SheetChecks : public ::testing::Test {
protected:
    SheetChecks() : fixture({.pageInfoName = CheckPages()}) {}
    CTestPropSheet& Sheet() { return fixture.Sheet(); }

    ScriptedServices services;
    SheetFixture fixture;
};

// Each case runs first with Cancel, then with OK, each time on a fresh record with only the
// booklet, repeat and imposition flags set.
TEST_F(SheetChecks, LayoutConflictNamesAPageAndClearsTheOthers) {
    // The row {0,1,1,…,"Repeat",1,0} shows the rule: without a booklet, repeat outranks
    // imposition, so the question names Repeat and OK keeps repeat and clears imposition. With a
    // booklet, OK keeps it and clears both others.
    const struct {
        int booklet, repeat, impo;
        unsigned message; // 0: no question
        std::string page;
        int repeatAfterOk, impoAfterOk;
    } cases[] = {
        {1, 1, 1, 18577, "Booklet", 0, 0},
        {1, 1, 0, 18573, "Booklet", 0, 0},
        {1, 0, 1, 18574, "Booklet", 0, 0},
        {0, 1, 1, 18574, "Repeat", 1, 0},
        {0, 0, 1, 0, "", 0, 1},
        {1, 0, 0, 0, "", 0, 0},
    };
    for (const auto& c : cases) {
        for (const int answer : {IDCANCEL, IDOK}) {
            ddb::CPrintOption record;
            record.m_Record.OUT_BKLP = c.booklet;
            record.m_Record.RPT_RPTP = c.repeat;
            record.m_Record.OUT_IMPO = c.impo;
            const ddb::PrintOptionRecord before = record.m_Record;
            // Clearing the log makes index 0 the question of this call alone.
            services.messageBoxes.clear();
            if (c.message != 0) {
                services.AnswerMessageBox(answer);
            }
            const int result = Sheet().ConfirmLayoutConflict(&record);
            if (c.message == 0) {
                EXPECT_EQ(result, 1);
                EXPECT_TRUE(services.messageBoxes.empty());
                // A case with no question gives the same result for either answer, so the OK pass
                // is skipped.
                break;
            }
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(services.messageBoxes[0].text, Question(c.message, c.page));
            EXPECT_EQ(services.messageBoxes[0].style, kQuestionStyle);
            EXPECT_EQ(services.messageBoxes[0].caption, platform::LoadResString(57344));
            if (answer == IDCANCEL) {
                EXPECT_EQ(result, 0);
                // The whole record is compared byte for byte, so Cancel may not write any field,
                // not only the three set above.
                EXPECT_EQ(std::memcmp(&record.m_Record, &before, sizeof(before)), 0)
                    << "Cancel changes nothing";
            } else {
                EXPECT_EQ(result, 1);
                EXPECT_EQ(record.m_Record.OUT_BKLP, c.booklet);
                EXPECT_EQ(record.m_Record.RPT_RPTP, c.repeatAfterOk);
                EXPECT_EQ(record.m_Record.OUT_IMPO, c.impoAfterOk);
            }
        }
    }
    // A null record counts as no conflict and the call still returns 1.
    EXPECT_EQ(Sheet().ConfirmLayoutConflict(nullptr), 1);
}

// With all three layout features on, the count and the message id depend only on which page asks.
// The plain page gets a count but leaves the message at -1.
TEST_F(SheetChecks, LayoutConflictMessageCountsTheOtherLayoutPages) {
    ddb::CPrintOption record;
    record.m_Record.OUT_BKLP = 1;
    record.m_Record.RPT_RPTP = 1;
    record.m_Record.OUT_IMPO = 1;
    const struct {
        int caller;
        int count;
        int message;
    } cases[] = {{PageType_Imposition, 3, 18575},
                 {PageType_Booklet, 6, 18577},
                 {PageType_RepeatPrint, 5, 18576},
                 {PageType_Page, 7, -1}};
    for (const auto& c : cases) {
        int message = -1;
        EXPECT_EQ(Sheet().GetLayoutConflictMessage(&record, c.caller, &message), c.count) << c.caller;
        EXPECT_EQ(message, c.message) << c.caller;
    }
    int message = -1;
    // A null record yields a count of 0.
    EXPECT_EQ(Sheet().GetLayoutConflictMessage(nullptr, PageType_Page, &message), 0);
}

// A range question is asked only when chosen records meet a range, and the caller's own partner
// range is left out. Trace of the first row: from the page range, the sheet range is ignored, the
// page range conflicts with the chosen records, and OK clears PG_RECSPC to 0 while both ranges
// stay as they were.
TEST_F(SheetChecks, RangeConflictSkipsTheCallersOwnPartner) {
    const struct {
        int controlId;
        int recspc, range, sheetRange;
        unsigned message; // 0: no question
        std::string caption;
        int recspcAfter, rangeAfter, sheetRangeAfter;
    } cases[] = {
        // From the page range: the sheet range does not count.
        {17134, 1, 2, 1, 18585, "PageRange", 0, 2, 1},
        // From the sheet range: the page range does not count.
        {16644, 1, 2, 1, 18585, "SheetRange", 0, 2, 1},
        // From the chosen records themselves: both ranges, and both are reset.
        {17035, 1, 2, 1, 18588, "RecordSpec", 1, 0, 0},
        {17035, 1, 3, 0, 18587, "RecordSpec", 1, 0, 0},
        {17035, 1, 0, 2, 18586, "RecordSpec", 1, 0, 0},
        // Without chosen records there is nothing to ask.
        {17134, 0, 2, 1, 0, "", 0, 2, 1},
    };
    for (const auto& c : cases) {
        ddb::CPrintOption record;
        record.m_Record.PG_RECSPC = c.recspc;
        record.m_Record.PG_RANGE = c.range;
        record.m_Record.OUT_IMSR = c.sheetRange;
        services.messageBoxes.clear();
        if (c.message != 0) {
            services.AnswerMessageBox(IDOK);
        }
        // Only the sheet-range control sits on the imposition page in CheckPages. Every other
        // control id is asked for from the paper page.
        const int caller = c.controlId == 16644 ? PageType_Imposition : PageType_Page;
        // OK is the only answer given in the table, so every case must return 1, including the
        // ones with no question.
        EXPECT_EQ(Sheet().ConfirmRangeConflict(&record, caller, c.controlId), 1);
        if (c.message == 0) {
            EXPECT_TRUE(services.messageBoxes.empty());
        } else {
            ASSERT_EQ(services.messageBoxes.size(), 1u) << c.controlId;
            EXPECT_EQ(services.messageBoxes[0].style, kQuestionStyle);
            EXPECT_EQ(services.messageBoxes[0].text, Question(c.message, c.caption)) << c.controlId;
        }
        EXPECT_EQ(record.m_Record.PG_RECSPC, c.recspcAfter) << c.controlId;
        EXPECT_EQ(record.m_Record.PG_RANGE, c.rangeAfter) << c.controlId;
        EXPECT_EQ(record.m_Record.OUT_IMSR, c.sheetRangeAfter) << c.controlId;
    }
    // Cancel refuses and keeps the record.
    ddb::CPrintOption record;
    record.m_Record.PG_RECSPC = 1;
    record.m_Record.PG_RANGE = 1;
    services.AnswerMessageBox(IDCANCEL);
    // Cancel returns 0 before anything is reset, so PG_RANGE stays at 1.
    EXPECT_EQ(Sheet().ConfirmRangeConflict(&record, PageType_Page, 17035), 0);
    EXPECT_EQ(record.m_Record.PG_RANGE, 1);
}

// The record-split check asks one question per conflicting page, in order, and applies each OK at
// once. From the sheet range: the record split is asked first, and OK clears PG_RECDV. The booklet
// is asked next, and Cancel stops the call with 0, so repeat is never asked and keeps its value.
TEST_F(SheetChecks, RecordSplitAsksPageByPageAndStopsAtCancel) {
    ddb::CPrintOption record;
    record.m_Record.PG_RECDV = 2;
    record.m_Record.OUT_BKLP = 1;
    record.m_Record.RPT_RPTP = 1;
    services.AnswerMessageBox(IDOK);     // the paper page's record split
    services.AnswerMessageBox(IDCANCEL); // the booklet
    EXPECT_EQ(Sheet().ConfirmRecordSplitConflict(&record, PageType_Imposition, 16644), 0);
    ASSERT_EQ(services.messageBoxes.size(), 2u);
    EXPECT_EQ(services.messageBoxes[0].text, Question(18583, "SheetRange"));
    EXPECT_EQ(services.messageBoxes[1].text, Question(18572, "SheetRange"));
    EXPECT_EQ(record.m_Record.PG_RECDV, 0) << "the answer given before Cancel stays";
    EXPECT_EQ(record.m_Record.OUT_BKLP, 1);
    EXPECT_EQ(record.m_Record.RPT_RPTP, 1);

    // Called from the paper page, its own row is skipped; every OK applies.
    ddb::CPrintOption second;
    second.m_Record.PG_RECDV = 1;
    second.m_Record.OUT_BKLP = 1;
    second.m_Record.RPT_RPTP = 1;
    services.messageBoxes.clear();
    services.AnswerMessageBox(IDOK);
    services.AnswerMessageBox(IDOK);
    EXPECT_EQ(Sheet().ConfirmRecordSplitConflict(&second, PageType_Page, 17031), 1);
    ASSERT_EQ(services.messageBoxes.size(), 2u);
    EXPECT_EQ(services.messageBoxes[0].text, Question(18572, "RecordSplit"));
    EXPECT_EQ(services.messageBoxes[1].text, Question(18573, "RecordSplit"));
    EXPECT_EQ(second.m_Record.PG_RECDV, 1);
    EXPECT_EQ(second.m_Record.OUT_BKLP, 0);
    EXPECT_EQ(second.m_Record.RPT_RPTP, 0);

    // No record split: nothing to ask.
    ddb::CPrintOption none;
    none.m_Record.PG_RECDV = 0;
    services.messageBoxes.clear();
    // With PG_RECDV at 0 the check returns 1 without a question.
    EXPECT_EQ(Sheet().ConfirmRecordSplitConflict(&none, PageType_Page, 17031), 1);
    EXPECT_TRUE(services.messageBoxes.empty());
}

// These calls run on a sheet whose pages are not built option-page classes. A null record, an
// unlisted page or a missing page gives 0, and a record with no duplex conflict gives 1.
TEST_F(SheetChecks, QuestionsWithoutThePageTheyNeed) {
    ddb::CPrintOption record;
    // The paper-setting page is there; its controls are not option controls of a built page class, so the
    // duplex checks do not stand in the way.
    EXPECT_EQ(Sheet().IsCheckedOnPaperSettingPage(&record, 0), 1);
    EXPECT_EQ(Sheet().IsCheckedOnPaperSettingPageEx(&record, 1), 1);
    EXPECT_EQ(Sheet().IsCheckedOnPaperSettingPage(nullptr, 0), 0);
    // The output and spool pages are not listed: no agreement.
    EXPECT_EQ(Sheet().CheckDuplexOnPaperSettingPage(0, -1), 0);
    EXPECT_EQ(Sheet().IsControlEnabledOnPage(16583, PageType_Spool), 0);
    EXPECT_EQ(Sheet().CheckCoverLumpState(OptionKey{}), 0) << "no special-pages page";
    EXPECT_EQ(Sheet().IsPaperTypeLumpChecked(0), 0);
    int count = 0;
    // With a null record the count comes back as 0 and the out-value keeps its 0.
    EXPECT_EQ(Sheet().CountLayoutFeatures(nullptr, &count), 0);
    EXPECT_EQ(count, 0);
}

} // namespace

namespace {

// The paper-setting page as an option page of the framework (no window: its controls count as enabled while
// their options are available).
class SheetChecksWithOptionPage : public ::testing::Test {
protected:
    // Members are built in declaration order, so the paper-setting factory is registered before
    // the fixture builds the sheet, and it stays registered until the sheet is gone.
    SheetChecksWithOptionPage()
        : paperSetting(FindPageSlot(PageType_PaperSetting, SheetMode_Printer),
                       [](const PageSlot&) -> std::unique_ptr<CPropertyPage> {
                           // The factory makes every paper-setting slot a CPrintOptionPropPage, so
                           // the duplex checks reach a real option page.
                           return std::make_unique<CPrintOptionPropPage>(0);
                       }),
          fixture(
              {.pageInfoName = WritePageInfoFile("PaperSettingPage", {{38,
                                                                       "PaperSetting",
                                                                       "PaperSetting",
                                                                       {{16583, "PaperType", key::PG_PTYPE},
                                                                        {16584, "PaperTypeBack", key::PG_PTYPEB},
                                                                        {17051, "Weight", key::PG_MTWT},
                                                                        {17056, "WeightBack", key::PG_MTWTB}}}}),
               .pageTypes = {3}}) {}

    ScriptedServices services;
    ScopedPageRegistration paperSetting;
    SheetFixture fixture;
};

// Each row sets type and weight on the front or back fields, chosen by back, plus OUT_BOTH. It
// then expects one answer from the paper-type check and one from the weight check, and the two are
// decided separately.
TEST_F(SheetChecksWithOptionPage, DuplexAgainstPaperTypeAndWeight) {
    CPrintOptionPropSheet& sheet = fixture.Sheet();
    // The page must exist, or the checks would take the page-less path from the test above and the
    // table would test nothing.
    ASSERT_NE(sheet.GetPage(PageType_PaperSetting), nullptr);
    const struct {
        int type, weight, duplex, back;
        int typeAnswer, weightAnswer;
    } cases[] = {
        {34, 5, 2, 0, 1, 0}, {34, 2, 2, 0, 1, 1}, {3, 0, 1, 0, 0, 1},
        {3, 0, 0, 0, 1, 1},  {12, 7, 1, 1, 1, 0}, {271, 9, 2, 1, 0, 1},
    };
    for (const auto& c : cases) {
        ddb::CPrintOption record;
        (c.back != 0 ? record.m_Record.PG_PTYPEB : record.m_Record.PG_PTYPE) = c.type;
        (c.back != 0 ? record.m_Record.PG_MTWTB : record.m_Record.PG_MTWT) = c.weight;
        record.m_Record.OUT_BOTH = c.duplex;
        EXPECT_EQ(sheet.IsCheckedOnPaperSettingPage(&record, c.back), c.typeAnswer)
            << c.type << "/" << c.weight << "/" << c.duplex;
        EXPECT_EQ(sheet.IsCheckedOnPaperSettingPageEx(&record, c.back), c.weightAnswer)
            << c.type << "/" << c.weight << "/" << c.duplex;
    }
}

} // namespace
