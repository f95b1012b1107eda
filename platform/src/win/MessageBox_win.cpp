/*
 * Shows a request through MessageBoxA, owned by the given window or else the active one. When the
 * caption is empty, null is passed so the system's default title appears.
 */
#include "platform/MessageBox.h"

#include <windows.h>

namespace platform::detail {

int SystemMessageBox(const MessageBoxRequest& request) {
    HWND owner =
        request.owner != nullptr ? static_cast<HWND>(const_cast<void*>(request.owner)) : ::GetActiveWindow();
    return ::MessageBoxA(owner, request.text.c_str(),
                         request.caption.empty() ? nullptr : request.caption.c_str(), request.style);
}

} // namespace platform::detail
