// The coins program on a terminal: one end of input (Ctrl+D) at the amount's
// prompt is the end, and nothing after it blocks.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>

#include "tests/support/run_program.h"

namespace {

TEST(CoinsTerminal, OneEndOfInputAtThePromptIsTheEnd) {
    test_support::RunOptions options;
    options.terminal = true;
    options.timeout = std::chrono::seconds(20);
    test_support::RunningProgram child(COINS_BINARY, options);
    child.read_until(" cifra: ");
    child.type("\x04");  // Ctrl+D on an empty line
    EXPECT_EQ(child.read_until("Premere un tasto per continuare . . . "),
              "1^\t1= 1 \r\nPremere un tasto per continuare . . . ");
    const int status = child.finish().status;
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
