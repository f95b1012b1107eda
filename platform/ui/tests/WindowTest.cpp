// Windows as objects: message maps, reflection, send and post, subclassing and handle wrappers.
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/SampleIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ui::test::PumpMessages;

// A message in the WM_USER range; CHost and CDerivedHost both map it through a Message entry, each
// with its own answer.
constexpr UINT UM_PRIVATE = WM_USER + 0x35;
// A message in the WM_APP range, posted in the send-and-post test so its handler runs only when
// the queue is pumped.
constexpr UINT UM_APPMSG = WM_APP + 0x0A;

// A dialog used as a plain parent window; records what reaches its map.
class CHost : public CDialog {
public:
    CHost() : CDialog(IDD_SAMPLE_HOST) {}
    std::vector<std::string> log;
    // Returned by OnCtlColor, so a test can tell this parent's answer apart from the brush of a
    // control that picks its own colours.
    HBRUSH parentBrush = reinterpret_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));

    UI_DECLARE_MESSAGE_MAP()

protected:
    // The 77 is what SendMessage returns for the base host; the derived host's own entry answers
    // 88 instead.
    LRESULT OnPrivate(WPARAM wParam, LPARAM lParam) {
        log.push_back("private:" + std::to_string(wParam) + ":" + std::to_string(lParam));
        return 77;
    }
    LRESULT OnApp(WPARAM, LPARAM) {
        log.push_back("app");
        return 0;
    }
    void OnButton() { log.push_back("button"); }
    void OnEditChange() { log.push_back("edit-change"); }
    void OnRange(UINT id) { log.push_back("range:" + std::to_string(id)); }
    // The value written through result becomes the return value of the WM_NOTIFY SendMessage,
    // which the dispatch test expects to be 5.
    void OnCustomNotify(NMHDR* header, LRESULT* result) {
        log.push_back("notify:" + std::to_string(header->idFrom));
        *result = 5;
    }
    // The type logged for WM_CTLCOLORSTATIC is 6 (CTLCOLOR_STATIC), so the colour test expects
    // "ctlcolor:6".
    HBRUSH OnCtlColor(HDC, HWND, UINT type) {
        log.push_back("ctlcolor:" + std::to_string(type));
        return parentBrush;
    }
};

// ControlRange includes both ends: clicking id 512 logs "range:512". Ids 501 to 503 each match
// only their own entry and notification code.
UI_MESSAGE_MAP(CHost, CDialog, Message<&CHost::OnPrivate>(UM_PRIVATE), Message<&CHost::OnApp>(UM_APPMSG),
               Command<&CHost::OnButton>(501), Control<&CHost::OnEditChange>(EN_CHANGE, 502),
               ControlRange<&CHost::OnRange>(BN_CLICKED, 510, 512),
               Notify<&CHost::OnCustomNotify>(NM_CLICK, 503), CtlColor<&CHost::OnCtlColor>())

// A derived host: its own entry for the private message comes first; the base entries still work.
class CDerivedHost : public CHost {
public:
    UI_DECLARE_MESSAGE_MAP()

protected:
    LRESULT OnPrivateFirst(WPARAM, LPARAM) {
        log.push_back("derived");
        return 88;
    }
};

// Lists only UM_PRIVATE; every other message falls through to CHost's map, which the fixture's
// host relies on in all the other tests.
UI_MESSAGE_MAP(CDerivedHost, CHost, Message<&CDerivedHost::OnPrivateFirst>(UM_PRIVATE))

// Handles its own click and keeps it from the parent.
class CSelfButton : public CButton {
public:
    int clicks = 0;
    UI_DECLARE_MESSAGE_MAP()

protected:
    void OnClicked() { ++clicks; }
    void OnOwnNotify(NMHDR*, LRESULT* result) { *result = 9; }
};

// A handler returning void claims the reflected click, so the parent's Command entry for the same
// id never runs; the NM_CLICK handler's 9 becomes the parent's WM_NOTIFY result.
UI_MESSAGE_MAP(CSelfButton, CButton, ReflectControl<&CSelfButton::OnClicked>(BN_CLICKED),
               ReflectNotify<&CSelfButton::OnOwnNotify>(NM_CLICK))

// Sees its click and lets the parent see it too.
class CSharingButton : public CButton {
public:
    int clicks = 0;
    UI_DECLARE_MESSAGE_MAP()

protected:
    // Answering false passes the click on after counting it, so the parent's range entry for id
    // 510 also logs it.
    bool OnClicked() {
        ++clicks;
        return false;
    }
};

UI_MESSAGE_MAP(CSharingButton, CButton, ReflectControl<&CSharingButton::OnClicked>(BN_CLICKED))

