// The output and finishing page on real controls under Wine.
#include "../output/OutputResources.h"
#include "../output/PropOutPut.h"
#include "PageHarness.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

constexpr int kOutput = 8;

class OutputPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(OutputPage, UntouchedRecordKeepsEveryByte) {
    const std::vector<std::pair<const char*, ddb::CPrintOption>> records = {
        {"reset", ddb::CPrintOption{}},
        {"populated", WithValues({{"OUT_BOTH", "3"},
                                  {"OUT_FACE", "1"},
                                  {"OUT_OFST", "1"},
                                  {"OUT_OFSTUT", "12"},
                                  {"OUT_STPL", "20"},
                                  {"OUT_PNCH", "10"},
                                  {"OUT_FOLD", "8"},
                                  {"OUT_FLDN", "3"},
                                  {"OUT_TRM", "1"},
                                  {"OUT_TRMF", "150.00"},
                                  {"OUT_SQF", "1"},
                                  {"OUT_SQFS", "3"},
                                  {"OUT_PNCHL", "2"},
                                  {"OUT_ATSL", "1"},
                                  {"OUT_PBSTF", "2"}})},
        {"odd", WithValues({{"OUT_BOTH", "200"},
                            {"OUT_STPL", "99"},
                            {"OUT_PNCH", "7"},
                            {"OUT_FOLD", "50"},
                            {"OUT_FLDN", "0"},
                            {"OUT_OFSTUT", "10000"},
                            {"OUT_TRMF", "0.00"},
                            {"OUT_SQFS", "9"},
                            {"OUT_PNCHL", "5"}})}};
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt,
                            SheetMode_JobBulkEdit, SheetMode_OneBitTemp}) {
        for (int model : {13, 15, 6}) {
            for (const auto& [name, original] : records) {
                PageSheet<CPropOutPut> sheet(mode, kOutput, original, model);
                bool shown = false;
                sheet.Run([&](CPropOutPut&, HWND) {
                    shown = true;
                    EXPECT_TRUE(sheet.LeavePage());
                    EXPECT_TRUE(sheet.ShowPage());
                });
                EXPECT_TRUE(shown) << name << " mode " << mode;
                EXPECT_TRUE(SameBytes(sheet.Record(), original))
                    << name << " mode " << mode << " model " << model;
            }
        }
    }
}

TEST_F(OutputPage, ExtendedValuesAreOfferedOnlyWhenTheRecordHoldsOne) {
    struct Case {
        const char* duplex;
        const char* staple;
        int duplexEntries;
        bool stapleExtended;
    };
    for (const Case& c : {Case{"3", "20", 5, true}, Case{"1", "1", 3, false}}) {
        PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput,
                                     WithValues({{"OUT_BOTH", c.duplex}, {"OUT_STPL", c.staple}}), 15);
        sheet.Run(
            [&](CPropOutPut& out, HWND page) {
                EXPECT_EQ(ComboCount(page, IDC_OUT_DUPLEX), c.duplexEntries);
                EXPECT_EQ(ComboSel(page, IDC_OUT_DUPLEX), std::atoi(c.duplex));
                EXPECT_EQ(out.CurrentFinishing().staple, std::atoi(c.staple));
                EXPECT_EQ(out.m_StapleFlag != 0, c.stapleExtended);
            },
            PSBTN_CANCEL);
    }
}

TEST_F(OutputPage, PreviewLayersFollowTheLists) {
    struct Case {
        const char *staple, *punch, *fold;
        std::vector<int> layers;
        bool notice;
    };
    const std::vector<Case> cases = {
        {"1", "1", "0", {16080, 16112, 16132, 16127}, false},
        {"1", "1", "8", {16080, 16113, 16158, 16149}, false},
        {"2", "0", "8", {16080, 16201}, true},
        {"0", "0", "1", {16080, 16108}, false},
    };
    for (const Case& c : cases) {
        PageSheet<CPropOutPut> sheet(
            SheetMode_Printer, kOutput,
            WithValues(
                {{"OUT_STPL", c.staple}, {"OUT_PNCH", c.punch}, {"OUT_FOLD", c.fold}, {"OUT_PNCHL", "0"}}),
            15);
        sheet.Run(
            [&](CPropOutPut& out, HWND page) {
                EXPECT_EQ(out.PreviewLayers(), c.layers) << c.staple << "/" << c.punch << "/" << c.fold;
                EXPECT_EQ(::IsWindowVisible(::GetDlgItem(page, IDC_OUT_CONFLICT_NOTICE)) != FALSE, c.notice);
            },
            PSBTN_CANCEL);
    }
}

