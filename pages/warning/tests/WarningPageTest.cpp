// The warnings page on real controls under Wine, each case table in one sheet: what a record shows, what the
// controls store, the three range refusals with their messages and focus, the hairline width read exactly
// (more than three decimals refused, never cut), the QR-code controls of PPML jobs, and the single template.
// (That a visit changes nothing is the invariant table's, pages_invariant_tests.)
#include "../PropWarning.h"
#include "../WarningResources.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/JobRecords.h"
#include "device/PageInfo.h"
#include "optionmodel/OptionValues.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

// The page type handed to every PageSheet below, so each sheet opens on the warnings page.
constexpr int kWarning = PageType_Warning;

// Each test reads and clears services.messageBoxes to see which message boxes the page raised
// during one confirm.
class WarningPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// The page reports a single template, and GetPaneIndex gives 2 whatever m_ColourMode holds. The
// QR-level control existing in the open window shows that this one template carries the QR
// controls.
TEST_F(WarningPage, UsesItsSingleTemplateInEveryColourMode) {
    PageSheet<CPropWarning> sheet(SheetMode_Printer, kWarning, WithValues({}));
    sheet.Run([&](CPropWarning& page, HWND window) {
        EXPECT_EQ(page.IsSingleTemplate(), 1);
        // The unset -1 is in this list too, and each value must give the same pane.
        for (int colourMode : {-1, 0, 1, 3, 4}) {
            sheet.Sheet().m_ColourMode = colourMode;
            EXPECT_EQ(page.GetPaneIndex(), 2) << colourMode;
        }
        EXPECT_NE(::GetDlgItem(window, IDC_WARNING_QR_LEVEL), nullptr);
    });
}

TEST_F(WarningPage, RecordShowsInTheControls) {
    // Each case reloads one record, then compares edit texts exactly, selections and the controls
    // expected to be enabled.
    struct Case {
        const char* name;
        Values values;
        std::vector<std::pair<int, std::string>> texts;
        // The value is a combo index or a check state; which one is chosen by control id in the
        // loop below.
        std::vector<std::pair<int, int>> selections; // combo: index; check box: state
        // Only the last case fills this list, because rules enable controls only where the ticked
        // boxes govern them.
        std::vector<int> enabled = {};               // controls the rules enable over what the boxes show
    };
    // Worked values: an ink total outside 100..400, or the unset -1, shows 300, and each limit
    // shows as is. A hairline width is kept in thousandths and shown with three decimals, so 250
    // shows "0.250" and -5 shows "0.000". A QR level outside 0..255 shows 128.
    const std::vector<Case> cases = {
        {"ink total below its range", {{key::OT_INKTA, "99"}}, {{IDC_WARNING_INK_EDIT, "300"}}, {}},
        {"ink total above its range", {{key::OT_INKTA, "401"}}, {{IDC_WARNING_INK_EDIT, "300"}}, {}},
        {"ink total unset", {{key::OT_INKTA, "-1"}}, {{IDC_WARNING_INK_EDIT, "300"}}, {}},
        {"ink total limits", {{key::OT_INKTA, "100"}}, {{IDC_WARNING_INK_EDIT, "100"}}, {}},
        {"ink total upper limit", {{key::OT_INKTA, "400"}}, {{IDC_WARNING_INK_EDIT, "400"}}, {}},
        {"hairline width in thousandths", {{key::OT_HRLNW, "250"}}, {{IDC_WARNING_WIDTH_EDIT, "0.250"}}, {}},
        {"negative hairline width", {{key::OT_HRLNW, "-5"}}, {{IDC_WARNING_WIDTH_EDIT, "0.000"}}, {}},
        {"QR level above its range", {{key::OT_QRTHRES, "256"}}, {{IDC_WARNING_QR_LEVEL, "128"}}, {}},
        {"QR level unset", {{key::OT_QRTHRES, "-1"}}, {{IDC_WARNING_QR_LEVEL, "128"}}, {}},
        {"QR level limits", {{key::OT_QRTHRES, "0"}}, {{IDC_WARNING_QR_LEVEL, "0"}}, {}},
        {"QR level upper limit", {{key::OT_QRTHRES, "255"}}, {{IDC_WARNING_QR_LEVEL, "255"}}, {}},
        {"overprint outside the list", {{key::OT_OVPRW, "4"}}, {}, {{IDC_WARNING_OVERPRINT, 0}}},
        {"overprint extract", {{key::OT_OVPRW, "2"}}, {}, {{IDC_WARNING_OVERPRINT, 2}}},
        {"hairline action unset", {{key::OT_HAIRW, "-1"}}, {}, {{IDC_WARNING_HAIRLINE, -1}}},
        {"hairline action extract", {{key::OT_HAIRW, "3"}}, {}, {{IDC_WARNING_HAIRLINE, 3}}},
        {"boxes on",
         {{key::OT_RGBIW, "1"},
          {key::OT_SPOTW, "1"},
          {key::OT_INKTW, "1"},
          {key::OT_QRW, "1"},
          {key::OT_CLQRW, "1"},
          {key::OT_QRWC, "1"}},
         {},
         {{IDC_WARNING_RGB_IMAGE, 1},
          {IDC_WARNING_SPOT, 1},
          {IDC_WARNING_INK_TOTAL, 1},
          {IDC_WARNING_QR, 1},
          {IDC_WARNING_COLOUR_QR, 1},
          {IDC_WARNING_QR_COUNT, 1}}},
        // The data exchange after the load hands the value to the box: 0, 1 and 2 as they are (a 2 ticked, as
        // the two-state box shows it), anything else clear; the rules enable what the ticked boxes govern.
        {"a box shows a value outside 0..2 clear",
         {{key::OT_RGBIW, "7"}, {key::OT_QRW, "-1"}},
         {},
         {{IDC_WARNING_RGB_IMAGE, 0}, {IDC_WARNING_QR, 0}}},
        {"a stored 2 shows the box ticked",
         {{key::OT_INKTW, "2"}, {key::OT_QRW, "2"}, {key::OT_SPOTW, "2"}},
         {},
         {{IDC_WARNING_INK_TOTAL, 1}, {IDC_WARNING_QR, 1}, {IDC_WARNING_SPOT, 1}},
         {IDC_WARNING_INK_EDIT, IDC_WARNING_QR_LEVEL, IDC_WARNING_COLOUR_QR, IDC_WARNING_QR_COUNT}},
    };
    // A single open sheet serves every case, and each case reloads the page from its own record.
    PageSheet<CPropWarning> sheet(SheetMode_Printer, kWarning, WithValues({}));
    // The sheet is left with Cancel once the cases have run.
    sheet.Run(
        [&](CPropWarning&, HWND window) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(WithValues(c.values));
                for (const auto& [id, text] : c.texts)
                    EXPECT_EQ(Text(window, id), text) << id;
                for (const auto& [id, state] : c.selections) {
                    // Only these two ids are read as combos, and every other id is read as a check
                    // state. A new combo in the cases needs its id added here.
                    const bool isCombo = id == IDC_WARNING_OVERPRINT || id == IDC_WARNING_HAIRLINE;
                    EXPECT_EQ(isCombo ? ComboSel(window, id) : Checked(window, id), state) << id;
                }
                for (int id : c.enabled)
                    EXPECT_TRUE(Enabled(window, id)) << id;
            }
        },
        PSBTN_CANCEL);
}

