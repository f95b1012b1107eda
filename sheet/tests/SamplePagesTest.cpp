// The framework's two sample pages on real controls in several sheet modes: record in -> control states,
// control actions -> record out, prompts answered by script, and the untouched-record invariant.
#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/PageInvariants.h"
#include "sheet/pagetest/SamplePages.h"

#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "catalog/ValueTexts.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "rules/LumpCheckManager.h"
#include "sheet/PageBindings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using pagetest::PageHarness;
using platform::ui::test::ScriptedServices;

constexpr int kPlainType = PageType_Memo;
constexpr int kMultiType = PageType_ColorDetail;
constexpr int kStandInType = PageType_Spool;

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
    PageInfoItem colour = pagetest::Item(IDC_SAMPLE_COLOUR_MODE, key::CL_CMODE);
    colour.LumpCheckRef = 1;
    colour.TemplateCheckRef = 1;
    colour.CommonCheckRef = 1;
    PageInfoItem copies = pagetest::Item(IDC_SAMPLE_COPIES, key::PG_NUMBR);
    copies.LumpCheckRef = 1;
    copies.TemplateCheckRef = 1;
    PageInfoItem composite = pagetest::Item(IDC_SAMPLE_COMPOSITE, key::OT_COMPO);
    composite.Conditions[0] = "CL_CMODE::1::3";
    composite.DependencyRule = "19?1:0";
    page.Items = {colour,
                  pagetest::Item(IDC_SAMPLE_COLLATE, key::OUT_COLT),
                  copies,
                  pagetest::Item(IDC_SAMPLE_MARGIN, key::OUT_BKLM),
                  pagetest::Item(IDC_SAMPLE_RIP_CPSI, key::BS_RIPMODE),
                  composite,
                  pagetest::Item(IDC_SAMPLE_MAIL, key::USR_MLAD, 2)};
    return page;
}

PageInfoPage MultiPage() {
    PageInfoPage page;
    page.Name = "Detail";
    page.PageType = kMultiType;
    page.CaptionPath = "Detail";
    page.Items = {pagetest::Item(IDC_SAMPLE_PRINTER_MODE, key::CL_PMODE),
                  pagetest::Item(IDC_SAMPLE_RGB, key::CL_RGBMD), pagetest::Item(IDC_SAMPLE_NOISE, key::OUT_INR)};
    return page;
}