TEST_F(OutputPage, FinishingConflictProposesTheResetBothAnswers) {
    struct Case {
        int listId;          // the list the user changes
        int value;           // to this value
        int answer;          // of the question
        const char* message; // the question
        int stapleAfter, punchAfter;
    };
    const std::vector<Case> cases = {
        {IDC_OUT_PUNCH, 2, IDOK,
         "ホチキス「左上１ヵ所」とパンチ「右」を同時に指定できません。\nホチキス「左上１ヵ所」を「しない」に"
         "変更しますか？",
         0, 2},
        {IDC_OUT_PUNCH, 2, IDCANCEL,
         "ホチキス「左上１ヵ所」とパンチ「右」を同時に指定できません。\nホチキス「左上１ヵ所」を「しない」に"
         "変更しますか？",
         1, 0},
        {IDC_OUT_PUNCH, 3, IDOK, nullptr, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput,
                                     WithValues({{"OUT_STPL", "1"}, {"OUT_PNCH", "0"}, {"OUT_FOLD", "0"}}),
                                     15);
        services.messageBoxes.clear();
        if (c.message != nullptr)
            services.AnswerMessageBox(c.answer);
        sheet.Run([&](CPropOutPut& out, HWND page) {
            SelectComboIndex(page, c.listId, c.value); // punch values 0..4 stand at their own positions
            if (c.message != nullptr) {
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_EQ(services.messageBoxes[0].text, testsupport::Cp932(c.message));
                EXPECT_NE(services.messageBoxes[0].style & MB_DEFBUTTON2, 0u) << "Cancel is the default";
            } else {
                EXPECT_TRUE(services.messageBoxes.empty());
            }
            EXPECT_EQ(out.CurrentFinishing().staple, c.stapleAfter);
            EXPECT_EQ(out.CurrentFinishing().punch, c.punchAfter);
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, c.stapleAfter);
        EXPECT_EQ(sheet.Record().m_Record.OUT_PNCH, c.punchAfter);
    }
}

TEST_F(OutputPage, BadEntriesAreRefusedWithTheirMessage) {
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {IDC_OUT_FOLD_SHEETS, "16", "紙折り-枚数は、1～15を指定してください。"},
        {IDC_OUT_FOLD_SHEETS, "0", "紙折り-枚数は、1～15を指定してください。"},
        {IDC_OUT_OFFSET_UNIT, "0", "単位は1～9999を指定してください。"},
        {IDC_OUT_FOLD_SHEETS, "15", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput,
                                     WithValues({{"OUT_OFST", "1"}, {"OUT_FOLD", "1"}}), 15);
        services.messageBoxes.clear();
        services.AnswerMessageBox(IDOK);
        sheet.Run(
            [&](CPropOutPut& out, HWND page) {
                if (!Enabled(page, c.id))
                    GTEST_SKIP() << "the control is off by the availability rules";
                SetEditText(page, c.id, c.text);
                const bool left = sheet.LeavePage();
                EXPECT_EQ(left, c.message == nullptr);
                if (c.message != nullptr) {
                    ASSERT_EQ(services.messageBoxes.size(), 1u);
                    EXPECT_EQ(services.messageBoxes[0].text, testsupport::Cp932(c.message));
                    EXPECT_EQ(out.GetPendingFocus(), c.id);
                }
            },
            PSBTN_CANCEL);
    }
}

// A fold change that collides with the perfect binding the record holds: one question; Cancel returns every
// list to the last accepted combination, OK keeps the fold and drops the perfect binding.
TEST_F(OutputPage, PerfectBindingResetBothAnswers) {
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        PageSheet<CPropOutPut> sheet(
            SheetMode_Printer, kOutput,
            WithValues({{"OUT_STPL", "0"}, {"OUT_PNCH", "0"}, {"OUT_FOLD", "0"}, {"OUT_PBSTF", "2"}}), 15);
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        sheet.Run([&](CPropOutPut& out, HWND page) {
            SelectComboIndex(page, IDC_OUT_FOLD, 1); // the first fold after "しない"
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_NE(services.messageBoxes[0].text.find(testsupport::Cp932("くるみ製本")),
                      std::string::npos);
            EXPECT_EQ(out.m_PerfectBinding, answer == IDOK ? 0 : 2);
            EXPECT_EQ(ComboSel(page, IDC_OUT_FOLD), answer == IDOK ? 1 : 0);
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_PBSTF, answer == IDOK ? 0 : 2);
        EXPECT_EQ(sheet.Record().m_Record.OUT_FOLD != 0, answer == IDOK);
    }
}

