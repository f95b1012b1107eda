// The inserted paper page on real controls under Wine: what a record shows, what the controls store, the
// unit count's refusal, the two insertion boxes of one option, the tray lists and the stock blocks. One
// sheet per table; the record is handed to it again between rows.
#include "../InsertPaperResources.h"
#include "../PropInsertPaper.h"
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

class InsertPaperPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// Record in -> control states; an untouched OK keeps every byte.
TEST_F(InsertPaperPage, RecordShowsInTheControls) {
    struct Case {
        Values values;
        int id;
        const char* text; // edit text, or nullptr for a list or box
        int number;
    };
    const std::vector<Case> cases = {
        {{{key::OUT_SSET, "0"}}, IDC_INS_UNIT, "1", 0},
        {{{key::OUT_SSET, "-1"}}, IDC_INS_UNIT, "1", 0},
        {{{key::OUT_SSET, "10000"}}, IDC_INS_UNIT, "1", 0},
        {{{key::OUT_SSET, "9999"}}, IDC_INS_UNIT, "9999", 0},
        {{{key::OUT_SPRT, "1"}}, IDC_INS_PER_SET, nullptr, 1},
        {{{key::OUT_SPRT, "1"}}, IDC_INS_PER_UNIT, nullptr, 1},
        {{{key::OUT_SPOS, "1"}}, IDC_INS_POSITION, nullptr, 1},
        {{{key::OUT_BLPF, "1"}}, IDC_INS_AT_START, nullptr, 1},
        {{{key::OUT_BLPB, "1"}}, IDC_INS_AT_END, nullptr, 1},
        {{{key::OUT_STRAY, "77"}}, IDC_INS_SET_TRAY, nullptr, 0},
        {{{key::ST_SNAME, ""}, {key::ST_SPPCLR, "3"}}, IDC_INS_SET_STOCK_EDIT, "#属性指定", 0},
        {{{key::ST_BFNAME, "Heavy"}}, IDC_INS_START_STOCK_EDIT, "Heavy", 0},
    };
    PageSheet<CPropInsertPaper> sheet(SheetMode_Printer, PageType_InsertPaper, WithValues({}));
    sheet.Run(
        [&](CPropInsertPaper&, HWND p) {
            // The printer's page information shows the per-set box only; the per-unit box keeps the hidden
            // state of the template (its item's visibility cell is 3) and still shows the option's state.
            EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(p, IDC_INS_PER_SET)));
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(p, IDC_INS_PER_UNIT)));
            EXPECT_EQ(ComboCount(p, IDC_INS_POSITION), 2);
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.values[0].first) + "=" + c.values[0].second);
                const ddb::CPrintOption original = WithValues(c.values);
                sheet.Reload(original);
                if (c.text != nullptr)
                    EXPECT_EQ(Text(p, c.id), Cp932(c.text));
                else if (c.id == IDC_INS_POSITION || c.id == IDC_INS_SET_TRAY)
                    EXPECT_EQ(ComboSel(p, c.id), c.number);
                else
                    EXPECT_EQ(Checked(p, c.id), c.number);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), original));
            }
        },
        PSBTN_CANCEL);
}

