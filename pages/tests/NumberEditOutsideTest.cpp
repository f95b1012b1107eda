// A record number outside its edit's range, on the pages whose edits show such a value as it is (the
// copies of the paper, basic and 1-bit TIFF basic pages, the pages per record, the form number): what the
// edit shows, and that leaving the page is refused with the range message while the edit is enabled and let
// go without a word while it is disabled, the record keeping its value. Values at or below 0 show the
// fallback where the page names one. One table, its cases run page by page, each page in one sheet.
#include "../formprint/FormPrintResources.h"
#include "../formprint/PropFormPrint.h"
#include "../basic/PropBasic.h"
#include "../paper/PropPage.h"
#include "../tiffbasic/PropTiffBasic.h"
#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/PageResources.h"

#include "device/PageInfo.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

// One case: the page and sheet mode, the record (options over the factory defaults, with the copies put in
// as they are: the option text keeps copies within 1 to 9999, a record from elsewhere need not), the sheet's
// copies-given state (-1: left as it is), the edit, whether it is enabled, what it shows and the message that
// refuses leaving (empty: the page is left and the record keeps the value).
struct OutsideCase {
    const char* name;
    int pageType;
    Values values;
    int copies; // PG_NUMBR as it is in the record (kCopiesAsValues: as the values and defaults say)
    int copiesGiven;
    int editId;
    bool enabled;
    const char* shown;
    const char* message;
};

constexpr int kCopiesAsValues = std::numeric_limits<int>::min();

const char* const kCopiesRange = "部数は1～9999を指定してください。";
const char* const kRecordPagesRange = "ページ数は1～9999を指定してください。";
const char* const kFormNumberRange = "フォーム番号は1～500を指定してください。";

const OutsideCase kCases[] = {
    // Paper and pages: the copies and the pages per record show a number above the range as it is, and 0
    // or less as 1.
    {"paper: copies above the range", PageType_Page, {}, 12345, 1, IDC_PAGE_COPIES, true, "12345", kCopiesRange},
    {"paper: copies above the range, not given", PageType_Page, {}, 12345, 0, IDC_PAGE_COPIES, false, "12345",
     ""},
    {"paper: copies 10000", PageType_Page, {}, 10000, 1, IDC_PAGE_COPIES, true, "10000", kCopiesRange},
    {"paper: copies 0", PageType_Page, {}, 0, 1, IDC_PAGE_COPIES, true, "1", ""},
    {"paper: copies unset", PageType_Page, {}, -1, 1, IDC_PAGE_COPIES, true, "1", ""},
    {"paper: pages per record above the range",
     PageType_Page,
     {{key::PG_RECDV, "1"}, {key::PG_RECPG, "10000"}},
     kCopiesAsValues,
     1,
     IDC_PAGE_RECPG,
     true,
     "10000",
     kRecordPagesRange},
    {"paper: pages per record above the range, no division",
     PageType_Page,
     {{key::PG_RECDV, "0"}, {key::PG_RECPG, "12345"}},
     kCopiesAsValues,
     1,
     IDC_PAGE_RECPG,
     false,
     "12345",
     ""},
    {"paper: pages per record 0", PageType_Page, {{key::PG_RECDV, "1"}, {key::PG_RECPG, "0"}}, kCopiesAsValues, 1,
     IDC_PAGE_RECPG, true, "1", ""},
    // Basic page.
    {"basic: copies above the range", PageType_Basic, {}, 12345, 1, IDC_BASIC_COPIES, true, "12345",
     kCopiesRange},
    {"basic: copies above the range, not given", PageType_Basic, {}, 12345, 0, IDC_BASIC_COPIES, false, "12345",
     ""},
    {"basic: copies -1", PageType_Basic, {}, -1, 1, IDC_BASIC_COPIES, true, "1", ""},
    // 1-bit TIFF basic page.
    {"tiff: copies above the range", PageType_1BitTiffBasic, {}, 12345, 1, IDC_BASIC_COPIES, true, "12345",
     kCopiesRange},
    {"tiff: copies above the range, not given", PageType_1BitTiffBasic, {}, 12345, 0, IDC_BASIC_COPIES, false,
     "12345", ""},
    {"tiff: copies 0", PageType_1BitTiffBasic, {}, 0, 1, IDC_BASIC_COPIES, true, "1", ""},
    // Form print: the form number shows whatever the record holds, an unset number as "-1".
    {"form: unset number, registering", PageType_FormPrint, {{key::SP_VARIA, "2"}, {key::SP_FMNMR, "-1"}}, kCopiesAsValues,
     -1, IDC_FORM_NUMBER, true, "-1", kFormNumberRange},
    {"form: number 501, registering", PageType_FormPrint, {{key::SP_VARIA, "2"}, {key::SP_FMNMR, "501"}}, kCopiesAsValues,
     -1, IDC_FORM_NUMBER, true, "501", kFormNumberRange},
    {"form: number 0, registering", PageType_FormPrint, {{key::SP_VARIA, "2"}, {key::SP_FMNMR, "0"}}, kCopiesAsValues, -1,
     IDC_FORM_NUMBER, true, "0", kFormNumberRange},
    {"form: number 500, registering", PageType_FormPrint, {{key::SP_VARIA, "2"}, {key::SP_FMNMR, "500"}}, kCopiesAsValues,
     -1, IDC_FORM_NUMBER, true, "500", ""},
    {"form: unset number, no form", PageType_FormPrint, {{key::SP_VARIA, "0"}, {key::SP_FMNMR, "-1"}}, kCopiesAsValues, -1,
     IDC_FORM_NUMBER, false, "-1", ""},
};

