// The mixed-size page on real controls under Wine: what the packed word shows, the word stored from the
// controls, the paired size, and the switch's conflict checks with both answers. One sheet per table.
#include "../MixSizeResources.h"
#include "../PropMixSize.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/PageInfo.h"
#include "pages/MixedSize.h"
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

// Builds the record from key values, then sets the packed mixed-size word directly, since the page
// reads and writes its five fields only through that word.
ddb::CPrintOption RecordOf(std::uint32_t word,
                           std::initializer_list<std::pair<OptionKey, const char*>> values = {}) {
    ddb::CPrintOption record = WithValues(values);
    record.m_Record.m_SmxWord = word;
    return record;
}

class MixSizePage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// Word in -> control states; an untouched OK keeps the word (-1 stays -1, not the packed defaults).
TEST_F(MixSizePage, WordShowsInTheControls) {
    // Each case gives the expected list index of every field and the paired size text shown beside
    // the first size.
    struct Case {
        std::uint32_t word;
        int check, size, orientation, mixedOrientation, rotation;
        const char* paired;
    };
    // An all-ones word (-1) shows every field as not set: the box unticked, each list at its first
    // entry, and A4 as the first size's partner. A packed size code missing from the list shows at
    // index 0.
    const std::vector<Case> cases = {
        {0xFFFFFFFFu, 0, 0, 0, 0, 0, "A4"},
        {264201u, 1, 1, 0, 1, 0, "A3"},
        {25301041u, 1, 4, 1, 0, 3, "11x17"},
        {pages::PackMixedSize({1, 3, 1, 2, 2}), 1, 0, 0, 1, 2, "A4"}, // size 3 is not listed: "A3"
        {pages::PackMixedSize({1, 6, 2, 2, 1}), 1, 3, 1, 1, 1, "B4"},
    };
    PageSheet<CPropMixSize> sheet(SheetMode_Printer, PageType_MixSize, RecordOf(0xFFFFFFFFu));
    sheet.Run(
        [&](CPropMixSize&, HWND p) {
            // The lists hold six first sizes, two entries for each orientation and four rotations;
            // every case index stays inside them.
            EXPECT_EQ(ComboCount(p, IDC_MIX_FIRST_SIZE), 6);
            EXPECT_EQ(ComboCount(p, IDC_MIX_FIRST_ORIENTATION), 2);
            EXPECT_EQ(ComboCount(p, IDC_MIX_OTHER_ORIENTATION), 2);
            EXPECT_EQ(ComboCount(p, IDC_MIX_ROTATION), 4);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.word);
                const ddb::CPrintOption original = RecordOf(c.word);
                sheet.Reload(original);
                EXPECT_EQ(Checked(p, IDC_MIX_PRINT), c.check);
                EXPECT_EQ(ComboSel(p, IDC_MIX_FIRST_SIZE), c.size);
                EXPECT_EQ(ComboSel(p, IDC_MIX_FIRST_ORIENTATION), c.orientation);
                EXPECT_EQ(ComboSel(p, IDC_MIX_OTHER_ORIENTATION), c.mixedOrientation);
                EXPECT_EQ(ComboSel(p, IDC_MIX_ROTATION), c.rotation);
                EXPECT_EQ(Text(p, IDC_MIX_OTHER_SIZE), c.paired);
                // Confirming without touching a control writes nothing, so the record stays
                // byte-equal to what was loaded, -1 included.
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), original)) << "an untouched page keeps the word";
            }
        },
        PSBTN_CANCEL);
}

