// The two-colour press simulation page on real controls under Wine, each case table in one sheet: the pane by
// colour mode with its label, what a record shows and the controls store (texts of 64 and 512 bytes), the
// check against special toner (on a click, and when the page is left), and the select buttons against the
// test library. (That a visit changes nothing is the invariant table's.)
#include "../Prop2CPressSim.h"
#include "../PressSimResources.h"
#include "../../substitution/tests/OutsideDialogTestFolder.h"
#include "sheet/pagetest/PageSheet.h"

#include "catalog/ValueTexts.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionFlags.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/PageBindings.h"
#include "sheet/pagetest/PageHarness.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using outsidetest::OutsideLibraryFolder;
using outsidetest::ScopedOutsideScript;

HWND PaneOf(CProp2CPressSim& page) {
    CWnd* pane = page.GetPane(page.GetCurrentPane());
    return pane != nullptr ? pane->m_hWnd : nullptr;
}

class PressSimPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// Greyscale shows the pane without options, with its note; an unset colour mode shows the settings with an
// empty mode name. Nothing is stored from the greyscale pane.
TEST_F(PressSimPage, PaneAndLabelByColourMode) {
    const std::string head = platform::LoadResString(IDS_SELECTED_COLOUR_MODE);
    struct Case {
        int mode;
        int pane;
        std::string label;
    };
    const std::vector<Case> cases = {
        {0, 1,
         head + platform::FormatPrintf(platform::LoadResString(IDS_NO_OPTIONS_FOR_COLOUR_MODE),
                                       {GetValueText_CL_CMODE(0, 13)})},
        {-1, 0, head},
        {3, 0, head + GetValueText_CL_CMODE(3, 13)},
    };
    const ddb::CPrintOption record = WithValues({{key::OT_2CPSM, "-1"}, {key::OT_2CPS_C, "7"}});
    PageSheet<CProp2CPressSim> sheet(SheetMode_Printer, PageType_2CPressSim, record);
    sheet.Run(
        [&](CProp2CPressSim& page, HWND) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.mode);
                ASSERT_TRUE(sheet.LeavePage());
                sheet.Load(record);
                sheet.Sheet().m_ColourMode = c.mode;
                ASSERT_TRUE(sheet.ShowPage());
                EXPECT_EQ(page.GetCurrentPane(), c.pane);
                EXPECT_EQ(
                    Text(PaneOf(page), c.pane == 1 ? IDC_PRESSIM_NO_OPTIONS_LABEL : IDC_PRESSIM_MODE_LABEL),
                    c.label);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), record));
            }
        },
        PSBTN_CANCEL);
}

