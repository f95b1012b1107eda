// The special pages page, the special-pages editor and its slip sheet and exception page dialogs on real
// controls under Wine: what a record shows and what the controls store, the editor button, the item dialogs'
// refusals and stores, and the editor's working copies. Each table runs in one window.
#include "../PropSpecial.h"
#include "../SpecialPagesDialog.h"
#include "../SpecialResources.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/JobRecords.h"
#include "device/PageInfo.h"
#include "resources/StringIds.h"
#include "sheet/PageBindings.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/Services.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

class SpecialPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// ---- The page

TEST_F(SpecialPage, RecordShowsInTheControlsAndAnUntouchedVisitKeepsIt) {
    struct Case {
        Values values;
        int front;
        int back;
        int pages;
        const char* frontStock;
        int coverBytes = -1; // both cover bytes as the record holds them (the text form writes only 0 and 1)
    };
    const std::vector<Case> cases = {
        {{{key::BUILD_COVER_FRONT, "1"}, {key::BUILD_PFCS_TAG, "2"}, {key::ST_FCNAME, "Gloss"}},
         1,
         0,
         0,
         "Gloss"},
        {{{key::BUILD_COVER_REVERSE, "1"}, {key::BUILD_PBCS_TAG, "3"}, {key::BUILD_EXPG, "1"}},
         0,
         1,
         1,
         "#属性指定"},
        {{{key::BUILD_PFCS_TAG, "-1"}, {key::BUILD_COVER_TRAY_F, "77"}}, 0, 0, 0, "#属性指定"},
        // The boxes show the value as the exchange hands it to them: a 2 ticked (as the two-state box shows
        // it), a value outside 0..2 clear.
        {{{key::BUILD_PFCS_TAG, "9"}, {key::BUILD_EXPG, "2"}}, 0, 0, 1, "#属性指定"},
        {{}, 1, 1, 0, "#属性指定", 2},
        {{{key::BUILD_EXPG, "7"}}, 0, 0, 0, "#属性指定", 3},
        {{}, 0, 0, 0, "#属性指定", 255},
    };
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial&, HWND page) {
            shown = true;
            for (const Case& c : cases) {
                SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
                ddb::CPrintOption original = WithValues(c.values);
                if (c.coverBytes >= 0) {
                    original.m_Record.BUILD_COVER_FRONT = static_cast<std::uint8_t>(c.coverBytes);
                    original.m_Record.BUILD_COVER_REVERSE = static_cast<std::uint8_t>(c.coverBytes);
                }
                sheet.Reload(original);
                EXPECT_EQ(Checked(page, IDC_SPECIAL_FRONT_COVER), c.front);
                // The print side is the list index; a value outside 0 to 3 shows no entry.
                const auto shownSide = [&](OptionKey key) {
                    const int value = Value(original, key);
                    return value >= 0 && value <= 3 ? value : -1;
                };
                EXPECT_EQ(ComboSel(page, IDC_SPECIAL_FRONT_PRINT), shownSide(key::BUILD_PFCS_TAG));
                EXPECT_EQ(Checked(page, IDC_SPECIAL_BACK_COVER), c.back);
                EXPECT_EQ(ComboSel(page, IDC_SPECIAL_BACK_PRINT), shownSide(key::BUILD_PBCS_TAG));
                EXPECT_EQ(Checked(page, IDC_SPECIAL_PAGES), c.pages);
                EXPECT_EQ(ComboCount(page, IDC_SPECIAL_FRONT_PRINT), 4);
                EXPECT_EQ(Text(page, IDC_SPECIAL_FRONT_STOCK_EDIT), Cp932(c.frontStock));
                // The job's own tray is the first entry; an unlisted tray shows it.
                EXPECT_EQ(
                    ComboSel(page, IDC_SPECIAL_FRONT_TRAY),
                    Value(original, key::BUILD_COVER_TRAY_F) == 77 ? 0 : ComboSel(page, IDC_SPECIAL_FRONT_TRAY));
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), original));
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