// Chooses its own colours only while told to.
class CColourStatic : public CStatic {
public:
    bool ownColours = true;
    HBRUSH brush = reinterpret_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    UI_DECLARE_MESSAGE_MAP()

protected:
    // A null brush hands the choice back to the parent; switching ownColours makes the same
    // control show both cases.
    HBRUSH CtlColor(HDC, UINT) { return ownColours ? brush : nullptr; }
};

UI_MESSAGE_MAP(CColourStatic, CStatic, ReflectCtlColor<&CColourStatic::CtlColor>())

// Watches its title being set and lets the dialog's own procedure set it.
class CTitleWatcher : public CDialog {
public:
    int seen = 0;
    UI_DECLARE_MESSAGE_MAP()

protected:
    LRESULT OnSetText(WPARAM, LPARAM) {
        ++seen;
        // Default() passes WM_SETTEXT on to the dialog's own procedure; without it the title would
        // be counted but not changed, and the GetWindowText check would fail.
        return Default();
    }
};

UI_MESSAGE_MAP(CTitleWatcher, CDialog, Message<&CTitleWatcher::OnSetText>(WM_SETTEXT))

// A pane that hands every command of its controls on to its owner, as multi-mode panes do.
class CForwardingPane : public CDialog {
public:
    HWND owner = nullptr;
    std::vector<HWND> forwarded;
    UI_DECLARE_MESSAGE_MAP()

protected:
    // An entry for the whole WM_COMMAND message takes every command before id routing; lParam is
    // the sending control's handle, and resending the unchanged wParam lets the owner route by id.
    LRESULT OnAnyCommand(WPARAM wParam, LPARAM lParam) {
        forwarded.push_back(reinterpret_cast<HWND>(lParam));
        return ::SendMessageA(owner, WM_COMMAND, wParam, lParam);
    }
};

UI_MESSAGE_MAP(CForwardingPane, CDialog, Message<&CForwardingPane::OnAnyCommand>(WM_COMMAND))

class Windows : public ::testing::Test {
protected:
    // Every test starts with a created host; a failed Create stops that test before it touches the
    // window.
    void SetUp() override { ASSERT_TRUE(host.Create(IDD_SAMPLE_HOST)); }
    // Frees the temporary objects that FromHandle made for windows without an object of their own,
    // so none outlive a test.
    void TearDown() override { CWnd::DeleteTempMap(); }

    // A 40 by 20 rectangle at x, for example At(50) is {50, 5, 90, 25}; tests space controls 45 or
    // 50 apart so they never overlap.
    RECT At(int x) const { return RECT{x, 5, x + 40, 25}; }

    // A CDerivedHost, so UM_PRIVATE answers 88 while every other entry comes from CHost.
    CDerivedHost host;
};

TEST_F(Windows, MapDispatchesByMessageCommandCodeAndNotification) {
    CButton plain;
    ASSERT_TRUE(plain.Create("b", BS_PUSHBUTTON | WS_VISIBLE, At(0), &host, 501));
    CEdit edit;
    ASSERT_TRUE(edit.Create(ES_AUTOHSCROLL | WS_VISIBLE, At(50), &host, 502));
    CButton ranged[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ranged[i].Create("r", BS_PUSHBUTTON, At(100 + 45 * i), &host, 510 + i));

    plain.Click();
    edit.SetWindowText("x");
    ranged[2].Click();
    NMHDR header{ranged[0].m_hWnd, 503, static_cast<UINT>(NM_CLICK)};
    const LRESULT notifyResult = host.SendMessage(WM_NOTIFY, 503, reinterpret_cast<LPARAM>(&header));

    // The log follows the order of the calls above; the notification comes last because it is sent
    // directly to the host.
    EXPECT_EQ(host.log, (std::vector<std::string>{"button", "edit-change", "range:512", "notify:503"}));
    EXPECT_EQ(notifyResult, 5);
}

TEST_F(Windows, CenteredPositionIsWhereCenterWindowPutsAWindowOfThatSize) {
    host.MoveWindow(3, 7, 200, 100);
    // Asked while the host is 200 by 100 at (3, 7), for a size of 300 by 160; the result matches
    // where CenterWindow puts the host once it is really that size, so it depends on the size
    // asked for and not on where the window is now.
    const POINT forLarger = host.CenteredPosition({300, 160});
    host.MoveWindow(40, 50, 300, 160);
    host.CenterWindow();
    RECT placed{};
    host.GetWindowRect(&placed);
    EXPECT_EQ(placed.left, forLarger.x);
    EXPECT_EQ(placed.top, forLarger.y);
}

