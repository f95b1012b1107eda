// The layout output page on real controls under Wine: the pane of each layout mode, what a record shows and
// what the controls store, the availability of the controls, the sheet list and custom size refusals, the
// output range against record selection, the trays and stocks, restore defaults, bulk stores, and the
// untouched-record rule for the records that show the imposition and booklet panes. Each table runs in one
// sheet; the record is handed to it again between rows.
#include "../LayoutOutputResources.h"
#include "../PropLayoutOutput.h"
#include "sheet/pagetest/PageSheet.h"

#include "catalog/PaperTexts.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PaperGeometry.h"
#include "resources/StringIds.h"
#include "rules/PageItemRules.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

constexpr int kLayoutOutput = PageType_LayoutOutput;
constexpr int kNone = CPropLayoutOutput::Pane_None;
constexpr int kImposition = CPropLayoutOutput::Pane_Imposition;
constexpr int kBooklet = CPropLayoutOutput::Pane_Booklet;

// Looks up the current pane at each call, so a call after a Reload that switched panes reaches the
// new pane's window. Tests that need a pane other than the current one, such as
// RefillReachesEveryMadePane, take GetPane(index) directly instead.
HWND PaneOf(CPropLayoutOutput& page) {
    return page.GetPane(page.GetCurrentPane())->m_hWnd;
}
// The codes behind a list row's entries.
const std::vector<int>& Codes(CPropLayoutOutput& page, int controlId) {
    // Element i of this vector is the code behind combo entry i. Tests use it to turn a combo
    // position into the code the page stores, and to check a list's order.
    return page.RowList(controlId).values;
}
// Gives the position of a code in the row's list, or -1 where the list lacks it (the tray tests
// assert both outcomes). It is compared with ComboSel to check which entry a record selects.
int PositionOf(CPropLayoutOutput& page, int controlId, int code) {
    return page.RowList(controlId).IndexOf(code);
}

class LayoutOutputPage : public ::testing::Test {
protected:
    // A fresh instance per test scripts the message-box answers and records every box shown. Tests
    // hand it to RunRefusalCases and RunLeaveQuestionCases, or read messageBoxes afterwards.
    ScriptedServices services;
};

// ---- Panes
// -----------------------------------------------------------------------------------------------------------

TEST_F(LayoutOutputPage, PaneAndLabelFollowTheLayoutMode) {
    // One row per record: the values that pick the layout mode, the pane index expected, and the
    // label text expected both from GetLayoutLabelText and in the pane's own label control.
    struct Case {
        Values values;
        int pane;
        const char* label;
    };
    // The repeat row shows the empty pane, yet with its own label text. So the label follows the
    // layout mode itself and not just the pane index. The rows run in this order in one sheet.
    const std::vector<Case> cases = {
        {{}, kNone, "選択されているレイアウト：しない"},
        {{{key::OUT_IMPO, "1"}}, kImposition, "選択されているレイアウト：面付け"},
        {{{key::OUT_BKLP, "1"}}, kBooklet, "選択されているレイアウト：小冊子"},
        {{{key::RPT_RPTP, "1"}}, kNone, "選択されているレイアウト：リピート"},
        {{}, kNone, "選択されているレイアウト：しない"}, // back from another pane
    };
    // The sheet is made on an empty record, and each row reloads its own. The run ends with
    // PSBTN_CANCEL, so nothing done outside the rows reaches a stored record.
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({}));
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.label);
                // The row's record is kept as a copy so the record stored by Confirm can be
                // compared with it byte for byte.
                const ddb::CPrintOption original = WithValues(c.values);
                sheet.Reload(original);
                EXPECT_EQ(page.GetCurrentPane(), c.pane);
                // Every pane index up to GetPaneCount is checked, so exactly the expected pane is
                // visible and each other pane is hidden, including one shown by an earlier row.
                for (int i = 0; i < page.GetPaneCount(); ++i)
                    EXPECT_EQ(::IsWindowVisible(page.GetPane(i)->m_hWnd) != FALSE, i == c.pane) << i;
                EXPECT_EQ(page.GetLayoutLabelText(), Cp932(c.label));
                // The empty pane carries its own label control, while the other panes use the
                // layout label id. So the id read depends on the pane expected.
                const int labelId = c.pane == kNone ? IDC_LAYOUTOUT_NONE_LABEL : IDC_LAYOUTOUT_LAYOUT_LABEL;
                EXPECT_EQ(Text(PaneOf(page), labelId), Cp932(c.label));
                // Confirm commits without the user touching a control. The stored record must
                // therefore match the one loaded, byte for byte, whatever pane was shown.
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), original)) << "nothing is stored";
            }
        },
        PSBTN_CANCEL);
}

// A mode chosen on the layout page shows here at the next activation, with the pane's values loaded; the
// keys of the other layout mode keep their record values.
TEST_F(LayoutOutputPage, LayoutChosenElsewhereShowsAtTheNextActivation) {
    // Imposition keys and a booklet range (OUT_BKLA 2) in one record. The booklet value must
    // appear once the booklet pane shows, and the imposition range 3 and sheet list "2-4" must
    // survive the booklet pane's store.
    PageSheet<CPropLayoutOutput> sheet(
        SheetMode_Printer, kLayoutOutput,
        WithValues({{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "3"}, {key::OUT_IMSN, "2-4"}, {key::OUT_BKLA, "2"}}));
    sheet.Run([&](CPropLayoutOutput& page, HWND) {
        ASSERT_EQ(page.GetCurrentPane(), kImposition);
        // The page is left first so that the ShowPage below is a new activation, the point at
        // which the page reads the layout mode again.
        ASSERT_TRUE(sheet.LeavePage());
        // The working record is changed behind the page: the imposition flag off and the booklet
        // flag on. m_InitialLayoutMode 2 goes with the booklet pane here, as 1 goes with the
        // imposition pane in ReloadShowsThePaneOfTheReloadedRecord.
        ddb::CPrintOption& working = sheet.Sheet().m_WorkingOption;
        SetOptionValue(&working, "0", key::OUT_IMPO); // what the layout page does for "小冊子"
        SetOptionValue(&working, "1", key::OUT_BKLP);
        sheet.Sheet().m_InitialLayoutMode = 2;
        ASSERT_TRUE(sheet.ShowPage());
        EXPECT_EQ(page.GetCurrentPane(), kBooklet);
        // Index 2 is the record's OUT_BKLA of 2. So the activation loaded the booklet pane's
        // values and did not only switch which pane is visible.
        EXPECT_EQ(ComboSel(PaneOf(page), IDC_BKL_RANGE), 2);
        EXPECT_EQ(page.GetLayoutLabelText(), Cp932("選択されているレイアウト：小冊子"));
        // Choosing index 1 changes the range. After the run ends, the working record holds
        // OUT_BKLA 1 from this change, while the imposition keys keep their record values.
        SelectComboIndex(PaneOf(page), IDC_BKL_RANGE, 1);
        PumpMessages();
    });
    const ddb::CPrintOption& out = sheet.Sheet().m_WorkingOption;
    EXPECT_EQ(Value(out, key::OUT_BKLA), 1);
    EXPECT_EQ(Value(out, key::OUT_IMSR), 3);
    EXPECT_EQ(TextValue(out, key::OUT_IMSN), "2-4");
}

// The notices stand hidden; the page-information item of the APPE notice shows it while the RIP type is
// APPE, and the perfect-binding notice, which has no item, stays hidden.
TEST_F(LayoutOutputPage, NoticesFollowThePageInformation) {
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({}));
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND) {
            // RIP mode "0", "1", then "0" again in one sheet. The APPE notice must show for "1"
            // and hide again on the following reload, not just start hidden.
            for (const char* rip : {"0", "1", "0"}) {
                SCOPED_TRACE(rip);
                // Each reload turns on OUT_IMPO, so both notices are looked up on the imposition
                // pane.
                sheet.Reload(WithValues({{key::OUT_IMPO, "1"}, {key::BS_RIPMODE, rip}}));
                EXPECT_EQ(::IsWindowVisible(::GetDlgItem(PaneOf(page), IDC_LAYOUTOUT_APPE_NOTICE)) != FALSE,
                          std::string(rip) == "1");
                EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(PaneOf(page), IDC_LAYOUTOUT_BINDING_NOTICE)));
            }
        },
        PSBTN_CANCEL);
}

// With a check column the empty pane's two notes give back only the room the column pushed them by: no
// page-information item places them, so in every sheet they stand where the template lays them out, the
// layout label above the note and clear of it, on the first visit and after another (moved 50 left and 10 up
// regardless, they would stand at the pane's edge, out of their template's place).
TEST_F(LayoutOutputPage, EmptyPaneNotesGiveBackOnlyTheCheckColumnsPush) {
    // Both SheetMode_Printer and SheetMode_TempEdit run, each with its own sheet. The note places
    // are compared with the same template rectangles in both.
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_TempEdit}) {
        SCOPED_TRACE(mode);
        PageSheet<CPropLayoutOutput> sheet(mode, kLayoutOutput, WithValues({}));
        sheet.Run(
            [&](CPropLayoutOutput& page, HWND) {
                HWND pane = page.GetPane(kNone)->m_hWnd;
                // Gives a control's rectangle in the pane's client coordinates. GetWindowRect
                // yields screen coordinates, and MapWindowPoints converts the RECT's two corners,
                // treated as two POINTs, into the pane's.
                const auto place = [&](int id) {
                    RECT rect{};
                    ::GetWindowRect(::GetDlgItem(pane, id), &rect);
                    ::MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&rect), 2);
                    return rect;
                };
                // The template's places (dialog units to the pane's pixels).
                const auto templatePlace = [&](RECT units) {
                    ::MapDialogRect(pane, &units);
                    return units;
                };
                // The template rectangles in dialog units, converted through MapDialogRect with
                // the pane's font. Only their left and top are compared, so the right and bottom
                // given here are not checked.
                const RECT label = templatePlace(RECT{10, 10, 160, 18});
                const RECT note = templatePlace(RECT{10, 24, 180, 32});
                ASSERT_EQ(page.GetCurrentPane(), kNone);
                // Two visits: the second comes after LeavePage and ShowPage. So the places must
                // hold after a new activation as well, not just on the first showing.
                for (int visit = 0; visit < 2; ++visit) {
                    SCOPED_TRACE(visit);
                    const RECT labelAt = place(IDC_LAYOUTOUT_NONE_LABEL);
                    const RECT noteAt = place(IDC_LAYOUTOUT_NONE_NOTE);
                    EXPECT_EQ(labelAt.left, label.left);
                    EXPECT_EQ(labelAt.top, label.top);
                    EXPECT_EQ(noteAt.left, note.left);
                    EXPECT_EQ(noteAt.top, note.top);
                    // The label's bottom at or above the note's top, and no intersection between
                    // the two rectangles: the label stands above the note and clear of it.
                    RECT common{};
                    EXPECT_LE(labelAt.bottom, noteAt.top);
                    EXPECT_FALSE(::IntersectRect(&common, &labelAt, &noteAt));
                    ASSERT_TRUE(sheet.LeavePage());
                    ASSERT_TRUE(sheet.ShowPage());
                }
            },
            PSBTN_CANCEL);
    }
}

