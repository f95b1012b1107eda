#pragma once
// Helpers of the catalog's lookup tests: Japanese literals as CP932 bytes and a scoped choice of the resource
// module that the catalog's texts come from.
#include "platform/Strings.h"
#include "testsupport/Cp932.h"

#include <string>
#include <string_view>

namespace catalog::test {

inline std::string Sjis(std::string_view utf8) {
    return testsupport::Cp932(utf8);
}

// Makes `module` the current resource module for the scope and restores the previous one.
class ScopedResourceModule {
public:
    explicit ScopedResourceModule(platform::ResourceModule module)
        : m_Previous(platform::GetResourceInstance()) {
        platform::SetResourceInstance(module);
    }
    ~ScopedResourceModule() { platform::SetResourceInstance(m_Previous); }
    ScopedResourceModule(const ScopedResourceModule&) = delete;
    ScopedResourceModule& operator=(const ScopedResourceModule&) = delete;

private:
    platform::ResourceModule m_Previous;
};

// The English resource module of the build (natively the table linked in through strings_en).
inline platform::ResourceModule LoadEnglishModule() {
    static const platform::ResourceModule module = platform::LoadResourceModule(MORVEK_ENGLISH_MODULE_PATH);
    return module;
}

} // namespace catalog::test
