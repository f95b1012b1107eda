// Dialogs: modal runs in our own loop driven by a script, modeless child panes, in-memory templates.
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/SampleSheet.h"
#include "platform/ui/test/ScriptedServices.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui::test;

// Each test gets its own ScriptedServices; tests that expect a message box queue its answer
// through it beforehand and read the recorded boxes back from it afterwards.
class Dialogs : public ::testing::Test {
protected:
    ScriptedServices services;
};

// Members set before DoModal must appear in the controls by the first script step, and the
// controls' final state must be read back into the members only when the run ends with OK.
TEST_F(Dialogs, ModalDialogShowsItsMembersAndReadsThemBackOnOk) {
    CSampleDialog dialog;
    // With orientation 2 the test expects the auto radio button to be checked; clicking landscape
    // later turns orientation into 1.
    dialog.m_Values.name = "old";
    dialog.m_Values.size = 1;
    dialog.m_Values.orientation = 2;
    // The steps run in order inside the modal loop, each receiving the window that is modal at
    // that moment, so the OK click in the second step comes after all changes made in the first.
    ModalScript script;
    script
        .Then([&](CWnd& modal) {
            EXPECT_EQ(&modal, &dialog);
            EXPECT_EQ(dialog.m_Log.front(), "init") << "OnInitDialog ran before the first step";
            EXPECT_EQ(ItemText(modal, IDC_SAMPLE_NAME), "old");
            // The combo's selected index mirrors m_Values.size directly: 1 in, and index 2 chosen
            // below reads back as size 2.
            EXPECT_EQ(dialog.m_Size.GetCurSel(), 1);
            EXPECT_EQ(modal.IsDlgButtonChecked(IDC_SAMPLE_AUTO), static_cast<UINT>(BST_CHECKED));
            SetEditText(modal, IDC_SAMPLE_NAME, "\x90\x56\x82\xB5\x82\xA2"); // 新しい
            SelectComboIndex(modal, IDC_SAMPLE_SIZE, 2);
            ClickButton(modal, IDC_SAMPLE_DUPLEX);
            ClickButton(modal, IDC_SAMPLE_LANDSCAPE);
            // Selecting the root item produces the last entry of the expected log, after the size
            // and duplex entries.
            dialog.m_Tree.SelectItem(dialog.m_Tree.GetRootItem());
            // The list selection is read into m_ListIndex, a member outside m_Values, which must
            // still be 1 after the run.
            SelectListIndex(modal, IDC_SAMPLE_LIST, 1);
        })
        .Then([&](CWnd& modal) { ClickButton(modal, IDOK); });

    // DoModal returns the id of the button that ended the run.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "the window is gone after the modal run";
    EXPECT_EQ(dialog.m_Values.name, "\x90\x56\x82\xB5\x82\xA2");
    EXPECT_EQ(dialog.m_Values.size, 2);
    // A single click on the duplex box is expected to turn duplex into 1.
    EXPECT_EQ(dialog.m_Values.duplex, 1);
    EXPECT_EQ(dialog.m_Values.orientation, 1);
    EXPECT_EQ(dialog.m_ListIndex, 1);
    // The first change is the initial exchange showing "old".
    EXPECT_EQ(dialog.m_Log, (std::vector<std::string>{"init", "name-changed", "name-changed", "size:2",
                                                      "duplex:1", "tree:\x97\x70\x8E\x86"}));
}