PageHarness::Options SampleSheet(SheetModeT mode, ddb::CPrintOption record) {
    PageHarness::Options options;
    options.mode = mode;
    options.model = 15;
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
         RecordWith({{key::CL_CMODE, "1"},
                     {key::OUT_COLT, "1"},
                     {key::PG_NUMBR, "12"},
                     {key::OUT_BKLM, "5"},
                     {key::BS_RIPMODE, "1"}}),
         1, "12", "5.00", 1, true, 0},
        {"UnsetRecord", SheetMode_Printer, ddb::CPrintOption{}, 0, "1", "10.00", -1, false, 0},
        {"JobEdit", SheetMode_JobEdit, RecordWith({{key::CL_CMODE, "3"}, {key::OT_COMPO, "0"}, {key::OUT_BKLM, "30"}}),
         0, "1", "25.00", -1, true, 1},
        {"Template", SheetMode_TempEdit, RecordWith({{key::CL_CMODE, "4"}, {key::PG_NUMBR, "999"}}), 0, "999",
         "10.00", -1, false, 0},
        {"BulkEdit", SheetMode_JobBulkEdit, RecordWith({{key::CL_CMODE, "0"}, {key::OUT_COLT, "2"}}), 0, "1",
         "10.00", -1, false, 0},
    };
    for (const Case& c : cases) {
        PageHarness harness(SampleSheet(c.mode, c.record));
        harness.Run(
            {[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)) << c.name; },
             [&](auto&) {
                 auto* page = harness.Page<CSampleOptionsPage>(kPlainType);
                 const sheet::ChoiceMap colours(key::CL_CMODE, 15);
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

namespace {

using pagetest::SameBytes;
using pagetest::SameBytesButFlags;

CSampleOptionsPage* Plain(PageHarness& harness) {
    return harness.Page<CSampleOptionsPage>(kPlainType);
}

// Control actions -> record out: each action on the plain page, then the page is left (its commit stores).
TEST(SamplePagesTest, ControlActionsRecordOut) {
    ScriptedServices services;
    const sheet::ChoiceMap colours(key::CL_CMODE, 15);
    struct Case {
        const char* name;
        SheetModeT mode;
        std::function<void(CSampleOptionsPage*)> act;
        OptionKey key;
        std::string expected;
    };
    const Case cases[] = {
        {"ColourMode", SheetMode_Printer,
         [&](auto* p) { pagetest::SelectCombo(p, IDC_SAMPLE_COLOUR_MODE, 1); }, key::CL_CMODE,
         std::to_string(colours.ValueAt(1))},
        {"CollateOn", SheetMode_JobEdit, [](auto* p) { pagetest::Click(p, IDC_SAMPLE_COLLATE); }, key::OUT_COLT,
         "1"},
        {"Copies", SheetMode_TempEdit, [](auto* p) { pagetest::TypeText(p, IDC_SAMPLE_COPIES, "42"); },
         key::PG_NUMBR, "42"},
        {"Margin", SheetMode_Printer, [](auto* p) { pagetest::TypeText(p, IDC_SAMPLE_MARGIN, "12.5"); },
         key::OUT_BKLM, "1250"},
        {"CompositeInverted", SheetMode_JobBulkEdit,
         [](auto* p) { pagetest::Click(p, IDC_SAMPLE_COMPOSITE); }, key::OT_COMPO, "0"},
        {"RipCpsi", SheetMode_OneBit, [](auto* p) { pagetest::Click(p, IDC_SAMPLE_RIP_CPSI); }, key::BS_RIPMODE,
         "0"},
    };
    for (const Case& c : cases) {
        // Colour mode 1 shows the composite box; OT_COMPO 1 loads it unticked.
        PageHarness harness(SampleSheet(c.mode, RecordWith({{key::CL_CMODE, "1"}, {key::OT_COMPO, "1"}})));
        harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
                     [&](auto&) { c.act(Plain(harness)); },
                     [&](auto&) { EXPECT_TRUE(harness.ShowPage(kMultiType)) << c.name; },
                     PageHarness::PressCancel()});
        EXPECT_EQ(GetOptionValue(&harness.Working(), c.key), c.expected) << c.name;
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

// A row shows something else than the record once its control was changed, and only then.
TEST(SamplePagesTest, RowsTellWhetherTheyShowOtherThanTheRecord) {
    ScriptedServices services;
    PageHarness harness(SampleSheet(SheetMode_Printer, RecordWith({{key::CL_CMODE, "1"}, {key::PG_NUMBR, "5"}})));
    harness.Run(
        {[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
         [&](auto&) {
             CSampleOptionsPage* page = Plain(harness);
             page->UpdateData(true);
             for (int id : {IDC_SAMPLE_COLOUR_MODE, IDC_SAMPLE_COLLATE, IDC_SAMPLE_COPIES, IDC_SAMPLE_MAIL})
                 EXPECT_FALSE(page->ShowsOtherThanRecord(id)) << id;
             EXPECT_FALSE(page->ShowsOtherThanRecord(1)); // no row
             pagetest::TypeText(page, IDC_SAMPLE_COPIES, "42");
             pagetest::Click(page, IDC_SAMPLE_COLLATE);
             page->UpdateData(true);
             EXPECT_TRUE(page->ShowsOtherThanRecord(IDC_SAMPLE_COPIES));
             EXPECT_TRUE(page->ShowsOtherThanRecord(IDC_SAMPLE_COLLATE));
             EXPECT_FALSE(page->ShowsOtherThanRecord(IDC_SAMPLE_MAIL));
         },
         PageHarness::PressCancel()});
}

// A value outside its range refuses the commit with the page's message, keeps the page, the typed value and
// its focus (a second commit without a correction refuses again), and leaves every option of the record as
// it was; the flag bits the commit writes from the template mode's boxes before its checks stay written.
TEST(SamplePagesTest, RefusedCommitKeepsOnlyTheFlagBits) {
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_TempEdit, SheetMode_JobBulkEdit}) {
        ScriptedServices services;
        services.AnswerMessageBox(IDOK);
        services.AnswerMessageBox(IDOK);
        const ddb::CPrintOption record = RecordWith({{key::PG_NUMBR, "5"}, {key::CL_CMODE, "1"}});
        PageHarness::Options options = SampleSheet(mode, record);
        options.checkState = 1;
        PageHarness harness(std::move(options));
        harness.Run(
            {[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
             [&](auto&) {
                 // Tick the colour mode's force-write box (template mode) and type a bad count.
                 if (auto* box = Plain(harness)->FindForceWriteCheckBox(IDC_SAMPLE_COLOUR_MODE + 200))
                     Plain(harness)->SendMessage(UM_OPTIONCHECKCLICKED, IDC_SAMPLE_COLOUR_MODE + 200);
                 pagetest::TypeText(Plain(harness), IDC_SAMPLE_COPIES, "0");
             },
             [&](auto&) { EXPECT_FALSE(harness.ShowPage(kMultiType)) << mode; },
             [&](auto&) {
                 EXPECT_EQ(harness.Sheet().GetActivePage(), Plain(harness)) << mode;
                 EXPECT_EQ(Plain(harness)->GetPendingFocus(), IDC_SAMPLE_COPIES) << mode;
                 EXPECT_TRUE(SameBytesButFlags(harness.Working(), record)) << mode;
                 EXPECT_EQ(GetOptionFlag(&harness.Working(), key::CL_CMODE),
                           mode == SheetMode_TempEdit ? 2 : GetOptionFlag(&record, key::CL_CMODE))
                     << mode << ": the box's flag bit is written before the checks and kept";
                 EXPECT_EQ(platform::ui::test::TextOf(pagetest::ControlOf(Plain(harness), IDC_SAMPLE_COPIES)),
                           "0")
                     << "the typed count stays for correction";
             },
             [&](auto&) {
                 EXPECT_EQ(Plain(harness)->SendMessage(UM_COMMITPAGE), 0) << "UM_COMMITPAGE answers 0";
             },
             [&](auto&) { pagetest::TypeText(Plain(harness), IDC_SAMPLE_COPIES, "7"); },
             [&](auto&) { EXPECT_EQ(Plain(harness)->SendMessage(UM_COMMITPAGE), 1) << "and 1"; },
             PageHarness::PressCancel()});
        ASSERT_EQ(services.messageBoxes.size(), 2u) << mode;
        EXPECT_EQ(services.messageBoxes[0].text,
                  platform::FormatPrintf(platform::LoadResString(IDS_SAMPLE_COPIES_RANGE), {1, 999}));
        EXPECT_NE(services.messageBoxes[0].style & MB_ICONERROR, 0u);
        EXPECT_EQ(GetOptionValue(&harness.Working(), key::PG_NUMBR), "7") << mode;
        EXPECT_EQ(GetOptionFlag(&harness.Working(), key::CL_CMODE), mode == SheetMode_TempEdit ? 2 : 1) << mode;
    }
}

// The framework's invariants over both samples in every mode: untouched visits keep every byte (a record with
// a flag bit set, values outside the lists and a text longer than its field among them), restore defaults
// stores what is shown, refills keep the selection.
TEST(SamplePagesTest, InvariantsOfBothSamples) {
    ddb::CPrintOption record =
        RecordWith({{key::CL_CMODE, "77"}, {key::OUT_BKLM, "99.99"}, {key::USR_MLAD, "abcdefghijklmnopqrstuvwxyz"}});
    SetOptionFlag(&record, key::CL_CMODE, 2);
    PageInfoPage standIn;
    standIn.Name = "Stand-in";
    standIn.PageType = kStandInType;
    standIn.CaptionPath = "Stand-in";
    standIn.Items = {pagetest::Item(sheettest::IDC_TESTPAGE_EDIT, "")};
    const std::string pageInfo =
        pagetest::WritePageInfo("SampleInvariants", {standIn, PlainPage(), MultiPage()});
    pagetest::ExpectPageInvariants(
        {.factory = [](const PageSlot&) { return std::make_unique<CSampleOptionsPage>(); },
         .slot = FindPageSlot(kPlainType, SheetMode_Printer),
         .pageInfoPath = pageInfo,
         .standInPageType = kStandInType,
         .model = 15,
         .moreRecords = {record}});
    pagetest::ExpectPageInvariants(
        {.factory = [](const PageSlot&) { return std::make_unique<CSampleMultiModePage>(); },
         .slot = FindPageSlot(kMultiType, SheetMode_Printer),
         .pageInfoPath = pageInfo,
         .standInPageType = kStandInType,
         .model = 15,
         .moreRecords = {record}});
}

// The APPE prompts answered by script: OK changes the partner options, Cancel puts the RIP radio back.
TEST(SamplePagesTest, RipTypePromptsAnsweredByScript) {
    struct Case {
        const char* name;
        ddb::CPrintOption record;
        std::vector<int> answers;
        std::vector<unsigned> messages;
        std::string colourMode, printerMode, rip;
    };
    const Case cases[] = {
        {"BothAtOnce",
         RecordWith({{key::CL_CMODE, "4"}, {key::CL_PMODE, "5"}, {key::BS_RIPMODE, "0"}}),
         {IDOK},
         {IDS_APPE_COLOUR_AND_PRINTER},
         "1",
         "3",
         "1"},
        {"ColourOnly",
         RecordWith({{key::CL_CMODE, "4"}, {key::CL_PMODE, "3"}, {key::BS_RIPMODE, "0"}}),
         {IDOK},
         {IDS_APPE_COLOUR_TO_FULL2},
         "3",
         "3",
         "1"},
        {"Compatible",
         RecordWith({{key::CL_CMODE, "1"}, {key::CL_PMODE, "3"}, {key::BS_RIPMODE, "0"}}),
         {},
         {},
         "1",
         "3",
         "1"},
        {"Refused",
         RecordWith({{key::CL_CMODE, "4"}, {key::CL_PMODE, "3"}, {key::BS_RIPMODE, "0"}}),
         {IDCANCEL},
         {IDS_APPE_COLOUR_TO_FULL2},
         "4",
         "3",
         "0"},
        {"NoiseAfterColour",
         RecordWith({{key::CL_CMODE, "4"}, {key::OUT_INR, "2"}, {key::BS_RIPMODE, "0"}}),
         {IDOK, IDOK},
         {IDS_APPE_COLOUR_TO_FULL2, IDS_APPE_NOISE_TO_OFF},
         "3",
         "-1",
         "1"},
        // One click changes all it asked for or nothing: the noise question refused, the colour mode the
        // first question had changed goes back too, with the RIP kind (a record half switched used to stay).
        {"SecondRefusedUndoesTheFirst",
         RecordWith({{key::CL_CMODE, "4"}, {key::OUT_INR, "2"}, {key::BS_RIPMODE, "0"}}),
         {IDOK, IDCANCEL},
         {IDS_APPE_COLOUR_TO_FULL2, IDS_APPE_NOISE_TO_OFF},
         "4",
         "-1",
         "0"},
    };
    for (const Case& c : cases) {
        ScriptedServices services;
        for (int answer : c.answers)
            services.AnswerMessageBox(answer);
        PageHarness harness(SampleSheet(SheetMode_JobEdit, c.record));
        harness.Run(
            {[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
             [&](auto&) { pagetest::Click(Plain(harness), IDC_SAMPLE_RIP_APPE); },
             [&](auto&) {
                 EXPECT_EQ(pagetest::CheckState(Plain(harness), IDC_SAMPLE_RIP_APPE), c.rip == "1" ? 1 : 0)
                     << c.name;
                 EXPECT_TRUE(harness.ShowPage(kMultiType)) << c.name;
             },
             PageHarness::PressCancel()});
        ASSERT_EQ(services.messageBoxes.size(), c.messages.size()) << c.name;
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(services.messageBoxes[i].style, static_cast<UINT>(MB_ICONWARNING | MB_OKCANCEL))
                << c.name;
            const std::string format = platform::LoadResString(c.messages[i]);
            EXPECT_EQ(services.messageBoxes[i].text.substr(0, 6), format.substr(0, 6)) << c.name;
        }
        EXPECT_EQ(GetOptionValue(&harness.Working(), key::CL_CMODE), c.colourMode) << c.name;
        EXPECT_EQ(GetOptionValue(&harness.Working(), key::CL_PMODE), c.printerMode) << c.name;
        EXPECT_EQ(GetOptionValue(&harness.Working(), key::BS_RIPMODE), c.rip) << c.name;
    }
}

// The multi-mode page shows the pane of the sheet's colour mode; the pane's controls are bound and stored.
TEST(SamplePagesTest, MultiModePaneFollowsTheColourMode) {
    ScriptedServices services;
    const sheet::ChoiceMap rgb(key::CL_RGBMD, 15);
    for (const char* colourMode : {"1", "4"}) {
        const bool extended = std::string(colourMode) == "4";
        PageHarness harness(
            SampleSheet(SheetMode_Printer, RecordWith({{key::CL_CMODE, colourMode}, {key::OUT_INR, "2"}})));
        harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kMultiType)); },
                     [&](auto&) {
                         auto* page = harness.Page<CSampleMultiModePage>(kMultiType);
                         EXPECT_EQ(page->GetCurrentPane(), extended ? 1 : 0);
                         EXPECT_TRUE(::IsWindowVisible(page->GetPane(extended ? 1 : 0)->m_hWnd));
                         EXPECT_FALSE(::IsWindowVisible(page->GetPane(extended ? 0 : 1)->m_hWnd))
                             << "one pane shown";
                         EXPECT_EQ(pagetest::ControlOf(page, IDC_SAMPLE_RGB) != nullptr, extended);
                         EXPECT_EQ(pagetest::ControlOf(page, IDC_SAMPLE_PRINTER_MODE) != nullptr, !extended);
                         EXPECT_EQ(pagetest::CheckState(page, IDC_SAMPLE_NOISE), 1);
                         EXPECT_EQ(page->GetDlgItem(IDC_MULTI_MODE_LABEL)->GetWindowText(),
                                   GetValueText_CL_CMODE(extended ? 4 : 1, 15));
                         // A click on the pane's check box reaches the page (forwarded once).
                         pagetest::Click(page, IDC_SAMPLE_NOISE);
                         if (extended)
                             pagetest::SelectCombo(page, IDC_SAMPLE_RGB, 1);
                     },
                     [&](auto&) { EXPECT_TRUE(harness.ShowPage(kPlainType)); }, PageHarness::PressCancel()});
        EXPECT_EQ(GetOptionValue(&harness.Working(), key::OUT_INR), "0") << colourMode;
        if (extended)
            EXPECT_EQ(GetOptionValue(&harness.Working(), key::CL_RGBMD), std::to_string(rgb.ValueAt(1)));
        else
            EXPECT_EQ(GetOptionValue(&harness.Working(), key::CL_RGBMD), "-1")
                << "the hidden pane stores nothing";
    }
}

