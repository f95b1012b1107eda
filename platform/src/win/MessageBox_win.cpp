#include "platform/MessageBox.h"

#include <windows.h>

namespace platform::detail {

int SystemMessageBox(const MessageBoxRequest& request) {
    return ::MessageBoxA(::GetActiveWindow(), request.text.c_str(),
                         request.caption.empty() ? nullptr : request.caption.c_str(), request.style);
}

} // namespace platform::detail
