// The test runner itself, on the shell and small system programs: both ways
// at once without a deadlock, the streams apart or merged, the environment,
// how a program ended, the shell setup, the pseudo-terminal and the hang guard.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <termios.h>

#include <chrono>
#include <csignal>
#include <string>

#include "tests/support/run_program.h"

namespace {

using test_support::run_program;
using test_support::RunningProgram;
using test_support::RunOptions;
using test_support::RunResult;

RunOptions shell(const std::string& script) {
    RunOptions options;
    options.args = {"-c", script};
    return options;
}

TEST(RunProgram, MoreThanAPipeHoldsGoesBothWaysAtOnce) {
    RunOptions options;
    for (int i = 0; i < 100000; ++i) options.input += std::to_string(i) + "\n";
    const RunResult r = run_program("/bin/cat", options);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_TRUE(r.out == options.input) << r.out.size() << " of " << options.input.size() << " bytes came back";
}

TEST(RunProgram, StandardErrorApartOrMerged) {
    RunOptions options = shell("echo out; echo err >&2; echo more");
    RunResult r = run_program("/bin/sh", options);
    EXPECT_EQ(r.out, "out\nmore\n");
    EXPECT_EQ(r.err, "err\n");
    options.merge_err = true;
    r = run_program("/bin/sh", options);
    EXPECT_EQ(r.out, "out\nerr\nmore\n");
    EXPECT_EQ(r.err, "");
}

TEST(RunProgram, EnvironmentSetAndRemoved) {
    setenv("RUN_PROGRAM_KEPT", "kept", 1);
    setenv("RUN_PROGRAM_GONE", "there", 1);
    RunOptions options = shell("echo \"$RUN_PROGRAM_KEPT ${RUN_PROGRAM_GONE-unset} $RUN_PROGRAM_NEW\"");
    options.env["RUN_PROGRAM_GONE"] = std::nullopt;
    options.env["RUN_PROGRAM_NEW"] = "new";
    EXPECT_EQ(run_program("/bin/sh", options).out, "kept unset new\n");
    unsetenv("RUN_PROGRAM_KEPT");
    unsetenv("RUN_PROGRAM_GONE");
}

TEST(RunProgram, ExitStatusOrSignal) {
    struct Case {
        const char* script;
        int exit_code;
        bool signalled;
    };
    const Case cases[] = {
        {"exit 0", 0, false},
        {"exit 3", 3, false},
        {"kill -TERM $$", 128 + SIGTERM, true},
        // Signals are at their default in the program, as a shell leaves
        // them for one in the foreground, though the test ignores or blocks them.
        {"kill -PIPE $$", 128 + SIGPIPE, true},
        {"kill -INT $$", 128 + SIGINT, true},
        {"kill -USR1 $$", 128 + SIGUSR1, true},
    };
    std::signal(SIGINT, SIG_IGN);
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigprocmask(SIG_BLOCK, &usr1, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const RunResult r = run_program("/bin/sh", shell(c.script));
        EXPECT_EQ(r.exit_code, c.exit_code);
        EXPECT_EQ(WIFSIGNALED(r.status), c.signalled);
        EXPECT_FALSE(r.timed_out);
    }
    sigprocmask(SIG_UNBLOCK, &usr1, nullptr);
    std::signal(SIGINT, SIG_DFL);
}

TEST(RunProgram, SetupAppliesAndArgumentsStayText) {
    RunOptions options;
    options.setup = "exec 2>&1";
    options.args = {"a  b", "$HOME", "'; echo injected"};
    options.input = "ignored";
    const RunResult r = run_program("/bin/echo", options);
    EXPECT_EQ(r.out, "a  b $HOME '; echo injected\n");
    EXPECT_EQ(r.exit_code, 0);
}

TEST(RunProgram, APseudoTerminalInTheSettingsGiven) {
    RunOptions options = shell("test -t 0 && test -t 1 && test -t 2 && echo terminal");
    options.terminal = true;
    EXPECT_EQ(run_program("/bin/sh", options).out, "terminal\r\n") << "the default settings turn \\n into \\r\\n";
    termios mode{};
    mode.c_cflag = CS8 | CREAD;
    mode.c_lflag = ICANON;
    mode.c_cc[VEOF] = 4;
    mode.c_cc[VMIN] = 1;
    options.terminal_mode = mode;
    EXPECT_EQ(run_program("/bin/sh", options).out, "terminal\n");
}

TEST(RunningProgram, TypesReadsAndSeesTheTerminalsMode) {
    RunOptions options = shell("echo ready; read line; echo \"got $line\"; stty raw -echo; echo raw; read -r x");
    options.terminal = true;
    RunningProgram program("/bin/sh", options);
    EXPECT_EQ(program.read_until("ready\r\n"), "ready\r\n");
    EXPECT_TRUE(program.terminal_mode().c_lflag & ECHO);
    program.type("hello\n");
    EXPECT_EQ(program.read_until("got hello\r\n"), "hello\r\ngot hello\r\n") << "typed, echoed, read";
    program.wait_for_raw_mode();
    program.send_signal(SIGKILL);
    const RunResult r = program.finish();
    EXPECT_EQ(r.exit_code, 128 + SIGKILL);
    EXPECT_EQ(r.out.find("ready\r\n"), 0u);
}

// The hang guard: a wait in vain fails the test, and a program still
// running is killed.
TEST(RunningProgram, TheHangGuardFailsTheTest) {
    static RunOptions options;
    options = shell("echo partial; sleep 30");
    options.timeout = std::chrono::milliseconds(300);
    static RunResult r;
    EXPECT_NONFATAL_FAILURE(r = run_program("/bin/sh", options), "still running after 300 ms");
    EXPECT_TRUE(r.timed_out);
    EXPECT_EQ(r.exit_code, 128 + SIGKILL);
    EXPECT_EQ(r.out, "partial\n");

    static std::string got;
    EXPECT_NONFATAL_FAILURE(
        {
            RunningProgram program("/bin/sh", options);
            got = program.read_until("never");
        },
        "waited in vain for \"never\"");
    EXPECT_EQ(got, "partial\n");
    options = shell("echo partial");
    EXPECT_NONFATAL_FAILURE(
        {
            RunningProgram program("/bin/sh", options);
            got = program.read_until("never");
        },
        "the output ended before \"never\"");
    EXPECT_EQ(got, "partial\n");
}

}  // namespace