// A finishing change is first checked against the layout mode's finishing and mixed-size printing: refused,
// the list returns to its value and takes the focus, and no finishing question follows.
TEST_F(OutputPage, FinishingChangeAgainstLayoutAndMixedSizes) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> values;
        int answer;
        bool question; // a question (OK / Cancel) rather than a refusal
        int stapleAfter;
    };
    const std::vector<Case> cases = {
        {"mixed sizes refuse a plain staple", {{"OUT_SMX", "1"}}, IDOK, false, 0},
        {"booklet finishing, OK", {{"OUT_BKLP", "1"}, {"OUT_BKLT", "1"}, {"OUT_SMX", "0"}}, IDOK, true, 1},
        {"booklet finishing, Cancel",
         {{"OUT_BKLP", "1"}, {"OUT_BKLT", "1"}, {"OUT_SMX", "0"}},
         IDCANCEL,
         true,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ddb::CPrintOption record = WithValues(c.values);
        SetOptionValue(&record, "0", "OUT_STPL");
        PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, record, 15);
        ddb::CPrintOption defaults = WithValues({{"OUT_SMX", "0"}, {"OUT_BKLT", "0"}});
        sheet.Sheet().m_Defaults.m_Record = defaults.m_Record; // the values a resolved conflict takes
        services.messageBoxes.clear();
        services.AnswerMessageBox(c.answer);
        sheet.Run([&](CPropOutPut& out, HWND page) {
            SelectComboIndex(page, IDC_OUT_STAPLE, 1);
            ASSERT_EQ(services.messageBoxes.size(), 1u) << "the conflict check's message only";
            EXPECT_EQ((services.messageBoxes[0].style & MB_OKCANCEL) != 0, c.question);
            EXPECT_EQ(out.CurrentFinishing().staple, c.stapleAfter);
            if (c.stapleAfter == 0) {
                EXPECT_EQ(out.GetPendingFocus(), IDC_OUT_STAPLE);
            }
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, c.stapleAfter);
        EXPECT_EQ(sheet.Record().m_Record.OUT_BKLT,
                  c.question && c.answer == IDOK ? 0 : record.m_Record.OUT_BKLT);
    }
}

// ---- Lists marked by the printer profile, the perfect-binding settings, icons ----

// A printer profile (UTF-8 lines, written as CP932 with CR LF) chosen as the sheet's profile.
void UseProfile(PageSheet<CPropOutPut>& sheet, const std::vector<const char*>& lines) {
    std::string text;
    for (const char* line : lines)
        text += testsupport::Cp932(line) + "\r\n";
    ASSERT_TRUE(testsupport::WriteAll(testsupport::TestTempDir() + "\\output_page.cps", text));
    sheet.Sheet().m_ProfileEnabled = 1;
    sheet.Sheet().m_ProfileFolder = testsupport::TestTempDir();
    sheet.Sheet().m_ProfileName = "output_page.cps";
}

const std::vector<const char*> kBinderProfile = {
    "PrinterName=test",
    "PerfectBind1=無線綴じ 表紙付き",
    "PerfectBind2=天のり",
    "PerfectBind3=背のみ",
    "PerfectBind_EnableTrim1=false",
    "PerfectBind_EnableTrim2=true",
    "PerfectBind_SummaryImage2=Top_Both",
    "PerfectBind_Comment2=A#xAB",
};

// The entries of an icon list: text, and whether the warning icon stands in front of it.
struct IconEntry {
    std::string text;
    bool marked;
    bool operator==(const IconEntry&) const = default;
};
std::vector<IconEntry> IconEntries(HWND page, int id) {
    HWND combo = ::GetDlgItem(page, id);
    std::vector<IconEntry> entries;
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        COMBOBOXEXITEMA item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE;
        item.iItem = i;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ::SendMessageA(combo, CBEM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        entries.push_back({text, item.iImage == 0});
    }
    return entries;
}
IconEntry Entry(const char* utf8, bool marked) {
    return {testsupport::Cp932(utf8), marked};
}
bool Visible(HWND page, int id) {
    return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE;
}

