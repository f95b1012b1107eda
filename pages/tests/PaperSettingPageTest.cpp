// The paper setting page on real controls under Wine: what a record shows, what the controls store, the
// numbers' refusals, a paper type choice against duplex, restore defaults and the bulk-edit store. Each
// table runs in one sheet.
#include "../paper/PropPaperSetting.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/ChoiceIndex.h"
#include "pages/PageResources.h"

#include "controls/ComboRules.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

// A null value: the stored value is checked apart.
using NullableValues = std::vector<std::pair<OptionKey, const char*>>;

// Factory defaults of printer model 13 with the values set.

class PaperSettingPage : public ::testing::Test {
protected:
    // ScriptedServices collects every message box the page raises and hands back the answers a
    // test queues; the tests clear its list before a step and count it afterwards.
    ScriptedServices services;
};

// All cases run inside one Run call on one sheet, which ends with Cancel; each case reloads its
// record and then checks the controls through a callback that gets the page object and its window.
TEST_F(PaperSettingPage, RecordShowsInTheControls) {
    struct Case {
        NullableValues record;
        std::function<void(CPropPaperSetting&, HWND)> check;
    };
    // The sheet starts from WithValues({}), and each case's values come on top of that, so a case
    // inherits nothing from the one before.
    const std::vector<Case> cases = {
        {{{key::PG_MTWTV, "30"}, {key::PG_MTSEQ, "1"}},
         [](CPropPaperSetting&, HWND p) {
             // A weight of 30, below the accepted 55 to 350, is expected to show as 55, the bottom
             // of the range.
             EXPECT_EQ(Text(p, IDC_PAPER_WEIGHT_VALUE), "55");
             // A sheet count of 1, below the accepted 2 to 255, is expected to show as 2.
             EXPECT_EQ(Text(p, IDC_PAPER_SHEETS), "2");
         }},
        {{{key::PG_MTWTV, "400"}, {key::PG_MTSEQ, "300"}},
         [](CPropPaperSetting&, HWND p) {
             EXPECT_EQ(Text(p, IDC_PAPER_WEIGHT_VALUE), "90") << "above the range shows 90, not 350";
             // A sheet count of 300, above 255, also shows as 2, the same as a count below the
             // range.
             EXPECT_EQ(Text(p, IDC_PAPER_SHEETS), "2");
         }},
        {{{key::PG_MTWTV, "120"}, {key::PG_MTSEQ, "7"}},
         [](CPropPaperSetting&, HWND p) {
             // Values inside both ranges show exactly as stored.
             EXPECT_EQ(Text(p, IDC_PAPER_WEIGHT_VALUE), "120");
             EXPECT_EQ(Text(p, IDC_PAPER_SHEETS), "7");
         }},
        {{{key::PG_DUPBF, "4"}},
         [](CPropPaperSetting&, HWND p) {
             // The manual duplex list has five entries, so a stored 4 selects the last one; the
             // next case's 11 matches no entry and leaves the list with no selection (-1).
             EXPECT_EQ(ComboCount(p, IDC_PAPER_MANUAL_DUPLEX), 5);
             EXPECT_EQ(ComboSel(p, IDC_PAPER_MANUAL_DUPLEX), 4);
             EXPECT_EQ(ComboCount(p, IDC_PAPER_TAB), 0) << "the tab-paper list stays empty";
         }},
        {{{key::PG_DUPBF, "11"}},
         [](CPropPaperSetting&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_PAPER_MANUAL_DUPLEX), -1); }},
        {{{key::PG_PTYPE, "999"}, {key::PG_PTYPEB, "999"}},
         [](CPropPaperSetting&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_PAPER_TYPE), 0) << "an unknown paper type shows the first entry";
             // The bypass tray's list follows the same rule for its own unknown 999.
             EXPECT_EQ(ComboSel(p, IDC_PAPER_BYPASS_TYPE), 0);
         }},
        {{{key::PG_PTYPE, "1"}, {key::PG_MTWT, "3"}},
         [](CPropPaperSetting& page, HWND p) {
             // The expected weight list comes from the same call the page offers, for model 13 and
             // paper type 1, the type this record stores.
             OptionValueList weights;
             GetPaperWeightChoices(weights, 13, 1);
             EXPECT_EQ(ComboCount(p, IDC_PAPER_WEIGHT), static_cast<int>(weights.size()))
                 << "the weights of the record's paper type";
             const bool listed = std::find(weights.begin(), weights.end(), 3) != weights.end();
             // The expected weight is 3 if that list holds it, else the list's first value, or -1
             // when the list is empty.
             EXPECT_EQ(page.RowValue(IDC_PAPER_WEIGHT), listed ? 3 : weights.empty() ? -1 : weights[0]);
         }},
        {{{key::PG_ATSB, "1"}},
         [](CPropPaperSetting&, HWND p) { EXPECT_EQ(Checked(p, IDC_PAPER_APPLY_TO_BYPASS), BST_CHECKED); }},
    };
    PageSheet<CPropPaperSetting> sheet(SheetMode_Printer, PageType_PaperSetting, WithValues({}));
    // Counts the cases the callback ran, so the check after Run fails if the callback stopped
    // early or never ran.
    int shown = 0;
    sheet.Run(
        [&](CPropPaperSetting& page, HWND window) {
            for (const Case& c : cases) {
                // The trace names only the record's first key and value, which is enough to tell
                // the cases apart.
                SCOPED_TRACE(std::string(c.record[0].first) + "=" + c.record[0].second);
                sheet.Reload(WithValues(c.record));
                c.check(page, window);
                ++shown;
            }
        },
        PSBTN_CANCEL);
    EXPECT_EQ(shown, static_cast<int>(cases.size()));
}