// act drives the controls, and then the page must confirm without a message box. The expected
// strings are compared as numbers through std::stoi.
TEST_F(WarningPage, ControlsStoreIntoTheRecord) {
    struct Case {
        const char* name;
        Values values;
        std::function<void(HWND)> act;
        Values expected;
    };
    // Worked values: "0.999" stores 999, and ".25" stores 250, so the leading zero is optional.
    // Values the user does not touch stay unchanged, even when they are negative, 2, unlisted or
    // out of range.
    const std::vector<Case> cases = {
        {"hairline width at its top",
         {{key::OT_HRLNW, "10"}},
         [](HWND w) { SetEditText(w, IDC_WARNING_WIDTH_EDIT, "0.999"); },
         {{key::OT_HRLNW, "999"}}},
        {"hairline width without its zero",
         {{key::OT_HRLNW, "10"}},
         [](HWND w) { SetEditText(w, IDC_WARNING_WIDTH_EDIT, ".25"); },
         {{key::OT_HRLNW, "250"}}},
        {"an untouched negative width is kept",
         {{key::OT_HRLNW, "-5"}},
         [](HWND) {},
         {{key::OT_HRLNW, "-5"}}},
        {"an untouched 2 is kept",
         {{key::OT_INKTW, "2"}, {key::OT_QRW, "2"}},
         [](HWND) {},
         {{key::OT_INKTW, "2"}, {key::OT_QRW, "2"}}},
        {"ink total and QR level",
         {{key::OT_INKTW, "1"}, {key::OT_QRW, "1"}},
         [](HWND w) {
             // This case's record ticks the ink and QR boxes, so these two edits are enabled, as
             // the last display case shows.
             SetEditText(w, IDC_WARNING_INK_EDIT, "250");
             SetEditText(w, IDC_WARNING_QR_LEVEL, "10");
         },
         {{key::OT_INKTA, "250"}, {key::OT_QRTHRES, "10"}}},
        {"lists",
         {{key::OT_HAIRW, "0"}, {key::OT_OVPRW, "0"}},
         [](HWND w) {
             // For both lists the chosen index is the stored value here: index 2 stores HAIRW 2
             // and index 1 stores OVPRW 1.
             SelectComboIndex(w, IDC_WARNING_HAIRLINE, 2);
             SelectComboIndex(w, IDC_WARNING_OVERPRINT, 1);
         },
         {{key::OT_HAIRW, "2"}, {key::OT_OVPRW, "1"}}},
        {"an unset hairline action stays unset",
         {{key::OT_HAIRW, "-1"}},
         [](HWND) {},
         {{key::OT_HAIRW, "-1"}}},
        // Kept unless the user chooses: a visit writes nothing (the overprint list shows "しない" for it).
        {"an unlisted overprint value is kept", {{key::OT_OVPRW, "4"}}, [](HWND) {}, {{key::OT_OVPRW, "4"}}},
        {"an unlisted overprint value goes when another entry is chosen",
         {{key::OT_OVPRW, "4"}},
         [](HWND w) { SelectComboIndex(w, IDC_WARNING_OVERPRINT, 2); },
         {{key::OT_OVPRW, "2"}}},
        {"out-of-range ink total and QR level are kept",
         {{key::OT_INKTA, "99"}, {key::OT_QRTHRES, "256"}},
         [](HWND) {},
         {{key::OT_INKTA, "99"}, {key::OT_QRTHRES, "256"}}},
        {"boxes",
         {{key::OT_RGBIW, "0"}, {key::OT_SPOTW, "0"}, {key::OT_INKTW, "0"}, {key::OT_QRW, "0"}},
         [](HWND w) {
             // Every box starts at 0, so one click ticks each.
             for (int id : {IDC_WARNING_RGB_IMAGE, IDC_WARNING_SPOT, IDC_WARNING_INK_TOTAL, IDC_WARNING_QR})
                 ClickButton(w, id);
             // The colour-QR and QR-count boxes are clicked after the QR box is ticked, since the
             // rules enable them through it. Their keys start absent from the record.
             ClickButton(w, IDC_WARNING_COLOUR_QR);
             ClickButton(w, IDC_WARNING_QR_COUNT);
         },
         {{key::OT_RGBIW, "1"},
          {key::OT_SPOTW, "1"},
          {key::OT_INKTW, "1"},
          {key::OT_QRW, "1"},
          {key::OT_CLQRW, "1"},
          {key::OT_QRWC, "1"}}},
    };
    PageSheet<CPropWarning> sheet(SheetMode_Printer, kWarning, WithValues({}));
    sheet.Run(
        [&](CPropWarning&, HWND window) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(WithValues(c.values));
                c.act(window);
                // Cleared before each confirm, so a message box left over from an earlier case
                // cannot fail this one.
                services.messageBoxes.clear();
                // ASSERT returns from the lambda, so one refused confirm ends the remaining cases.
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(services.messageBoxes.empty());
                for (const auto& [key, value] : c.expected)
                    EXPECT_EQ(Value(sheet.Record(), key), std::stoi(value)) << key;
            }
        },
        PSBTN_CANCEL);
}

