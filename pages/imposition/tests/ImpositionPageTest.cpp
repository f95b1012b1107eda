// The imposition page on real controls under Wine: what a record shows (values it cannot show kept), the
// page-number pictures, the cover and body tray lists, the two stocks (the attribute text, a new name, the
// edit button without a host editor, a size that is not set), the offset output against record splitting
// with both answers, the finished-size refusal, and the settings file's edit button with and without a host
// editor. Each table runs in one sheet; the record is handed to it again between rows.
#include "../ImpositionResources.h"
#include "../PropImposition.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

constexpr int kImposition = PageType_Imposition;

// Factory defaults of model 13 in imposition mode, with the given options set (text form).
ddb::CPrintOption ImpositionRecord(const Values& values) {
    return With(values, WithValues({{key::OUT_IMPO, "1"}}));
}
bool ImpositionShows(HWND page, int id) {
    return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE;
}
bool Has(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

class ImpositionPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(ImpositionPage, RecordShowsInTheControlsAndAVisitKeepsIt) {
    struct Case {
        const char* name;
        Values values;
        int settingsFile, pageNumberFile, saddle, range;
        const char* finished;
    };
    const std::vector<Case> cases = {
        {"first entries",
         {{key::OUT_IMTE, "1"},
          {key::OUT_IMPGS, "0"},
          {key::OUT_IMFN, "1"},
          {key::OUT_IMOR, "0"},
          {key::OUT_ITRMF, "119.70"}},
         0,
         0,
         1,
         0,
         "119.70"},
        {"last entries",
         {{key::OUT_IMTE, "500"},
          {key::OUT_IMPGS, "99"},
          {key::OUT_IMFN, "2"},
          {key::OUT_IMOR, "2"},
          {key::OUT_ITRMF, "226.60"}},
         499,
         99,
         2,
         2,
         "226.60"},
        {"not set",
         {{key::OUT_IMTE, "-1"},
          {key::OUT_IMPGS, "-1"},
          {key::OUT_IMFN, "-1"},
          {key::OUT_IMOR, "-1"},
          {key::OUT_ITRMF, "-0.01"}},
         -1,
         -1,
         0,
         -1,
         "202.00"},
        {"outside",
         {{key::OUT_IMTE, "0"},
          {key::OUT_IMPGS, "100"},
          {key::OUT_IMFN, "7"},
          {key::OUT_IMOR, "3"},
          {key::OUT_ITRMF, "300.00"}},
         -1,
         -1,
         0,
         -1,
         "202.00"},
    };
    PageSheet<CPropImposition> sheet(SheetMode_Printer, kImposition, ImpositionRecord({}));
    sheet.Run(
        [&](CPropImposition&, HWND page) {
            EXPECT_EQ(ComboCount(page, IDC_IMPO_SETTINGS_FILE), 500);
            EXPECT_EQ(ComboCount(page, IDC_IMPO_PAGE_NUMBER_FILE), 100);
            EXPECT_EQ(ComboCount(page, IDC_IMPO_RANGE), 3);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const ddb::CPrintOption original = ImpositionRecord(c.values);
                sheet.Reload(original);
                EXPECT_EQ(ComboSel(page, IDC_IMPO_SETTINGS_FILE), c.settingsFile);
                EXPECT_EQ(ComboSel(page, IDC_IMPO_PAGE_NUMBER_FILE), c.pageNumberFile);
                EXPECT_EQ(ComboSel(page, IDC_IMPO_SADDLE), c.saddle);
                EXPECT_EQ(ComboSel(page, IDC_IMPO_RANGE), c.range);
                EXPECT_EQ(Text(page, IDC_IMPO_FINISHED_SIZE), c.finished);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), original)) << "a visit keeps what the page cannot show";
            }
            sheet.Reload(ImpositionRecord({{key::OUT_IMTE, "3"}}));
            EXPECT_EQ(ItemText(page, IDC_IMPO_SETTINGS_FILE), Cp932("面付け設定ファイル3"));
            SelectComboIndex(page, IDC_IMPO_SETTINGS_FILE, 9);
            SelectComboIndex(page, IDC_IMPO_RANGE, 1);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(Value(sheet.Record(), key::OUT_IMTE), 10);
            EXPECT_EQ(Value(sheet.Record(), key::OUT_IMOR), 1);
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