TEST_F(Dialogs, CancelEndsWithoutReadingTheControls) {
    CSampleDialog dialog;
    dialog.m_Values.name = "keep";
    ModalScript script;
    script.Then([&](CWnd& modal) {
        // The edit is changed before Cancel, so a surviving "keep" proves that Cancel exchanged
        // nothing back into the members.
        SetEditText(modal, IDC_SAMPLE_NAME, "changed");
        ClickButton(modal, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_Values.name, "keep");
}

// A value that does not parse makes OK show an exclamation box owned by the dialog, move the focus
// to the failing control and keep the loop running; a corrected value then ends the run.
TEST_F(Dialogs, OkWithAFailingExchangeTellsTheUserAndKeepsTheDialogOpen) {
    CSampleDialog dialog;
    // The answer is queued before the run because the box comes up inside the OK click of the
    // first step.
    services.AnswerMessageBox(IDOK);
    ModalScript script;
    script
        .Then([&](CWnd& modal) {
            SetEditText(modal, IDC_SAMPLE_COPIES, "3x");
            ClickButton(modal, IDOK);
        })
        .Then([&](CWnd& modal) {
            // This step can only run because the failed OK left the modal loop going.
            EXPECT_TRUE(modal.IsModalRunning());
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(services.messageBoxes[0].text, platform::LoadResString(platform::ui::IdsParseInteger));
            EXPECT_EQ(services.messageBoxes[0].style, static_cast<UINT>(MB_ICONEXCLAMATION));
            EXPECT_EQ(services.messageBoxes[0].owner, modal.m_hWnd);
            EXPECT_EQ(modal.GetExchangeFailedControl(), IDC_SAMPLE_COPIES);
            EXPECT_TRUE(HasFocusUnlessInBackground(modal.GetDlgItemHandle(IDC_SAMPLE_COPIES)));
            // Surrounding spaces are accepted: " 3 " parses to copies 3.
            SetEditText(modal, IDC_SAMPLE_COPIES, " 3 ");
            ClickButton(modal, IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_Values.copies, 3);
}

// Records F5 key-downs and consumes them by returning true; every other message goes to the base,
// so the dialog's normal keys such as Escape keep working.
class CKeyWatchingDialog : public CSampleDialog {
public:
    std::vector<WPARAM> keys;
    bool PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_F5) {
            keys.push_back(msg->wParam);
            return true;
        }
        return CSampleDialog::PreTranslateMessage(msg);
    }
};

// A key aimed at a child control, not at the dialog itself, must still pass through the dialog's
// PreTranslateMessage inside the modal loop.
TEST_F(Dialogs, TheModalLoopLetsTheDialogTranslateKeysBeforeTheyAreDispatched) {
    CKeyWatchingDialog dialog;
    ModalScript script;
    script
        .Then([&](CWnd& modal) {
            // The key is posted rather than sent, so it goes through the loop's message queue
            // where translation happens; the next step then sees its effect.
            HWND edit = modal.GetDlgItemHandle(IDC_SAMPLE_NAME);
            ::PostMessageA(edit, WM_KEYDOWN, VK_F5, 0);
        })
        .Then([&](CWnd& modal) {
            EXPECT_EQ(dialog.keys.size(), 1u);
            // The dialog's own keyboard handling still runs: Escape cancels.
            ::PostMessageA(modal.GetDlgItemHandle(IDC_SAMPLE_NAME), WM_KEYDOWN, VK_ESCAPE, 0);
        });
    // Escape, left to the base, ends the run with IDCANCEL.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(Dialogs, EndDialogEndsTheRunWithItsValue) {
    CSampleDialog dialog;
    ModalScript script;
    // Any value passed to EndDialog, here 42, becomes DoModal's result, not only IDOK or IDCANCEL.
    script.Then([&](CWnd&) { dialog.EndDialog(42); });
    EXPECT_EQ(dialog.DoModal(), 42);
}

TEST_F(Dialogs, DialogThatEndsItselfWhileStartingNeverWaits) {
    // A dialog with nothing to ask (a choice of one) ends in OnInitDialog; no script step is given, so a
    // loop that ran would fail the test.
    class EndsAtOnce : public CSampleDialog {
    public:
        // The base runs first so the controls are set up, then EndDialog is called before any loop
        // has started; DoModal must return 7 at once.
        BOOL OnInitDialog() override {
            CSampleDialog::OnInitDialog();
            EndDialog(7);
            return FALSE;
        }
    } dialog;
    EXPECT_EQ(dialog.DoModal(), 7);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

// Two nested runs: the inner DoModal, called from the outer run's first step, runs the script's
// second step in its own loop and returns into the first step; the third step then runs back in
// the outer loop.
TEST_F(Dialogs, TheOwnerIsDisabledWhileTheDialogRunsAndTheLoopsNest) {
    CDialog owner;
    ASSERT_TRUE(owner.Create(IDD_SAMPLE_HOST));
    owner.ShowWindow(SW_SHOW);
    // The explicit parent becomes the owner, which stays disabled while the outer dialog runs.
    CSampleDialog outer(&owner);
    CSampleDialog inner(&outer);
    int innerResult = 0;
    ModalScript script;
    script
        .Then([&](CWnd& modal) {
            EXPECT_EQ(&modal, &outer);
            EXPECT_FALSE(owner.IsWindowEnabled());
            EXPECT_EQ(::GetWindow(outer.m_hWnd, GW_OWNER), owner.m_hWnd);
            // This call blocks until the inner dialog ends, so the checks after it see the state
            // after the inner run.
            innerResult = static_cast<int>(inner.DoModal()); // runs the next two steps
            EXPECT_TRUE(outer.IsWindowEnabled()) << "the inner dialog gave its owner back";
            // Once the inner run ends, the current modal window goes back to the outer dialog, as
            // with a stack.
            EXPECT_EQ(platform::ui::GetCurrentModalWindow(), &outer);
        })
        .Then([&](CWnd& modal) {
            EXPECT_EQ(&modal, &inner);
            EXPECT_FALSE(outer.IsWindowEnabled());
            EXPECT_EQ(platform::ui::GetCurrentModalWindow(), &inner);
            ClickButton(modal, IDOK);
        })
        .Then([&](CWnd& modal) {
            EXPECT_EQ(&modal, &outer);
            ClickButton(modal, IDCANCEL);
        });
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(innerResult, IDOK);
    // After both runs the first owner is enabled again and no modal window is left.
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(platform::ui::GetCurrentModalWindow(), nullptr);
}

// A dialog made without a parent (the version dialog over the settings window) is owned by the window that
// was active when it started, and that window takes no input until it ends; ownerless, the window behind it
// stayed clickable and its OK and Cancel could not end it while the nested loop ran.
TEST_F(Dialogs, ADialogWithoutAParentIsOwnedByTheActiveWindowWhichItDisables) {
    CDialog window;
    ASSERT_TRUE(window.Create(IDD_SAMPLE_HOST));
    window.ShowWindow(SW_SHOW);
    ::SetActiveWindow(window.m_hWnd);
    // The ownership checks below rely on this window being the active one when the outer run
    // starts.
    ASSERT_EQ(::GetActiveWindow(), window.m_hWnd);
    // Neither dialog gets a parent, so each is owned by whatever window is active when its run
    // starts.
    CSampleDialog outer;
    CSampleDialog inner;
    ModalScript script;
    script
        .Then([&](CWnd& modal) {
            EXPECT_EQ(&modal, &outer);
            EXPECT_EQ(::GetWindow(outer.m_hWnd, GW_OWNER), window.m_hWnd);
            EXPECT_FALSE(window.IsWindowEnabled());
            EXPECT_EQ(inner.DoModal(), IDOK); // runs the next step
            EXPECT_TRUE(outer.IsWindowEnabled()) << "the inner dialog gave its owner back";
            // The outer dialog still runs, so the window it disabled stays disabled after the
            // inner run.
            EXPECT_FALSE(window.IsWindowEnabled());
        })
        .Then([&](CWnd& modal) {
            EXPECT_EQ(&modal, &inner);
            EXPECT_EQ(::GetWindow(inner.m_hWnd, GW_OWNER), outer.m_hWnd)
                << "the active window: the outer dialog";
            EXPECT_FALSE(outer.IsWindowEnabled());
            ClickButton(modal, IDOK);
        })
        .Then([&](CWnd& modal) { ClickButton(modal, IDCANCEL); });
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_TRUE(window.IsWindowEnabled());
    // This window was created modeless, so the test destroys it itself.
    window.DestroyWindow();
}

TEST_F(Dialogs, AnInMemoryTemplateRunsModally) {
    const std::string caption = "\x83\x65\x83\x58\x83\x67"; // テスト
    // The builder takes the style, position, size, caption, font face and point size; each Add
    // takes a class, text, style, rectangle and control id, and the edit's id 700 is what ItemText
    // asks for below.
    const auto bytes =
        platform::ui::DialogTemplateBuilder(DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, 0, 120, 60, caption,
                                            "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", 9)
            .Add("EDIT", "abc", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 5, 5, 60, 12, 700)
            .Add("BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 5, 40, 40, 14, IDOK)
            .Build();
    CDialog dialog;
    // The dialog gets the built bytes instead of a resource id and DoModal runs them like a
    // resource template.
    dialog.InitModalIndirect(bytes);
    ModalScript script;
    script.Then([&](CWnd& modal) {
        EXPECT_EQ(modal.GetWindowText(), caption);
        EXPECT_EQ(ItemText(modal, 700), "abc");
        ClickButton(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// A pane: a child dialog whose controls report to it.
class CPane : public CDialog {
public:
    // Counts the commands routed to OnRun; one button click must make it 1.
    int runs = 0;
    UI_DECLARE_MESSAGE_MAP()

protected:
    void OnRun() { ++runs; }
};

// Routes the command of the pane's button to OnRun on the pane itself, not on the host.
UI_MESSAGE_MAP(CPane, CDialog, Command<&CPane::OnRun>(IDC_SAMPLE_PANE_BUTTON))

TEST_F(Dialogs, ModelessChildPanesLiveOnTheirParent) {
    CDialog host;
    ASSERT_TRUE(host.Create(IDD_SAMPLE_HOST));
    CPane pane;
    // Created with a parent, the pane becomes a child of the host and is expected to carry the
    // child and control-parent styles.
    ASSERT_TRUE(pane.Create(IDD_SAMPLE_PANE, &host));
    EXPECT_EQ(::GetParent(pane.m_hWnd), host.m_hWnd);
    EXPECT_NE(pane.GetStyle() & WS_CHILD, 0u);
    EXPECT_NE(pane.GetExStyle() & WS_EX_CONTROLPARENT, 0u) << "DS_CONTROL: the host's navigation enters it";
    ClickButton(pane, IDC_SAMPLE_PANE_BUTTON);
    EXPECT_EQ(pane.runs, 1);
    // The fields are window, message, wParam, lParam, time and point: a Tab key-down on the pane's
    // edit.
    MSG key{pane.GetDlgItemHandle(IDC_SAMPLE_PANE_EDIT), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_FALSE(pane.PreTranslateMessage(&key)) << "a pane leaves the keyboard to the dialog it lies on";
    EXPECT_TRUE(pane.DestroyWindow());
    // DestroyWindow clears m_hWnd, so the object no longer refers to a window.
    EXPECT_EQ(pane.m_hWnd, nullptr);
}

TEST_F(Dialogs, AMissingTemplateGivesMinusOne) {
    // 4242 is an id with no template: DoModal answers -1 and Create fails.
    CDialog dialog(4242);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.Create(4242));
}

} // namespace