// A refill from the printer profile keeps the chosen entry of each list; the page's list fillers refill the
// rows of the current pane.
TEST_F(LayoutOutputPage, RefillKeepsTheChosenEntries) {
    // A booklet record with m_ProfileEnabled set to 1 before the run, so the sheet has a printer
    // profile whose trays RefillLists can use.
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({{key::OUT_BKLP, "1"}}));
    sheet.Sheet().m_ProfileEnabled = 1;
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND) {
            // Indices chosen in the booklet pane's four lists. After RefillLists each must still
            // be selected, so the refill keeps the chosen entry instead of going back to the
            // first.
            const std::vector<std::pair<int, int>> chosen = {
                {IDC_BKL_COVER_TRAY, 2}, {IDC_BKL_BODY_TRAY, 3}, {IDC_BKL_SIZE, 4}, {IDC_BKL_SIDE, 1}};
            for (const auto& [id, index] : chosen)
                SelectComboIndex(PaneOf(page), id, index);
            PumpMessages();
            page.RefillLists();
            for (const auto& [id, index] : chosen)
                EXPECT_EQ(ComboSel(PaneOf(page), id), index) << id;
            // The body tray combo's count equals its row list's after the refill, so the combo and
            // the list the page maps indices through remain the same length.
            EXPECT_EQ(ComboCount(PaneOf(page), IDC_BKL_BODY_TRAY), page.RowList(IDC_BKL_BODY_TRAY).Count());

            using Filler = void (CPropLayoutOutput::*)();
            // Each filler runs on a combo just emptied with CB_RESETCONTENT. A count above zero
            // that equals the row list's count shows that the filler alone put every entry back.
            const std::vector<std::pair<Filler, int>> fillers = {
                {&CPropLayoutOutput::FillBookletSizeList, IDC_BKL_SIZE},
                {&CPropLayoutOutput::FillBookletRangeList, IDC_BKL_RANGE},
                {&CPropLayoutOutput::FillCoverTrayList, IDC_BKL_COVER_TRAY},
                {&CPropLayoutOutput::FillBodyTrayList, IDC_BKL_BODY_TRAY},
                {&CPropLayoutOutput::FillManualSideList, IDC_BKL_SIDE},
            };
            for (const auto& [fill, id] : fillers) {
                ::SendDlgItemMessageA(PaneOf(page), id, CB_RESETCONTENT, 0, 0);
                (page.*fill)();
                EXPECT_EQ(ComboCount(PaneOf(page), id), page.RowList(id).Count()) << id;
                EXPECT_GT(ComboCount(PaneOf(page), id), 0) << id;
            }
            // The imposition pane's fillers work on that pane's controls, and PaneOf reads the
            // current pane. So a record with OUT_IMPO is reloaded before they run.
            sheet.Reload(WithValues({{key::OUT_IMPO, "1"}}));
            for (const auto& [fill, id] : std::vector<std::pair<Filler, int>>{
                     {&CPropLayoutOutput::FillImpositionRangeList, IDC_LAYOUTOUT_RANGE},
                     {&CPropLayoutOutput::FillImpositionSizeList, IDC_IMPO_SIZE},
                     {&CPropLayoutOutput::FillFitList, IDC_IMPO_FIT},
                     {&CPropLayoutOutput::FillOutputTrayList, IDC_IMPO_TRAY}}) {
                ::SendDlgItemMessageA(PaneOf(page), id, CB_RESETCONTENT, 0, 0);
                (page.*fill)();
                EXPECT_EQ(ComboCount(PaneOf(page), id), page.RowList(id).Count()) << id;
                EXPECT_GT(ComboCount(PaneOf(page), id), 0) << id;
            }
        },
        PSBTN_CANCEL);
}

// The printer profile's trays reach the tray lists of every pane made so far: with the imposition pane
// current, the booklet pane (made before) has its tray lists filled again too.
TEST_F(LayoutOutputPage, RefillReachesEveryMadePane) {
    // The sheet starts on the booklet pane so that pane gets made. The reload then makes the
    // imposition pane current while the booklet pane's window stays, reached through
    // GetPane(kBooklet).
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({{key::OUT_BKLP, "1"}}));
    sheet.Sheet().m_ProfileEnabled = 1;
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND) {
            ASSERT_EQ(page.GetCurrentPane(), kBooklet);
            sheet.Reload(WithValues({{key::OUT_IMPO, "1"}}));
            ASSERT_EQ(page.GetCurrentPane(), kImposition);
            const HWND booklet = page.GetPane(kBooklet)->m_hWnd;
            ASSERT_NE(booklet, nullptr);
            // All three tray lists, on both panes, are emptied by hand. Any entries present after
            // RefillLists therefore came from the refill.
            for (int id : {IDC_BKL_COVER_TRAY, IDC_BKL_BODY_TRAY})
                ::SendDlgItemMessageA(booklet, id, CB_RESETCONTENT, 0, 0);
            ::SendDlgItemMessageA(PaneOf(page), IDC_IMPO_TRAY, CB_RESETCONTENT, 0, 0);
            page.RefillLists();
            // RefillLists leaves the imposition pane current even though it refilled the booklet
            // pane's lists.
            EXPECT_EQ(page.GetCurrentPane(), kImposition);
            for (int id : {IDC_BKL_COVER_TRAY, IDC_BKL_BODY_TRAY})
                EXPECT_GT(ComboCount(booklet, id), 0) << id;
            EXPECT_GT(ComboCount(PaneOf(page), IDC_IMPO_TRAY), 0);
        },
        PSBTN_CANCEL);
}

// A reload of the record while the page is shown takes the pane of the layout mode now, with the reloaded
// values (also in a pane shown before with other values), and leaving stores nothing the user did not change.
TEST_F(LayoutOutputPage, ReloadShowsThePaneOfTheReloadedRecord) {
    // The booklet pane is shown first with range 0 and side 2. Later it shows again with range 2
    // and side 1, so a pane shown before must take the new values, not keep its earlier ones.
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput,
                                       WithValues({{key::OUT_BKLP, "1"}, {key::OUT_BKLA, "0"}, {key::OUT_BKLF, "2"}}));
    sheet.Run([&](CPropLayoutOutput& page, HWND window) {
        ASSERT_EQ(page.GetCurrentPane(), kBooklet);
        ASSERT_TRUE(sheet.LeavePage());
        ddb::CPrintOption& working = sheet.Sheet().m_WorkingOption;
        // The working record is replaced while the page is left, as another page might do.
        // m_InitialLayoutMode 1 goes with the imposition pane.
        working = WithValues({{key::OUT_IMPO, "1"}});
        sheet.Sheet().m_InitialLayoutMode = 1;
        ASSERT_TRUE(sheet.ShowPage());
        ASSERT_EQ(page.GetCurrentPane(), kImposition);
        // The record is replaced again while the page is shown. The UM_RELOADPAGE message sent to
        // the page window below makes the page reload in place, without leaving.
        working = WithValues({{key::OUT_BKLP, "1"}, {key::OUT_BKLA, "2"}, {key::OUT_BKLF, "1"}});
        sheet.Sheet().m_InitialLayoutMode = 2;
        ::SendMessageA(window, UM_RELOADPAGE, 0, 0);
        EXPECT_EQ(page.GetCurrentPane(), kBooklet);
        EXPECT_EQ(ComboSel(PaneOf(page), IDC_BKL_RANGE), 2);
        EXPECT_EQ(ComboSel(PaneOf(page), IDC_BKL_SIDE), 1);
        // A copy taken before leaving. Since the user changed nothing after the reload, leaving
        // must store exactly this record back.
        const ddb::CPrintOption reloaded = working;
        ASSERT_TRUE(sheet.LeavePage());
        EXPECT_TRUE(SameBytes(sheet.Sheet().m_WorkingOption, reloaded));
    });
}

// ---- Record in, controls out
// ------------------------------------------------------------------------------------------

TEST_F(LayoutOutputPage, ImpositionRecordShowsInThePane) {
    // Each row pairs a record with its own check on the pane window, because each row asserts on
    // different controls.
    struct Case {
        const char* name;
        Values values;
        std::function<void(CPropLayoutOutput&, HWND)> check;
    };
    const std::vector<Case> cases = {
        {"listed values",
         {{key::OUT_IMSR, "3"},
          {key::OUT_IMSN, "1,3,5-12"},
          {key::OUT_IMPSIZE, "20"},
          {key::OUT_IMPSIZEX, "150.00"},
          {key::OUT_IMPSIZEY, "250.50"},
          {key::OUT_IMFI, "4"},
          {key::OUT_IMCE, "1"},
          {key::OUT_IMTR, "2"},
          {key::OUT_IMADX, "0"}},
         [](CPropLayoutOutput& page, HWND p) {
             // The imposition range offers two entries. The record's OUT_IMSR of 3 stands at index
             // 1 and shows as "用紙指定", so the combo index and the stored code differ.
             EXPECT_EQ(ComboCount(p, IDC_LAYOUTOUT_RANGE), 2);
             EXPECT_EQ(ComboSel(p, IDC_LAYOUTOUT_RANGE), 1);
             EXPECT_EQ(Text(p, IDC_LAYOUTOUT_RANGE), Cp932("用紙指定"));
             EXPECT_EQ(Text(p, IDC_IMPO_SHEETS), "1,3,5-12");
             // Size 20 is found through the row list. The list's first code is 0, which shows as
             // "変更しない" in the unlisted-values row.
             EXPECT_EQ(ComboSel(p, IDC_IMPO_SIZE), PositionOf(page, IDC_IMPO_SIZE, 20));
             EXPECT_EQ(Codes(page, IDC_IMPO_SIZE).front(), 0);
             EXPECT_EQ(Text(p, IDC_IMPO_WIDTH), "150.00");
             EXPECT_EQ(Text(p, IDC_IMPO_LENGTH), "250.50");
             // The fit list has three entries, and OUT_IMFI 4 is at index 2.
             // ChoiceIndexMembersAgreeWithTheLists checks this mapping through the page's own
             // index members.
             EXPECT_EQ(ComboCount(p, IDC_IMPO_FIT), 3);
             EXPECT_EQ(ComboSel(p, IDC_IMPO_FIT), 2);
             EXPECT_EQ(Checked(p, IDC_IMPO_CENTRE), BST_CHECKED);
             EXPECT_EQ(ComboSel(p, IDC_IMPO_TRAY), PositionOf(page, IDC_IMPO_TRAY, 2));
             EXPECT_EQ(Checked(p, IDC_IMPO_AUTO_DUPLEX), BST_UNCHECKED);
             // With no ST_ISNAME in the record, the stock edit shows "#属性指定" instead of an empty
             // text.
             EXPECT_EQ(Text(p, IDC_IMPO_STOCK_EDIT), Cp932("#属性指定"));
         }},
        {"unlisted values take the first entry; sizes outside the model's show as A3",
         {{key::OUT_IMSR, "2"},
          {key::OUT_IMPSIZE, "999"},
          {key::OUT_IMPSIZEX, "0.00"},
          {key::OUT_IMPSIZEY, "9999.00"},
          {key::OUT_IMFI, "3"},
          {key::OUT_IMTR, "77"},
          {key::ST_ISNAME, "Coated"}},
         [](CPropLayoutOutput&, HWND p) {
             // OUT_IMSR 2 is not in the two-entry range list, so the first entry shows.
             // OUT_IMPSIZE 999 likewise shows the first size entry, "変更しない".
             EXPECT_EQ(ComboSel(p, IDC_LAYOUTOUT_RANGE), 0);
             EXPECT_EQ(ComboSel(p, IDC_IMPO_SIZE), 0);
             EXPECT_EQ(Text(p, IDC_IMPO_SIZE), Cp932("変更しない"));
             // Width 0.00 and length 9999.00 lie outside the model's custom range. Both edits then
             // show A3, 297.00 by 420.00, rather than the stored numbers.
             EXPECT_EQ(Text(p, IDC_IMPO_WIDTH), "297.00");
             EXPECT_EQ(Text(p, IDC_IMPO_LENGTH), "420.00");
             EXPECT_EQ(ComboSel(p, IDC_IMPO_FIT), 0);
             // Tray 77 is not on the output tray list and shows the first entry. ST_ISNAME
             // "Coated" shows as stored.
             EXPECT_EQ(ComboSel(p, IDC_IMPO_TRAY), 0);
             EXPECT_EQ(Text(p, IDC_IMPO_STOCK_EDIT), "Coated");
         }},
        {"unset values",
         {{key::OUT_IMSR, "-1"}, {key::OUT_IMFI, "-1"}, {key::OUT_IMCE, "-1"}, {key::OUT_IMADX, "-1"}},
         [](CPropLayoutOutput&, HWND p) {
             // A stored -1 shows as the first entry in the lists and as unchecked in the check
             // boxes.
             EXPECT_EQ(ComboSel(p, IDC_LAYOUTOUT_RANGE), 0);
             EXPECT_EQ(ComboSel(p, IDC_IMPO_FIT), 0);
             EXPECT_EQ(Checked(p, IDC_IMPO_CENTRE), BST_UNCHECKED);
             EXPECT_EQ(Checked(p, IDC_IMPO_AUTO_DUPLEX), BST_UNCHECKED);
         }},
    };
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({{key::OUT_IMPO, "1"}}));
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                // Each row's values are copied and OUT_IMPO added, so every row shows the
                // imposition pane without repeating the key in the table.
                Values values = c.values;
                values.emplace_back(key::OUT_IMPO, "1");
                sheet.Reload(WithValues(values));
                ASSERT_EQ(page.GetCurrentPane(), kImposition);
                c.check(page, PaneOf(page));
            }
        },
        PSBTN_CANCEL);
}

