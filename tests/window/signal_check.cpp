// Signal checks of the display smoke test: signal_probe runs in a window on a
// pseudo-terminal of its own (its controlling terminal); once it is ready,
// with the terminal in raw mode, a signal ends it, typed as Ctrl+C or
// Ctrl+Backslash or sent with kill. Each run must end killed by that very
// signal, with the terminal's first mode back. The probe never polls for a
// signal (it may be blocked in a wait or a box, or drawing), so ending at all
// means ending at once; the runner's hang guard only keeps a failing run from
// hanging. Run by display_smoke.sh on its X server.
#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <tuple>

#include "tests/support/run_program.h"

namespace {

struct SignalCase {
    const char* name;
    int signal;
    char typed;  // the control byte typed into the terminal, or 0 for kill
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

constexpr SignalCase signal_cases[] = {
    {"CtrlC", SIGINT, '\x03'},          {"KillInt", SIGINT, 0}, {"KillTerm", SIGTERM, 0}, {"KillHup", SIGHUP, 0},
    {"CtrlBackslash", SIGQUIT, '\x1c'},
};

bool same_mode(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// A new pseudo-terminal's settings, the probe's first mode.
termios first_mode() {
    int master = -1, slave = -1;
    termios mode{};
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return mode;
    ::tcgetattr(slave, &mode);
    ::close(slave);
    ::close(master);
    return mode;
}

class SignalCheck : public testing::TestWithParam<std::tuple<const char*, SignalCase>> {};

TEST_P(SignalCheck, EndsTheProbeAtOnceWithTheTerminalRestored) {
    const auto& [mode, c] = GetParam();
    const termios first = first_mode();
    test_support::RunOptions options;
    options.args = {mode};
    options.terminal = true;
    options.terminal_mode = first;
    options.setup = "ulimit -c 0";                // SIGQUIT would write a core
    options.timeout = std::chrono::seconds(300);  // a window under a sanitizer on a busy machine
    test_support::RunningProgram probe(SIGNAL_PROBE, options);
    probe.read_until("ready");
    ASSERT_EQ(probe.terminal_mode().c_lflag & ICANON, 0u) << "the probe did not put the terminal in raw mode";
    if (c.typed != 0) {
        probe.type(std::string(1, c.typed));
    } else {
        probe.send_signal(c.signal);
    }
    const test_support::RunResult r = probe.finish();
    ASSERT_EQ(r.signal, c.signal) << "exit code " << r.exit_code << "; the probe wrote:\n" << r.out;
    EXPECT_TRUE(same_mode(probe.terminal_mode(), first)) << "the terminal's first mode was not put back";
}

INSTANTIATE_TEST_SUITE_P(Probe, SignalCheck,
                         testing::Combine(testing::Values("wait", "box", "drawing"), testing::ValuesIn(signal_cases)),
                         [](const testing::TestParamInfo<SignalCheck::ParamType>& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
