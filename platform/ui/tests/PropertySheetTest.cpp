// Property sheets over the system's sheet: lazy page creation, switching and refusing a switch, OK and
// Cancel, the sheet's own command routing and keyboard translation, tab texts.
#include "platform/ui/App.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/SampleSheet.h"
#include "platform/ui/test/ScriptedServices.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform::ui::test;

// Tab titles in page order; the fixture gives page i the title kTitles[i], and the tab-text test
// compares against them.
const std::string kTitles[] = {"\x97\x70\x8E\x86",         // 用紙
                               "\x8E\x64\x8F\xE3\x82\xB0", // 仕上げ
                               "\x89\xE6\x8E\xBF"};        // 画質

// Builds a sheet with three sample pages that share one log with the sheet, so events of the sheet
// and of every page appear in one order.
class Sheets : public ::testing::Test {
protected:
    // The sheet is given the title and the log; its own entries such as "sheet-ok" land in the
    // same log as the pages' entries.
    Sheets() : sheet("\x8F\xDA\x8D\xD7\x90\xDD\x92\xE8", &log) { // 詳細設定
        for (int i = 0; i < 3; ++i) {
            // Pages are numbered from 1 while Page() indexes from 0, so Page(1) logs entries such
            // as "init:2".
            pages.push_back(std::make_unique<CSamplePage>(i + 1, kTitles[i], &log));
            sheet.AddPage(pages.back().get());
        }
    }
    // Zero-based index into the pages in the order they were added to the sheet.
    CSamplePage& Page(int index) { return *pages[static_cast<std::size_t>(index)]; }
    // The log since the last call.
    std::vector<std::string> Events() {
        // Returns only the entries added since the previous call; tests call it and drop the
        // result to start afresh before an action.
        std::vector<std::string> events(log.begin() + static_cast<std::ptrdiff_t>(seen), log.end());
        seen = log.size();
        return events;
    }

    ScriptedServices services;
    std::vector<std::string> log;
    std::size_t seen = 0;
    // The pages are owned here; the sheet only receives raw pointers through AddPage.
    std::vector<std::unique_ptr<CSamplePage>> pages;
    // Declared last, so it is built after the log and the pages it refers to and destroyed before
    // them.
    CSampleSheet sheet;
};