TEST_F(Windows, DerivedEntriesComeBeforeTheBaseClassEntries) {
    EXPECT_EQ(host.SendMessage(UM_PRIVATE, 1, 2), 88);
    EXPECT_EQ(host.log, std::vector<std::string>{"derived"});
    CHost base;
    ASSERT_TRUE(base.Create(IDD_SAMPLE_HOST));
    EXPECT_EQ(base.SendMessage(UM_PRIVATE, 1, 2), 77);
    EXPECT_EQ(base.log, std::vector<std::string>{"private:1:2"});
}

TEST_F(Windows, SendAnswersAtOncePostRunsWhenTheQueueIsServed) {
    // Posting only queues the message, so the log stays empty until PumpMessages serves the queue.
    host.PostMessage(UM_APPMSG);
    EXPECT_TRUE(host.log.empty());
    PumpMessages();
    EXPECT_EQ(host.log, std::vector<std::string>{"app"});
}

TEST_F(Windows, ReflectedNotificationsReachTheControlBeforeItsParent) {
    CSelfButton self;
    // Uses id 501, which the host's Command entry also handles; the empty host log below shows
    // that reflection took the click.
    ASSERT_TRUE(self.Create("s", BS_PUSHBUTTON, At(0), &host, 501));
    self.Click();
    EXPECT_EQ(self.clicks, 1);
    EXPECT_TRUE(host.log.empty()) << "a plain reflection handler keeps the notification from the parent";

    NMHDR header{self.m_hWnd, 503, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(host.SendMessage(WM_NOTIFY, 503, reinterpret_cast<LPARAM>(&header)), 9);
    EXPECT_TRUE(host.log.empty());

    CSharingButton sharing;
    ASSERT_TRUE(sharing.Create("t", BS_PUSHBUTTON, At(50), &host, 510));
    sharing.Click();
    EXPECT_EQ(sharing.clicks, 1);
    EXPECT_EQ(host.log, std::vector<std::string>{"range:510"}) << "a handler answering false shares it";
}

TEST_F(Windows, ControlColoursAreTheControlsOwnUnlessItLeavesThemToTheParent) {
    // A host without a CtlColor entry, so the control's reflected handler is the one asked.
    CDialog plainHost(IDD_SAMPLE_HOST);
    ASSERT_TRUE(plainHost.Create(IDD_SAMPLE_HOST));
    CColourStatic label;
    ASSERT_TRUE(label.Create("label", SS_LEFT, At(0), &plainHost, 0xFFFF));
    HDC dc = ::GetDC(label.m_hWnd);
    auto answer = [&](CWnd& parent) {
        return reinterpret_cast<HBRUSH>(parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                           reinterpret_cast<LPARAM>(label.m_hWnd)));
    };
    EXPECT_EQ(answer(plainHost), label.brush);
    label.ownColours = false;
    EXPECT_NE(answer(plainHost), label.brush) << "a null brush leaves the colours to the parent";

    // A parent with its own handler decides; the control is asked only when the handler calls Default().
    label.ownColours = true;
    // The host's own CtlColor entry answers and never calls Default(), so the label's brush is not
    // used even though ownColours is true.
    EXPECT_EQ(answer(host), host.parentBrush);
    EXPECT_EQ(host.log, std::vector<std::string>{"ctlcolor:6"});
    ::ReleaseDC(label.m_hWnd, dc);
}

TEST_F(Windows, DefaultReachesTheWindowsOwnProcedure) {
    CTitleWatcher watcher;
    ASSERT_TRUE(watcher.Create(IDD_SAMPLE_HOST));
    watcher.SetWindowText("new title");
    EXPECT_EQ(watcher.seen, 1);
    EXPECT_EQ(watcher.GetWindowText(), "new title");
}

TEST_F(Windows, SubclassingRestoresTheOldProcedureAndHandleWrappersFollowTheObject) {
    // A window made without any object, so FromHandlePermanent has nothing to find until it is
    // subclassed.
    HWND button = ::CreateWindowExA(0, "BUTTON", "raw", WS_CHILD | BS_PUSHBUTTON, 0, 0, 40, 20, host.m_hWnd,
                                    reinterpret_cast<HMENU>(501), nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    const LONG_PTR original = ::GetWindowLongPtrA(button, GWLP_WNDPROC);
    EXPECT_EQ(CWnd::FromHandlePermanent(button), nullptr);
    CWnd* temporary = CWnd::FromHandle(button);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, button);
    EXPECT_EQ(CWnd::FromHandle(button), temporary) << "one temporary object per window";
    auto* typed = CWnd::FromHandleAs<CButton>(button);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetWindowText(), "raw");
    {
        CSelfButton self;
        // Finds the raw button by its id 501 under the host and routes its messages to this
        // object.
        ASSERT_TRUE(self.SubclassDlgItem(501, &host));
        EXPECT_NE(::GetWindowLongPtrA(button, GWLP_WNDPROC), original);
        EXPECT_EQ(CWnd::FromHandlePermanent(button), &self);
        EXPECT_EQ(CWnd::FromHandleAs<CSelfButton>(button), &self);
        EXPECT_FALSE(CSelfButton().SubclassWindow(button)) << "a window has one object";
        ::SendMessageA(button, BM_CLICK, 0, 0);
        EXPECT_EQ(self.clicks, 1);
    }
    // The destructor puts the original procedure back, so the next click reaches the host's
    // Command entry ("button") and not self.
    EXPECT_EQ(::GetWindowLongPtrA(button, GWLP_WNDPROC), original);
    EXPECT_TRUE(::IsWindow(button)) << "a subclassed window outlives its object";
    EXPECT_EQ(CWnd::FromHandlePermanent(button), nullptr);
    ::SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(host.log, std::vector<std::string>{"button"});
}