// Each case loads a record, works one control as a user would, confirms the sheet and reads the
// stored keys back from the sheet's record.
TEST_F(PaperSettingPage, ControlActionsStoreIntoTheRecord) {
    struct Case {
        const char* name;
        NullableValues record;
        std::function<void(HWND)> act;
        // A null value means the stored value is compared apart from the table.
        NullableValues stored;
    };
    const std::vector<Case> cases = {
        {"preprinted",
         {{key::PG_MTPRT, "0"}},
         [](HWND p) { SelectComboIndex(p, IDC_PAPER_PREPRINT, 1); },
         {{key::PG_MTPRT, "1"}}},
        {"punched holes",
         {{key::PG_MTDP, "0"}},
         [](HWND p) { SelectComboIndex(p, IDC_PAPER_PUNCH, 3); },
         {{key::PG_MTDP, "3"}}},
        {"manual duplex",
         {{key::PG_DUPBF, "0"}},
         [](HWND p) { SelectComboIndex(p, IDC_PAPER_MANUAL_DUPLEX, 2); },
         {{key::PG_DUPBF, "2"}}},
        {"apply to bypass",
         {{key::PG_ATSB, "0"}},
         [](HWND p) { ClickButton(p, IDC_PAPER_APPLY_TO_BYPASS); },
         {{key::PG_ATSB, "1"}}},
        {"sheets per set",
         {{key::PG_MTSEQ, "2"}},
         [](HWND p) { SetEditText(p, IDC_PAPER_SHEETS, "12"); },
         {{key::PG_MTSEQ, "12"}}},
        {"bypass colour",
         {{key::PG_PPCLB, "-1"}},
         [](HWND p) { SelectComboIndex(p, IDC_PAPER_BYPASS_COLOUR, 1); },
         {{key::PG_PPCLB, nullptr}}},
    };
    PageSheet<CPropPaperSetting> sheet(SheetMode_Printer, PageType_PaperSetting, WithValues({}));
    sheet.Run(
        [&](CPropPaperSetting&, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(WithValues(c.record));
                c.act(page);
                // Asserted, because a refused confirmation would leave the record as loaded and
                // the checks below would compare the old values.
                ASSERT_TRUE(sheet.Confirm());
                for (const auto& [key, value] : c.stored) {
                    if (value != nullptr) {
                        // GetOptionValue reads the stored option back as text, so it compares
                        // directly with the case's string.
                        EXPECT_EQ(GetOptionValue(&sheet.Record(), key), value) << key;
                    } else { // the colour code of the chosen entry, as the automatic tray's colour has it
                        // The expected code comes from ValueAt_PG_PPCL with model 13 and list
                        // position 1, the same position SelectComboIndex chose above.
                        EXPECT_EQ(sheet.Record().m_Record.PG_PPCLB, pages::ValueAt_PG_PPCL(13, -1, 1));
                    }
                }
            }
        },
        PSBTN_CANCEL);
    // No action in the table may raise a box, including on Confirm.
    EXPECT_TRUE(services.messageBoxes.empty());
}