TEST_F(LayoutOutputPage, BookletRecordShowsInThePane) {
    struct Case {
        const char* name;
        int model;
        Values values;
        std::function<void(CPropLayoutOutput&, HWND)> check;
    };
    const std::vector<Case> cases = {
        {"listed values",
         13,
         {{key::OUT_BKLZ, "20"},
          {key::OUT_BKLX, "210.00"},
          {key::OUT_BKLY, "297.00"},
          {key::OUT_BKLA, "1"},
          {key::OUT_BKLFT, "5"},
          {key::OUT_BKLOT, "24"},
          {key::OUT_BKLF, "2"}},
         [](CPropLayoutOutput& page, HWND p) {
             // The first size entry's text, read directly with CB_GETLBTEXT at index 0. The
             // 64-byte buffer holds the Cp932 bytes of "自動".
             char first[64] = {};
             ::SendDlgItemMessageA(p, IDC_BKL_SIZE, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
             EXPECT_EQ(std::string(first), Cp932("自動")) << "the first entry's name";
             EXPECT_EQ(ComboSel(p, IDC_BKL_SIZE), PositionOf(page, IDC_BKL_SIZE, 20));
             EXPECT_EQ(Text(p, IDC_BKL_WIDTH), "210.00");
             EXPECT_EQ(Text(p, IDC_BKL_LENGTH), "297.00");
             // The booklet range offers three entries, at indices equal to OUT_BKLA 0 to 2: the
             // record's 1 shows at index 1.
             EXPECT_EQ(ComboCount(p, IDC_BKL_RANGE), 3);
             EXPECT_EQ(ComboSel(p, IDC_BKL_RANGE), 1);
             EXPECT_EQ(ComboSel(p, IDC_BKL_COVER_TRAY), PositionOf(page, IDC_BKL_COVER_TRAY, 5));
             // The record's body tray 24 shows at index 0. TrayListsOfEachCombo shows that 24 is
             // the body list's first code.
             EXPECT_EQ(ComboSel(p, IDC_BKL_BODY_TRAY), 0);
             // On model 13 the side list has three entries, and OUT_BKLF 2 is at index 2.
             EXPECT_EQ(ComboCount(p, IDC_BKL_SIDE), 3);
             EXPECT_EQ(ComboSel(p, IDC_BKL_SIDE), 2);
             EXPECT_EQ(Text(p, IDC_BKL_COVER_STOCK_EDIT), Cp932("#属性指定"));
         }},
        {"an unlisted body tray shows the automatic entry, a range outside 0 to 2 none",
         13,
         {{key::OUT_BKLOT, "5"}, {key::OUT_BKLA, "7"}, {key::OUT_BKLY, "5000.00"}},
         [](CPropLayoutOutput& page, HWND p) {
             // Body tray 5 is on the cover list but not the body list. So the page's body tray
             // value falls back to 0, the automatic entry, which stands at index 1 behind code 24
             // and not at index 0.
             EXPECT_EQ(page.GetBodyTrayValue(), 0);
             EXPECT_EQ(ComboSel(p, IDC_BKL_BODY_TRAY), PositionOf(page, IDC_BKL_BODY_TRAY, 0));
             EXPECT_NE(ComboSel(p, IDC_BKL_BODY_TRAY), 0) << "not the first entry";
             // OUT_BKLA 7, outside 0 to 2, leaves the range combo without a selection (-1), unlike
             // the imposition lists, which show their first entry.
             EXPECT_EQ(ComboSel(p, IDC_BKL_RANGE), -1);
             // A length of 5000.00 is out of range, so the length shows A3's 420.00.
             EXPECT_EQ(Text(p, IDC_BKL_LENGTH), "420.00");
         }},
        {"a listed body tray is the record's",
         13,
         {{key::OUT_BKLOT, "24"}},
         [](CPropLayoutOutput& page, HWND) { EXPECT_EQ(page.GetBodyTrayValue(), 24); }},
        {"without automatic duplex a stored 0 shows the front side",
         15,
         {{key::OUT_BKLF, "0"}},
         [](CPropLayoutOutput&, HWND p) {
             // Model 15's side list has two entries, and a stored 0 shows at index 0 with the text
             // "おもて面のみ".
             EXPECT_EQ(ComboCount(p, IDC_BKL_SIDE), 2);
             EXPECT_EQ(ComboSel(p, IDC_BKL_SIDE), 0);
             EXPECT_EQ(Text(p, IDC_BKL_SIDE), Cp932("おもて面のみ"));
         }},
    };
    // One sheet per model, since the model is fixed when the sheet is made. The rows for the other
    // model are skipped.
    for (int model : {13, 15}) {
        PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({}, model), model);
        sheet.Run(
            [&](CPropLayoutOutput& page, HWND) {
                for (const Case& c : cases) {
                    if (c.model != model)
                        continue;
                    SCOPED_TRACE(c.name);
                    Values values = c.values;
                    values.emplace_back(key::OUT_BKLP, "1");
                    sheet.Reload(WithValues(values, model));
                    ASSERT_EQ(page.GetCurrentPane(), kBooklet);
                    c.check(page, PaneOf(page));
                }
            },
            PSBTN_CANCEL);
    }
}

// The page's choice index members and the rows' lists name the same values in the same order.
TEST_F(LayoutOutputPage, ChoiceIndexMembersAgreeWithTheLists) {
    // Both models run, since the side list differs between them: three entries on model 13, two on
    // model 15.
    for (int model : {13, 15}) {
        SCOPED_TRACE(model);
        PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput,
                                           WithValues({{key::OUT_IMPO, "1"}}, model), model);
        sheet.Run(
            [&](CPropLayoutOutput& page, HWND) {
                using IndexOf = int (CPropLayoutOutput::*)(int);
                // Each tuple holds the control id, the page's code-to-index member, its
                // index-to-value member, and the pane the list stands on. Both members take an int
                // and return an int.
                const std::vector<std::tuple<int, IndexOf, IndexOf, int>> lists = {
                    {IDC_LAYOUTOUT_RANGE, &CPropLayoutOutput::IndexOf_OUT_IMSR,
                     &CPropLayoutOutput::ValueAt_OUT_IMSR, kImposition},
                    {IDC_IMPO_FIT, &CPropLayoutOutput::IndexOf_PG_FITTN, &CPropLayoutOutput::ValueAt_PG_FITTN,
                     kImposition},
                    {IDC_BKL_SIDE, &CPropLayoutOutput::IndexOf_OUT_BKLF, &CPropLayoutOutput::ValueAt_OUT_BKLF,
                     kBooklet},
                };
                // For every index i, ValueAt gives the row list's code at i, and IndexOf maps that
                // code back to i. The members and the list thus agree in both directions and in
                // order.
                for (const auto& [id, indexOf, valueAt, pane] : lists) {
                    // The record for the list's pane is reloaded first, because the side list is
                    // on the booklet pane and PaneOf reads whichever pane is current.
                    sheet.Reload(WithValues({{pane == kImposition ? key::OUT_IMPO : key::OUT_BKLP, "1"}}, model));
                    const std::vector<int>& values = Codes(page, id);
                    ASSERT_FALSE(values.empty()) << id;
                    EXPECT_EQ(ComboCount(PaneOf(page), id), static_cast<int>(values.size())) << id;
                    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
                        EXPECT_EQ((page.*valueAt)(i), values[static_cast<std::size_t>(i)]) << id << " " << i;
                        EXPECT_EQ((page.*indexOf)(values[static_cast<std::size_t>(i)]), i) << id;
                    }
                }
            },
            PSBTN_CANCEL);
    }
}

