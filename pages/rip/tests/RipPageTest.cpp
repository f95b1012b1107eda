// The RIP page on real controls under Wine, each case table in one sheet: what a record shows, what a click
// stores, the APPE questions of one click taken all or nothing, the spot-colour check of CPSI, and the enable
// rules by sheet mode, sheet flags and attached job. (That a visit changes nothing is the invariant table's.)
#include "../PropRIP.h"
#include "../RipResources.h"
#include "sheet/pagetest/PageSheet.h"

#include "catalog/ValueTexts.h"
#include "device/JobRecords.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionFlags.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/PageBindings.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

class RipPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(RipPage, RecordShowsInTheControls) {
    struct Case {
        Values values;
        int cpsi, appe, parallel;
        int colourMode; // whose name the label shows
    };
    const std::vector<Case> cases = {
        {{{key::BS_RIPMODE, "-1"}, {key::BS_PRLRIP, "-1"}}, BST_CHECKED, BST_UNCHECKED, BST_CHECKED, 1},
        {{{key::BS_RIPMODE, "0"}, {key::BS_PRLRIP, "0"}, {key::CL_CMODE, "3"}},
         BST_CHECKED,
         BST_UNCHECKED,
         BST_UNCHECKED,
         3},
        {{{key::BS_RIPMODE, "1"}, {key::BS_PRLRIP, "1"}, {key::CL_CMODE, "0"}},
         BST_UNCHECKED,
         BST_CHECKED,
         BST_CHECKED,
         0},
        // Only the unset kind shows CPSI; another kind checks neither radio.
        {{{key::BS_RIPMODE, "7"}, {key::BS_PRLRIP, "5"}, {key::CL_CMODE, "-1"}},
         BST_UNCHECKED,
         BST_UNCHECKED,
         BST_CHECKED,
         1},
    };
    PageSheet<CPropRIP> sheet(SheetMode_Printer, PageType_RIP, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropRIP& page, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.values.front().second);
                sheet.Reload(With(c.values));
                EXPECT_EQ(Checked(p, IDC_RIP_CPSI), c.cpsi);
                EXPECT_EQ(Checked(p, IDC_RIP_APPE), c.appe);
                EXPECT_EQ(Checked(p, IDC_RIP_PARALLEL), c.parallel);
                EXPECT_EQ(page.LoadRipMode(), c.appe == BST_CHECKED ? 1 : c.cpsi == BST_CHECKED ? 0 : -1);
                const std::string label = platform::LoadResString(IDS_SELECTED_COLOUR_MODE) +
                                          GetValueText_CL_CMODE(c.colourMode, 13);
                EXPECT_EQ(Text(p, IDC_RIP_COLOUR_MODE_LABEL), label);
            }
        },
        PSBTN_CANCEL);
}

