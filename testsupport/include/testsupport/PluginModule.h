#pragma once
// Windows tests only: a plug-in DLL as the driver meets it, loaded by file name from the test program's own
// folder (driverkit::PluginModule). Null members mean the DLL or an export was not found.
#include "driverkit/PluginModule.h"
#include "platform/Process.h"
#include "platform/WideText.h"

#include <string>

namespace testsupport {

struct PluginModule : driverkit::PluginModule {
    explicit PluginModule(const char* fileName) : driverkit::PluginModule(Beside(fileName)) {}

    static std::wstring Beside(const char* fileName) {
        const std::string host = platform::GetHostModulePath();
        return platform::ToWide(host.substr(0, host.find_last_of("\\/") + 1) + fileName);
    }
};

} // namespace testsupport