TEST_F(SpecialPage, ControlActionsStoreTheirOptions) {
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND window) {
            shown = true;
            sheet.Reload(WithValues({}));
            ASSERT_FALSE(page.RowList(IDC_SPECIAL_FRONT_TRAY).values.empty());
            EXPECT_EQ(page.RowList(IDC_SPECIAL_FRONT_TRAY).values.front(), 20);
            ClickButton(window, IDC_SPECIAL_FRONT_COVER);
            SelectComboIndex(window, IDC_SPECIAL_FRONT_PRINT, 3);
            ClickButton(window, IDC_SPECIAL_BACK_COVER);
            SelectComboIndex(window, IDC_SPECIAL_BACK_PRINT, 1);
            SetEditText(window, IDC_SPECIAL_BACK_STOCK_EDIT, "Heavy");
            ASSERT_TRUE(sheet.Confirm());
            const ddb::CPrintOption& out = sheet.Record();
            EXPECT_EQ(Value(out, key::BUILD_COVER_FRONT), 1);
            EXPECT_EQ(Value(out, key::BUILD_PFCS_TAG), 3);
            EXPECT_EQ(Value(out, key::BUILD_COVER_REVERSE), 1);
            EXPECT_EQ(Value(out, key::BUILD_PBCS_TAG), 1);
            EXPECT_EQ(GetOptionValue(&out, key::ST_BCNAME), "Heavy");
            EXPECT_EQ(Value(out, key::ST_BCWIGHT), -1) << "a typed name is a new stock";
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

// A cover fed from the special tray (9, where the sheet offers it) is not printed on: the store writes
// "印刷しない" (0) for its side whatever the side list shows: a side the record holds, or one chosen after
// the tray. Choosing the tray only reads the controls: the side list keeps what it shows. Other trays store
// the side as shown.
TEST_F(SpecialPage, SpecialTrayStoresNoPrintWhateverTheSideListShows) {
    struct Case {
        const char* name;
        Values values;
        int tray;            // chosen in the front tray list (0: untouched)
        int front;           // front side chosen after it (-1: untouched)
        int backBox;         // 1: the back cover box clicked
        int frontStored;     // BUILD_PFCS_TAG (-2: as the record holds it)
        int backStored;      // BUILD_PBCS_TAG (-2: as the record holds it)
        int frontShown = -2; // the front side list's entry before OK (-2: not looked at)
    };
    const std::vector<Case> cases = {
        {"the special tray chosen over a side",
         {{key::BUILD_COVER_TRAY_F, "20"}, {key::BUILD_PFCS_TAG, "2"}},
         9,
         -1,
         0,
         0,
         -2,
         2},
        {"a side the record holds over the special tray",
         {{key::BUILD_COVER_TRAY_F, "9"}, {key::BUILD_PFCS_TAG, "2"}},
         0,
         -1,
         0,
         0,
         -2},
        {"a side chosen after the special tray",
         {{key::BUILD_COVER_TRAY_F, "20"}, {key::BUILD_PFCS_TAG, "2"}},
         9,
         3,
         0,
         0,
         -2},
        {"a side chosen over the special tray the record holds",
         {{key::BUILD_COVER_TRAY_F, "9"}, {key::BUILD_PFCS_TAG, "0"}},
         0,
         1,
         0,
         0,
         -2},
        {"the back cover's side over the special tray",
         {{key::BUILD_COVER_TRAY_R, "9"}, {key::BUILD_PBCS_TAG, "3"}},
         0,
         -1,
         1,
         -2,
         0},
        {"another tray stores the side shown",
         {{key::BUILD_COVER_TRAY_F, "20"}, {key::BUILD_PFCS_TAG, "2"}},
         0,
         3,
         0,
         3,
         -2},
    };
    PageSheet<CPropSpecial> sheet(SheetMode_JobEdit, PageType_Special, WithValues({}));
    sheet.Sheet().m_SpecialTrayOffered = 1;
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND window) {
            shown = true;
            const std::vector<int>& trays = page.RowList(IDC_SPECIAL_FRONT_TRAY).values;
            const auto special = std::find(trays.begin(), trays.end(), 9);
            ASSERT_NE(special, trays.end()) << "the special tray is offered";
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const ddb::CPrintOption original = WithValues(c.values);
                sheet.Reload(original);
                if (c.tray != 0)
                    SelectComboIndex(
                        window, IDC_SPECIAL_FRONT_TRAY,
                        static_cast<int>(std::find(trays.begin(), trays.end(), c.tray) - trays.begin()));
                if (c.front >= 0)
                    SelectComboIndex(window, IDC_SPECIAL_FRONT_PRINT, c.front);
                if (c.backBox != 0)
                    ClickButton(window, IDC_SPECIAL_BACK_COVER);
                if (c.frontShown != -2) {
                    EXPECT_EQ(ComboSel(window, IDC_SPECIAL_FRONT_PRINT), c.frontShown);
                    EXPECT_FALSE(Enabled(window, IDC_SPECIAL_FRONT_PRINT))
                        << "the special tray's side is not chosen";
                }
                ASSERT_TRUE(sheet.Confirm());
                const ddb::CPrintOption& out = sheet.Record();
                EXPECT_EQ(Value(out, key::BUILD_PFCS_TAG),
                          c.frontStored != -2 ? c.frontStored : Value(original, key::BUILD_PFCS_TAG));
                EXPECT_EQ(Value(out, key::BUILD_PBCS_TAG),
                          c.backStored != -2 ? c.backStored : Value(original, key::BUILD_PBCS_TAG));
                if (c.tray != 0) {
                    EXPECT_EQ(Value(out, key::BUILD_COVER_TRAY_F), c.tray);
                }
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

// The bulk edit of jobs stores a cover's options (its box, side, tray and stock) under the box of its side
// list, the side as the list shows it: the special tray does not turn it into "印刷しない" here, neither a
// tray the record holds nor one chosen on the page. The special tray (as tray 8) takes the side list out of
// use, and with it its box, so that nothing of that cover is stored; only the sheet's no-check mode keeps
// the list in use and stores what it shows. An unticked box writes nothing (the reset target keeps -1).
TEST_F(SpecialPage, BulkEditStoresTheSideAsShown) {
    struct Case {
        const char* name;
        Values values; // over both covers on
        std::vector<int> ticked;
        int frontTray;   // chosen in the front tray list (0: untouched)
        int frontSide;   // chosen in the front side list (-1: untouched)
        Values expected; // empty: nothing written
    };
    const std::vector<std::pair<int, std::vector<Case>>> sheets = {
        {0,
         {{"the special tray the record holds: nothing of the cover",
           {{key::BUILD_COVER_TRAY_F, "9"}, {key::BUILD_PFCS_TAG, "2"}},
           {IDC_SPECIAL_FRONT_PRINT},
           0,
           -1,
           {}},
          {"the special tray chosen: nothing of the cover",
           {{key::BUILD_COVER_TRAY_F, "20"}, {key::BUILD_PFCS_TAG, "2"}},
           {IDC_SPECIAL_FRONT_PRINT},
           9,
           -1,
           {}},
          {"the job's tray",
           {{key::BUILD_COVER_TRAY_F, "20"}, {key::BUILD_PFCS_TAG, "1"}},
           {IDC_SPECIAL_FRONT_PRINT},
           0,
           -1,
           {{key::BUILD_COVER_FRONT, "1"}, {key::BUILD_PFCS_TAG, "1"}, {key::BUILD_PBCS_TAG, "-1"}}},
          {"the back side",
           {{key::BUILD_COVER_TRAY_R, "20"}, {key::BUILD_PBCS_TAG, "3"}},
           {IDC_SPECIAL_BACK_PRINT},
           0,
           -1,
           {{key::BUILD_COVER_REVERSE, "1"}, {key::BUILD_PBCS_TAG, "3"}, {key::BUILD_PFCS_TAG, "-1"}}}}},
        {1,
         {{"the front side over the special tray the record holds",
           {{key::BUILD_COVER_TRAY_F, "9"}, {key::BUILD_PFCS_TAG, "2"}},
           {IDC_SPECIAL_FRONT_PRINT},
           0,
           -1,
           {{key::BUILD_COVER_FRONT, "1"},
            {key::BUILD_PFCS_TAG, "2"},
            {key::BUILD_COVER_TRAY_F, "9"},
            {key::BUILD_PBCS_TAG, "-1"}}},
          {"the special tray chosen over a side",
           {{key::BUILD_COVER_TRAY_F, "20"}, {key::BUILD_PFCS_TAG, "2"}},
           {IDC_SPECIAL_FRONT_PRINT},
           9,
           -1,
           {{key::BUILD_PFCS_TAG, "2"}, {key::BUILD_COVER_TRAY_F, "9"}}},
          {"a side chosen after the special tray",
           {{key::BUILD_COVER_TRAY_F, "20"}, {key::BUILD_PFCS_TAG, "0"}},
           {IDC_SPECIAL_FRONT_PRINT},
           9,
           3,
           {{key::BUILD_PFCS_TAG, "3"}, {key::BUILD_COVER_TRAY_F, "9"}}},
          {"the back side over the special tray",
           {{key::BUILD_COVER_TRAY_R, "9"}, {key::BUILD_PBCS_TAG, "3"}, {key::BUILD_PFCS_TAG, "1"}},
           {IDC_SPECIAL_BACK_PRINT},
           0,
           -1,
           {{key::BUILD_PBCS_TAG, "3"}, {key::BUILD_COVER_TRAY_R, "9"}, {key::BUILD_PFCS_TAG, "-1"}}},
          {"no box ticked", {{key::BUILD_COVER_TRAY_F, "9"}, {key::BUILD_PFCS_TAG, "2"}}, {}, 0, -1, {}}}},
    };
    const std::vector<int> sideLists = {IDC_SPECIAL_FRONT_PRINT, IDC_SPECIAL_BACK_PRINT};
    const std::string pageInfo = PageInfoWithBulkBoxes(PageType_Special);
    for (const auto& [noCheck, cases] : sheets) {
        PageSheet<CPropSpecial> sheet(SheetMode_JobBulkEdit, PageType_Special, WithValues({}), kDefaultModel,
                                      pageInfo);
        sheet.Sheet().m_SpecialTrayOffered = 1;
        sheet.Sheet().m_NoConflictCheck = noCheck;
        bool shown = false;
        sheet.Run(
            [&](CPropSpecial& page, HWND window) {
                shown = true;
                const std::vector<int>& trays = page.RowList(IDC_SPECIAL_FRONT_TRAY).values;
                ASSERT_NE(std::find(trays.begin(), trays.end(), 9), trays.end())
                    << "the special tray is offered";
                for (const Case& c : cases) {
                    SCOPED_TRACE(c.name);
                    Values values = {{key::BUILD_COVER_FRONT, "1"}, {key::BUILD_COVER_REVERSE, "1"}};
                    values.insert(values.end(), c.values.begin(), c.values.end());
                    sheet.Reload(WithValues(values));
                    for (int id : sideLists) {
                        ASSERT_NE(::GetDlgItem(window, id + rules::CheckBoxIdOffset), nullptr) << id;
                        const bool tick = std::find(c.ticked.begin(), c.ticked.end(), id) != c.ticked.end();
                        if ((Checked(window, id + rules::CheckBoxIdOffset) == BST_CHECKED) != tick)
                            ClickButton(window, id + rules::CheckBoxIdOffset);
                    }
                    if (c.frontTray != 0)
                        SelectComboIndex(window, IDC_SPECIAL_FRONT_TRAY,
                                         static_cast<int>(std::find(trays.begin(), trays.end(), c.frontTray) -
                                                          trays.begin()));
                    if (c.frontSide >= 0)
                        SelectComboIndex(window, IDC_SPECIAL_FRONT_PRINT, c.frontSide);
                    ddb::CPrintOption target;
                    page.StoreCheckedToRecord(&target);
                    if (c.expected.empty()) {
                        EXPECT_TRUE(SameBytes(target, ddb::CPrintOption{}));
                    } else {
                        EXPECT_EQ(Differences(target, c.expected), "");
                    }
                }
            },
            PSBTN_CANCEL);
        EXPECT_TRUE(shown) << "the page was shown";
    }
}

// The cover box's row is checked against the record's layout mode (booklet: OUT_BKLP) when it is clicked and
// again on every leave (another page may have turned booklet on since the click). Agreed: booklet goes and
// the box stands. Refused on a click: the box goes back. Refused on leaving: the page stays, the box goes
// back to the record's state, with the focus, and nothing is stored; a second OK asks nothing and keeps the
// record's state. A box left as the record has it is asked about on every leave too: a record that came
// with the cover and booklet asks when the page is left.
TEST_F(SpecialPage, CoverBoxAgainstTheLayoutModeOnClickAndOnLeaving) {
    struct Case {
        const char* name;
        Values record;
        bool click;        // the front cover box clicked
        bool bookletAfter; // booklet turned on in the page record after the click (by another page)
        int answer;        // the question's answer (0: no question expected)
        bool onLeave;      // the question comes when the page is left, not at the click
        int box;           // the box's state after the click / the refused leave
        int storedCover;   // BUILD_COVER_FRONT once the page is left
        int storedBooklet; // OUT_BKLP once the page is left
    };
    const std::vector<Case> cases = {
        {"click agreed", {{key::OUT_BKLP, "1"}}, true, false, IDOK, false, BST_CHECKED, 1, 0},
        {"click refused", {{key::OUT_BKLP, "1"}}, true, false, IDCANCEL, false, BST_UNCHECKED, 0, 1},
        {"leave agreed", {}, true, true, IDOK, true, BST_CHECKED, 1, 0},
        {"leave refused", {}, true, true, IDCANCEL, true, BST_UNCHECKED, 0, 1},
        {"untouched conflicting record",
         {{key::BUILD_COVER_FRONT, "1"}, {key::OUT_BKLP, "1"}},
         false,
         false,
         IDOK,
         true,
         BST_CHECKED,
         1,
         0},
    };
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND window) {
            shown = true;
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(WithValues(c.record));
                sheet.Sheet().m_Defaults.m_Record =
                    WithValues({{key::OUT_BKLP, "0"}}).m_Record; // booklet's replacement
                page.ClearPendingFocus();
                services.messageBoxes.clear();
                if (c.answer != 0 && !c.onLeave)
                    services.AnswerMessageBox(c.answer);
                if (c.click)
                    ClickButton(window, IDC_SPECIAL_FRONT_COVER);
                if (c.answer != 0 && !c.onLeave) {
                    EXPECT_EQ(services.messageBoxes.size(), 1u) << "the question at the click";
                    EXPECT_EQ(Checked(window, IDC_SPECIAL_FRONT_COVER), c.box);
                    EXPECT_EQ(page.GetPendingFocus(), c.answer == IDOK ? 0 : IDC_SPECIAL_FRONT_COVER);
                } else {
                    EXPECT_TRUE(services.messageBoxes.empty()) << "no question at the click";
                }
                if (c.bookletAfter)
                    SetOptionValue(page.GetRecord(), "1", key::OUT_BKLP);
                if (c.onLeave) {
                    const ddb::CPrintOption before = *page.GetRecord();
                    services.messageBoxes.clear();
                    services.AnswerMessageBox(c.answer);
                    ASSERT_EQ(sheet.Confirm(), c.answer == IDOK);
                    EXPECT_EQ(services.messageBoxes.size(), 1u) << "the question on leaving";
                    if (c.answer != IDOK) {
                        EXPECT_EQ(Checked(window, IDC_SPECIAL_FRONT_COVER), c.box)
                            << "the refused tick goes back";
                        EXPECT_EQ(page.GetPendingFocus(), IDC_SPECIAL_FRONT_COVER);
                        EXPECT_EQ(::GetFocus(), ::GetDlgItem(window, IDC_SPECIAL_FRONT_COVER));
                        EXPECT_TRUE(SameBytes(*page.GetRecord(), before)) << "a refused leave stores nothing";
                        services.messageBoxes.clear();
                        ASSERT_TRUE(sheet.Confirm());
                        EXPECT_TRUE(services.messageBoxes.empty()) << "the second OK asks nothing";
                    }
                } else {
                    services.messageBoxes.clear();
                    ASSERT_TRUE(sheet.Confirm());
                    EXPECT_TRUE(services.messageBoxes.empty()) << "leaving asks nothing more";
                }
                EXPECT_EQ(Value(sheet.Record(), key::BUILD_COVER_FRONT), c.storedCover);
                EXPECT_EQ(Value(sheet.Record(), key::OUT_BKLP), c.storedBooklet);
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
    EXPECT_TRUE(services.AllAnswersUsed());
}

// Leaving asks about the changed boxes against the record's layout mode, box after box, and only then
// against mixed sizes, box after box. Imposition and booklet both on (another page's doing): the front cover
// asks about imposition; once the user lets imposition go, booklet is the layout and the back cover asks
// about it; mixed sizes come last. The first refusal ends it: the refused box goes back to the record's
// state with the focus, and the record is as before.
TEST_F(SpecialPage, LeavingAsksTheLayoutOfEveryBoxBeforeMixedSizes) {
    const auto tickBoth = [](HWND p) {
        ClickButton(p, IDC_SPECIAL_FRONT_COVER);
        ClickButton(p, IDC_SPECIAL_BACK_COVER);
    };
    const Values twoLayoutsAndMixedSizes = {{key::OUT_IMPO, "1"}, {key::OUT_BKLP, "1"}, {key::OUT_SMX, "1"}};
    const std::pair<OptionKey, OptionKey> frontAndImposition{key::BUILD_COVER_FRONT, key::OUT_IMPO};
    const std::pair<OptionKey, OptionKey> backAndBooklet{key::BUILD_COVER_REVERSE, key::OUT_BKLP};
    const std::pair<OptionKey, OptionKey> frontAndMixedSizes{key::BUILD_COVER_FRONT, key::OUT_SMX};
    const std::vector<LeaveQuestionCase> cases = {
        {.name = "front cover refused first",
         .values = {},
         .choose = tickBoth,
         .changedUnder = twoLayoutsAndMixedSizes,
         .answers = {IDCANCEL},
         .asked = {frontAndImposition},
         .refusedId = IDC_SPECIAL_FRONT_COVER,
         .check =
             [](HWND p, const ddb::CPrintOption&) {
                 EXPECT_EQ(Checked(p, IDC_SPECIAL_BACK_COVER), BST_CHECKED)
                     << "the back cover was not asked about";
             }},
        {.name = "back cover against the layout before the front against mixed sizes",
         .values = {},
         .choose = tickBoth,
         .changedUnder = twoLayoutsAndMixedSizes,
         .answers = {IDOK, IDCANCEL},
         .asked = {frontAndImposition, backAndBooklet},
         .refusedId = IDC_SPECIAL_BACK_COVER,
         .agreed = {{key::OUT_IMPO, "0"}},
         .check =
             [](HWND p, const ddb::CPrintOption&) {
                 EXPECT_EQ(Checked(p, IDC_SPECIAL_FRONT_COVER), BST_CHECKED);
             }},
        {.name = "mixed sizes after both layouts",
         .values = {},
         .choose = tickBoth,
         .changedUnder = twoLayoutsAndMixedSizes,
         .answers = {IDOK, IDOK, IDOK},
         .asked = {frontAndImposition, backAndBooklet, frontAndMixedSizes},
         .refusedId = IDC_SPECIAL_FRONT_COVER,
         .agreed = {{key::OUT_IMPO, "0"}, {key::OUT_BKLP, "0"}}},
        {.name = "both layouts agreed",
         .values = {},
         .choose = tickBoth,
         .changedUnder = {{key::OUT_IMPO, "1"}, {key::OUT_BKLP, "1"}},
         .answers = {IDOK, IDOK},
         .asked = {frontAndImposition, backAndBooklet},
         .left = true,
         .check =
             [](HWND, const ddb::CPrintOption& r) {
                 EXPECT_EQ(Differences(r, {{key::BUILD_COVER_FRONT, "1"},
                                           {key::BUILD_COVER_REVERSE, "1"},
                                           {key::OUT_IMPO, "0"},
                                           {key::OUT_BKLP, "0"}}),
                           "");
             }},
    };
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    const ddb::CPrintOption defaults =
        WithValues({{key::OUT_IMPO, "0"}, {key::OUT_BKLP, "0"}, {key::OUT_SMX, "0"}});
    sheet.Run([&](CPropSpecial&, HWND) { RunLeaveQuestionCases(sheet, cases, services, defaults); },
              PSBTN_CANCEL);
}

// Each box refused on leaving goes back to the record's state with the focus (the special-pages box too,
// where the job's lists let it be ticked), and a second OK leaves with the record's state.
TEST_F(SpecialPage, RefusedBoxOnLeavingGoesBack) {
    const auto caseOf = [](const char* name, int boxId, OptionKey boxKey) {
        return LeaveQuestionCase{.name = name,
                                 .values = {},
                                 .choose = [boxId](HWND p) { ClickButton(p, boxId); },
                                 .changedUnder = {{key::OUT_BKLP, "1"}},
                                 .answers = {IDCANCEL},
                                 .asked = {{boxKey, key::OUT_BKLP}},
                                 .refusedId = boxId,
                                 .thenLeaves = true};
    };
    const std::vector<LeaveQuestionCase> cases = {
        caseOf("front cover", IDC_SPECIAL_FRONT_COVER, key::BUILD_COVER_FRONT),
        caseOf("back cover", IDC_SPECIAL_BACK_COVER, key::BUILD_COVER_REVERSE),
        caseOf("slip sheets and exception pages", IDC_SPECIAL_PAGES, key::BUILD_EXPG),
    };
    std::vector<ddb::SlipSheetItem> slips;
    std::vector<ddb::ExceptionPageItem> pages;
    PageSheet<CPropSpecial> sheet(SheetMode_JobEdit, PageType_Special, WithValues({}));
    sheet.Sheet().m_SlipSheetItems = &slips;
    sheet.Sheet().m_ExceptionPageItems = &pages;
    sheet.Run(
        [&](CPropSpecial&, HWND) {
            RunLeaveQuestionCases(sheet, cases, services, WithValues({{key::OUT_BKLP, "0"}}));
        },
        PSBTN_CANCEL);
    sheet.Sheet().m_SlipSheetItems = nullptr;
    sheet.Sheet().m_ExceptionPageItems = nullptr;
}

// Without both lists of the sheet (printer mode: nobody gives them) the box and the editor button stay
// disabled; with them the button follows the box.
TEST_F(SpecialPage, TheEditorButtonNeedsTheListsAndTheBox) {
    std::vector<ddb::SlipSheetItem> slips;
    std::vector<ddb::ExceptionPageItem> pages;
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({{key::BUILD_EXPG, "1"}}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND window) {
            shown = true;
            EXPECT_FALSE(Enabled(window, IDC_SPECIAL_PAGES));
            EXPECT_FALSE(Enabled(window, IDC_SPECIAL_PAGES_EDIT));
            sheet.Sheet().m_SlipSheetItems = &slips;
            sheet.Sheet().m_ExceptionPageItems = &pages;
            page.Refresh();
            EXPECT_TRUE(Enabled(window, IDC_SPECIAL_PAGES_EDIT));
            ClickButton(window, IDC_SPECIAL_PAGES);
            EXPECT_FALSE(Enabled(window, IDC_SPECIAL_PAGES_EDIT));
            sheet.Sheet().m_SlipSheetItems = nullptr;
            sheet.Sheet().m_ExceptionPageItems = nullptr;
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

// The slip sheets and exception pages of a job that has been edited on the print server are not edited here:
// with such a job attached, the box and the editor button are disabled (and the editor does not open) even
// with both lists given and the box ticked; a job whose mark is clear, or no job, leaves them to the box.
TEST_F(SpecialPage, NoSpecialPagesEditorForAnEditedJob) {
    struct Case {
        const char* name;
        int job; // -1: none; else the job's edited mark
        bool editable;
    };
    const std::vector<Case> cases = {
        {"no job", -1, true},
        {"a job whose mark is clear", 0, true},
        {"an edited job", 1, false},
        {"an edited job, any mark but 0", 0xFF, false},
    };
    std::vector<ddb::SlipSheetItem> slips;
    std::vector<ddb::ExceptionPageItem> pages;
    PageSheet<CPropSpecial> sheet(SheetMode_JobEdit, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND window) {
            shown = true;
            sheet.Sheet().m_SlipSheetItems = &slips;
            sheet.Sheet().m_ExceptionPageItems = &pages;
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                ddb::CJobInfo job;
                job.m_Head.m_ControlsLockedFlag = static_cast<std::uint8_t>(c.job < 0 ? 0 : c.job);
                sheet.Sheet().m_EditedJob = c.job >= 0 ? &job : nullptr;
                page.AttachJobInfo();
                sheet.Reload(WithValues({{key::BUILD_EXPG, "1"}}));
                EXPECT_EQ(Checked(window, IDC_SPECIAL_PAGES), BST_CHECKED);
                EXPECT_EQ(Enabled(window, IDC_SPECIAL_PAGES), c.editable);
                EXPECT_EQ(Enabled(window, IDC_SPECIAL_PAGES_EDIT), c.editable);
                EXPECT_EQ(page.CanEditSpecialPages(), c.editable);
                sheet.Sheet().m_EditedJob = nullptr;
                page.AttachJobInfo();
            }
            sheet.Sheet().m_SlipSheetItems = nullptr;
            sheet.Sheet().m_ExceptionPageItems = nullptr;
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

// ---- The exception page dialog

struct ExceptionCase {
    const char* pages;
    unsigned refusal; // 0: accepted
    const char* stored;
};

TEST_F(SpecialPage, ExceptionDialogRefusesAndNormalisesPageLists) {
    const std::vector<ExceptionCase> cases = {
        {"-5", 0, "1-5"},
        {"5-5", 0, "5"},
        {"7-", 0, "7-"},
        {"2-2,4-", 0, "2,4-"},
        // A field whose first or last page lies within an earlier field is refused; an earlier field that
        // lies within a later one is not (its pages take the same settings).
        {"1-10,5", IDS_PAGELIST_INVALID, nullptr},
        {"3-,5", IDS_PAGELIST_INVALID, nullptr},
        {"1-10,8-12", IDS_PAGELIST_INVALID, nullptr},
        {"5-9,2-5", IDS_PAGELIST_INVALID, nullptr},
        {"5,1-10", 0, "5,1-10"},
        {"5,3-", 0, "5,3-"},
        {"5-8,1-10", 0, "5-8,1-10"},
        {"70000", IDS_SPECIAL_PAGE_NUMBER_RANGE, nullptr},
        {"0", IDS_PAGELIST_INVALID, nullptr},
        {"9-3", IDS_PAGELIST_INVALID, nullptr},
        {"", IDS_PAGELIST_MISSING, nullptr},
    };
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND) {
            shown = true;
            for (const ExceptionCase& c : cases) {
                SCOPED_TRACE(c.pages);
                ddb::ExceptionPageItem item;
                item.m_PageList = "3";
                item.m_FrontShiftX = 1234;
                const ddb::ExceptionPageItem before = item;
                CPoSpecialException dialog(&page);
                dialog.m_Item = &item;
                dialog.m_OwnerPage = &page;
                ModalScript script;
                std::string message;
                if (c.refusal != 0)
                    services.AnswerMessageBox([&](const platform::ui::MessageBoxCall& call) {
                        message = call.text;
                        return IDOK;
                    });
                script.Then([&](CWnd& modal) {
                    SetEditText(modal.m_hWnd, IDC_EXC_PAGES, c.pages);
                    ClickButton(modal.m_hWnd, IDOK);
                    if (c.refusal != 0)
                        ClickButton(modal.m_hWnd, IDCANCEL);
                });
                const INT_PTR result = dialog.DoModal();
                if (c.refusal == 0) {
                    EXPECT_EQ(result, IDOK);
                    EXPECT_EQ(item.m_PageList, c.stored);
                    EXPECT_EQ(item.m_FrontShiftX, 1234) << "a disabled shift keeps its value";
                    EXPECT_EQ(item.m_Paper.m_NameSet, 1);
                } else {
                    EXPECT_EQ(result, IDCANCEL);
                    EXPECT_EQ(item, before) << "a refused or cancelled dialog writes nothing";
                    EXPECT_NE(message.find(Cp932("ページ範囲")), std::string::npos) << message;
                }
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

// Shifts: shown in the unit, outside ±244 mm shown as 0, enabled only for a basis other than the job's, and
// read through the edit's value rule (a typed rounded bound stores the exact bound).
TEST_F(SpecialPage, ExceptionDialogShiftsFollowTheBasis) {
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND) {
            shown = true;
            ddb::ExceptionPageItem item;
            item.m_PageList = "4";
            item.m_FrontShiftX = 30000;
            item.m_BackShiftY = -1250;
            item.m_PositionBasis = 1;
            CPoSpecialException dialog(&page);
            dialog.m_Item = &item;
            dialog.m_OwnerPage = &page;
            ModalScript script;
            script.Then([&](CWnd& modal) {
                HWND w = modal.m_hWnd;
                EXPECT_EQ(Text(w, IDC_EXC_FRONT_X), "0.00");
                EXPECT_EQ(Text(w, IDC_EXC_BACK_Y), "-12.50");
                EXPECT_TRUE(Enabled(w, IDC_EXC_FRONT_X));
                EXPECT_FALSE(Enabled(w, IDC_EXC_STOCK_BUTTON)) << "tray 20";
                SetEditText(w, IDC_EXC_FRONT_Y, "244.00");
                SetEditText(w, IDC_EXC_BACK_X, "");
                ClickButton(w, IDOK);
            });
            EXPECT_EQ(dialog.DoModal(), IDOK);
            EXPECT_EQ(item.m_FrontShiftX, 0);
            EXPECT_EQ(item.m_FrontShiftY, 24400);
            EXPECT_EQ(item.m_BackShiftX, 0) << "an empty shift keeps its value";
            EXPECT_EQ(item.m_BackShiftY, -1250);

            services.AnswerMessageBox(IDOK);
            CPoSpecialException refusing(&page);
            refusing.m_Item = &item;
            refusing.m_OwnerPage = &page;
            ModalScript second;
            second.Then([&](CWnd& modal) {
                SetEditText(modal.m_hWnd, IDC_EXC_BACK_Y, "245");
                ClickButton(modal.m_hWnd, IDOK);
                ClickButton(modal.m_hWnd, IDCANCEL);
            });
            EXPECT_EQ(refusing.DoModal(), IDCANCEL);
            ASSERT_FALSE(services.messageBoxes.empty());
            EXPECT_EQ(services.messageBoxes.back().text.rfind(Cp932("長さ方向（裏面）は"), 0), 0u);
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

// The paper of an item comes with the job: a file name longer than the stock's 260 bytes is cut at a
// character boundary, never in the middle of a double-byte character, by both item dialogs.
TEST_F(SpecialPage, ItemDialogsCutTheFileNameAtACharacterBoundary) {
    const std::string name = Cp932("名");
    struct Case {
        const char* name;
        std::string fileName;
        std::string loaded;
    };
    const std::vector<Case> cases = {
        {"260 single-byte characters", std::string(260, 'f'), std::string(260, 'f')},
        {"a double-byte character across the limit", std::string(259, 'f') + name + "x",
         std::string(259, 'f')},
        {"a double-byte character up to the limit", std::string(258, 'f') + name + "x",
         std::string(258, 'f') + name},
    };
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND) {
            shown = true;
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                ddb::ExceptionPageItem exception;
                exception.m_PageList = "3";
                exception.m_Paper.m_FileName.AssignBytes(c.fileName);
                ASSERT_EQ(exception.m_Paper.m_FileName.View(), c.fileName);
                CPoSpecialException exceptionDialog(&page);
                exceptionDialog.m_Item = &exception;
                exceptionDialog.m_OwnerPage = &page;
                ddb::SlipSheetItem slip;
                slip.m_Paper.m_FileName.AssignBytes(c.fileName);
                CPoSpecialCombPaper slipDialog(&page);
                slipDialog.m_Item = &slip;
                slipDialog.m_OwnerPage = &page;
                ModalScript script;
                script.Then([&](CWnd& modal) { ClickButton(modal.m_hWnd, IDCANCEL); }).Then([&](CWnd& modal) {
                    ClickButton(modal.m_hWnd, IDCANCEL);
                });
                exceptionDialog.DoModal();
                slipDialog.DoModal();
                EXPECT_EQ(exceptionDialog.m_Stock.m_FileName.View(), c.loaded);
                EXPECT_EQ(slipDialog.m_Stock.m_FileName.View(), c.loaded);
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

// ---- The slip sheet dialog

TEST_F(SpecialPage, SlipSheetDialogChecksPageAndCount) {
    struct Case {
        int position;
        const char* page;
        const char* count;
        unsigned refusal;
        int storedPage;
    };
    const std::vector<Case> cases = {
        {0, "55", "3", 0, 1}, // at the top: the page is not checked and stored as 1
        {1, "55", "3", 0, 55},
        {1, "0", "3", IDS_SPECIAL_SLIP_PAGE_RANGE, 0},
        {1, "", "3", IDS_SPECIAL_SLIP_PAGE_RANGE, 0},
        {0, "1", "0", IDS_SPECIAL_SLIP_COUNT_RANGE, 0},
        {0, "1", "", IDS_SPECIAL_SLIP_COUNT_RANGE, 0},
    };
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND) {
            shown = true;
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.page) + "/" + c.count);
                ddb::SlipSheetItem item;
                item.m_Page = 1;
                item.m_SheetCount = 1;
                const ddb::SlipSheetItem before = item;
                CPoSpecialCombPaper dialog(&page);
                dialog.m_Item = &item;
                dialog.m_OwnerPage = &page;
                if (c.refusal != 0)
                    services.AnswerMessageBox(IDOK);
                ModalScript script;
                script.Then([&](CWnd& modal) {
                    HWND w = modal.m_hWnd;
                    EXPECT_FALSE(Enabled(w, IDC_SLIP_PAGE)) << "at the top of the job";
                    SelectComboIndex(w, IDC_SLIP_POSITION, c.position);
                    EXPECT_EQ(Enabled(w, IDC_SLIP_PAGE), c.position == 1);
                    SetEditText(w, IDC_SLIP_PAGE, c.page);
                    SetEditText(w, IDC_SLIP_COUNT, c.count);
                    ClickButton(w, IDOK);
                    if (c.refusal != 0)
                        ClickButton(w, IDCANCEL);
                });
                const INT_PTR result = dialog.DoModal();
                if (c.refusal == 0) {
                    EXPECT_EQ(result, IDOK);
                    EXPECT_EQ(item.m_Position, c.position);
                    EXPECT_EQ(item.m_Page, c.storedPage);
                    EXPECT_EQ(item.m_SheetCount, 3);
                    EXPECT_EQ(item.m_Tray, 20);
                } else {
                    EXPECT_EQ(result, IDCANCEL);
                    EXPECT_EQ(std::memcmp(&item, &before, sizeof item), 0);
                    ASSERT_FALSE(services.messageBoxes.empty());
                    EXPECT_EQ(services.messageBoxes.back().text,
                              platform::FormatPrintf(
                                  platform::LoadResString(c.refusal),
                                  {1, c.refusal == IDS_SPECIAL_SLIP_PAGE_RANGE ? 9999999 : 9999}));
                }
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

// ---- The editor

TEST_F(SpecialPage, EditorAddsEditsDeletesAndWritesBackOnlyOnOk) {
    std::vector<ddb::SlipSheetItem> slips(1);
    slips[0].m_Page = 1;
    slips[0].m_SheetCount = 2;
    std::vector<ddb::ExceptionPageItem> pages(2);
    pages[0].m_PageList = "9-";
    pages[1].m_PageList = "1-3";
    pages[1].m_Duplex = 1;
    const auto slipsBefore = slips;
    const auto pagesBefore = pages;
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND) {
            shown = true;
            const auto open = [&](const std::function<void(CPoSpecialDialog&, HWND)>& steps, int button) {
                CPoSpecialDialog editor;
                editor.m_SlipSheetsOut = &slips;
                editor.m_ExceptionPagesOut = &pages;
                editor.m_OwnerPage = &page;
                ModalScript script;
                script.Then([&](CWnd& modal) {
                    steps(editor, modal.m_hWnd);
                    ClickButton(modal.m_hWnd, button);
                });
                return editor.DoModal();
            };
            // Rows: slip sheets first, then exception pages in list order; nothing selected.
            open(
                [&](CPoSpecialDialog& editor, HWND) {
                    ASSERT_EQ(editor.m_List.GetItemCount(), 3);
                    // The page and type columns are as wide as the string table says; the settings column at
                    // least so, and it reaches the list's right edge: no row is cut beside empty room.
                    EXPECT_EQ(editor.m_List.GetColumnWidth(0), 50);
                    EXPECT_EQ(editor.m_List.GetColumnWidth(1), 100);
                    RECT client{};
                    editor.m_List.GetClientRect(&client);
                    EXPECT_GE(editor.m_List.GetColumnWidth(2), std::max<int>(380, client.right - 150));
                    for (int row = 0; row < editor.m_List.GetItemCount(); ++row) {
                        const std::string text = editor.m_List.GetItemText(row, 2);
                        EXPECT_GE(editor.m_List.GetColumnWidth(2),
                                  editor.m_List.SendMessage(LVM_GETSTRINGWIDTHA, 0,
                                                            reinterpret_cast<LPARAM>(text.c_str())))
                            << text;
                    }
                    EXPECT_EQ(editor.m_List.GetItemText(0, 0), Cp932("先頭"));
                    EXPECT_EQ(editor.m_List.GetItemText(0, 1), Cp932("合紙"));
                    EXPECT_EQ(editor.m_List.GetItemText(0, 2), Cp932("合紙枚数:2枚;ジョブ設定を使用"));
                    EXPECT_EQ(editor.m_List.GetItemText(1, 0), "9-");
                    EXPECT_EQ(editor.m_List.GetItemText(1, 2), Cp932("ジョブ設定を使用; "));
                    EXPECT_EQ(editor.m_List.GetItemText(2, 2).rfind(Cp932("ジョブ設定を使用; 両面印刷："), 0),
                              0u);
                },
                IDOK);
            EXPECT_EQ(slips.size(), 1u);
            EXPECT_EQ(pages, pagesBefore) << "OK without changes writes the lists back as they were";

            // Delete all, then cancel: the caller's lists stay.
            services.AnswerMessageBox(IDYES);
            open(
                [&](CPoSpecialDialog& editor, HWND) {
                    editor.OnDeleteAll();
                    EXPECT_EQ(editor.m_List.GetItemCount(), 0);
                },
                IDCANCEL);
            EXPECT_EQ(pages, pagesBefore);
            EXPECT_EQ(slips.size(), slipsBefore.size());

            // An exception page over pages another one claims: Yes takes them over.
            services.AnswerMessageBox(IDYES);
            open(
                [&](CPoSpecialDialog& editor, HWND) {
                    ModalScript item;
                    item.Then([&](CWnd& modal) {
                        SetEditText(modal.m_hWnd, IDC_EXC_PAGES, "2");
                        ClickButton(modal.m_hWnd, IDOK);
                    });
                    editor.OnAddExceptionPage();
                    EXPECT_EQ(editor.m_List.GetItemCount(), 5);
                },
                IDOK);
            ASSERT_EQ(pages.size(), 4u);
            EXPECT_EQ(pages[0].m_PageList, "1");
            EXPECT_EQ(pages[1].m_PageList, "2");
            EXPECT_EQ(pages[2].m_PageList, "3");
            EXPECT_EQ(pages[3].m_PageList, "9-");
            EXPECT_EQ(pages[2].m_Duplex, 1) << "the split entry keeps its settings";

            // A second slip sheet at the top: No, then cancel, adds nothing.
            services.AnswerMessageBox(IDNO);
            open(
                [&](CPoSpecialDialog& editor, HWND) {
                    ModalScript item;
                    item.Then([&](CWnd& modal) { ClickButton(modal.m_hWnd, IDOK); }).Then([&](CWnd& modal) {
                        ClickButton(modal.m_hWnd, IDCANCEL);
                    });
                    editor.OnAddSlipSheet();
                    EXPECT_EQ(editor.m_List.GetItemCount(), 5);
                },
                IDOK);
            EXPECT_EQ(slips.size(), 1u);
            EXPECT_TRUE(services.AllAnswersUsed());
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

// Editing a slip sheet changes it in its row and asks nothing, also when it is moved onto the position of
// another slip sheet: both are kept. Cancel keeps it as it was.
TEST_F(SpecialPage, EditedSlipSheetKeepsItsRowWhereverItGoes) {
    struct Case {
        const char* name;
        int row;      // the slip sheet edited
        int position; // what the dialog is given
        const char* page;
        int button;
        std::vector<std::pair<int, int>> stored; // position and page of each slip sheet afterwards
    };
    const std::vector<Case> cases = {
        {"onto the top one's position", 1, 0, "1", IDOK, {{0, 1}, {0, 1}}},
        {"onto the other one's page", 0, 1, "4", IDOK, {{1, 4}, {1, 4}}},
        {"to a free page", 1, 1, "7", IDOK, {{0, 1}, {1, 7}}},
        {"cancelled", 1, 0, "1", IDCANCEL, {{0, 1}, {1, 4}}},
    };
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND) {
            shown = true;
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                std::vector<ddb::SlipSheetItem> slips(2);
                slips[0].m_Page = 1;
                slips[0].m_SheetCount = 2;
                slips[1].m_Position = 1;
                slips[1].m_Page = 4;
                slips[1].m_SheetCount = 3;
                std::vector<ddb::ExceptionPageItem> pages;
                services.messageBoxes.clear();
                CPoSpecialDialog editor;
                editor.m_SlipSheetsOut = &slips;
                editor.m_ExceptionPagesOut = &pages;
                editor.m_OwnerPage = &page;
                ModalScript script;
                script.Then([&](CWnd& modal) {
                    editor.SelectRow(c.row);
                    ModalScript item;
                    item.Then([&](CWnd& dialog) {
                        SelectComboIndex(dialog.m_hWnd, IDC_SLIP_POSITION, c.position);
                        SetEditText(dialog.m_hWnd, IDC_SLIP_PAGE, c.page);
                        ClickButton(dialog.m_hWnd, c.button);
                    });
                    editor.OnEdit();
                    EXPECT_EQ(editor.m_List.GetItemCount(), 2);
                    const auto& [position, number] = c.stored[static_cast<std::size_t>(c.row)];
                    EXPECT_EQ(editor.m_List.GetItemText(c.row, 0),
                              position == 0 ? Cp932("先頭") : std::to_string(number));
                    ClickButton(modal.m_hWnd, IDOK);
                });
                EXPECT_EQ(editor.DoModal(), IDOK);
                EXPECT_TRUE(services.messageBoxes.empty()) << "no question";
                ASSERT_EQ(slips.size(), c.stored.size());
                for (std::size_t i = 0; i < slips.size(); ++i) {
                    EXPECT_EQ(slips[i].m_Position, c.stored[i].first) << i;
                    EXPECT_EQ(slips[i].m_Page, c.stored[i].second) << i;
                    EXPECT_EQ(slips[i].m_SheetCount, i == 0 ? 2 : 3) << "each keeps its own count";
                }
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

TEST_F(SpecialPage, EditorRefusesBeyondItsLimits) {
    std::vector<ddb::SlipSheetItem> slips(250);
    std::vector<ddb::ExceptionPageItem> pages(1000);
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i].m_PageList = std::to_string(i + 1);
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND) {
            shown = true;
            CPoSpecialDialog editor;
            editor.m_SlipSheetsOut = &slips;
            editor.m_ExceptionPagesOut = &pages;
            editor.m_OwnerPage = &page;
            services.AnswerMessageBox(IDOK);
            services.AnswerMessageBox(IDOK);
            ModalScript script;
            script.Then([&](CWnd& modal) {
                editor.OnAddSlipSheet();
                editor.OnAddExceptionPage();
                ClickButton(modal.m_hWnd, IDCANCEL);
            });
            editor.DoModal();
            ASSERT_EQ(services.messageBoxes.size(), 2u);
            EXPECT_EQ(services.messageBoxes[0].text, Cp932("合紙は250個以上設定できません。"));
            EXPECT_EQ(services.messageBoxes[1].text, Cp932("例外ページは1000個以上設定できません。"));
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

// F1 in the editor and its two dialogs: the help context of the control asked (a label shares its field's; on
// the tool bar, the button under the mouse), shown as a popup from the context-help file; none for a control
// the table does not name.
TEST_F(SpecialPage, HelpShowsTheContextOfTheControl) {
    const auto askHelp = [](HWND dialog, HWND control, int id, POINT mouse) {
        HELPINFO info{};
        info.cbSize = sizeof info;
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = id;
        info.hItemHandle = control;
        info.MousePos = mouse;
        return ::SendMessageA(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    };
    const auto centreOf = [](HWND control) {
        RECT rect{};
        ::GetWindowRect(control, &rect);
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    };
    // Asks for every case in the dialog and answers the contexts shown (0 where no popup was shown).
    const auto contexts = [&](HWND dialog, const std::vector<int>& ids) {
        std::vector<ULONG_PTR> shown;
        for (int id : ids) {
            const std::size_t before = services.helpCalls.size();
            HWND control = ::GetDlgItem(dialog, id);
            askHelp(dialog, control, id, control != nullptr ? centreOf(control) : POINT{});
            shown.push_back(services.helpCalls.size() > before ? services.helpCalls.back().data : 0);
        }
        return shown;
    };
    std::vector<ddb::SlipSheetItem> slips;
    std::vector<ddb::ExceptionPageItem> pages;
    PageSheet<CPropSpecial> sheet(SheetMode_Printer, PageType_Special, WithValues({}));
    bool shown = false;
    sheet.Run(
        [&](CPropSpecial& page, HWND) {
            shown = true;
            CPoSpecialDialog editor;
            editor.m_SlipSheetsOut = &slips;
            editor.m_ExceptionPagesOut = &pages;
            editor.m_OwnerPage = &page;
            ModalScript editorScript;
            editorScript.Then([&](CWnd& modal) {
                EXPECT_EQ(contexts(modal.m_hWnd, {IDC_EDITOR_LIST, IDOK, IDCANCEL, IDC_EXC_PAGES}),
                          (std::vector<ULONG_PTR>{11063, 11064, 11065, 0}));
                // The tool bar's second button: add an exception page.
                HWND bar = editor.m_ToolBar.m_hWnd;
                ASSERT_NE(bar, nullptr);
                RECT button{};
                ::SendMessageA(bar, TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&button));
                POINT mouse{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
                ::ClientToScreen(bar, &mouse);
                const std::size_t before = services.helpCalls.size();
                EXPECT_EQ(askHelp(modal.m_hWnd, bar, ::GetDlgCtrlID(bar), mouse), TRUE);
                ASSERT_EQ(services.helpCalls.size(), before + 1);
                EXPECT_EQ(services.helpCalls.back().data, 11059u);
                EXPECT_EQ(services.helpCalls.back().command, static_cast<UINT>(HELP_CONTEXTPOPUP));
                EXPECT_EQ(services.helpCalls.back().helpFile, GetHelpFilePath());
                ClickButton(modal.m_hWnd, IDCANCEL);
            });
            editor.DoModal();

            ddb::SlipSheetItem slip;
            CPoSpecialCombPaper slipDialog(&page);
            slipDialog.m_Item = &slip;
            slipDialog.m_OwnerPage = &page;
            ModalScript slipScript;
            slipScript.Then([&](CWnd& modal) {
                EXPECT_EQ(contexts(modal.m_hWnd, {IDC_SLIP_POSITION, IDC_SLIP_PAGE_LABEL, IDC_SLIP_COUNT,
                                                  IDC_SLIP_TRAY, IDC_SLIP_STOCK_BUTTON, IDOK, IDCANCEL}),
                          (std::vector<ULONG_PTR>{11066, 11067, 11068, 11069, 11070, 11071, 11072}));
                ClickButton(modal.m_hWnd, IDCANCEL);
            });
            slipDialog.DoModal();

            ddb::ExceptionPageItem exception;
            CPoSpecialException exceptionDialog(&page);
            exceptionDialog.m_Item = &exception;
            exceptionDialog.m_OwnerPage = &page;
            ModalScript exceptionScript;
            exceptionScript.Then([&](CWnd& modal) {
                EXPECT_EQ(contexts(modal.m_hWnd, {IDC_EXC_PAGES, IDC_EXC_TRAY, IDC_EXC_STOCK_BUTTON,
                                                  IDC_EXC_DUPLEX, IDC_EXC_POSITION, IDC_EXC_FRONT_X,
                                                  IDC_EXC_BACK_Y_RANGE, IDOK, IDCANCEL, IDC_EDITOR_LIST}),
                          (std::vector<ULONG_PTR>{11073, 11074, 11075, 11076, 11077, 11078, 11079, 11071,
                                                  11072, 0}));
                ClickButton(modal.m_hWnd, IDCANCEL);
            });
            exceptionDialog.DoModal();
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

} // namespace
