// The clear toner page on real controls under Wine, each case table in one sheet: what a record shows, what
// the controls store (the position list and grid kept equal), the APPE rule, the check against the
// two-colour press simulation (on a click, and when the page is left), the outside dialogs of the two edits
// against the test library, and the place of the special-toner box beside its warning icon. (That a visit
// changes nothing is the invariant table's.)
#include "../ClearTonerResources.h"
#include "../PropClear.h"
#include "../../substitution/tests/OutsideDialogTestFolder.h"
#include "sheet/pagetest/PageSheet.h"

#include "optionmodel/Defaults.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using outsidetest::OutsideLibraryFolder;
using outsidetest::ScopedOutsideScript;

constexpr int kKinds[] = {IDC_CLEAR_KIND_PATTERN, IDC_CLEAR_KIND_PHOTO, IDC_CLEAR_KIND_COLOUR,
                          IDC_CLEAR_KIND_PLATES, IDC_CLEAR_KIND_COLOURED};
constexpr int kGrid[] = {IDC_CLEAR_GRID_TOP_LEFT, IDC_CLEAR_GRID_TOP_RIGHT, IDC_CLEAR_GRID_BOTTOM_LEFT,
                         IDC_CLEAR_GRID_BOTTOM_RIGHT, IDC_CLEAR_GRID_CENTRE};

int CheckedOf(HWND p, const int (&ids)[5]) {
    for (int i = 0; i < 5; ++i)
        if (Checked(p, ids[i]) == BST_CHECKED)
            return i;
    return -1;
}

class ClearTonerPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(ClearTonerPage, RecordShowsInTheControls) {
    struct Case {
        Values values;
        int use, kind, position, coat;
        std::string colourSpec;
    };
    const std::vector<Case> cases = {
        {{{key::OUT_UCT, "1"}, {key::OUT_CPT, "-1"}, {key::OUT_CPPL, "4"}, {key::OUT_CPNO, "2"}, {key::OUT_CPSC, "DIC 80p"}},
         1,
         0,
         4,
         2,
         "DIC 80p"},
        {{{key::OUT_UCT, "0"}, {key::OUT_CPT, "3"}, {key::OUT_CPPL, "1"}, {key::OUT_CPNO, "-1"}}, 0, 3, 1, 0, ""},
        {{{key::OUT_UCT, "-1"}, {key::OUT_CPT, "9"}, {key::OUT_CPPL, "9"}, {key::OUT_CPNO, "7"}}, 0, 0, 0, 0, ""},
    };
    PageSheet<CPropClear> sheet(SheetMode_Printer, PageType_Clear, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropClear&, HWND p) {
            EXPECT_EQ(ComboCount(p, IDC_CLEAR_POSITION), 5);
            EXPECT_EQ(ComboCount(p, IDC_CLEAR_APPLY_MODE), 2);
            EXPECT_EQ(ComboCount(p, IDC_CLEAR_EMBOSS), 2);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.values[1].second);
                sheet.Reload(With(c.values));
                EXPECT_EQ(Checked(p, IDC_CLEAR_USE), c.use);
                EXPECT_EQ(CheckedOf(p, kKinds), c.kind);
                EXPECT_EQ(ComboSel(p, IDC_CLEAR_POSITION), c.position);
                EXPECT_EQ(CheckedOf(p, kGrid), c.position);
                EXPECT_EQ(Checked(p, IDC_CLEAR_COAT_STANDARD + c.coat), BST_CHECKED);
                EXPECT_EQ(Text(p, IDC_CLEAR_COLOUR_SPEC), c.colourSpec);
            }
        },
        PSBTN_CANCEL);
}