TEST_F(ImpositionPage, PageNumberPictureFollowsTheBox) {
    PageSheet<CPropImposition> sheet(SheetMode_Printer, kImposition,
                                     ImpositionRecord({{key::OUT_IMPG, "1"}}));
    sheet.Run(
        [&](CPropImposition&, HWND page) {
            EXPECT_TRUE(ImpositionShows(page, IDC_IMPO_PICTURE_ON));
            EXPECT_FALSE(ImpositionShows(page, IDC_IMPO_PICTURE_OFF));
            ClickButton(page, IDC_IMPO_PAGE_NUMBERS);
            EXPECT_FALSE(ImpositionShows(page, IDC_IMPO_PICTURE_ON));
            EXPECT_TRUE(ImpositionShows(page, IDC_IMPO_PICTURE_OFF));
        },
        PSBTN_CANCEL);
}

// The cover list: the sheet's trays with the automatic entry (and the manual-feed tray where the sheet offers
// it); the body list: "表紙と同じ" first, never the manual-feed or special tray. A cover tray the list lacks
// shows the first entry, a body tray the list lacks the automatic entry.
TEST_F(ImpositionPage, TrayListsAndTheirSelections) {
    for (int manual : {0, 1}) {
        SCOPED_TRACE(manual ? "manual feed offered" : "no manual feed");
        PageSheet<CPropImposition> sheet(SheetMode_JobEdit, kImposition, ImpositionRecord({}));
        sheet.Sheet().m_ManualTrayOffered = manual;
        sheet.Sheet().m_SpecialTrayOffered = 1;
        sheet.Run(
            [&](CPropImposition& imposition, HWND page) {
                const std::vector<int> cover = imposition.RowList(IDC_IMPO_COVER_TRAY).values;
                const std::vector<int> body = imposition.RowList(IDC_IMPO_BODY_TRAY).values;
                ASSERT_FALSE(cover.empty());
                ASSERT_FALSE(body.empty());
                EXPECT_EQ(body.front(), 24);
                EXPECT_FALSE(Has(body, 5));
                EXPECT_FALSE(Has(body, 9));
                EXPECT_TRUE(Has(body, 0));
                EXPECT_FALSE(Has(cover, 24));
                EXPECT_EQ(Has(cover, 5), manual != 0 && Has(sheet.Sheet().m_DefaultTrays, 5));
                EXPECT_EQ(ComboCount(page, IDC_IMPO_BODY_TRAY), static_cast<int>(body.size()));

                sheet.Reload(ImpositionRecord({{key::OUT_IMOT, "24"}, {key::OUT_IMFT, "77"}}));
                EXPECT_EQ(ComboSel(page, IDC_IMPO_BODY_TRAY), 0);
                EXPECT_EQ(ComboSel(page, IDC_IMPO_COVER_TRAY), 0);
                sheet.Reload(ImpositionRecord({{key::OUT_IMOT, "77"}}));
                EXPECT_EQ(ComboSel(page, IDC_IMPO_BODY_TRAY),
                          static_cast<int>(std::find(body.begin(), body.end(), 0) - body.begin()));
                EXPECT_EQ(imposition.GetListedBodyTray(), 0);
                if (cover.size() > 1) {
                    SelectComboIndex(page, IDC_IMPO_COVER_TRAY, 1);
                    ASSERT_TRUE(sheet.Confirm());
                    EXPECT_EQ(Value(sheet.Record(), key::OUT_IMFT), cover[1]);
                    EXPECT_EQ(Value(sheet.Record(), key::OUT_IMOT), 77) << "an untouched list keeps its code";
                }
            },
            PSBTN_CANCEL);
    }
}

