// The coins program on a terminal: one end of input (Ctrl+D) at the amount's
// prompt is the end, and nothing after it blocks.
#include <gtest/gtest.h>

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
    const test_support::RunResult r = child.finish();
    ASSERT_EQ(r.exit_code, 0) << "ended by signal " << r.signal;
}

}  // namespace
