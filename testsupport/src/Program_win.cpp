#include "testsupport/TestData.h"

#include <windows.h>

#include <cstdlib>

namespace testsupport {

std::string BesideProgram(const std::string& name) {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string program(path, length);
    return program.substr(0, program.find_last_of("\\/") + 1) + name;
}

int RunProgram(const std::string& program, const std::string& arguments, const std::string& outputPath) {
    // system() hands the line to "cmd /c", which takes off the first and the last quote of a line that holds
    // more than two: the outer pair is for it.
    const std::string line = "\"\"" + program + "\" " + arguments + " >\"" + outputPath + "\" 2>&1\"";
    return std::system(line.c_str());
}

} // namespace testsupport
