// The copies box ("部数を指定する") that the basic page and the paper and pages page share, on real controls
// under Wine. Cell 19 of the box's page-information item decides whether the box counts: shown (1, as the
// printer's own file gives it), the copies edit follows the box, and OK with the box clear leaves the copies
// to the application (PG_NUMBR -1, which the option text leaves out) whatever the record held; hidden (0),
// the edit stays enabled outside the build-edit modes and the typed copies are stored. Cell 24 (the bulk-edit
// box) has no say. One sheet per item and sheet mode; the sheet keeps the box's state from step to step, as
// it does from page to page.
#include "../basic/PropBasic.h"
#include "../paper/PropPage.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/PageResources.h"

#include "optionmodel/OptionText.h"
#include "optionmodel/OptionValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

struct CopiesIds {
    int edit;
    int spin;
    int box;
};
constexpr CopiesIds kBasicIds{IDC_BASIC_COPIES, IDC_BASIC_COPIES_SPIN, IDC_BASIC_SPECIFY_COPIES};
constexpr CopiesIds kPaperIds{IDC_PAGE_COPIES, IDC_PAGE_COPIES_SPIN, IDC_PAGE_SPECIFY_COPIES};

// The box's item: cell 19 and cell 24 as the printer's own file has them (1 and 0), or the other way round.
// Either way the box's and the copies edit's items give the page their common setting (cell 26 1), so that
// the item rules leave them enabled in the build-edit mode and the box can be clicked there.
enum class BoxItemT { Shown, Hidden };

// One step, on a record whose PG_NUMBR is 7: the box clicked or not, copies typed into the edit or not, then
// what the edit shows enabled and what OK stores.
struct Step {
    const char* name;
    bool click;
    const char* typed; // nullptr: nothing typed
    bool enabled;      // the copies edit and its up-down control
    int stored;        // PG_NUMBR after OK
};
struct Case {
    BoxItemT item;
    SheetModeT mode;
    std::vector<Step> steps;
};

const std::vector<Step> kBoxFollowed = {
    {"untouched", false, nullptr, false, -1},
    {"ticked, 12 typed", true, "12", true, 12},
    {"still ticked, untouched", false, nullptr, true, 7},
    {"cleared", true, nullptr, false, -1},
    {"cleared, untouched", false, nullptr, false, -1},
};
const std::vector<Case> kCases = {
    {BoxItemT::Shown, SheetMode_Printer, kBoxFollowed},
    {BoxItemT::Shown, SheetMode_BuildEdit, kBoxFollowed},
    {BoxItemT::Hidden,
     SheetMode_Printer,
     {
         {"untouched", false, nullptr, true, 7},
         {"12 typed", false, "12", true, 12},
     }},
    // The build-edit modes never free the edit from the box, which is hidden here.
    {BoxItemT::Hidden, SheetMode_BuildEdit, {{"untouched", false, nullptr, false, 7}}},
};

std::string BoxItemFile(int pageType, const CopiesIds& ids, BoxItemT item) {
    const bool shown = item == BoxItemT::Shown;
    return PageInfoWith("PageInfo_Copies_" + std::to_string(pageType) + (shown ? "_shown" : "_hidden"),
                        pageType,
                        {{ids.box, PageInfoCell::Visibility, shown ? "1" : "0"},
                         {ids.box, PageInfoCell::LumpCheckRef, shown ? "0" : "1"},
                         {ids.box, PageInfoCell::CommonCheckRef, "1"},
                         {ids.edit, PageInfoCell::CommonCheckRef, "1"}});
}

// The PG_NUMBR entry of the record's option text, empty when the text has none.
std::string CopiesEntry(const ddb::CPrintOption& record) {
    const std::string text = FormatPrintOptionTextEx(record);
    const std::size_t at = text.find("PG_NUMBR=");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\t', at) - at);
}

template <typename Page> void RunCopiesCases(int pageType, const CopiesIds& ids) {
    for (const Case& c : kCases) {
        const bool shown = c.item == BoxItemT::Shown;
        SCOPED_TRACE(std::string(shown ? "box item shown" : "box item hidden") + ", sheet mode " +
                     std::to_string(c.mode));
        const std::string file = BoxItemFile(pageType, ids, c.item);
        ASSERT_FALSE(file.empty());
        PageSheet<Page> sheet(c.mode, pageType, WithValues({}), kDefaultModel, file);
        std::size_t done = 0;
        sheet.Run(
            [&](Page&, HWND window) {
                for (const Step& step : c.steps) {
                    SCOPED_TRACE(step.name);
                    sheet.Reload(WithValues({{key::PG_NUMBR, "7"}}));
                    EXPECT_EQ(::IsWindowVisible(::GetDlgItem(window, ids.box)) != FALSE, shown);
                    if (step.click)
                        ClickButton(window, ids.box);
                    if (step.typed != nullptr)
                        SetEditText(window, ids.edit, step.typed);
                    EXPECT_EQ(Enabled(window, ids.edit), step.enabled);
                    EXPECT_EQ(Enabled(window, ids.spin), step.enabled);
                    ASSERT_TRUE(sheet.Confirm());
                    EXPECT_EQ(sheet.Record().m_Record.PG_NUMBR, step.stored);
                    EXPECT_EQ(CopiesEntry(sheet.Record()),
                              step.stored == -1 ? std::string() : "PG_NUMBR=" + std::to_string(step.stored));
                    ++done;
                }
            },
            PSBTN_CANCEL);
        EXPECT_EQ(done, c.steps.size());
    }
}

class CopiesBox : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(CopiesBox, BasicPage) {
    RunCopiesCases<CPropBasic>(PageType_Basic, kBasicIds);
    EXPECT_TRUE(services.messageBoxes.empty());
}

TEST_F(CopiesBox, PaperAndPagesPage) {
    RunCopiesCases<CPropPage>(PageType_Page, kPaperIds);
    EXPECT_TRUE(services.messageBoxes.empty());
}

// The box left clear on one page leaves the copies unspecified whichever page takes OK, and on the printer's
// own file: a record's copy count comes back -1 from an OK that never showed the copies page. A sheet whose
// host always gives copies hides the box and keeps the count.
TEST_F(CopiesBox, AnOkWithoutVisitingTheCopiesPage) {
    for (const int always : {0, 1}) {
        SCOPED_TRACE(always != 0 ? "copies always given" : "copies given by the box");
        PageSheet<CPropPage> sheet(SheetMode_Printer, PageType_Page, WithValues({{key::PG_NUMBR, "7"}}));
        sheet.Sheet().m_CopiesAlwaysSpecified = always;
        platform::ui::test::ModalScript script;
        script.Then([&](CWnd&) { sheet.Sheet().PressButton(PSBTN_OK); });
        sheet.Sheet().DoModal();
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(sheet.Record().m_Record.PG_NUMBR, always != 0 ? 7 : -1);
    }
}

} // namespace