// The trays each list offers: the automatic entry always; the manual-feed tray on the output and cover lists
// where the model has it; the special tray on the cover list only in the job modes on a printer that has it;
// "same as the cover" first on the body list, never the manual-feed tray there. Model 13's tray order holds
// codes 5 and 9.
TEST_F(LayoutOutputPage, TrayListsOfEachCombo) {
    // Both modes run. The special tray code 9 must appear on the cover list only in
    // SheetMode_JobEdit, and only where the sheet reports m_SpecialTrayOffered.
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit}) {
        SCOPED_TRACE(mode);
        PageSheet<CPropLayoutOutput> sheet(mode, kLayoutOutput, WithValues({{key::OUT_BKLP, "1"}}));
        sheet.Run(
            [&](CPropLayoutOutput& page, HWND) {
                const CPrintOptionPropSheet& s = sheet.Sheet();
                // The sheet must report the manual-feed tray offered. Otherwise the cover list
                // check for code 5 below would not hold.
                ASSERT_NE(s.m_ManualTrayOffered, 0) << "model 13 offers the manual-feed tray";
                const std::vector<int>& cover = Codes(page, IDC_BKL_COVER_TRAY);
                const std::vector<int>& body = Codes(page, IDC_BKL_BODY_TRAY);
                ASSERT_FALSE(body.empty());
                // On the body list: code 24 first, the automatic 0 at index 1, and neither 5 nor 9
                // offered.
                EXPECT_EQ(body.front(), 24);
                EXPECT_EQ(PositionOf(page, IDC_BKL_BODY_TRAY, 0), 1);
                EXPECT_EQ(PositionOf(page, IDC_BKL_BODY_TRAY, 5), -1);
                EXPECT_EQ(PositionOf(page, IDC_BKL_BODY_TRAY, 9), -1);
                // On the cover list the automatic 0 comes first and code 5 is present.
                EXPECT_EQ(PositionOf(page, IDC_BKL_COVER_TRAY, 0), 0);
                EXPECT_GE(PositionOf(page, IDC_BKL_COVER_TRAY, 5), 0);
                EXPECT_EQ(PositionOf(page, IDC_BKL_COVER_TRAY, 9) >= 0,
                          mode == SheetMode_JobEdit && s.m_SpecialTrayOffered != 0);
                EXPECT_FALSE(cover.empty());
                EXPECT_EQ(ComboCount(PaneOf(page), IDC_BKL_BODY_TRAY), static_cast<int>(body.size()));
                // Whatever entry is chosen, its code is stored.
                const int last = static_cast<int>(body.size()) - 1;
                // The last entry's code, whatever it is, must come back as OUT_BKLOT after
                // leaving. So the store maps the index through the same list the combo was filled
                // from.
                const int lastCode = body[static_cast<std::size_t>(last)];
                SelectComboIndex(PaneOf(page), IDC_BKL_BODY_TRAY, last);
                PumpMessages();
                ASSERT_TRUE(sheet.LeavePage());
                EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, key::OUT_BKLOT), lastCode);
                // A reload onto the imposition pane while the page is left, then a show. The
                // output tray list holds 0 first and 5, but not 9, in both modes.
                sheet.Reload(WithValues({{key::OUT_IMPO, "1"}}));
                ASSERT_TRUE(sheet.ShowPage());
                EXPECT_EQ(PositionOf(page, IDC_IMPO_TRAY, 0), 0);
                EXPECT_GE(PositionOf(page, IDC_IMPO_TRAY, 5), 0);
                EXPECT_EQ(PositionOf(page, IDC_IMPO_TRAY, 9), -1);
            },
            PSBTN_CANCEL);
    }
}

// ---- Controls in, record out
// ------------------------------------------------------------------------------------------

TEST_F(LayoutOutputPage, ImpositionPaneStoresOnlyItsOwnKeys) {
    // Booklet values the booklet pane would not show as stored (999, 7, 77, 9). The imposition
    // pane's store must leave each of them with the text it had.
    const Values booklet = {{key::OUT_BKLZ, "999"}, {key::OUT_BKLA, "7"}, {key::OUT_BKLOT, "77"}, {key::OUT_BKLF, "9"}};
    Values values = booklet;
    values.emplace_back(key::OUT_IMPO, "1");
    // Size 20 enables the width and length edits (see the availability table), so the typed custom
    // size is read.
    values.emplace_back(key::OUT_IMPSIZE, "20");
    const ddb::CPrintOption original = WithValues(values);
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, original);
    int trayCode = -1;
    sheet.Run([&](CPropLayoutOutput& page, HWND) {
        HWND p = PaneOf(page);
        // Range index 1 is code 3. This enables the sheet list edit, which the ASSERT checks
        // before typing into it.
        SelectComboIndex(p, IDC_LAYOUTOUT_RANGE, 1);
        PumpMessages();
        ASSERT_TRUE(Enabled(p, IDC_IMPO_SHEETS)) << "the sheet list follows the range";
        SetEditText(p, IDC_IMPO_SHEETS, "2,4-6");
        SetEditText(p, IDC_IMPO_WIDTH, "123.4");
        SetEditText(p, IDC_IMPO_LENGTH, "234.56");
        SelectComboIndex(p, IDC_IMPO_FIT, 1);
        ClickButton(p, IDC_IMPO_CENTRE);
        ClickButton(p, IDC_IMPO_AUTO_DUPLEX);
        SelectComboIndex(p, IDC_IMPO_TRAY, 2);
        PumpMessages();
        // The tray's code is read from the row list inside the run, while the page still exists,
        // and checked against the record afterwards.
        trayCode = Codes(page, IDC_IMPO_TRAY).at(2);
    });
    const ddb::CPrintOption& out = sheet.Sheet().m_WorkingOption;
    EXPECT_EQ(Value(out, key::OUT_IMSR), 3);
    EXPECT_EQ(TextValue(out, key::OUT_IMSN), "2,4-6");
    // The sheet list's text field is flagged as changed in the record, as well as holding the
    // typed text.
    EXPECT_NE(out.m_Record.IsTextChanged(ddb::TextFieldT::OUT_IMSN), false);
    // Millimetres are stored in hundredths: "123.4" becomes 12340 and "234.56" becomes 23456.
    EXPECT_EQ(out.m_Record.OUT_IMPSIZEX, 12340u);
    EXPECT_EQ(out.m_Record.OUT_IMPSIZEY, 23456u);
    EXPECT_EQ(Value(out, key::OUT_IMFI), 1);
    EXPECT_EQ(Value(out, key::OUT_IMCE), 1);
    EXPECT_EQ(Value(out, key::OUT_IMADX), 0);
    EXPECT_EQ(Value(out, key::OUT_IMTR), trayCode);
    for (const auto& [key, value] : booklet)
        EXPECT_EQ(TextValue(out, key), TextValue(original, key)) << key;
}

TEST_F(LayoutOutputPage, BookletPaneStores) {
    // The imposition range 5 and size 999 are kept in the record to show that the booklet pane's
    // store leaves them alone.
    const ddb::CPrintOption original =
        WithValues({{key::OUT_BKLP, "1"}, {key::OUT_IMSR, "5"}, {key::OUT_IMPSIZE, "999"}});
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, original);
    int sizeCode = -1;
    int coverCode = -1;
    sheet.Run([&](CPropLayoutOutput& page, HWND) {
        HWND p = PaneOf(page);
        // The custom size entry is found by its code 20. The ASSERT requires the list to hold it
        // before its index is used.
        const int custom = PositionOf(page, IDC_BKL_SIZE, 20);
        ASSERT_GE(custom, 0);
        SelectComboIndex(p, IDC_BKL_SIZE, custom);
        PumpMessages();
        ASSERT_TRUE(Enabled(p, IDC_BKL_WIDTH)) << "the custom size follows the size";
        // Width "200" is stored as 20000 hundredths. The length edit is never typed into, so
        // OUT_BKLY keeps the original's value.
        SetEditText(p, IDC_BKL_WIDTH, "200");
        SelectComboIndex(p, IDC_BKL_RANGE, 2);
        SelectComboIndex(p, IDC_BKL_COVER_TRAY, 1);
        SelectComboIndex(p, IDC_BKL_SIDE, 1);
        PumpMessages();
        // The codes are read inside the run, while the page lives, so the stored values can be
        // compared after it.
        sizeCode = Codes(page, IDC_BKL_SIZE).at(static_cast<std::size_t>(custom));
        coverCode = Codes(page, IDC_BKL_COVER_TRAY).at(1);
    });
    const ddb::CPrintOption& out = sheet.Sheet().m_WorkingOption;
    EXPECT_EQ(Value(out, key::OUT_BKLZ), sizeCode);
    EXPECT_EQ(out.m_Record.OUT_BKLX, 20000u);
    EXPECT_EQ(out.m_Record.OUT_BKLY, original.m_Record.OUT_BKLY) << "an untouched edit writes nothing";
    EXPECT_EQ(Value(out, key::OUT_BKLA), 2);
    EXPECT_EQ(Value(out, key::OUT_BKLFT), coverCode);
    EXPECT_EQ(Value(out, key::OUT_BKLF), 1);
    EXPECT_EQ(Value(out, key::OUT_IMSR), 5);
    EXPECT_EQ(Value(out, key::OUT_IMPSIZE), 999);
}

// "標準に戻す" then OK stores the defaults of the current pane's options; the other pane's keys stay. The
// three stock names used to keep the record's name while their edits showed "#属性指定" (the stock compared
// with the text shown at load, which the restore had replaced).
TEST_F(LayoutOutputPage, RestoreDefaultsStoresThePaneDefaults) {
    struct Case {
        const char* name;
        Values values;
        std::vector<OptionKey> shownKeys;
        Values otherPane; // kept as they are
    };
    const std::vector<Case> cases = {
        {"imposition",
         {{key::OUT_IMPO, "1"},
          {key::OUT_IMSR, "3"},
          {key::OUT_IMSN, "4"},
          {key::OUT_IMFI, "4"},
          {key::OUT_IMPSIZE, "20"},
          {key::OUT_IMPSIZEX, "150.00"},
          {key::OUT_IMCE, "1"},
          {key::OUT_IMTR, "2"},
          {key::OUT_IMADX, "0"},
          {key::ST_ISNAME, "Matt"},
          {key::OUT_BKLA, "2"}},
         {key::OUT_IMSR, key::OUT_IMSN, key::OUT_IMFI, key::OUT_IMPSIZE, key::OUT_IMPSIZEX, key::OUT_IMCE, key::OUT_IMTR,
          key::OUT_IMADX, key::ST_ISNAME},
         {{key::OUT_BKLA, "2"}}},
        {"booklet",
         {{key::OUT_BKLP, "1"},
          {key::OUT_BKLZ, "20"},
          {key::OUT_BKLX, "150.00"},
          {key::OUT_BKLA, "2"},
          {key::OUT_BKLFT, "2"},
          {key::OUT_BKLOT, "24"},
          {key::OUT_BKLF, "2"},
          {key::ST_BLFSNAME, "Cover"},
          {key::ST_BLOSNAME, "Body"},
          {key::OUT_IMSR, "3"}},
         {key::OUT_BKLZ, key::OUT_BKLX, key::OUT_BKLA, key::OUT_BKLFT, key::OUT_BKLOT, key::OUT_BKLF, key::ST_BLFSNAME,
          key::ST_BLOSNAME},
         {{key::OUT_IMSR, "3"}}},
    };
    // The defaults are the values of an empty record. Each shown key's expected text after the
    // restore is its text in this record.
    const ddb::CPrintOption defaults = WithValues({});
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({}));
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND window) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(WithValues(c.values));
                // The defaults are set after the reload so that the restore writes the empty
                // record's values.
                sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // a load takes the host's defaults
                ClickButton(window, IDC_PAGE_RESTORE_DEFAULTS);
                PumpMessages();
                // On the imposition pane the range combo returns to index 0 before OK is pressed.
                if (page.GetCurrentPane() == kImposition) {
                    EXPECT_EQ(ComboSel(PaneOf(page), IDC_LAYOUTOUT_RANGE), 0);
                }
                ASSERT_TRUE(sheet.Confirm());
                const ddb::CPrintOption& out = sheet.Record();
                // Every key the current pane shows takes the default's text. The single key of the
                // other pane keeps the value the row gave it.
                for (OptionKey key : c.shownKeys)
                    EXPECT_EQ(TextValue(out, key), TextValue(defaults, key)) << key;
                for (const auto& [key, value] : c.otherPane)
                    EXPECT_EQ(TextValue(out, key), value) << key << " is on the other pane";
            }
        },
        PSBTN_CANCEL);
}