// In the build-option mode a special colour kind (1, 3 or 4) stands in for greyscale while the record's
// colour mode flag is clear: the settings pane shows, but its label still names the sheet's colour mode, not
// the kind. Outside that mode, or with another kind or the flag set, greyscale shows the pane without
// options.
TEST_F(PressSimPage, LabelNamesTheSheetsColourModeWhateverTheColourKind) {
    const std::string head = platform::LoadResString(IDS_SELECTED_COLOUR_MODE);
    const auto settingsLabel = [&](int mode) { return head + GetValueText_CL_CMODE(mode, 13); };
    const auto noOptionsLabel = [&](int mode) {
        return head + platform::FormatPrintf(platform::LoadResString(IDS_NO_OPTIONS_FOR_COLOUR_MODE),
                                             {GetValueText_CL_CMODE(mode, 13)});
    };
    struct Case {
        const char* name;
        int colourKind;
        int colourMode; // the sheet's
        int modeFlag;   // the record's CL_CMODE flag: 1 clear, 2 set
        int pane;
        std::string label;
    };
    const std::vector<std::pair<SheetModeT, std::vector<Case>>> modes = {
        {SheetMode_BuildOpt,
         {{"kind 3 over greyscale", 3, 0, 1, 0, settingsLabel(0)},
          {"kind 4 over greyscale", 4, 0, 1, 0, settingsLabel(0)},
          {"kind 1 over greyscale", 1, 0, 1, 0, settingsLabel(0)},
          {"kind 3, the colour mode flag set", 3, 0, 2, 1, noOptionsLabel(0)},
          {"kind 2 is not special", 2, 0, 1, 1, noOptionsLabel(0)},
          {"kind 3 beside colour mode 3", 3, 3, 1, 0, settingsLabel(3)},
          {"kind 3 beside no colour mode", 3, -1, 1, 0, head}}},
        {SheetMode_Printer, {{"kind 3 over greyscale in the printer mode", 3, 0, 1, 1, noOptionsLabel(0)}}},
    };
    for (const auto& [mode, cases] : modes) {
        PageSheet<CProp2CPressSim> sheet(mode, PageType_2CPressSim, WithValues({}));
        sheet.Run(
            [&](CProp2CPressSim& page, HWND) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(c.name);
                    ASSERT_TRUE(sheet.LeavePage());
                    ddb::CPrintOption record = WithValues({{key::CL_CMODE, std::to_string(c.colourMode)}});
                    SetOptionFlag(&record, key::CL_CMODE, c.modeFlag);
                    sheet.Load(record);
                    sheet.Sheet().m_ColourMode = c.colourMode;
                    sheet.Sheet().SetColourKind(c.colourKind);
                    ASSERT_TRUE(sheet.ShowPage());
                    EXPECT_EQ(page.GetCurrentPane(), c.pane);
                    EXPECT_EQ(Text(PaneOf(page),
                                   c.pane == 1 ? IDC_PRESSIM_NO_OPTIONS_LABEL : IDC_PRESSIM_MODE_LABEL),
                              c.label);
                }
            },
            PSBTN_CANCEL);
    }
}