// A click stores the clicked kind; the parallel box stores 0/1. An unset value that nobody changed stays
// unset (the page shows CPSI and a ticked box for it, and a visit writes nothing). The factory defaults hold
// nothing that APPE asks about.
TEST_F(RipPage, ClicksStoreAndUntouchedValuesStay) {
    struct Case {
        Values values;
        int click; // 0: none
        int ripOut, parallelOut;
    };
    const std::vector<Case> cases = {
        {{{key::BS_RIPMODE, "-1"}, {key::BS_PRLRIP, "-1"}}, 0, -1, -1},
        {{{key::BS_RIPMODE, "0"}, {key::BS_PRLRIP, "0"}}, IDC_RIP_APPE, 1, 0},
        {{{key::BS_RIPMODE, "1"}, {key::BS_PRLRIP, "1"}}, IDC_RIP_CPSI, 0, 1},
        // CPSI shows already: the click changes nothing shown, so nothing is written.
        {{{key::BS_RIPMODE, "-1"}, {key::BS_PRLRIP, "-1"}}, IDC_RIP_CPSI, -1, -1},
        {{{key::BS_RIPMODE, "0"}, {key::BS_PRLRIP, "0"}}, IDC_RIP_PARALLEL, 0, 1},
        {{{key::BS_RIPMODE, "0"}, {key::BS_PRLRIP, "-1"}}, IDC_RIP_PARALLEL, 0, 0},
    };
    PageSheet<CPropRIP> sheet(SheetMode_Printer, PageType_RIP, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropRIP&, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.click);
                sheet.Reload(With(c.values, WithValues({{key::CL_SPOTM, "1"}, {key::CL_SCNU, "1"}})));
                if (c.click != 0)
                    ClickButton(p, c.click);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::BS_RIPMODE), c.ripOut);
                EXPECT_EQ(Value(sheet.Record(), key::BS_PRLRIP), c.parallelOut);
            }
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// Choosing APPE over colour mode 4, printer mode 4, RGB correction 2 and noise reduction "写真のみ" asks
// three questions (colour and printer mode together, then RGB correction, then noise reduction). Every answer
// agreed: all of them change and APPE stands. One declined, the first or a later one: the record keeps every
// option as it was before the click, RIP kind included, and the radios show CPSI again.
TEST_F(RipPage, ApPEQuestionsOfOneClickAreAllOrNothing) {
    const Values conflicting = {{key::BS_RIPMODE, "0"}, {key::CL_CMODE, "4"}, {key::CL_PMODE, "4"},
                                {key::CL_RGBMD, "2"},   {key::OUT_INR, "2"},  {key::BS_PRLRIP, "0"}};
    struct Case {
        std::vector<int> answers;
        bool agreed;
    };
    const std::vector<Case> cases = {
        {{IDOK, IDOK, IDOK}, true},
        {{IDCANCEL}, false},
        {{IDOK, IDCANCEL}, false},
        {{IDOK, IDOK, IDCANCEL}, false},
    };
    PageSheet<CPropRIP> sheet(SheetMode_Printer, PageType_RIP, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropRIP& page, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.answers.size());
                const ddb::CPrintOption before = With(conflicting, WithValues({}));
                sheet.Reload(before);
                sheet.Sheet().m_ColourMode = 4;
                services.messageBoxes.clear();
                for (int answer : c.answers)
                    services.AnswerMessageBox(answer);
                ClickButton(p, IDC_RIP_APPE);
                EXPECT_EQ(services.messageBoxes.size(), c.answers.size());
                EXPECT_TRUE(services.AllAnswersUsed());
                // The record the page edits, before anything is stored.
                const ddb::CPrintOption& working = *page.GetRecord();
                if (c.agreed) {
                    EXPECT_EQ(Checked(p, IDC_RIP_APPE), BST_CHECKED);
                    EXPECT_EQ(Value(working, key::CL_CMODE), 1);
                    EXPECT_EQ(Value(working, key::CL_PMODE), 3);
                    EXPECT_EQ(Value(working, key::CL_RGBMD), 1);
                    EXPECT_EQ(Value(working, key::OUT_INR), 0);
                    EXPECT_EQ(sheet.Sheet().m_ColourMode, 1);
                    EXPECT_FALSE(Enabled(p, IDC_RIP_PARALLEL));
                } else {
                    EXPECT_EQ(Checked(p, IDC_RIP_CPSI), BST_CHECKED);
                    EXPECT_EQ(Checked(p, IDC_RIP_APPE), BST_UNCHECKED);
                    EXPECT_TRUE(SameBytes(working, before));
                    EXPECT_EQ(sheet.Sheet().m_ColourMode, 4);
                    EXPECT_EQ(page.GetPendingFocus(), IDC_RIP_CPSI);
                }
                ASSERT_TRUE(sheet.Confirm());
                if (c.agreed) {
                    EXPECT_EQ(Value(sheet.Record(), key::BS_RIPMODE), 1);
                    EXPECT_EQ(Value(sheet.Record(), key::CL_CMODE), 1);
                    EXPECT_EQ(Value(sheet.Record(), key::CL_PMODE), 3);
                    EXPECT_EQ(Value(sheet.Record(), key::CL_RGBMD), 1);
                    EXPECT_EQ(Value(sheet.Record(), key::OUT_INR), 0);
                } else {
                    EXPECT_TRUE(SameBytes(sheet.Record(), before));
                }
            }
        },
        PSBTN_CANCEL);
}

