// Key reads on a terminal: raw mode without echo, the first mode put back at
// exit and on fatal signals, and the translation of what the keys send.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

using test_support::RunningProgram;

// The helper with `args` on a pseudo-terminal of its own.
test_support::RunOptions on_terminal(std::vector<std::string> args) {
    test_support::RunOptions options;
    options.args = std::move(args);
    options.terminal = true;
    options.timeout = std::chrono::seconds(20);
    return options;
}

bool is_raw(const termios& t) { return (t.c_lflag & (ICANON | ECHO)) == 0; }

bool is_line_mode(const termios& t) { return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0; }

TEST(ConsoleTerminal, RawWithoutEchoWhileReadingAndRestoredAtExit) {
    RunningProgram child(CONSOLE_KEY_HELPER, on_terminal({"keys", "2"}));
    child.read_until("ready\r\n");
    EXPECT_TRUE(is_raw(child.terminal_mode())) << "key check leaves the terminal in line mode";

    child.type("ab");
    // The keys come back only as the helper's lines: nothing is echoed.
    EXPECT_EQ(child.read_until("key 98\r\n"), "key 97\r\nkey 98\r\n");
    EXPECT_EQ(child.read_until("exit handler ran\r\n"), "exit handler ran\r\n");
    const test_support::RunResult r = child.finish();
    ASSERT_EQ(r.exit_code, 0) << "ended by signal " << r.signal;
    EXPECT_TRUE(is_line_mode(child.terminal_mode())) << "terminal left raw after exit";
}

TEST(ConsoleTerminal, OutputOnATerminalIsSeenAsOne) {
    RunningProgram child(CONSOLE_KEY_HELPER, on_terminal({"terminal"}));
    EXPECT_EQ(child.read_until("exit handler ran\r\n"), "terminal 1\r\nexit handler ran\r\n");
    child.finish();
}

// The listing writer's lines reach a terminal one by one: each shows before
// the helper reads the next typed line, and none waits for a block.
TEST(ConsoleTerminal, ListingLinesShowAsTheyAreWritten) {
    RunningProgram child(CONSOLE_KEY_HELPER, on_terminal({"listing"}));
    for (const std::string n : {"1", "2", "3"}) {
        child.type("x\n");
        EXPECT_EQ(child.read_until("riga " + n + "\r\n"), "x\r\nriga " + n + "\r\n");
    }
    child.type("\x04");
    EXPECT_EQ(child.read_until("exit handler ran\r\n"), "end\r\nexit handler ran\r\n");
    const test_support::RunResult r = child.finish();
    ASSERT_EQ(r.exit_code, 0) << "ended by signal " << r.signal;
}

class ConsoleTerminalSignal : public testing::TestWithParam<int> {};

TEST_P(ConsoleTerminalSignal, RestoresTheModeThenDiesOfTheSignal) {
    RunningProgram child(CONSOLE_KEY_HELPER, on_terminal({"keys"}));
    child.read_until("ready\r\n");
    ASSERT_TRUE(is_raw(child.terminal_mode()));
    child.send_signal(GetParam());
    const test_support::RunResult r = child.finish();
    ASSERT_EQ(r.signal, GetParam()) << "exit code " << r.exit_code;
    EXPECT_TRUE(is_line_mode(child.terminal_mode())) << "terminal left raw after the signal";
}

INSTANTIATE_TEST_SUITE_P(FatalSignals, ConsoleTerminalSignal, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string("SIG") + sigabbrev_np(info.param);
                         });

// Ctrl+Z while keys are read: line mode while stopped, raw again after fg.
TEST(ConsoleTerminal, StopPutsTheFirstModeBackAndContinueTheRawMode) {
    RunningProgram child(CONSOLE_KEY_HELPER, on_terminal({"job", "keys", "1"}));
    child.read_until("ready\r\n");
    ASSERT_TRUE(is_raw(child.terminal_mode()));
    child.type("\x1a");  // Ctrl+Z
    child.read_until("stopped\r\n");
    EXPECT_TRUE(is_line_mode(child.terminal_mode())) << "terminal left raw while stopped";
    child.send_signal(SIGUSR1);  // fg
    child.wait_for_raw_mode();
    child.type("a");
    EXPECT_EQ(child.read_until("key 97\r\n"), "key 97\r\n") << "the key was echoed or lost";
    const test_support::RunResult r = child.finish();
    ASSERT_EQ(r.exit_code, 0) << "ended by signal " << r.signal;
}

struct KeyCase {
    const char* name;
    std::string typed;
    std::string expected;  // the helper's lines
};

std::string keys(std::initializer_list<int> codes) {
    std::string lines;
    for (int code : codes) {
        lines += "key " + std::to_string(code) + "\r\n";
    }
    return lines;
}

