// The spot colour page on real controls under Wine, each case table in one sheet: what a record shows, what
// the controls store, the two boxes checked against each other (on a click and when the page is left), the
// profile names of the sheet's colour mode and the colour-mode texts. (That a visit changes nothing is the
// invariant table's.)
#include "../PropColorSpot.h"
#include "../SpotColourResources.h"
#include "sheet/pagetest/PageSheet.h"

#include "catalog/ValueTexts.h"
#include "optionmodel/Defaults.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "rules/LumpCheckManager.h"
#include "sheet/PageBindings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

bool Visible(HWND page, int id) {
    return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE;
}

class SpotColourPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(SpotColourPage, RecordShowsInTheControls) {
    struct Case {
        Values values;
        int correction, cmyk, profile, intent;
    };
    const std::vector<Case> cases = {
        {{{key::CL_SPOTM, "1"}, {key::CL_SCNU, "0"}, {key::CL_SCCPRF, "5"}, {key::CL_SCCINT, "2"}}, 1, 0, 5, 2},
        {{{key::CL_SPOTM, "0"}, {key::CL_SCNU, "1"}, {key::CL_SCCPRF, "101"}, {key::CL_SCCINT, "3"}}, 0, 1, 101, 3},
        {{{key::CL_SPOTM, "-1"}, {key::CL_SCNU, "-1"}, {key::CL_SCCPRF, "102"}, {key::CL_SCCINT, "-1"}}, 0, 0, 0, -1},
        {{{key::CL_SPOTM, "1"}, {key::CL_SCNU, "1"}, {key::CL_SCCPRF, "-1"}, {key::CL_SCCINT, "9"}}, 1, 1, 0, -1},
    };
    PageSheet<CPropColorSpot> sheet(SheetMode_Printer, PageType_ColorSpot, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColorSpot& page, HWND p) {
            EXPECT_EQ(ComboCount(p, IDC_SPOT_PROFILE), 102);
            EXPECT_EQ(ComboCount(p, IDC_SPOT_INTENT), 4);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.values[2].second);
                sheet.Reload(With(c.values));
                EXPECT_EQ(Checked(p, IDC_SPOT_CORRECTION), c.correction);
                EXPECT_EQ(Checked(p, IDC_SPOT_CMYK_ON_SPOT), c.cmyk);
                EXPECT_EQ(page.LoadSpotCorrection(), c.correction);
                EXPECT_EQ(page.LoadCmykOnSpot(), c.cmyk);
                EXPECT_EQ(ComboSel(p, IDC_SPOT_PROFILE), c.profile);
                EXPECT_EQ(ComboSel(p, IDC_SPOT_INTENT), c.intent);
            }
            EXPECT_EQ(Text(p, IDC_SPOT_NOTE), platform::LoadResString(IDS_SPOT_CMYK_NOTE));
        },
        PSBTN_CANCEL);
}

// Controls out: the lists store their values; odd values stay as they were while their list shows the
// entry it showed for them (CL_SCCPRF 102 shows the first profile).
TEST_F(SpotColourPage, ControlsStoreTheirValues) {
    struct Case {
        Values values;
        int profileIndex, intentIndex; // -1: not touched
        int profileOut, intentOut;
    };
    const std::vector<Case> cases = {
        {{{key::CL_SCCPRF, "5"}, {key::CL_SCCINT, "2"}}, 7, 1, 7, 1},
        {{{key::CL_SCCPRF, "102"}, {key::CL_SCCINT, "-1"}}, -1, -1, 102, -1},
        {{{key::CL_SCCPRF, "102"}, {key::CL_SCCINT, "-1"}}, 1, 0, 1, 0},
        {{{key::CL_SCCPRF, "0"}, {key::CL_SCCINT, "0"}}, 101, 3, 101, 3},
    };
    PageSheet<CPropColorSpot> sheet(SheetMode_Printer, PageType_ColorSpot, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColorSpot&, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.values[0].second);
                sheet.Reload(With(c.values, With({{key::CL_SPOTM, "1"}, {key::CL_SCNU, "1"}})));
                if (c.profileIndex >= 0)
                    SelectComboIndex(p, IDC_SPOT_PROFILE, c.profileIndex);
                if (c.intentIndex >= 0)
                    SelectComboIndex(p, IDC_SPOT_INTENT, c.intentIndex);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::CL_SCCPRF), c.profileOut);
                EXPECT_EQ(Value(sheet.Record(), key::CL_SCCINT), c.intentOut);
            }
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// Clearing one box while the other is clear asks the conflict question: OK takes the other option's default
// (shown in its box at once), Cancel puts the clicked box back and focuses it.
TEST_F(SpotColourPage, BoxesAgainstEachOtherAskBothWays) {
    struct Case {
        int clicked;
        int answer;
    };
    const std::vector<Case> cases = {{IDC_SPOT_CORRECTION, IDOK},
                                     {IDC_SPOT_CORRECTION, IDCANCEL},
                                     {IDC_SPOT_CMYK_ON_SPOT, IDOK},
                                     {IDC_SPOT_CMYK_ON_SPOT, IDCANCEL}};
    PageSheet<CPropColorSpot> sheet(SheetMode_Printer, PageType_ColorSpot, ddb::CPrintOption{});
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, 13);
    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
    ASSERT_EQ(Value(defaults, key::CL_SPOTM), 1);
    ASSERT_EQ(Value(defaults, key::CL_SCNU), 1);
    sheet.Run(
        [&](CPropColorSpot& page, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << c.clicked << " answer " << c.answer);
                const int other =
                    c.clicked == IDC_SPOT_CORRECTION ? IDC_SPOT_CMYK_ON_SPOT : IDC_SPOT_CORRECTION;
                // The clicked box on, the other off: the click clears the clicked one.
                sheet.Reload(WithValues({{c.clicked == IDC_SPOT_CORRECTION ? key::CL_SPOTM : key::CL_SCNU, "1"},
                                         {c.clicked == IDC_SPOT_CORRECTION ? key::CL_SCNU : key::CL_SPOTM, "0"}}));
                sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // a reload takes the host's defaults
                services.messageBoxes.clear();
                services.AnswerMessageBox(c.answer);
                ClickButton(p, c.clicked);
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                if (c.answer == IDOK) {
                    EXPECT_EQ(Checked(p, c.clicked), BST_UNCHECKED);
                    EXPECT_EQ(Checked(p, other), BST_CHECKED);
                } else {
                    EXPECT_EQ(Checked(p, c.clicked), BST_CHECKED);
                    EXPECT_EQ(Checked(p, other), BST_UNCHECKED);
                    EXPECT_EQ(page.GetPendingFocus(), c.clicked);
                }
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::CL_SPOTM), Checked(p, IDC_SPOT_CORRECTION));
                EXPECT_EQ(Value(sheet.Record(), key::CL_SCNU), Checked(p, IDC_SPOT_CMYK_ON_SPOT));
            }
        },
        PSBTN_CANCEL);
}