// The page information with the image-settings items (OT_IMGS) preset to force-write for colour mode 3 only
// under imposition: a change to that mode shows as the option's preset flag.
const std::string& ImageSettingsPageInfo() {
    static const std::string path = [] {
        PageInfoEditor file = PageInfoEditor::Of(PageInfoCopy());
        for (PageInfoEditor::Row& row : file.Rows())
            if (PageInfoEditor::IsItemRow(row) && row[0] == "P" &&
                PageInfoEditor::Cell(row, PageInfoCell::OptionKey) == key::OT_IMGS) {
                PageInfoEditor::Cell(row, PageInfoCell::ColorModes) = "2";     // CL_CMODE 3
                PageInfoEditor::Cell(row, PageInfoCell::ImpositionLock) = "2"; // force-write
            }
        return file.Write("POptUI_PageInfo_ImageSettings");
    }();
    return path;
}

// In the build-option mode with imposition on, every click on APPE brings the image settings in line with
// the sheet's colour mode afterwards, whether its questions were agreed to, declined or not asked: OT_IMGS
// takes its preset flag where its items name the colour mode (here only 3), and a value the colour mode does
// not allow gives way to the default. APPE over colour mode 4 asks to change it to 3: agreed, the flag
// follows the new mode; declined, mode 4 stays, which no item names. A click on CPSI, or imposition off,
// leaves both as they are.
TEST_F(RipPage, EveryApPEClickUpdatesTheImageSettings) {
    constexpr int kUnlistedImageSettings = 999;
    struct Case {
        const char* name;
        Values values;
        int click;
        int answer; // 0: no question
        int colourMode, printerMode;
        bool apPE;   // the APPE radio checked after the click
        bool preset; // OT_IMGS has its preset flag
        bool reset;  // OT_IMGS has the default value
    };
    const std::vector<Case> cases = {
        {"printer mode question declined",
         {{key::CL_CMODE, "3"}, {key::CL_PMODE, "4"}},
         IDC_RIP_APPE,
         IDCANCEL,
         3,
         4,
         false,
         true,
         true},
        {"printer mode question agreed, colour mode stays",
         {{key::CL_CMODE, "3"}, {key::CL_PMODE, "4"}},
         IDC_RIP_APPE,
         IDOK,
         3,
         3,
         true,
         true,
         true},
        {"no question",
         {{key::CL_CMODE, "3"}, {key::CL_PMODE, "3"}},
         IDC_RIP_APPE,
         0,
         3,
         3,
         true,
         true,
         true},
        {"colour mode question agreed",
         {{key::CL_CMODE, "4"}, {key::CL_PMODE, "3"}},
         IDC_RIP_APPE,
         IDOK,
         3,
         3,
         true,
         true,
         true},
        {"colour mode question declined",
         {{key::CL_CMODE, "4"}, {key::CL_PMODE, "3"}},
         IDC_RIP_APPE,
         IDCANCEL,
         4,
         3,
         false,
         false,
         true},
        {"no question, a colour mode no item names",
         {{key::CL_CMODE, "1"}, {key::CL_PMODE, "3"}},
         IDC_RIP_APPE,
         0,
         1,
         3,
         true,
         false,
         true},
        {"CPSI clicked",
         {{key::BS_RIPMODE, "1"}, {key::CL_CMODE, "3"}, {key::CL_PMODE, "3"}},
         IDC_RIP_CPSI,
         0,
         3,
         3,
         false,
         false,
         false},
        {"imposition off",
         {{key::OUT_IMPO, "0"}, {key::CL_CMODE, "3"}, {key::CL_PMODE, "4"}},
         IDC_RIP_APPE,
         IDCANCEL,
         3,
         4,
         false,
         false,
         false},
    };
    const ddb::CPrintOption defaults = WithValues({});
    const int defaultImageSettings = Value(defaults, key::OT_IMGS);
    ASSERT_NE(defaultImageSettings, kUnlistedImageSettings);
    PageSheet<CPropRIP> sheet(SheetMode_BuildOpt, PageType_RIP, WithValues({}), 13, ImageSettingsPageInfo());
    sheet.Run(
        [&](CPropRIP& page, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                ddb::CPrintOption record =
                    With(c.values, WithValues({{key::BS_RIPMODE, "0"},
                                               {key::OUT_IMPO, "1"},
                                               {key::CL_SPOTM, "1"},
                                               {key::CL_SCNU, "1"},
                                               {key::OT_IMGS, std::to_string(kUnlistedImageSettings)}}));
                sheet.Reload(record);
                sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // a reload takes the host's defaults
                sheet.Sheet().m_ColourMode = Value(record, key::CL_CMODE);
                const int flagBefore = GetOptionFlag(page.GetRecord(), key::OT_IMGS);
                ASSERT_NE(flagBefore, 2);
                ASSERT_EQ(Value(*page.GetRecord(), key::OT_IMGS), kUnlistedImageSettings);
                services.messageBoxes.clear();
                if (c.answer != 0)
                    services.AnswerMessageBox(c.answer);
                ClickButton(p, c.click);
                EXPECT_EQ(services.messageBoxes.size(), c.answer != 0 ? 1u : 0u);
                EXPECT_TRUE(services.AllAnswersUsed());
                EXPECT_EQ(Checked(p, IDC_RIP_APPE), c.apPE ? BST_CHECKED : BST_UNCHECKED);
                // The record the page edits, right after the click.
                const ddb::CPrintOption& working = *page.GetRecord();
                EXPECT_EQ(sheet.Sheet().m_ColourMode, c.colourMode);
                EXPECT_EQ(Value(working, key::CL_CMODE), c.colourMode);
                EXPECT_EQ(Value(working, key::CL_PMODE), c.printerMode);
                EXPECT_EQ(GetOptionFlag(&working, key::OT_IMGS), c.preset ? 2 : flagBefore);
                EXPECT_EQ(Value(working, key::OT_IMGS),
                          c.reset ? defaultImageSettings : kUnlistedImageSettings);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::BS_RIPMODE), c.apPE ? 1 : 0);
                EXPECT_EQ(GetOptionFlag(&sheet.Record(), key::OT_IMGS), c.preset ? 2 : flagBefore);
                EXPECT_EQ(Value(sheet.Record(), key::OT_IMGS),
                          c.reset ? defaultImageSettings : kUnlistedImageSettings);
            }
        },
        PSBTN_CANCEL);
}

