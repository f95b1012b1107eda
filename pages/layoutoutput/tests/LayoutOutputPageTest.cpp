// The layout output page on real controls under Wine: the pane of each layout mode, what a record shows and
// what the controls store, the availability of the controls, the sheet list and custom size refusals, the
// output range against record selection, the trays and stocks, and the untouched-record rule in several
// sheet modes and printer models.
#include "../LayoutOutputResources.h"
#include "../PropLayoutOutput.h"
#include "../../tests/PageHarness.h"

#include "pages/PageStore.h"

#include "catalog/PaperTexts.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PaperGeometry.h"
#include "resources/StringIds.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

constexpr int kLayoutOutput = 41;

using Values = std::vector<std::pair<const char*, const char*>>;

// Factory defaults of the model with the given options set (text form).
ddb::CPrintOption Record(const Values& values, int model = 13) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, model);
    for (const auto& [key, value] : values)
        SetOptionValue(&record, value, key);
    return record;
}
int Value(const ddb::CPrintOption& record, const char* key) {
    return pages::RecordValue(&record, key);
}
std::string TextOf(const ddb::CPrintOption& record, const char* key) {
    return GetOptionValue(&record, key);
}
HWND PaneOf(CPropLayoutOutput& page) {
    return page.GetPane(page.GetCurrentPane())->m_hWnd;
}
// The position of a code in a list the page filled (-1 when absent).
int PositionOf(const std::vector<int>& values, int code) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == code)
            return static_cast<int>(i);
    return -1;
}

class LayoutOutputPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// ---- Panes
// -----------------------------------------------------------------------------------------------------------

TEST_F(LayoutOutputPage, PaneAndLabelFollowTheLayoutMode) {
    struct Case {
        Values values;
        int pane;
        const char* label;
    };
    const std::vector<Case> cases = {
        {{}, 0, "選択されているレイアウト：しない"},
        {{{"OUT_IMPO", "1"}}, 1, "選択されているレイアウト：面付け"},
        {{{"OUT_BKLP", "1"}}, 2, "選択されているレイアウト：小冊子"},
        {{{"RPT_RPTP", "1"}}, 0, "選択されているレイアウト：リピート"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ddb::CPrintOption original = Record(c.values);
        PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, original);
        sheet.Run([&](CPropLayoutOutput& page, HWND) {
            EXPECT_EQ(page.GetCurrentPane(), c.pane);
            for (int i = 0; i < page.GetPaneCount(); ++i)
                EXPECT_EQ(::IsWindowVisible(page.GetPane(i)->m_hWnd) != FALSE, i == c.pane) << i;
            EXPECT_EQ(page.GetLayoutLabelText(), Cp932(c.label));
            const int labelId = c.pane == 0 ? IDC_LAYOUTOUT_NONE_LABEL : IDC_LAYOUTOUT_LAYOUT_LABEL;
            EXPECT_EQ(Text(PaneOf(page), labelId), Cp932(c.label));
        });
        EXPECT_TRUE(SameBytes(sheet.Sheet().m_WorkingOption, original)) << "nothing is stored";
    }
}

// A mode chosen on the layout page shows here at the next activation, with the pane's values loaded; the
// keys of the other layout mode keep their record values.
TEST_F(LayoutOutputPage, LayoutChosenElsewhereShowsAtTheNextActivation) {
    PageSheet<CPropLayoutOutput> sheet(
        SheetMode_Printer, kLayoutOutput,
        Record({{"OUT_IMPO", "1"}, {"OUT_IMSR", "3"}, {"OUT_IMSN", "2-4"}, {"OUT_BKLA", "2"}}));
    sheet.Run([&](CPropLayoutOutput& page, HWND) {
        ASSERT_EQ(page.GetCurrentPane(), 1);
        ASSERT_TRUE(sheet.LeavePage());
        ddb::CPrintOption& working = sheet.Sheet().m_WorkingOption;
        SetOptionValue(&working, "0", "OUT_IMPO"); // what the layout page does for "小冊子"
        SetOptionValue(&working, "1", "OUT_BKLP");
        sheet.Sheet().m_InitialLayoutMode = 2;
        ASSERT_TRUE(sheet.ShowPage());
        EXPECT_EQ(page.GetCurrentPane(), 2);
        EXPECT_EQ(ComboSel(PaneOf(page), IDC_BKL_RANGE), 2);
        EXPECT_EQ(page.GetLayoutLabelText(), Cp932("選択されているレイアウト：小冊子"));
        SelectComboIndex(PaneOf(page), IDC_BKL_RANGE, 1);
        PumpMessages();
    });
    const ddb::CPrintOption& out = sheet.Sheet().m_WorkingOption;
    EXPECT_EQ(Value(out, "OUT_BKLA"), 1);
    EXPECT_EQ(Value(out, "OUT_IMSR"), 3);
    EXPECT_EQ(TextOf(out, "OUT_IMSN"), "2-4");
}

