// The other-settings page on real controls under Wine: which items of the page information it lists, what
// a selected option shows, the value written into the record as soon as it is chosen, the noise-reduction
// question against APPE (both answers), rows that stay tied to their options when conditions change,
// restore defaults (values, not list positions), profile names of OT_ATRPRS, the per-option check states of
// the bulk-edit and force-write modes, and records with values the lists lack. Each table runs in one sheet;
// the working record is replaced between rows and the page shown again.
#include "../OtherSettingsResources.h"
#include "../PropOtherSettings.h"

#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/SamplePages.h"

#include "catalog/OptionDisplayText.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/test/ScriptedServices.h"
#include "resources/StringIds.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using pagetest::PageHarness;
using pagetest::WithValues;
using platform::ui::test::ScriptedServices;
using testsupport::Cp932;

constexpr int kOther = PageType_OtherSettings1;
constexpr int kStandIn = PageType_Memo;
constexpr int kModel = 15;

// The page's items: four listed options (one with a description, one lockable), an option shown only in the
// colour modes 1 and 3, an item of another kind, a hidden option, and the RIP-type label.
enum ItemId : int { kOverprint = 18400, kTrapping, kNoise, kConditional, kOtherKind, kHidden, kDeleteLock };

PageInfoItem Option(int id, OptionKey key, int visibility = 1) {
    PageInfoItem item = pagetest::Item(id, key, visibility);
    item.Caption = std::string("Caption ") + std::string(key);
    item.ControlKind = 13;
    return item;
}

PageInfoPage OtherPage(bool withOptions = true) {
    PageInfoPage page;
    page.Name = "Other";
    page.PageType = kOther;
    page.CaptionPath = "Other";
    page.Items = {pagetest::Item(IDC_OTHER_RIP_LABEL, "")};
    if (!withOptions)
        return page;
    PageInfoItem trapping = Option(kTrapping, key::OT_ATRAP);
    trapping.ExtraValue = static_cast<int>(IDS_FULL_WIDTH_COLON); // any text of the table as its description
    PageInfoItem conditional = Option(kConditional, key::OT_AUTOG);
    conditional.Conditions[0] = "CL_CMODE::1::3";
    conditional.DependencyRule = "19?1:0";
    PageInfoItem otherKind = Option(kOtherKind, key::OT_EGSMT);
    otherKind.ControlKind = 0;
    PageInfoItem locked = Option(kDeleteLock, key::OUT_LOCK);
    locked.ImpositionLock = 2;
    page.Items.insert(page.Items.end(), {Option(kOverprint, key::OT_IGOP), trapping, Option(kNoise, key::OUT_INR),
                                         conditional, otherKind, Option(kHidden, key::OT_HSOE, 0), locked});
    return page;
}

PageHarness::Options OtherSheet(SheetModeT mode, bool withOptions = true) {
    PageInfoPage standIn;
    standIn.Name = "Stand-in";
    standIn.PageType = kStandIn;
    standIn.CaptionPath = "Stand-in";
    standIn.Items = {pagetest::Item(IDC_SAMPLE_COLLATE, key::OUT_COLT)};
    PageHarness::Options options;
    options.mode = mode;
    options.model = kModel;
    options.pages = {standIn, OtherPage(withOptions)};
    options.factories = {{kStandIn, [](const PageSlot&) { return std::make_unique<CSampleOptionsPage>(); }},
                         {kOther, [](const PageSlot&) { return std::make_unique<CPropOtherSettings>(); }}};
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, kModel);
    options.defaults.m_Record = defaults.m_Record;
    SetDefaultSettings(options.record, kModel);
    SetOptionValue(&options.record, "0", key::CL_CMODE);
    return options;
}

