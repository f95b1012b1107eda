// The main of the test programs (testsupport/src/TestMain.cpp), over the probe program: a skip is no pass, and
// the progress a run asks for is written as the tests go.
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using testsupport::ReadAll;

struct ProbeRun {
    int exitCode;
    std::string output;
};

ProbeRun RunProbe(const std::string& filter) {
    const std::string output = testsupport::TestTempDir() + "/probe-output.txt";
    const int exitCode = testsupport::RunProgram(testsupport::BesideProgram(MORVEK_PROBE_NAME),
                                                 "--gtest_brief=1 --gtest_shuffle=0 --gtest_filter=" + filter, output);
    return {exitCode, ReadAll(output)};
}

// The probe's environment: the progress folder and the entry's name, or neither.
void SetLive(const std::string& folder, const std::string& entry) {
#ifdef MORVEK_WINDOWS
    _putenv_s("MORVEK_TEST_LIVE_DIR", folder.c_str());
    _putenv_s("MORVEK_TEST_ENTRY", entry.c_str());
#else
    setenv("MORVEK_TEST_LIVE_DIR", folder.c_str(), 1);
    setenv("MORVEK_TEST_ENTRY", entry.c_str(), 1);
#endif
}

class TestMain : public testing::Test {
protected:
    void TearDown() override { SetLive("", ""); }
};

TEST_F(TestMain, ASkipIsNoPass) {
    SetLive("", "");
    struct Case {
        const char* filter;
        int exitCode;
        const char* shows;
        const char* doesNotShow;
    };
    const Case cases[] = {
        {"Probe.Passes", 0, "", "SKIPPED"},
        // Skipped and none failed: the skip code, with the test and its reason named.
        {"Probe.Passes:Probe.Skips", 77, "SKIPPED Probe.Skips: the probe's reason to skip", "SKIPPED Probe.Passes"},
        // A failure wins over a skip.
        {"Probe.Skips:Probe.Fails", 1, "the probe's failure", "exit code 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        const ProbeRun run = RunProbe(c.filter);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.shows), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(c.doesNotShow), std::string::npos) << run.output;
    }
}

TEST_F(TestMain, TheProgressIsWrittenAsTheTestsGo) {
    const std::string folder = testsupport::TestTempDir();
    SetLive(folder, "probe_entry");
    // The probe runs its tests in the order they are written (no shuffle), so the last ends the program.
    const ProbeRun run = RunProbe("Probe.Passes:Probe.Fails:Probe.EndsInTheMiddle");
    EXPECT_EQ(run.exitCode, 3) << run.output;
    const std::string progress = ReadAll(folder + "/probe_entry.log");
    for (const char* line : {"[ RUN      ] Probe.Passes", "[       OK ] Probe.Passes", "[ RUN      ] Probe.Fails",
                             "the probe's failure", "[  FAILED  ] Probe.Fails"}) {
        EXPECT_NE(progress.find(line), std::string::npos) << line << " in:\n" << progress;
    }
    // The test the program was in when it ended is the file's last line.
    const std::string last = "[ RUN      ] Probe.EndsInTheMiddle\n";
    EXPECT_TRUE(progress.size() >= last.size() && progress.compare(progress.size() - last.size(), last.size(), last) == 0)
        << progress;
}

} // namespace
