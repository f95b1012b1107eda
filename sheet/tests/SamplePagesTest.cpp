// The framework's two sample pages on real controls in several sheet modes: record in -> control states,
// control actions -> record out, prompts answered by script, and the untouched-record invariant.
#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/SamplePages.h"

#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/PageBindings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using pagetest::PageHarness;
using platform::ui::test::ScriptedServices;

constexpr int kPlainType = PageType_Memo;
constexpr int kMultiType = PageType_ColorDetail;

ddb::CPrintOption RecordWith(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    ddb::CPrintOption record;
    for (const auto& [key, value] : values) {
        std::string text(value);
        EXPECT_TRUE(SetPrintOptionByKey(key, text, record, false)) << key;
    }
    return record;
}

// The plain page's items: every bound control, a dependent check box (shown for colour modes 1 and 3),
// a shown-disabled text, boxes of both check columns on the colour mode and the copies.
PageInfoPage PlainPage() {
    PageInfoPage page;
    page.Name = "Sample";
    page.PageType = kPlainType;
    page.CaptionPath = "Sample";
    PageInfoItem colour = pagetest::Item(IDC_SAMPLE_COLOUR_MODE, "CL_CMODE");
    colour.LumpCheckRef = 1;
    colour.TemplateCheckRef = 1;
    colour.CommonCheckRef = 1;
    PageInfoItem copies = pagetest::Item(IDC_SAMPLE_COPIES, "PG_NUMBR");
    copies.LumpCheckRef = 1;
    copies.TemplateCheckRef = 1;
    PageInfoItem composite = pagetest::Item(IDC_SAMPLE_COMPOSITE, "OT_COMPO");
    composite.Conditions[0] = "CL_CMODE::1::3";
    composite.DependencyRule = "19?1:0";
    page.Items = {colour,
                  pagetest::Item(IDC_SAMPLE_COLLATE, "OUT_COLT"),
                  copies,
                  pagetest::Item(IDC_SAMPLE_MARGIN, "OUT_BKLM"),
                  pagetest::Item(IDC_SAMPLE_RIP_CPSI, "BS_RIPMODE"),
                  composite,
                  pagetest::Item(IDC_SAMPLE_MAIL, "USR_MLAD", 2)};
    return page;
}

PageInfoPage MultiPage() {
    PageInfoPage page;
    page.Name = "Detail";
    page.PageType = kMultiType;
    page.CaptionPath = "Detail";
    page.Items = {pagetest::Item(IDC_SAMPLE_PRINTER_MODE, "CL_PMODE"),
                  pagetest::Item(IDC_SAMPLE_RGB, "CL_RGBMD"), pagetest::Item(IDC_SAMPLE_NOISE, "OUT_INR")};
    return page;
}

PageHarness::Options SampleSheet(SheetModeT mode, ddb::CPrintOption record) {
    PageHarness::Options options;
    options.mode = mode;
    options.pages = {PlainPage(), MultiPage()};

    options.factories = {
        {kPlainType, [](const PageSlot&) { return std::make_unique<CSampleOptionsPage>(); }},
        {kMultiType, [](const PageSlot&) { return std::make_unique<CSampleMultiModePage>(); }}};
    options.record = record;
    return options;
}

// Record in -> control states, in every sheet mode the cases name.
TEST(SamplePagesTest, RecordInControlStates) {
    ScriptedServices services;
    struct Case {
        const char* name;
        SheetModeT mode;
        ddb::CPrintOption record;
        int collate;
        const char* copies;
        const char* margin;
        int rip;
        bool compositeShown;
        int composite;
    };
    const Case cases[] = {
        {"Printer", SheetMode_Printer,
         RecordWith({{"CL_CMODE", "1"},
                     {"OUT_COLT", "1"},
                     {"PG_NUMBR", "12"},
                     {"OUT_BKLM", "5"},
                     {"BS_RIPMODE", "1"}}),
         1, "12", "5.00", 1, true, 0},
        {"UnsetRecord", SheetMode_Printer, ddb::CPrintOption{}, 0, "1", "10.00", -1, false, 0},
        {"JobEdit", SheetMode_JobEdit, RecordWith({{"CL_CMODE", "3"}, {"OT_COMPO", "0"}, {"OUT_BKLM", "30"}}),
         0, "1", "25.00", -1, true, 1},
        {"Template", SheetMode_TempEdit, RecordWith({{"CL_CMODE", "4"}, {"PG_NUMBR", "999"}}), 0, "999",
         "10.00", -1, false, 0},
        {"BulkEdit", SheetMode_JobBulkEdit, RecordWith({{"CL_CMODE", "0"}, {"OUT_COLT", "2"}}), 0, "1",
         "10.00", -1, false, 0},
    };
    for (const Case& c : cases) {
        PageHarness harness(SampleSheet(c.mode, c.record));
        harness.Run(
            {[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)) << c.name; },
             [&](auto&) {
                 auto* page = harness.Page<CSampleOptionsPage>(kPlainType);
                 const sheet::ChoiceMap colours("CL_CMODE", 15);
                 EXPECT_EQ(pagetest::ComboIndex(page, IDC_SAMPLE_COLOUR_MODE),
                           colours.IndexOf(c.record.m_Record.CL_CMODE))
                     << c.name;
                 EXPECT_EQ(pagetest::CheckState(page, IDC_SAMPLE_COLLATE), c.collate) << c.name;
                 EXPECT_EQ(platform::ui::test::TextOf(pagetest::ControlOf(page, IDC_SAMPLE_COPIES)), c.copies)
                     << c.name;
                 EXPECT_EQ(platform::ui::test::TextOf(pagetest::ControlOf(page, IDC_SAMPLE_MARGIN)), c.margin)
                     << c.name;
                 EXPECT_EQ(pagetest::CheckState(page, IDC_SAMPLE_RIP_APPE), c.rip == 1 ? 1 : 0) << c.name;
                 EXPECT_EQ(pagetest::IsShown(page, IDC_SAMPLE_COMPOSITE), c.compositeShown) << c.name;
                 EXPECT_EQ(pagetest::CheckState(page, IDC_SAMPLE_COMPOSITE), c.composite) << c.name;
                 EXPECT_TRUE(pagetest::IsShown(page, IDC_SAMPLE_MAIL)) << c.name;
                 EXPECT_FALSE(pagetest::IsEnabled(page, IDC_SAMPLE_MAIL)) << "visibility 2: " << c.name;
                 const bool template_ = c.mode == SheetMode_TempEdit;
                 const bool bulk = c.mode == SheetMode_JobBulkEdit;
                 EXPECT_EQ(page->HasForceWriteCheckBoxes(), template_ ? 1 : 0) << c.name;
                 EXPECT_EQ(page->HasLumpCheckButtons(), bulk ? 1 : 0) << c.name;
                 EXPECT_EQ(page->GetDlgItem(IDC_SAMPLE_COLOUR_MODE + 200) != nullptr, template_ || bulk)
                     << c.name;
                 EXPECT_EQ(page->GetDlgItem(IDC_PAGE_NOTE_TEXT) != nullptr, template_ || bulk) << c.name;
             },
             PageHarness::PressCancel()});
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

} // namespace