CPropOtherSettings* Page(PageHarness& harness) {
    return harness.Page<CPropOtherSettings>(kOther);
}
HWND List(PageHarness& harness) {
    return ::GetDlgItem(Page(harness)->m_hWnd, IDC_OTHER_LIST);
}
int RowCount(PageHarness& harness) {
    return static_cast<int>(::SendMessageA(List(harness), LVM_GETITEMCOUNT, 0, 0));
}
std::string Cell(PageHarness& harness, int row, int column) {
    char buffer[512] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    ::SendMessageA(List(harness), LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
    return buffer;
}
// Selects the list row as the user does (the page hears LVN_ITEMCHANGED).
void SelectRow(PageHarness& harness, int row) {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(List(harness), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
}
int RowOf(PageHarness& harness, OptionKey key) {
    for (int row = 0; row < RowCount(harness); ++row)
        if (Cell(harness, row, 0) == std::string("Caption ") + std::string(key))
            return row;
    return -1;
}
std::string Shown(const ddb::CPrintOption& record, OptionKey key) {
    return GetOptionDisplayTextFromPrintOption(&record, key, 1, kModel);
}
void ShowOver(PageHarness& harness, const ddb::CPrintOption& record) {
    ASSERT_TRUE(harness.ShowPage(kStandIn));
    harness.Sheet().m_WorkingOption = record;
    harness.Sheet().m_ColourMode = sheet::RecordInt(record, key::CL_CMODE);
    // The stand-in shows the new record too, so that leaving it writes nothing.
    harness.Page<CPrintOptionPropPage>(kStandIn)->SendMessage(UM_RELOADPAGE);
    ASSERT_TRUE(harness.ShowPage(kOther));
}
HWND Control(PageHarness& harness, int id) {
    return ::GetDlgItem(Page(harness)->m_hWnd, id);
}
std::string TextOf(PageHarness& harness, int id) {
    char buffer[512] = {};
    ::GetWindowTextA(Control(harness, id), buffer, sizeof buffer);
    return buffer;
}

// Record in -> list rows: the listed items in page order, each with its value text; the conditional option
// only in the colour modes 1 and 3; other kinds and hidden items never.
TEST(OtherSettingsPageTest, RecordInListRows) {
    ScriptedServices services;
    struct Case {
        const char* name;
        ddb::CPrintOption record;
        std::vector<OptionKey> keys;
    };
    const Case cases[] = {
        {"ColourMode0",
         WithValues({{key::CL_CMODE, "0"}, {key::OT_IGOP, "1"}}, kModel),
         {key::OT_IGOP, key::OT_ATRAP, key::OUT_INR, key::OUT_LOCK}},
        {"ColourMode1",
         WithValues({{key::CL_CMODE, "1"}, {key::OUT_INR, "2"}}, kModel),
         {key::OT_IGOP, key::OT_ATRAP, key::OUT_INR, key::OT_AUTOG, key::OUT_LOCK}},
        // Values the lists lack show the catalog's text and never crash the page.
        {"OddValues",
         WithValues({{key::CL_CMODE, "3"}, {key::OT_IGOP, "77"}, {key::OUT_INR, "-1"}}, kModel),
         {key::OT_IGOP, key::OT_ATRAP, key::OUT_INR, key::OT_AUTOG, key::OUT_LOCK}},
    };
    PageHarness harness(OtherSheet(SheetMode_Printer));
    std::vector<PageHarness::Step> steps;
    for (const Case& c : cases)
        steps.push_back([&harness, &c](auto&) {
            SCOPED_TRACE(c.name);
            ShowOver(harness, c.record);
            ASSERT_EQ(RowCount(harness), static_cast<int>(c.keys.size()));
            for (int row = 0; row < RowCount(harness); ++row) {
                OptionKey key = c.keys[static_cast<std::size_t>(row)];
                EXPECT_EQ(Cell(harness, row, 0), std::string("Caption ") + std::string(key));
                EXPECT_EQ(Cell(harness, row, 1), Shown(c.record, key)) << key;
            }
            // Nothing selected: an empty, disabled value list, no caption and no description.
            EXPECT_FALSE(::IsWindowEnabled(Control(harness, IDC_OTHER_VALUE)));
            EXPECT_EQ(::SendMessageA(Control(harness, IDC_OTHER_VALUE), CB_GETCOUNT, 0, 0), 0);
            EXPECT_EQ(TextOf(harness, IDC_OTHER_CAPTION), "");
            EXPECT_EQ(TextOf(harness, IDC_OTHER_DESCRIPTION), "");
            ASSERT_TRUE(harness.ShowPage(kStandIn));
            EXPECT_EQ(std::memcmp(&harness.Working().m_Record, &c.record.m_Record, sizeof c.record.m_Record),
                      0)
                << "a visit changed the record";
        });
    steps.push_back(PageHarness::PressCancel());
    harness.Run(std::move(steps));
    EXPECT_TRUE(services.messageBoxes.empty());
}

// A selected option shows its caption with "：", its value list with the record's value selected (the first
// entry for a value the list lacks), its description; choosing an entry writes the value into the record at
// once and the list row shows it.
TEST(OtherSettingsPageTest, SelectedOptionAndChosenValue) {
    ScriptedServices services;
    const sheet::ChoiceMap onOff(key::OT_ATRAP, kModel);
    ASSERT_GE(onOff.Count(), 2);
    struct Case {
        const char* name;
        const char* value; // OT_ATRAP in the record
        int shownEntry;
        int chosenEntry;
    };
    const Case cases[] = {
        {"Off", "0", onOff.IndexOf(0), onOff.IndexOf(1)},
        {"On", "1", onOff.IndexOf(1), onOff.IndexOf(0)},
        {"ValueNotListed", "55", 0, 1},
    };
    PageHarness harness(OtherSheet(SheetMode_Printer));
    std::vector<PageHarness::Step> steps;
    for (const Case& c : cases)
        steps.push_back([&harness, &c, &onOff](auto&) {
            SCOPED_TRACE(c.name);
            const ddb::CPrintOption record = WithValues({{key::OT_ATRAP, c.value}}, kModel);
            ShowOver(harness, record);
            const int row = RowOf(harness, key::OT_ATRAP);
            ASSERT_GE(row, 0);
            SelectRow(harness, row);
            ASSERT_NE(Page(harness)->SelectedItem(), nullptr);
            EXPECT_EQ(Page(harness)->SelectedItem()->Item.OptionKey, key::OT_ATRAP);
            EXPECT_EQ(TextOf(harness, IDC_OTHER_CAPTION),
                      "Caption OT_ATRAP" + platform::LoadResString(IDS_FULL_WIDTH_COLON));
            EXPECT_EQ(TextOf(harness, IDC_OTHER_DESCRIPTION), platform::LoadResString(IDS_FULL_WIDTH_COLON));
            EXPECT_TRUE(::IsWindowEnabled(Control(harness, IDC_OTHER_VALUE)));
            EXPECT_EQ(::SendMessageA(Control(harness, IDC_OTHER_VALUE), CB_GETCOUNT, 0, 0), onOff.Count());
            EXPECT_EQ(pagetest::ComboIndex(Page(harness), IDC_OTHER_VALUE), c.shownEntry);
            // Selecting writes nothing.
            EXPECT_EQ(std::memcmp(&harness.Working().m_Record, &record.m_Record, sizeof record.m_Record), 0);

            pagetest::SelectCombo(Page(harness), IDC_OTHER_VALUE, c.chosenEntry);
            EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OT_ATRAP), onOff.ValueAt(c.chosenEntry))
                << "written at once";
            EXPECT_EQ(Cell(harness, row, 1), Shown(harness.Working(), key::OT_ATRAP));
            EXPECT_EQ(RowOf(harness, key::OT_ATRAP), row);
            EXPECT_EQ(Page(harness)->GetSelectedItem(), 1) << "the selection stays on its option";
            ASSERT_TRUE(harness.ShowPage(kStandIn));
            EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OT_ATRAP), onOff.ValueAt(c.chosenEntry));
        });
    steps.push_back(PageHarness::PressCancel());
    harness.Run(std::move(steps));
    EXPECT_TRUE(services.messageBoxes.empty());
}