// A pane's layout shows and enables each control the page information shows (visibility 1): in the template
// modes, whose item rules leave enabled states as they find them, a control disabled earlier is enabled again
// when the page is shown again. A read-only sheet keeps it disabled.
TEST(SamplePagesTest, MultiModeLayoutEnablesTheShownControls) {
    ScriptedServices services;
    struct Case {
        SheetModeT mode;
        bool readOnly;
        bool enabled;
    };
    const Case cases[] = {
        {SheetMode_TempEdit, false, true},
        {SheetMode_OneBitTemp, false, true},
        {SheetMode_TempEdit, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.readOnly ? ", read-only" : ""));
        PageHarness harness(SampleSheet(c.mode, RecordWith({{key::CL_CMODE, "1"}})));
        harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kMultiType)); },
                     [&](auto&) {
                         auto* page = harness.Page<CSampleMultiModePage>(kMultiType);
                         for (int id : {IDC_SAMPLE_PRINTER_MODE, IDC_SAMPLE_NOISE}) {
                             HWND control = pagetest::ControlOf(page, id);
                             ASSERT_NE(control, nullptr) << id;
                             EXPECT_TRUE(::IsWindowEnabled(control)) << id;
                             ::EnableWindow(control, FALSE);
                         }
                         harness.Sheet().m_ReadOnly = c.readOnly ? 1 : 0;
                         ASSERT_TRUE(harness.ShowPage(kPlainType));
                         ASSERT_TRUE(harness.ShowPage(kMultiType));
                         for (int id : {IDC_SAMPLE_PRINTER_MODE, IDC_SAMPLE_NOISE})
                             EXPECT_EQ(::IsWindowEnabled(pagetest::ControlOf(page, id)) != FALSE, c.enabled)
                                 << id;
                         harness.Sheet().m_ReadOnly = 0;
                     },
                     PageHarness::PressCancel()});
    }
}

