/*
 * Tests the log line header, the cached log file size setting and the rotating log buffer against
 * a fixed clock. LogFixture installs a ScopedClock whose wall time is FirstOfFebruary and whose
 * tick count is m_Ticks, which tests move to age the size cache. It also points the log profile at
 * a per-test ini file that WriteIni fills. Header tests capture the shared log stream by swapping
 * its rdbuf, and afterwards restore the buffer and GetLogBuffer().m_LineLevel, since both are
 * global. LogBuffer tests drive a trlib::logbuf directly, and rotation is seen after each pubsync.
 */
#include "FixedClock.h"
#include "optionmodel/LogStream.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Time.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using optionmodel_test::FirstOfFebruary;

// A fixed clock with a tick count the test moves, and a "VUZOR.ini" of the test's own (the settings one test
// writes are never read by another).
class LogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from the same tick, so the 60 000 ms cache windows below are counted
        // from 1000.
        m_Ticks = 1000;
        m_Dir = testsupport::TestTempDir();
        // The ini file is named after the running test, so no two tests share a settings file.
        m_Ini = m_Dir + "/" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        // A file left by an earlier run is removed before the profile is bound; otherwise it would
        // supply a setting to tests that expect the default.
        std::remove(m_Ini.c_str());
        m_Profile.emplace(m_Ini);
    }
    void TearDown() override { std::remove(m_Ini.c_str()); }
    void WriteIni(const std::string& value) {
        ASSERT_TRUE(testsupport::WriteAll(m_Ini, "[VUZOR]\r\nLOGFileSize=" + value + "\r\n"));
    }
    std::string Path(const std::string& name) const { return m_Dir + "/" + name; }

    // Atomic because the clock's tick function reads it, and that function may be called from the
    // logging threads of LinesOfThreadsNeverMix.
    std::atomic<std::uint32_t> m_Ticks{0};
    std::string m_Dir;
    std::string m_Ini;
    // Declared after m_Ticks, so the tick lambda captures a member that is already initialised;
    // the clock stays installed for the fixture's whole life.
    const platform::ScopedClock m_Clock{FirstOfFebruary, [this] { return m_Ticks.load(); }};
    // Optional so that it can be built in SetUp, once m_Ini holds the per-test path.
    std::optional<ScopedLogProfilePath> m_Profile;
};

using LogHeader = LogFixture;

TEST_F(LogHeader, TimeStampAndLevelTags) {
    struct Case {
        std::int32_t level;
        const char* header;
    };
    // Levels 0 to 3 have their own tags, and 10 selects the LOG_TIME= form ending in two tabs.
    // Both 4 and -1 fall back to "LOG".
    const Case cases[] = {
        {0, "0201.090503007 ERR  "},  {1, "0201.090503007 log  "},         {2, "0201.090503007 lg2  "},
        {3, "0201.090503007 lg3  "},  {10, "LOG_TIME=0201.090503007\t\t"}, {4, "0201.090503007 LOG  "},
        {-1, "0201.090503007 LOG  "},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        LogLineGuard guard;
        guard.m_Level = c.level;
        WriteLogLineHeader(out, guard);
        EXPECT_EQ(out.str(), c.header) << c.level;
        // Writing the header also stores the guard's level as the shared buffer's line level.
        EXPECT_EQ(GetLogBuffer().m_LineLevel, c.level);
    }
    // The last case leaves -1 in the shared buffer, so level 1 is put back before other tests log.
    GetLogBuffer().m_LineLevel = 1;
}

TEST_F(LogHeader, LineKeepsTheCallersLastError) {
    std::stringbuf capture;
    std::streambuf* previous = GetLogStream().rdbuf(&capture);
    platform::SetLastErrorCode(1234);
    {
        // A guard with no level set writes "ERR", which is level 0. The guard restores 1234 when
        // it is destroyed, which undoes the 5 set inside the line.
        LogLineGuard guard;
        platform::SetLastErrorCode(5); // something inside the line changes it
        WriteLogLineHeader(GetLogStream(), guard) << "message" << std::endl;
    }
    EXPECT_EQ(platform::GetLastErrorCode(), 1234u);
    // WriteLogLine joins its text arguments ("a" and "b" become "ab") and ends the line itself,
    // again keeping the caller's error code.
    WriteLogLine(1, "a", "b");
    EXPECT_EQ(platform::GetLastErrorCode(), 1234u);
    GetLogStream().rdbuf(previous);
    EXPECT_EQ(capture.str(), "0201.090503007 ERR  message\n0201.090503007 log  ab\n");
    GetLogBuffer().m_LineLevel = 1;
}