// Noise reduction "写真のみ" while the RIP is APPE asks (19512): Cancel keeps OUT_INR and puts the list back;
// OK takes the value and turns the RIP to CPSI.
TEST(OtherSettingsPageTest, NoiseReductionAgainstApPE) {
    ScriptedServices services;
    const sheet::ChoiceMap noise(key::OUT_INR, kModel);
    const int photosOnly = noise.IndexOf(2);
    ASSERT_EQ(noise.ValueAt(photosOnly), 2);
    struct Case {
        const char* name;
        int answer;
        int noise;
        int rip;
    };
    const Case cases[] = {{"Cancel", IDCANCEL, 0, 1}, {"Ok", IDOK, 2, 0}};
    PageHarness harness(OtherSheet(SheetMode_Printer));
    std::vector<PageHarness::Step> steps;
    for (const Case& c : cases)
        steps.push_back([&harness, &c, &services, photosOnly, &noise](auto&) {
            SCOPED_TRACE(c.name);
            ShowOver(harness, WithValues({{key::CL_CMODE, "1"}, {key::OUT_INR, "0"}, {key::BS_RIPMODE, "1"}}, kModel));
            SelectRow(harness, RowOf(harness, key::OUT_INR));
            services.messageBoxes.clear();
            services.AnswerMessageBox(c.answer);
            pagetest::SelectCombo(Page(harness), IDC_OTHER_VALUE, photosOnly);
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(services.messageBoxes[0].text, platform::LoadResString(IDS_NOISE_VS_APPE));
            EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OUT_INR), c.noise);
            EXPECT_EQ(sheet::RecordInt(harness.Working(), key::BS_RIPMODE), c.rip);
            EXPECT_EQ(pagetest::ComboIndex(Page(harness), IDC_OTHER_VALUE), noise.IndexOf(c.noise));
            ASSERT_TRUE(harness.ShowPage(kStandIn));
            EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OUT_INR), c.noise);
        });
    steps.push_back(PageHarness::PressCancel());
    harness.Run(std::move(steps));
}

