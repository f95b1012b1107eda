#pragma once
// Acting inside modal dialogs and sheets from a test. A ModalScript is a list of steps; each step runs when
// a modal loop of the framework has nothing to do, with the window that runs modally, so the test drives
// the dialog the way a user would while DoModal is running. When a modal loop is idle and no step is left,
// the script fails the test and ends that loop (IDCANCEL), so a test never waits for a person.
#include "platform/ui/Window.h"

#include <deque>
#include <functional>
#include <string>

namespace platform::ui::test {

class ModalScript {
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Appends a step; it runs at the next idle moment of a modal loop.
    ModalScript& Then(std::function<void(CWnd& modal)> step);
    bool Finished() const { return m_Steps.empty(); }
    int StepsRun() const { return m_Run; }

private:
    void OnIdle(CWnd& modal);
    std::deque<std::function<void(CWnd& modal)>> m_Steps;
    int m_Run = 0;
    ScopedModalIdleHook m_Hook; // last: removed before the steps go
};

// Driving controls as the user does; each sends the notification the control's parent would get.
void ClickButton(HWND dialog, int id); // BM_CLICK (check boxes and radios toggle as clicked)
void SetEditText(HWND dialog, int id, const std::string& text); // text, then EN_CHANGE to the parent
void SelectComboIndex(HWND dialog, int id, int index);          // CB_SETCURSEL, then CBN_SELCHANGE
void SelectListIndex(HWND dialog, int id, int index);           // LB_SETCURSEL, then LBN_SELCHANGE
// Sends the characters (code-page bytes, a double-byte character as two WM_CHAR) to a control.
void TypeChars(HWND control, const std::string& bytes);
// Processes the messages waiting in the thread's queue (posted messages of a modeless window).
void PumpMessages();

// True when the control has the keyboard focus, or when a window of another program is in the foreground of
// the Wine session: tests run side by side, and a thread in the background cannot hold the focus, so it is
// only checked while this program is in front.
bool HasFocusUnlessInBackground(HWND control);

// The text of a window, as code-page bytes.
std::string TextOf(HWND hwnd);
std::string ItemText(HWND dialog, int id);

} // namespace platform::ui::test