// ---- Record in, controls out
// ------------------------------------------------------------------------------------------

TEST_F(LayoutOutputPage, ImpositionRecordShowsInThePane) {
    struct Case {
        const char* name;
        Values values;
        std::function<void(CPropLayoutOutput&, HWND)> check;
    };
    const std::vector<Case> cases = {
        {"listed values",
         {{"OUT_IMSR", "3"},
          {"OUT_IMSN", "1,3,5-12"},
          {"OUT_IMPSIZE", "20"},
          {"OUT_IMPSIZEX", "150.00"},
          {"OUT_IMPSIZEY", "250.50"},
          {"OUT_IMFI", "4"},
          {"OUT_IMCE", "1"},
          {"OUT_IMTR", "2"},
          {"OUT_IMADX", "0"}},
         [](CPropLayoutOutput& page, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_IMPO_RANGE), 2);
             EXPECT_EQ(ComboSel(p, IDC_IMPO_RANGE), 1);
             EXPECT_EQ(page.m_LastRangeIndex, 1);
             EXPECT_EQ(Text(p, IDC_IMPO_SHEETS), "1,3,5-12");
             EXPECT_EQ(ComboSel(p, IDC_IMPO_SIZE), PositionOf(page.m_ImpositionSize.values, 20));
             EXPECT_EQ(page.m_ImpositionSize.values.front(), 0);
             EXPECT_EQ(Text(p, IDC_IMPO_WIDTH), "150.00");
             EXPECT_EQ(Text(p, IDC_IMPO_LENGTH), "250.50");
             EXPECT_EQ(ComboCount(p, IDC_IMPO_FIT), 3);
             EXPECT_EQ(ComboSel(p, IDC_IMPO_FIT), 2);
             EXPECT_EQ(Checked(p, IDC_IMPO_CENTRE), BST_CHECKED);
             EXPECT_EQ(ComboSel(p, IDC_IMPO_TRAY), PositionOf(page.m_OutputTray.values, 2));
             EXPECT_EQ(Checked(p, IDC_IMPO_AUTO_DUPLEX), BST_UNCHECKED);
             EXPECT_EQ(Text(p, IDC_IMPO_STOCK_EDIT), Cp932("#属性指定"));
         }},
        {"unlisted values take the first entry; sizes outside the model's show as A3",
         {{"OUT_IMSR", "2"},
          {"OUT_IMPSIZE", "999"},
          {"OUT_IMPSIZEX", "0.00"},
          {"OUT_IMPSIZEY", "9999.00"},
          {"OUT_IMFI", "3"},
          {"OUT_IMTR", "77"},
          {"ST_ISNAME", "Coated"}},
         [](CPropLayoutOutput&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_IMPO_RANGE), 0);
             EXPECT_EQ(ComboSel(p, IDC_IMPO_SIZE), 0);
             EXPECT_EQ(Text(p, IDC_IMPO_SIZE), Cp932("変更しない"));
             EXPECT_EQ(Text(p, IDC_IMPO_WIDTH), "297.00");
             EXPECT_EQ(Text(p, IDC_IMPO_LENGTH), "420.00");
             EXPECT_EQ(ComboSel(p, IDC_IMPO_FIT), 0);
             EXPECT_EQ(ComboSel(p, IDC_IMPO_TRAY), 0);
             EXPECT_EQ(Text(p, IDC_IMPO_STOCK_EDIT), "Coated");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Values values = c.values;
        values.emplace_back("OUT_IMPO", "1");
        PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, Record(values));
        sheet.Run([&](CPropLayoutOutput& page, HWND) { c.check(page, PaneOf(page)); }, PSBTN_CANCEL);
    }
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
         {{"OUT_BKLZ", "20"},
          {"OUT_BKLX", "210.00"},
          {"OUT_BKLY", "297.00"},
          {"OUT_BKLA", "1"},
          {"OUT_BKLFT", "5"},
          {"OUT_BKLOT", "24"},
          {"OUT_BKLF", "2"}},
         [](CPropLayoutOutput& page, HWND p) {
             char first[64] = {};
             ::SendDlgItemMessageA(p, IDC_BKL_SIZE, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
             EXPECT_EQ(std::string(first), Cp932("自動")) << "the first entry's name";
             EXPECT_EQ(ComboSel(p, IDC_BKL_SIZE), PositionOf(page.m_BookletSize.values, 20));
             EXPECT_EQ(Text(p, IDC_BKL_WIDTH), "210.00");
             EXPECT_EQ(Text(p, IDC_BKL_LENGTH), "297.00");
             EXPECT_EQ(ComboCount(p, IDC_BKL_RANGE), 3);
             EXPECT_EQ(ComboSel(p, IDC_BKL_RANGE), 1);
             EXPECT_EQ(ComboSel(p, IDC_BKL_COVER_TRAY), PositionOf(page.m_CoverTray.values, 5));
             EXPECT_EQ(ComboSel(p, IDC_BKL_BODY_TRAY), 0);
             EXPECT_EQ(ComboCount(p, IDC_BKL_SIDE), 3);
             EXPECT_EQ(ComboSel(p, IDC_BKL_SIDE), 2);
             EXPECT_EQ(Text(p, IDC_BKL_COVER_STOCK_EDIT), Cp932("#属性指定"));
         }},
        {"an unlisted body tray shows the automatic entry, a range outside 0 to 2 none",
         13,
         {{"OUT_BKLOT", "5"}, {"OUT_BKLA", "7"}, {"OUT_BKLY", "5000.00"}},
         [](CPropLayoutOutput& page, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_BKL_BODY_TRAY), PositionOf(page.m_BodyTray.values, 0));
             EXPECT_EQ(ComboSel(p, IDC_BKL_RANGE), -1);
             EXPECT_EQ(Text(p, IDC_BKL_LENGTH), "420.00");
         }},
        {"without automatic duplex a stored 0 shows the front side",
         15,
         {{"OUT_BKLF", "0"}},
         [](CPropLayoutOutput&, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_BKL_SIDE), 2);
             EXPECT_EQ(ComboSel(p, IDC_BKL_SIDE), 0);
             EXPECT_EQ(Text(p, IDC_BKL_SIDE), Cp932("おもて面のみ"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Values values = c.values;
        values.emplace_back("OUT_BKLP", "1");
        PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, Record(values, c.model), c.model);
        sheet.Run([&](CPropLayoutOutput& page, HWND) { c.check(page, PaneOf(page)); }, PSBTN_CANCEL);
    }
}

