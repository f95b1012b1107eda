/*
 * Every message box goes through an override slot: a handler set there gets the request, and
 * otherwise the system implementation does.
 */
#include "platform/MessageBox.h"

namespace platform {

namespace detail {
int SystemMessageBox(const MessageBoxRequest& request);

// The slot is a function-local static, so it exists on first use whatever the order of static
// initialisation.
OverrideSlot<MessageBoxHandler>& MessageBoxOverride() {
    static OverrideSlot<MessageBoxHandler> slot;
    return slot;
}
} // namespace detail

int ShowMessageBox(const std::string& text, unsigned style, const std::string& caption) {
    return ShowOwnedMessageBox(nullptr, text, style, caption);
}

int ShowOwnedMessageBox(const void* owner, const std::string& text, unsigned style,
                        const std::string& caption) {
    const MessageBoxRequest request{text, caption, style, owner};
    if (const MessageBoxHandler handler = detail::MessageBoxOverride().Get())
        return handler(request);
    return detail::SystemMessageBox(request);
}

} // namespace platform