// A chosen value asks only the noise-reduction question; options whose values the framework asks about on
// other pages (the printer mode and the RGB correction against APPE, form printing against authentication)
// are taken as chosen here, with nothing else changed.
TEST(OtherSettingsPageTest, OnlyNoiseReductionAsks) {
    ScriptedServices services;
    struct Case {
        const char* name;
        OptionKey key;
        ddb::CPrintOption record;
        int chosen;
        unsigned question; // 0: none
        OptionKey other;   // an option the question would change, kept otherwise
        int otherValue;    // what it holds afterwards
    };
    const Case cases[] = {
        {"NoiseReductionUnderApPE", key::OUT_INR,
         WithValues({{key::CL_CMODE, "1"}, {key::OUT_INR, "0"}, {key::BS_RIPMODE, "1"}}, kModel), 2,
         IDS_NOISE_VS_APPE, key::BS_RIPMODE, 0},
        {"PrinterModeUnderApPE", key::CL_PMODE,
         WithValues({{key::CL_CMODE, "1"}, {key::CL_PMODE, "3"}, {key::BS_RIPMODE, "1"}}, kModel), 4, 0,
         key::BS_RIPMODE, 1},
        {"RgbCorrectionUnderApPE", key::CL_RGBMD,
         WithValues({{key::CL_CMODE, "1"}, {key::CL_RGBMD, "1"}, {key::BS_RIPMODE, "1"}}, kModel), 2, 0,
         key::BS_RIPMODE, 1},
        {"FormAgainstAuthentication", key::SP_VARIA,
         WithValues({{key::CL_CMODE, "1"}, {key::OT_USEICC, "1"}, {key::SP_VARIA, "0"}}, kModel), 2, 0,
         key::OT_USEICC, 1},
    };
    PageHarness::Options options = OtherSheet(SheetMode_Printer);
    int id = kDeleteLock;
    for (OptionKey key : {key::CL_PMODE, key::CL_RGBMD, key::SP_VARIA})
        options.pages[1].Items.push_back(Option(++id, key));
    PageHarness harness(std::move(options));
    std::vector<PageHarness::Step> steps;
    for (const Case& c : cases)
        steps.push_back([&harness, &c, &services](auto&) {
            SCOPED_TRACE(c.name);
            const sheet::ChoiceMap choices(c.key, kModel, 1);
            bool found = false;
            const int entry = choices.IndexOf(c.chosen, &found);
            ASSERT_TRUE(found);
            ShowOver(harness, c.record);
            const int row = RowOf(harness, c.key);
            ASSERT_GE(row, 0);
            SelectRow(harness, row);
            services.messageBoxes.clear();
            if (c.question != 0)
                services.AnswerMessageBox(IDOK);
            pagetest::SelectCombo(Page(harness), IDC_OTHER_VALUE, entry);
            ASSERT_EQ(services.messageBoxes.size(), c.question != 0 ? 1u : 0u);
            if (c.question != 0) {
                EXPECT_EQ(services.messageBoxes[0].text, platform::LoadResString(c.question));
            }
            EXPECT_EQ(sheet::RecordInt(harness.Working(), c.key), c.chosen);
            EXPECT_EQ(sheet::RecordInt(harness.Working(), c.other), c.otherValue);
        });
    steps.push_back(PageHarness::PressCancel());
    harness.Run(std::move(steps));
}