// The sheets per set outside 2 to 255 is refused with its message and the focus on its edit.
TEST_F(PaperSettingPage, NumbersOutsideTheirRangeAreRefused) {
    struct Case {
        int controlId;
        const char* text;
        std::string message; // empty: accepted
    };
    // Each range is tried one past both ends, which must be refused, and at its upper end, which
    // must be accepted.
    const std::vector<Case> cases = {
        {IDC_PAPER_SHEETS, "256", "1組の枚数は、2～255を指定してください。"},
        {IDC_PAPER_SHEETS, "1", "1組の枚数は、2～255を指定してください。"},
        {IDC_PAPER_SHEETS, "255", ""},
        {IDC_PAPER_WEIGHT_VALUE, "351", "用紙坪量は、55～350を指定してください。"},
        {IDC_PAPER_WEIGHT_VALUE, "54", "用紙坪量は、55～350を指定してください。"},
        {IDC_PAPER_WEIGHT_VALUE, "350", ""},
    };
    PageSheet<CPropPaperSetting> sheet(SheetMode_Printer, PageType_PaperSetting, WithValues({}));
    sheet.Run(
        [&](CPropPaperSetting& page, HWND window) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::to_string(c.controlId) + " " + c.text);
                // Reloading an empty record resets both edits, so a refused text from the previous
                // case does not stay in the control.
                sheet.Reload(WithValues({}));
                const HWND edit = ::GetDlgItem(window, c.controlId);
                // A hidden or disabled edit still gets the text, but leaving must succeed; the
                // page is then shown again for the next case.
                if (!::IsWindowVisible(edit) || !::IsWindowEnabled(edit)) {
                    // Not shown by this page-information file: never checked.
                    ::SetDlgItemTextA(window, c.controlId, c.text);
                    EXPECT_TRUE(sheet.LeavePage());
                    ASSERT_TRUE(sheet.ShowPage());
                    continue;
                }
                // The list is emptied and one OK queued so the refusal box closes and exactly its
                // text can be checked.
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDOK);
                SetEditText(window, c.controlId, c.text);
                // Cleared first so that the pending focus read afterwards can only come from this
                // refusal.
                page.ClearPendingFocus();
                const bool left = sheet.LeavePage();
                // Leaving must succeed exactly when the case expects no message.
                EXPECT_EQ(left, c.message.empty());
                if (left) {
                    // Shown again after a successful leave so the next case works on live
                    // controls.
                    ASSERT_TRUE(sheet.ShowPage());
                    continue;
                }
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                // The expected text is compared in its Cp932 form, the encoding the box text is
                // checked in.
                EXPECT_EQ(services.messageBoxes[0].text, testsupport::Cp932(c.message));
                // The refused edit is recorded as the control to get the focus back.
                EXPECT_EQ(page.GetPendingFocus(), c.controlId);
            }
        },
        PSBTN_CANCEL);
}

