#pragma once
// Switches a test to the English resource module, with the library's own module named as the settings
// library, and back.
#include "platform/Process.h"
#include "platform/Strings.h"

#include <string>

namespace pageinfo_test {

inline std::string EnglishModulePath() {
#ifdef MORVEK_ENU_MODULE_PATH
    std::string path = MORVEK_ENU_MODULE_PATH;
    for (char& c : path)
        c = c == '/' ? '\\' : c;
    return path;
#else
    return "MorvekUIENU.dll";
#endif
}

class EnglishModule {
public:
    EnglishModule() {
        platform::SetOwnModulePathForTest(OwnLibraryPath());
        m_Module = platform::LoadResourceModule(EnglishModulePath());
        platform::SetResourceInstance(m_Module);
    }
    ~EnglishModule() {
        platform::SetResourceInstance(platform::GetOwnResourceModule());
        platform::FreeResourceModule(m_Module);
        platform::SetOwnModulePathForTest("");
    }
    EnglishModule(const EnglishModule&) = delete;
    EnglishModule& operator=(const EnglishModule&) = delete;

    bool Loaded() const { return m_Module != nullptr; }
    static std::string OwnLibraryPath() { return "C:\\Program Files\\Morvek\\MorvekUI.dll"; }

private:
    platform::ResourceModule m_Module = nullptr;
};

} // namespace pageinfo_test