// The greyscale pane's notes give back the room a check column makes, once, when that pane is first shown:
// each moves back only by what the column pushed it, so both end where the template places them. The
// RIP-type label, a page-information item, was pushed 50 pixels right and 10 down, 38 down when the page has
// check-column boxes (made with the settings pane: shown first); the colour-mode note, which no item places,
// was not pushed and stays, below the RIP-type label and clear of it (moved up as the RIP-type label was, it
// would cover that label's line). A sheet per row (its mode or page information differs).
TEST_F(PressSimPage, NoOptionsNotesGiveBackTheCheckColumnsRoom) {
    struct Case {
        const char* name;
        SheetModeT mode;
        bool settingsFirst; // the settings pane (with a check-column box in the bulk edit) shown before
        bool boxes;         // whether the page has check-column boxes then
    };
    const std::vector<Case> cases = {
        {"no check column", SheetMode_Printer, true, false},
        {"bulk edit, greyscale from the start", SheetMode_JobBulkEdit, false, false},
        {"bulk edit, settings pane first", SheetMode_JobBulkEdit, true, true},
    };
    PageInfoPage info;
    info.Name = "PressSim";
    info.PageType = PageType_2CPressSim;
    info.CaptionPath = "PressSim";
    PageInfoItem simulation = Item(IDC_PRESSIM_SIMULATION, key::OT_2CPSM);
    simulation.LumpCheckRef = 1;
    info.Items = {Item(IDC_PRESSIM_APPE_NOTE, ""), Item(IDC_PRESSIM_RIP_LABEL, ""), simulation};
    const std::string pageInfo = WritePageInfo("pressim.txt", {StandInPage(), info});
    const auto place = [](HWND pane, int id) {
        RECT rect{};
        ::GetWindowRect(::GetDlgItem(pane, id), &rect);
        ::MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    // Where the template places a note of the greyscale pane (dialog units to the pane's pixels).
    const auto templatePlace = [](HWND pane, RECT units) {
        ::MapDialogRect(pane, &units);
        return units;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSheet<CProp2CPressSim> sheet(c.mode, PageType_2CPressSim, WithValues({{key::CL_CMODE, "3"}}), 13,
                                         pageInfo);
        sheet.Sheet().m_ColourMode = c.settingsFirst ? 3 : 0;
        sheet.Run(
            [&](CProp2CPressSim& page, HWND) {
                if (c.settingsFirst) {
                    ASSERT_TRUE(sheet.LeavePage());
                    sheet.Sheet().m_ColourMode = 0;
                    ASSERT_TRUE(sheet.ShowPage());
                }
                ASSERT_EQ(page.GetCurrentPane(), 1);
                EXPECT_EQ(page.HasCheckColumn() != 0, c.boxes);
                HWND pane = PaneOf(page);
                const RECT mode = templatePlace(pane, RECT{7, 19, 288, 37});
                const RECT rip = templatePlace(pane, RECT{7, 7, 288, 15});
                for (int visit = 0; visit < 2; ++visit) {
                    SCOPED_TRACE(visit);
                    const RECT modeAt = place(pane, IDC_PRESSIM_NO_OPTIONS_LABEL);
                    EXPECT_EQ(modeAt.left, mode.left);
                    EXPECT_EQ(modeAt.top, mode.top);
                    EXPECT_EQ(modeAt.right - modeAt.left, mode.right - mode.left);
                    EXPECT_EQ(modeAt.bottom - modeAt.top, mode.bottom - mode.top);
                    const RECT ripAt = place(pane, IDC_PRESSIM_RIP_LABEL);
                    EXPECT_EQ(ripAt.left, rip.left);
                    EXPECT_EQ(ripAt.top, rip.top);
                    // The template's order, top to bottom, and neither note covers the other.
                    RECT common{};
                    EXPECT_LE(ripAt.bottom, modeAt.top);
                    EXPECT_FALSE(::IntersectRect(&common, &ripAt, &modeAt));
                    ASSERT_TRUE(sheet.LeavePage());
                    ASSERT_TRUE(sheet.ShowPage());
                }
            },
            PSBTN_CANCEL);
    }
}

// Record in, controls out: a plate of -1 shows unticked and a tick stores 1; texts of exactly 64 (512) bytes
// come back whole, longer ones are cut without splitting a character.
TEST_F(PressSimPage, PlatesAndTextsRoundTrip) {
    const std::string text64 = std::string(62, 'c') + testsupport::Cp932("版");
    const std::string text512 = std::string(510, 's') + testsupport::Cp932("色");
    PageSheet<CProp2CPressSim> sheet(SheetMode_Printer, PageType_2CPressSim, ddb::CPrintOption{});
    sheet.Run(
        [&](CProp2CPressSim& page, HWND) {
            sheet.Reload(WithValues({{key::OT_2CPS_C, "-1"}, {key::OT_2CPS_S, "1"}}));
            HWND pane = PaneOf(page);
            EXPECT_EQ(Checked(pane, IDC_PRESSIM_C), BST_UNCHECKED);
            EXPECT_EQ(Checked(pane, IDC_PRESSIM_S), BST_CHECKED);
            ClickButton(pane, IDC_PRESSIM_C);
            ::SetDlgItemTextA(pane, IDC_PRESSIM_C_TEXT, text64.c_str());
            ::SetDlgItemTextA(pane, IDC_PRESSIM_M_TEXT,
                              (std::string(63, 'm') + testsupport::Cp932("版")).c_str());
            ::SetDlgItemTextA(pane, IDC_PRESSIM_S_TEXT, text512.c_str());
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(Value(sheet.Record(), key::OT_2CPS_C), 1);
            EXPECT_EQ(GetOptionValue(&sheet.Record(), key::OT_2CPS_C_SP), text64);
            EXPECT_EQ(GetOptionValue(&sheet.Record(), key::OT_2CPS_M_SP), std::string(63, 'm'));
            EXPECT_EQ(GetOptionValue(&sheet.Record(), key::OT_2CPS_S_SP), text512);

            sheet.Reload(sheet.Record());
            EXPECT_EQ(Text(pane, IDC_PRESSIM_C_TEXT), text64);
            EXPECT_EQ(Text(pane, IDC_PRESSIM_S_TEXT), text512);
        },
        PSBTN_CANCEL);
}

// The simulation against special toner: OK switches special toner to its default, Cancel undoes the click.
// Leaving with both on asks again, whatever the user changed; Cancel sets the box to the other state, with
// the focus, and keeps the page; leaving again then asks nothing and stores the simulation off.
TEST_F(PressSimPage, SimulationAgainstSpecialToner) {
    PageSheet<CProp2CPressSim> sheet(SheetMode_Printer, PageType_2CPressSim, ddb::CPrintOption{});
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, 13);
    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
    const int defaultToner = Value(defaults, key::OUT_UCT);
    ASSERT_NE(defaultToner, 1);
    sheet.Run(
        [&](CProp2CPressSim& page, HWND) {
            for (int answer : {IDOK, IDCANCEL}) {
                SCOPED_TRACE(answer);
                services.messageBoxes.clear();
                services.AnswerMessageBox(answer);
                sheet.Reload(WithValues({{key::OT_2CPSM, "0"}, {key::OUT_UCT, "1"}}));
                sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // a reload takes the host's defaults
                HWND pane = PaneOf(page);
                ClickButton(pane, IDC_PRESSIM_SIMULATION);
                PumpMessages(); // the pane posts its commands on to the page
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_EQ(Checked(pane, IDC_PRESSIM_SIMULATION),
                          answer == IDOK ? BST_CHECKED : BST_UNCHECKED);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::OT_2CPSM), answer == IDOK ? 1 : 0);
                EXPECT_EQ(Value(sheet.Record(), key::OUT_UCT), answer == IDOK ? defaultToner : 1);
            }
            services.messageBoxes.clear();
            services.AnswerMessageBox(IDCANCEL);
            sheet.Reload(WithValues({{key::OT_2CPSM, "1"}, {key::OUT_UCT, "1"}}));
            sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // a reload takes the host's defaults
            const ddb::CPrintOption before = *page.GetRecord();
            EXPECT_FALSE(sheet.Confirm());
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(Checked(PaneOf(page), IDC_PRESSIM_SIMULATION), BST_UNCHECKED) << "the box is flipped";
            EXPECT_EQ(page.GetPendingFocus(), IDC_PRESSIM_SIMULATION);
            EXPECT_TRUE(SameBytes(*page.GetRecord(), before)) << "a refused leave stores nothing";
            services.messageBoxes.clear();
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_TRUE(services.messageBoxes.empty());
            EXPECT_EQ(Value(sheet.Record(), key::OT_2CPSM), 0);
            EXPECT_EQ(Value(sheet.Record(), key::OUT_UCT), 1);
        },
        PSBTN_CANCEL);
}

