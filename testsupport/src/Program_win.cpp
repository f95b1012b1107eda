#include "testsupport/TestData.h"

#include <windows.h>

namespace testsupport {

std::string BesideProgram(const std::string& name) {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string program(path, length);
    return program.substr(0, program.find_last_of("\\/") + 1) + name;
}

} // namespace testsupport
