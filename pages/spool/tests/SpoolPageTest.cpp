// The spool page on real controls under Wine: what a record shows, what the controls store, duplex values the
// list cannot show, the duplex questions against the paper with both answers, and the sheet's spool-option
// lock in the sheet modes with and without the force-write column.
#include "../PropSpool.h"
#include "../SpoolResources.h"
#include "../../basic/PropBasic.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/PageInfo.h"
#include "pages/PageResources.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

class SpoolPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(SpoolPage, RecordShowsInTheControls) {
    struct Case {
        OptionKey key;
        const char* value;
        std::function<void(HWND)> check;
    };
    const std::vector<Case> cases = {
        // The list is built once per window: the further modes, once offered, stay (so the rows without
        // them come first).
        {key::OUT_BOTH, "1",
         [](HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_SPOOL_DUPLEX), 3);
             EXPECT_EQ(ComboSel(p, IDC_SPOOL_DUPLEX), 1);
         }},
        {key::OUT_BOTH, "200",
         [](HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_SPOOL_DUPLEX), 3);
             EXPECT_EQ(ComboSel(p, IDC_SPOOL_DUPLEX), -1);
         }},
        {key::OUT_BOTH, "-1", [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_SPOOL_DUPLEX), -1); }},
        {key::OUT_BOTH, "4",
         [](HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_SPOOL_DUPLEX), 5);
             EXPECT_EQ(ComboSel(p, IDC_SPOOL_DUPLEX), 4);
         }},
        {key::SP_SPOPT, "-1",
         [](HWND p) {
             EXPECT_EQ(Checked(p, IDC_SPOOL_NONE), BST_CHECKED);
             EXPECT_EQ(Checked(p, IDC_SPOOL_ONLY), BST_UNCHECKED);
         }},
        {key::SP_SPOPT, "1", [](HWND p) { EXPECT_EQ(Checked(p, IDC_SPOOL_AFTER), BST_CHECKED); }},
        {key::SP_SPOPT, "2", [](HWND p) { EXPECT_EQ(Checked(p, IDC_SPOOL_ONLY), BST_CHECKED); }},
        {key::OUT_R180, "1", [](HWND p) { EXPECT_EQ(Checked(p, IDC_SPOOL_ROTATE180), BST_CHECKED); }},
        {key::OUT_R180, "0", [](HWND p) { EXPECT_EQ(Checked(p, IDC_SPOOL_ROTATE180), BST_UNCHECKED); }},
        {key::OUT_MIRRIMG, "1", [](HWND p) { EXPECT_EQ(Checked(p, IDC_SPOOL_MIRROR), BST_CHECKED); }},
        {key::OUT_MIRRIMG, "7", [](HWND p) { EXPECT_EQ(Checked(p, IDC_SPOOL_MIRROR), BST_UNCHECKED); }},
        {key::SP_SPRIP, "1", [](HWND p) { EXPECT_EQ(Checked(p, IDC_SPOOL_KEEP_RIP), BST_CHECKED); }},
        {key::SP_RCVCS, "1", [](HWND p) { EXPECT_EQ(Checked(p, IDC_SPOOL_RIP_AFTER_RECEIPT), BST_CHECKED); }},
        {key::SP_RCVCS, "-1",
         [](HWND p) { EXPECT_EQ(Checked(p, IDC_SPOOL_RIP_AFTER_RECEIPT), BST_UNCHECKED); }},
    };
    PageSheet<CPropSpool> sheet(SheetMode_Printer, PageType_Spool, ddb::CPrintOption{});
    int shown = 0;
    sheet.Run(
        [&](CPropSpool&, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.key) + "=" + c.value);
                ddb::CPrintOption record;
                SetOptionValue(&record, c.value, c.key);
                sheet.Reload(record);
                c.check(page);
                ++shown;
            }
        },
        PSBTN_CANCEL);
    EXPECT_EQ(shown, static_cast<int>(cases.size()));
}