// Each case fills edits, then tries to leave for another page. The case gives the expected message
// and the control that must take the focus; an empty message with control 0 means the page is
// left.
TEST_F(WarningPage, RefusalsShowTheirMessageAndKeepThePage) {
    const std::string ink = Cp932("警告総量は100～400を指定してください。");
    const std::string width = Cp932("警告幅は0.000～0.999を指定してください。");
    const std::string level = Cp932("検出レベルは0～255を指定してください。");
    // Ticks the ink, hairline and QR options so all three edits are enabled and therefore checked.
    const Values on = {{key::OT_INKTW, "1"}, {key::OT_HAIRW, "1"}, {key::OT_QRW, "1"}};
    // The checks run ink total first, then width, then QR level, as the last two cases show.
    // "0.0015" is refused for having four decimals rather than cut to 0.001, and ".9995" and "1"
    // lie above 0.999.
    const std::vector<RefusalCase> cases = {
        {"empty ink total", on, {{IDC_WARNING_INK_EDIT, ""}}, ink, IDC_WARNING_INK_EDIT},
        {"ink total 99", on, {{IDC_WARNING_INK_EDIT, "99"}}, ink, IDC_WARNING_INK_EDIT},
        {"ink total 401", on, {{IDC_WARNING_INK_EDIT, "401"}}, ink, IDC_WARNING_INK_EDIT},
        {"ink total 400", on, {{IDC_WARNING_INK_EDIT, "400"}}, "", 0},
        {"width with four decimals", on, {{IDC_WARNING_WIDTH_EDIT, "0.0015"}}, width, IDC_WARNING_WIDTH_EDIT},
        {"width above its range", on, {{IDC_WARNING_WIDTH_EDIT, ".9995"}}, width, IDC_WARNING_WIDTH_EDIT},
        {"width of one point", on, {{IDC_WARNING_WIDTH_EDIT, "1"}}, width, IDC_WARNING_WIDTH_EDIT},
        {"empty width", on, {{IDC_WARNING_WIDTH_EDIT, ""}}, width, IDC_WARNING_WIDTH_EDIT},
        {"QR level 256", on, {{IDC_WARNING_QR_LEVEL, "256"}}, level, IDC_WARNING_QR_LEVEL},
        {"empty QR level", on, {{IDC_WARNING_QR_LEVEL, ""}}, level, IDC_WARNING_QR_LEVEL},
        {"ink total checked first",
         on,
         {{IDC_WARNING_QR_LEVEL, "999"}, {IDC_WARNING_WIDTH_EDIT, "5"}, {IDC_WARNING_INK_EDIT, "1"}},
         ink,
         IDC_WARNING_INK_EDIT},
        {"width checked before the QR level",
         on,
         {{IDC_WARNING_QR_LEVEL, "999"}, {IDC_WARNING_WIDTH_EDIT, "5"}},
         width,
         IDC_WARNING_WIDTH_EDIT},
    };
    PageSheet<CPropWarning> sheet(SheetMode_Printer, kWarning, WithValues({}));
    sheet.Run([&](CPropWarning&, HWND) { RunRefusalCases(sheet, cases, services, LeaveByT::OtherPage); },
              PSBTN_CANCEL);
}

