// The main of every test program, in place of GoogleTest's own. It runs the tests as that one does, and adds two
// things the test runs need of a program:
//  - A test that skips itself is not a pass. A program in which a test skipped and none failed names each
//    skipped test with its reason and ends with kSkipExitCode, which every CTest entry declares its skip code
//    (morvek_test_entry in cmake/Morvek.cmake): CTest counts the entry skipped, and the whole run fails on it
//    (scripts/test-all.sh installs what every test needs). A failure wins over a skip: exit code 1.
//  - With MORVEK_TEST_LIVE_DIR (set by scripts/test-all.sh) and MORVEK_TEST_ENTRY (set by each CTest entry), the
//    program writes its progress into <dir>/<entry>.log as it goes: each test's start and end, every failure
//    and skip with its message, each line written through at once. CTest shows a program's output only when
//    it ends, and --gtest_brief=1 prints nothing of a passing test, so this file is what tells, of a program
//    that hangs (a window waiting for a click that never comes), the test it hangs in.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kSkipExitCode = 77;

std::string TestName(const testing::TestInfo& test) {
    return std::string(test.test_suite_name()) + "." + test.name();
}

// GoogleTest's own progress lines, into a file that outlives a program that hangs or is killed.
class LiveProgress : public testing::EmptyTestEventListener {
public:
    explicit LiveProgress(std::FILE* file) : m_File(file) {}
    ~LiveProgress() override { std::fclose(m_File); }
    LiveProgress(const LiveProgress&) = delete;
    LiveProgress& operator=(const LiveProgress&) = delete;

    void OnTestIterationStart(const testing::UnitTest& unit, int) override {
        Line("[==========] " + std::to_string(unit.test_to_run_count()) + " tests to run (seed " +
             std::to_string(unit.random_seed()) + ")");
    }
    void OnTestStart(const testing::TestInfo& test) override { Line("[ RUN      ] " + TestName(test)); }
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.passed())
            return;
        const std::string where = result.file_name() == nullptr
                                      ? std::string()
                                      : std::string(result.file_name()) + ":" + std::to_string(result.line_number()) + ": ";
        Line(where + (result.skipped() ? "Skipped" : "Failure") + "\n" + result.message());
    }
    void OnTestEnd(const testing::TestInfo& test) override {
        const testing::TestResult& result = *test.result();
        const char* mark = result.Failed() ? "[  FAILED  ] " : result.Skipped() ? "[  SKIPPED ] " : "[       OK ] ";
        Line(mark + TestName(test) + " (" + std::to_string(result.elapsed_time()) + " ms)");
    }
    void OnTestProgramEnd(const testing::UnitTest& unit) override {
        Line(std::string("[==========] ended, ") + (unit.Passed() ? "passed" : "failed"));
    }

private:
    void Line(const std::string& text) {
        std::fputs((text + "\n").c_str(), m_File);
        std::fflush(m_File);
    }
    std::FILE* m_File;
};

// The progress file of this program's CTest entry, or nullptr when the run asks for none (or it cannot be made:
// the tests run all the same).
std::FILE* OpenLiveProgress() {
    const char* folder = std::getenv("MORVEK_TEST_LIVE_DIR");
    const char* entry = std::getenv("MORVEK_TEST_ENTRY");
    if (folder == nullptr || *folder == '\0' || entry == nullptr || *entry == '\0')
        return nullptr;
    std::string path = std::string(folder) + "/" + entry + ".log";
#ifdef MORVEK_WINDOWS
    // The run names a folder of the Linux side; Wine shows the Linux root as drive Z:.
    if (path.front() == '/')
        path = "Z:" + path;
#endif
    return std::fopen(path.c_str(), "ab"); // binary: lines end in a line feed alone, for the run to read
}

struct SkippedTest {
    std::string name;
    std::string reason;
};

std::vector<SkippedTest> SkippedTests(const testing::UnitTest& unit) {
    std::vector<SkippedTest> skipped;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (!test.should_run() || !test.result()->Skipped())
                continue;
            std::string reason;
            for (int p = 0; p < test.result()->total_part_count(); ++p) {
                const testing::TestPartResult& part = test.result()->GetTestPartResult(p);
                if (part.skipped() && part.message() != nullptr && *part.message() != '\0')
                    reason += (reason.empty() ? "" : "; ") + std::string(part.message());
            }
            skipped.push_back({TestName(test), reason.empty() ? "(no reason given)" : reason});
        }
    }
    return skipped;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (std::FILE* live = OpenLiveProgress())
        testing::UnitTest::GetInstance()->listeners().Append(new LiveProgress(live)); // the listeners own it
    const int result = RUN_ALL_TESTS();
    if (result != 0)
        return result;
    const std::vector<SkippedTest> skipped = SkippedTests(*testing::UnitTest::GetInstance());
    if (skipped.empty())
        return 0;
    for (const SkippedTest& test : skipped)
        std::printf("SKIPPED %s: %s\n", test.name.c_str(), test.reason.c_str());
    std::printf("%zu test(s) skipped themselves: a skip is no pass (exit code %d, the entries' skip code)\n",
                skipped.size(), kSkipExitCode);
    std::fflush(stdout);
    return kSkipExitCode;
}