TEST_F(SpoolPage, ControlsStoreIntoTheRecord) {
    const ddb::CPrintOption record = WithValues({{key::OUT_BOTH, "0"},
                                                 {key::SP_SPOPT, "0"},
                                                 {key::OUT_R180, "0"},
                                                 {key::OUT_MIRRIMG, "0"},
                                                 {key::SP_SPRIP, "0"},
                                                 {key::SP_RCVCS, "0"}});
    PageSheet<CPropSpool> sheet(SheetMode_Printer, PageType_Spool, record);
    sheet.Run([&](CPropSpool&, HWND page) {
        SelectComboIndex(page, IDC_SPOOL_DUPLEX, 2);
        ClickButton(page, IDC_SPOOL_ROTATE180);
        ClickButton(page, IDC_SPOOL_MIRROR);
        ClickButton(page, IDC_SPOOL_AFTER);
        ClickButton(page, IDC_SPOOL_KEEP_RIP);
        ClickButton(page, IDC_SPOOL_RIP_AFTER_RECEIPT);
    });
    const ddb::PrintOptionRecord& r = sheet.Record().m_Record;
    EXPECT_EQ(r.OUT_BOTH, 2);
    EXPECT_EQ(r.OUT_R180, 1);
    EXPECT_EQ(r.OUT_MIRRIMG, 1);
    EXPECT_EQ(r.SP_SPOPT, 1);
    EXPECT_EQ(r.SP_SPRIP, 1);
    EXPECT_EQ(r.SP_RCVCS, 1);
}

// Mended: a duplex the list cannot show (200, "ジョブ設定を使用") stays in the record when the page is stored
// with other changes; a further mode arriving after the page was first shown (another page set it) is shown
// and kept, the list offering it from then on; unset values are kept on a visit.
TEST_F(SpoolPage, DuplexTheListCannotShowIsKept) {
    struct Case {
        const char* duplex;
        int entries;
        int selected;
    };
    for (const Case& c : {Case{"200", 3, -1}, Case{"3", 5, 3}, Case{"-1", 3, -1}}) {
        SCOPED_TRACE(c.duplex);
        PageSheet<CPropSpool> sheet(SheetMode_Printer, PageType_Spool, WithValues({{key::OUT_BOTH, "1"}}));
        sheet.Run([&](CPropSpool&, HWND page) {
            EXPECT_EQ(ComboCount(page, IDC_SPOOL_DUPLEX), 3);
            ddb::CPrintOption later =
                WithValues({{key::OUT_BOTH, c.duplex}, {key::SP_SPOPT, "-1"}, {key::OUT_MIRRIMG, "0"}});
            ASSERT_TRUE(sheet.LeavePage());
            sheet.Load(later);
            ASSERT_TRUE(sheet.ShowPage());
            EXPECT_EQ(ComboCount(page, IDC_SPOOL_DUPLEX), c.entries);
            EXPECT_EQ(ComboSel(page, IDC_SPOOL_DUPLEX), c.selected);
            ClickButton(page, IDC_SPOOL_MIRROR);
        });
        EXPECT_EQ(GetOptionValue(&sheet.Record(), key::OUT_BOTH), c.duplex);
        EXPECT_EQ(sheet.Record().m_Record.SP_SPOPT, -1) << "shown as 保存しない, kept while untouched";
        EXPECT_EQ(sheet.Record().m_Record.OUT_MIRRIMG, 1);
    }
}

