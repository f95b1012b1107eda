/*
 * Natively the language is fixed at Japanese, so no English module is tried.
 */
#include "platform/Language.h"

namespace platform::detail {

std::uint16_t SystemUserUILanguage() {
    return 0x0411;
}

} // namespace platform::detail
