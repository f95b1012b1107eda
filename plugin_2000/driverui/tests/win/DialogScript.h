#pragma once
// Acting inside plain Win32 modal dialogs (DialogBoxParam, PropertySheet) from a test: each step runs on a
// thread timer tick of the modal loop, with the topmost enabled dialog window of the thread. A modal loop
// that ticks with no step left is ended (IDCANCEL) and fails the test, so a test never waits for a person.
#include <windows.h>

#include <deque>
#include <functional>
#include <string>

namespace scripted {

class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    DialogScript& Then(std::function<void(HWND dialog)> step);
    bool Finished() const { return m_Steps.empty(); }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    std::deque<std::function<void(HWND)>> m_Steps;
    UINT_PTR m_Timer = 0;
    bool m_Running = false;
};

// The topmost visible, enabled dialog window of this thread, or null.
HWND ActiveDialog();
// Posts a click: it happens when the step has returned.
void Click(HWND dialog, int id);
void SetText(HWND dialog, int id, const std::string& text);
std::string Text(HWND dialog, int id);

} // namespace scripted
