#pragma once
// Switches a test to the English resource module, with the library's own module named as the settings
// library, and back.
#include "platform/Process.h"
#include "testsupport/EnglishModule.h"

#include <string>

namespace pageinfo_test {

class EnglishModule {
public:
    bool Loaded() const { return m_Module.Loaded(); }
    static std::string OwnLibraryPath() { return "C:\\Program Files\\Morvek\\MorvekUI.dll"; }

private:
    platform::ScopedOwnModulePath m_OwnPath{OwnLibraryPath()};
    testsupport::EnglishModule m_Module;
};

} // namespace pageinfo_test