// The list and the grid show one position: choosing in either moves the other, and the position is stored.
TEST_F(ClearTonerPage, PositionListAndGridStayEqual) {
    PageSheet<CPropClear> sheet(SheetMode_Printer, PageType_Clear, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropClear&, HWND p) {
            sheet.Reload(WithValues({{key::OUT_CPPL, "0"}}));
            SelectComboIndex(p, IDC_CLEAR_POSITION, 3);
            EXPECT_EQ(CheckedOf(p, kGrid), 3);
            ClickButton(p, IDC_CLEAR_GRID_CENTRE);
            EXPECT_EQ(ComboSel(p, IDC_CLEAR_POSITION), 4);
            EXPECT_EQ(CheckedOf(p, kGrid), 4);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(Value(sheet.Record(), key::OUT_CPPL), 4);

            sheet.Reload(WithValues({{key::OUT_CPPL, "4"}}));
            SelectComboIndex(p, IDC_CLEAR_POSITION, 3);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(Value(sheet.Record(), key::OUT_CPPL), 3);
        },
        PSBTN_CANCEL);
}

// Controls out; texts are cut to 512 bytes at a character boundary.
TEST_F(ClearTonerPage, ControlsStoreTheirValues) {
    const std::string longSpec = std::string(511, 'a') + testsupport::Cp932("漢");
    PageSheet<CPropClear> sheet(SheetMode_Printer, PageType_Clear, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropClear&, HWND p) {
            sheet.Reload(WithValues({{key::OUT_CPT, "0"}, {key::OUT_CPNO, "0"}, {key::OUT_CPPR_M, "0"}}));
            ClickButton(p, IDC_CLEAR_KIND_PLATES);
            ClickButton(p, IDC_CLEAR_PLATE_M);
            ClickButton(p, IDC_CLEAR_COAT_EMBOSS);
            SelectComboIndex(p, IDC_CLEAR_EMBOSS, 1);
            ::SetDlgItemTextA(p, IDC_CLEAR_SPOT_PLATE_TEXT, longSpec.c_str());
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(Value(sheet.Record(), key::OUT_CPT), 3);
            EXPECT_EQ(Value(sheet.Record(), key::OUT_CPPR_M), 1);
            EXPECT_EQ(Value(sheet.Record(), key::OUT_CPNO), 2);
            EXPECT_EQ(Value(sheet.Record(), key::OUT_CPEM), 1);
            EXPECT_EQ(TextValue(sheet.Record(), key::OUT_CPPRS_SS), std::string(511, 'a'));
        },
        PSBTN_CANCEL);
}

// Under APPE (outside template editing) only the pattern kind is enabled; the controls of the record's kind
// go with it.
TEST_F(ClearTonerPage, ApPELeavesOnlyThePatternKind) {
    struct Case {
        int kind;
        std::vector<int> disabled;
    };
    const std::vector<Case> cases = {
        {0, {IDC_CLEAR_KIND_PHOTO, IDC_CLEAR_KIND_COLOUR, IDC_CLEAR_KIND_PLATES, IDC_CLEAR_KIND_COLOURED}},
        {2, {IDC_CLEAR_COLOUR_SPEC, IDC_CLEAR_COLOUR_SPEC_EDIT}},
        {3, {IDC_CLEAR_PLATE_C, IDC_CLEAR_SPOT_PLATE_TEXT, IDC_CLEAR_SPOT_PLATE}},
        {4, {IDC_CLEAR_COAT_STANDARD, IDC_CLEAR_EMBOSS}},
    };
    PageSheet<CPropClear> sheet(SheetMode_Printer, PageType_Clear, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropClear&, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.kind);
                sheet.Reload(WithValues(
                    {{key::BS_RIPMODE, "1"}, {key::OUT_UCT, "1"}, {key::OUT_CPT, std::to_string(c.kind).c_str()}}));
                EXPECT_TRUE(Enabled(p, IDC_CLEAR_KIND_PATTERN));
                for (int id : c.disabled)
                    EXPECT_FALSE(Enabled(p, id)) << id;
                EXPECT_EQ(CheckedOf(p, kKinds), c.kind);
            }
        },
        PSBTN_CANCEL);
}