// A record that already holds APPE asks again at a click on APPE only where something stands against it.
TEST_F(RipPage, ApPEOverCompatibleOptionsAsksNothing) {
    PageSheet<CPropRIP> sheet(SheetMode_Printer, PageType_RIP,
                              WithValues({{key::BS_RIPMODE, "0"}, {key::CL_CMODE, "3"}, {key::CL_PMODE, "3"}}));
    sheet.Run([&](CPropRIP&, HWND p) { ClickButton(p, IDC_RIP_APPE); });
    EXPECT_TRUE(services.messageBoxes.empty());
    EXPECT_EQ(Value(sheet.Record(), key::BS_RIPMODE), 1);
    EXPECT_EQ(Value(sheet.Record(), key::CL_CMODE), 3);
}

// CPSI is checked against the spot-colour settings (spot correction off against CMYK adjustment of spot
// colours off): OK takes the default spot correction, Cancel puts APPE back with the focus on its radio.
TEST_F(RipPage, CpsiAgainstSpotColourSettingsAsksBothWays) {
    PageSheet<CPropRIP> sheet(SheetMode_Printer, PageType_RIP, ddb::CPrintOption{});
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, 13);
    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
    const int defaultSpot = Value(defaults, key::CL_SPOTM);
    ASSERT_NE(defaultSpot, 0);
    sheet.Run(
        [&](CPropRIP& page, HWND p) {
            for (int answer : {IDOK, IDCANCEL}) {
                SCOPED_TRACE(answer);
                services.messageBoxes.clear();
                services.AnswerMessageBox(answer);
                sheet.Reload(WithValues({{key::BS_RIPMODE, "1"}, {key::CL_SPOTM, "0"}, {key::CL_SCNU, "0"}}));
                sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // a reload takes the host's defaults
                ClickButton(p, IDC_RIP_CPSI);
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_EQ(Checked(p, IDC_RIP_CPSI), answer == IDOK ? BST_CHECKED : BST_UNCHECKED);
                EXPECT_EQ(Checked(p, IDC_RIP_APPE), answer == IDOK ? BST_UNCHECKED : BST_CHECKED);
                if (answer != IDOK) {
                    EXPECT_EQ(page.GetPendingFocus(), IDC_RIP_APPE);
                    EXPECT_EQ(::GetFocus(), ::GetDlgItem(p, IDC_RIP_APPE));
                }
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::BS_RIPMODE), answer == IDOK ? 0 : 1);
                EXPECT_EQ(Value(sheet.Record(), key::CL_SPOTM), answer == IDOK ? defaultSpot : 0);
            }
        },
        PSBTN_CANCEL);
}

