/*
 * Exercises the platform layer's process services: the per-thread last error code, module paths,
 * the operating system version, the clocks and the recursive lock. Module path, version and clock
 * can each be replaced by a scoped object. The module-path and clock tests also check that the
 * real value returns once that object is gone.
 */
#include "platform/Lock.h"
#include "platform/Process.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

namespace {

TEST(Process, LastErrorIsPerThreadValue) {
    platform::SetLastErrorCode(1234);
    EXPECT_EQ(platform::GetLastErrorCode(), 1234u);
    // Cleared again so that a later test on this thread starts without this code.
    platform::SetLastErrorCode(0);
}

TEST(Process, ModulePathsNameTheProgram) {
    const std::string host = platform::GetHostModulePath();
    EXPECT_NE(host.find("platform_tests"), std::string::npos) << host;
    EXPECT_EQ(platform::GetOwnModulePath(), host); // a test program links everything statically
    {
        const platform::ScopedHostModulePath fake("C:\\host\\app.exe");
        EXPECT_EQ(platform::GetHostModulePath(), "C:\\host\\app.exe");
        {
            const platform::ScopedHostModulePath inner("C:\\other\\x.exe");
            EXPECT_EQ(platform::GetHostModulePath(), "C:\\other\\x.exe");
        }
        EXPECT_EQ(platform::GetHostModulePath(), "C:\\host\\app.exe") << "an inner override puts back the outer one";
    }
    EXPECT_EQ(platform::GetHostModulePath(), host);
}

TEST(Process, OsVersionCanBeFaked) {
    EXPECT_GE(platform::GetOsVersion().major, 5u);
    const platform::ScopedOsVersion windows8(6, 2);
    EXPECT_EQ(platform::GetOsVersion().minor, 2u);
}

TEST(Time, ClocksCanBeReplaced) {
    const auto real = platform::GetLocalTimeNow();
    EXPECT_GE(real.year, 2020);
    EXPECT_GE(real.month, 1);
    {
        const platform::ScopedClock clock([] { return platform::LocalTime{2026, 12, 1, 14, 8, 9, 10, 11}; },
                                          [] { return 42u; });
        EXPECT_EQ(platform::GetLocalTimeNow().milliseconds, 11);
        EXPECT_EQ(platform::GetTickCountMs(), 42u);
    }
    // The real tick counter is back; 42 is taken to be a value it does not show at that moment.
    EXPECT_NE(platform::GetTickCountMs(), 42u);
}

TEST(Lock, SameThreadMayTakeItAgain) {
    platform::RecursiveLock lock;
    // The second ScopedLock on the same thread must not block, so reaching SUCCEED is the whole
    // check.
    platform::ScopedLock outer(lock);
    platform::ScopedLock inner(lock);
    SUCCEED();
}

} // namespace