// The trays each list offers: the automatic entry always; the manual-feed tray on the output and cover lists
// where the model has it; the special tray on the cover list only in the job modes on a printer that has it;
// "same as the cover" first on the body list, never the manual-feed tray there. Model 13's tray order holds
// codes 5 and 9.
TEST_F(LayoutOutputPage, TrayListsOfEachCombo) {
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit}) {
        SCOPED_TRACE(mode);
        PageSheet<CPropLayoutOutput> sheet(mode, kLayoutOutput, Record({{"OUT_BKLP", "1"}}));
        sheet.Run(
            [&](CPropLayoutOutput& page, HWND) {
                const CPrintOptionPropSheet& s = sheet.Sheet();
                const std::vector<int>& cover = page.m_CoverTray.values;
                const std::vector<int>& body = page.m_BodyTray.values;
                ASSERT_FALSE(body.empty());
                EXPECT_EQ(body.front(), 24);
                EXPECT_EQ(PositionOf(body, 0), 1);
                EXPECT_EQ(PositionOf(body, 5), -1);
                EXPECT_EQ(PositionOf(body, 9), -1);
                EXPECT_EQ(PositionOf(cover, 0), 0);
                EXPECT_EQ(PositionOf(cover, 5) >= 0, s.m_ManualTrayOffered != 0);
                EXPECT_EQ(PositionOf(cover, 9) >= 0, mode == SheetMode_JobEdit && s.m_SpecialTrayOffered != 0);
                EXPECT_EQ(PositionOf(page.m_OutputTray.values, 9), -1);
                EXPECT_EQ(ComboCount(PaneOf(page), IDC_BKL_BODY_TRAY), static_cast<int>(body.size()));
                // Whatever entry is chosen, its code is stored.
                const int last = static_cast<int>(body.size()) - 1;
                SelectComboIndex(PaneOf(page), IDC_BKL_BODY_TRAY, last);
                PumpMessages();
                ASSERT_TRUE(sheet.LeavePage());
                EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "OUT_BKLOT"), body[static_cast<std::size_t>(last)]);
            },
            PSBTN_CANCEL);
    }
}