// A record with APPE on a sheet where APPE may not be chosen: its radio is disabled and checked. A click on
// CPSI clears it (the system's radio leaves a disabled button checked), the spot-colour check runs, and OK
// stores CPSI.
TEST_F(RipPage, CpsiClickedWhileApPEIsDisabledClearsIt) {
    PageSheet<CPropRIP> sheet(SheetMode_Printer, PageType_RIP, ddb::CPrintOption{});
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, 13);
    sheet.Sheet().m_HostFlag4 = 0;
    sheet.Run([&](CPropRIP&, HWND p) {
        services.AnswerMessageBox(IDOK);
        sheet.Reload(WithValues({{key::BS_RIPMODE, "1"}, {key::CL_SPOTM, "0"}, {key::CL_SCNU, "0"}}));
        sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
        ASSERT_FALSE(Enabled(p, IDC_RIP_APPE));
        ASSERT_EQ(Checked(p, IDC_RIP_APPE), BST_CHECKED);
        ClickButton(p, IDC_RIP_CPSI);
        EXPECT_EQ(services.messageBoxes.size(), 1u) << "the spot-colour check";
        EXPECT_EQ(Checked(p, IDC_RIP_CPSI), BST_CHECKED);
        EXPECT_EQ(Checked(p, IDC_RIP_APPE), BST_UNCHECKED);
    });
    EXPECT_EQ(Value(sheet.Record(), key::BS_RIPMODE), 0);
    EXPECT_EQ(Value(sheet.Record(), key::CL_SPOTM), Value(defaults, key::CL_SPOTM));
}

// A RIP kind of no button (2) checks neither radio. A click refused checks the other radio, whatever the
// radios showed: APPE refused at its question shows CPSI, which OK stores (0); CPSI refused by the
// spot-colour check shows APPE, which OK stores (1).
TEST_F(RipPage, RefusedClickOverAKindOfNoButtonChecksTheOther) {
    struct Case {
        const char* name;
        Values values;
        int click;
        int cpsi, appe;
        int stored;
    };
    const std::vector<Case> cases = {
        {"APPE refused",
         {{key::CL_CMODE, "4"}, {key::CL_PMODE, "4"}},
         IDC_RIP_APPE,
         BST_CHECKED,
         BST_UNCHECKED,
         0},
        {"CPSI refused",
         {{key::CL_SPOTM, "0"}, {key::CL_SCNU, "0"}},
         IDC_RIP_CPSI,
         BST_UNCHECKED,
         BST_CHECKED,
         1},
    };
    PageSheet<CPropRIP> sheet(SheetMode_Printer, PageType_RIP, ddb::CPrintOption{});
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, 13);
    sheet.Run(
        [&](CPropRIP&, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                Values values = c.values;
                values.emplace_back(key::BS_RIPMODE, "2");
                sheet.Reload(WithValues(values));
                sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
                sheet.Sheet().m_ColourMode = Value(sheet.Sheet().m_WorkingOption, key::CL_CMODE);
                ASSERT_EQ(Checked(p, IDC_RIP_CPSI), BST_UNCHECKED);
                ASSERT_EQ(Checked(p, IDC_RIP_APPE), BST_UNCHECKED);
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDCANCEL);
                ClickButton(p, c.click);
                EXPECT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_TRUE(services.AllAnswersUsed());
                EXPECT_EQ(Checked(p, IDC_RIP_CPSI), c.cpsi);
                EXPECT_EQ(Checked(p, IDC_RIP_APPE), c.appe);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::BS_RIPMODE), c.stored);
            }
        },
        PSBTN_CANCEL);
}