TEST_F(LogHeader, LinesOfThreadsNeverMix) {
    std::stringbuf capture;
    std::streambuf* previous = GetLogStream().rdbuf(&capture);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                WriteLogLine(0, "thread ", std::string(20, static_cast<char>('a' + t)));
        });
    for (std::thread& thread : threads)
        thread.join();
    GetLogStream().rdbuf(previous);
    std::istringstream lines(capture.str());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        // The header with "thread " is 27 bytes: 14 for the time stamp, 1 space, 3 for the tag, 2
        // spaces and 7 for "thread ". A mixed line would differ in length or in its letters.
        ASSERT_EQ(line.size(), std::string("0201.090503007 ERR  thread ").size() + 20) << line;
        EXPECT_EQ(line.substr(27), std::string(20, line[27])) << line;
    }
    // Four threads times 200 lines gives 800 whole lines.
    EXPECT_EQ(count, 800);
    GetLogBuffer().m_LineLevel = 1;
}

using LogFileSize = LogFixture;

TEST_F(LogFileSize, DefaultWhenTheSettingIsMissing) {
    // The ini file was removed in SetUp, so the missing key gives this default.
    EXPECT_EQ(ReadLogFileSizeSetting(), 0xA00000);
}

TEST_F(LogFileSize, CachedForSixtySeconds) {
    WriteIni("100");
    // The first read, at tick 1000, caches 100 together with that tick.
    EXPECT_EQ(GetLogFileSizeLimit(), 100);
    WriteIni("200");
    m_Ticks += 59999;
    // At tick 60999, 59 999 ms have passed, so the cached 100 is still returned after the file
    // changed.
    EXPECT_EQ(ReadLogFileSizeSetting(), 100);
    m_Ticks += 1;
    // At exactly 60 000 ms elapsed, the cache has expired and the file is read again.
    EXPECT_EQ(ReadLogFileSizeSetting(), 200);
}

TEST_F(LogFileSize, CacheSurvivesTheTickCountWrapping) {
    m_Ticks = 0xFFFFFF00u;
    WriteIni("100");
    EXPECT_EQ(ReadLogFileSizeSetting(), 100);
    WriteIni("300");
    // The elapsed time is taken as an unsigned 32-bit difference: 0x100 - 0xFFFFFF00 wraps to
    // 0x200. That is under 60 000 ms, so the file is not reread.
    m_Ticks = 0x100; // 512 ms later, across the wrap
    EXPECT_EQ(ReadLogFileSizeSetting(), 100);
}

TEST_F(LogFileSize, ZeroIsReadAgainEveryTime) {
    WriteIni("0");
    // A value of 0 is not cached, so the change to 50 is seen without the tick count moving.
    EXPECT_EQ(ReadLogFileSizeSetting(), 0);
    WriteIni("50");
    EXPECT_EQ(ReadLogFileSizeSetting(), 50);
}

class LogBuffer : public LogFixture {
protected:
    // A log buffer over a fresh file, written through a stream as a bound log stream would be.
    void Open(const std::string& name, std::int32_t lastBackupIndex) {
        m_Name = Path(name);
        testsupport::WriteAll(m_Name, "");
        m_Buffer.m_FileName = m_Name;
        // m_LastBackupIndex is the highest backup suffix kept: 1 keeps ".0" and ".1", 0 keeps ".0"
        // only, and -1 keeps no backup.
        m_Buffer.m_LastBackupIndex = lastBackupIndex;
        ASSERT_TRUE(m_Buffer.OpenLogFile());
    }
    void WriteLine(std::int32_t level, const std::string& text) {
        m_Buffer.m_LineLevel = level;
        // A fresh stream for each line lets the level set just above govern this text alone.
        std::ostream stream(&m_Buffer);
        stream << text;
        // The size check and rotation are observed after this sync, which returns 0 on success.
        EXPECT_EQ(m_Buffer.pubsync(), 0);
    }
    std::string Read(const std::string& suffix = "") { return testsupport::ReadAll(m_Name + suffix); }

    trlib::logbuf m_Buffer;
    std::string m_Name;
};

