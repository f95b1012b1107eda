// The basic page on real controls under Wine: what a record shows, what the controls store, refusals with
// their messages, the duplex conflict questions, and the untouched-record rule in several sheet modes.
#include "../basic/PropBasic.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/PageResources.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "platform/Strings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace platform::ui::test;
using pagetest::PageSheet;
using pagetest::SameBytes;

// The page type that every PageSheet in these tests is built with, always together with
// SheetMode_Printer.
constexpr int kBasic = 36;

using namespace pagetest;

class BasicPage : public ::testing::Test {
protected:
    // Each test clears messageBoxes and queues answers through AnswerMessageBox before the page
    // acts, then reads the boxes shown, with their text and style, from this member.
    ScriptedServices services;
};

TEST_F(BasicPage, RecordShowsInTheControls) {
    struct Case {
        OptionKey key;
        const char* value;
        std::function<void(HWND)> check;
    };
    // Each case sets one key on an otherwise empty record, so only that key differs between cases.
    // For example, PG_NUMBR "0" and "-1" both show 1 copy, PG_RANGE "12" matches no row (selection
    // -1), and CL_CMODE "99" falls to row 0.
    const std::vector<Case> cases = {
        // The list is built once per window: the further modes, once offered, stay (so the row without them
        // comes first).
        {key::OUT_BOTH, "0",
         [](HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_BASIC_DUPLEX), 3);
             EXPECT_EQ(ComboSel(p, IDC_BASIC_DUPLEX), 0);
         }},
        {key::OUT_BOTH, "3",
         [](HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_BASIC_DUPLEX), 5);
             EXPECT_EQ(ComboSel(p, IDC_BASIC_DUPLEX), 3);
         }},
        {key::SP_SPOPT, "-1", [](HWND p) { EXPECT_EQ(Checked(p, IDC_BASIC_SPOOL_NONE), BST_CHECKED); }},
        {key::SP_SPOPT, "2", [](HWND p) { EXPECT_EQ(Checked(p, IDC_BASIC_SPOOL_ONLY), BST_CHECKED); }},
        {key::PG_NUMBR, "0", [](HWND p) { EXPECT_EQ(Text(p, IDC_BASIC_COPIES), "1"); }},
        {key::PG_NUMBR, "-1", [](HWND p) { EXPECT_EQ(Text(p, IDC_BASIC_COPIES), "1"); }},
        {key::PG_NUMBR, "250", [](HWND p) { EXPECT_EQ(Text(p, IDC_BASIC_COPIES), "250"); }},
        {key::OUT_COLT, "-1", [](HWND p) { EXPECT_EQ(Checked(p, IDC_BASIC_COLLATE), BST_UNCHECKED); }},
        {key::OUT_COLT, "1", [](HWND p) { EXPECT_EQ(Checked(p, IDC_BASIC_COLLATE), BST_CHECKED); }},
        {key::PG_RANGE, "1", [](HWND p) { EXPECT_FALSE(Enabled(p, IDC_BASIC_PAGELIST)); }},
        {key::PG_RANGE, "3",
         [](HWND p) {
             EXPECT_TRUE(Enabled(p, IDC_BASIC_PAGELIST));
             EXPECT_EQ(ComboSel(p, IDC_BASIC_RANGE), 3);
         }},
        {key::PG_RANGE, "12", [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_BASIC_RANGE), -1); }},
        {key::CL_CMODE, "99", [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_BASIC_COLOUR), 0); }},
        {key::ST_NAME, "",
         [](HWND p) { EXPECT_EQ(Text(p, IDC_BASIC_STOCK_EDIT), platform::LoadResString(18627)); }},
        {key::ST_NAME, "Stock A", [](HWND p) { EXPECT_EQ(Text(p, IDC_BASIC_STOCK_EDIT), "Stock A"); }},
    };
    // One sheet for every case, so the cases share one window and one duplex list, and their order
    // matters.
    PageSheet<CPropBasic> sheet(SheetMode_Printer, kBasic, ddb::CPrintOption{});
    int shown = 0;
    sheet.Run(
        [&](CPropBasic&, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.key) + "=" + c.value);
                ddb::CPrintOption record;
                SetOptionValue(&record, c.value, c.key);
                // Reload puts the case's record into the page already shown, without leaving it.
                sheet.Reload(record);
                c.check(page);
                ++shown;
            }
        },
        PSBTN_CANCEL);
    // Proves the callback ran for every case, since an empty or skipped run would pass every check
    // inside it.
    EXPECT_EQ(shown, static_cast<int>(cases.size()));
}