// The select buttons have a rule of their own (no page-information item; their library): they stay enabled
// while the simulation is off and the plates' edits are disabled.
TEST_F(PressSimPage, SelectButtonsDoNotFollowTheirPlateEdits) {
    OutsideLibraryFolder folder("pressim-own",
                                {OutsideDialogT::CMYKPlateSubst, OutsideDialogT::SpotColorSubst});
    PageSheet<CProp2CPressSim> sheet(SheetMode_Printer, PageType_2CPressSim,
                                     WithValues({{key::CL_CMODE, "1"}, {key::OT_2CPSM, "0"}}));
    sheet.Run(
        [&](CProp2CPressSim& page, HWND) {
            const HWND pane = PaneOf(page);
            const std::pair<int, int> plates[] = {{IDC_PRESSIM_C_SELECT, IDC_PRESSIM_C_TEXT},
                                                  {IDC_PRESSIM_M_SELECT, IDC_PRESSIM_M_TEXT},
                                                  {IDC_PRESSIM_Y_SELECT, IDC_PRESSIM_Y_TEXT},
                                                  {IDC_PRESSIM_K_SELECT, IDC_PRESSIM_K_TEXT},
                                                  {IDC_PRESSIM_S_SELECT, IDC_PRESSIM_S_TEXT}};
            for (const auto& [button, edit] : plates) {
                EXPECT_FALSE(Enabled(pane, edit)) << edit << ": the simulation is off";
                EXPECT_TRUE(Enabled(pane, button)) << button;
            }
        },
        PSBTN_CANCEL);
}