TEST_F(LogBuffer, LinesAboveTheThresholdAreDroppedAsWritten) {
    WriteIni("1000");
    Open("filter.log", 1);
    // With threshold 0, text at line level 1 is above it and is discarded.
    m_Buffer.m_Threshold = 0;
    m_Buffer.m_LineLevel = 1;
    std::ostream stream(&m_Buffer);
    stream << "dropped text" << 'x' << std::flush;
    // Dropped text still counts as written, so the stream does not go bad.
    EXPECT_TRUE(stream.good());
    EXPECT_EQ(m_Buffer.pubsync(), 0);
    WriteLine(0, "kept");
    m_Buffer.close();
    EXPECT_EQ(Read(), "kept");
}

TEST_F(LogBuffer, RotatesWithTwoBackups) {
    WriteIni("10");
    Open("rotate1.log", 1);
    testsupport::WriteAll(m_Name + ".0", "older");
    // 13 bytes against a limit of 10: ".0" moves to ".1", the file becomes ".0", and a new empty
    // file is opened.
    WriteLine(0, "0123456789ABC"); // reaches the limit: rotate
    EXPECT_EQ(Read(".1"), "older");
    EXPECT_EQ(Read(".0"), "0123456789ABC");
    EXPECT_EQ(Read(), "");
    WriteLine(0, "next");
    m_Buffer.close();
    // Later lines go to the fresh file.
    EXPECT_EQ(Read(), "next");
}

// A backup that is missing moves nothing: the backup after it stays where the rename would have put it.
TEST_F(LogBuffer, AMissingBackupKeepsTheOneAfterIt) {
    WriteIni("10");
    // Last backup index 2: ".1" would move to ".2", but with no ".1" the old ".2" stays.
    Open("gap.log", 2);
    testsupport::WriteAll(m_Name + ".0", "older");
    testsupport::WriteAll(m_Name + ".2", "oldest"); // no backup 1
    WriteLine(0, "0123456789ABC");
    EXPECT_EQ(Read(".2"), "oldest");
    EXPECT_EQ(Read(".1"), "older");
    EXPECT_EQ(Read(".0"), "0123456789ABC");
    EXPECT_EQ(Read(), "");
}

TEST_F(LogBuffer, RotatesWithOneBackup) {
    WriteIni("10");
    Open("rotate0.log", 0);
    testsupport::WriteAll(m_Name + ".0", "older");
    WriteLine(0, "0123456789ABC");
    // With index 0 there is no ".1" to shift into, so the old ".0" is overwritten.
    EXPECT_EQ(Read(".0"), "0123456789ABC"); // the old backup 0 is replaced
    EXPECT_FALSE(platform::FileExists(m_Name + ".1"));
    EXPECT_EQ(Read(), "");
}

TEST_F(LogBuffer, RotatesWithoutBackupByTruncating) {
    WriteIni("10");
    Open("rotateNone.log", -1);
    // With no backups, the full file is emptied in place.
    WriteLine(0, "0123456789ABC");
    EXPECT_FALSE(platform::FileExists(m_Name + ".0"));
    EXPECT_EQ(Read(), "");
}

TEST_F(LogBuffer, StaysBelowTheLimit) {
    WriteIni("1000");
    Open("small.log", 1);
    WriteLine(0, "short line"); // no line end: the file is in text mode (CR LF on Windows)
    EXPECT_EQ(Read(), "short line");
    EXPECT_FALSE(platform::FileExists(m_Name + ".0"));
}

TEST_F(LogBuffer, ZeroLimitRotatesAtEverySync) {
    WriteIni("0");
    Open("zero.log", 1);
    // Limit 0 rotates at every sync: "a" goes to ".0", then moves to ".1" when "b" rotates. The
    // limit is read fresh each time because 0 is never cached.
    WriteLine(0, "a");
    WriteLine(0, "b");
    EXPECT_EQ(Read(".0"), "b");
    EXPECT_EQ(Read(".1"), "a");
}

TEST_F(LogBuffer, WithoutAFileSyncDoesNothing) {
    // A negative setting and a buffer that was never opened: sync still reports success and opens
    // nothing.
    WriteIni("-5");
    trlib::logbuf buffer;
    buffer.m_LineLevel = 0;
    EXPECT_EQ(buffer.pubsync(), 0);
    EXPECT_FALSE(buffer.is_open());
}

} // namespace