// "標準に戻す" then OK stores what the page shows, also for the lists whose entries the page computes (the
// duplex, spool and page-range values used to stay as they were while the lists showed the defaults).
TEST_F(BasicPage, RestoreDefaultsStoresWhatIsShown) {
    ddb::CPrintOption record;
    // The record starts from model 13 defaults, and then five keys are moved away from them, so a
    // restore that stores nothing would leave a visible difference.
    SetDefaultSettings(record, 13);
    for (const auto& [key, value] : {std::pair{key::OUT_BOTH, "2"},
                                     {key::PG_RANGE, "2"},
                                     {key::SP_SPOPT, "1"},
                                     {key::PG_NUMBR, "7"},
                                     {key::ST_NAME, "Stock A"}})
        SetOptionValue(&record, value, key);
    PageSheet<CPropBasic> sheet(SheetMode_Printer, kBasic, record);
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, 13);
    // The sheet's defaults are the same model 13 defaults, so after the restore the record must
    // match `defaults` key by key.
    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
    sheet.Run([&](CPropBasic&, HWND page) {
        ClickButton(page, IDC_BASIC_SPECIFY_COPIES); // copies given: OK keeps the copies shown
        ClickButton(page, IDC_PAGE_RESTORE_DEFAULTS);
        EXPECT_EQ(ComboSel(page, IDC_BASIC_DUPLEX), defaults.m_Record.OUT_BOTH);
        EXPECT_EQ(Checked(page, IDC_BASIC_SPOOL_NONE), BST_CHECKED);
    });
    // Compared as option text, so keys that are strings (ST_NAME) and numbers are checked the same
    // way.
    for (OptionKey key : {key::OUT_BOTH, key::PG_RANGE, key::SP_SPOPT, key::PG_NUMBR, key::ST_NAME})
        EXPECT_EQ(GetOptionValue(&sheet.Record(), key), GetOptionValue(&defaults, key)) << key;
}

TEST_F(BasicPage, SpoolOptionGovernsKeepingRipData) {
    ddb::CPrintOption record;
    // With SP_SPOPT 0 the keep-RIP box starts disabled. Choosing the spool-after button enables it
    // and stores 1. Ticking keep-RIP then stores SP_SPRIP 1.
    SetOptionValue(&record, "0", key::SP_SPOPT);
    PageSheet<CPropBasic> sheet(SheetMode_Printer, kBasic, record);
    sheet.Run([&](CPropBasic&, HWND page) {
        EXPECT_FALSE(Enabled(page, IDC_BASIC_KEEP_RIP));
        ClickButton(page, IDC_BASIC_SPOOL_AFTER);
        EXPECT_TRUE(Enabled(page, IDC_BASIC_KEEP_RIP));
        ClickButton(page, IDC_BASIC_KEEP_RIP);
    });
    EXPECT_EQ(sheet.Record().m_Record.SP_SPOPT, 1);
    EXPECT_EQ(sheet.Record().m_Record.SP_SPRIP, 1);
}

TEST_F(BasicPage, ControlsStoreIntoTheRecord) {
    ddb::CPrintOption record;
    // The record starts at the model 13 defaults, with a stock name and one stock attribute. The
    // attribute lets the test show that renaming the stock clears it.
    SetDefaultSettings(record, 13);
    SetOptionValue(&record, "Old", key::ST_NAME);
    SetOptionValue(&record, "red", key::ST_PPCCLR);
    PageSheet<CPropBasic> sheet(SheetMode_Printer, kBasic, record);
    sheet.Run([&](CPropBasic&, HWND page) {
        ClickButton(page, IDC_BASIC_SPECIFY_COPIES); // copies given: the edit is enabled and its copies kept
        SetEditText(page, IDC_BASIC_COPIES, "12");
        ClickButton(page, IDC_BASIC_COLLATE);
        SelectComboIndex(page, IDC_BASIC_RANGE, 1);
        SetEditText(page, IDC_BASIC_STOCK_EDIT, "New stock");
    });
    const ddb::PrintOptionRecord& r = sheet.Record().m_Record;
    EXPECT_EQ(r.PG_NUMBR, 12);
    // Collate is toggled from whatever the defaults held: a default of 1 must come back 0, and any
    // other value must come back 1.
    EXPECT_EQ(r.OUT_COLT, record.m_Record.OUT_COLT == 1 ? 0 : 1);
    EXPECT_EQ(r.PG_RANGE, 1);
    EXPECT_EQ(GetOptionValue(&sheet.Record(), key::ST_NAME), "New stock");
    EXPECT_EQ(GetOptionValue(&sheet.Record(), key::ST_PPCCLR), "") << "a new stock name resets the attributes";
}

