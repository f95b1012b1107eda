#pragma once
// Helpers of the catalog's lookup tests: Japanese literals as CP932 bytes and the English resource module that
// the catalog's texts come from in an English session.
#include "platform/Strings.h"
#include "testsupport/Cp932.h"
#include "testsupport/EnglishModule.h"

#include <string>
#include <string_view>

namespace catalog::test {

inline std::string Sjis(std::string_view utf8) {
    return testsupport::Cp932(utf8);
}

using testsupport::ScopedResourceModule;

// The English resource module of the build, loaded once for the test program.
inline platform::ResourceModule LoadEnglishModule() {
    static const testsupport::LoadedEnglishModule module;
    return module.get();
}

} // namespace catalog::test