// The duplex against the front paper and then the back paper: OK adopts the default paper type (and the
// front's default weight), Cancel puts the previous duplex back with the pending focus and leaves the back
// paper unasked.
TEST_F(SpoolPage, DuplexQuestionsAgainstThePaperBothAnswers) {
    struct Case {
        const char* front; // paper types; 2 collides with duplex, 1 does not
        const char* back;
        int answer;
        std::size_t questions;
        int duplexAfter;
        int frontAfter;
        int backAfter;
    };
    const std::vector<Case> cases = {
        {"2", "1", IDOK, 1, 1, 1, 1},     {"2", "1", IDCANCEL, 1, 0, 2, 1}, {"1", "2", IDOK, 1, 1, 1, 1},
        {"1", "2", IDCANCEL, 1, 0, 1, 2}, {"2", "2", IDCANCEL, 1, 0, 2, 2}, {"2", "2", IDOK, 2, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.front) + "/" + c.back + (c.answer == IDOK ? " OK" : " Cancel"));
        const ddb::CPrintOption record = WithValues({{key::OUT_BOTH, "0"},
                                                     {key::PG_ATSB, "0"},
                                                     {key::PG_PTYPE, c.front},
                                                     {key::PG_PTYPEB, c.back},
                                                     {key::PG_MTWT, "1"}});
        PageSheet<CPropSpool> sheet(SheetMode_Printer, PageType_Spool, record);
        ddb::PrintOptionRecord& defaults = sheet.Sheet().m_Defaults.m_Record;
        defaults = record.m_Record;
        defaults.PG_PTYPE = 1;
        defaults.PG_PTYPEB = 1;
        defaults.PG_MTWT = 3;
        services.messageBoxes.clear();
        for (std::size_t i = 0; i < c.questions; ++i)
            services.AnswerMessageBox(c.answer);
        sheet.Run([&](CPropSpool& spool, HWND page) {
            SelectComboIndex(page, IDC_SPOOL_DUPLEX, 1);
            EXPECT_EQ(services.messageBoxes.size(), c.questions);
            EXPECT_EQ(ComboSel(page, IDC_SPOOL_DUPLEX), c.duplexAfter);
            if (c.answer != IDOK) {
                EXPECT_EQ(spool.GetPendingFocus(), IDC_SPOOL_DUPLEX);
            }
        });
        const ddb::PrintOptionRecord& r = sheet.Record().m_Record;
        EXPECT_EQ(r.OUT_BOTH, c.duplexAfter);
        EXPECT_EQ(r.PG_PTYPE, c.frontAfter);
        EXPECT_EQ(r.PG_PTYPEB, c.backAfter);
        EXPECT_EQ(r.PG_MTWT, c.answer == IDOK && std::string(c.front) == "2" ? 3 : 1)
            << "an adopted front paper type takes the default weight";
    }
}

// A page-information file like the printer's whose spool-option group carries both force-write columns, so
// that the template and build-option modes give it a box.
std::string PageInfoWithSpoolBoxes() {
    PageInfoEditor file = PageInfoEditor::Of(PageInfoCopy());
    file.SetItemCell(PageType_Spool, IDC_SPOOL_GROUP, PageInfoCell::TemplateCheckRef, "1");
    file.SetItemCell(PageType_Spool, IDC_SPOOL_GROUP, PageInfoCell::CommonCheckRef, "1");
    return file.Write("POptUI_PageInfo_SpoolBoxes");
}

// The sheet's spool-option lock keeps the three radios disabled after every refresh; in the force-write modes
// the group's box is hidden while the lock holds and shown without it.
TEST_F(SpoolPage, SpoolOptionLockDisablesTheRadiosAndHidesTheGroupBox) {
    const std::string pageInfo = PageInfoWithSpoolBoxes();
    for (SheetModeT mode :
         {SheetMode_Printer, SheetMode_TempEdit, SheetMode_BuildOpt, SheetMode_OneBitTemp}) {
        if (FindPageSlot(PageType_Spool, mode) < 0)
            continue;
        const bool column = mode != SheetMode_Printer;
        for (int locked : {0, 1}) {
            SCOPED_TRACE(std::to_string(mode) + (locked ? " locked" : " free"));
            PageSheet<CPropSpool> sheet(mode, PageType_Spool, WithValues({{key::SP_SPOPT, "1"}}), 13, pageInfo);
            sheet.Sheet().m_HostFlag3 = locked;
            sheet.Sheet().m_CheckState = 1;
            sheet.Run(
                [&](CPropSpool& spool, HWND page) {
                    for (int round = 0; round < 2; ++round) {
                        for (int id : {IDC_SPOOL_NONE, IDC_SPOOL_AFTER, IDC_SPOOL_ONLY})
                            EXPECT_EQ(Enabled(page, id), locked == 0) << id << " round " << round;
                        CForceWriteCheckBoxManager* box = spool.FindForceWriteCheckBox(IDC_SPOOL_FORCE_GROUP);
                        EXPECT_EQ(box != nullptr, column);
                        if (box != nullptr) {
                            EXPECT_EQ(box->GetCheckBox().IsWindowVisible() != FALSE, locked == 0);
                        }
                        ClickButton(page, IDC_SPOOL_MIRROR); // a change refreshes the page
                    }
                },
                PSBTN_CANCEL);
        }
    }
}