// Under APPE a click on "パターンにのせる" leaves it the one kind checked, whichever kind the record held
// (its radio disabled and checked), and OK stores it.
TEST_F(ClearTonerPage, ApPEPatternClickLeavesOnlyThePattern) {
    PageSheet<CPropClear> sheet(SheetMode_Printer, PageType_Clear, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropClear&, HWND p) {
            for (int kind : {1, 2, 3, 4}) {
                SCOPED_TRACE(kind);
                sheet.Reload(WithValues({{key::BS_RIPMODE, "1"},
                                         {key::OUT_UCT, "1"},
                                         {key::OUT_CPT, std::to_string(kind).c_str()}}));
                // The premise: the record's kind shows checked on a radio APPE disabled, the pattern enabled.
                ASSERT_EQ(Checked(p, kKinds[kind]), BST_CHECKED);
                ASSERT_FALSE(Enabled(p, kKinds[kind])) << "the record's kind is disabled under APPE";
                ASSERT_TRUE(Enabled(p, IDC_CLEAR_KIND_PATTERN));
                ClickButton(p, IDC_CLEAR_KIND_PATTERN);
                EXPECT_EQ(CheckedOf(p, kKinds), 0);
                for (std::size_t i = 1; i < std::size(kKinds); ++i)
                    EXPECT_EQ(Checked(p, kKinds[i]), BST_UNCHECKED) << kKinds[i];
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::OUT_CPT), 0);
            }
        },
        PSBTN_CANCEL);
}

// Special toner against the press simulation on a click: OK takes the simulation's default, Cancel puts the
// box back. Leaving with both on asks again, whatever the user changed; Cancel flips the box back, with the
// focus, and keeps the page; leaving again then asks nothing and stores special toner off.
TEST_F(ClearTonerPage, SpecialTonerAgainstPressSimulation) {
    PageSheet<CPropClear> sheet(SheetMode_Printer, PageType_Clear, ddb::CPrintOption{});
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, 13);
    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
    const int defaultSimulation = Value(defaults, key::OT_2CPSM);
    ASSERT_NE(defaultSimulation, 1);
    sheet.Run(
        [&](CPropClear& page, HWND p) {
            for (int answer : {IDOK, IDCANCEL}) {
                SCOPED_TRACE(answer);
                services.messageBoxes.clear();
                services.AnswerMessageBox(answer);
                sheet.Reload(WithValues({{key::OUT_UCT, "0"}, {key::OT_2CPSM, "1"}}));
                sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // a reload takes the host's defaults
                ClickButton(p, IDC_CLEAR_USE);
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_EQ(Checked(p, IDC_CLEAR_USE), answer == IDOK ? BST_CHECKED : BST_UNCHECKED);
                if (answer != IDOK) {
                    EXPECT_EQ(page.GetPendingFocus(), IDC_CLEAR_USE);
                }
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::OUT_UCT), answer == IDOK ? 1 : 0);
                EXPECT_EQ(Value(sheet.Record(), key::OT_2CPSM), answer == IDOK ? defaultSimulation : 1);
            }

            services.messageBoxes.clear();
            services.AnswerMessageBox(IDCANCEL);
            sheet.Reload(WithValues({{key::OUT_UCT, "1"}, {key::OT_2CPSM, "1"}}));
            sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // a reload takes the host's defaults
            const ddb::CPrintOption before = *page.GetRecord();
            EXPECT_FALSE(sheet.Confirm());
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(Checked(p, IDC_CLEAR_USE), BST_UNCHECKED) << "the box is flipped back";
            EXPECT_EQ(page.GetPendingFocus(), IDC_CLEAR_USE);
            EXPECT_TRUE(SameBytes(*page.GetRecord(), before)) << "a refused leave stores nothing";
            services.messageBoxes.clear();
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_TRUE(services.messageBoxes.empty());
            EXPECT_EQ(Value(sheet.Record(), key::OUT_UCT), 0);
            EXPECT_EQ(Value(sheet.Record(), key::OT_2CPSM), 1);
        },
        PSBTN_CANCEL);
}

