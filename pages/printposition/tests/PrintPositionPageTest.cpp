// The print position page and its 1-bit TIFF variant on real controls under Wine: what a record shows, what
// the controls store, the refusals with their messages and focus, the length unit's bounds, and the pictures
// of the base. Each table runs in one sheet; the record is handed to it again between rows.
#include "../PrintPositionResources.h"
#include "../PropPrintPosition.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/PageInfo.h"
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

bool Shown(HWND page, int id) {
    return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE;
}

// Types the text into the emptied edit key by key, as the user does.
void TypeInto(HWND page, int id, const std::string& text) {
    const HWND edit = ::GetDlgItem(page, id);
    ::SetWindowTextA(edit, "");
    TypeChars(edit, text);
}

class PrintPositionPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// Record in -> control states; an untouched OK keeps every byte (values the page cannot show included).
TEST_F(PrintPositionPage, RecordShowsInTheControls) {
    struct Case {
        Values values;
        int id;
        const char* shown; // edit text, or nullptr for a list or box
        int number;        // list position or box state
    };
    const std::vector<Case> cases = {
        {{{key::OUT_PPSW, "300"}}, IDC_PRPOS_FRONT_X, "0.00", 0},
        {{{key::OUT_PPSW, "-244.01"}}, IDC_PRPOS_FRONT_X, "0.00", 0},
        {{{key::OUT_PPSL, "244"}}, IDC_PRPOS_FRONT_Y, "244.00", 0},
        {{{key::OUT_PPRW, "-244"}}, IDC_PRPOS_BACK_X, "-244.00", 0},
        {{{key::OUT_PPSWM, "10.1"}}, IDC_PRPOS_FRONT_XM, "0.0", 0},
        {{{key::OUT_PPSLM, "-10"}}, IDC_PRPOS_FRONT_YM, "-10.0", 0},
        {{{key::OUT_PPRLM, "2.5"}}, IDC_PRPOS_BACK_YM, "2.5", 0},
        {{{key::OUT_PRPSB, "0"}}, IDC_PRPOS_BASE, nullptr, 0},
        {{{key::OUT_PRPSB, "200"}}, IDC_PRPOS_BASE, nullptr, 0},
        {{{key::OUT_PRPSB, "2"}}, IDC_PRPOS_BASE, nullptr, 1},
        {{{key::OUT_PRPS, "-1"}}, IDC_PRPOS_ADJUST, nullptr, 0},
        {{{key::OUT_PRPS, "1"}}, IDC_PRPOS_ADJUST, nullptr, 1},
    };
    PageSheet<CPropPrintPosition> sheet(SheetMode_Printer, PageType_PrintPosition, WithValues({}));
    sheet.Run(
        [&](CPropPrintPosition&, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.values[0].first) + "=" + c.values[0].second);
                const ddb::CPrintOption original = WithValues(c.values);
                sheet.Reload(original);
                if (c.shown != nullptr)
                    EXPECT_EQ(Text(p, c.id), c.shown);
                else if (c.id == IDC_PRPOS_BASE)
                    EXPECT_EQ(ComboSel(p, c.id), c.number);
                else
                    EXPECT_EQ(Checked(p, c.id), c.number);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), original)) << "an untouched page stores nothing";
            }
            EXPECT_EQ(ComboCount(p, IDC_PRPOS_BASE), 2);
            EXPECT_EQ(Text(p, IDC_PRPOS_FRONT_X_RANGE), Cp932("(-244.00～244.00mm)"));
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// Control action -> record out.
TEST_F(PrintPositionPage, ControlsStoreTheirOptions) {
    struct Case {
        const char* name;
        std::function<void(HWND)> act;
        OptionKey key;
        int stored; // raw: hundredths of a millimetre, tenths of a percent, a value
    };
    const std::vector<Case> cases = {
        {"shift", [](HWND p) { SetEditText(p, IDC_PRPOS_FRONT_X, "12.5"); }, key::OUT_PPSW, 1250},
        {"negative shift", [](HWND p) { SetEditText(p, IDC_PRPOS_BACK_Y, "-0.01"); }, key::OUT_PPRL, -1},
        {"top of the range", [](HWND p) { SetEditText(p, IDC_PRPOS_FRONT_Y, "244"); }, key::OUT_PPSL, 24400},
        {"magnification rounds half away", [](HWND p) { SetEditText(p, IDC_PRPOS_FRONT_XM, "1.25"); },
         key::OUT_PPSWM, 13},
        {"negative magnification", [](HWND p) { SetEditText(p, IDC_PRPOS_BACK_XM, "-10"); }, key::OUT_PPRWM,
         -100},
        {"switch", [](HWND p) { ClickButton(p, IDC_PRPOS_ADJUST); }, key::OUT_PRPS, 1},
        {"base", [](HWND p) { SelectComboIndex(p, IDC_PRPOS_BASE, 1); }, key::OUT_PRPSB, 2},
    };
    PageSheet<CPropPrintPosition> sheet(SheetMode_Printer, PageType_PrintPosition, WithValues({}));
    sheet.Run(
        [&](CPropPrintPosition&, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(WithValues(
                    {{key::OUT_PRPS, c.key == std::string(key::OUT_PRPS) ? "0" : "1"}, {key::OUT_PRPSB, "1"}}));
                c.act(p);
                PumpMessages();
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), c.key), c.stored);
            }
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// Every refusal: its message, the edit focused and pending, the page kept; the front side first.
TEST_F(PrintPositionPage, RefusalsNameTheirLimits) {
    const std::string x = Cp932("幅方向(X)は-244.00mm～244.00mmを指定してください。");
    const std::string y = Cp932("長さ方向(Y)は-244.00mm～244.00mmを指定してください。");
    const std::string xm = Cp932("幅方向(X)倍率は-10.0%～10.0%を指定してください。");
    const std::string ym = Cp932("長さ方向(Y)倍率は-10.0%～10.0%を指定してください。");
    const Values on = {{key::OUT_PPSW, "5"}, {key::OUT_PRPS, "1"}};
    const std::vector<RefusalCase> cases = {
        {"front x empty", on, {{IDC_PRPOS_FRONT_X, ""}}, x, IDC_PRPOS_FRONT_X},
        {"front y 244.01", on, {{IDC_PRPOS_FRONT_Y, "244.01"}}, y, IDC_PRPOS_FRONT_Y},
        {"back x not a number", on, {{IDC_PRPOS_BACK_X, "abc"}}, x, IDC_PRPOS_BACK_X},
        {"back y -300", on, {{IDC_PRPOS_BACK_Y, "-300"}}, y, IDC_PRPOS_BACK_Y},
        {"front x scale 10.1", on, {{IDC_PRPOS_FRONT_XM, "10.1"}}, xm, IDC_PRPOS_FRONT_XM},
        {"front y scale empty", on, {{IDC_PRPOS_FRONT_YM, ""}}, ym, IDC_PRPOS_FRONT_YM},
        {"back x scale not a number", on, {{IDC_PRPOS_BACK_XM, "x"}}, xm, IDC_PRPOS_BACK_XM},
        {"back y scale -11", on, {{IDC_PRPOS_BACK_YM, "-11"}}, ym, IDC_PRPOS_BACK_YM},
        {"two faults: the front side's is named first",
         {{key::OUT_PRPS, "1"}},
         {{IDC_PRPOS_BACK_X, "999"}, {IDC_PRPOS_FRONT_YM, "99"}},
         ym,
         IDC_PRPOS_FRONT_YM},
    };
    PageSheet<CPropPrintPosition> sheet(SheetMode_Printer, PageType_PrintPosition, WithValues({}));
    sheet.Run([&](CPropPrintPosition&, HWND) { RunRefusalCases(sheet, cases, services, LeaveByT::Ok); },
              PSBTN_CANCEL);
}