// The printer profile names custom paper types ("CustomPaperName3" is paper type 22) in both paper type
// lists; an empty entry keeps the catalog's text.
TEST_F(PaperSettingPage, ProfileNamesCustomPaperTypes) {
    // The profile is written with CRLF line endings; the empty CustomPaperName4 entry is the
    // unnamed case.
    std::string profile;
    for (const char* line : {"PrinterName=test", "CustomPaperName3=Special stock", "CustomPaperName4="})
        profile += std::string(line) + "\r\n";
    ASSERT_TRUE(testsupport::WriteAll(testsupport::TestTempDir() + "\\paper_setting.cps", profile));
    PageSheet<CPropPaperSetting> sheet(SheetMode_Printer, PageType_PaperSetting, WithValues({}));
    // The sheet's profile settings point at the written file before Run shows the page.
    sheet.Sheet().m_ProfileEnabled = 1;
    sheet.Sheet().m_ProfileFolder = testsupport::TestTempDir();
    sheet.Sheet().m_ProfileName = "paper_setting.cps";
    // Reads a list entry's text by position with CB_GETLBTEXT into a zeroed 256-byte buffer.
    const auto entry = [](HWND page, int id, int index) {
        char text[256] = {};
        ::SendDlgItemMessageA(page, id, CB_GETLBTEXT, static_cast<WPARAM>(index),
                              reinterpret_cast<LPARAM>(text));
        return std::string(text);
    };
    sheet.Run(
        [&](CPropPaperSetting& paper, HWND page) {
            const sheet::ValueList& types = paper.RowList(IDC_PAPER_TYPE);
            // IndexOf gives a position in the page's paper type list; a negative value means the
            // type is not offered.
            const int named = types.IndexOf(22);
            const int unnamed = types.IndexOf(23);
            ASSERT_GE(named, 0) << "model 13 offers the custom paper types";
            // Both lists are read at positions taken from the IDC_PAPER_TYPE list, so the bypass
            // list must hold the types in the same order.
            for (int id : {IDC_PAPER_TYPE, IDC_PAPER_BYPASS_TYPE}) {
                EXPECT_EQ(entry(page, id, named), "Special stock") << id;
                // Type 23 is checked only if offered: its text must be the catalog text in
                // types.texts and must not be empty.
                if (unnamed >= 0) {
                    EXPECT_EQ(entry(page, id, unnamed), types.texts[static_cast<std::size_t>(unnamed)]);
                    EXPECT_NE(entry(page, id, unnamed), "");
                }
            }
        },
        PSBTN_CANCEL);
}

// A paper type that cannot be printed on both sides, offered by model 13.
int CollidingPaperType() {
    // The candidates are tried in order, and the first one that model 13's paper setting list
    // holds is returned.
    for (int type : {2, 3, 4, 5, 6, 7, 8, 9, 19, 37, 41, 255, 261, 271, 272, 286}) {
        int found = 0;
        // Only the found flag is used; the returned position is ignored.
        pages::IndexOf_PG_PTYPE_PaperSetting(13, type, &found);
        if (found != 0)
            return type;
    }
    // -1 when no candidate is offered, which the callers assert against.
    return -1;
}

// Choosing a paper type writes its default weight and checks the type against duplex: OK changes duplex,
// Cancel puts back the type, its weight list and the weight the record had.
TEST_F(PaperSettingPage, PaperTypeAgainstDuplexBothAnswers) {
    const int collidingType = CollidingPaperType();
    ASSERT_GE(collidingType, 0);
    // The record prints both sides (OUT_BOTH 1) with paper type 1 and weight 3, so choosing the
    // colliding type must raise the duplex question.
    const ddb::CPrintOption original =
        WithValues({{key::OUT_BOTH, "1"}, {key::PG_PTYPE, "1"}, {key::PG_MTWT, "3"}, {key::PG_ATSB, "0"}});
    PageSheet<CPropPaperSetting> sheet(SheetMode_Printer, PageType_PaperSetting, original);
    sheet.Run(
        [&](CPropPaperSetting& paper, HWND page) {
            // Both answers run in one sheet; each pass reloads the original record and resets the
            // defaults first.
            for (int answer : {IDOK, IDCANCEL}) {
                SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
                sheet.Reload(original);
                sheet.Sheet().m_Defaults.m_Record = original.m_Record;
                // The defaults match the record except that OUT_BOTH is 0, so the duplex value OK
                // takes from the defaults shows up as a change.
                sheet.Sheet().m_Defaults.m_Record.OUT_BOTH = 0;
                services.messageBoxes.clear();
                services.AnswerMessageBox(answer);
                const int at = paper.RowList(IDC_PAPER_TYPE).IndexOf(collidingType);
                // The type position and the weight count are saved before the choice, so Cancel
                // can be checked against them.
                const int typeBefore = ComboSel(page, IDC_PAPER_TYPE);
                const int weightsBefore = ComboCount(page, IDC_PAPER_WEIGHT);
                paper.ClearPendingFocus();
                SelectComboIndex(page, IDC_PAPER_TYPE, at);
                // One choice of type asks exactly one question.
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                if (answer == IDOK) {
                    EXPECT_EQ(ComboSel(page, IDC_PAPER_TYPE), at);
                } else {
                    EXPECT_EQ(ComboSel(page, IDC_PAPER_TYPE), typeBefore);
                    EXPECT_EQ(ComboCount(page, IDC_PAPER_WEIGHT), weightsBefore)
                        << "weights of the restored type";
                    EXPECT_EQ(paper.GetPendingFocus(), IDC_PAPER_TYPE);
                }
                ASSERT_TRUE(sheet.Confirm());
                const ddb::PrintOptionRecord& r = sheet.Record().m_Record;
                if (answer == IDOK) {
                    EXPECT_EQ(r.PG_PTYPE, collidingType);
                    EXPECT_EQ(r.OUT_BOTH, 0) << "duplex takes the defaults' value";
                    // The stored weight becomes the colliding type's default weight for model 13,
                    // not the 3 the record had.
                    EXPECT_EQ(r.PG_MTWT, GetDefaultPaperWeight(collidingType, 13));
                } else {
                    EXPECT_EQ(r.PG_PTYPE, 1);
                    EXPECT_EQ(r.PG_MTWT, 3) << "the refused type's weight is not kept";
                    EXPECT_EQ(r.OUT_BOTH, 1);
                }
            }
        },
        PSBTN_CANCEL);
}

