// The job building page on real controls under Wine: record in -> box states, box clicks -> record out, the
// layout conflict question when the first box is clicked and again when the page is left (both answers),
// and bytes the page does not expect. Each table runs in one sheet; the working record is replaced between
// rows and the page shown again.
#include "../BuildJobResources.h"
#include "../PropBuildJob.h"

#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/SamplePages.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/PageBindings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using pagetest::PageHarness;
using platform::ui::test::ScriptedServices;

constexpr int kBuildJob = PageType_BuildJob;
constexpr int kStandIn = PageType_Memo; // a sample page to leave the page for

// Factory defaults of the model with the options set, BUILD_NEW_SHEET as the byte `newSheet` and
// BUILD_NEW_SHEET_BACK (which no key names) as the byte `back`.
ddb::CPrintOption Record(std::initializer_list<std::pair<OptionKey, const char*>> values, int newSheet,
                         int back = 0) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, 15);
    record.m_Record.BUILD_NEW_SHEET = static_cast<std::uint8_t>(newSheet);
    for (const auto& [key, value] : values)
        SetOptionValue(&record, value, key);
    record.m_Record.BUILD_NEW_SHEET_BACK = static_cast<std::uint8_t>(back);
    return record;
}

PageHarness::Options BuildSheet(SheetModeT mode) {
    PageInfoPage standIn;
    standIn.Name = "Stand-in";
    standIn.PageType = kStandIn;
    standIn.CaptionPath = "Stand-in";
    standIn.Items = {pagetest::Item(IDC_SAMPLE_COLLATE, key::OUT_COLT)};
    PageInfoPage page;
    page.Name = "BuildJob";
    page.PageType = kBuildJob;
    page.CaptionPath = "BuildJob";
    page.Items = {pagetest::Item(IDC_BUILDJOB_NEW_SHEET, key::BUILD_NEW_SHEET),
                  pagetest::Item(IDC_BUILDJOB_NEW_SHEET_BACK, "")};
    PageHarness::Options options;
    options.mode = mode;
    options.model = 15;
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, options.model);
    options.defaults.m_Record = defaults.m_Record;
    options.pages = {standIn, page};
    options.factories = {{kStandIn, [](const PageSlot&) { return std::make_unique<CSampleOptionsPage>(); }},
                         {kBuildJob, [](const PageSlot&) { return std::make_unique<CPropBuildJob>(); }}};
    return options;
}

CPropBuildJob* Page(PageHarness& harness) {
    return harness.Page<CPropBuildJob>(kBuildJob);
}

// Leaves the page (when shown), gives the sheet the record (and its colour mode) and shows the page over it.
void ShowOver(PageHarness& harness, const ddb::CPrintOption& record) {
    ASSERT_TRUE(harness.ShowPage(kStandIn));
    harness.Sheet().m_WorkingOption = record;
    harness.Sheet().m_ColourMode = sheet::RecordInt(record, key::CL_CMODE);
    // The stand-in shows the new record too, so that leaving it writes nothing.
    harness.Page<CPrintOptionPropPage>(kStandIn)->SendMessage(UM_RELOADPAGE);
    ASSERT_TRUE(harness.ShowPage(kBuildJob));
}

TEST(BuildJobPageTest, RecordInBoxStates) {
    ScriptedServices services;
    struct Case {
        const char* name;
        ddb::CPrintOption record;
        int newSheet;
        int back;
        bool backEnabled;
    };
    const Case cases[] = {
        {"BothOff", Record({}, 0), BST_UNCHECKED, BST_UNCHECKED, false},
        {"BothOn", Record({}, 1, 1), BST_CHECKED, BST_CHECKED, true},
        {"FirstOnly", Record({}, 1), BST_CHECKED, BST_UNCHECKED, true},
        // The bytes are handed to the boxes as they are: a 2 ticked (as the two-state box shows it), 3 to 255
        // clear; the store takes a tick as 1.
        {"TwoBytes", Record({}, 2, 2), BST_CHECKED, BST_CHECKED, true},
        {"OddBytes", Record({}, 3, 200), BST_UNCHECKED, BST_UNCHECKED, false},
        {"HighBytes", Record({}, 255, 255), BST_UNCHECKED, BST_UNCHECKED, false},
    };
    PageHarness harness(BuildSheet(SheetMode_BuildOpt));
    std::vector<PageHarness::Step> steps;
    for (const Case& c : cases)
        steps.push_back([&harness, &c](auto&) {
            SCOPED_TRACE(c.name);
            ShowOver(harness, c.record);
            EXPECT_EQ(pagetest::CheckState(Page(harness), IDC_BUILDJOB_NEW_SHEET), c.newSheet);
            EXPECT_EQ(pagetest::CheckState(Page(harness), IDC_BUILDJOB_NEW_SHEET_BACK), c.back);
            EXPECT_EQ(pagetest::IsEnabled(Page(harness), IDC_BUILDJOB_NEW_SHEET_BACK), c.backEnabled);
            // Left untouched, the page writes nothing.
            ASSERT_TRUE(harness.ShowPage(kStandIn));
            EXPECT_EQ(std::memcmp(&harness.Working().m_Record, &c.record.m_Record, sizeof c.record.m_Record),
                      0);
        });
    steps.push_back(PageHarness::PressCancel());
    harness.Run(std::move(steps));
    EXPECT_TRUE(services.messageBoxes.empty());
}