// The two "編集..." buttons against the test library: the edit's text goes in, an answer of 0 with the
// changed flag puts the new text (cut to 512 bytes without splitting a character) into the edit, any other
// answer leaves it. Without the libraries the buttons are disabled.
TEST_F(ClearTonerPage, OutsideDialogsEditTheTexts) {
    OutsideLibraryFolder folder("clear", {OutsideDialogT::CTCoatingColorSetup, OutsideDialogT::CTPlateSubst});
    const std::string longText = std::string(511, 'b') + testsupport::Cp932("色") + "tail";
    struct Case {
        int button, edit;
        outsidetest::OutsideScript script;
        std::string shown;
        const char* entry;
    };
    const std::vector<Case> cases = {
        {IDC_CLEAR_COLOUR_SPEC_EDIT,
         IDC_CLEAR_COLOUR_SPEC,
         {.answer = 0, .changed = 1, .text = "=C80M40"},
         "=C80M40",
         "coating"},
        {IDC_CLEAR_COLOUR_SPEC_EDIT,
         IDC_CLEAR_COLOUR_SPEC,
         {.answer = 1, .changed = 1, .text = "=C80M40"},
         "old",
         "coating"},
        {IDC_CLEAR_SPOT_PLATE_EDIT,
         IDC_CLEAR_SPOT_PLATE_TEXT,
         {.answer = 0, .changed = 0, .text = "x"},
         "old",
         "ctplate"},
        {IDC_CLEAR_SPOT_PLATE_EDIT,
         IDC_CLEAR_SPOT_PLATE_TEXT,
         {.answer = 0, .changed = 1, .text = longText},
         std::string(511, 'b'),
         "ctplate"},
    };
    {
        PageSheet<CPropClear> sheet(SheetMode_Printer, PageType_Clear, ddb::CPrintOption{});
        sheet.Run(
            [&](CPropClear&, HWND p) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(c.shown.substr(0, 10));
                    sheet.Reload(WithValues({{key::OUT_UCT, "1"},
                                             {key::OUT_CPT, c.edit == IDC_CLEAR_COLOUR_SPEC ? "2" : "3"},
                                             {key::OUT_CPPR_S, "1"}}));
                    ::SetDlgItemTextA(p, c.edit, "old");
                    EXPECT_TRUE(Enabled(p, c.edit));
                    EXPECT_TRUE(IsOutsideDialogAvailable(OutsideDialogT::CTPlateSubst))
                        << OutsideDialogPath(OutsideDialogT::CTPlateSubst);
                    ASSERT_TRUE(Enabled(p, c.button));
                    ScopedOutsideScript script(c.script);
                    ClickButton(p, c.button);
                    EXPECT_EQ(Text(p, c.edit), c.shown);
                    const std::vector<std::string> calls = script.Calls();
                    ASSERT_EQ(calls.size(), 1u);
                    EXPECT_EQ(calls[0].rfind(std::string(c.entry) + "|display|", 0), 0u) << calls[0];
                    EXPECT_NE(calls[0].find("|setting=old|"), std::string::npos) << calls[0];
                }
            },
            PSBTN_CANCEL);
    }

    OutsideLibraryFolder none("clear-none", {});
    PageSheet<CPropClear> bare(SheetMode_Printer, PageType_Clear,
                               WithValues({{key::OUT_UCT, "1"}, {key::OUT_CPT, "2"}}));
    bare.Run(
        [&](CPropClear&, HWND p) {
            EXPECT_TRUE(Enabled(p, IDC_CLEAR_COLOUR_SPEC));
            EXPECT_FALSE(Enabled(p, IDC_CLEAR_COLOUR_SPEC_EDIT));
            EXPECT_FALSE(Enabled(p, IDC_CLEAR_SPOT_PLATE_EDIT));
        },
        PSBTN_CANCEL);
}

// Without printer device data the special-toner unit counts as not ready: the box stands right of the
// icon's place (the printer's page information shows no icon item, so no icon is drawn).
TEST_F(ClearTonerPage, UseBoxStandsBesideTheWarningIcon) {
    PageSheet<CPropClear> sheet(SheetMode_Printer, PageType_Clear, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropClear& page, HWND p) {
            EXPECT_FALSE(page.IsSpecialTonerUnitReady());
            RECT box{}, icon{};
            ::GetWindowRect(::GetDlgItem(p, IDC_CLEAR_USE), &box);
            ::GetWindowRect(::GetDlgItem(p, IDC_CLEAR_WARNING_ICON), &icon);
            EXPECT_EQ(box.left, icon.right);
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(p, IDC_CLEAR_WARNING_ICON)));
        },
        PSBTN_CANCEL);
}

} // namespace