// A typed number is judged as it was typed, before any rounding: one beyond a bound is refused with its
// message, though it would round to the bound (244.004 mm to 244.00, a magnification of 10.04 to 10.0);
// typed in the edit key by key, as the user does. One within the bounds is stored rounded.
TEST_F(PrintPositionPage, TypedValuesOutsideTheBoundsAreRefusedBeforeRounding) {
    const std::string x = Cp932("幅方向(X)は-244.00mm～244.00mmを指定してください。");
    const std::string y = Cp932("長さ方向(Y)は-244.00mm～244.00mmを指定してください。");
    const std::string xm = Cp932("幅方向(X)倍率は-10.0%～10.0%を指定してください。");
    const std::string ym = Cp932("長さ方向(Y)倍率は-10.0%～10.0%を指定してください。");
    const Values on = {{key::OUT_PRPS, "1"}};
    // The text typed into the edit key by key; refused with the message, or stored as `stored`.
    const auto refused = [&](const char* name, int id, const char* text, const std::string& message) {
        return RefusalCase{name, on, {}, message, id, {}, [id, text](HWND p) { TypeInto(p, id, text); }};
    };
    const auto taken = [&](const char* name, int id, const char* text, OptionKey key, int stored) {
        RefusalCase c{name, on, {}, "", 0, {}, [id, text](HWND p) { TypeInto(p, id, text); }};
        c.check = [key, stored](const ddb::CPrintOption& record, const ScriptedServices&) {
            EXPECT_EQ(Value(record, key), stored);
        };
        return c;
    };
    const std::vector<RefusalCase> cases = {
        refused("front x 244.004", IDC_PRPOS_FRONT_X, "244.004", x),
        refused("front y 244.001", IDC_PRPOS_FRONT_Y, "244.001", y),
        refused("back x 244.002", IDC_PRPOS_BACK_X, "244.002", x),
        refused("front x scale 10.04", IDC_PRPOS_FRONT_XM, "10.04", xm),
        refused("front y scale -10.01", IDC_PRPOS_FRONT_YM, "-10.01", ym),
        refused("back y scale 10.001", IDC_PRPOS_BACK_YM, "10.001", ym),
        taken("front x 243.996 within, stored rounded", IDC_PRPOS_FRONT_X, "243.996", key::OUT_PPSW, 24400),
        taken("back x scale 9.96 within, stored rounded", IDC_PRPOS_BACK_XM, "9.96", key::OUT_PPRWM, 100),
        taken("front y scale -10.00 is the bound", IDC_PRPOS_FRONT_YM, "-10.00", key::OUT_PPSLM, -100),
    };
    PageSheet<CPropPrintPosition> sheet(SheetMode_Printer, PageType_PrintPosition, WithValues({}));
    sheet.Run([&](CPropPrintPosition&, HWND) { RunRefusalCases(sheet, cases, services, LeaveByT::Ok); },
              PSBTN_CANCEL);
}

