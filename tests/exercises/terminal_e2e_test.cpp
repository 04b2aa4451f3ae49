// The exercises program headless on a terminal: Ctrl+D at a key read of the
// window, or at a console read of the counts, ends the run as the end of a
// piped script does.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>

#include "tests/support/run_program.h"

namespace {

test_support::RunOptions HeadlessOnATerminal() {
    test_support::RunOptions options;
    options.env["VELTA_HEADLESS"] = "1";
    options.terminal = true;
    options.timeout = std::chrono::seconds(20);
    return options;
}

// Waits for the end-of-input notice (killing a run that does not end) and
// collects the run.
test_support::RunResult EndsWithTheNotice(test_support::RunningProgram& child) {
    const std::string uscita = child.read_until("fine dell'input: uscita\r\n");
    if (uscita.find("fine dell'input: uscita") == std::string::npos) {
        ADD_FAILURE() << "the run did not end: " << uscita;
        child.send_signal(SIGKILL);
    }
    return child.finish();
}

TEST(ExercisesTerminal, CtrlDAtTheMainMenuEndsTheRun) {
    for (const std::string tasti : {"\x04", "7\x04"}) {
        SCOPED_TRACE(tasti.size());
        test_support::RunningProgram child(EXERCISES_PROGRAM, HeadlessOnATerminal());
        child.wait_for_raw_mode();
        child.type(tasti);
        const test_support::RunResult r = EndsWithTheNotice(child);
        ASSERT_EQ(r.exit_code, 0) << "ended by signal " << r.signal;
    }
}

// Ctrl+D at the start of a line among the counts of item 6, read in line
// mode, ends the run there: no result, no box.
TEST(ExercisesTerminal, CtrlDAmongTheCountsEndsTheRun) {
    test_support::RunningProgram child(EXERCISES_PROGRAM, HeadlessOnATerminal());
    child.wait_for_raw_mode();
    child.type("5\r6\r4\r");
    child.wait_for_line_mode();
    child.type("2\n\x04");
    const test_support::RunResult r = EndsWithTheNotice(child);
    EXPECT_EQ(r.exit_code, 0) << "ended by signal " << r.signal;
    EXPECT_EQ(r.out.find("uguali a"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("WaitESC"), std::string::npos) << r.out;
}

}  // namespace