// A custom size typed as the shown (rounded) limit stores the exact limit, in every unit.
TEST_F(LayoutOutputPage, TypedShownLimitStoresTheExactLimit) {
    // Model 13's custom size limits, in tenths of a millimetre, as the tenths / 10.0 conversion
    // below and the * 10 comparison with the hundredths stored both rely on.
    PaperSizePair minimum{};
    PaperSizePair maximum{};
    GetCustomPaperSizeRange(&minimum, &maximum, 13, false);
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({}));
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND window) {
            // Units 1, 3 and 2, each in turn in one sheet. Each unit's rounding is applied to the
            // limit before it is typed back.
            for (int unit : {1, 3, 2}) {
                SCOPED_TRACE(unit);
                // Load, then m_LengthUnit, then UM_RELOADPAGE, so the page shows the record in the
                // new unit without being left.
                sheet.Load(WithValues({{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "20"}}));
                sheet.Sheet().m_LengthUnit = unit;
                ::SendMessageA(window, UM_RELOADPAGE, 0, 0);
                // The text the page shows for a limit given in tenths: tenths to millimetres,
                // millimetres to the unit, rounded and formatted. Typing this rounded text must
                // store the unrounded limit, that is the tenths times ten in hundredths.
                const auto shown = [&](int tenths) {
                    return sheet::FormatNumberWithUnit(
                        sheet::RoundToUnit(sheet::MillimetreToUnit(tenths / 10.0, unit), unit), unit, false);
                };
                SetEditText(PaneOf(page), IDC_IMPO_WIDTH, shown(minimum.width));
                SetEditText(PaneOf(page), IDC_IMPO_LENGTH, shown(maximum.height));
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(sheet.Record().m_Record.OUT_IMPSIZEX, static_cast<unsigned>(minimum.width * 10));
                EXPECT_EQ(sheet.Record().m_Record.OUT_IMPSIZEY, static_cast<unsigned>(maximum.height * 10));
            }
        },
        PSBTN_CANCEL);
}

// A stored custom size a little above the model's limit that the inch shows as the limit shows the rounded
// limit (model 15: 13.000 x 19.213), not A3, on both panes; one beyond it shows A3; a visit keeps the size.
TEST_F(LayoutOutputPage, SizeJustAboveTheLimitShowsTheRoundedLimit) {
    struct Case {
        const char* name;
        Values values;
        int widthId, lengthId;
        const char* width;
        const char* length;
    };
    // 330.21 by 488.01 lies just above model 15's limits but rounds in unit 3 to the limit, 13.000
    // by 19.213. 330.24 by 488.03 is beyond it and shows A3 instead: 297 mm and 420 mm are 11.693
    // and 16.535.
    const std::vector<Case> cases = {
        {"imposition",
         {{key::OUT_IMPO, "1"},
          {key::OUT_IMPSIZE, "20"},
          {key::OUT_IMPSIZEX, "330.21"},
          {key::OUT_IMPSIZEY, "488.01"}},
         IDC_IMPO_WIDTH,
         IDC_IMPO_LENGTH,
         "13.000",
         "19.213"},
        {"booklet",
         {{key::OUT_BKLP, "1"}, {key::OUT_BKLZ, "20"}, {key::OUT_BKLX, "330.21"}, {key::OUT_BKLY, "488.01"}},
         IDC_BKL_WIDTH,
         IDC_BKL_LENGTH,
         "13.000",
         "19.213"},
        {"imposition, beyond the limit",
         {{key::OUT_IMPO, "1"},
          {key::OUT_IMPSIZE, "20"},
          {key::OUT_IMPSIZEX, "330.24"},
          {key::OUT_IMPSIZEY, "488.03"}},
         IDC_IMPO_WIDTH,
         IDC_IMPO_LENGTH,
         "11.693",
         "16.535"},
    };
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({}), 15);
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                // Each row leaves, loads, sets unit 3 and shows, so the values are read at
                // activation in that unit.
                ASSERT_TRUE(sheet.LeavePage());
                const ddb::CPrintOption original = WithValues(c.values);
                sheet.Load(original);
                sheet.Sheet().m_LengthUnit = 3;
                ASSERT_TRUE(sheet.ShowPage());
                EXPECT_EQ(Text(PaneOf(page), c.widthId), c.width);
                EXPECT_EQ(Text(PaneOf(page), c.lengthId), c.length);
                // Confirm stores the record unchanged: the stored size above the limit stays, not
                // the rounded limit shown.
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), original));
            }
        },
        PSBTN_CANCEL);
}

// ---- Availability
// ---------------------------------------------------------------------------------------------------

// The controls follow the availability rules on the page's current values, as the page shows them (a size
// or tray the list lacks shows its first entry, and counts as that); the job modes' stock combo and the edit
// buttons, which have no page-information item, follow their stock edit (they used to stay enabled in the
// job modes whatever the tray). A stock is given for a tray outside 0 to 10 and 20 to 24: in the job modes the
// sheet's tray list of model 13 ends with 25, and a stock tray chosen enables its stock controls. In the
// printer mode no list offers such a tray (the sheet's list holds none, and no page answers the stock flag
// that would add 25): a stock is given only over a record's tray the list lacks, which the page shows as
// automatic, so no record enables the stock controls there.
TEST_F(LayoutOutputPage, ControlsFollowTheAvailabilityRules) {
    struct Case {
        Values values;
        int controlId;
        bool enabled;
    };
    // The rows test each rule from both sides. IMSR 0 against 3 for the sheet list. Size 0 against
    // 3 against 20 for fit, centre and the custom edits. Size 86, unlisted, counting as 0. Cover
    // tray 0 against 5, with OUT_BKLS, for the body tray. Trays 0, 1 and 12 for the stock
    // controls.
    const std::vector<Case> cases = {
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "0"}}, IDC_IMPO_SHEETS, false},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "3"}}, IDC_IMPO_SHEETS, true},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "0"}}, IDC_IMPO_FIT, false},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "0"}}, IDC_IMPO_CENTRE, false},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "3"}}, IDC_IMPO_FIT, true},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "3"}}, IDC_IMPO_WIDTH, false},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "20"}}, IDC_IMPO_WIDTH, true},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "86"}}, IDC_IMPO_LENGTH, false}, // not listed: shows 0
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMTR, "0"}}, IDC_IMPO_STOCK_EDIT, false},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMTR, "0"}}, IDC_IMPO_STOCK_BUTTON, false},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMTR, "12"}}, IDC_IMPO_STOCK_EDIT, false},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMTR, "12"}}, IDC_IMPO_STOCK_BUTTON, false},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLZ, "0"}}, IDC_BKL_WIDTH, false},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLZ, "20"}}, IDC_BKL_LENGTH, true},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLFT, "5"}}, IDC_BKL_BODY_TRAY, false},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLFT, "0"}, {key::OUT_BKLS, "1"}}, IDC_BKL_BODY_TRAY, false},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLFT, "0"}, {key::OUT_BKLS, "0"}}, IDC_BKL_BODY_TRAY, true},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLFT, "1"}}, IDC_BKL_COVER_STOCK_EDIT, false},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLFT, "1"}}, IDC_BKL_COVER_STOCK_BUTTON, false},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLOT, "12"}}, IDC_BKL_BODY_STOCK_BUTTON, false},
    };
    // In the job mode, tray 25 ends model 13's list, so there a record with tray 25 enables the
    // stock combo and button. Trays 0, 1 and 12 keep them disabled.
    const std::vector<Case> jobCases = {
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMTR, "25"}}, IDC_IMPO_STOCK_COMBO, true},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMTR, "25"}}, IDC_IMPO_STOCK_BUTTON, true},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLFT, "25"}}, IDC_BKL_COVER_STOCK_COMBO, true},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLFT, "25"}}, IDC_BKL_COVER_STOCK_BUTTON, true},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLOT, "25"}}, IDC_BKL_BODY_STOCK_COMBO, true},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLOT, "25"}}, IDC_BKL_BODY_STOCK_BUTTON, true},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMTR, "0"}}, IDC_IMPO_STOCK_COMBO, false},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMTR, "0"}}, IDC_IMPO_STOCK_BUTTON, false},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMTR, "12"}}, IDC_IMPO_STOCK_COMBO, false},
        {{{key::OUT_IMPO, "1"}, {key::OUT_IMTR, "12"}}, IDC_IMPO_STOCK_BUTTON, false},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLFT, "1"}}, IDC_BKL_COVER_STOCK_COMBO, false},
        {{{key::OUT_BKLP, "1"}, {key::OUT_BKLOT, "1"}}, IDC_BKL_BODY_STOCK_BUTTON, false},
    };
    // Each table gets a sheet of its own mode. The pair holds the mode and a pointer to the table,
    // unpacked with structured bindings.
    for (const auto& [mode, table] : {std::pair{SheetMode_Printer, &cases}, {SheetMode_JobEdit, &jobCases}}) {
        SCOPED_TRACE(mode);
        PageSheet<CPropLayoutOutput> sheet(mode, kLayoutOutput, WithValues({}));
        sheet.Run(
            [&](CPropLayoutOutput& page, HWND) {
                for (const Case& c : *table) {
                    // The trace names the control and the row's last key and value, the one each
                    // row varies.
                    SCOPED_TRACE(std::to_string(c.controlId) + " " + std::string(c.values.back().first) + "=" +
                                 c.values.back().second);
                    sheet.Reload(WithValues(c.values));
                    EXPECT_EQ(Enabled(PaneOf(page), c.controlId), c.enabled);
                }
            },
            PSBTN_CANCEL);
    }
}

// ---- Validation
// -----------------------------------------------------------------------------------------------------