// Control action -> record out.
TEST_F(InsertPaperPage, ControlsStoreTheirOptions) {
    struct Case {
        const char* name;
        Values values;
        std::function<void(HWND)> act;
        std::function<void(const ddb::CPrintOption&)> expect;
    };
    const std::vector<Case> cases = {
        {"per-set box off, shown on the hidden box too",
         {{key::OUT_SPRT, "1"}},
         [](HWND p) {
             ClickButton(p, IDC_INS_PER_SET);
             PumpMessages();
             EXPECT_EQ(Checked(p, IDC_INS_PER_UNIT), 0);
         },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(Value(r, key::OUT_SPRT), 0); }},
        {"position",
         {{key::OUT_SPOS, "0"}},
         [](HWND p) { SelectComboIndex(p, IDC_INS_POSITION, 1); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(Value(r, key::OUT_SPOS), 1); }},
        {"at start",
         {{key::OUT_BLPF, "0"}},
         [](HWND p) { ClickButton(p, IDC_INS_AT_START); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(Value(r, key::OUT_BLPF), 1); }},
        {"at end",
         {{key::OUT_BLPB, "0"}},
         [](HWND p) { ClickButton(p, IDC_INS_AT_END); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(Value(r, key::OUT_BLPB), 1); }},
        {"a new stock name drops the attributes and names tray 0",
         {{key::ST_SNAME, "Old"}, {key::ST_STRAY, "3"}, {key::ST_SPPCLR, "3"}, {key::ST_SPPSIZEX, "297.05"}},
         [](HWND p) { SetEditText(p, IDC_INS_SET_STOCK_EDIT, "New"); },
         [](const ddb::CPrintOption& r) {
             EXPECT_EQ(TextValue(r, key::ST_SNAME), "New");
             EXPECT_EQ(Value(r, key::ST_STRAY), 0);
             EXPECT_EQ(Value(r, key::ST_SPPCLR), -1);
             EXPECT_EQ(Value(r, key::ST_SPPSIZEX), 0);
         }},
        {"attributes only keep the stock's tray",
         {{key::ST_BFNAME, "Old"}, {key::ST_BFTRAY, "3"}},
         [](HWND p) { SetEditText(p, IDC_INS_START_STOCK_EDIT, Cp932("#属性指定")); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(Value(r, key::ST_BFTRAY), 3); }},
        {"attributes only keeps them, the width cut to tenths",
         {{key::ST_BBNAME, "Old"}, {key::ST_BBPPCLR, "3"}, {key::ST_BBPPSIZEX, "297.05"}},
         [](HWND p) { SetEditText(p, IDC_INS_END_STOCK_EDIT, Cp932("#属性指定")); },
         [](const ddb::CPrintOption& r) {
             EXPECT_EQ(TextValue(r, key::ST_BBNAME), "");
             EXPECT_EQ(Value(r, key::ST_BBPPCLR), 3);
             EXPECT_EQ(Value(r, key::ST_BBPPSIZEX), 29700);
         }},
        {"an unset width stays unset",
         {{key::ST_BFNAME, "Old"}, {key::ST_BFPPSIZEY, "42949672.95"}},
         [](HWND p) { SetEditText(p, IDC_INS_START_STOCK_EDIT, Cp932("#属性指定")); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(Value(r, key::ST_BFPPSIZEY), -1); }},
    };
    PageSheet<CPropInsertPaper> sheet(SheetMode_Printer, PageType_InsertPaper, WithValues({}));
    sheet.Run(
        [&](CPropInsertPaper&, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(WithValues(c.values));
                c.act(p);
                PumpMessages();
                ASSERT_TRUE(sheet.Confirm());
                c.expect(sheet.Record());
            }
        },
        PSBTN_CANCEL);
}