// The stocks: an empty name shows "#属性指定"; storing that text keeps the attributes; a new name resets
// them; the edit button without a host editor only takes the typed name; a size that is not set stays so.
TEST_F(ImpositionPage, StocksAndTheirEditButtons) {
    struct Stock {
        OptionKey group;
        int edit;
        int button;
    };
    const Stock stocks[] = {{stock::ST_IFS, IDC_IMPO_COVER_STOCK_EDIT, IDC_IMPO_COVER_STOCK_BUTTON},
                            {stock::ST_IOS, IDC_IMPO_BODY_STOCK_EDIT, IDC_IMPO_BODY_STOCK_BUTTON}};
    PageSheet<CPropImposition> sheet(SheetMode_Printer, kImposition, ImpositionRecord({}));
    sheet.Run(
        [&](CPropImposition&, HWND page) {
            for (const Stock& stock : stocks) {
                SCOPED_TRACE(stock.group);
                const OptionKey name = optionmodel::FindStockGroup(stock.group)->NAME;
                const OptionKey weight = optionmodel::FindStockGroup(stock.group)->WIGHT;
                const OptionKey width = optionmodel::FindStockGroup(stock.group)->PPSIZEX;
                const OptionKey length = optionmodel::FindStockGroup(stock.group)->PPSIZEY;
                const Values values = {{name, ""},
                                       {weight, "128"},
                                       {width, "-0.01"},
                                       {length, "297.05"}};
                sheet.Reload(ImpositionRecord(values));
                EXPECT_EQ(Text(page, stock.edit), Cp932("#属性指定"));
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), ImpositionRecord(values)));

                // A name, then the attribute text again: the name goes, the attributes and sizes stay.
                sheet.Reload(ImpositionRecord(
                    {{name, "Gloss"}, {weight, "128"}, {width, "-0.01"}, {length, "297.05"}}));
                SetEditText(page, stock.edit, Cp932("#属性指定"));
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(GetOptionValue(&sheet.Record(), name), "");
                EXPECT_EQ(Value(sheet.Record(), weight), 128);
                EXPECT_EQ(Value(sheet.Record(), width), -1)
                    << "a size that is not set is not rounded";
                EXPECT_EQ(Value(sheet.Record(), length), 29700) << "sizes are cut to whole tenths";

                // A new name resets the attributes.
                sheet.Reload(ImpositionRecord({{name, "Gloss"}, {weight, "128"}}));
                SetEditText(page, stock.edit, "Matt");
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(GetOptionValue(&sheet.Record(), name), "Matt");
                EXPECT_EQ(Value(sheet.Record(), weight), -1);

                // The edit button without a host editor only copies the typed name into the stock: the
                // stock keeps its attributes under that name.
                sheet.Reload(ImpositionRecord({{name, "Gloss"}, {weight, "128"}}));
                SetEditText(page, stock.edit, "Matt");
                ClickButton(page, stock.button);
                EXPECT_EQ(Text(page, stock.edit), "Matt");
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(GetOptionValue(&sheet.Record(), name), "Matt");
                EXPECT_EQ(Value(sheet.Record(), weight), 128);
            }
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// Ticking offset output while the record is split asks; Cancel returns the box to its state before the click
// with the focus on it, OK keeps it and changes PG_RECDV in the record.
TEST_F(ImpositionPage, OffsetAgainstRecordSplittingBothAnswers) {
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        PageSheet<CPropImposition> sheet(
            SheetMode_Printer, kImposition,
            ImpositionRecord({{key::OUT_IMOF, "0"}, {key::OUT_IMFN, "0"}, {key::PG_RECDV, "1"}}));
        sheet.Run([&](CPropImposition& imposition, HWND page) {
            services.messageBoxes.clear();
            services.AnswerMessageBox(answer);
            ASSERT_TRUE(Enabled(page, IDC_IMPO_OFFSET));
            ClickButton(page, IDC_IMPO_OFFSET);
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(Checked(page, IDC_IMPO_OFFSET), answer == IDOK ? BST_CHECKED : BST_UNCHECKED);
            EXPECT_EQ(imposition.GetPendingFocus(), answer == IDOK ? 0 : IDC_IMPO_OFFSET);
            EXPECT_EQ(Value(*imposition.GetRecord(), key::PG_RECDV) == 1, answer != IDOK);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(Value(sheet.Record(), key::OUT_IMOF), answer == IDOK ? 1 : 0);
        });
    }
}

