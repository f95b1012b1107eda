/*
 * On Windows the language is the user's default interface language setting.
 */
#include "platform/Language.h"

#include <windows.h>

namespace platform::detail {

std::uint16_t SystemUserUILanguage() {
    return ::GetUserDefaultUILanguage();
}

} // namespace platform::detail
