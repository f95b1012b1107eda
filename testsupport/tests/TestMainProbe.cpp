// The probe of the test programs' main (TestMainTest.cpp runs it with a filter): one test of each ending.
#include <gtest/gtest.h>

#include <cstdlib>

TEST(Probe, Passes) {
    EXPECT_EQ(1 + 1, 2);
}

TEST(Probe, Skips) {
    GTEST_SKIP() << "the probe's reason to skip";
}

TEST(Probe, Fails) {
    ADD_FAILURE() << "the probe's failure";
}

// Ends the program inside the test, as a program that hangs ends when the run ends it.
TEST(Probe, EndsInTheMiddle) {
    std::_Exit(3);
}