// The colour a window's own background erase paints (into a memory bitmap, so nothing shown is touched).
COLORREF ErasedColour(HWND window) {
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 8, 8);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    RECT all{0, 0, 8, 8};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const COLORREF colour = ::GetPixel(dc, 4, 4);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return colour;
}

// The panes lie over the page without covering all of it: each pane erases its background in the page's own
// colour (the sheet's themed page background where the sheet gives one), so the page reads as one surface.
TEST(SamplePagesTest, MultiModePanesTakeThePageBackground) {
    ScriptedServices services;
    PageHarness harness(SampleSheet(SheetMode_Printer, RecordWith({{key::CL_CMODE, "1"}})));
    harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kMultiType)); },
                 [&](auto&) {
                     auto* page = harness.Page<CSampleMultiModePage>(kMultiType);
                     RECT pageRect{}, paneRect{};
                     ::GetWindowRect(page->m_hWnd, &pageRect);
                     ::GetWindowRect(page->GetPane(page->GetCurrentPane())->m_hWnd, &paneRect);
                     ASSERT_LT(paneRect.bottom, pageRect.bottom) << "the page shows below its pane";
                     const COLORREF background = ErasedColour(page->m_hWnd);
                     // A pane is made when it first becomes current: each one, made then, takes the colour.
                     for (int i = 0; i < page->GetPaneCount(); ++i) {
                         page->SetCurrentPane(i);
                         page->ShowCurrentPane();
                         EXPECT_EQ(ErasedColour(page->GetPane(i)->m_hWnd), background) << "pane " << i;
                     }
                 },
                 PageHarness::PressCancel()});
}

} // namespace