// Mended: a row whose option's conditions stop being met goes with its selection; the rows after it keep
// their own options, and the value list never edits another option than the selected one.
TEST(OtherSettingsPageTest, RowsStayTiedToTheirOptions) {
    ScriptedServices services;
    PageHarness harness(OtherSheet(SheetMode_Printer));
    harness.Run({[&](auto&) {
                     ShowOver(harness, WithValues({{key::CL_CMODE, "1"}, {key::OUT_LOCK, "0"}}, kModel));
                     ASSERT_EQ(RowCount(harness), 5);
                     SelectRow(harness, RowOf(harness, key::OT_AUTOG));
                     ASSERT_NE(Page(harness)->SelectedItem(), nullptr);
                     // Another page turns the colour mode to grayscale: the option is no longer listed.
                     SetOptionValue(&harness.Sheet().m_WorkingOption, "0", key::CL_CMODE);
                     harness.Sheet().m_ColourMode = 0;
                     Page(harness)->FillItemList();
                     Page(harness)->ShowSelectedItem();
                     EXPECT_EQ(RowCount(harness), 4);
                     EXPECT_EQ(Page(harness)->SelectedItem(), nullptr);
                     EXPECT_FALSE(::IsWindowEnabled(Control(harness, IDC_OTHER_VALUE)));
                     // The last row is still OUT_LOCK, and choosing on it edits OUT_LOCK.
                     const int lockRow = RowOf(harness, key::OUT_LOCK);
                     ASSERT_EQ(lockRow, 3);
                     SelectRow(harness, lockRow);
                     ASSERT_NE(Page(harness)->SelectedItem(), nullptr);
                     EXPECT_EQ(Page(harness)->SelectedItem()->Item.OptionKey, key::OUT_LOCK);
                     const sheet::ChoiceMap lock(key::OUT_LOCK, kModel);
                     const int autoDetect = sheet::RecordInt(harness.Working(), key::OT_AUTOG);
                     pagetest::SelectCombo(Page(harness), IDC_OTHER_VALUE, lock.IndexOf(1));
                     EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OUT_LOCK), 1);
                     EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OT_AUTOG), autoDetect);
                 },
                 // Loaded again over colour mode 1, the option is listed again and the check states are
                 // rebuilt to the items, not grown.
                 [&](auto&) {
                     ShowOver(harness, WithValues({{key::CL_CMODE, "1"}}, kModel));
                     EXPECT_EQ(RowCount(harness), 5);
                     EXPECT_EQ(Page(harness)->GetItems().size(), 5u);
                 },
                 PageHarness::PressCancel()});
    EXPECT_TRUE(services.messageBoxes.empty());
}

// Restore defaults sets every listed option to its default value (mended: as a value, not as a list
// position); an unset default takes the first entry's value.
TEST(OtherSettingsPageTest, RestoreDefaultsTakesDefaultValues) {
    ScriptedServices services;
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, kModel);
    PageHarness::Options options = OtherSheet(SheetMode_Printer);
    SetOptionValue(&defaults, "2", key::OUT_INR);
    SetOptionValue(&defaults, "-1", key::OT_IGOP);
    options.defaults.m_Record = defaults.m_Record;
    PageHarness harness(std::move(options));
    const sheet::ChoiceMap overprint(key::OT_IGOP, kModel);
    harness.Run(
        {[&](auto&) {
             ShowOver(harness,
                      WithValues({{key::OUT_INR, "1"}, {key::OT_IGOP, "1"}, {key::OT_ATRAP, "1"}, {key::OUT_LOCK, "1"}},
                                 kModel));
             pagetest::Click(Page(harness), IDC_PAGE_RESTORE_DEFAULTS);
             EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OUT_INR), 2);
             EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OT_IGOP), overprint.ValueAt(0));
             for (OptionKey key : {key::OT_ATRAP, key::OUT_LOCK})
                 EXPECT_EQ(sheet::RecordInt(harness.Working(), key), sheet::RecordInt(defaults, key)) << key;
             EXPECT_EQ(Cell(harness, RowOf(harness, key::OUT_INR), 1), Shown(harness.Working(), key::OUT_INR));
         },
         [&](auto&) {
             ASSERT_TRUE(harness.ShowPage(kStandIn));
             EXPECT_EQ(sheet::RecordInt(harness.Working(), key::OUT_INR), 2);
         },
         PageHarness::PressCancel()});
    EXPECT_TRUE(services.messageBoxes.empty());
}