TEST_F(LayoutOutputPage, RefusalsShowTheirMessageAndKeepThePage) {
    PaperSizePair minimum{};
    PaperSizePair maximum{};
    GetCustomPaperSizeRange(&minimum, &maximum, 13, false);
    // The expected messages are built from the model's limits in millimetres with one decimal.
    // They therefore follow the limits rather than fixed numbers.
    const std::string widthMessage =
        sheet::FormatLengthText(IDS_CUSTOM_WIDTH_RANGE, minimum.width / 10.0, maximum.width / 10.0, 1);
    const std::string lengthMessage =
        sheet::FormatLengthText(IDS_CUSTOM_LENGTH_RANGE, minimum.height / 10.0, maximum.height / 10.0, 1);
    // Each row gives the record, the texts typed into controls, the expected message (empty for
    // none) and the control that must take the focus (0 for none). The rows fix the order of
    // checks: sheet list before the size, width before length.
    const std::vector<RefusalCase> cases = {
        {"empty sheet list",
         {{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "3"}},
         {{IDC_IMPO_SHEETS, ""}},
         Cp932("用紙指定を入力してください。"),
         IDC_IMPO_SHEETS},
        {"malformed sheet list",
         {{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "3"}},
         {{IDC_IMPO_SHEETS, "1,,3"}},
         Cp932("用紙指定の指定が正しくありません。"),
         IDC_IMPO_SHEETS},
        {"range all with an empty list",
         {{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "0"}},
         {{IDC_IMPO_SHEETS, ""}},
         "",
         0},
        {"width too small",
         {{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "20"}},
         {{IDC_IMPO_WIDTH, "1"}},
         widthMessage,
         IDC_IMPO_WIDTH},
        {"empty length",
         {{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "20"}},
         {{IDC_IMPO_LENGTH, ""}},
         lengthMessage,
         IDC_IMPO_LENGTH},
        {"width checked before length",
         {{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "20"}},
         {{IDC_IMPO_WIDTH, "x"}, {IDC_IMPO_LENGTH, "x"}},
         widthMessage,
         IDC_IMPO_WIDTH},
        {"sheet list checked before the size",
         {{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "3"}, {key::OUT_IMPSIZE, "20"}},
         {{IDC_IMPO_SHEETS, ""}, {IDC_IMPO_WIDTH, "1"}},
         Cp932("用紙指定を入力してください。"),
         IDC_IMPO_SHEETS},
        {"a disabled custom size is not refused",
         {{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "3"}},
         {{IDC_IMPO_WIDTH, "1"}},
         "",
         0},
        {"booklet length too large",
         {{key::OUT_BKLP, "1"}, {key::OUT_BKLZ, "20"}},
         {{IDC_BKL_LENGTH, "99999"}},
         lengthMessage,
         IDC_BKL_LENGTH},
        {"booklet width too small",
         {{key::OUT_BKLP, "1"}, {key::OUT_BKLZ, "20"}},
         {{IDC_BKL_WIDTH, "0"}},
         widthMessage,
         IDC_BKL_WIDTH},
        {"the empty pane refuses nothing", {}, {}, "", 0},
    };
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({}));
    // LeaveByT::OtherPage: each row tries to leave for another page and must stay where the row
    // expects a refusal.
    sheet.Run([&](CPropLayoutOutput&, HWND) { RunRefusalCases(sheet, cases, services, LeaveByT::OtherPage); },
              PSBTN_CANCEL);
}

// The custom sizes' limits are the current printer's: after the profile list changed the printer to a model
// with a larger custom range, a size inside the new range but outside the old one is stored, and one outside
// the new range is refused with the new limits (the table used to keep the first printer's limits).
TEST_F(LayoutOutputPage, CustomSizeLimitsFollowAPrinterChange) {
    constexpr PrinterModelT kOldModel = kDefaultModel;
    constexpr PrinterModelT kNewModel = 7;
    PaperSizePair oldMinimum{};
    PaperSizePair oldMaximum{};
    PaperSizePair minimum{};
    PaperSizePair maximum{};
    GetCustomPaperSizeRange(&oldMinimum, &oldMaximum, kOldModel, false);
    GetCustomPaperSizeRange(&minimum, &maximum, kNewModel, false);
    // The new model's maxima must exceed the old ones by more than 100 tenths (10 mm), so a
    // whole-millimetre value fits between them.
    ASSERT_GT(maximum.width, oldMaximum.width + 100);
    ASSERT_GT(maximum.height, oldMaximum.height + 100);
    // Millimetres between the two printers' maxima, and beyond the new one's.
    const std::string widthBetween = std::to_string((oldMaximum.width + maximum.width) / 20);
    const std::string lengthBetween = std::to_string((oldMaximum.height + maximum.height) / 20);
    // The new maximum in whole millimetres plus 5, beyond the new limit but not the old one.
    const std::string widthBeyond = std::to_string(maximum.width / 10 + 5);
    const std::string lengthBeyond = std::to_string(maximum.height / 10 + 5);
    const std::string widthMessage =
        sheet::FormatLengthText(IDS_CUSTOM_WIDTH_RANGE, minimum.width / 10.0, maximum.width / 10.0, 1);
    const std::string lengthMessage =
        sheet::FormatLengthText(IDS_CUSTOM_LENGTH_RANGE, minimum.height / 10.0, maximum.height / 10.0, 1);
    const Values imposition = {{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "20"}};
    const Values booklet = {{key::OUT_BKLP, "1"}, {key::OUT_BKLZ, "20"}};
    // Returns a check that parses the stored key's text as a number and compares it with the typed
    // millimetres.
    const auto stored = [](OptionKey key, const std::string& millimetres) {
        return [key, millimetres](const ddb::CPrintOption& record, const ScriptedServices&) {
            EXPECT_EQ(optionmodel::ParseOptionNumber(GetPrintOptionByKey(key, record, false).value_or("")),
                      std::stod(millimetres))
                << key;
        };
    };
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues(imposition), kOldModel);
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND) {
            // The printer changes to one of model 7 inside the run, after the page has shown with
            // the old model's limits.
            sheet.SelectPrinterOfModel(kNewModel);
            // The limits under the edits are the new printer's too.
            const auto limitsShown = [&](int labelId, double low, double high) {
                // Checks that the limits label beside an edit shows the new model's range,
                // formatted with one decimal.
                return [&page, labelId, low, high](HWND) {
                    EXPECT_EQ(Text(PaneOf(page), labelId), sheet::FormatRangeText(low, high, 1, true));
                };
            };
            const std::vector<RefusalCase> cases = {
                {"imposition width between the printers' limits",
                 imposition,
                 {{IDC_IMPO_WIDTH, widthBetween}},
                 "",
                 0,
                 {},
                 limitsShown(IDC_IMPO_WIDTH_LIMITS, minimum.width / 10.0, maximum.width / 10.0),
                 stored(key::OUT_IMPSIZEX, widthBetween)},
                {"imposition length between the printers' limits",
                 imposition,
                 {{IDC_IMPO_LENGTH, lengthBetween}},
                 "",
                 0,
                 {},
                 limitsShown(IDC_IMPO_LENGTH_LIMITS, minimum.height / 10.0, maximum.height / 10.0),
                 stored(key::OUT_IMPSIZEY, lengthBetween)},
                {"imposition width beyond the new limit",
                 imposition,
                 {{IDC_IMPO_WIDTH, widthBeyond}},
                 widthMessage,
                 IDC_IMPO_WIDTH},
                {"imposition length beyond the new limit",
                 imposition,
                 {{IDC_IMPO_LENGTH, lengthBeyond}},
                 lengthMessage,
                 IDC_IMPO_LENGTH},
                {"booklet width between the printers' limits",
                 booklet,
                 {{IDC_BKL_WIDTH, widthBetween}},
                 "",
                 0,
                 {},
                 limitsShown(IDC_BKL_WIDTH_LIMITS, minimum.width / 10.0, maximum.width / 10.0),
                 stored(key::OUT_BKLX, widthBetween)},
                {"booklet length beyond the new limit",
                 booklet,
                 {{IDC_BKL_LENGTH, lengthBeyond}},
                 lengthMessage,
                 IDC_BKL_LENGTH},
            };
            // LeaveByT::Ok here, so the stored checks read the record that OK committed.
            RunRefusalCases(sheet, cases, services, LeaveByT::Ok);
        },
        PSBTN_CANCEL);
}

// The sheet list that the template forces is checked whatever the range.
TEST_F(LayoutOutputPage, ForcedSheetListIsCheckedWhateverTheRange) {
    // OUT_IMSN holds "1,,", which the earlier table refuses as malformed, under range 0. Flag 2 is
    // set on OUT_IMSN on top of the values.
    ddb::CPrintOption record = WithValues({{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "0"}, {key::OUT_IMSN, "1,,"}});
    SetOptionFlag(&record, key::OUT_IMSN, 2);
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_TempEdit}) {
        SCOPED_TRACE(mode);
        PageSheet<CPropLayoutOutput> sheet(mode, kLayoutOutput, record);
        // The boxes of each mode are counted from zero. One IDOK answer is scripted for a refusal
        // message.
        services.messageBoxes.clear();
        services.AnswerMessageBox(IDOK);
        sheet.Run(
            [&](CPropLayoutOutput& page, HWND) {
                // The edit is on by the rules only with the list range; the forced check needs it on.
                ::EnableWindow(::GetDlgItem(PaneOf(page), IDC_IMPO_SHEETS), TRUE);
                // Only SheetMode_TempEdit refuses the list: ValidatePageList returns 0 there and
                // shows one message, and 1 with none in the printer mode.
                EXPECT_EQ(page.ValidatePageList(), mode == SheetMode_TempEdit ? 0 : 1);
            },
            PSBTN_CANCEL);
        EXPECT_EQ(services.messageBoxes.size(), mode == SheetMode_TempEdit ? 1u : 0u);
    }
}

// ---- The output range against record selection
// ----------------------------------------------------------------------