// A weight chosen while the tray's paper type stands against duplex asks the type's question first; Cancel
// puts back only the type list (to the record's type), the weight chosen stays and is stored once the type's
// question is agreed to on leaving.
TEST_F(PaperSettingPage, WeightKeptWhenItsPaperTypeQuestionIsCancelled) {
    const int collidingType = CollidingPaperType();
    ASSERT_GE(collidingType, 0);
    // The record already holds the colliding type with its default weight, so only choosing a
    // weight can raise the type's question.
    ddb::CPrintOption original = WithValues({{key::OUT_BOTH, "1"}, {key::PG_ATSB, "0"}});
    original.m_Record.PG_PTYPE = collidingType;
    original.m_Record.PG_MTWT = GetDefaultPaperWeight(collidingType, 13);
    PageSheet<CPropPaperSetting> sheet(SheetMode_Printer, PageType_PaperSetting, original);
    sheet.Sheet().m_Defaults.m_Record = original.m_Record;
    sheet.Sheet().m_Defaults.m_Record.OUT_BOTH = 0;
    int chosenWeight = -1;
    sheet.Run([&](CPropPaperSetting& paper, HWND page) {
        const sheet::ValueList& weights = paper.RowList(IDC_PAPER_WEIGHT);
        // At least two weights are needed so there is a weight other than the shown one to pick.
        ASSERT_GE(weights.Count(), 2) << "the colliding type offers a choice of weights";
        const int shown = ComboSel(page, IDC_PAPER_WEIGHT);
        // Picks position 1 when position 0 is shown, and position 0 otherwise.
        const int other = shown == 0 ? 1 : 0;
        chosenWeight = weights.values[static_cast<std::size_t>(other)];
        const int type = ComboSel(page, IDC_PAPER_TYPE);
        // The first question, raised by the weight choice, is answered Cancel.
        services.AnswerMessageBox(IDCANCEL);
        paper.ClearPendingFocus();
        SelectComboIndex(page, IDC_PAPER_WEIGHT, other);
        ASSERT_EQ(services.messageBoxes.size(), 1u) << "the paper type's question";
        EXPECT_EQ(ComboSel(page, IDC_PAPER_WEIGHT), other) << "the weight chosen stays";
        EXPECT_EQ(ComboSel(page, IDC_PAPER_TYPE), type);
        EXPECT_EQ(paper.GetPendingFocus(), IDC_PAPER_TYPE);
        services.AnswerMessageBox(IDOK); // leaving asks the type's question again
    });
    // Two boxes in all: one on choosing the weight and one on leaving.
    EXPECT_EQ(services.messageBoxes.size(), 2u);
    EXPECT_EQ(sheet.Record().m_Record.PG_MTWT, chosenWeight);
    EXPECT_EQ(sheet.Record().m_Record.PG_PTYPE, collidingType);
    EXPECT_EQ(sheet.Record().m_Record.OUT_BOTH, 0);
}