// Leaving checks the offset output against record splitting before the layout mode's checks: a refused
// offset goes back to the record's state with the focus while the layout mode stays; the layout's questions
// come only once the offset stands (refused, the layout mode goes back as the layout page's rules say, and
// the record keeps the record split the offset's question gave up).
TEST_F(ImpositionPage, LeavingAsksAboutTheOffsetBeforeTheLayout) {
    const Values record = {{key::OUT_IMPO, "1"},
                           {key::OUT_IMOF, "0"},
                           {key::OUT_IMFN, "0"},
                           {key::PG_RECDV, "0"},
                           {key::BUILD_COVER_FRONT, "0"}};
    const auto tickOffset = [](HWND p) { ClickButton(p, IDC_IMPO_OFFSET); };
    const Values splitAndCover = {{key::PG_RECDV, "1"}, {key::BUILD_COVER_FRONT, "1"}};
    const std::pair<OptionKey, OptionKey> offsetAndSplit{key::OUT_IMOF, key::PG_RECDV};
    const std::pair<OptionKey, OptionKey> impositionAndCover{key::OUT_IMPO, key::BUILD_COVER_FRONT};
    const std::vector<LeaveQuestionCase> cases = {
        {.name = "offset refused first",
         .values = record,
         .choose = tickOffset,
         .changedUnder = splitAndCover,
         .answers = {IDCANCEL},
         .asked = {offsetAndSplit},
         .refusedId = IDC_IMPO_OFFSET,
         .check =
             [](HWND p, const ddb::CPrintOption&) {
                 EXPECT_EQ(Checked(p, IDC_LAYOUT_RADIO_IMPOSITION), BST_CHECKED) << "the layout mode stays";
             }},
        {.name = "layout refused after the offset",
         .values = record,
         .choose = tickOffset,
         .changedUnder = splitAndCover,
         .answers = {IDOK, IDCANCEL},
         .asked = {offsetAndSplit, impositionAndCover},
         .check =
             [](HWND p, const ddb::CPrintOption& r) {
                 EXPECT_EQ(Checked(p, IDC_IMPO_OFFSET), BST_CHECKED) << "the offset stood";
                 EXPECT_EQ(Checked(p, IDC_LAYOUT_RADIO_NONE), BST_CHECKED) << "the layout mode went back";
                 EXPECT_EQ(Differences(r, {{key::PG_RECDV, "0"}, {key::BUILD_COVER_FRONT, "1"}}), "")
                     << "the offset's answer stays, the refused layout question stores nothing";
             }},
        {.name = "both agreed",
         .values = record,
         .choose = tickOffset,
         .changedUnder = splitAndCover,
         .answers = {IDOK, IDOK},
         .asked = {offsetAndSplit, impositionAndCover},
         .left = true,
         .check =
             [](HWND, const ddb::CPrintOption& r) {
                 EXPECT_EQ(Differences(r, {{key::OUT_IMOF, "1"},
                                           {key::PG_RECDV, "0"},
                                           {key::BUILD_COVER_FRONT, "0"},
                                           {key::OUT_IMPO, "1"}}),
                           "");
             }},
    };
    PageSheet<CPropImposition> sheet(SheetMode_Printer, kImposition, ImpositionRecord({}));
    sheet.Run(
        [&](CPropImposition&, HWND) {
            RunLeaveQuestionCases(sheet, cases, services,
                                  WithValues({{key::PG_RECDV, "0"}, {key::BUILD_COVER_FRONT, "0"}}));
        },
        PSBTN_CANCEL);
}