// Chosen: asked at once, PG_RECSPC adopted or the range put back with the focus; leaving asks nothing more. A
// record that holds both already asks when the page is left, whatever the user changed: OK adopts PG_RECSPC,
// Cancel keeps the page with the range chosen and focused.
TEST_F(LayoutOutputPage, RangeAgainstRecordSelectionBothAnswers) {
    const ddb::CPrintOption conflicting =
        WithValues({{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "0"}, {key::PG_RECDV, "1"}, {key::PG_RECSPC, "1"}});
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({}));
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND) {
            // Each answer runs against a fresh reload of the conflicting record: range 0 with
            // PG_RECDV 1 and PG_RECSPC 1.
            for (int answer : {IDOK, IDCANCEL}) {
                SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
                sheet.Reload(conflicting);
                // The replacement value (a load takes the host's defaults).
                sheet.Sheet().m_Defaults.m_Record = WithValues({{key::PG_RECSPC, "0"}}).m_Record;
                services.messageBoxes.clear();
                services.AnswerMessageBox(answer);
                // Choosing index 1, code 3, raises the question at once through the combo's change
                // notification.
                SelectComboIndex(PaneOf(page), IDC_LAYOUTOUT_RANGE, 1);
                PumpMessages();
                ASSERT_EQ(services.messageBoxes.size(), 1u) << "the conflict check's question";
                EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, key::PG_RECSPC), answer == IDOK ? 0 : 1)
                    << "adopted at once";
                EXPECT_EQ(ComboSel(PaneOf(page), IDC_LAYOUTOUT_RANGE), answer == IDOK ? 1 : 0);
                if (answer == IDCANCEL) {
                    EXPECT_EQ(page.GetPendingFocus(), IDC_LAYOUTOUT_RANGE);
                }
                // A sheet list is typed so that, where the list range is kept, the page passes its
                // sheet list check on leaving.
                SetEditText(PaneOf(page), IDC_IMPO_SHEETS, "1-2");
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(services.messageBoxes.size(), 1u) << "leaving asks nothing more";
                // After OK the range 3 is stored. After Cancel the range went back to 0 and is
                // stored as 0.
                EXPECT_EQ(Value(sheet.Record(), key::OUT_IMSR), answer == IDOK ? 3 : 0);
                EXPECT_EQ(Value(sheet.Record(), key::PG_RECSPC), answer == IDOK ? 0 : 1);
            }
            // Both in the record already: leaving asks.
            ddb::CPrintOption both = conflicting;
            // Range 3 and a sheet list already in the record, so the conflict stands before any
            // change.
            SetOptionValue(&both, "3", key::OUT_IMSR);
            SetOptionValue(&both, "1-2", key::OUT_IMSN);
            for (int answer : {IDCANCEL, IDOK}) {
                SCOPED_TRACE(answer == IDOK ? "untouched, OK" : "untouched, Cancel");
                sheet.Reload(both);
                sheet.Sheet().m_Defaults.m_Record = WithValues({{key::PG_RECSPC, "0"}}).m_Record;
                // The pending focus left by the Cancel above is cleared, so the focus asserted
                // below comes from leaving.
                page.ClearPendingFocus();
                services.messageBoxes.clear();
                services.AnswerMessageBox(answer);
                // Confirm fails on Cancel and the page stays. On OK it commits.
                ASSERT_EQ(sheet.Confirm(), answer == IDOK);
                ASSERT_EQ(services.messageBoxes.size(), 1u) << "the question on leaving";
                EXPECT_TRUE(NamesOptions(services.messageBoxes[0].text, key::OUT_IMSR, key::PG_RECSPC));
                if (answer == IDCANCEL) {
                    EXPECT_EQ(ComboSel(PaneOf(page), IDC_LAYOUTOUT_RANGE), 1) << "the range stays";
                    EXPECT_EQ(page.GetPendingFocus(), IDC_LAYOUTOUT_RANGE);
                    continue;
                }
                // OK changes only PG_RECSPC, to the default's 0. Every other byte is the record's.
                ddb::CPrintOption expected = both;
                SetOptionValue(&expected, "0", key::PG_RECSPC);
                EXPECT_TRUE(SameBytes(sheet.Record(), expected));
            }
        },
        PSBTN_CANCEL);
}

// CheckRangeConflict itself: refused, the range shows the record's again and takes the focus.
TEST_F(LayoutOutputPage, RangeConflictRefusedPutsTheRecordsRangeBack) {
    PageSheet<CPropLayoutOutput> sheet(
        SheetMode_Printer, kLayoutOutput,
        WithValues({{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "0"}, {key::PG_RECDV, "1"}, {key::PG_RECSPC, "1"}}));
    // The defaults are set before the run, so the refused question's replacement value is
    // PG_RECSPC 0.
    sheet.Sheet().m_Defaults.m_Record = WithValues({{key::PG_RECSPC, "0"}}).m_Record;
    services.AnswerMessageBox(IDCANCEL);
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND) {
            ::SendDlgItemMessageA(PaneOf(page), IDC_LAYOUTOUT_RANGE, CB_SETCURSEL, 1, 0); // no notification
            // CB_SETCURSEL raises no change notification, so UpdateData(true) pulls index 1 into
            // the page's members before the check is called directly.
            page.UpdateData(true);
            // The scripted Cancel makes the check return 0.
            EXPECT_EQ(page.CheckRangeConflict(), 0);
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(ComboSel(PaneOf(page), IDC_LAYOUTOUT_RANGE), 0);
            EXPECT_EQ(page.GetPendingFocus(), IDC_LAYOUTOUT_RANGE);
        },
        PSBTN_CANCEL);
}

// A range chosen while nothing stood against it, asked about on leaving once another page chose records:
// refused, the range stays as chosen (the range of its last change), with the focus.
TEST_F(LayoutOutputPage, RefusedRangeOnLeavingStays) {
    // There is no conflict at load, since PG_RECSPC is 0. changedUnder sets PG_RECSPC 1 after the
    // range is chosen, so the question comes only on leaving. setBack false: the range stays at
    // the chosen index.
    const std::vector<LeaveQuestionCase> cases = {
        {.name = "output range",
         .values = {{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "0"}, {key::PG_RECDV, "1"}, {key::PG_RECSPC, "0"}},
         .choose =
             [](HWND pane) {
                 SelectComboIndex(pane, IDC_LAYOUTOUT_RANGE, 1);
                 SetEditText(pane, IDC_IMPO_SHEETS, "1-2");
             },
         .changedUnder = {{key::PG_RECSPC, "1"}},
         .answers = {IDCANCEL},
         .asked = {{key::OUT_IMSR, key::PG_RECSPC}},
         .refusedId = IDC_LAYOUTOUT_RANGE,
         .setBack = false},
    };
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({}));
    sheet.Run(
        [&](CPropLayoutOutput&, HWND) {
            RunLeaveQuestionCases(sheet, cases, services, WithValues({{key::PG_RECSPC, "0"}}));
        },
        PSBTN_CANCEL);
}

// ---- Stocks
// ---------------------------------------------------------------------------------------------------------

// The three stock names write their own stock groups: "#属性指定" empties the name and keeps the attributes,
// a new name starts a new stock, an unchanged text writes nothing.
TEST_F(LayoutOutputPage, StockNamesWriteTheirGroups) {
    struct Stock {
        OptionKey group;
        int editId;
        OptionKey layoutKey;
    };
    // Each stock group with the edit that names it and the layout key whose pane holds that edit.
    const Stock stocks[] = {{stock::ST_IS, IDC_IMPO_STOCK_EDIT, key::OUT_IMPO},
                            {stock::ST_BLFS, IDC_BKL_COVER_STOCK_EDIT, key::OUT_BKLP},
                            {stock::ST_BLOS, IDC_BKL_BODY_STOCK_EDIT, key::OUT_BKLP}};
    struct Case {
        const char* typed; // nullptr: untouched
        std::string name;
        int weight;
    };
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({}));
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND) {
            for (const Stock& stock : stocks) {
                // The name, weight and width keys are looked up from the stock group, so one loop
                // serves all three groups.
                const OptionKey name = optionmodel::FindStockGroup(stock.group)->NAME;
                const OptionKey weight = optionmodel::FindStockGroup(stock.group)->WIGHT;
                const OptionKey width = optionmodel::FindStockGroup(stock.group)->PPSIZEX;
                // Three typings. "#属性指定" empties the name but keeps weight 128 and the width.
                // "Gloss" gives weight -1 and width 0. Untouched stores the record unchanged.
                for (const Case& c :
                     {Case{"#属性指定", "", 128}, Case{"Gloss", "Gloss", -1}, Case{nullptr, "Matt", 128}}) {
                    SCOPED_TRACE(std::string(stock.group) + " " + (c.typed ? c.typed : "untouched"));
                    // A width of 210.57 comes back as 21050, that is 210.50 mm, where the group
                    // keeps its attributes.
                    const ddb::CPrintOption original = WithValues({{stock.layoutKey, "1"},
                                                                   {name, "Matt"},
                                                                   {weight, "128"},
                                                                   {width, "210.57"}});
                    sheet.Reload(original);
                    EXPECT_EQ(Text(PaneOf(page), stock.editId), "Matt");
                    if (c.typed != nullptr)
                        SetEditText(PaneOf(page), stock.editId, Cp932(c.typed));
                    PumpMessages();
                    ASSERT_TRUE(sheet.Confirm());
                    const ddb::CPrintOption& out = sheet.Record();
                    if (c.typed == nullptr) {
                        EXPECT_TRUE(SameBytes(out, original));
                        continue;
                    }
                    EXPECT_EQ(TextValue(out, name), c.name);
                    EXPECT_EQ(Value(out, weight), c.weight);
                    EXPECT_EQ(TextValue(out, width), c.weight == -1 ? "0" : "21050")
                        << "sizes are kept in whole tenths (hundredths of a millimetre)";
                }
            }
        },
        PSBTN_CANCEL);
}

// The page's stock operations are the rows': a load shows the record's stock again, a store writes the shown
// text into another record.
TEST_F(LayoutOutputPage, StockOperationsLoadAndStoreTheirRows) {
    struct Stock {
        OptionKey layoutKey;
        OptionKey nameKey;
        int editId;
        void (CPropLayoutOutput::*load)();
        void (CPropLayoutOutput::*store)(ddb::CPrintOption*);
    };
    const Stock stocks[] = {
        {key::OUT_IMPO, key::ST_ISNAME, IDC_IMPO_STOCK_EDIT, &CPropLayoutOutput::LoadOutputStock,
         &CPropLayoutOutput::StoreOutputStock},
        {key::OUT_BKLP, key::ST_BLFSNAME, IDC_BKL_COVER_STOCK_EDIT, &CPropLayoutOutput::LoadCoverStock,
         &CPropLayoutOutput::StoreCoverStock},
        {key::OUT_BKLP, key::ST_BLOSNAME, IDC_BKL_BODY_STOCK_EDIT, &CPropLayoutOutput::LoadBodyStock,
         &CPropLayoutOutput::StoreBodyStock},
    };
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, WithValues({}));
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND) {
            for (const Stock& s : stocks) {
                SCOPED_TRACE(s.nameKey);
                // The record names the stock "Matt". The edit is then set to "Gloss" without
                // storing into the sheet's record.
                sheet.Reload(WithValues({{s.layoutKey, "1"}, {s.nameKey, "Matt"}}));
                SetEditText(PaneOf(page), s.editId, "Gloss");
                // The store member writes the shown text into a separate empty record.
                ddb::CPrintOption other = WithValues({});
                (page.*s.store)(&other);
                EXPECT_EQ(TextValue(other, s.nameKey), "Gloss");
                (page.*s.load)();
                EXPECT_EQ(Text(PaneOf(page), s.editId), "Matt");
            }
        },
        PSBTN_CANCEL);
}

// In the job modes the stock name stands in the combo at the edit's place, and is read from there.
TEST_F(LayoutOutputPage, JobModesTakeTheStockFromTheCombo) {
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit}) {
        SCOPED_TRACE(mode);
        const bool job = mode == SheetMode_JobEdit;
        PageSheet<CPropLayoutOutput> sheet(mode, kLayoutOutput, WithValues({}));
        sheet.Run(
            [&](CPropLayoutOutput& page, HWND) {
                for (const auto& [layoutKey, nameKey, editId, comboId] :
                     {std::tuple{key::OUT_IMPO, key::ST_ISNAME, IDC_IMPO_STOCK_EDIT, IDC_IMPO_STOCK_COMBO},
                      {key::OUT_BKLP, key::ST_BLOSNAME, IDC_BKL_BODY_STOCK_EDIT, IDC_BKL_BODY_STOCK_COMBO}}) {
                    SCOPED_TRACE(nameKey);
                    sheet.Reload(WithValues({{layoutKey, "1"}, {nameKey, "Matt"}}));
                    HWND p = PaneOf(page);
                    // The combo shows only in the job mode and the edit only outside it. shownId
                    // picks the visible control for reading and typing.
                    EXPECT_EQ(::IsWindowVisible(::GetDlgItem(p, comboId)) != FALSE, job);
                    EXPECT_EQ(::IsWindowVisible(::GetDlgItem(p, editId)) != FALSE, !job);
                    const int shownId = job ? comboId : editId;
                    EXPECT_EQ(Text(p, shownId), "Matt");
                    SetEditText(p, shownId, "Gloss");
                    PumpMessages();
                    ASSERT_TRUE(sheet.Confirm());
                    EXPECT_EQ(TextValue(sheet.Record(), nameKey), "Gloss");
                }
            },
            PSBTN_CANCEL);
    }
}