// "標準に戻す" then OK stores what the page shows: the manual duplex, the weight lists and colours the page
// used to keep itself took no default (PG_DUPBF stayed as it was).
TEST_F(PaperSettingPage, RestoreDefaultsStoresWhatIsShown) {
    // Six values are stored; after restoring defaults and leaving, each stored value must equal
    // the defaults' value for that key.
    const NullableValues values = {{key::PG_DUPBF, "3"}, {key::PG_MTPRT, "1"},   {key::PG_MTDP, "2"},
                                   {key::PG_MTSEQ, "9"}, {key::PG_MTWTV, "200"}, {key::PG_PPCLB, "2"}};
    PageSheet<CPropPaperSetting> sheet(SheetMode_Printer, PageType_PaperSetting, WithValues(values));
    const ddb::CPrintOption defaults = WithValues({});
    // The defaults are WithValues({}), so the expected values are the record's values with nothing
    // set over them.
    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
    sheet.Run([&](CPropPaperSetting&, HWND page) {
        ClickButton(page, IDC_PAGE_RESTORE_DEFAULTS);
        // The manual duplex list shows the defaults' value directly after the click, before
        // anything is stored.
        EXPECT_EQ(ComboSel(page, IDC_PAPER_MANUAL_DUPLEX), defaults.m_Record.PG_DUPBF);
    });
    for (const auto& entry : values)
        EXPECT_EQ(GetOptionValue(&sheet.Record(), entry.first), GetOptionValue(&defaults, entry.first))
            << entry.first;
}

// The bulk-edit store writes the automatic tray's type, weight and colour (whatever the check column says)
// and nothing else.
TEST_F(PaperSettingPage, BulkEditStoreWritesTheAutomaticTrayPaperOnly) {
    // Shown and target differ in PG_MTPRT and PG_DUPBF, so if the store wrote either key, the
    // checks at the end would catch it.
    ddb::CPrintOption shown = WithValues({{key::PG_MTPRT, "1"}, {key::PG_DUPBF, "2"}});
    PageSheet<CPropPaperSetting> sheet(SheetMode_JobBulkEdit, PageType_PaperSetting, shown);
    ddb::CPrintOption target = WithValues({{key::PG_MTPRT, "0"}, {key::PG_DUPBF, "0"}});
    int type = -1;
    int weight = -1;
    int colour = -1;
    sheet.Run(
        [&](CPropPaperSetting& page, HWND) {
            // The page shows the last paper type and colour, the job holds the first.
            const sheet::ValueList& types = page.RowList(IDC_PAPER_TYPE);
            const sheet::ValueList& colours = page.RowList(IDC_PAPER_COLOUR);
            // At least two entries each, so that the first and the last values sit at different
            // positions.
            ASSERT_GE(types.Count(), 2);
            ASSERT_GE(colours.Count(), 2);
            shown.m_Record.PG_PTYPE = types.values.back();
            shown.m_Record.PG_PPCL = colours.values.back();
            target.m_Record.PG_PTYPE = types.values.front();
            target.m_Record.PG_PPCL = colours.values.front();
            // A weight of -5 is a value the store must overwrite with the page's weight.
            target.m_Record.PG_MTWT = -5;
            // Reloading with the last type and colour makes the page show values that differ from
            // the target's first ones.
            sheet.Reload(shown);
            type = page.RowValue(IDC_PAPER_TYPE);
            weight = page.RowValue(IDC_PAPER_WEIGHT);
            colour = page.RowValue(IDC_PAPER_COLOUR);
            // The store writes into the separate target record, not into the sheet's own record.
            page.StoreCheckedToRecord(&target);
        },
        PSBTN_CANCEL);
    // The page showed the type that was reloaded, and the store wrote that type into the target.
    EXPECT_EQ(type, shown.m_Record.PG_PTYPE);
    EXPECT_EQ(target.m_Record.PG_PTYPE, type);
    EXPECT_EQ(target.m_Record.PG_MTWT, weight);
    EXPECT_EQ(target.m_Record.PG_PPCL, colour);
    // The two values the page showed as 1 and 2 stay at the target's 0.
    EXPECT_EQ(target.m_Record.PG_MTPRT, 0);
    EXPECT_EQ(target.m_Record.PG_DUPBF, 0);
}

} // namespace