namespace {

// Build-option mode with imposition on: a common-setting box of a preset option cannot be turned off (the
// refusal message), while with imposition off the same click turns it off.
TEST(SamplePagesTest, BuildOptionPresetBoxRefusesToBeCleared) {
    for (const char* imposition : {"1", "0"}) {
        ScriptedServices services;
        const bool on = std::string(imposition) == "1";
        if (on)
            services.AnswerMessageBox(IDOK);
        ddb::CPrintOption record = RecordWith({{key::CL_CMODE, "1"}, {key::OUT_IMPO, imposition}});
        SetOptionFlag(&record, key::CL_CMODE, 2);
        PageHarness::Options options = SampleSheet(SheetMode_BuildOpt, record);
        options.pages[0].Items[0].ImpositionLock = 2;
        options.checkState = 1;
        PageHarness harness(std::move(options));
        harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
                     [&](auto&) {
                         CForceWriteCheckBoxManager* box =
                             Plain(harness)->FindForceWriteCheckBox(IDC_SAMPLE_COLOUR_MODE + 200);
                         ASSERT_NE(box, nullptr);
                         EXPECT_EQ(box->IsChecked(), 1) << "ticked from the record's flag";
                         pagetest::Click(Plain(harness), IDC_SAMPLE_COLOUR_MODE + 200);
                     },
                     [&](auto&) {
                         CForceWriteCheckBoxManager* box =
                             Plain(harness)->FindForceWriteCheckBox(IDC_SAMPLE_COLOUR_MODE + 200);
                         EXPECT_EQ(box->IsChecked(), on ? 1 : 0) << imposition;
                         EXPECT_EQ(Plain(harness)->SendMessage(UM_COMMITPAGE), 1);
                     },
                     PageHarness::PressCancel()});
        ASSERT_EQ(services.messageBoxes.size(), on ? 1u : 0u) << imposition;
        if (on) {
            EXPECT_EQ(services.messageBoxes[0].text, platform::LoadResString(IDS_COMMON_SETTING_LOCKED));
        }
        EXPECT_EQ(GetOptionFlag(&harness.Working(), key::CL_CMODE), on ? 2 : 1) << imposition;
        EXPECT_EQ(GetOptionFlag(&harness.Working(), key::OUT_PAGI), 2)
            << "every committed page with boxes sets it";
    }
}

// Mended: in build-option mode with imposition on, the imposition presets of a colour detail page's items
// apply (the sheet used to answer that no colour detail pane waited for them, so none ever applied). The
// sheet selects the pane that fits the colour mode; in any other mode, or for another page, it answers 0.
TEST(SamplePagesTest, ImpositionPresetsApplyToTheColourDetailPages) {
    struct Case {
        SheetModeT mode;
        const char* imposition;
        int answer; // of the sheet for the colour detail page
    };
    for (const Case& c : {Case{SheetMode_BuildOpt, "1", 1}, Case{SheetMode_BuildOpt, "0", 0},
                          Case{SheetMode_Printer, "1", 0}}) {
        SCOPED_TRACE(std::to_string(c.mode) + " OUT_IMPO " + c.imposition);
        ScriptedServices services;
        const ddb::CPrintOption record = RecordWith({{key::CL_CMODE, "4"}, {key::OUT_IMPO, c.imposition}});
        PageHarness::Options options = SampleSheet(c.mode, record);
        options.pages[1].Items[1].ImpositionLock = 2; // CL_RGBMD on the extended pane
        PageHarness harness(std::move(options));
        harness.Run({[&](auto& sheet) {
                         EXPECT_EQ(sheet.SelectColourDetailPane(kPlainType), 0);
                         EXPECT_EQ(sheet.SelectColourDetailPane(kMultiType), c.answer);
                         EXPECT_EQ(harness.Page<CSampleMultiModePage>(kMultiType)->GetCurrentPane(),
                                   c.mode == SheetMode_BuildOpt ? 1 : 0);
                         ASSERT_TRUE(harness.ShowPage(kPlainType));
                         Plain(harness)->ApplyImpositionPresets();
                     },
                     PageHarness::PressCancel()});
        EXPECT_EQ(GetOptionFlag(&harness.Working(), key::CL_RGBMD) == 2, c.answer == 1) << "preset flag";
    }
}