// ---- Controls in, record out
// ------------------------------------------------------------------------------------------

TEST_F(LayoutOutputPage, ImpositionPaneStoresOnlyItsOwnKeys) {
    const Values booklet = {{"OUT_BKLZ", "999"}, {"OUT_BKLA", "7"}, {"OUT_BKLOT", "77"}, {"OUT_BKLF", "9"}};
    Values values = booklet;
    values.emplace_back("OUT_IMPO", "1");
    values.emplace_back("OUT_IMPSIZE", "20");
    const ddb::CPrintOption original = Record(values);
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, original);
    int trayCode = -1;
    sheet.Run([&](CPropLayoutOutput& page, HWND) {
        HWND p = PaneOf(page);
        SelectComboIndex(p, IDC_IMPO_RANGE, 1);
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
        trayCode = page.m_OutputTray.values.at(2);
    });
    const ddb::CPrintOption& out = sheet.Sheet().m_WorkingOption;
    EXPECT_EQ(Value(out, "OUT_IMSR"), 3);
    EXPECT_EQ(TextOf(out, "OUT_IMSN"), "2,4-6");
    EXPECT_NE(out.m_Record.IsTextChanged(ddb::TextFieldT::OUT_IMSN), false);
    EXPECT_EQ(out.m_Record.OUT_IMPSIZEX, 12340u);
    EXPECT_EQ(out.m_Record.OUT_IMPSIZEY, 23456u);
    EXPECT_EQ(Value(out, "OUT_IMFI"), 1);
    EXPECT_EQ(Value(out, "OUT_IMCE"), 1);
    EXPECT_EQ(Value(out, "OUT_IMADX"), 0);
    EXPECT_EQ(Value(out, "OUT_IMTR"), trayCode);
    for (const auto& [key, value] : booklet)
        EXPECT_EQ(TextOf(out, key), TextOf(original, key)) << key;
}

TEST_F(LayoutOutputPage, BookletPaneStores) {
    const ddb::CPrintOption original = Record({{"OUT_BKLP", "1"}, {"OUT_IMSR", "5"}, {"OUT_IMPSIZE", "999"}});
    PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, original);
    int sizeCode = -1;
    int coverCode = -1;
    sheet.Run([&](CPropLayoutOutput& page, HWND) {
        HWND p = PaneOf(page);
        const int custom = PositionOf(page.m_BookletSize.values, 20);
        ASSERT_GE(custom, 0);
        SelectComboIndex(p, IDC_BKL_SIZE, custom);
        PumpMessages();
        ASSERT_TRUE(Enabled(p, IDC_BKL_WIDTH)) << "the custom size follows the size";
        SetEditText(p, IDC_BKL_WIDTH, "200");
        SelectComboIndex(p, IDC_BKL_RANGE, 2);
        SelectComboIndex(p, IDC_BKL_COVER_TRAY, 1);
        SelectComboIndex(p, IDC_BKL_SIDE, 1);
        PumpMessages();
        sizeCode = page.m_BookletSize.values.at(static_cast<std::size_t>(custom));
        coverCode = page.m_CoverTray.values.at(1);
    });
    const ddb::CPrintOption& out = sheet.Sheet().m_WorkingOption;
    EXPECT_EQ(Value(out, "OUT_BKLZ"), sizeCode);
    EXPECT_EQ(out.m_Record.OUT_BKLX, 20000u);
    EXPECT_EQ(out.m_Record.OUT_BKLY, original.m_Record.OUT_BKLY) << "an untouched edit writes nothing";
    EXPECT_EQ(Value(out, "OUT_BKLA"), 2);
    EXPECT_EQ(Value(out, "OUT_BKLFT"), coverCode);
    EXPECT_EQ(Value(out, "OUT_BKLF"), 1);
    EXPECT_EQ(Value(out, "OUT_IMSR"), 5);
    EXPECT_EQ(Value(out, "OUT_IMPSIZE"), 999);
}