TEST_F(BasicPage, RefusalsShowTheMessageAndKeepThePage) {
    struct Case {
        int range;
        const char* copies;
        const char* list;
        std::string message; // empty: accepted
    };
    const std::string caption = "{caption}"; // the page-list item's caption of the page-information file
    // Copies "0" is refused whatever the list holds. With range 3 the list is judged ("5-3" and
    // ",," are refused, "1,3,5-12" is taken). With range 0 the same bad lists pass.
    const std::vector<Case> cases = {
        {0, "0", "", "部数は1～9999を指定してください。"},
        {3, "5", ",,", caption + "の指定が正しくありません。"},
        {3, "5", "0,1", caption + "の指定が正しくありません。"},
        {3, "5", "-", caption + "の指定が正しくありません。"},
        {3, "5", "5-3", caption + "の指定が正しくありません。"},
        {3, "5", "", caption + "を入力してください。"},
        {3, "5", "1,3,5-12", ""},
        {3, "5", "1,3-5", ""},
        {0, "5", ",,", ""},
        {0, "5", "5-3", ""},
    };
    for (const Case& c : cases) {
        ddb::CPrintOption record;
        SetOptionValue(&record, std::to_string(c.range), key::PG_RANGE);
        // A new sheet per case, so each range starts from a freshly loaded page.
        PageSheet<CPropBasic> sheet(SheetMode_Printer, kBasic, record);
        services.messageBoxes.clear();
        // One OK is queued for the error box a refusal shows. Accepted cases never use it.
        services.AnswerMessageBox(IDOK);
        sheet.Run(
            [&](CPropBasic& basic, HWND page) {
                ClickButton(page, IDC_BASIC_SPECIFY_COPIES); // copies given: the edit is checked
                SetEditText(page, IDC_BASIC_COPIES, c.copies);
                // Only range 3 is typed key by key. For other ranges the text is set directly,
                // because the list is not judged there.
                if (c.range == 3)
                    SetEditText(page, IDC_BASIC_PAGELIST, c.list);
                else
                    ::SetDlgItemTextA(page, IDC_BASIC_PAGELIST, c.list);
                // LeavePage returns false when the page refuses to be left, and the page stays
                // shown.
                const bool left = sheet.LeavePage();
                EXPECT_EQ(left, c.message.empty()) << c.copies << " / " << c.list;
                if (!left) {
                    // A refusal puts the pending focus on the field at fault: the page list for
                    // messages that start with its caption, the copies edit otherwise.
                    EXPECT_EQ(basic.GetPendingFocus(),
                              c.message.starts_with(caption) ? IDC_BASIC_PAGELIST : IDC_BASIC_COPIES);
                }
                if (!c.message.empty()) {
                    ASSERT_EQ(services.messageBoxes.size(), 1u) << c.list;
                    // The expected message is turned into CP932 bytes, as the box text is compared
                    // byte for byte. The caption placeholder is then swapped for the caption the
                    // page gives its page-list item.
                    std::string expected = testsupport::Cp932(c.message);
                    if (expected.starts_with(caption))
                        expected.replace(0, caption.size(), basic.GetItemCaption(IDC_BASIC_PAGELIST));
                    EXPECT_EQ(services.messageBoxes[0].text, expected);
                    // Every refusal here must show the error icon.
                    EXPECT_NE(services.messageBoxes[0].style & MB_ICONERROR, 0u);
                }
            },
            PSBTN_CANCEL);
    }
}