// "選択..." of M opens the CMYK plate dialog for plate 1 with the current text of its edit; the spot button
// opens the spot-colour dialog. A cancelled dialog leaves the text. Without the libraries the buttons are
// disabled.
TEST_F(PressSimPage, SelectButtonsOpenTheSubstitutionDialogs) {
    OutsideLibraryFolder folder("pressim", {OutsideDialogT::CMYKPlateSubst, OutsideDialogT::SpotColorSubst});
    struct Case {
        int button, edit;
        outsidetest::OutsideScript script;
        std::string shown;
        std::string call;
    };
    const std::vector<Case> cases = {
        {IDC_PRESSIM_M_SELECT,
         IDC_PRESSIM_M_TEXT,
         {.answer = 0, .changed = 1, .text = "DIC 80p"},
         "DIC 80p",
         "cmyk|display|first=0|plate=1|"},
        {IDC_PRESSIM_K_SELECT,
         IDC_PRESSIM_K_TEXT,
         {.answer = 2, .changed = 1, .text = "DIC 80p"},
         "old",
         "cmyk|display|first=0|plate=3|"},
        {IDC_PRESSIM_S_SELECT,
         IDC_PRESSIM_S_TEXT,
         {.answer = 0, .changed = 1, .text = "DIC 27=DIC 1"},
         "DIC 27=DIC 1",
         "spot|display|first=0|plate=-1|"},
    };
    {
        PageSheet<CProp2CPressSim> sheet(SheetMode_Printer, PageType_2CPressSim, ddb::CPrintOption{});
        sheet.Run(
            [&](CProp2CPressSim& page, HWND) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(c.call);
                    sheet.Reload(WithValues({{key::CL_CMODE, "1"},
                                             {key::OT_2CPSM, "1"},
                                             {key::OT_2CPS_M, "1"},
                                             {key::OT_2CPS_K, "1"},
                                             {key::OT_2CPS_S, "1"}}));
                    HWND pane = PaneOf(page);
                    ::SetDlgItemTextA(pane, c.edit, "old");
                    ASSERT_TRUE(Enabled(pane, c.button));
                    ScopedOutsideScript script(c.script);
                    ClickButton(pane, c.button);
                    PumpMessages();
                    EXPECT_EQ(Text(pane, c.edit), c.shown);
                    const std::vector<std::string> calls = script.Calls();
                    ASSERT_EQ(calls.size(), 1u);
                    EXPECT_EQ(calls[0].rfind(c.call, 0), 0u) << calls[0];
                    EXPECT_NE(calls[0].find("|setting=old|"), std::string::npos) << calls[0];
                }
            },
            PSBTN_CANCEL);
    }

    OutsideLibraryFolder none("pressim-none", {});
    PageSheet<CProp2CPressSim> bare(SheetMode_Printer, PageType_2CPressSim, WithValues({{key::OT_2CPSM, "1"}}));
    bare.Run(
        [&](CProp2CPressSim& page, HWND) {
            for (int id : {IDC_PRESSIM_C_SELECT, IDC_PRESSIM_S_SELECT})
                EXPECT_FALSE(Enabled(PaneOf(page), id)) << id;
        },
        PSBTN_CANCEL);
}

} // namespace