// A custom size typed as the shown (rounded) limit stores the exact limit, in every unit.
TEST_F(LayoutOutputPage, TypedShownLimitStoresTheExactLimit) {
    PaperSizePair minimum{};
    PaperSizePair maximum{};
    GetCustomPaperSizeRange(&minimum, &maximum, 13, false);
    for (int unit : {1, 3}) {
        SCOPED_TRACE(unit);
        PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput,
                                           Record({{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "20"}}));
        sheet.Sheet().m_LengthUnit = unit;
        sheet.Run([&](CPropLayoutOutput& page, HWND) {
            const auto shown = [&](int tenths) {
                return sheet::FormatNumberWithUnit(
                    sheet::RoundToUnit(sheet::MillimetreToUnit(tenths / 10.0, unit), unit), unit, false);
            };
            SetEditText(PaneOf(page), IDC_IMPO_WIDTH, shown(minimum.width));
            SetEditText(PaneOf(page), IDC_IMPO_LENGTH, shown(maximum.height));
        });
        EXPECT_EQ(sheet.Sheet().m_WorkingOption.m_Record.OUT_IMPSIZEX, static_cast<unsigned>(minimum.width * 10));
        EXPECT_EQ(sheet.Sheet().m_WorkingOption.m_Record.OUT_IMPSIZEY,
                  static_cast<unsigned>(maximum.height * 10));
    }
}

// ---- Availability
// ---------------------------------------------------------------------------------------------------

// The controls follow the availability rules on the page's current values.
TEST_F(LayoutOutputPage, ControlsFollowTheAvailabilityRules) {
    struct Case {
        Values values;
        int controlId;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {{{"OUT_IMPO", "1"}, {"OUT_IMSR", "0"}}, IDC_IMPO_SHEETS, false},
        {{{"OUT_IMPO", "1"}, {"OUT_IMSR", "3"}}, IDC_IMPO_SHEETS, true},
        {{{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "0"}}, IDC_IMPO_FIT, false},
        {{{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "0"}}, IDC_IMPO_CENTRE, false},
        {{{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "3"}}, IDC_IMPO_FIT, true},
        {{{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "3"}}, IDC_IMPO_WIDTH, false},
        {{{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "20"}}, IDC_IMPO_WIDTH, true},
        {{{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "86"}}, IDC_IMPO_LENGTH, true},
        {{{"OUT_IMPO", "1"}, {"OUT_IMTR", "0"}}, IDC_IMPO_STOCK_EDIT, false},
        {{{"OUT_BKLP", "1"}, {"OUT_BKLZ", "0"}}, IDC_BKL_WIDTH, false},
        {{{"OUT_BKLP", "1"}, {"OUT_BKLZ", "20"}}, IDC_BKL_LENGTH, true},
        {{{"OUT_BKLP", "1"}, {"OUT_BKLFT", "5"}}, IDC_BKL_BODY_TRAY, false},
        {{{"OUT_BKLP", "1"}, {"OUT_BKLFT", "0"}, {"OUT_BKLS", "1"}}, IDC_BKL_BODY_TRAY, false},
        {{{"OUT_BKLP", "1"}, {"OUT_BKLFT", "0"}, {"OUT_BKLS", "0"}}, IDC_BKL_BODY_TRAY, true},
        {{{"OUT_BKLP", "1"}, {"OUT_BKLFT", "1"}}, IDC_BKL_COVER_STOCK_EDIT, false},
    };
    for (const Case& c : cases) {
        PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, Record(c.values));
        sheet.Run([&](CPropLayoutOutput& page, HWND) { EXPECT_EQ(Enabled(PaneOf(page), c.controlId), c.enabled)
                                                           << c.controlId << " " << c.values.back().first << "="
                                                           << c.values.back().second; },
                  PSBTN_CANCEL);
    }
}

// ---- Validation
// -----------------------------------------------------------------------------------------------------

