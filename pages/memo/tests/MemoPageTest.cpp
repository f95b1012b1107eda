// The memo page on real controls under Wine, each case table in one sheet: what a record shows, what the
// controls store (the comment cut at a character boundary), values the page cannot show kept on a visit, and
// the comment check with its message and focus.
#include "../PropMemo.h"
#include "sheet/pagetest/PageSheet.h"

#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

// These start values have the memo switch ticked and are used by every store case except the one
// that ticks the switch itself.
const Values kMemoOn = {{key::SP_MEMO, "1"}};

// The fixture holds the scripted services, which record each message box and give it its scripted
// answer; the tests read messageBoxes to see whether a check refused.
class MemoPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(MemoPage, RecordShowsInTheControls) {
    struct Case {
        Values values;
        int kind;
        int colour;
    };
    // Stored kind values 1 to 13 show at their value minus one, and colours 0 to 7 show at their
    // own index. Values outside a list ("0" and "14" for kind, "-1" and "8" for colour) show its
    // first entry.
    const std::vector<Case> cases = {
        {{{key::SP_MEMOT, "1"}, {key::MEMO_CLR, "0"}}, 0, 0},   {{{key::SP_MEMOT, "3"}, {key::MEMO_CLR, "7"}}, 2, 7},
        {{{key::SP_MEMOT, "13"}, {key::MEMO_CLR, "2"}}, 12, 2}, {{{key::SP_MEMOT, "0"}, {key::MEMO_CLR, "-1"}}, 0, 0},
        {{{key::SP_MEMOT, "14"}, {key::MEMO_CLR, "8"}}, 0, 0},
    };
    // One sheet serves the whole table: each case reloads its record instead of opening a new
    // page.
    PageSheet<CPropMemo> sheet(SheetMode_Printer, PageType_Memo, WithValues({}));
    sheet.Run(
        [&](CPropMemo&, HWND page) {
            // There are 13 kinds and 8 colours, so "13" is the last kind, while "14" and "8" lie
            // past the lists.
            EXPECT_EQ(ComboCount(page, IDC_MEMO_KIND), 13);
            EXPECT_EQ(ComboCount(page, IDC_MEMO_COLOUR), 8);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.values[0].second + "/" + c.values[1].second);
                sheet.Reload(WithValues(c.values));
                EXPECT_EQ(ComboSel(page, IDC_MEMO_KIND), c.kind);
                EXPECT_EQ(ComboSel(page, IDC_MEMO_COLOUR), c.colour);
            }
            // Kind value "3" lands on index 2, the comment entry, and colour 0 on the first
            // colour; both are checked by their shown texts in the page's code page.
            sheet.Reload(WithValues({{key::SP_MEMOT, "3"}, {key::MEMO_CLR, "0"}}));
            EXPECT_EQ(Text(page, IDC_MEMO_KIND), testsupport::Cp932("コメント"));
            EXPECT_EQ(Text(page, IDC_MEMO_COLOUR), testsupport::Cp932("黒"));
            sheet.Reload(WithValues({{key::SP_MEMO, "1"}, {key::MEMO_OVR, "1"}, {key::MEMO_CMT, "Hello"}}));
            EXPECT_EQ(Checked(page, IDC_MEMO_ON), BST_CHECKED);
            EXPECT_EQ(Checked(page, IDC_MEMO_OVERWRITE), BST_CHECKED);
            EXPECT_EQ(Text(page, IDC_MEMO_COMMENT), "Hello");
        },
        PSBTN_CANCEL);
}