TEST_F(OutputPage, PerfectBindingListFromTheProfile) {
    struct Case {
        const char* name;
        std::vector<const char*> extra; // profile lines besides the settings
        bool profile;
        std::vector<IconEntry> entries;
    };
    const std::vector<Case> cases = {
        {"binder present: the trimming settings are marked",
         {},
         true,
         {Entry("しない", false), Entry("1-無線綴じ 表紙付き", false), Entry("2-天のり", true),
          Entry("3-背のみ", false)}},
        {"binder listed as there",
         {"HasOption_PerfectBind=true"},
         true,
         {Entry("しない", false), Entry("1-無線綴じ 表紙付き", false), Entry("2-天のり", true),
          Entry("3-背のみ", false)}},
        {"no binder: every setting is marked",
         {"HasOption_PerfectBind=false"},
         true,
         {Entry("しない", false), Entry("1-無線綴じ 表紙付き", true), Entry("2-天のり", true),
          Entry("3-背のみ", true)}},
        {"no profile: only none", {}, false, {Entry("しない", false)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSheet<CPropOutPut> sheet(SheetMode_JobEdit, kOutput, WithValues({{"OUT_PBSTF", "0"}}), 15);
        if (c.profile) {
            std::vector<const char*> lines(kBinderProfile);
            lines.insert(lines.end(), c.extra.begin(), c.extra.end());
            UseProfile(sheet, lines);
        }
        sheet.Run([&](CPropOutPut&, HWND page) { EXPECT_EQ(IconEntries(page, IDC_OUT_PB), c.entries); },
                  PSBTN_CANCEL);
    }
}

// Choosing a setting shows its summary picture and its comment (line breaks of the profile's "#xA") and
// enables the edit button; "しない" empties the comment and disables the button. The choice is stored. A
// setting beyond the profile's picture and comment lists has neither; a gap in them shows what the profile
// reader puts there (the left binding without glue on the covers' sides, the standard comment).
TEST_F(OutputPage, PerfectBindingChoiceShowsPictureAndComment) {
    struct Case {
        int position;
        std::vector<int> layers;
        const char* comment; // null: the reader's standard comment
        bool button;
    };
    const std::vector<Case> cases = {
        {2, {16080, 16235}, "A\r\nB", true},
        {3, {16080}, "", true},
        {1, {16080, 16229}, nullptr, true},
        {0, {16080, 16112}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        PageSheet<CPropOutPut> sheet(SheetMode_JobEdit, kOutput,
                                     WithValues({{"OUT_PBSTF", c.position == 3 ? "2" : "3"},
                                                 {"OUT_STPL", "0"},
                                                 {"OUT_PNCH", "0"},
                                                 {"OUT_FOLD", "0"}}),
                                     15);
        UseProfile(sheet, kBinderProfile);
        sheet.Run([&](CPropOutPut& out, HWND page) {
            EXPECT_EQ(ComboSel(page, IDC_OUT_PB), c.position == 3 ? 2 : 3) << "the record's setting";
            SelectComboIndex(page, IDC_OUT_PB, c.position);
            EXPECT_TRUE(services.messageBoxes.empty());
            EXPECT_EQ(out.PreviewLayers(), c.layers);
            if (c.comment != nullptr) {
                EXPECT_EQ(Text(page, IDC_OUT_PB_COMMENT), c.comment);
            } else {
                EXPECT_NE(Text(page, IDC_OUT_PB_COMMENT), "");
            }
            EXPECT_EQ(Enabled(page, IDC_OUT_PB_EDIT), c.button);
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_PBSTF, c.position);
    }
}

// The edit button reads the chosen setting from the profile again: a comment changed in the profile since
// the page was opened shows, and the list keeps its choice.
TEST_F(OutputPage, EditButtonRereadsTheProfile) {
    PageSheet<CPropOutPut> sheet(SheetMode_JobEdit, kOutput, WithValues({{"OUT_PBSTF", "2"}}), 15);
    UseProfile(sheet, kBinderProfile);
    sheet.Run(
        [&](CPropOutPut& out, HWND page) {
            EXPECT_EQ(Text(page, IDC_OUT_PB_COMMENT), "A\r\nB");
            UseProfile(sheet, {"PerfectBind1=x", "PerfectBind2=y", "PerfectBind_Comment2=C"});
            ClickButton(page, IDC_OUT_PB_EDIT);
            EXPECT_EQ(ComboSel(page, IDC_OUT_PB), 2);
            EXPECT_EQ(out.m_PerfectBinding, 2);
            EXPECT_EQ(
                IconEntries(page, IDC_OUT_PB),
                (std::vector<IconEntry>{Entry("しない", false), Entry("1-x", false), Entry("2-y", false)}));
            EXPECT_EQ(Text(page, IDC_OUT_PB_COMMENT), "C");
            EXPECT_TRUE(Enabled(page, IDC_OUT_PB_EDIT));
        },
        PSBTN_CANCEL);
}

TEST_F(OutputPage, PerfectBindingControlsBySheetMode) {
    struct Case {
        SheetModeT mode;
        int hostValue2;
        bool shown, enabled, button;
    };
    const std::vector<Case> cases = {
        {SheetMode_Printer, 0, false, false, false},  {SheetMode_TempEdit, 0, false, false, false},
        {SheetMode_JobEdit, 0, true, true, true},     {SheetMode_JobEdit, 1, true, true, false},
        {SheetMode_JobBulkEdit, 0, true, true, true}, {SheetMode_BuildOpt, 0, true, true, false},
        {SheetMode_BuildEdit, 0, true, false, false}, {SheetMode_OneBitTemp, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " host value " << c.hostValue2);
        PageSheet<CPropOutPut> sheet(c.mode, kOutput, WithValues({{"OUT_PBSTF", "2"}}), 15);
        UseProfile(sheet, kBinderProfile);
        sheet.Sheet().m_HostInt2 = c.hostValue2;
        sheet.Run(
            [&](CPropOutPut&, HWND page) {
                for (int id : {IDC_OUT_PB, IDC_OUT_PB_LABEL, IDC_OUT_PB_COMMENT})
                    EXPECT_EQ(Visible(page, id), c.shown) << id;
                if (c.shown) {
                    EXPECT_EQ(Enabled(page, IDC_OUT_PB), c.enabled);
                }
                EXPECT_EQ(Visible(page, IDC_OUT_PB_EDIT), c.button);
            },
            PSBTN_CANCEL);
    }
}

// A profile without a finisher marks every staple, punch and fold entry but "しない"; trays whose hardware
// the profile does not confirm are marked by name.
TEST_F(OutputPage, ListsMarkWhatTheProfileLacks) {
    struct Case {
        const char* name;
        std::vector<const char*> lines;
        bool finishingMarked;
        std::vector<const char*> markedTrays; // names of marked trays
    };
    const std::vector<Case> cases = {
        {"everything there",
         {"HasOption_QVStaple=true", "HasOption_QVPunch=true", "HasOption_QVFold=true",
          "HasOption_OutputTray_StackerTray=true", "HasOption_OutputTray_StackerTray2=true",
          "HasOption_DFA=true"},
         false,
         {}},
        {"no finisher, no stackers",
         {"HasOption_QVStaple=false", "HasOption_QVPunch=false", "HasOption_QVFold=false"},
         true,
         {"スタッカートレイ", "スタッカートレイ(自動切り替え)", "スタッカー排出トレイ", "スタッカートレイ2",
          "スタッカー排出トレイ2", "フィニッシャートレイ", "フィニッシャー排出トレイ", "外部フィニッシャー"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({}), 15);
        UseProfile(sheet, c.lines);
        sheet.Run(
            [&](CPropOutPut&, HWND page) {
                for (int id : {IDC_OUT_STAPLE, IDC_OUT_PUNCH, IDC_OUT_FOLD}) {
                    const std::vector<IconEntry> entries = IconEntries(page, id);
                    ASSERT_GT(entries.size(), 1u) << id;
                    EXPECT_EQ(entries[0], Entry("しない", false)) << id;
                    for (std::size_t i = 1; i < entries.size(); ++i)
                        EXPECT_EQ(entries[i].marked, c.finishingMarked) << id << " entry " << i;
                }
                std::vector<std::string> marked;
                for (const IconEntry& entry : IconEntries(page, IDC_OUT_TRAY))
                    if (entry.marked)
                        marked.push_back(entry.text);
                OptionValueList trays;
                GetAllowedValues_OUT_TRAY(trays, 15);
                std::vector<std::string> expected;
                for (int code : trays) {
                    const std::string name = GetValueText_OUT_TRAY(code, 15);
                    for (const char* want : c.markedTrays)
                        if (name == testsupport::Cp932(want))
                            expected.push_back(name);
                }
                EXPECT_EQ(marked, expected);
            },
            PSBTN_CANCEL);
    }
}

// A copy of the printer page-information file with cells of the output page's items changed: {control id,
// cell, value}.
struct CellChange {
    const char* controlId;
    std::size_t cell;
    const char* value;
};
std::string PageInfoWith(const std::string& name, std::initializer_list<CellChange> changes) {
    std::string info = testsupport::ReadAll(PageInfoCopy());
    for (const CellChange& change : changes) {
        const std::size_t at = info.find("\t8\t0\t");
        const std::size_t row = info.find(std::string("\t") + change.controlId + "\t", at);
        EXPECT_NE(row, std::string::npos) << change.controlId;
        if (row == std::string::npos)
            continue;
        const std::size_t start = info.rfind("\r\n", row) + 2;
        const std::size_t end = info.find("\r\n", row);
        std::vector<std::string> cells;
        for (std::size_t from = start;;) {
            const std::size_t tab = info.find('\t', from);
            cells.push_back(info.substr(from, std::min(tab, end) - from));
            if (tab == std::string::npos || tab > end)
                break;
            from = tab + 1;
        }
        cells.at(change.cell) = change.value;
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i)
            line += (i != 0 ? "\t" : "") + cells[i];
        info = info.substr(0, start) + line + info.substr(end);
    }
    const std::string path = testsupport::TestTempDir() + "\\" + name;
    EXPECT_TRUE(testsupport::WriteAll(path, info));
    return path;
}

// The page's items show the trimming and square-fold icons; a page-information file whose punch-holes line
// is off leaves the hole list empty, draws two holes and keeps the record's hole count.
TEST_F(OutputPage, ItemsShowIconsAndTurnThePunchHolesOff) {
    const std::string holesOff = PageInfoWith("PageInfo_HolesOff", {{"17067", 19, "0"}});
    struct Case {
        const char* name;
        std::string pageInfo;
        int holeEntries;
        std::vector<int> layers; // staple 0, punch left, four holes in the record
        int holesAfter;          // after the user changed the punch side
    };
    const std::vector<Case> cases = {
        {"holes shown", {}, 3, {16080, 16112, 16117}, 1},
        {"holes off", holesOff, 0, {16080, 16112, 16127}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSheet<CPropOutPut> sheet(
            SheetMode_Printer, kOutput,
            WithValues({{"OUT_STPL", "0"}, {"OUT_PNCH", "1"}, {"OUT_FOLD", "0"}, {"OUT_PNCHL", "1"}}), 15,
            c.pageInfo);
        sheet.Run([&](CPropOutPut& out, HWND page) {
            for (int id : {IDC_OUT_TRIM_ICON, IDC_OUT_SQUARE_FOLD_ICON}) {
                EXPECT_TRUE(Visible(page, id)) << id;
                EXPECT_NE(::SendDlgItemMessageA(page, id, STM_GETICON, 0, 0), 0) << id;
            }
            EXPECT_EQ(ComboCount(page, IDC_OUT_HOLES), c.holeEntries);
            EXPECT_EQ(out.PreviewLayers(), c.layers);
            SelectComboIndex(page, IDC_OUT_PUNCH, 2);
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_PNCH, 2);
        EXPECT_EQ(sheet.Record().m_Record.OUT_PNCHL, c.holesAfter);
    }
}

// Visiting and leaving with a profile (marks, perfect-binding settings) changes no byte either, also for a
// setting the profile does not list and a hole line that is off.
TEST_F(OutputPage, UntouchedRecordWithProfileKeepsEveryByte) {
    const std::vector<std::pair<const char*, ddb::CPrintOption>> records = {
        {"setting 2", WithValues({{"OUT_PBSTF", "2"}, {"OUT_STPL", "0"}, {"OUT_TRAY", "5"}})},
        {"setting beyond the profile", WithValues({{"OUT_PBSTF", "7"}, {"OUT_STPL", "0"}})},
        {"setting beyond the range", WithValues({{"OUT_PBSTF", "150"}, {"OUT_TRAY", "99"}})},
    };
    for (SheetModeT mode :
         {SheetMode_Printer, SheetMode_JobEdit, SheetMode_BuildOpt, SheetMode_JobBulkEdit}) {
        for (const auto& [name, original] : records) {
            PageSheet<CPropOutPut> sheet(mode, kOutput, original, 15);
            UseProfile(sheet, kBinderProfile);
            sheet.Run([&](CPropOutPut&, HWND) {
                EXPECT_TRUE(sheet.LeavePage());
                EXPECT_TRUE(sheet.ShowPage());
            });
            EXPECT_TRUE(SameBytes(sheet.Record(), original)) << name << " mode " << mode;
        }
    }
}

// The bulk-edit store writes each option whose own check-column box is ticked, and the perfect-binding
// setting always; never the trimming and square-fold options, whatever their boxes say.
TEST_F(OutputPage, BulkEditStoreWritesTheTickedOptionsAndPerfectBinding) {
    const std::string boxes = PageInfoWith("PageInfo_Boxes", {{"16550", 24, "1"},
                                                              {"16546", 24, "1"},
                                                              {"17059", 24, "1"},
                                                              {"17416", 24, "1"},
                                                              {"17351", 24, "1"},
                                                              {"17357", 24, "1"}});
    struct Case {
        const char* name;
        std::vector<int> ticked; // controls whose boxes are ticked
        std::vector<const char*> written;
    };
    const std::vector<Case> cases = {
        {"staple and face", {IDC_OUT_STAPLE, IDC_OUT_FACE}, {"OUT_STPL", "OUT_FACE", "OUT_PBSTF"}},
        {"perfect binding and punch", {IDC_OUT_PB, IDC_OUT_PUNCH}, {"OUT_PBSTF", "OUT_PNCH"}},
        {"trimming and strength", {IDC_OUT_TRIM, IDC_OUT_STRENGTH}, {"OUT_PBSTF"}},
        {"none", {}, {"OUT_PBSTF"}},
    };
    const ddb::CPrintOption shown = WithValues({{"OUT_STPL", "1"},
                                                {"OUT_FACE", "1"},
                                                {"OUT_PNCH", "0"},
                                                {"OUT_PBSTF", "0"},
                                                {"OUT_BOTH", "1"},
                                                {"OUT_TRM", "1"},
                                                {"OUT_SQFS", "3"},
                                                {"OUT_FLDN", "4"}});
    const ddb::CPrintOption job = WithValues({{"OUT_STPL", "0"},
                                              {"OUT_FACE", "0"},
                                              {"OUT_PNCH", "3"},
                                              {"OUT_PBSTF", "2"},
                                              {"OUT_BOTH", "2"},
                                              {"OUT_TRM", "0"},
                                              {"OUT_SQFS", "1"},
                                              {"OUT_FLDN", "1"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageSheet<CPropOutPut> sheet(SheetMode_JobBulkEdit, kOutput, shown, 15, boxes);
        ddb::CPrintOption target = job;
        sheet.Run(
            [&](CPropOutPut& page, HWND window) {
                for (int id : c.ticked) {
                    ASSERT_NE(::GetDlgItem(window, id + 200), nullptr) << id;
                    ::SendDlgItemMessageA(window, id + 200, BM_SETCHECK, BST_CHECKED, 0);
                }
                page.StoreCheckedToRecord(&target);
            },
            PSBTN_CANCEL);
        for (const char* key : {"OUT_STPL", "OUT_FACE", "OUT_PNCH", "OUT_PBSTF", "OUT_BOTH", "OUT_TRM",
                                "OUT_SQFS", "OUT_FLDN"}) {
            const bool written = std::find_if(c.written.begin(), c.written.end(), [&](const char* k) {
                                     return std::string_view(k) == key;
                                 }) != c.written.end();
            EXPECT_EQ(GetOptionValue(&target, key), GetOptionValue(written ? &shown : &job, key)) << key;
        }
    }
}

// The finished size: a stored size outside 119.7 to 226.6 mm shows 202.0 mm (in the sheet's unit); typing
// the upper bound as the page shows it stores exactly 226.6 mm in every unit (trimming goes with saddle
// stitching).
TEST_F(OutputPage, FinishedSizeShowsAndStoresInTheSheetsUnit) {
    struct Case {
        int unit; // 1 mm, 3 inch
        const char* stored;
        const char* shown;
        const char* typed;
        int storedAfter; // hundredths of a millimetre
    };
    const std::vector<Case> cases = {
        {1, "0.00", "202.00", "226.60", 22660},   {1, "300.00", "202.00", "119.70", 11970},
        {1, "150.00", "150.00", "150.00", 15000}, {3, "0.00", "7.953", "8.921", 22660},
        {3, "150.00", "5.906", "4.713", 11970},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.stored << " " << c.typed);
        PageSheet<CPropOutPut> sheet(
            SheetMode_Printer, kOutput,
            WithValues({{"OUT_STPL", "9"}, {"OUT_TRM", "1"}, {"OUT_TRMF", c.stored}}), 15);
        sheet.Sheet().m_LengthUnit = c.unit;
        sheet.Run([&](CPropOutPut&, HWND page) {
            EXPECT_EQ(Text(page, IDC_OUT_FINISHED_SIZE), c.shown);
            if (!Enabled(page, IDC_OUT_FINISHED_SIZE))
                GTEST_SKIP() << "the finished size is off by the availability rules";
            SetEditText(page, IDC_OUT_FINISHED_SIZE, c.typed);
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_TRMF, c.storedAfter);
    }
}

// Choosing a perfect-binding setting while a staple and a fold (an allowed pair) are set: one question that
// names the fold (the last option set) as the one to reset; OK resets both, Cancel returns to the combination
// before.
TEST_F(OutputPage, PerfectBindingChoiceResetsStapleAndFold) {
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        PageSheet<CPropOutPut> sheet(
            SheetMode_JobEdit, kOutput,
            WithValues({{"OUT_STPL", "1"}, {"OUT_PNCH", "0"}, {"OUT_FOLD", "7"}, {"OUT_PBSTF", "0"}}), 15);
        UseProfile(sheet, kBinderProfile);
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        sheet.Run([&](CPropOutPut& out, HWND page) {
            SelectComboIndex(page, IDC_OUT_PB, 2);
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(services.messageBoxes[0].text,
                      testsupport::Cp932(
                          "くるみ製本「設定ファイル2」と紙折り「Z 折り（右とじ/上とじ）」を同時に指定"
                          "できません。\n紙折り「Z 折り（右とじ/上とじ）」を「しない」に変更しますか？"));
            const rules::FinishingValues after = out.CurrentFinishing();
            EXPECT_EQ(after.perfectBinding, answer == IDOK ? 2 : 0);
            EXPECT_EQ(after.staple, answer == IDOK ? 0 : 1);
            EXPECT_EQ(after.fold, answer == IDOK ? 0 : 7);
            EXPECT_EQ(ComboSel(page, IDC_OUT_PB), answer == IDOK ? 2 : 0);
        });
        EXPECT_EQ(sheet.Record().m_Record.OUT_PBSTF, answer == IDOK ? 2 : 0);
        EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, answer == IDOK ? 0 : 1);
        EXPECT_EQ(sheet.Record().m_Record.OUT_FOLD, answer == IDOK ? 0 : 7);
    }
}

// A model without a folder offers no fold: the list stays empty, the record's fold is kept and the finishing
// rules see no fold.
TEST_F(OutputPage, ModelWithoutFolderKeepsTheFold) {
    PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput,
                                 WithValues({{"OUT_STPL", "2"}, {"OUT_FOLD", "8"}, {"OUT_PNCH", "0"}}), 1);
    sheet.Run([&](CPropOutPut& out, HWND page) {
        EXPECT_EQ(ComboCount(page, IDC_OUT_FOLD), 0);
        EXPECT_EQ(out.CurrentFinishing().fold, -1);
        EXPECT_EQ(out.PreviewLayers(), (std::vector<int>{16080, 16112, 16133}));
        SelectComboIndex(page, IDC_OUT_STAPLE, 1);
        EXPECT_TRUE(services.messageBoxes.empty());
    });
    EXPECT_EQ(sheet.Record().m_Record.OUT_FOLD, 8);
    EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, 1);
}

// "標準に戻す" shows the sheet's defaults and writes them, the page's own lists included.
TEST_F(OutputPage, RestoreDefaultsWritesTheDefaults) {
    PageSheet<CPropOutPut> sheet(
        SheetMode_Printer, kOutput,
        WithValues(
            {{"OUT_STPL", "1"}, {"OUT_PNCH", "1"}, {"OUT_BOTH", "1"}, {"OUT_TRAY", "8"}, {"OUT_OFST", "1"}}),
        15);
    sheet.Sheet().m_Defaults.m_Record =
        WithValues(
            {{"OUT_STPL", "2"}, {"OUT_PNCH", "0"}, {"OUT_BOTH", "2"}, {"OUT_TRAY", "0"}, {"OUT_OFST", "0"}})
            .m_Record;
    sheet.Run([&](CPropOutPut& out, HWND page) {
        ASSERT_NE(::GetDlgItem(page, IDC_PAGE_RESTORE_DEFAULTS), nullptr);
        ClickButton(page, IDC_PAGE_RESTORE_DEFAULTS);
        EXPECT_EQ(out.CurrentFinishing().staple, 2);
        EXPECT_EQ(ComboSel(page, IDC_OUT_DUPLEX), 2);
    });
    EXPECT_EQ(sheet.Record().m_Record.OUT_STPL, 2);
    EXPECT_EQ(sheet.Record().m_Record.OUT_PNCH, 0);
    EXPECT_EQ(sheet.Record().m_Record.OUT_BOTH, 2);
    EXPECT_EQ(sheet.Record().m_Record.OUT_TRAY, 2);
    EXPECT_EQ(sheet.Record().m_Record.OUT_OFST, 0);
}

// Another printer profile chosen in the settings window: the lists that follow the profile are filled
// again and keep their positions.
TEST_F(OutputPage, ProfileChangeRefillsTheLists) {
    PageSheet<CPropOutPut> sheet(
        SheetMode_JobEdit, kOutput,
        WithValues({{"OUT_PBSTF", "2"}, {"OUT_STPL", "0"}, {"OUT_PNCH", "0"}, {"OUT_FOLD", "0"}}), 15);
    UseProfile(sheet, kBinderProfile);
    sheet.Run(
        [&](CPropOutPut&, HWND page) {
            ASSERT_EQ(ComboCount(page, IDC_OUT_PB), 4);
            EXPECT_FALSE(IconEntries(page, IDC_OUT_STAPLE).at(1).marked);
            UseProfile(sheet, {"PerfectBind1=x", "PerfectBind2=y", "HasOption_QVStaple=false"});
            ::SendMessageA(page, UM_PROFILECHANGED, 0, 0);
            EXPECT_EQ(
                IconEntries(page, IDC_OUT_PB),
                (std::vector<IconEntry>{Entry("しない", false), Entry("1-x", false), Entry("2-y", false)}));
            EXPECT_EQ(ComboSel(page, IDC_OUT_PB), 2);
            EXPECT_TRUE(IconEntries(page, IDC_OUT_STAPLE).at(1).marked);
            EXPECT_EQ(ComboSel(page, IDC_OUT_STAPLE), 0);
        },
        PSBTN_CANCEL);
}

// Counts outside their ranges show as 1 (and a visit leaves them as stored, see the untouched-record tests).
TEST_F(OutputPage, CountsOutsideTheirRangesShowOne) {
    struct Case {
        const char* key;
        const char* stored;
        int id;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"OUT_FLDN", "0", IDC_OUT_FOLD_SHEETS, "1"},   {"OUT_FLDN", "16", IDC_OUT_FOLD_SHEETS, "1"},
        {"OUT_FLDN", "15", IDC_OUT_FOLD_SHEETS, "15"}, {"OUT_OFSTUT", "10000", IDC_OUT_OFFSET_UNIT, "1"},
        {"OUT_OFSTUT", "0", IDC_OUT_OFFSET_UNIT, "1"}, {"OUT_OFSTUT", "9999", IDC_OUT_OFFSET_UNIT, "9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << "=" << c.stored);
        PageSheet<CPropOutPut> sheet(SheetMode_Printer, kOutput, WithValues({{c.key, c.stored}}), 15);
        sheet.Run([&](CPropOutPut&, HWND page) { EXPECT_EQ(Text(page, c.id), c.shown); }, PSBTN_CANCEL);
    }
}

} // namespace