// ---- Bulk edit
// ------------------------------------------------------------------------------------------------------

// The bulk-edit store writes the current pane's values into another record, never the other mode's keys;
// a page the user never opened stores nothing (and has no window to read).
TEST_F(LayoutOutputPage, BulkStoreWritesOnlyTheShownPane) {
    PageSheet<CPropLayoutOutput> sheet(
        SheetMode_JobBulkEdit, kLayoutOutput,
        WithValues({{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "3"}, {key::OUT_IMSN, "7"}, {key::OUT_BKLA, "2"}}));
    // The target differs from the page's record in each key, so any write would show in the
    // comparison.
    const ddb::CPrintOption target = WithValues({{key::OUT_IMSR, "0"}, {key::OUT_BKLA, "0"}, {key::OUT_IMSN, "x"}});
    ddb::CPrintOption unopened = target;
    ddb::CPrintOption shown = target;
    CPropLayoutOutput* page = nullptr;
    // The script runs inside DoModal, so the page is reached before it has been shown.
    platform::ui::test::ModalScript script;
    script.Then([&](CWnd&) {
        page = &sheet.GetPage();
        // Both store members run on the page before it is shown. Neither may change the record.
        page->StoreCheckedToRecord(&unopened);
        page->StoreToRecord(&unopened, sheet::StoreT::WhatChanged);
        // After ShowPage the imposition pane is current, and its values are stored into shown.
        if (sheet.ShowPage())
            page->StoreCheckedToRecord(&shown);
        sheet.Sheet().PressButton(PSBTN_CANCEL);
    });
    sheet.Sheet().DoModal();
    EXPECT_TRUE(SameBytes(unopened, target)) << "never opened";
    EXPECT_EQ(Value(shown, key::OUT_IMSR), 3);
    EXPECT_EQ(TextValue(shown, key::OUT_IMSN), "7");
    EXPECT_EQ(Value(shown, key::OUT_BKLA), 0) << "the booklet pane is not shown";
}

// With bulk-edit boxes the store takes only the ticked options (the custom size under the width's box, a
// stock under its edit button's box); the check column's note bar stands only over the panes with options.
TEST_F(LayoutOutputPage, BulkStoreTakesTheTickedOptions) {
    const ddb::CPrintOption original = WithValues({{key::OUT_IMPO, "1"},
                                                   {key::OUT_IMSR, "3"},
                                                   {key::OUT_IMSN, "5"},
                                                   {key::OUT_IMFI, "4"},
                                                   {key::OUT_IMPSIZE, "20"},
                                                   {key::OUT_IMPSIZEX, "150.00"},
                                                   {key::OUT_IMPSIZEY, "250.00"},
                                                   {key::OUT_BKLP, "0"}});
    // The sheet starts on an empty record and with the bulk boxes from PageInfoWithBulkBoxes, so
    // the empty pane shows first.
    PageSheet<CPropLayoutOutput> sheet(SheetMode_JobBulkEdit, kLayoutOutput, WithValues({}), 13,
                                       PageInfoWithBulkBoxes(kLayoutOutput));
    const ddb::CPrintOption target = WithValues({});
    ddb::CPrintOption stored = target;
    sheet.Run(
        [&](CPropLayoutOutput& page, HWND window) {
            EXPECT_EQ(page.GetCurrentPane(), kNone);
            HWND band = ::GetDlgItem(window, IDC_PAGE_NOTE_BAND);
            // The note band may be absent or hidden, but may not stand visible over the empty
            // pane.
            EXPECT_TRUE(band == nullptr || !::IsWindowVisible(band)) << "no options on the empty pane";

            ASSERT_TRUE(sheet.LeavePage());
            sheet.Load(original);
            ASSERT_TRUE(sheet.ShowPage());
            HWND p = PaneOf(page);
            ASSERT_EQ(page.GetCurrentPane(), kImposition);
            // A control's box has the control's id plus rules::CheckBoxIdOffset.
            ASSERT_NE(::GetDlgItem(p, IDC_LAYOUTOUT_RANGE + rules::CheckBoxIdOffset), nullptr)
                << "the range's box";
            EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(window, IDC_PAGE_NOTE_BAND)));
            // Only the range and width boxes are ticked. Fit, size and the sheet list stay
            // unticked.
            for (int box : {IDC_LAYOUTOUT_RANGE, IDC_IMPO_WIDTH})
                ClickButton(p, box + rules::CheckBoxIdOffset);
            PumpMessages();
            page.StoreCheckedToRecord(&stored);
        },
        PSBTN_CANCEL);
    EXPECT_EQ(Value(stored, key::OUT_IMSR), 3);
    // The width's box carries both X and Y: 150.00 and 250.00 are stored as 15000 and 25000
    // hundredths.
    EXPECT_EQ(stored.m_Record.OUT_IMPSIZEX, 15000u);
    EXPECT_EQ(stored.m_Record.OUT_IMPSIZEY, 25000u) << "under the width's box";
    for (OptionKey key : {key::OUT_IMFI, key::OUT_IMPSIZE})
        EXPECT_EQ(Value(stored, key), Value(target, key)) << key << " is not ticked";
    EXPECT_EQ(TextValue(stored, key::OUT_IMSN), TextValue(target, key::OUT_IMSN));
}

TEST_F(LayoutOutputPage, PageWithoutWindowStoresNothing) {
    // A page object never made into a window. Both stores, and a store to nullptr, must leave the
    // record as it was.
    CPropLayoutOutput page;
    const ddb::CPrintOption original = WithValues({{key::OUT_IMPO, "1"}});
    ddb::CPrintOption record = original;
    page.StoreCheckedToRecord(&record);
    page.StoreToRecord(&record, sheet::StoreT::WhatChanged);
    page.StoreCheckedToRecord(nullptr);
    EXPECT_TRUE(SameBytes(record, original));
}

// ---- Untouched records
// ----------------------------------------------------------------------------------------------

// The invariant table over every registered page generates its records from the rows, without a layout
// mode, so it sees only this page's empty pane; the records here show the imposition and booklet panes, with
// values the page can and cannot show, in every mode the page serves and on three printer models.
TEST_F(LayoutOutputPage, UntouchedPaneRecordsKeepEveryByte) {
    // Odd values include an unlisted size, a malformed sheet list, an out-of-range range and a
    // body tray the body list lacks. The page shows them differently from how they are stored, yet
    // must write them back unchanged.
    const std::vector<std::pair<const char*, Values>> records = {
        {"imposition",
         {{key::OUT_IMPO, "1"},
          {key::OUT_IMSR, "3"},
          {key::OUT_IMSN, "1-3"},
          {key::OUT_IMPSIZE, "20"},
          {key::OUT_IMPSIZEX, "123.45"},
          {key::OUT_IMFI, "4"},
          {key::OUT_IMCE, "1"},
          {key::OUT_IMTR, "3"},
          {key::OUT_IMADX, "0"},
          {key::ST_ISNAME, "Matt"},
          {key::ST_ISPPSIZEX, "210.57"}}},
        {"imposition, odd values",
         {{key::OUT_IMPO, "1"},
          {key::OUT_IMSR, "2"},
          {key::OUT_IMSN, ",,-"},
          {key::OUT_IMPSIZE, "999"},
          {key::OUT_IMPSIZEX, "0.00"},
          {key::OUT_IMPSIZEY, "99999.00"},
          {key::OUT_IMFI, "3"},
          {key::OUT_IMCE, "2"},
          {key::OUT_IMTR, "77"},
          {key::OUT_IMADX, "-1"}}},
        {"booklet",
         {{key::OUT_BKLP, "1"},
          {key::OUT_BKLZ, "20"},
          {key::OUT_BKLX, "150.55"},
          {key::OUT_BKLA, "1"},
          {key::OUT_BKLFT, "5"},
          {key::OUT_BKLOT, "24"},
          {key::OUT_BKLF, "2"},
          {key::ST_BLFSNAME, "Cover"}}},
        {"booklet, odd values",
         {{key::OUT_BKLP, "1"},
          {key::OUT_BKLZ, "999"},
          {key::OUT_BKLY, "1.00"},
          {key::OUT_BKLA, "7"},
          {key::OUT_BKLFT, "99"},
          {key::OUT_BKLOT, "5"},
          {key::OUT_BKLF, "0"},
          {key::ST_BLOSNAME, "Body"}}},
        {"repeat", {{key::RPT_RPTP, "1"}, {key::OUT_IMSR, "9"}}},
    };
    // Six modes by three models, each with its own sheet. Each record is loaded between a leave
    // and a show, then left and shown again before Confirm, so two activations and a commit must
    // keep every byte.
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt,
                            SheetMode_JobBulkEdit, SheetMode_OneBitTemp}) {
        for (int model : {13, 15, 6}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " model " + std::to_string(model));
            PageSheet<CPropLayoutOutput> sheet(mode, kLayoutOutput, WithValues({}, model), model);
            sheet.Run(
                [&](CPropLayoutOutput&, HWND) {
                    for (const auto& [name, values] : records) {
                        SCOPED_TRACE(name);
                        const ddb::CPrintOption original = WithValues(values, model);
                        ASSERT_TRUE(sheet.LeavePage());
                        sheet.Load(original);
                        ASSERT_TRUE(sheet.ShowPage());
                        EXPECT_TRUE(sheet.LeavePage());
                        EXPECT_TRUE(sheet.ShowPage());
                        EXPECT_TRUE(sheet.Confirm());
                        // Build-option mode writes the flags of its common-setting boxes on commit.
                        ddb::CPrintOption out = sheet.Record();
                        ddb::CPrintOption in = original;
                        // In SheetMode_BuildOpt the flag arrays of both records are zeroed before
                        // comparing, so only that array may differ.
                        if (mode == SheetMode_BuildOpt) {
                            std::memset(&out.m_Record.OptionFlagArray, 0,
                                        sizeof out.m_Record.OptionFlagArray);
                            std::memset(&in.m_Record.OptionFlagArray, 0, sizeof in.m_Record.OptionFlagArray);
                        }
                        EXPECT_TRUE(SameBytes(out, in));
                    }
                },
                PSBTN_CANCEL);
        }
    }
    // No record, in any mode or model, raised a message box.
    EXPECT_TRUE(services.messageBoxes.empty());
}

} // namespace