// Profile names: the numbered entries take the names in order, the rest keep their numbered texts, the
// first entry ("しない") never matches.
TEST(OtherSettingsPageTest, ProfileNamesOfNumberedEntries) {
    ScriptedServices services;
    PageInfoPage page = OtherPage();
    page.Items.push_back(Option(18410, key::OT_ATRPRS));
    PageHarness::Options options = OtherSheet(SheetMode_Printer);
    options.pages[1] = page;
    PageHarness harness(std::move(options));
    const std::string format = platform::LoadResString(IDS_NUMBERED_EXTRA_SETTING_FILE);
    harness.Run({[&](auto&) {
                     ShowOver(harness, WithValues({{key::OT_ATRPRS, "2"}}, kModel));
                     const auto& items = Page(harness)->GetItems();
                     int index = -1;
                     for (std::size_t i = 0; i < items.size(); ++i)
                         if (items[i].Item.OptionKey == key::OT_ATRPRS)
                             index = static_cast<int>(i);
                     ASSERT_GE(index, 0);
                     const std::vector<std::string> before =
                         items[static_cast<std::size_t>(index)].ValueTexts;
                     ASSERT_GE(before.size(), 4u);
                     Page(harness)->SetItemTextsFromProfile(index, {"1-Alpha", "2-Beta"}, format);
                     const std::vector<std::string>& after =
                         items[static_cast<std::size_t>(index)].ValueTexts;
                     EXPECT_EQ(after[0], before[0]);
                     EXPECT_EQ(after[1], "1-Alpha");
                     EXPECT_EQ(after[2], "2-Beta");
                     EXPECT_EQ(after[3], before[3]);
                     EXPECT_EQ(after[3], platform::FormatPrintf(format, {3}));
                 },
                 PageHarness::PressCancel()});
}

// The check states: one bulk-edit check per listed option in the bulk-edit modes (none in the 1-bit TIFF
// bulk mode), one force-write state per option in the force-write modes; a selected option whose lock cell
// is 2 has a locked check. A page without options lists nothing.
TEST(OtherSettingsPageTest, CheckStatesPerSheetMode) {
    ScriptedServices services;
    struct Case {
        const char* name;
        SheetModeT mode;
        std::size_t bulk;
        std::size_t forceWrite;
    };
    const Case cases[] = {{"JobBulkEdit", SheetMode_JobBulkEdit, 4, 0},
                          {"OneBitBulkEdit", SheetMode_OneBitBulkEdit, 0, 0},
                          {"TempEdit", SheetMode_TempEdit, 0, 4},
                          {"JobEdit", SheetMode_JobEdit, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageHarness harness(OtherSheet(c.mode));
        harness.Run({[&](auto&) {
                         ASSERT_TRUE(harness.ShowPage(kOther));
                         EXPECT_EQ(Page(harness)->GetBulkChecks().size(), c.bulk);
                         EXPECT_EQ(Page(harness)->GetForceWriteStates().size(), c.forceWrite);
                         EXPECT_EQ(Page(harness)->IsCheckLocked(), 0);
                         SelectRow(harness, RowOf(harness, key::OUT_LOCK));
                         EXPECT_EQ(Page(harness)->IsCheckLocked(), 1);
                         SelectRow(harness, RowOf(harness, key::OT_IGOP));
                         EXPECT_EQ(Page(harness)->IsCheckLocked(), 0);
                         // Shown again, the states are rebuilt, not appended to.
                         ASSERT_TRUE(harness.ShowPage(kStandIn));
                         ASSERT_TRUE(harness.ShowPage(kOther));
                         EXPECT_EQ(Page(harness)->GetBulkChecks().size(), c.bulk);
                         EXPECT_EQ(Page(harness)->GetForceWriteStates().size(), c.forceWrite);
                     },
                     PageHarness::PressCancel()});
    }
    PageHarness empty(OtherSheet(SheetMode_Printer, false));
    empty.Run({[&](auto&) {
                   ASSERT_TRUE(empty.ShowPage(kOther));
                   EXPECT_EQ(RowCount(empty), 0);
                   EXPECT_FALSE(::IsWindowEnabled(Control(empty, IDC_OTHER_VALUE)));
                   EXPECT_EQ(::SendMessageA(Control(empty, IDC_OTHER_VALUE), CB_GETCOUNT, 0, 0), 0);
                   EXPECT_EQ(TextOf(empty, IDC_OTHER_CAPTION), "");
               },
               PageHarness::PressCancel()});
    EXPECT_TRUE(services.messageBoxes.empty());
}

} // namespace
