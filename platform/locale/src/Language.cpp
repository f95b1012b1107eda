/*
 * Answers the interface language, preferring a test override, and from it the resource module: the
 * English module beside the library unless Japanese, else the library's own.
 */
#include "platform/Language.h"


namespace platform {

namespace detail {
std::uint16_t SystemUserUILanguage();

OverrideSlot<std::uint16_t>& UserUILanguageOverride() {
    static constinit OverrideSlot<std::uint16_t> slot;
    return slot;
}
} // namespace detail

std::uint16_t GetUserUILanguage() {
    // A stored 0 means no override, so 0 itself cannot be forced.
    const std::uint16_t forced = detail::UserUILanguageOverride().Get();
    return forced != 0 ? forced : detail::SystemUserUILanguage();
}

ResourceModule SelectResourceModule(const std::string& libraryPath) {
    // 0x0409 & 0x3FF = 0x09, not 0x11, so English is tried; 0x0411 gives 0x11, the own module.
    if (PrimaryLanguageOf(GetUserUILanguage()) != kLangJapanese) {
        if (ResourceModule english = LoadResourceModule(AppendResourceModuleSuffix(libraryPath)))
            return english;
    }
    return GetOwnResourceModule();
}

} // namespace platform
