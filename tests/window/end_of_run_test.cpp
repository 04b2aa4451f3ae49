// End-of-run handlers seen from a child process: given before main's work,
// they still run before the exit handlers registered while the first window
// was being made and shown (where the display's libraries register their
// teardown), and only once.
#include <gtest/gtest.h>

#include "tests/window/support/child_process.h"

TEST(EndOfRun, RunsBeforeTheTeardownRegisteredOnTheWayToTheFirstWindow) {
    window_test::ChildOptions options;
    options.args = {"end-of-run"};
    const auto result = window_test::run_child(WINDOW_PROBE, options);
    EXPECT_EQ(result.out, "end of run\nlibrary torn down\nexit handler ran\n");
    EXPECT_EQ(result.exit_code, 0);
}