// In inches the bounds are +-9.606: typing the shown bound stores exactly 244 mm, one step beyond is refused.
TEST_F(PrintPositionPage, InchBoundsStoreTheExactLimit) {
    PageSheet<CPropPrintPosition> sheet(SheetMode_Printer, PageType_PrintPosition, WithValues({}));
    sheet.Run(
        [&](CPropPrintPosition& page, HWND p) {
            // The sheet's data set the unit: show the record in inches.
            const auto showInInches = [&](const ddb::CPrintOption& record) {
                sheet.Reload(record);
                sheet.Sheet().m_LengthUnit = 3;
                ::SendMessageA(p, UM_RELOADPAGE, 0, 0);
            };
            showInInches(WithValues({{key::OUT_PPSW, "100"}, {key::OUT_PRPS, "1"}}));
            EXPECT_EQ(Text(p, IDC_PRPOS_FRONT_X), "3.937");
            EXPECT_EQ(Text(p, IDC_PRPOS_FRONT_X_RANGE), Cp932("(-9.606～9.606inch)"));
            SetEditText(p, IDC_PRPOS_FRONT_X, "9.606");
            SetEditText(p, IDC_PRPOS_BACK_X, "-9.606");
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(Value(sheet.Record(), key::OUT_PPSW), 24400);
            EXPECT_EQ(Value(sheet.Record(), key::OUT_PPRW), -24400);
            showInInches(WithValues({{key::OUT_PRPS, "1"}}));
            // One step beyond, and beyond by less than the unit's precision (refused as typed, not rounded
            // to the bound).
            for (const char* typed : {"9.607", "9.6064"}) {
                SCOPED_TRACE(typed);
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDOK);
                page.ClearPendingFocus();
                SetEditText(p, IDC_PRPOS_FRONT_X, typed);
                EXPECT_FALSE(sheet.Confirm());
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_EQ(services.messageBoxes[0].text,
                          Cp932("幅方向(X)は-9.606inch～9.606inchを指定してください。"));
                EXPECT_EQ(page.GetPendingFocus(), IDC_PRPOS_FRONT_X);
            }
        },
        PSBTN_CANCEL);
}