// The sheets' page information: the printer's (its copies box's item shows the box, so the copies edit
// follows the copies-given state); for the 1-bit TIFF basic page, which the printer's file does not list,
// the copies edit and a shown box beside a stand-in page.
std::string PageInfoOf(int pageType) {
    if (pageType != PageType_1BitTiffBasic)
        return PageInfoCopy();
    PageInfoPage page;
    page.Name = "TIFF";
    page.PageType = pageType;
    page.CaptionPath = "TIFF";
    page.Items = {Item(IDC_BASIC_COPIES, std::string(key::PG_NUMBR)), Item(IDC_BASIC_SPECIFY_COPIES, "")};
    return WritePageInfo("outside_tiff.txt", {StandInPage(), page});
}

template <typename Page>
void RunOutsideCases(SheetModeT mode, std::span<const OutsideCase> cases, ScriptedServices& services) {
    ASSERT_FALSE(cases.empty());
    const int pageType = cases.front().pageType;
    const std::string pageInfo = PageInfoOf(pageType);
    ASSERT_FALSE(pageInfo.empty());
    PageSheet<Page> sheet(mode, pageType, WithValues({}), kDefaultModel, pageInfo);
    sheet.Run(
        [&](Page& page, HWND) {
            for (const OutsideCase& c : cases) {
                SCOPED_TRACE(c.name);
                ddb::CPrintOption record = WithValues(c.values);
                if (c.copies != kCopiesAsValues)
                    record.m_Record.PG_NUMBR = c.copies;
                if (c.copiesGiven >= 0)
                    sheet.Sheet().m_SpecifyCopies = c.copiesGiven;
                sheet.Reload(record);
                page.ClearPendingFocus();
                const HWND edit = ControlWindow(page, c.editId);
                ASSERT_NE(edit, nullptr);
                EXPECT_EQ(TextOf(edit), c.shown);
                EXPECT_EQ(::IsWindowEnabled(edit) != FALSE, c.enabled);
                const ddb::CPrintOption shown = sheet.Sheet().m_WorkingOption;
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDOK);
                const bool left = sheet.LeavePage();
                if (*c.message != '\0') {
                    EXPECT_FALSE(left) << "the page was left with a number outside the range";
                    ASSERT_TRUE(Refused(services, page, Cp932(c.message), c.editId));
                    EXPECT_EQ(TextOf(edit), c.shown) << "the shown number is kept for the user to correct";
                    EXPECT_TRUE(SameBytes(sheet.Sheet().m_WorkingOption, shown)) << "a refused page stores";
                    if (!left)
                        continue;
                } else {
                    EXPECT_TRUE(left);
                    EXPECT_TRUE(services.messageBoxes.empty());
                    services.messageBoxes.clear();
                    EXPECT_TRUE(SameBytes(sheet.Sheet().m_WorkingOption, shown))
                        << "leaving the page wrote what it showed";
                }
                ASSERT_TRUE(sheet.ShowPage());
            }
            sheet.Sheet().m_SpecifyCopies = 0;
        },
        PSBTN_CANCEL);
    services.messageBoxes.clear();
}

// The cases of one page in its sheet mode.
std::vector<OutsideCase> CasesOf(int pageType) {
    std::vector<OutsideCase> cases;
    for (const OutsideCase& c : kCases)
        if (c.pageType == pageType)
            cases.push_back(c);
    return cases;
}

TEST(NumberEditOutside, ShownAsItIsAndRefusedWhileEnabled) {
    ScriptedServices services;
    RunOutsideCases<CPropPage>(SheetMode_Printer, CasesOf(PageType_Page), services);
    RunOutsideCases<CPropBasic>(SheetMode_Printer, CasesOf(PageType_Basic), services);
    RunOutsideCases<CProp1BitTiffBasic>(SheetMode_OneBit, CasesOf(PageType_1BitTiffBasic), services);
    RunOutsideCases<CPropFormPrint>(SheetMode_Printer, CasesOf(PageType_FormPrint), services);
    EXPECT_EQ(CasesOf(PageType_Page).size() + CasesOf(PageType_Basic).size() +
                  CasesOf(PageType_1BitTiffBasic).size() + CasesOf(PageType_FormPrint).size(),
              std::size(kCases))
        << "every case is of a page run here";
}

} // namespace