TEST_F(LayoutOutputPage, RefusalsShowTheirMessageAndKeepThePage) {
    PaperSizePair minimum{};
    PaperSizePair maximum{};
    GetCustomPaperSizeRange(&minimum, &maximum, 13, false);
    const std::string widthMessage =
        sheet::FormatLengthText(IDS_CUSTOM_WIDTH_RANGE, minimum.width / 10.0, maximum.width / 10.0, 1);
    const std::string lengthMessage =
        sheet::FormatLengthText(IDS_CUSTOM_LENGTH_RANGE, minimum.height / 10.0, maximum.height / 10.0, 1);
    struct Case {
        const char* name;
        Values values;
        std::vector<std::pair<int, const char*>> typed; // edit, text
        std::string message;                            // empty: the page is left
        int focus;
    };
    const std::vector<Case> cases = {
        {"empty sheet list", {{"OUT_IMPO", "1"}, {"OUT_IMSR", "3"}}, {{IDC_IMPO_SHEETS, ""}},
         Cp932("用紙指定を入力してください。"), IDC_IMPO_SHEETS},
        {"malformed sheet list", {{"OUT_IMPO", "1"}, {"OUT_IMSR", "3"}}, {{IDC_IMPO_SHEETS, "1,,3"}},
         Cp932("用紙指定の指定が正しくありません。"), IDC_IMPO_SHEETS},
        {"range all with an empty list", {{"OUT_IMPO", "1"}, {"OUT_IMSR", "0"}}, {{IDC_IMPO_SHEETS, ""}}, "", 0},
        {"width too small", {{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "20"}}, {{IDC_IMPO_WIDTH, "1"}}, widthMessage,
         IDC_IMPO_WIDTH},
        {"empty length", {{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "20"}}, {{IDC_IMPO_LENGTH, ""}}, lengthMessage,
         IDC_IMPO_LENGTH},
        {"width checked before length",
         {{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "20"}},
         {{IDC_IMPO_WIDTH, "x"}, {IDC_IMPO_LENGTH, "x"}},
         widthMessage,
         IDC_IMPO_WIDTH},
        {"a disabled custom size is not refused", {{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "3"}},
         {{IDC_IMPO_WIDTH, "1"}}, "", 0},
        {"booklet length too large", {{"OUT_BKLP", "1"}, {"OUT_BKLZ", "20"}}, {{IDC_BKL_LENGTH, "99999"}},
         lengthMessage, IDC_BKL_LENGTH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, Record(c.values));
        services.messageBoxes.clear();
        services.AnswerMessageBox(IDOK);
        sheet.Run(
            [&](CPropLayoutOutput& page, HWND) {
                for (const auto& [id, text] : c.typed)
                    SetEditText(PaneOf(page), id, text);
                const bool left = sheet.LeavePage();
                EXPECT_EQ(left, c.message.empty());
                if (c.message.empty()) {
                    EXPECT_TRUE(services.messageBoxes.empty());
                    return;
                }
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_EQ(services.messageBoxes[0].text, c.message);
                EXPECT_NE(services.messageBoxes[0].style & MB_ICONERROR, 0u);
                EXPECT_EQ(page.GetPendingFocus(), c.focus);
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(PaneOf(page), c.focus));
            },
            PSBTN_CANCEL);
    }
}

// The sheet list that the template forces is checked whatever the range.
TEST_F(LayoutOutputPage, ForcedSheetListIsCheckedWhateverTheRange) {
    ddb::CPrintOption record = Record({{"OUT_IMPO", "1"}, {"OUT_IMSR", "0"}, {"OUT_IMSN", "1,,"}});
    SetOptionFlag(&record, "OUT_IMSN", 2);
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_TempEdit}) {
        SCOPED_TRACE(mode);
        PageSheet<CPropLayoutOutput> sheet(mode, kLayoutOutput, record);
        services.messageBoxes.clear();
        services.AnswerMessageBox(IDOK);
        sheet.Run(
            [&](CPropLayoutOutput& page, HWND) {
                // The edit is on by the rules only with the list range; the forced check needs it on.
                ::EnableWindow(::GetDlgItem(PaneOf(page), IDC_IMPO_SHEETS), TRUE);
                EXPECT_EQ(page.ValidatePageList(), mode == SheetMode_TempEdit ? 0 : 1);
            },
            PSBTN_CANCEL);
        EXPECT_EQ(services.messageBoxes.size(), mode == SheetMode_TempEdit ? 1u : 0u);
    }
}

// ---- The output range against record selection
// ----------------------------------------------------------------------

