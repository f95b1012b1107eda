#pragma once
// Message boxes: every message box of the system goes through ShowMessageBox, so that a test can answer it
// by script and read what was asked. Production shows the platform's own message box.
#include "platform/Override.h"

#include <functional>
#include <string>

namespace platform {

// Buttons, icon and default button, with the values of the Win32 message-box styles (combine with |).
enum MessageBoxStyleT : unsigned {
    MsgBox_Ok = 0x0,
    MsgBox_OkCancel = 0x1,
    MsgBox_YesNo = 0x4,
    MsgBox_IconError = 0x10,
    MsgBox_IconQuestion = 0x20,
    MsgBox_IconWarning = 0x30,
    MsgBox_IconInformation = 0x40,
    MsgBox_DefButton2 = 0x100,
};

// The button that closed the box, with the values of the Win32 dialog results.
enum MessageBoxResultT : int {
    MsgBox_IdOk = 1,
    MsgBox_IdCancel = 2,
    MsgBox_IdYes = 6,
    MsgBox_IdNo = 7,
};

struct MessageBoxRequest {
    std::string text;    // process code-page bytes
    std::string caption; // empty: the platform's default caption
    unsigned style = 0;
    const void* owner = nullptr; // owner window (HWND on Windows); null: the calling thread's active window
};

// Shows the box modally over the calling thread's active window and answers the button chosen. Without a
// window system (the native build) nothing is shown: the text goes to the error stream and the answer is the
// default button's.
int ShowMessageBox(const std::string& text, unsigned style, const std::string& caption = {});
// The same, owned by the given window (an HWND on Windows; null: the calling thread's active window).
int ShowOwnedMessageBox(const void* owner, const std::string& text, unsigned style,
                        const std::string& caption = {});

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;
namespace detail {
OverrideSlot<MessageBoxHandler>& MessageBoxOverride();
}
// Test seam: while it lives, the handler answers every box of the process instead of the platform (the
// window layer's test services install one, so one script answers every box of a test).
class ScopedMessageBoxHandler : ScopedOverride<MessageBoxHandler> {
public:
    explicit ScopedMessageBoxHandler(MessageBoxHandler handler)
        : ScopedOverride(detail::MessageBoxOverride(), std::move(handler)) {}
};

} // namespace platform
