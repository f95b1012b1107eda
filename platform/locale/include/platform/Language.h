#pragma once
// The user's default interface language, and the resource module that the settings library reads its texts
// from because of it.
#include "platform/Override.h"
#include "platform/Strings.h"

#include <cstdint>
#include <string>

namespace platform {

// Language identifier of the user's default interface language (Windows: GetUserDefaultUILanguage; natively
// 0x0411, Japanese, the system's home language).
std::uint16_t GetUserUILanguage();
namespace detail {
OverrideSlot<std::uint16_t>& UserUILanguageOverride();
}
// Test seam: while it lives, GetUserUILanguage answers languageId.
class ScopedUserUILanguage : ScopedOverride<std::uint16_t> {
public:
    explicit ScopedUserUILanguage(std::uint16_t languageId)
        : ScopedOverride(detail::UserUILanguageOverride(), languageId) {}
};

constexpr std::uint16_t kLangJapanese = 0x11; // primary language of 0x0411
constexpr std::uint16_t PrimaryLanguageOf(std::uint16_t languageId) {
    return languageId & 0x3FF;
}

// The resource module of the settings library at `libraryPath` (its own file): when the primary language of
// the user's interface language is not Japanese, the English module beside it
// (AppendResourceModuleSuffix(libraryPath)) when that can be loaded; otherwise the library's own module
// (GetOwnResourceModule()). The caller hands the answer to SetResourceInstance and frees a module other than
// its own with FreeResourceModule when it ends.
ResourceModule SelectResourceModule(const std::string& libraryPath);

} // namespace platform