TEST(ConsoleTerminal, TranslatesWhatTheKeysSend) {
    const KeyCase cases[] = {
        {"up", "\x1b[A", keys({0, 72})},
        {"down", "\x1b[B", keys({0, 80})},
        {"right", "\x1b[C", keys({0, 77})},
        {"left", "\x1b[D", keys({0, 75})},
        {"up, application mode", "\x1bOA", keys({0, 72})},
        {"home", "\x1b[H", keys({0, 71})},
        {"home, application mode", "\x1bOH", keys({0, 71})},
        {"home, numbered", "\x1b[1~", keys({0, 71})},
        {"end", "\x1b[F", keys({0, 79})},
        {"end, numbered", "\x1b[4~", keys({0, 79})},
        {"page up", "\x1b[5~", keys({0, 73})},
        {"page down", "\x1b[6~", keys({0, 81})},
        {"insert", "\x1b[2~", keys({0, 82})},
        {"delete", "\x1b[3~", keys({0, 83})},
        {"keypad 5", "\x1b[E", keys({0, 76})},
        {"keypad 5, console", "\x1b[G", keys({0, 76})},
        {"F1", "\x1bOP", keys({0, 59})},
        {"F4", "\x1bOS", keys({0, 62})},
        {"F1, numbered", "\x1b[11~", keys({0, 59})},
        {"F5", "\x1b[15~", keys({0, 63})},
        {"F6", "\x1b[17~", keys({0, 64})},
        {"F9", "\x1b[20~", keys({0, 67})},
        {"F1, Linux console", "\x1b[[A", keys({0, 59})},
        {"ctrl up: modifiers ignored", "\x1b[1;5A", keys({0, 72})},
        {"two keys at once", "\x1b[A\x1b[B", keys({0, 72, 0, 80})},
        {"enter", "\r", keys({13})},
        {"backspace 127", "\x7f", keys({8})},
        {"backspace 8", "\x08", keys({8})},
        {"tab", "\t", keys({9})},
        {"e grave", "\xc3\xa8", keys({0x8A})},
        {"u grave", "\xc3\xb9", keys({0x97})},
        {"box corner", "\xe2\x95\x94", keys({0xC9})},
        {"no code page byte: nothing",
         "\xe2\x82\xac"
         "x",
         keys({'x'})},
        {"malformed UTF-8: nothing", "\xc3(", keys({'('})},
        {"unknown sequence: nothing", "\x1b[99~y", keys({'y'})},
        {"escape then a letter", "\x1bx", keys({27, 'x'})},
        {"lone escape", "\x1b", keys({27})},
    };
    RunningProgram child(CONSOLE_KEY_HELPER, on_terminal({"keys"}));
    child.read_until("ready\r\n");
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        child.type(c.typed);
        EXPECT_EQ(child.read_until(c.expected), c.expected);
    }
}

TEST(ConsoleTerminal, LineReadsKeepTheTerminalsEcho) {
    // std::cin >> n reads a line with the terminal's own editing and echo.
    RunningProgram child(CONSOLE_KEY_HELPER, on_terminal({"mixed"}));
    child.type(
        "4\x7f"
        "42\r");
    EXPECT_EQ(child.read_until("n 42\r\n"), "4\b \b42\r\nn 42\r\n");
}

TEST(ConsoleTerminal, ALineReadAfterAKeyReadGetsTheLineModeBack) {
    RunningProgram child(CONSOLE_KEY_HELPER, on_terminal({"key_number"}));
    child.read_until("ready\r\n");
    child.type("x");
    EXPECT_EQ(child.read_until("key 120\r\n"), "key 120\r\n");
    // What is typed before the line read starts is not echoed, as on any terminal.
    child.wait_for_line_mode();
    child.type("42\r");
    EXPECT_EQ(child.read_until("n 42\r\n"), "42\r\nn 42\r\n");
}

// Ctrl+D at a raw read ends the input as it does at the start of a line
// read; the input then stays ended, so no later read waits.
TEST(ConsoleTerminal, CtrlDAtARawReadIsTheEndOfInput) {
    struct EndCase {
        const char* name;
        std::vector<std::string> args;
        std::string ready;  // what it writes once it is ready for the keys ("": at once)
        std::string typed;
        std::string expected;  // everything after the raw mode was set
    };
    const std::string end_of_run = "fine dell'input: uscita\r\nexit handler ran\r\n";
    const EndCase cases[] = {
        {"key read", {"keys"}, "ready\r\n", "a\x04", "kbhit 0\r\nready\r\nkey 97\r\n" + end_of_run},
        {"headless window read", {"read"}, "", "a\x04", "byte 97\r\nend\r\nexit handler ran\r\n"},
        {"pause, then a key read",
         {"pause"},
         "",
         "\x04",
         "Premere un tasto per continuare . . . \r\nafter\r\n" + end_of_run},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunningProgram child(CONSOLE_KEY_HELPER, on_terminal(c.args));
        child.wait_for_raw_mode();
        // Keys typed before the program looks for them would change what it
        // reports (kbhit 1 in place of 0).
        std::string got = c.ready.empty() ? "" : child.read_until(c.ready);
        child.type(c.typed);
        got += child.read_until("exit handler ran\r\n");
        EXPECT_EQ(got, c.expected);
        const test_support::RunResult r = child.finish();
        ASSERT_EQ(r.exit_code, 0) << "ended by signal " << r.signal;
        EXPECT_TRUE(is_line_mode(child.terminal_mode())) << "terminal left raw after the end";
    }
}

}  // namespace
