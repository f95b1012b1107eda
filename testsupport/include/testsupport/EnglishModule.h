#pragma once
// The English resource module in tests. A test program that uses this header is declared with
// morvek_use_english_module(<test>) (cmake/Morvek.cmake), which defines MORVEK_ENGLISH_MODULE_PATH: on Windows
// the build's MorvekUIENU.dll as Wine sees it, natively the English table linked into the program under its
// module name.
#include "platform/Process.h"
#include "platform/Strings.h"

#include <string>

#ifndef MORVEK_ENGLISH_MODULE_PATH
#error "declare the test with morvek_use_english_module()"
#endif

namespace testsupport {

// The module's path, with Windows separators under Windows.
inline std::string EnglishModulePath() {
    std::string path = MORVEK_ENGLISH_MODULE_PATH;
#ifdef MORVEK_WINDOWS
    for (char& c : path)
        c = c == '/' ? '\\' : c;
#endif
    return path;
}

// Makes `module` the current resource module for the scope and puts back the one before.
class ScopedResourceModule {
public:
    explicit ScopedResourceModule(platform::ResourceModule module) : m_Previous(platform::GetResourceInstance()) {
        platform::SetResourceInstance(module);
    }
    ~ScopedResourceModule() { platform::SetResourceInstance(m_Previous); }
    ScopedResourceModule(const ScopedResourceModule&) = delete;
    ScopedResourceModule& operator=(const ScopedResourceModule&) = delete;

private:
    platform::ResourceModule m_Previous;
};

// The English module, loaded for the scope (null when it cannot be loaded) and freed at its end.
class LoadedEnglishModule {
public:
    LoadedEnglishModule() : m_Module(platform::LoadResourceModule(EnglishModulePath())) {}
    ~LoadedEnglishModule() {
        if (m_Module != nullptr)
            platform::FreeResourceModule(m_Module);
    }
    LoadedEnglishModule(const LoadedEnglishModule&) = delete;
    LoadedEnglishModule& operator=(const LoadedEnglishModule&) = delete;

    platform::ResourceModule get() const { return m_Module; }

private:
    platform::ResourceModule m_Module;
};

// The English module loaded and made the current resource module for the scope.
class EnglishModule {
public:
    bool Loaded() const { return m_Module.get() != nullptr; }
    platform::ResourceModule get() const { return m_Module.get(); }

private:
    LoadedEnglishModule m_Module;
    ScopedResourceModule m_Current{m_Module.get()};
};

// The English module as the settings library meets it: this program's own module named as the library
// (MorvekUI.dll), so that the English module's suffix ("ENU", what its base name adds to the library's) is
// appended to page-information names, and the English module current, for the scope.
class EnglishLibrary {
public:
    bool Loaded() const { return m_Module.Loaded(); }
    platform::ResourceModule get() const { return m_Module.get(); }
    static std::string OwnLibraryPath() { return "C:\\Program Files\\Morvek\\MorvekUI.dll"; }

private:
    platform::ScopedOwnModulePath m_OwnPath{OwnLibraryPath()};
    EnglishModule m_Module;
};

} // namespace testsupport
