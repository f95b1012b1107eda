/*
 * Writes the message to stderr and answers as if the default button had been pressed.
 */
#include "platform/MessageBox.h"

#include <cstdio>

namespace platform::detail {

int SystemMessageBox(const MessageBoxRequest& request) {
    std::fprintf(stderr, "[message] %s\n", request.text.c_str());
    // The low four bits select the button set, and DefButton2 selects the second answer.
    const unsigned buttons = request.style & 0xFu;
    const bool second = (request.style & MsgBox_DefButton2) != 0;
    if (buttons == MsgBox_OkCancel)
        return second ? MsgBox_IdCancel : MsgBox_IdOk;
    if (buttons == MsgBox_YesNo)
        return second ? MsgBox_IdNo : MsgBox_IdYes;
    return MsgBox_IdOk;
}

} // namespace platform::detail
