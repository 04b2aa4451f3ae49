// The test runner itself, on the shell and small system programs: both ways
// at once without a deadlock, the streams apart or merged, the environment,
// how a program ended, the shell setup, the pseudo-terminal, the hang guard
// and the processes a program leaves.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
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

// How it ended, straight or after a shell setup (which must leave the
// program in the shell's place, or its signal becomes the shell's exit 128 +
// signal).
TEST(RunProgram, ExitStatusOrSignal) {
    struct Case {
        const char* script;
        int exit_code;
        int signal;
    };
    const Case cases[] = {
        {"exit 0", 0, 0},
        {"exit 3", 3, 0},
        {"exit 143", 143, 0},
        {"kill -TERM $$", -1, SIGTERM},
        // Signals are at their default in the program, as a shell leaves
        // them for one in the foreground, though the test ignores or blocks them.
        {"kill -PIPE $$", -1, SIGPIPE},
        {"kill -INT $$", -1, SIGINT},
        {"kill -USR1 $$", -1, SIGUSR1},
    };
    std::signal(SIGINT, SIG_IGN);
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigprocmask(SIG_BLOCK, &usr1, nullptr);
    for (const char* setup : {"", "ulimit -c 0"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.script) + " after \"" + setup + "\"");
            RunOptions options = shell(c.script);
            options.setup = setup;
            const RunResult r = run_program("/bin/sh", options);
            EXPECT_EQ(r.exit_code, c.exit_code);
            EXPECT_EQ(r.signal, c.signal);
            EXPECT_FALSE(r.timed_out);
        }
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
    EXPECT_EQ(r.signal, SIGKILL);
    EXPECT_EQ(r.out.find("ready\r\n"), 0u);
}

// Whether the process whose id `out` starts with has ended (gone, or a
// zombie), or ends while a guard waits for a kill to land; each line of
// /proc/<pid>/stat is "pid (name) state ...".
bool has_ended(const std::string& out) {
    const int pid = std::atoi(out.c_str());
    if (pid <= 1) return false;
    const auto running = [pid] {
        std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
        std::string stat;
        if (!std::getline(file, stat) || stat.rfind(')') == std::string::npos) return false;
        const char state = stat[stat.rfind(')') + 2];
        return state != 'Z' && state != 'X';
    };
    for (int wait = 0; wait < 10000 && running(); ++wait) ::usleep(1000);
    return !running();
}

// The end of a run: what the guard reports, and that nothing the program
// started runs on. Each script writes the id of the process it starts first.
TEST(RunProgram, NothingItStartedOutlivesItsRun) {
    struct Case {
        const char* name;
        const char* script;
        bool terminal;
        const char* failure;  // what the guard reports, or nullptr
        int exit_code;
    };
    const Case cases[] = {
        {"still running", "sleep 30 & echo $!; wait", false, "still running after 300 ms: killed", -1},
        {"its output held open by what it started", "sleep 30 & echo $!", false,
         "its output still open after 300 ms, though it has ended", 0},
        // A hangup would end it with the terminal's session leader.
        {"its terminal held open by what it started", "trap '' HUP; sleep 30 & echo $!", true,
         "its output still open after 300 ms, though it has ended", 0},
        {"what it left with its output closed", "sleep 30 </dev/null >/dev/null 2>&1 & echo $!", false, nullptr, 0},
    };
    static RunOptions options;
    static RunResult r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options = shell(c.script);
        options.terminal = c.terminal;
        options.timeout = std::chrono::milliseconds(300);
        if (c.failure != nullptr) {
            EXPECT_NONFATAL_FAILURE(r = run_program("/bin/sh", options), c.failure);
        } else {
            r = run_program("/bin/sh", options);
        }
        EXPECT_EQ(r.timed_out, c.failure != nullptr);
        EXPECT_EQ(r.exit_code, c.exit_code);
        EXPECT_EQ(r.signal, c.exit_code < 0 ? SIGKILL : 0);
        EXPECT_TRUE(has_ended(r.out)) << "left running: " << r.out;
    }
}

// The hang guard: a wait in vain fails the test, and a program still
// running is killed with all it started.
TEST(RunningProgram, TheHangGuardFailsTheTest) {
    static RunOptions options;
    options = shell("sleep 30 & echo $!; wait");
    options.timeout = std::chrono::milliseconds(300);
    static std::string got;
    EXPECT_NONFATAL_FAILURE(
        {
            RunningProgram program("/bin/sh", options);
            got = program.read_until("never");
        },
        "waited in vain for \"never\"");
    EXPECT_EQ(got, std::to_string(std::atoi(got.c_str())) + "\n") << "what came while it waited";
    EXPECT_TRUE(has_ended(got)) << "left running: " << got;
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