TEST_F(BasicPage, DuplexConflictQuestionsBothAnswers) {
    struct Case {
        OptionKey typeKey; // the paper type that collides with duplex
        int answer;
        int duplexAfter; // what the record holds after OK
        bool typeChanged;
    };
    // OK keeps duplex 1 and adopts the defaults' paper type 1. Cancel puts duplex back to 0 and
    // keeps type 2. Both paper type keys are covered.
    const std::vector<Case> cases = {
        {key::PG_PTYPE, IDOK, 1, true},
        {key::PG_PTYPE, IDCANCEL, 0, false},
        {key::PG_PTYPEB, IDOK, 1, true},
        {key::PG_PTYPEB, IDCANCEL, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typeKey) + (c.answer == IDOK ? " OK" : " Cancel"));
        ddb::CPrintOption record;
        SetDefaultSettings(record, 13);
        SetOptionValue(&record, "0", key::OUT_BOTH);
        SetOptionValue(&record, "0", key::PG_ATSB); // the bypass tray has its own paper settings
        SetOptionValue(&record, "2", c.typeKey);
        PageSheet<CPropBasic> sheet(SheetMode_Printer, kBasic, record);
        ddb::PrintOptionRecord& defaults = sheet.Sheet().m_Defaults.m_Record;
        // The defaults copy the record, then differ only in paper types (1) and weight (3). This
        // way an adopted type or weight can be told apart from the record's own values.
        defaults = record.m_Record;
        defaults.PG_PTYPE = 1;
        defaults.PG_PTYPEB = 1;
        defaults.PG_MTWT = 3;
        services.messageBoxes.clear();
        services.AnswerMessageBox(c.answer);
        sheet.Run([&](CPropBasic& basic, HWND page) {
            // Choosing duplex row 1 must ask exactly one question, answered from the queued
            // answer.
            SelectComboIndex(page, IDC_BASIC_DUPLEX, 1);
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(ComboSel(page, IDC_BASIC_DUPLEX), c.answer == IDOK ? 1 : 0);
            if (c.answer != IDOK) {
                EXPECT_EQ(basic.GetPendingFocus(), IDC_BASIC_DUPLEX);
            }
        });
        // Read as option text and parsed, so PG_PTYPE and PG_PTYPEB are checked through one path.
        const int typeAfter = std::atoi(GetOptionValue(&sheet.Record(), c.typeKey).c_str());
        EXPECT_EQ(sheet.Record().m_Record.OUT_BOTH, c.duplexAfter);
        EXPECT_EQ(typeAfter, c.typeChanged ? 1 : 2) << "the paper type of the defaults is adopted";
        // The weight is checked only for PG_PTYPE accepted with OK, where 3 comes from the
        // defaults.
        if (c.answer == IDOK && std::string(c.typeKey) == key::PG_PTYPE) {
            EXPECT_EQ(sheet.Record().m_Record.PG_MTWT, 3) << "an adopted paper type takes the default weight";
        }
    }
}

