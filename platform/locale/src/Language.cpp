#include "platform/Language.h"

#include <atomic>

namespace platform {

namespace detail {
std::uint16_t SystemUserUILanguage();
}

namespace {
std::atomic<std::uint16_t> g_LanguageOverride{0};
}

void SetUserUILanguageForTest(std::uint16_t languageId) {
    g_LanguageOverride = languageId;
}

std::uint16_t GetUserUILanguage() {
    const std::uint16_t forced = g_LanguageOverride;
    return forced != 0 ? forced : detail::SystemUserUILanguage();
}

ResourceModule SelectResourceModule(const std::string& libraryPath) {
    if (PrimaryLanguageOf(GetUserUILanguage()) != kLangJapanese) {
        if (ResourceModule english = LoadResourceModule(AppendResourceModuleSuffix(libraryPath)))
            return english;
    }
    return GetOwnResourceModule();
}

} // namespace platform