// After a colour-mode change in the build-option mode with imposition on, the image-settings option takes
// its preset flag again and loses a value the colour mode does not allow; elsewhere nothing changes.
TEST(SamplePagesTest, ImageSettingsFollowTheColourModeUnderImposition) {
    struct Case {
        SheetModeT mode;
        const char* imposition;
        bool applies;
    };
    for (const Case& c : {Case{SheetMode_BuildOpt, "1", true}, Case{SheetMode_BuildOpt, "0", false},
                          Case{SheetMode_Printer, "1", false}}) {
        SCOPED_TRACE(std::to_string(c.mode) + " OUT_IMPO " + c.imposition);
        ScriptedServices services;
        const ddb::CPrintOption record =
            RecordWith({{key::CL_CMODE, "4"}, {key::OUT_IMPO, c.imposition}, {key::OT_IMGS, "99"}});
        PageHarness::Options options = SampleSheet(c.mode, record);
        PageInfoItem images = pagetest::Item(IDC_SAMPLE_NOISE + 1000, key::OT_IMGS);
        images.ImpositionLock = 2;
        options.pages[1].Items.push_back(images);
        PageHarness harness(std::move(options));
        harness.Run({[&](auto&) {
                         ASSERT_TRUE(harness.ShowPage(kPlainType));
                         Plain(harness)->UpdateImageSettingsText();
                     },
                     PageHarness::PressCancel()});
        EXPECT_EQ(GetOptionFlag(&harness.Working(), key::OT_IMGS) == 2, c.applies) << "preset flag";
        EXPECT_EQ(GetOptionValue(&harness.Working(), key::OT_IMGS) != "99", c.applies) << "value reset";
    }
}

// Mended: a prompt whose value has no text in the model's list shows the value's own text instead of
// ending in an error out of the control's handler.
TEST(SamplePagesTest, PromptWithoutListTextDoesNotThrow) {
    ScriptedServices services;
    services.AnswerMessageBox(IDOK);
    PageHarness::Options options = SampleSheet(SheetMode_JobEdit, RecordWith({{key::BS_RIPMODE, "1"}}));
    options.model = 99; // a model type the catalog has no lists for
    PageHarness harness(std::move(options));
    harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
                 [&](auto&) {
                     int answer = 0;
                     EXPECT_NO_THROW(answer = Plain(harness)->CheckPrinterModeVsApPE(5));
                     EXPECT_EQ(answer, 1);
                 },
                 PageHarness::PressCancel()});
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(GetOptionValue(&harness.Working(), key::BS_RIPMODE), "0");
}

// The restore-defaults button (printer mode only, made once) shows the defaults and stores them for this
// page's options only.
TEST(SamplePagesTest, RestoreDefaultsTouchesOnlyThePagesOptions) {
    ScriptedServices services;
    PageHarness::Options options =
        SampleSheet(SheetMode_Printer, RecordWith({{key::OUT_COLT, "1"}, {key::PG_NUMBR, "9"}, {key::CL_PMODE, "5"}}));
    options.defaults.m_Record =
        RecordWith({{key::OUT_COLT, "0"}, {key::PG_NUMBR, "3"}, {key::CL_PMODE, "3"}}).m_Record;
    PageHarness harness(std::move(options));
    harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
                 [&](auto&) { ASSERT_TRUE(harness.ShowPage(kMultiType)); },
                 [&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
                 [&](auto&) {
                     auto* page = Plain(harness);
                     ASSERT_NE(page->GetDlgItem(IDC_PAGE_RESTORE_DEFAULTS), nullptr);
                     int buttons = 0;
                     for (HWND child = ::GetWindow(page->m_hWnd, GW_CHILD); child != nullptr;
                          child = ::GetWindow(child, GW_HWNDNEXT))
                         buttons += ::GetDlgCtrlID(child) == static_cast<int>(IDC_PAGE_RESTORE_DEFAULTS);
                     EXPECT_EQ(buttons, 1) << "made once";
                     pagetest::Click(page, IDC_PAGE_RESTORE_DEFAULTS);
                 },
                 [&](auto&) {
                     EXPECT_EQ(pagetest::CheckState(Plain(harness), IDC_SAMPLE_COLLATE), 0);
                     EXPECT_EQ(
                         platform::ui::test::TextOf(pagetest::ControlOf(Plain(harness), IDC_SAMPLE_COPIES)),
                         "3");
                 },
                 PageHarness::PressCancel()});
    EXPECT_EQ(GetOptionValue(&harness.Working(), key::OUT_COLT), "0");
    EXPECT_EQ(GetOptionValue(&harness.Working(), key::PG_NUMBR), "3");
    EXPECT_EQ(GetOptionValue(&harness.Working(), key::CL_PMODE), "5") << "another page's option keeps its value";
}

} // namespace

namespace {

// Bulk edit: a click on an option's box ticks the option in the check-column table, which the page and
// the sheet's conflict check read; a notice without a box id changes nothing.
TEST(SamplePagesTest, BulkEditBoxTicksTheOption) {
    ScriptedServices services;
    PageHarness harness(SampleSheet(SheetMode_JobBulkEdit, RecordWith({{key::CL_CMODE, "1"}})));
    harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
                 [&](auto&) {
                     auto* page = Plain(harness);
                     EXPECT_EQ(page->IsControlLumpChecked(IDC_SAMPLE_COLOUR_MODE), 0);
                     EXPECT_EQ(page->SendMessage(UM_OPTIONCHECKCLICKED, 0), 0);
                     pagetest::Click(page, IDC_SAMPLE_COLOUR_MODE + 200);
                 },
                 [&](auto&) {
                     auto* page = Plain(harness);
                     EXPECT_EQ(page->IsControlLumpChecked(IDC_SAMPLE_COLOUR_MODE), 1);
                     EXPECT_EQ(page->IsControlLumpChecked(IDC_SAMPLE_COLLATE), 0)
                         << "a control without a box";
                     EXPECT_TRUE(harness.Sheet().IsOptionChecked(key::CL_CMODE));
                 },
                 PageHarness::PressCancel()});
}

