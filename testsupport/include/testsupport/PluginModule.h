#pragma once
// Windows tests only: a plug-in DLL as the driver meets it, loaded by path from the test program's own
// folder, with its class-object and unload entry points. Null members mean the DLL or an export was not
// found.
#include "platform/Process.h"

#include <windows.h>

#include <string>

namespace testsupport {

struct PluginModule {
    using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    using CanUnloadFn = HRESULT(STDAPICALLTYPE*)();

    HMODULE Module = nullptr;
    GetClassObjectFn GetClassObject = nullptr;
    CanUnloadFn CanUnloadNow = nullptr;

    explicit PluginModule(const char* fileName) {
        std::string path = platform::GetHostModulePath();
        path = path.substr(0, path.find_last_of("\\/") + 1) + fileName;
        Module = ::LoadLibraryA(path.c_str());
        if (Module) {
            GetClassObject = reinterpret_cast<GetClassObjectFn>(
                reinterpret_cast<void*>(::GetProcAddress(Module, "DllGetClassObject")));
            CanUnloadNow = reinterpret_cast<CanUnloadFn>(
                reinterpret_cast<void*>(::GetProcAddress(Module, "DllCanUnloadNow")));
        }
    }
    ~PluginModule() {
        if (Module)
            ::FreeLibrary(Module);
    }
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;
};

} // namespace testsupport