TEST_F(Windows, AnObjectDestroysTheWindowItCreatedAndLearnsWhenItsWindowGoes) {
    HWND created = nullptr;
    {
        CButton owned;
        // A window this object created is destroyed with the object, which the IsWindow check
        // after the block confirms.
        ASSERT_TRUE(owned.Create("o", BS_PUSHBUTTON, At(0), &host, 520));
        created = owned.m_hWnd;
        EXPECT_EQ(owned.GetParent(), &host);
        EXPECT_EQ(owned.GetDlgCtrlID(), 520);
    }
    EXPECT_FALSE(::IsWindow(created));

    class CCountingStatic : public CStatic {
    public:
        int* destroyed = nullptr;
        // Counts how often the framework calls this after the window is gone; a DestroyWindow made
        // outside the object must also clear m_hWnd.
        void PostNcDestroy() override { ++*destroyed; }
    };
    int destroyed = 0;
    CCountingStatic label;
    label.destroyed = &destroyed;
    ASSERT_TRUE(label.Create("l", SS_LEFT, At(50), &host));
    ::DestroyWindow(label.m_hWnd);
    EXPECT_EQ(label.m_hWnd, nullptr);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Windows, CommandRoutingCanBeTakenOverByOnCmdMsg) {
    class CRouter : public CDialog {
    public:
        std::vector<std::pair<UINT, int>> seen;
        bool OnCmdMsg(UINT id, int code) override {
            seen.emplace_back(id, code);
            // Claims id 600 and leaves every other id to the base routing; the single entry in
            // seen shows one call per WM_COMMAND, carrying the id and code packed by MAKEWPARAM.
            return id == 600 || CDialog::OnCmdMsg(id, code);
        }
    };
    CRouter router;
    ASSERT_TRUE(router.Create(IDD_SAMPLE_HOST));
    router.SendMessage(WM_COMMAND, MAKEWPARAM(600, 3), 0);
    ASSERT_EQ(router.seen.size(), 1u);
    EXPECT_EQ(router.seen[0], (std::pair<UINT, int>{600, 3}));
}

TEST_F(Windows, TextsAreCodePageBytes) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(ES_AUTOHSCROLL, At(0), &host, 530));
    // The bytes must come back unchanged through the control and GetDlgItemText, including a trail
    // byte equal to a backslash.
    const std::string japanese = "\x95\x5C\x8E\xA6\x83\x65\x83\x58\x83\x67"; // 表示テスト (0x5C trail byte)
    edit.SetWindowText(japanese);
    EXPECT_EQ(edit.GetWindowText(), japanese);
    EXPECT_EQ(host.GetDlgItemText(530), japanese);
    // The length counts bytes, 10 here, not characters.
    EXPECT_EQ(edit.GetWindowTextLength(), static_cast<int>(japanese.size()));
    // The class name is returned in the same byte-string form as the texts.
    EXPECT_EQ(edit.GetClassName(), "Edit");
}

} // namespace

namespace {

TEST_F(Windows, AWholeMessageEntryTakesEveryCommandBeforeTheRouting) {
    CForwardingPane pane;
    pane.owner = host.m_hWnd;
    ASSERT_TRUE(pane.Create(IDD_SAMPLE_PANE, &host));
    ::SetWindowLongPtrA(pane.GetDlgItemHandle(IDC_SAMPLE_PANE_BUTTON), GWLP_ID, 501);
    ::SendMessageA(pane.GetDlgItemHandle(501), BM_CLICK, 0, 0);
    // The pane saw the command once, with the clicked control's handle, before anything else could
    // route it.
    EXPECT_EQ(pane.forwarded, std::vector<HWND>{pane.GetDlgItemHandle(501)}) << "with the control's handle";
    EXPECT_EQ(host.log, std::vector<std::string>{"button"}) << "the owner routed it by its id";
}

} // namespace