// Context help: the item's help id at the point asked, 10055 shown as 10069 while the colour mode is 0.
TEST(SamplePagesTest, ContextHelpOfTheItemAtThePoint) {
    for (const char* colourMode : {"1", "0"}) {
        ScriptedServices services;
        PageHarness::Options options = SampleSheet(SheetMode_Printer, RecordWith({{key::CL_CMODE, colourMode}}));
        options.pages[0].Items[0].ExtraValue = 10055;
        PageHarness harness(std::move(options));
        harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
                     [&](auto&) {
                         auto* page = Plain(harness);
                         RECT rect{};
                         ::GetWindowRect(pagetest::ControlOf(page, IDC_SAMPLE_COLOUR_MODE), &rect);
                         HELPINFO info{};
                         info.cbSize = sizeof info;
                         info.iCtrlId = IDC_SAMPLE_COLOUR_MODE;
                         info.hItemHandle = pagetest::ControlOf(page, IDC_SAMPLE_COLOUR_MODE);
                         info.MousePos = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
                         page->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
                     },
                     PageHarness::PressCancel()});
        ASSERT_EQ(services.helpCalls.size(), 1u) << colourMode;
        EXPECT_EQ(services.helpCalls[0].command, static_cast<UINT>(HELP_CONTEXTPOPUP));
        EXPECT_EQ(services.helpCalls[0].data, std::string(colourMode) == "0" ? 10069u : 10055u);
        EXPECT_EQ(services.helpCalls[0].helpFile, GetHelpFilePath()) << "the one context-help file";
    }
}

} // namespace

namespace {

// The base's operations that the later pages call (the spot colour, RIP, form and security, cover and image
// quality pages), on the plain sample in one sheet.
TEST(SamplePagesTest, BaseOperationsForTheLaterPages) {
    ScriptedServices services;
    PageHarness::Options options = SampleSheet(
        SheetMode_Printer,
        RecordWith({{key::OUT_COLT, "1"}, {key::PG_NUMBR, "9"}, {key::BS_RIPMODE, "1"}, {key::SP_VARIA, "2"}}));
    options.defaults.m_Record = RecordWith({{key::OUT_COLT, "0"}, {key::PG_NUMBR, "9"}}).m_Record;
    PageHarness harness(std::move(options));
    harness.Run(
        {[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
         [&](auto& sheet) {
             CSampleOptionsPage& page = *Plain(harness);
             // Against the sheet's defaults.
             EXPECT_EQ(page.DiffersFromDefault(key::OUT_COLT), 1);
             EXPECT_EQ(page.DiffersFromDefault(key::PG_NUMBR), 0);
             // The value of a choice entry, for a key the catalog converts ("全面" 0, "画像のみ" 1); an index
             // beyond the list, or a key without conversion, has none.
             EXPECT_EQ(page.GetValueOfChoice(key::OT_SHRPNA, 0), 0);
             EXPECT_EQ(page.GetValueOfChoice(key::OT_SHRPNA, 1), 1);
             EXPECT_EQ(page.GetValueOfChoice(key::OT_SHRPNA, 5), -1);
             EXPECT_EQ(page.GetValueOfChoice(key::OT_SHRPNA, -1), -1);
             EXPECT_EQ(page.GetChoiceIndex(key::OT_SHRPNA, 1), 1);
             // The options of the ticked keys are copied, the others are not.
             CLumpCheckManager::GetInstance()->AddKey(key::CL_CMODE, "");
             CLumpCheckManager::GetInstance()->SetChecked(key::CL_CMODE, 1);
             CLumpCheckManager::GetInstance()->AddKey(key::OUT_COLT, "");
             CLumpCheckManager::GetInstance()->SetChecked(key::OUT_COLT, 0);
             ddb::CPrintOption source = RecordWith({{key::CL_CMODE, "3"}, {key::OUT_COLT, "1"}});
             ddb::CPrintOption destination = RecordWith({{key::CL_CMODE, "0"}, {key::OUT_COLT, "0"}});
             page.CopyGroupCheckedOptions(&destination, &source);
             EXPECT_EQ(GetOptionValue(&destination, key::CL_CMODE), "3");
             EXPECT_EQ(GetOptionValue(&destination, key::OUT_COLT), "0");
             page.CopyGroupCheckedOptions(nullptr, &source); // nothing without a destination
             // A plain tray list in the sheet's tray order; the codes are appended, the flags add and keep.
             sheet.m_DefaultTrays = {0, 1, 2, 5, 9, 25};
             CComboBox combo;
             ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_CHILD, RECT{0, 0, 100, 200}, &page, 9999));
             std::vector<int> codes = {77};
             page.FillTrayComboBox(nullptr, 0, &combo, &codes, 0, 1, 0, 1, 0, 1, nullptr, nullptr, 0, 1);
             EXPECT_EQ(codes, (std::vector<int>{77, 20, 24, 1, 2, 5, 25}));
             EXPECT_EQ(combo.GetCount(), 6);
             codes.clear();
             page.FillTrayComboBox(nullptr, 0, &combo, &codes, 0, 0, 1, 1, 1, 0, nullptr, nullptr, 1, 0);
             EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 9, 25, 25})) << "no 8 before 25";
             combo.DestroyWindow();
         },
         // The questions between options, each forward answered Cancel (0, nothing changes) and OK (1, the
         // other option changes).
         [&](auto&) {
             CSampleOptionsPage& page = *Plain(harness);
             struct Case {
                 int (CSampleOptionsPage::*check)(int);
                 int value;
                 unsigned message;
                 OptionKey key;
                 const char* after;
             };
             const Case cases[] = {
                 {&CSampleOptionsPage::CheckColourModeVsApPE, 4, IDS_APPE_VS_COLOUR_MODE, key::BS_RIPMODE, "0"},
                 {&CSampleOptionsPage::CheckPrinterModeVsApPE, 5, IDS_APPE_VS_PRINTER_MODE, key::BS_RIPMODE,
                  "0"},
                 {&CSampleOptionsPage::CheckRgbCorrectionVsApPE, 2, IDS_APPE_VS_RGB, key::BS_RIPMODE, "0"},
                 {&CSampleOptionsPage::CheckNoiseReductionVsApPE, 2, IDS_NOISE_VS_APPE, key::BS_RIPMODE, "0"},
                 {&CSampleOptionsPage::CheckFormVsAuthentication, 1, IDS_AUTHENTICATION_VS_FORM, key::SP_VARIA,
                  "0"},
                 {&CSampleOptionsPage::CheckAuthenticationVsForm, 2, IDS_FORM_VS_AUTHENTICATION, key::OT_USEICC,
                  "0"},
             };
             for (const Case& c : cases) {
                 for (int answer : {IDCANCEL, IDOK}) {
                     ddb::CPrintOption* record = page.GetRecord();
                     SetOptionValue(record, "1", key::BS_RIPMODE);
                     SetOptionValue(record, "2", key::SP_VARIA);
                     SetOptionValue(record, "1", key::OT_USEICC);
                     const std::string before = GetOptionValue(record, c.key);
                     services.messageBoxes.clear();
                     services.AnswerMessageBox(answer);
                     EXPECT_EQ((page.*c.check)(c.value), answer == IDOK ? 1 : 0) << c.message;
                     ASSERT_EQ(services.messageBoxes.size(), 1u) << c.message;
                     EXPECT_EQ(services.messageBoxes[0].text.substr(0, 4),
                               platform::LoadResString(c.message).substr(0, 4))
                         << c.message;
                     EXPECT_EQ(GetOptionValue(record, c.key), answer == IDOK ? c.after : before) << c.message;
                 }
             }
             // A change that raises no question stands without one.
             services.messageBoxes.clear();
             EXPECT_EQ(page.CheckColourModeVsApPE(1), 1);
             EXPECT_EQ(page.CheckSpotColourSettings(), 1);
             EXPECT_TRUE(services.messageBoxes.empty());
         },
         PageHarness::PressCancel()});
}

} // namespace