// The base's picture follows the list at once: the paper with the arrow, or the document.
TEST_F(PrintPositionPage, PicturesFollowTheBase) {
    PageSheet<CPropPrintPosition> sheet(SheetMode_Printer, PageType_PrintPosition, WithValues({}));
    sheet.Run(
        [&](CPropPrintPosition&, HWND p) {
            for (int base : {1, 0, 1}) {
                SelectComboIndex(p, IDC_PRPOS_BASE, base);
                PumpMessages();
                const bool paper = base == 0;
                EXPECT_EQ(Shown(p, IDC_PRPOS_PAPER_PICTURE), paper) << base;
                EXPECT_EQ(Shown(p, IDC_PRPOS_ARROW), paper);
                EXPECT_EQ(Shown(p, IDC_PRPOS_ARROW_CAPTION), paper);
                EXPECT_EQ(Shown(p, IDC_PRPOS_DOCUMENT_PICTURE), !paper);
            }
        },
        PSBTN_CANCEL);
}

// The 1-bit TIFF variant: the front shifts only forward, the base fixed, the back shifts as before.
TEST_F(PrintPositionPage, OneBitTiffVariantLimitsTheFrontSide) {
    PageSheet<CProp1BitTiffPrintPosition> sheet(
        SheetMode_OneBit, PageType_PrintPosition,
        WithValues({{key::OUT_PPSW, "-5"}, {key::OUT_PRPSB, "7"}, {key::OUT_PRPS, "1"}}));
    sheet.Run(
        [&](CProp1BitTiffPrintPosition& page, HWND p) {
            EXPECT_EQ(Text(p, IDC_PRPOS_FRONT_X), "0.00");
            EXPECT_EQ(Text(p, IDC_PRPOS_FRONT_X_RANGE), Cp932("(0.00～244.00mm)"));
            EXPECT_EQ(Text(p, IDC_PRPOS_BACK_X_RANGE), Cp932("(-244.00～244.00mm)"));
            EXPECT_FALSE(Enabled(p, IDC_PRPOS_BASE));
            EXPECT_FALSE(Enabled(p, IDC_PRPOS_BASE_LABEL));
            EXPECT_EQ(ComboSel(p, IDC_PRPOS_BASE), 0);

            services.AnswerMessageBox(IDOK);
            SetEditText(p, IDC_PRPOS_FRONT_X, "-1");
            EXPECT_FALSE(sheet.Confirm());
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(services.messageBoxes[0].text,
                      Cp932("幅方向(X)は0.00mm～244.00mmを指定してください。"));
            EXPECT_EQ(page.GetPendingFocus(), IDC_PRPOS_FRONT_X);

            SetEditText(p, IDC_PRPOS_FRONT_X, "0");
            SetEditText(p, IDC_PRPOS_BACK_X, "-1");
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(Value(sheet.Record(), key::OUT_PPRW), -100);
            EXPECT_EQ(Value(sheet.Record(), key::OUT_PPSW), 0);
            EXPECT_EQ(Value(sheet.Record(), key::OUT_PRPSB), 7) << "the fixed base keeps what it cannot show";
            EXPECT_FALSE(Enabled(p, IDC_PRPOS_BASE)) << "after every refresh";
        },
        PSBTN_CANCEL);
}

} // namespace