// The basic page shares the lock through the page base: its three radios stay disabled too.
TEST_F(SpoolPage, SpoolOptionLockHoldsOnTheBasicPage) {
    for (int locked : {0, 1}) {
        SCOPED_TRACE(locked);
        PageSheet<CPropBasic> sheet(SheetMode_Printer, PageType_Basic, WithValues({{key::SP_SPOPT, "1"}}));
        sheet.Sheet().m_HostFlag3 = locked;
        sheet.Run(
            [&](CPropBasic&, HWND page) {
                ClickButton(page, IDC_BASIC_COLLATE); // a change refreshes the page
                for (int id : {IDC_BASIC_SPOOL_NONE, IDC_BASIC_SPOOL_AFTER, IDC_BASIC_SPOOL_ONLY})
                    EXPECT_EQ(Enabled(page, id), locked == 0) << id;
            },
            PSBTN_CANCEL);
    }
}

// Before the page is left the duplex it would store is checked against the paper again: Cancel keeps the page
// with the record's duplex shown again and focused, OK lets it go with the default paper type adopted.
TEST_F(SpoolPage, LeavingChecksTheDuplexAgain) {
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
        const ddb::CPrintOption record =
            WithValues({{key::OUT_BOTH, "0"}, {key::PG_ATSB, "0"}, {key::PG_PTYPE, "2"}, {key::PG_PTYPEB, "1"}});
        PageSheet<CPropSpool> sheet(SheetMode_Printer, PageType_Spool, record);
        ddb::PrintOptionRecord& defaults = sheet.Sheet().m_Defaults.m_Record;
        defaults = record.m_Record;
        defaults.PG_PTYPE = 1;
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        sheet.Run(
            [&](CPropSpool& spool, HWND page) {
                // Selected without a change notification, so the change path has not asked yet.
                ::SendDlgItemMessageA(page, IDC_SPOOL_DUPLEX, CB_SETCURSEL, 1, 0);
                const bool left = sheet.LeavePage();
                EXPECT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_EQ(left, answer == IDOK);
                if (!left) {
                    EXPECT_EQ(ComboSel(page, IDC_SPOOL_DUPLEX), 0);
                    EXPECT_EQ(spool.GetPendingFocus(), IDC_SPOOL_DUPLEX);
                }
            },
            answer == IDOK ? PSBTN_OK : PSBTN_CANCEL);
        if (answer == IDOK) {
            EXPECT_EQ(sheet.Record().m_Record.OUT_BOTH, 1);
            EXPECT_EQ(sheet.Record().m_Record.PG_PTYPE, 1);
        }
    }
}

// Choosing another spool option while "プリントせずに保存する" is disabled clears its check before the page
// reads the radios back.
TEST_F(SpoolPage, DisabledKeepOnlyIsClearedByAnotherChoice) {
    PageSheet<CPropSpool> sheet(SheetMode_Printer, PageType_Spool, WithValues({{key::SP_SPOPT, "2"}}));
    sheet.Run([&](CPropSpool&, HWND page) {
        ::EnableWindow(::GetDlgItem(page, IDC_SPOOL_ONLY), FALSE);
        ::SendDlgItemMessageA(page, IDC_SPOOL_AFTER, BM_SETCHECK, BST_CHECKED, 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_SPOOL_AFTER, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_SPOOL_AFTER)));
        EXPECT_EQ(Checked(page, IDC_SPOOL_ONLY), BST_UNCHECKED);
    });
    EXPECT_EQ(sheet.Record().m_Record.SP_SPOPT, 1);
}

} // namespace