// Leaving with both boxes clear asks again, whatever the user changed. Cancel keeps the page, focuses the
// CMYK box and puts it back to its state before its last click, here the one it was loaded with; OK adopts
// the default spot correction and lets the page go. A disabled box skips the check.
TEST_F(SpotColourPage, LeavingChecksAgainWithTheBoxesAsLoaded) {
    PageSheet<CPropColorSpot> sheet(SheetMode_Printer, PageType_ColorSpot, ddb::CPrintOption{});
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, 13);
    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
    const Values bothOff = {{key::CL_SPOTM, "0"}, {key::CL_SCNU, "0"}};
    sheet.Run(
        [&](CPropColorSpot& page, HWND p) {
            services.AnswerMessageBox(IDCANCEL);
            sheet.Reload(With(bothOff, WithValues({})));
            sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // a reload takes the host's defaults
            EXPECT_FALSE(sheet.Confirm());
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(Checked(p, IDC_SPOT_CORRECTION), BST_UNCHECKED);
            EXPECT_EQ(Checked(p, IDC_SPOT_CMYK_ON_SPOT), BST_UNCHECKED);
            EXPECT_EQ(page.GetPendingFocus(), IDC_SPOT_CMYK_ON_SPOT);

            services.messageBoxes.clear();
            services.AnswerMessageBox(IDOK);
            EXPECT_TRUE(sheet.Confirm());
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(Value(sheet.Record(), key::CL_SPOTM), 1);
            EXPECT_EQ(Value(sheet.Record(), key::CL_SCNU), 0);

            services.messageBoxes.clear();
            sheet.Reload(With(bothOff, WithValues({})));
            sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // a reload takes the host's defaults
            ::EnableWindow(::GetDlgItem(p, IDC_SPOT_CORRECTION), FALSE);
            EXPECT_TRUE(page.ToggleSpotOption(0));
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// Refused on leaving, the CMYK box goes back to its state before its last click, not to the record's: in the
// bulk-edit mode the boxes are checked against each other only while both are ticked in the check column, so
// two clicks of the CMYK box (on, then off again) ask nothing while spot correction's box is clear; with it
// ticked, leaving asks, and Cancel puts the CMYK box back on, with the focus, and keeps the page. Leaving
// again then asks nothing.
TEST_F(SpotColourPage, RefusedOnLeavingTheCmykBoxGoesBackToItsStateBeforeItsLastClick) {
    PageSheet<CPropColorSpot> sheet(SheetMode_JobBulkEdit, PageType_ColorSpot,
                                    WithValues({{key::CL_SPOTM, "0"}, {key::CL_SCNU, "0"}}), kDefaultModel,
                                    PageInfoWithBulkBoxes(PageType_ColorSpot));
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, 13);
    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
    sheet.Sheet().m_ColourMode = 1; // a colour mode with options (greyscale has none)
    sheet.Run(
        [&](CPropColorSpot& page, HWND p) {
            // The CMYK box's check-column box shows while the RIP type's (on the RIP page) is ticked.
            CLumpCheckManager::GetInstance()->SetChecked(std::string(key::BS_RIPMODE), 1);
            ASSERT_TRUE(sheet.LeavePage());
            ASSERT_TRUE(sheet.ShowPage());
            TickBulkBox(page, IDC_SPOT_CMYK_ON_SPOT);
            ClickButton(p, IDC_SPOT_CMYK_ON_SPOT);
            ClickButton(p, IDC_SPOT_CMYK_ON_SPOT);
            EXPECT_TRUE(services.messageBoxes.empty()) << "spot correction is not checked against";
            EXPECT_EQ(Checked(p, IDC_SPOT_CMYK_ON_SPOT), BST_UNCHECKED);
            TickBulkBox(page, IDC_SPOT_CORRECTION);
            services.AnswerMessageBox(IDCANCEL);
            EXPECT_FALSE(sheet.Confirm());
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(Checked(p, IDC_SPOT_CMYK_ON_SPOT), BST_CHECKED) << "its state before its last click";
            EXPECT_EQ(Checked(p, IDC_SPOT_CORRECTION), BST_UNCHECKED);
            EXPECT_EQ(page.GetPendingFocus(), IDC_SPOT_CMYK_ON_SPOT);
            services.messageBoxes.clear();
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_TRUE(services.messageBoxes.empty());
            EXPECT_EQ(Value(sheet.Record(), key::CL_SCNU), 1);
            EXPECT_EQ(Value(sheet.Record(), key::CL_SPOTM), 0);
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(services.AllAnswersUsed());
}

// The profile names and the colour-mode texts follow the sheet's colour mode: coming back after another
// page chose a new mode refills the list (the position kept); greyscale shows the "no options" text; an
// unset mode is named as it is, by no name.
TEST_F(SpotColourPage, ColourModeOfTheSheetNamesProfilesAndTexts) {
    PageSheet<CPropColorSpot> sheet(SheetMode_Printer, PageType_ColorSpot, WithValues({{key::CL_SCCPRF, "1"}}));
    sheet.Sheet().m_ColourMode = 1;
    sheet.Run(
        [&](CPropColorSpot&, HWND p) {
            const std::string head = platform::LoadResString(IDS_SELECTED_COLOUR_MODE);
            EXPECT_EQ(ItemText(p, IDC_SPOT_PROFILE), GetValueText_CL_SCCPRF(1, 1, 13));
            EXPECT_TRUE(Visible(p, IDC_SPOT_MODE_LABEL));
            EXPECT_FALSE(Visible(p, IDC_SPOT_NO_OPTIONS));
            EXPECT_EQ(Text(p, IDC_SPOT_MODE_LABEL), head + GetValueText_CL_CMODE(1, 13));
            // An unset colour mode (-1) has no name: the label is its head alone.
            for (int mode : {3, 0, -1, 1}) {
                SCOPED_TRACE(mode);
                ASSERT_TRUE(sheet.LeavePage());
                sheet.Sheet().m_ColourMode = mode;
                ASSERT_TRUE(sheet.ShowPage());
                EXPECT_EQ(ComboSel(p, IDC_SPOT_PROFILE), 1);
                EXPECT_EQ(ItemText(p, IDC_SPOT_PROFILE), GetValueText_CL_SCCPRF(1, mode, 13));
                EXPECT_EQ(Visible(p, IDC_SPOT_MODE_LABEL), mode != 0);
                EXPECT_EQ(Visible(p, IDC_SPOT_NO_OPTIONS), mode == 0);
                if (mode != 0) {
                    EXPECT_EQ(Text(p, IDC_SPOT_MODE_LABEL),
                              mode == -1 ? head : head + GetValueText_CL_CMODE(mode, 13));
                }
            }
            EXPECT_EQ(Text(p, IDC_SPOT_NO_OPTIONS),
                      head + platform::FormatPrintf(platform::LoadResString(IDS_NO_OPTIONS_FOR_COLOUR_MODE),
                                                    {GetValueText_CL_CMODE(0, 13)}));
        },
        PSBTN_CANCEL);
}

// In bulk editing the check column's caption and note bar show while the sheet's colour mode has options
// and are hidden for greyscale (ShowCheckColumnDecorations).
TEST_F(SpotColourPage, CheckColumnDecorationsFollowTheColourMode) {
    PageSheet<CPropColorSpot> sheet(SheetMode_JobBulkEdit, PageType_ColorSpot, WithValues({}), 13,
                                    PageInfoWithBulkBoxes(PageType_ColorSpot));
    sheet.Run(
        [&](CPropColorSpot& page, HWND p) {
            ASSERT_TRUE(page.HasCheckColumn());
            for (int mode : {1, 0, 3}) {
                SCOPED_TRACE(mode);
                ASSERT_TRUE(sheet.LeavePage());
                sheet.Sheet().m_ColourMode = mode;
                ASSERT_TRUE(sheet.ShowPage());
                EXPECT_EQ(Visible(p, IDC_PAGE_NOTE_BAND), mode != 0);
                EXPECT_EQ(Visible(p, IDC_PAGE_NOTE_TEXT), mode != 0);
            }
        },
        PSBTN_CANCEL);
}

} // namespace
