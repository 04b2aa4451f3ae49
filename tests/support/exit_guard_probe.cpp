// A test binary whose tests end the process in different ways, run by
// exit_guard_test to see what the exit guard makes of each.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Sonda, RunsToItsEnd) { SUCCEED(); }

TEST(Sonda, ExitZeroHalfway) {
    std::exit(0);
    ADD_FAILURE() << "after exit";
}

TEST(Sonda, ExitWithAStatusHalfway) {
    std::exit(3);
    ADD_FAILURE() << "after exit";
}

TEST(Sonda, QuickExitHalfway) {
    std::quick_exit(0);
    ADD_FAILURE() << "after quick_exit";
}

TEST(Sonda, ExitInsideADeathTest) {
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::quick_exit(2), ::testing::ExitedWithCode(2), "");
}

// Leaves memory that nothing points to, then ends with status 1.
void leak_and_exit() {
    volatile char* lost = new char[64];
    lost[0] = 1;
    lost = nullptr;
    std::exit(1);
}

TEST(Sonda, LeakInsideADeathTest) { EXPECT_EXIT(leak_and_exit(), ::testing::ExitedWithCode(1), ""); }

}  // namespace