// Control action -> word out: a change of any field writes the whole word from what the page shows.
TEST_F(MixSizePage, ChangesWriteTheWholeWord) {
    // stored is the whole word expected after Confirm. It is built by PackMixedSize from switch,
    // size code, first orientation, other orientation and rotation values, not from list indexes.
    struct Case {
        const char* name;
        std::uint32_t word;
        std::function<void(HWND)> act;
        std::uint32_t stored;
        const char* paired;
    };
    // From -1, index 3 stores size code 6. The untouched fields take the values their first
    // entries stand for, and the switch is 0 because the box shows unticked.
    const std::vector<Case> cases = {
        {"B5 first from nothing set", 0xFFFFFFFFu, [](HWND p) { SelectComboIndex(p, IDC_MIX_FIRST_SIZE, 3); },
         pages::PackMixedSize({0, 6, 1, 1, 0}), "B4"},
        {"11x17 first", 264201u, [](HWND p) { SelectComboIndex(p, IDC_MIX_FIRST_SIZE, 5); },
         pages::PackMixedSize({1, 16, 1, 2, 0}), "8.5x11"},
        {"rotation both", 264201u, [](HWND p) { SelectComboIndex(p, IDC_MIX_ROTATION, 3); },
         pages::PackMixedSize({1, 2, 1, 2, 3}), "A3"},
        {"other pages portrait", 25301041u, [](HWND p) { SelectComboIndex(p, IDC_MIX_OTHER_ORIENTATION, 1); },
         pages::PackMixedSize({1, 12, 2, 2, 3}), "11x17"},
        {"switch off", 264201u, [](HWND p) { ClickButton(p, IDC_MIX_PRINT); },
         pages::PackMixedSize({0, 2, 1, 2, 0}), "A3"},
    };
    PageSheet<CPropMixSize> sheet(SheetMode_Printer, PageType_MixSize, RecordOf(0xFFFFFFFFu));
    sheet.Run(
        [&](CPropMixSize&, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                // With paper size and staple at 0, the switch checks run at the click and on leave
                // are expected to raise no message.
                sheet.Reload(RecordOf(c.word, {{key::PG_PSIZE, "0"}, {key::OUT_STPL, "0"}}));
                c.act(p);
                // Lets the control notifications reach the page, so the rows are read and the
                // paired size refreshed before it is compared.
                PumpMessages();
                EXPECT_EQ(Text(p, IDC_MIX_OTHER_SIZE), c.paired);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(sheet.Record().m_Record.m_SmxWord, c.stored);
            }
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// Switching mixed sizes on against a paper size: refused, the box goes back (focused), the size stays;
// agreed, the size takes the defaults record's value and the box stays on.
TEST_F(MixSizePage, SwitchIsCheckedAgainstThePaperSize) {
    PageSheet<CPropMixSize> sheet(SheetMode_Printer, PageType_MixSize, RecordOf(0xFFFFFFFFu));
    sheet.Run(
        [&](CPropMixSize& page, HWND p) {
            // Cancel runs first, then OK, each from a freshly reloaded record; the OK case is
            // never confirmed and is dropped by the sheet's final cancel.
            for (int answer : {IDCANCEL, IDOK}) {
                SCOPED_TRACE(answer);
                // The switch starts off with paper size 2 and staple, punch and fold at 0, so
                // ticking it meets only the paper-size clash and raises exactly one message.
                const ddb::CPrintOption original =
                    RecordOf(pages::PackMixedSize({0, 2, 1, 2, 0}),
                             {{key::PG_PSIZE, "2"}, {key::OUT_STPL, "0"}, {key::OUT_PNCH, "0"}, {key::OUT_FOLD, "0"}});
                sheet.Reload(original);
                services.messageBoxes.clear();
                services.AnswerMessageBox(answer);
                ClickButton(p, IDC_MIX_PRINT);
                PumpMessages();
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                // OK keeps the tick, while Cancel puts the box back unticked.
                EXPECT_EQ(Checked(p, IDC_MIX_PRINT), answer == IDOK ? 1 : 0);
                // An agreed conflict change lands in the sheet's working option before any
                // Confirm, so the paper size is read there.
                const ddb::CPrintOption& working = sheet.Sheet().m_WorkingOption;
                if (answer == IDOK) {
                    EXPECT_NE(sheet::RecordInt(working, key::PG_PSIZE), 2);
                } else {
                    // When refused, focus is pending on the switch and the paper size is
                    // unchanged; confirming then leaves the record byte-equal to the one loaded.
                    EXPECT_EQ(page.GetPendingFocus(), IDC_MIX_PRINT);
                    EXPECT_EQ(sheet::RecordInt(working, key::PG_PSIZE), 2);
                    ASSERT_TRUE(sheet.Confirm());
                    EXPECT_TRUE(SameBytes(sheet.Record(), original));
                }
            }
        },
        PSBTN_CANCEL);
}

} // namespace