// Clicks with no layout mode on ask nothing; the second box is stored only through the store.
TEST(BuildJobPageTest, BoxClicksRecordOut) {
    ScriptedServices services;
    struct Case {
        const char* name;
        ddb::CPrintOption record;
        std::vector<int> clicks;
        int newSheet;
        int back;
    };
    const Case cases[] = {
        {"FirstOn", Record({}, 0), {IDC_BUILDJOB_NEW_SHEET}, 1, 0},
        {"FirstOff", Record({}, 1, 1), {IDC_BUILDJOB_NEW_SHEET}, 0, 1},
        {"BackOn", Record({}, 1), {IDC_BUILDJOB_NEW_SHEET_BACK}, 1, 1},
        {"BothOn", Record({}, 0), {IDC_BUILDJOB_NEW_SHEET, IDC_BUILDJOB_NEW_SHEET_BACK}, 1, 1},
        {"TwoTickedOff", Record({}, 1, 2), {IDC_BUILDJOB_NEW_SHEET_BACK}, 1, 0},
        // An odd byte shows clear: ticked, the first box stores 1; the second, untouched, keeps its byte.
        {"OddByteTickedOn", Record({}, 7, 200), {IDC_BUILDJOB_NEW_SHEET}, 1, 200},
        // Imposition and repeat print have no rule against a sheet of its own: no question.
        {"UnderImposition", Record({{key::OUT_IMPO, "1"}}, 0), {IDC_BUILDJOB_NEW_SHEET}, 1, 0},
    };
    PageHarness harness(BuildSheet(SheetMode_BuildOpt));
    std::vector<PageHarness::Step> steps;
    for (const Case& c : cases)
        steps.push_back([&harness, &c](auto&) {
            SCOPED_TRACE(c.name);
            ShowOver(harness, c.record);
            for (int id : c.clicks)
                pagetest::Click(Page(harness), id);
            ASSERT_TRUE(harness.ShowPage(kStandIn));
            EXPECT_EQ(harness.Working().m_Record.BUILD_NEW_SHEET, c.newSheet);
            EXPECT_EQ(harness.Working().m_Record.BUILD_NEW_SHEET_BACK, c.back);
        });
    steps.push_back(PageHarness::PressCancel());
    harness.Run(std::move(steps));
    EXPECT_TRUE(services.messageBoxes.empty());
}

// Under booklet, ticking the first box raises the layout question. OK: booklet goes (its default) and the
// box stays ticked; Cancel: the box goes back, is the pending focus, and nothing is stored.
TEST(BuildJobPageTest, LayoutQuestionOnClick) {
    ScriptedServices services;
    struct Case {
        const char* name;
        int answer;
        int box;
        int booklet;
        int pendingFocus;
    };
    const Case cases[] = {
        {"Cancel", IDCANCEL, BST_UNCHECKED, 1, IDC_BUILDJOB_NEW_SHEET},
        {"Ok", IDOK, BST_CHECKED, 0, 0},
    };
    PageHarness harness(BuildSheet(SheetMode_BuildOpt));
    std::vector<PageHarness::Step> steps;
    for (const Case& c : cases)
        steps.push_back([&harness, &c, &services](auto&) {
            SCOPED_TRACE(c.name);
            ShowOver(harness, Record({{key::OUT_BKLP, "1"}}, 0));
            Page(harness)->ClearPendingFocus();
            services.messageBoxes.clear();
            services.AnswerMessageBox(c.answer);
            pagetest::Click(Page(harness), IDC_BUILDJOB_NEW_SHEET);
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(pagetest::CheckState(Page(harness), IDC_BUILDJOB_NEW_SHEET), c.box);
            EXPECT_EQ(Page(harness)->GetPendingFocus(), c.pendingFocus);
            EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OUT_BKLP), c.booklet);
            ASSERT_TRUE(harness.ShowPage(kStandIn));
            EXPECT_EQ(sheet::RecordInt(harness.Working(), key::BUILD_NEW_SHEET), c.box == BST_CHECKED ? 1 : 0);
        });
    steps.push_back(PageHarness::PressCancel());
    harness.Run(std::move(steps));
}

// Leaving the page asks again for the box as it stands. Cancel: the page stays, the box keeps its tick and
// is the pending focus; OK: booklet goes and the page is left.
TEST(BuildJobPageTest, LayoutQuestionWhenLeaving) {
    ScriptedServices services;
    PageHarness harness(BuildSheet(SheetMode_BuildOpt));
    harness.Run({[&](auto&) {
                     ShowOver(harness, Record({{key::OUT_BKLP, "1"}}, 1));
                 },
                 [&](auto&) {
                     services.AnswerMessageBox(IDCANCEL);
                     EXPECT_FALSE(harness.ShowPage(kStandIn));
                     EXPECT_EQ(services.messageBoxes.size(), 1u);
                     EXPECT_EQ(harness.Sheet().GetActivePage(), Page(harness));
                     EXPECT_EQ(pagetest::CheckState(Page(harness), IDC_BUILDJOB_NEW_SHEET), BST_CHECKED);
                     EXPECT_EQ(Page(harness)->GetPendingFocus(), IDC_BUILDJOB_NEW_SHEET);
                     EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OUT_BKLP), 1);
                 },
                 [&](auto&) {
                     services.AnswerMessageBox(IDOK);
                     EXPECT_TRUE(harness.ShowPage(kStandIn));
                     EXPECT_EQ(services.messageBoxes.size(), 2u);
                     EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OUT_BKLP), 0);
                     EXPECT_EQ(sheet::RecordInt(harness.Working(), key::BUILD_NEW_SHEET), 1);
                 },
                 PageHarness::PressCancel()});
    EXPECT_TRUE(services.AllAnswersUsed());
}

} // namespace