// The visibility cell of an item: 0 hides the control, 1 shows it enabled, 2 shows it disabled; any other
// value leaves the control as the template has it (the per-unit box hidden, the other boxes shown, each then
// enabled by the rules). The printer's own file gives the per-unit box 3: only the per-set box shows. One
// sheet per page-information file.
TEST_F(InsertPaperPage, VisibilityCellOrTheTemplateDecides) {
    struct Shown {
        int id;
        bool shown;
        bool enabled; // read only for a shown control
    };
    struct Case {
        const char* name;
        std::string pageInfo; // empty: the printer's own
        std::vector<Shown> controls;
    };
    const auto with = [](const char* name, std::initializer_list<CellChange> changes) {
        const std::string path = PageInfoWith(name, PageType_InsertPaper, changes);
        EXPECT_FALSE(path.empty()) << name;
        return path;
    };
    const std::vector<Case> cases = {
        {"the printer's own file",
         {},
         {{IDC_INS_PER_UNIT, false, false}, {IDC_INS_PER_SET, true, true}, {IDC_INS_AT_START, true, true}}},
        {"0 hides, 1 shows, 3 keeps a shown control",
         with("PageInfo_Visibility013", {{IDC_INS_PER_UNIT, PageInfoCell::Visibility, "1"},
                                         {IDC_INS_PER_SET, PageInfoCell::Visibility, "0"},
                                         {IDC_INS_AT_START, PageInfoCell::Visibility, "3"}}),
         {{IDC_INS_PER_UNIT, true, true}, {IDC_INS_PER_SET, false, false}, {IDC_INS_AT_START, true, true}}},
        {"2 shows disabled, 7 and -1 keep shown controls",
         with("PageInfo_Visibility27", {{IDC_INS_PER_UNIT, PageInfoCell::Visibility, "2"},
                                        {IDC_INS_PER_SET, PageInfoCell::Visibility, "7"},
                                        {IDC_INS_AT_START, PageInfoCell::Visibility, "-1"}}),
         {{IDC_INS_PER_UNIT, true, false}, {IDC_INS_PER_SET, true, true}, {IDC_INS_AT_START, true, true}}},
        {"-1 keeps the hidden box",
         with("PageInfo_VisibilityMinus1", {{IDC_INS_PER_UNIT, PageInfoCell::Visibility, "-1"}}),
         {{IDC_INS_PER_UNIT, false, false}, {IDC_INS_PER_SET, true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSheet<CPropInsertPaper> sheet(SheetMode_Printer, PageType_InsertPaper,
                                          WithValues({{key::OUT_SPRT, "1"}}), kDefaultModel, c.pageInfo);
        sheet.Run(
            [&](CPropInsertPaper&, HWND p) {
                for (const Shown& control : c.controls) {
                    EXPECT_EQ(::IsWindowVisible(::GetDlgItem(p, control.id)) != FALSE, control.shown)
                        << control.id;
                    if (control.shown) {
                        EXPECT_EQ(Enabled(p, control.id), control.enabled) << control.id;
                    }
                }
                EXPECT_EQ(Checked(p, IDC_INS_PER_UNIT), 1) << "a hidden box shows the option too";
                EXPECT_EQ(Checked(p, IDC_INS_PER_SET), 1);
            },
            PSBTN_CANCEL);
    }
}

// The unit count: 0 typed while the edit is usable is refused with 18504 and the edit focused.
TEST_F(InsertPaperPage, UnitCountIsRefusedOutsideItsRange) {
    PageSheet<CPropInsertPaper> sheet(SheetMode_Printer, PageType_InsertPaper, WithValues({}));
    sheet.Run(
        [&](CPropInsertPaper& page, HWND p) {
            for (const char* typed : {"0", ""}) {
                SCOPED_TRACE(typed);
                const ddb::CPrintOption original =
                    WithValues({{key::OUT_SSET, "5"}, {key::OUT_SPRT, "1"}, {key::OUT_COLT, "1"}});
                sheet.Reload(original);
                if (!Enabled(p, IDC_INS_UNIT)) {
                    ADD_FAILURE() << "the unit edit is disabled by the rules";
                    return;
                }
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDOK);
                SetEditText(p, IDC_INS_UNIT, typed);
                EXPECT_FALSE(sheet.Confirm());
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_EQ(services.messageBoxes[0].text, Cp932("単位は1～9999を指定してください。"));
                EXPECT_EQ(page.GetPendingFocus(), IDC_INS_UNIT);
                EXPECT_TRUE(SameBytes(sheet.Record(), original));
            }
            SetEditText(p, IDC_INS_UNIT, "9999");
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(Value(sheet.Record(), key::OUT_SSET), 9999);

            // With the per-set insertion off the edit is not usable: any text passes, and a text that is no
            // unit count leaves the stored count as it is.
            const ddb::CPrintOption off = WithValues({{key::OUT_SSET, "5"}, {key::OUT_SPRT, "0"}});
            sheet.Reload(off);
            EXPECT_FALSE(Enabled(p, IDC_INS_UNIT));
            services.messageBoxes.clear();
            SetEditText(p, IDC_INS_UNIT, "0");
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_TRUE(services.messageBoxes.empty());
            EXPECT_TRUE(SameBytes(sheet.Record(), off));
        },
        PSBTN_CANCEL);
}

// The three tray lists hold the same codes; a chosen entry stores its code; after a printer change a code the
// list lacks shows the default's entry.
TEST_F(InsertPaperPage, TrayListsStoreTheirCodes) {
    PageSheet<CPropInsertPaper> sheet(SheetMode_Printer, PageType_InsertPaper, WithValues({}));
    sheet.Run(
        [&](CPropInsertPaper& page, HWND p) {
            const std::vector<int>& codes = page.RowList(IDC_INS_SET_TRAY).values;
            ASSERT_GE(codes.size(), 2u);
            EXPECT_EQ(codes, page.RowList(IDC_INS_START_TRAY).values);
            EXPECT_EQ(codes, page.RowList(IDC_INS_END_TRAY).values);
            for (int id : {IDC_INS_SET_TRAY, IDC_INS_START_TRAY, IDC_INS_END_TRAY})
                SelectComboIndex(p, id, 1);
            PumpMessages();
            ASSERT_TRUE(sheet.Confirm());
            for (OptionKey key : {key::OUT_STRAY, key::OUT_BPFT, key::OUT_BPBT})
                EXPECT_EQ(Value(sheet.Record(), key), codes[1]) << key;
        },
        PSBTN_CANCEL);
}

} // namespace