// The printer's own page information gives the parallel-RIP box the visibility cell 3, which leaves it as the
// template has it: hidden. Hidden, it still follows the RIP kind in its enabled state, and BS_PRLRIP stays as
// the record has it whichever kind is chosen.
TEST_F(RipPage, ParallelBoxStaysHiddenOverThePrintersFile) {
    struct Case {
        Values values;
        int click; // 0: none
        bool enabled;
        int parallelOut;
    };
    const std::vector<Case> cases = {
        {{{key::BS_RIPMODE, "0"}, {key::BS_PRLRIP, "0"}}, 0, true, 0},
        {{{key::BS_RIPMODE, "0"}, {key::BS_PRLRIP, "1"}}, IDC_RIP_APPE, false, 1},
        {{{key::BS_RIPMODE, "1"}, {key::BS_PRLRIP, "0"}}, IDC_RIP_CPSI, true, 0},
        {{{key::BS_RIPMODE, "1"}, {key::BS_PRLRIP, "1"}}, 0, false, 1},
        {{{key::BS_RIPMODE, "-1"}, {key::BS_PRLRIP, "-1"}}, IDC_RIP_APPE, false, -1},
    };
    PageSheet<CPropRIP> sheet(SheetMode_Printer, PageType_RIP, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropRIP&, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.values[1].second << " click " << c.click);
                sheet.Reload(With(c.values, WithValues({{key::CL_SPOTM, "1"}, {key::CL_SCNU, "1"}})));
                EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(p, IDC_RIP_PARALLEL)));
                if (c.click != 0)
                    ClickButton(p, c.click);
                EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(p, IDC_RIP_PARALLEL)));
                EXPECT_EQ(Enabled(p, IDC_RIP_PARALLEL), c.enabled);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::BS_PRLRIP), c.parallelOut);
            }
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// The enable rules: building edit disables every control; the sheet's APPE flag, an attached job of another
// format than PDF or JDF (outside template editing) and an edited job disable APPE; the parallel box follows
// the CPSI radio outside template editing and restricted editing. One sheet per mode; the flags and the job
// of a case are given to the open sheet and the page attaches the job again.
TEST_F(RipPage, EnableRulesBySheetAndJob) {
    struct Case {
        int apPESelectable;
        int restricted;
        int jobFormat; // -1: no job
        int jobEdited;
        int ripMode;
        bool cpsi, appe, parallel;
    };
    const std::vector<std::pair<SheetModeT, std::vector<Case>>> modes = {
        {SheetMode_Printer,
         {{1, 0, -1, 0, 0, true, true, true},
          {1, 0, -1, 0, 1, true, true, false},
          {0, 0, -1, 0, 1, true, false, false},
          {0, 0, -1, 0, 0, true, false, true}}},
        {SheetMode_JobEdit,
         {{1, 0, 2, 0, 0, true, true, true},
          {1, 0, 12, 0, 0, true, true, true},
          {1, 0, 5, 0, 0, true, false, true},
          {1, 0, 2, 1, 0, true, false, true}}},
        // Template editing leaves the parallel box as the item rules set it: the printer's file leaves it as
        // the template has it (hidden, enabled), and the rules enable no control in this mode.
        {SheetMode_TempEdit, {{1, 0, 5, 0, 0, true, true, true}, {1, 0, 2, 1, 0, true, false, true}}},
        {SheetMode_BuildEdit, {{1, 0, 2, 0, 0, false, false, false}}},
    };
    for (const auto& [mode, cases] : modes) {
        PageSheet<CPropRIP> sheet(mode, PageType_RIP, WithValues({}));
        sheet.Run(
            [&](CPropRIP& page, HWND p) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(testing::Message() << "mode " << mode << " job " << c.jobFormat << " edited "
                                                    << c.jobEdited << " APPE flag " << c.apPESelectable);
                    ddb::CJobInfo job;
                    job.m_Head.m_DocumentFormat = c.jobFormat;
                    job.m_Head.m_ControlsLockedFlag = static_cast<std::uint8_t>(c.jobEdited);
                    sheet.Sheet().m_HostFlag4 = c.apPESelectable;
                    sheet.Sheet().m_HostFlag1 = c.restricted;
                    sheet.Sheet().m_EditedJob = c.jobFormat >= 0 ? &job : nullptr;
                    page.AttachJobInfo();
                    sheet.Reload(WithValues({{key::BS_RIPMODE, std::to_string(c.ripMode).c_str()}}));
                    EXPECT_EQ(Enabled(p, IDC_RIP_CPSI), c.cpsi);
                    EXPECT_EQ(Enabled(p, IDC_RIP_APPE), c.appe);
                    EXPECT_EQ(Enabled(p, IDC_RIP_PARALLEL), c.parallel);
                    EXPECT_EQ(Checked(p, IDC_RIP_APPE), c.ripMode == 1 ? BST_CHECKED : BST_UNCHECKED);
                    sheet.Sheet().m_EditedJob = nullptr;
                    page.AttachJobInfo();
                }
            },
            PSBTN_CANCEL);
    }
}

} // namespace