TEST_F(LayoutOutputPage, RangeAgainstRecordSelectionBothAnswers) {
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        PageSheet<CPropLayoutOutput> sheet(
            SheetMode_Printer, kLayoutOutput,
            Record({{"OUT_IMPO", "1"}, {"OUT_IMSR", "0"}, {"PG_RECDV", "1"}, {"PG_RECSPC", "1"}}));
        sheet.Sheet().m_Defaults.m_Record = Record({{"PG_RECSPC", "0"}}).m_Record; // the replacement value
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        sheet.Run([&](CPropLayoutOutput& page, HWND) {
            SelectComboIndex(PaneOf(page), IDC_IMPO_RANGE, 1);
            PumpMessages();
            ASSERT_EQ(services.messageBoxes.size(), 1u) << "the conflict check's question";
            EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "PG_RECSPC"), answer == IDOK ? 0 : 1)
                << "adopted at once";
            EXPECT_EQ(ComboSel(PaneOf(page), IDC_IMPO_RANGE), answer == IDOK ? 1 : 0);
            EXPECT_EQ(page.m_LastRangeIndex, answer == IDOK ? 1 : 0);
            if (answer == IDCANCEL) {
                EXPECT_EQ(page.GetPendingFocus(), IDC_IMPO_RANGE);
            }
            SetEditText(PaneOf(page), IDC_IMPO_SHEETS, "1-2");
            EXPECT_TRUE(sheet.LeavePage());
            EXPECT_EQ(services.messageBoxes.size(), 1u) << "leaving asks nothing more";
        });
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "OUT_IMSR"), answer == IDOK ? 3 : 0);
    }
}

// ---- Stocks
// ---------------------------------------------------------------------------------------------------------

// The three stock names write their own stock groups: "#属性指定" empties the name and keeps the attributes,
// a new name starts a new stock, an unchanged text writes nothing.
TEST_F(LayoutOutputPage, StockNamesWriteTheirGroups) {
    struct Stock {
        const char* group;
        int editId;
        const char* layoutKey;
    };
    const Stock stocks[] = {{"ST_IS", IDC_IMPO_STOCK_EDIT, "OUT_IMPO"},
                            {"ST_BLFS", IDC_BKL_COVER_STOCK_EDIT, "OUT_BKLP"},
                            {"ST_BLOS", IDC_BKL_BODY_STOCK_EDIT, "OUT_BKLP"}};
    struct Case {
        const char* typed; // nullptr: untouched
        std::string name;
        int weight;
    };
    for (const Stock& stock : stocks) {
        const std::string name = std::string(stock.group) + "NAME";
        const std::string weight = std::string(stock.group) + "WIGHT";
        const std::string width = std::string(stock.group) + "PPSIZEX";
        for (const Case& c : {Case{"#属性指定", "", 128}, Case{"Gloss", "Gloss", -1}, Case{nullptr, "Matt", 128}}) {
            SCOPED_TRACE(std::string(stock.group) + " " + (c.typed ? c.typed : "untouched"));
            const ddb::CPrintOption original = Record(
                {{stock.layoutKey, "1"}, {name.c_str(), "Matt"}, {weight.c_str(), "128"}, {width.c_str(), "210.57"}});
            PageSheet<CPropLayoutOutput> sheet(SheetMode_Printer, kLayoutOutput, original);
            sheet.Run([&](CPropLayoutOutput& page, HWND) {
                EXPECT_EQ(Text(PaneOf(page), stock.editId), "Matt");
                if (c.typed != nullptr)
                    SetEditText(PaneOf(page), stock.editId, Cp932(c.typed));
                PumpMessages();
            });
            const ddb::CPrintOption& out = sheet.Sheet().m_WorkingOption;
            if (c.typed == nullptr) {
                EXPECT_TRUE(SameBytes(out, original));
                continue;
            }
            EXPECT_EQ(TextOf(out, name.c_str()), c.name);
            EXPECT_EQ(Value(out, weight.c_str()), c.weight);
            EXPECT_EQ(TextOf(out, width.c_str()), c.weight == -1 ? "0" : "21050")
                << "sizes are kept in whole tenths (hundredths of a millimetre)";
        }
    }
}

// ---- Bulk edit
// ------------------------------------------------------------------------------------------------------

