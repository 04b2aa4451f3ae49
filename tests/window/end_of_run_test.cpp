// End-of-run handlers seen from a child process: given before main's work,
// they still run before the exit handlers registered while the first window
// was being made and shown (where the display's libraries register their
// teardown), and only once.
#include <gtest/gtest.h>

#include "tests/support/run_program.h"

TEST(EndOfRun, RunsBeforeTheTeardownRegisteredOnTheWayToTheFirstWindow) {
    test_support::RunOptions options;
    options.args = {"end-of-run"};
    const auto result = test_support::run_program(WINDOW_PROBE, options);
    EXPECT_EQ(result.out, "end of run\nlibrary torn down\nexit handler ran\n");
    EXPECT_EQ(result.exit_code, 0);
}
