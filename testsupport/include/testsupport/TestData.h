#pragma once
// Paths for tests: the project's data folder as the running test sees it (natively or under Wine) and a
// private temporary folder per test program.
#include <string>

namespace testsupport {

// data/<relative> ('/' in relative is turned into the build's separator).
std::string TestDataPath(const std::string& relative);
// A fresh folder for this test program's files, made on first use and removed at exit.
std::string TestTempDir();
// The bytes of a file (empty when it cannot be read); handy for golden comparisons.
std::string ReadAll(const std::string& path);
// Writes bytes to a file, creating or replacing it. False on failure.
bool WriteAll(const std::string& path, const std::string& bytes);
// The path of `name` in the folder of the running test program (windows build: the DLLs and programs the
// test loads or starts lie there).
std::string BesideProgram(const std::string& name);
// Runs a program of this machine (a path, as BesideProgram gives it) with the arguments (one string, each
// argument free of quotes and blanks) and waits for it: its standard output and error go to the file at
// `outputPath` (replaced). Its exit code, or -1 when it could not be started or did not end normally.
int RunProgram(const std::string& program, const std::string& arguments, const std::string& outputPath);

} // namespace testsupport
