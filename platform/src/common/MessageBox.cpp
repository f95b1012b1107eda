#include "platform/MessageBox.h"

#include <mutex>

namespace platform {

namespace detail {
int SystemMessageBox(const MessageBoxRequest& request);
} // namespace detail

namespace {
std::mutex g_MessageBoxMutex;
MessageBoxHandler g_MessageBoxHandler;
} // namespace

void SetMessageBoxHandlerForTest(MessageBoxHandler handler) {
    std::lock_guard lock(g_MessageBoxMutex);
    g_MessageBoxHandler = std::move(handler);
}

int ShowMessageBox(const std::string& text, unsigned style, const std::string& caption) {
    return ShowOwnedMessageBox(nullptr, text, style, caption);
}

int ShowOwnedMessageBox(const void* owner, const std::string& text, unsigned style,
                        const std::string& caption) {
    const MessageBoxRequest request{text, caption, style, owner};
    MessageBoxHandler handler;
    {
        std::lock_guard lock(g_MessageBoxMutex);
        handler = g_MessageBoxHandler;
    }
    return handler ? handler(request) : detail::SystemMessageBox(request);
}

} // namespace platform