TEST_F(Sheets, OnlyTheStartPageIsCreatedAndItsInitComesBeforeItsFirstActivation) {
    ModalScript script;
    script.Then([&](CWnd& modal) {
        EXPECT_EQ(&modal, &sheet);
        // DoModal has created only the start page by the first step: "init:1" strictly before
        // "set:1".
        EXPECT_EQ(Events(), (std::vector<std::string>{"init:1", "set:1"}));
        EXPECT_NE(Page(0).m_hWnd, nullptr);
        EXPECT_EQ(Page(1).m_hWnd, nullptr);
        EXPECT_EQ(Page(2).m_hWnd, nullptr);
        EXPECT_EQ(sheet.GetActivePage(), &Page(0));
        EXPECT_EQ(Page(0).GetSheet(), &sheet);
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Page 1 is the only page with a window, so it alone gets Cancel.
    EXPECT_EQ(Events(), std::vector<std::string>{"cancel:1"})
        << "Cancel reaches the pages that have a window";
    // Ending the run also destroys the pages' windows.
    EXPECT_EQ(Page(0).m_hWnd, nullptr);
}

TEST_F(Sheets, SwitchingLeavesTheOldPageFirstAndCreatesANewPageOnce) {
    ModalScript script;
    script.Then([&](CWnd&) {
        Events();
        EXPECT_TRUE(sheet.SetActivePage(1));
        // The old page is left before the new one exists; page 2 is created on this first visit.
        EXPECT_EQ(Events(), (std::vector<std::string>{"kill:1", "init:2", "set:2"}));
        EXPECT_TRUE(sheet.SetActivePage(0));
        // No "init:1" this time: a page already created is only activated again.
        EXPECT_EQ(Events(), (std::vector<std::string>{"kill:2", "set:1"}));
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 0);
        // The page that was left is hidden, not destroyed.
        EXPECT_FALSE(Page(1).IsWindowVisible());
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(Sheets, APageThatRefusesToBeLeftKeepsTheSheetOnIt) {
    // With the name required and empty, page 1 refuses to be left, shows an error box owned by the
    // sheet and puts the focus back on its name edit.
    Page(0).m_RequireName = true;
    // The answer is queued before the script because the box comes up during SetActivePage.
    services.AnswerMessageBox(IDOK);
    ModalScript script;
    script.Then([&](CWnd&) {
        Events();
        // Only "kill:1" is logged: the refusal stops the switch before the target is touched.
        EXPECT_FALSE(sheet.SetActivePage(1));
        EXPECT_EQ(Events(), std::vector<std::string>{"kill:1"});
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(Page(1).m_hWnd, nullptr) << "the refused target was never created";
        ASSERT_EQ(services.messageBoxes.size(), 1u);
        EXPECT_EQ(services.messageBoxes[0].style, static_cast<UINT>(MB_ICONERROR));
        EXPECT_EQ(services.messageBoxes[0].owner, sheet.m_hWnd) << "owned by the running sheet";
        EXPECT_TRUE(HasFocusUnlessInBackground(Page(0).GetDlgItemHandle(IDC_SAMPLE_NAME)));
        // The tab row follows: clicking another tab is refused the same way.
        services.AnswerMessageBox(IDOK);
        // Header of a TCN_SELCHANGING notification from the tab control, id 0x3020; a nonzero
        // reply vetoes the tab change, and the page is asked again, giving a second box.
        NMHDR change{sheet.GetTabControl()->m_hWnd, 0x3020, static_cast<UINT>(TCN_SELCHANGING)};
        EXPECT_NE(sheet.SendMessage(WM_NOTIFY, 0x3020, reinterpret_cast<LPARAM>(&change)), 0);
        EXPECT_EQ(services.messageBoxes.size(), 2u);

        // Once the name is filled the switch succeeds, and leaving the page has already read the
        // name into m_Values, before any OK.
        SetEditText(Page(0), IDC_SAMPLE_NAME, "ok");
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_EQ(Page(0).m_Values.name, "ok");
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(Sheets, APageThatRefusesActivationIsPassedOver) {
    // Page 2 refuses to become active; the system sheet then creates and activates page 3 instead,
    // giving active index 2.
    Page(1).m_RefuseActivation = true;
    ModalScript script;
    script.Then([&](CWnd&) {
        Events();
        sheet.SetActivePage(1);
        EXPECT_EQ(Events(), (std::vector<std::string>{"kill:1", "init:2", "set:2", "init:3", "set:3"}));
        EXPECT_EQ(sheet.GetActiveIndex(), 2) << "the system sheet moves on to the next page";
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(Sheets, OkLeavesTheCurrentPageThenAppliesEveryPageThatHasAWindow) {
    ModalScript script;
    script.Then([&](CWnd&) {
        SetEditText(Page(0), IDC_SAMPLE_NAME, "one");
        // These changes on page 1 are read when it is left by the switch below and again by its
        // OK.
        ClickButton(Page(0), IDC_SAMPLE_LANDSCAPE);
        ASSERT_TRUE(sheet.SetActivePage(1));
        SetEditText(Page(1), IDC_SAMPLE_NAME, "\x93\xF1"); // 二
        // Combo index 3 is expected to come back as size 3 and to count one selection change on
        // page 2.
        SelectComboIndex(Page(1), IDC_SAMPLE_SIZE, 3);
        ClickButton(Page(1), IDC_SAMPLE_DUPLEX);
        // Drops the earlier events, so only those of OK are compared after the run.
        Events();
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The sheet's own OK handler runs first, then the current page 2 is left, then every page with
    // a window is applied in page order: 1, then 2.
    EXPECT_EQ(Events(), (std::vector<std::string>{"sheet-ok", "kill:2", "ok:1", "ok:2"}));
    EXPECT_EQ(Page(0).m_Values.name, "one");
    EXPECT_EQ(Page(0).m_Values.orientation, 1);
    EXPECT_EQ(Page(1).m_Values.name, "\x93\xF1");
    EXPECT_EQ(Page(1).m_Values.size, 3);
    EXPECT_EQ(Page(1).m_Values.duplex, 1);
    EXPECT_EQ(Page(1).m_SelChanges, 1);
    // Page 3 was never created, so it got no OK and still has no window.
    EXPECT_EQ(Page(2).m_hWnd, nullptr);
}

TEST_F(Sheets, OkRefusedByTheCurrentPageKeepsTheSheetOpen) {
    // The current page refuses to be left, so OK stops after "kill:1": no page is applied and the
    // sheet stays open.
    Page(0).m_RequireName = true;
    services.AnswerMessageBox(IDOK);
    ModalScript script;
    script
        .Then([&](CWnd&) {
            Events();
            sheet.PressButton(PSBTN_OK);
        })
        .Then([&](CWnd& modal) {
            // The second step only runs because the refused OK left the sheet running.
            EXPECT_TRUE(modal.IsModalRunning());
            EXPECT_EQ(Events(), (std::vector<std::string>{"sheet-ok", "kill:1"}));
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            SetEditText(Page(0), IDC_SAMPLE_NAME, "named");
            ClickButton(sheet, IDOK);
        });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Events() in the second step returned the first attempt's entries, so these belong to the
    // second OK alone, which clicks the sheet's own OK button.
    EXPECT_EQ(Events(), (std::vector<std::string>{"sheet-ok", "kill:1", "ok:1"}));
    EXPECT_EQ(Page(0).m_Values.name, "named");
}

TEST_F(Sheets, TheSheetsCommandRoutingSeesOkFirstAndMayKeepTheSheetOpen) {
    // The sheet's own OK handler refuses the first OK; as it runs before the pages, the pages are
    // not asked at all.
    sheet.m_RefuseOkOnce = true;
    ModalScript script;
    script
        .Then([&](CWnd&) {
            Events();
            sheet.PressButton(PSBTN_OK);
        })
        .Then([&](CWnd& modal) {
            EXPECT_TRUE(modal.IsModalRunning());
            EXPECT_EQ(Events(), std::vector<std::string>{"sheet-ok"}) << "the pages were not asked";
            sheet.PressButton(PSBTN_OK);
        });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The second press goes through the sheet's handler and then on to page 1.
    EXPECT_EQ(Events(), (std::vector<std::string>{"sheet-ok", "kill:1", "ok:1"}));
}

TEST_F(Sheets, CancelAndClosingNeverApply) {
    // The same fixture sheet and pages run twice, once closed by the Cancel button and once by the
    // window's close command, with the same expectations.
    for (bool viaClose : {false, true}) {
        SCOPED_TRACE(viaClose);
        ModalScript script;
        script.Then([&](CWnd&) {
            // Makes page 3 exist, so Cancel reaches pages 1 and 3 but never page 2.
            ASSERT_TRUE(sheet.SetActivePage(2));
            SetEditText(Page(2), IDC_SAMPLE_NAME, "lost");
            Events();
            if (viaClose)
                sheet.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
            else
                ClickButton(sheet, IDCANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        // Page 2 never got a window, so it gets no Cancel.
        EXPECT_EQ(Events(), (std::vector<std::string>{"cancel:1", "cancel:3"}));
        EXPECT_EQ(Page(2).m_Values.name, "") << "nothing was read";
    }
}

TEST_F(Sheets, TabTextsAreThePageTitles) {
    ModalScript script;
    script.Then([&](CWnd&) {
        CTabCtrl* tab = sheet.GetTabControl();
        ASSERT_NE(tab, nullptr);
        // The tab control's id, 0x3020, is the id used when a tab notification is built by hand.
        EXPECT_EQ(tab->GetDlgCtrlID(), 0x3020);
        ASSERT_EQ(tab->GetItemCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tab->GetItemText(i), kTitles[i]);
        EXPECT_EQ(sheet.GetWindowText(), "\x8F\xDA\x8D\xD7\x90\xDD\x92\xE8");
        // Changing a live page's title changes its tab's text at once.
        Page(2).SetTitle("\x90\x56\x82\xB5\x82\xA2"); // 新しい
        EXPECT_EQ(tab->GetItemText(2), "\x90\x56\x82\xB5\x82\xA2");
        // An index past the three tabs gives an empty text.
        EXPECT_EQ(tab->GetItemText(7), "");
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(Sheets, KeysOfAPageReachTheSheetsPreTranslateMessage) {
    ModalScript script;
    script
        .Then([&](CWnd&) { ::PostMessageA(Page(0).GetDlgItemHandle(IDC_SAMPLE_NAME), WM_KEYDOWN, VK_F5, 0); })
        .Then([&](CWnd&) {
            // The key was aimed at a page's edit but is recorded by the sheet, with that edit as
            // the message's window.
            ASSERT_EQ(sheet.m_KeyMessages.size(), 1u);
            EXPECT_EQ(sheet.m_KeyMessages[0].hwnd, Page(0).GetDlgItemHandle(IDC_SAMPLE_NAME));
            // The sheet's dialog keys still work: Escape cancels.
            ::PostMessageA(Page(0).GetDlgItemHandle(IDC_SAMPLE_NAME), WM_KEYDOWN, VK_ESCAPE, 0);
        });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(Sheets, PagesGetPrivateMessagesAndTheirControlsNotifications) {
    ModalScript script;
    script
        .Then([&](CWnd&) {
            // The page's handler answers the sent private message: 41 gives 42.
            EXPECT_EQ(Page(0).SendMessage(UM_SAMPLE_PING, 41), 42);
            Page(0).PostMessage(UM_SAMPLE_APP);
            // A posted message is not handled yet within the same step.
            EXPECT_EQ(Page(0).m_AppMessages, 0);
        })
        .Then([&](CWnd&) {
            // Between steps the modal loop has dispatched the posted message to the page.
            EXPECT_EQ(Page(0).m_AppMessages, 1) << "posted: handled by the modal loop";
            ClickButton(Page(0), IDC_SAMPLE_DUPLEX);
            // The page's duplex handler disables its name edit.
            EXPECT_FALSE(::IsWindowEnabled(Page(0).GetDlgItemHandle(IDC_SAMPLE_NAME)));
            SelectComboIndex(Page(0), IDC_SAMPLE_SIZE, 1);
            EXPECT_EQ(Page(0).m_SelChanges, 1);
            // Selects the first child of the tree's root; the page logs "tree:" with its number 1
            // and the item's text.
            Page(0).m_Tree.SelectItem(Page(0).m_Tree.GetChildItem(Page(0).m_Tree.GetRootItem()));
            EXPECT_EQ(Page(0).m_Tree.GetItemText(Page(0).m_Tree.GetSelectedItem()),
                      "\x83\x54\x83\x43\x83\x59 : A4");
            EXPECT_EQ(log.back(), "tree:1:\x83\x54\x83\x43\x83\x59 : A4")
                << "the page gets the tree's notification";
            sheet.PressButton(PSBTN_CANCEL);
        });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(Sheets, SetModifiedEnablesApplyWhenTheSheetHasIt) {
    // Clearing this flag gives the sheet an Apply button, which has the id 0x3021.
    sheet.m_psh.dwFlags &= ~static_cast<DWORD>(PSH_NOAPPLYNOW);
    ModalScript script;
    script.Then([&](CWnd&) {
        HWND apply = sheet.GetDlgItemHandle(0x3021);
        ASSERT_NE(apply, nullptr);
        EXPECT_FALSE(::IsWindowEnabled(apply));
        // Apply stays disabled until a page reports a change.
        Page(0).SetModified(true);
        EXPECT_TRUE(::IsWindowEnabled(apply));
        Events();
        sheet.PressButton(PSBTN_APPLYNOW);
        // Apply leaves the page, applies it, then activates the same page again while the sheet
        // keeps running.
        EXPECT_EQ(Events(), (std::vector<std::string>{"kill:1", "ok:1", "set:1"}))
            << "Apply applies without closing, then the sheet activates the page again";
        EXPECT_TRUE(sheet.IsModalRunning());
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(Sheets, TheOwnerIsDisabledWhileTheSheetRuns) {
    CDialog owner;
    ASSERT_TRUE(owner.Create(IDD_SAMPLE_HOST));
    owner.ShowWindow(SW_SHOW);
    // The sheet shares the fixture's log; its page is numbered 9, so its entries cannot be
    // mistaken for the fixture pages'.
    CSampleSheet owned("owned", &log, &owner);
    CSamplePage page(9, "p", &log);
    owned.AddPage(&page);
    ModalScript script;
    script.Then([&](CWnd&) {
        EXPECT_FALSE(owner.IsWindowEnabled());
        EXPECT_EQ(::GetWindow(owned.m_hWnd, GW_OWNER), owner.m_hWnd);
        owned.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(owned.DoModal(), IDOK);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(Sheets, ASheetWithoutAParentIsOwnedByTheActiveWindowWhichItDisables) {
    CSampleDialog dialog;
    ModalScript script;
    script
        .Then([&](CWnd& modal) {
            EXPECT_EQ(&modal, &dialog);
            // The sheet's run, started inside the dialog's step, runs the next step in its own
            // loop and returns here once OK ends it.
            EXPECT_EQ(sheet.DoModal(), IDOK); // runs the next step
            EXPECT_TRUE(dialog.IsWindowEnabled());
        })
        .Then([&](CWnd&) {
            // Without a parent, the sheet is owned by the running dialog, which it disables until
            // it ends.
            EXPECT_EQ(::GetWindow(sheet.m_hWnd, GW_OWNER), dialog.m_hWnd);
            EXPECT_FALSE(dialog.IsWindowEnabled());
            sheet.PressButton(PSBTN_OK);
        })
        .Then([&](CWnd& modal) { ClickButton(modal, IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(Sheets, AModelessSheetWorksWithoutAModalLoop) {
    // Create builds the start page at once, with no loop, so "init:1" and "set:1" are already
    // logged.
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(Events(), (std::vector<std::string>{"init:1", "set:1"}));
    // The target can also be given as a page pointer; page 3 is created on this first visit.
    EXPECT_TRUE(sheet.SetActivePage(&Page(2)));
    EXPECT_EQ(Events(), (std::vector<std::string>{"kill:1", "init:3", "set:3"}));
    EXPECT_EQ(sheet.GetActivePage(), &Page(2));
    EXPECT_TRUE(sheet.DestroyWindow());
    EXPECT_EQ(Page(0).m_hWnd, nullptr);
    // Destroying the sheet also destroys the windows of the pages it had created.
    EXPECT_EQ(Page(2).m_hWnd, nullptr);
}

} // namespace

namespace {

// A sheet that finishes its window after the system's initialisation, as the settings sheet does.
class CFinishingSheet : public CSampleSheet {
public:
    using CSampleSheet::CSampleSheet;
    // Captured at the end of the base initialisation, so the test can check what existed at that
    // point.
    CWnd* pageAtInit = nullptr;
    bool pageHadWindow = false;
    // The base initialisation runs first; only after it are the active page and the tab control
    // looked up and changed.
    BOOL OnInitDialog() override {
        const BOOL result = CSampleSheet::OnInitDialog();
        pageAtInit = GetActivePage();
        pageHadWindow = pageAtInit != nullptr && pageAtInit->m_hWnd != nullptr;
        // The guard covers a missing tab control; here it is hidden and disabled, which the test
        // checks stays so during the run.
        if (CTabCtrl* tab = GetTabControl()) {
            tab->ShowWindow(SW_HIDE);
            tab->EnableWindow(false);
        }
        return result;
    }
};

TEST_F(Sheets, ADerivedSheetFinishesItsWindowAfterTheSystemsInitialisation) {
    CFinishingSheet finishing("finishing", &log);
    CSamplePage page(7, "p", &log);
    finishing.AddPage(&page);
    ModalScript script;
    script.Then([&](CWnd&) {
        EXPECT_EQ(finishing.pageAtInit, &page);
        // The start page already has a window once the base OnInitDialog has returned.
        EXPECT_TRUE(finishing.pageHadWindow) << "the start page exists once the base initialisation is done";
        EXPECT_FALSE(finishing.GetTabControl()->IsWindowVisible());
        finishing.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(finishing.DoModal(), IDCANCEL);
}

TEST_F(Sheets, ALeaveRequestSentStraightToThePageAnswersItsRefusal) {
    Page(0).m_RequireName = true;
    // One answer for the one refusal; the second request, made with the name filled in, shows no
    // box.
    services.AnswerMessageBox(IDOK);
    ModalScript script;
    script.Then([&](CWnd&) {
        // As the settings sheet asks its current page to be left without activating another.
        HWND current = reinterpret_cast<HWND>(sheet.SendMessage(PSM_GETCURRENTPAGEHWND));
        // The sheet's current-page message is expected to return the window of page 1.
        ASSERT_EQ(current, Page(0).m_hWnd);
        // Header of a PSN_KILLACTIVE notification whose sender is the sheet, with the sheet's own
        // control id.
        NMHDR leave{sheet.m_hWnd, static_cast<UINT_PTR>(::GetDlgCtrlID(sheet.m_hWnd)),
                    static_cast<UINT>(PSN_KILLACTIVE)};
        // A nonzero reply from the page means it refuses to be left while its name is empty.
        EXPECT_NE(::SendMessageA(current, WM_NOTIFY, leave.idFrom, reinterpret_cast<LPARAM>(&leave)), 0);
        SetEditText(Page(0), IDC_SAMPLE_NAME, "x");
        // With a name in the edit the same request is answered 0, allowing the page to be left.
        EXPECT_EQ(::SendMessageA(current, WM_NOTIFY, leave.idFrom, reinterpret_cast<LPARAM>(&leave)), 0);
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

} // namespace
