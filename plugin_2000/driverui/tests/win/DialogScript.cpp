/*
 * Drives plain Win32 modal dialogs from a test through a thread timer with no window: the
 * constructor stores the script in g_Script and starts a 30 ms timer, and each tick dispatched by
 * the modal loop calls OnTimer. OnTimer finds the dialog with ActiveDialog and runs the front step
 * queued by Then, one step per tick that finds a dialog. The last script constructed is the one
 * the timer drives, and destroying any script clears g_Script. Click posts its message, so the
 * click takes effect after the step returns.
 */
#include "DialogScript.h"

#include <gtest/gtest.h>

namespace scripted {
namespace {
DialogScript* g_Script = nullptr;

// Enumeration callback: it writes every visible, enabled dialog-class window into found and
// returns TRUE to go on, so the last match wins.
BOOL CALLBACK Collect(HWND window, LPARAM found) {
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "#32770" && ::IsWindowVisible(window) && ::IsWindowEnabled(window))
        *reinterpret_cast<HWND*>(found) = window; // later windows of the thread are the newer ones
    return TRUE;
}
} // namespace

HWND ActiveDialog() {
    HWND active = ::GetActiveWindow();
    // An enabled active dialog is taken without the visibility test; otherwise the thread's
    // windows are searched.
    if (active && ::IsWindowEnabled(active)) {
        char name[16] = {};
        ::GetClassNameA(active, name, sizeof name);
        if (std::string(name) == "#32770")
            return active;
    }
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&found));
    return found;
}

DialogScript::DialogScript() {
    g_Script = this;
    m_Timer = ::SetTimer(nullptr, 0, 30, &DialogScript::OnTimer);
}

DialogScript::~DialogScript() {
    ::KillTimer(nullptr, m_Timer);
    g_Script = nullptr;
}

DialogScript& DialogScript::Then(std::function<void(HWND)> step) {
    m_Steps.push_back(std::move(step));
    return *this;
}

void CALLBACK DialogScript::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    DialogScript* self = g_Script;
    // m_Running stops a tick inside a nested modal loop, opened by a running step, from starting
    // the next step before that step returns.
    if (!self || self->m_Running)
        return;
    HWND dialog = ActiveDialog();
    if (!dialog)
        return;
    if (self->m_Steps.empty()) {
        // Both EndDialog and a posted IDCANCEL command are sent, so the dialog is closed even when
        // EndDialog alone does not end it.
        ADD_FAILURE() << "a modal dialog is waiting and the script has no step left";
        ::EndDialog(dialog, IDCANCEL);
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    auto step = std::move(self->m_Steps.front());
    self->m_Steps.pop_front();
    self->m_Running = true; // a step may open a nested modal loop
    step(dialog);
    self->m_Running = false;
}

void Click(HWND dialog, int id) {
    ::PostMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); // posted: a click that opens a modal loop returns
}

void SetText(HWND dialog, int id, const std::string& text) {
    ::SetDlgItemTextA(dialog, id, text.c_str());
}

std::string Text(HWND dialog, int id) {
    char text[1024] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

} // namespace scripted