namespace {

// The no-check mode's mark of an edit whose option flag is set: its page checks the edit although its own
// rule would skip it.
TEST(SamplePagesTest, NoCheckModeMarksAnEditWithItsFlagSet) {
    ScriptedServices services;
    PageHarness harness(SampleSheet(SheetMode_Printer, RecordWith({{key::OUT_COLT, "1"}})));
    harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kPlainType)); },
                 [&](auto& sheet) {
                     CSampleOptionsPage& page = *Plain(harness);
                     ddb::CPrintOption* record = page.GetRecord();
                     SetOptionFlag(record, key::MEMO_CMT, 2);
                     EXPECT_EQ(page.IsEditFlagMarked(key::MEMO_CMT), 0) << "only in the no-check mode";
                     sheet.m_NoConflictCheck = 1;
                     EXPECT_EQ(page.IsEditFlagMarked(key::MEMO_CMT), 1);
                     SetOptionFlag(record, key::MEMO_CMT, 1);
                     EXPECT_EQ(page.IsEditFlagMarked(key::MEMO_CMT), 0);
                     sheet.m_NoConflictCheck = 0;
                 },
                 PageHarness::PressCancel()});
}

// A sample page that says whether it leaves the copies unspecified (as the basic and paper pages do).
class CCopiesSamplePage : public CSampleOptionsPage {
public:
    explicit CCopiesSamplePage(int unspecified) : m_Unspecified(unspecified) {}
    int IsCopiesUnspecified() override { return m_Unspecified; }

private:
    int m_Unspecified;
};

// The sheet's result clears the copy count when the basic or the paper page leaves the copies unspecified,
// unless the host always gives copies; whichever page takes OK.
TEST(SamplePagesTest, ResultClearsTheCopyCountOfUnspecifiedCopies) {
    ScriptedServices services;
    struct Case {
        const char* name;
        int pageType;
        int unspecified;
        int alwaysSpecified;
        const char* stored;
    };
    const Case cases[] = {
        {"basic page, unspecified", PageType_Basic, 1, 0, "-1"},
        {"paper page, unspecified", PageType_Page, 1, 0, "-1"},
        {"basic page, specified", PageType_Basic, 0, 0, "7"},
        {"copies always specified", PageType_Basic, 1, 1, "7"},
        {"another page's answer is not asked", kPlainType, 1, 0, "7"},
    };
    for (const Case& c : cases) {
        PageHarness::Options options = SampleSheet(SheetMode_Printer, RecordWith({{key::PG_NUMBR, "7"}}));
        PageInfoPage page = PlainPage();
        page.PageType = c.pageType;
        options.pages = {page, MultiPage()};
        const int unspecified = c.unspecified;
        options.factories = {
            {c.pageType,
             [unspecified](const PageSlot&) { return std::make_unique<CCopiesSamplePage>(unspecified); }},
            {kMultiType, [](const PageSlot&) { return std::make_unique<CSampleMultiModePage>(); }}};
        PageHarness harness(options);
        harness.Sheet().m_CopiesAlwaysSpecified = c.alwaysSpecified;
        // OK on the other page: the result is the sheet's, not the copies page's.
        EXPECT_EQ(harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kMultiType)) << c.name; },
                               PageHarness::PressOk()}),
                  IDOK)
            << c.name;
        EXPECT_EQ(GetOptionValue(&harness.Working(), key::PG_NUMBR), c.stored) << c.name;
    }
}

} // namespace
