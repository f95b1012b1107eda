/*
 * Finds files beside the running test program through /proc/self/exe and runs programs through the
 * shell with their output sent to a file.
 */
#include "testsupport/TestData.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace testsupport {

std::string BesideProgram(const std::string& name) {
    std::error_code error;
    // On failure program stays empty and the result is just name.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / name).string();
}

int RunProgram(const std::string& program, const std::string& arguments, const std::string& outputPath) {
    // Single quotes keep blanks in the paths; the arguments stay unquoted so the shell splits
    // them.
    const std::string line = "'" + program + "' " + arguments + " >'" + outputPath + "' 2>&1";
    const int status = std::system(line.c_str());
    // A shell that could not start or a child ended by a signal gives -1.
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace testsupport