// Leaving the page makes the colour mode the list shows the sheet's: the record's where the list has it,
// the first entry the list shows for a mode the model's list lacks (model 13 offers 1, 3, 4, 0). The record
// keeps its value on a visit.
TEST_F(BasicPage, LeavingMakesTheShownColourModeTheSheets) {
    struct Case {
        const char* stored;
        int sheetMode; // the sheet's colour mode once the page was left
    };
    // Modes the model lists keep their value ("3" gives 3, "0" gives 0). "2", "99" and "-1" are
    // not listed and give 1, the list's first entry.
    const std::vector<Case> cases = {{"3", 3}, {"0", 0}, {"2", 1}, {"99", 1}, {"-1", 1}};
    PageSheet<CPropBasic> sheet(SheetMode_Printer, kBasic, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropBasic&, HWND) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string("CL_CMODE ") + c.stored);
                const ddb::CPrintOption original = WithValues({{key::CL_CMODE, c.stored}});
                sheet.Reload(original);
                // Set to 7 first, so the check after LeavePage shows that leaving wrote the mode
                // and did not just keep it.
                sheet.Sheet().m_ColourMode = 7; // none of the model's modes
                ASSERT_TRUE(sheet.LeavePage());
                EXPECT_EQ(sheet.Sheet().m_ColourMode, c.sheetMode);
                // The page is shown again and confirmed. The record's CL_CMODE text must still
                // equal the original, so "99" stays "99" even though the sheet took 1.
                ASSERT_TRUE(sheet.ShowPage());
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(GetOptionValue(&sheet.Record(), key::CL_CMODE),
                          GetOptionValue(&original, key::CL_CMODE));
            }
            // Across all five cases, no question or refusal may be shown.
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// A printer mode refused at its APPE question shows the record's printer mode again, not the entry chosen
// before the refused one: model 15, printer mode 3, APPE; 7 chosen, then 4 and Cancel: the list shows 3 and
// OK stores 3.
TEST_F(BasicPage, PrinterModeRefusedAtItsApPEQuestionShowsTheRecords) {
    // Row indices come from the model 15 choice map. The asserts below stop the test if the map
    // lacks mode 7 or 4, because IndexOf would give no usable row.
    const sheet::ChoiceMap printerModes(key::CL_PMODE, 15);
    const int threeAt = printerModes.IndexOf(3), fourAt = printerModes.IndexOf(4),
              sevenAt = printerModes.IndexOf(7);
    ASSERT_EQ(printerModes.ValueAt(sevenAt), 7) << "model 15 offers printer mode 7";
    ASSERT_EQ(printerModes.ValueAt(fourAt), 4);
    ddb::CPrintOption record;
    SetDefaultSettings(record, 15);
    SetOptionValue(&record, "1", key::BS_RIPMODE);
    SetOptionValue(&record, "3", key::CL_PMODE);
    // The fourth argument builds the sheet for model 15 instead of the default model.
    PageSheet<CPropBasic> sheet(SheetMode_Printer, kBasic, record, 15);
    sheet.Run([&](CPropBasic& basic, HWND page) {
        ASSERT_EQ(ComboSel(page, IDC_BASIC_PMODE), threeAt);
        SelectComboIndex(page, IDC_BASIC_PMODE, sevenAt);
        EXPECT_TRUE(services.messageBoxes.empty()) << "printer mode 7 asks nothing";
        // Cancel is queued only after mode 7 was chosen, because 7 asks nothing. The one queued
        // answer must therefore go to mode 4's question.
        services.AnswerMessageBox(IDCANCEL);
        // Cleared so that the check after the refusal proves the refusal itself set the focus to
        // the printer-mode list.
        basic.ClearPendingFocus();
        SelectComboIndex(page, IDC_BASIC_PMODE, fourAt);
        ASSERT_EQ(services.messageBoxes.size(), 1u);
        EXPECT_EQ(ComboSel(page, IDC_BASIC_PMODE), threeAt);
        EXPECT_EQ(basic.GetPendingFocus(), IDC_BASIC_PMODE);
    });
    // The record keeps CL_PMODE 3 and BS_RIPMODE 1, so the earlier choice of 7 left no trace
    // either.
    EXPECT_EQ(sheet.Record().m_Record.CL_PMODE, 3);
    EXPECT_EQ(sheet.Record().m_Record.BS_RIPMODE, 1);
}

TEST_F(BasicPage, ColourModeApPEQuestionBothAnswers) {
    for (int answer : {IDOK, IDCANCEL}) {
        ddb::CPrintOption record;
        SetDefaultSettings(record, 13);
        SetOptionValue(&record, "1", key::BS_RIPMODE);
        PageSheet<CPropBasic> sheet(SheetMode_Printer, kBasic, record);
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        int fourAt = -1;
        sheet.Run([&](CPropBasic& basic, HWND page) {
            // The row index comes from the page's own list. If mode 4 is missing the callback
            // returns early, and the ASSERT_GE after Run reports it.
            fourAt = basic.RowList(IDC_BASIC_COLOUR).IndexOf(4);
            if (fourAt < 0)
                return;
            // Kept so that a Cancel can be shown to restore the earlier selection rather than some
            // fixed row.
            const int before = ComboSel(page, IDC_BASIC_COLOUR);
            SelectComboIndex(page, IDC_BASIC_COLOUR, fourAt);
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(ComboSel(page, IDC_BASIC_COLOUR), answer == IDOK ? fourAt : before);
        });
        ASSERT_GE(fourAt, 0) << "model 13 offers colour mode 4";
        // OK stores CL_CMODE 4 and clears BS_RIPMODE to 0. Cancel leaves CL_CMODE other than 4 and
        // BS_RIPMODE 1.
        EXPECT_EQ(sheet.Record().m_Record.CL_CMODE == 4, answer == IDOK);
        EXPECT_EQ(sheet.Record().m_Record.BS_RIPMODE, answer == IDOK ? 0 : 1);
    }
}

} // namespace