// Refused on leaving, the offset box goes back to the record's state with the focus and a second OK leaves;
// the saddle choice stays as chosen (its check puts back the choice it began with, the one shown).
TEST_F(ImpositionPage, RefusedChoiceOnLeaving) {
    const std::vector<LeaveQuestionCase> cases = {
        {.name = "offset output",
         .values = {{key::OUT_IMPO, "1"}, {key::OUT_IMOF, "0"}, {key::OUT_IMFN, "0"}, {key::PG_RECDV, "0"}},
         .choose = [](HWND p) { ClickButton(p, IDC_IMPO_OFFSET); },
         .changedUnder = {{key::PG_RECDV, "1"}},
         .answers = {IDCANCEL},
         .asked = {{key::OUT_IMOF, key::PG_RECDV}},
         .refusedId = IDC_IMPO_OFFSET,
         .thenLeaves = true},
        {.name = "saddle choice",
         .values = {{key::OUT_IMPO, "1"}, {key::OUT_IMOF, "0"}, {key::OUT_IMFN, "0"}, {key::OUT_STPL, "0"}},
         .choose = [](HWND p) { SelectComboIndex(p, IDC_IMPO_SADDLE, 1); },
         .changedUnder = {{key::OUT_STPL, "1"}},
         .answers = {IDCANCEL},
         .asked = {{key::OUT_IMFN, key::OUT_STPL}},
         .refusedId = IDC_IMPO_SADDLE,
         .setBack = false},
    };
    PageSheet<CPropImposition> sheet(SheetMode_Printer, kImposition, ImpositionRecord({}));
    sheet.Run(
        [&](CPropImposition&, HWND) {
            RunLeaveQuestionCases(sheet, cases, services,
                                  WithValues({{key::PG_RECDV, "0"}, {key::OUT_STPL, "0"}}));
        },
        PSBTN_CANCEL);
}

TEST_F(ImpositionPage, FinishedSizeOutsideIsRefused) {
    PageSheet<CPropImposition> sheet(
        SheetMode_Printer, kImposition,
        ImpositionRecord({{key::OUT_IMFN, "1"}, {key::OUT_ITRM, "1"}, {key::OUT_STPL, "0"}}));
    sheet.Run(
        [&](CPropImposition& imposition, HWND page) {
            ASSERT_TRUE(Enabled(page, IDC_IMPO_FINISHED_SIZE));
            for (const char* text : {"119.69", "226.61", ""}) {
                SCOPED_TRACE(text);
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDOK);
                SetEditText(page, IDC_IMPO_FINISHED_SIZE, text);
                EXPECT_EQ(imposition.Validate(), 0);
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_EQ(services.messageBoxes[0].text,
                          Cp932("仕上がりサイズは119.70mm～226.60mmを指定してください。"));
                EXPECT_EQ(imposition.GetPendingFocus(), IDC_IMPO_FINISHED_SIZE);
            }
        },
        PSBTN_CANCEL);
}

// The settings file's edit button: hidden in printer mode and, without a host editor, in the job mode; with
// one registered it shows in the job mode and hands the host's context and the page to the editor.
TEST_F(ImpositionPage, SettingsEditorButtonOnlyWithAHostEditor) {
    static void* s_Context = nullptr;
    static CPrintOptionPropPage* s_Page = nullptr;
    static int s_Calls = 0;
    struct Case {
        SheetModeT mode;
        bool editor;
        bool shown;
    };
    int context = 0;
    for (const Case& c : {Case{SheetMode_Printer, false, false}, Case{SheetMode_JobEdit, false, false},
                          Case{SheetMode_Printer, true, false}, Case{SheetMode_JobEdit, true, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << (c.editor ? " with" : " without") << " editor");
        s_Calls = 0;
        g_ImpositionSettingsEditor = c.editor ? +[](void* host, CPrintOptionPropPage* page) {
            s_Context = host;
            s_Page = page;
            ++s_Calls;
        }
                                              : nullptr;
        PageSheet<CPropImposition> sheet(c.mode, kImposition, ImpositionRecord({{key::OUT_IMTE, "2"}}));
        sheet.Sheet().m_HostCallbacks[CPropImposition::ImpositionEditContextSlot] = &context;
        sheet.Run(
            [&](CPropImposition& imposition, HWND page) {
                EXPECT_EQ(ImpositionShows(page, IDC_IMPO_SETTINGS_EDIT), c.shown);
                imposition.OnEditSettingsFile();
                EXPECT_EQ(s_Calls, c.editor ? 1 : 0);
                if (c.editor) {
                    EXPECT_EQ(s_Context, &context);
                    EXPECT_EQ(s_Page, &imposition);
                }
            },
            PSBTN_CANCEL);
    }
    g_ImpositionSettingsEditor = nullptr;
}

} // namespace