// A disabled edit is never refused, whatever it holds.
TEST_F(WarningPage, DisabledEditsAreNotChecked) {
    PageSheet<CPropWarning> sheet(SheetMode_Printer, kWarning, WithValues({}));
    sheet.Run(
        [&](CPropWarning&, HWND window) {
            // Reloads an empty record, then blanks and disables each of the three edits. The
            // confirm must pass with no message box.
            sheet.Reload(WithValues({}));
            for (int id : {IDC_WARNING_INK_EDIT, IDC_WARNING_WIDTH_EDIT, IDC_WARNING_QR_LEVEL}) {
                SetEditText(window, id, "");
                ::EnableWindow(::GetDlgItem(window, id), FALSE);
            }
            services.messageBoxes.clear();
            EXPECT_TRUE(sheet.Confirm());
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// In job editing, document formats 10 and 11 disable every QR control. Format 2, and template
// editing even with format 10, leave them enabled.
TEST_F(WarningPage, PpmlJobsDisableQrDetectionExceptInTheTemplateModes) {
    for (const auto& [mode, format, disabled] :
         std::vector<std::tuple<SheetModeT, int, bool>>{{SheetMode_JobEdit, 10, true},
                                                        {SheetMode_JobEdit, 11, true},
                                                        {SheetMode_JobEdit, 2, false},
                                                        {SheetMode_TempEdit, 10, false}}) {
        SCOPED_TRACE(std::to_string(mode) + " / " + std::to_string(format));
        // m_EditedJob points at this local job only for the run and is reset to null after it.
        ddb::CJobInfo job;
        job.m_Head.m_PrinterIndex = 0;
        job.m_Head.m_DocumentFormat = format;
        // QRW is on, so any disabled QR control can come only from the PPML rule.
        PageSheet<CPropWarning> sheet(mode, kWarning, WithValues({{key::OT_QRW, "1"}}));
        sheet.Sheet().m_EditedJob = &job;
        sheet.Run(
            [&](CPropWarning& page, HWND window) {
                // IsPpmlJob depends on the format alone, so the template-mode row also reports 1
                // and still keeps its controls enabled.
                EXPECT_EQ(page.IsPpmlJob(), format == 10 || format == 11 ? 1 : 0);
                for (int id : {IDC_WARNING_QR, IDC_WARNING_QR_LEVEL, IDC_WARNING_QR_SPIN,
                               IDC_WARNING_COLOUR_QR, IDC_WARNING_QR_COUNT})
                    EXPECT_EQ(Enabled(window, id), !disabled) << id;
                // The RGB image box stays enabled in every row, so the rule touches only the QR
                // controls.
                EXPECT_TRUE(Enabled(window, IDC_WARNING_RGB_IMAGE));
            },
            PSBTN_CANCEL);
        sheet.Sheet().m_EditedJob = nullptr;
    }
}

} // namespace
