/*
 * Drives modal loops from a test. ModalScript keeps a queue of steps, and its idle hook runs the
 * front one, with the modal window, each time a modal loop waits for input. Steps are queued with
 * Then; each runs once, in order, and both leftover steps and a loop that finds none fail the
 * test. The free functions work dialog controls as a person would and read their texts back,
 * raising the notifications that setting a selection by message alone does not.
 */
#include "platform/ui/test/ModalDriver.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace platform::ui::test {

// The hook calls OnIdle only while this member, and so this object, exists.
ModalScript::ModalScript() : m_Hook([this](CWnd& modal) { OnIdle(modal); }) {}

ModalScript::~ModalScript() {
    // Leftover steps mean the dialogs under test closed before the script reached them.
    if (!m_Steps.empty())
        ADD_FAILURE() << m_Steps.size() << " modal step(s) never ran";
}

ModalScript& ModalScript::Then(std::function<void(CWnd& modal)> step) {
    m_Steps.push_back(std::move(step));
    return *this;
}

void ModalScript::OnIdle(CWnd& modal) {
    // With no step left, the loop would wait for input that never comes, so it is cancelled
    // instead.
    if (m_Steps.empty()) {
        ADD_FAILURE() << "a modal loop waits for input and the script has no step left: ending it";
        modal.EndModalLoop(IDCANCEL);
        return;
    }
    // Moved out and popped before it runs, so that a modal loop the step opens finds the next step
    // at the front of the queue.
    auto step = std::move(m_Steps.front());
    m_Steps.pop_front();
    ++m_Run;
    step(modal);
    // A step that leaves no message behind must not leave the loop waiting for one: wake it, so that it comes
    // back to its idle work (the next step, or the end of the script) at once.
    ::PostThreadMessageA(::GetCurrentThreadId(), WM_NULL, 0, 0);
}

void ClickButton(HWND dialog, int id) {
    HWND button = ::GetDlgItem(dialog, id);
    // ASSERT_NE returns from this function on failure, so no click is sent to a null handle.
    ASSERT_NE(button, nullptr) << "no button " << id;
    ::SendMessageA(button, BM_CLICK, 0, 0);
}

void SetEditText(HWND dialog, int id, const std::string& text) {
    HWND edit = ::GetDlgItem(dialog, id);
    ASSERT_NE(edit, nullptr) << "no edit " << id;
    ::SetWindowTextA(edit, text.c_str());
}

// Setting the selection by message raises no CBN_SELCHANGE, so the notification is sent to the
// dialog by hand, as a user's pick would raise it.
void SelectComboIndex(HWND dialog, int id, int index) {
    HWND combo = ::GetDlgItem(dialog, id);
    ASSERT_NE(combo, nullptr) << "no combo box " << id;
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// As with the combo box, LB_SETCURSEL alone raises no LBN_SELCHANGE, so the dialog is sent one.
void SelectListIndex(HWND dialog, int id, int index) {
    HWND list = ::GetDlgItem(dialog, id);
    ASSERT_NE(list, nullptr) << "no list box " << id;
    ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

void TypeChars(HWND control, const std::string& bytes) {
    // Going through unsigned char keeps bytes of 0x80 and above from turning negative, so a
    // double-byte character goes as its two bytes in turn. The lParam of 1 is a repeat count of
    // one.
    for (unsigned char c : bytes)
        ::SendMessageA(control, WM_CHAR, c, 1);
}

void PumpMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// The focus can only be judged while this process is in front. When no window or another process's
// window is in front, the answer is true.
bool HasFocusUnlessInBackground(HWND control) {
    if (::GetFocus() == control)
        return true;
    DWORD process = 0;
    HWND front = ::GetForegroundWindow();
    if (front != nullptr)
        ::GetWindowThreadProcessId(front, &process);
    return front == nullptr || process != ::GetCurrentProcessId();
}

std::string TextOf(HWND hwnd) {
    const int length = ::GetWindowTextLengthA(hwnd);
    // One byte more than the length is needed for the terminator: a length of 5 gives a 6-byte
    // buffer, 5 bytes copied and a 5-character result.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    const int got = ::GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

std::string ItemText(HWND dialog, int id) {
    return TextOf(::GetDlgItem(dialog, id));
}

} // namespace platform::ui::test