// The bulk-edit store writes the current pane's values into another record, never the other mode's keys;
// a page the user never opened stores nothing (and has no window to read).
TEST_F(LayoutOutputPage, BulkStoreWritesOnlyTheShownPane) {
    PageSheet<CPropLayoutOutput> sheet(
        SheetMode_JobBulkEdit, kLayoutOutput,
        Record({{"OUT_IMPO", "1"}, {"OUT_IMSR", "3"}, {"OUT_IMSN", "7"}, {"OUT_BKLA", "2"}}));
    const ddb::CPrintOption target = Record({{"OUT_IMSR", "0"}, {"OUT_BKLA", "0"}, {"OUT_IMSN", "x"}});
    ddb::CPrintOption unopened = target;
    ddb::CPrintOption shown = target;
    CPropLayoutOutput* page = nullptr;
    platform::ui::test::ModalScript script;
    script.Then([&](CWnd&) {
        page = &sheet.GetPage();
        page->StoreCheckedToRecord(&unopened);
        page->StoreToRecord(&unopened);
        if (sheet.ShowPage())
            page->StoreCheckedToRecord(&shown);
        sheet.Sheet().PressButton(PSBTN_CANCEL);
    });
    sheet.Sheet().DoModal();
    EXPECT_TRUE(SameBytes(unopened, target)) << "never opened";
    EXPECT_EQ(Value(shown, "OUT_IMSR"), 3);
    EXPECT_EQ(TextOf(shown, "OUT_IMSN"), "7");
    EXPECT_EQ(Value(shown, "OUT_BKLA"), 0) << "the booklet pane is not shown";
}

TEST_F(LayoutOutputPage, PageWithoutWindowStoresNothing) {
    CPropLayoutOutput page;
    const ddb::CPrintOption original = Record({{"OUT_IMPO", "1"}});
    ddb::CPrintOption record = original;
    page.StoreCheckedToRecord(&record);
    page.StoreToRecord(&record);
    page.StoreCheckedToRecord(nullptr);
    EXPECT_TRUE(SameBytes(record, original));
}

// ---- Untouched records
// ----------------------------------------------------------------------------------------------

TEST_F(LayoutOutputPage, UntouchedRecordKeepsEveryByte) {
    const std::vector<std::pair<const char*, Values>> records = {
        {"none", {}},
        {"imposition",
         {{"OUT_IMPO", "1"},
          {"OUT_IMSR", "3"},
          {"OUT_IMSN", "1-3"},
          {"OUT_IMPSIZE", "20"},
          {"OUT_IMPSIZEX", "123.45"},
          {"OUT_IMFI", "4"},
          {"OUT_IMCE", "1"},
          {"OUT_IMTR", "3"},
          {"OUT_IMADX", "0"},
          {"ST_ISNAME", "Matt"},
          {"ST_ISPPSIZEX", "210.57"}}},
        {"imposition, odd values",
         {{"OUT_IMPO", "1"},
          {"OUT_IMSR", "2"},
          {"OUT_IMPSIZE", "999"},
          {"OUT_IMPSIZEX", "0.00"},
          {"OUT_IMPSIZEY", "99999.00"},
          {"OUT_IMFI", "3"},
          {"OUT_IMCE", "2"},
          {"OUT_IMTR", "77"},
          {"OUT_IMADX", "-1"}}},
        {"booklet",
         {{"OUT_BKLP", "1"},
          {"OUT_BKLZ", "20"},
          {"OUT_BKLX", "150.55"},
          {"OUT_BKLA", "1"},
          {"OUT_BKLFT", "5"},
          {"OUT_BKLOT", "24"},
          {"OUT_BKLF", "2"},
          {"ST_BLFSNAME", "Cover"}}},
        {"booklet, odd values",
         {{"OUT_BKLP", "1"},
          {"OUT_BKLZ", "999"},
          {"OUT_BKLY", "1.00"},
          {"OUT_BKLA", "7"},
          {"OUT_BKLFT", "99"},
          {"OUT_BKLOT", "5"},
          {"OUT_BKLF", "0"}}},
        {"repeat", {{"RPT_RPTP", "1"}, {"OUT_IMSR", "9"}}},
    };
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt,
                            SheetMode_JobBulkEdit, SheetMode_OneBitTemp}) {
        for (int model : {13, 15, 6}) {
            for (const auto& [name, values] : records) {
                ddb::CPrintOption original = Record(values, model);
                if (std::string(name) == "none")
                    original = ddb::CPrintOption{};
                PageSheet<CPropLayoutOutput> sheet(mode, kLayoutOutput, original, model);
                bool shown = false;
                sheet.Run([&](CPropLayoutOutput&, HWND) {
                    shown = true;
                    EXPECT_TRUE(sheet.LeavePage());
                    EXPECT_TRUE(sheet.ShowPage());
                });
                EXPECT_TRUE(shown) << name << " mode " << mode;
                EXPECT_TRUE(SameBytes(sheet.Record(), original)) << name << " mode " << mode << " model " << model;
            }
        }
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

} // namespace