TEST_F(MemoPage, ControlsStoreAndUntouchedValuesStay) {
    // The character is two bytes in the page's code page. After 63 'a' it would take bytes 64 and
    // 65, past the limit, so it is left out whole; after 62 'a' it ends exactly at byte 64 and
    // fits.
    const std::string kanji = testsupport::Cp932("漢");
    // Each case loads its start values, runs its action and compares the stored keys. "custom 1"
    // at index 3 stores "4" because kind values run one above their index.
    const std::vector<StoreCase> cases = {
        {"memo on", {}, [](HWND p) { ClickButton(p, IDC_MEMO_ON); }, {{key::SP_MEMO, "1"}}},
        {"custom 1", kMemoOn, [](HWND p) { SelectComboIndex(p, IDC_MEMO_KIND, 3); }, {{key::SP_MEMOT, "4"}}},
        {"colour", kMemoOn, [](HWND p) { SelectComboIndex(p, IDC_MEMO_COLOUR, 6); }, {{key::MEMO_CLR, "6"}}},
        {"overwrite", kMemoOn, [](HWND p) { ClickButton(p, IDC_MEMO_OVERWRITE); }, {{key::MEMO_OVR, "1"}}},
        {"comment",
         kMemoOn,
         [](HWND p) { SetEditText(p, IDC_MEMO_COMMENT, "note"); },
         {{key::MEMO_CMT, "note"}}},
        // A double-byte character that would cross the 64-byte limit is left out whole.
        {"comment at the limit",
         kMemoOn,
         [&](HWND p) { ::SetDlgItemTextA(p, IDC_MEMO_COMMENT, (std::string(63, 'a') + kanji).c_str()); },
         {{key::MEMO_CMT, std::string(63, 'a')}}},
        {"comment of 62 bytes and a kanji",
         kMemoOn,
         [&](HWND p) { ::SetDlgItemTextA(p, IDC_MEMO_COMMENT, (std::string(62, 'a') + kanji).c_str()); },
         {{key::MEMO_CMT, std::string(62, 'a') + kanji}}},
        // Shown as the first entries: kept while their lists are not touched.
        {"untouched odd values",
         {{key::SP_MEMOT, "0"}, {key::MEMO_CLR, "8"}},
         [](HWND) {},
         {{key::SP_MEMOT, "0"}, {key::MEMO_CLR, "8"}}},
        {"untouched unset values",
         {{key::SP_MEMOT, "14"}, {key::MEMO_CLR, "-1"}},
         [](HWND) {},
         {{key::SP_MEMOT, "14"}, {key::MEMO_CLR, "-1"}}},
    };
    PageSheet<CPropMemo> sheet(SheetMode_Printer, PageType_Memo, WithValues({}));
    sheet.Run(
        [&](CPropMemo&, HWND page) {
            RunStoreCases(sheet, page, cases, StoredAsT::Text);
            // No store case may raise a message box, neither the cut at the limit nor the odd
            // values kept untouched.
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// The comment must be entered for the kind "コメント" (index 2) while its edit is enabled, and for any kind
// while the sheet's no-check mode marks the edit.
TEST_F(MemoPage, CommentCheck) {
    // disable forces the edit's enabled state after the rules have run; noCheckFlag marks the
    // comment key and turns on the sheet's no-check mode together; accepted is whether Confirm
    // leaves the page.
    struct Case {
        const char* name;
        int kindIndex;
        std::string comment;
        bool disable;
        bool noCheckFlag;
        bool accepted;
    };
    // Only two cases are refused: the comment kind with an empty, enabled edit, and the marked key
    // in no-check mode, even for the colour patch. An empty comment for another kind or in a
    // disabled edit passes.
    const std::vector<Case> cases = {
        {"comment kind, empty", 2, "", false, false, false},
        {"comment kind, entered", 2, "x", false, false, true},
        {"custom 1, empty", 3, "", false, false, true},
        {"colour patch, empty", 0, "", false, false, true},
        {"comment kind, empty, edit disabled", 2, "", true, false, true},
        {"colour patch, empty, marked in no-check mode", 0, "", false, true, false},
    };
    PageSheet<CPropMemo> sheet(SheetMode_Printer, PageType_Memo, WithValues({}));
    sheet.Run(
        [&](CPropMemo& memo, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                // Every case starts from kind value "1" and comment "old", so a refused page can
                // be seen to leave the stored comment as it was.
                ddb::CPrintOption record =
                    WithValues({{key::SP_MEMO, "1"}, {key::SP_MEMOT, "1"}, {key::MEMO_CMT, "old"}});
                // Flag 2 on the comment key, together with m_NoConflictCheck, is what makes the
                // colour-patch case refused.
                if (c.noCheckFlag)
                    SetOptionFlag(&record, key::MEMO_CMT, 2);
                // The mode is set before the reload and cleared right after Confirm, so it never
                // reaches the next case or the final cancel.
                sheet.Sheet().m_NoConflictCheck = c.noCheckFlag ? 1 : 0;
                sheet.Reload(record);
                // Selecting the kind lets the page's rules run; for index 2 they enable the
                // comment edit.
                SelectComboIndex(page, IDC_MEMO_KIND, c.kindIndex);
                if (c.kindIndex == 2) {
                    EXPECT_TRUE(Enabled(page, IDC_MEMO_COMMENT))
                        << "the rules enable the comment for its kind";
                }
                // The page's own rule is tested on the edit as shown enabled (or disabled) by the case.
                ::EnableWindow(::GetDlgItem(page, IDC_MEMO_COMMENT), c.disable ? FALSE : TRUE);
                SetEditText(page, IDC_MEMO_COMMENT, c.comment);
                // Each case starts with no recorded boxes. Answering OK lets a refusal's message
                // close without a user.
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDOK);
                const bool left = sheet.Confirm();
                sheet.Sheet().m_NoConflictCheck = 0;
                EXPECT_EQ(left, c.accepted);
                if (left) {
                    EXPECT_TRUE(services.messageBoxes.empty());
                    // An accepted page stores the edit's text over "old", an empty comment
                    // included.
                    EXPECT_EQ(GetOptionValue(&sheet.Record(), key::MEMO_CMT), c.comment);
                } else {
                    // Refused checks the message text and that focus is pending on the comment
                    // edit.
                    ASSERT_TRUE(Refused(services, memo, testsupport::Cp932("コメントを入力してください。"),
                                        IDC_MEMO_COMMENT));
                    EXPECT_EQ(GetOptionValue(&sheet.Record(), key::MEMO_CMT), "old")
                        << "a refused page stores nothing";
                }
                ::EnableWindow(::GetDlgItem(page, IDC_MEMO_COMMENT), TRUE);
            }
        },
        PSBTN_CANCEL);
}

} // namespace
