// The headless key script and the backend choice, seen from a child process:
// keys from standard input, the end of input, one key per poll round, and
// which backend starts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/window/window.h"
#include "tests/support/run_program.h"

using platform::Key;
using test_support::run_program;
using test_support::RunOptions;

namespace {

// What the probe writes to standard error when the headless key script reaches end of input; tests
// compare err against it exactly.
const std::string end_notice = "fine dell'input: uscita\n";

// The probe's line for a KeyDown, which prints the key's integer value.
std::string key_line(Key key) { return "key " + std::to_string(static_cast<int>(key)) + "\n"; }

// Options that run window_probe in the given mode with input as its standard input.
RunOptions probe(const char* mode, std::string input) {
    RunOptions options;
    options.args = {mode};
    options.input = std::move(input);
    return options;
}

}  // namespace

TEST(WindowScript, BytesBecomeCharsAndNewlineBecomesEnter) {
    // The length 5 is given explicitly. a gives 97, both \n and \r give Enter (13), 0x8A arrives
    // as 138 so bytes are read unsigned, and ESC gives 27; end of input then ends the run with
    // code 0 and runs the atexit handler.
    const auto result = run_program(WINDOW_PROBE, probe("get", std::string("a\n\x8A\r\x1b", 5)));
    EXPECT_EQ(result.out, "char 97\nchar 13\nchar 138\nchar 13\nchar 27\nexit handler ran\n");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, end_notice);
}

TEST(WindowScript, ZeroAndScanCodeBecomeKeyDown) {
    struct Case {
        int scan_code;
        Key key;
    };
    // A zero byte followed by a scan code makes one KeyDown; codes without a mapping, such as 74,
    // 0 and 10, give Key::Other.
    const std::vector<Case> cases = {
        {71, Key::Home}, {72, Key::Up},    {73, Key::PageUp},   {75, Key::Left},   {76, Key::Clear},  {77, Key::Right},
        {79, Key::End},  {80, Key::Down},  {81, Key::PageDown}, {82, Key::Insert}, {83, Key::Delete}, {59, Key::F1},
        {60, Key::F2},   {61, Key::F3},    {62, Key::F4},       {63, Key::F5},     {64, Key::F6},     {65, Key::F7},
        {66, Key::F8},   {67, Key::F9},    {68, Key::F10},      {133, Key::F11},   {134, Key::F12},   {74, Key::Other},
        {0, Key::Other}, {10, Key::Other},
    };
    std::string script;
    std::string expected;
    for (const Case& c : cases) {
        // Each pair is a zero byte followed by the scan code byte.
        script += '\0';
        script += static_cast<char>(c.scan_code);
        expected += key_line(c.key);
    }
    script += 'z';  // after the pairs, a plain byte again
    expected += "char 122\nexit handler ran\n";
    const auto result = run_program(WINDOW_PROBE, probe("get", script));
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.exit_code, 0);
}

TEST(WindowScript, InputEndingInsideAPairEndsTheRun) {
    // A final zero whose scan code never comes yields no key; the run ends as on plain end of
    // input, with the same notice.
    const auto result = run_program(WINDOW_PROBE, probe("get", std::string("x\0", 2)));
    EXPECT_EQ(result.out, "char 120\nexit handler ran\n");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, end_notice);
}

TEST(WindowScript, PollingTakesOneKeyPerRound) {
    // Each poll round takes at most one scripted key, so every char line is followed by a round
    // line until input ends and the run exits with code 0.
    const auto result = run_program(WINDOW_PROBE, probe("rounds", "ab\n"));
    EXPECT_EQ(result.out, "char 97\nround\nchar 98\nround\nchar 13\nround\nexit handler ran\n");
    EXPECT_EQ(result.exit_code, 0);
}

TEST(WindowScript, WindowKeysAndConsoleReadsShareOneScript) {
    // Window chars and console_getch take turns on the same byte stream: a and c reach the window,
    // b and d the console.
    const auto result = run_program(WINDOW_PROBE, probe("mixed", "abcd"));
    EXPECT_EQ(result.out, "char 97\nconsole 98\nchar 99\nconsole 100\nexit handler ran\n");
    EXPECT_EQ(result.exit_code, 0);
}

TEST(WindowBackendChoice, HeadlessWhenAskedAndWithoutANoticeThen) {
    RunOptions options = probe("which", "");
    // VELTA_HEADLESS=1 picks the headless backend and nothing is written to standard error.
    options.env["VELTA_HEADLESS"] = "1";
    const auto result = run_program(WINDOW_PROBE, options);
    EXPECT_EQ(result.out, "headless\nexit handler ran\n");
    EXPECT_EQ(result.err, "");
}

// No display named, or one that is not there (SDL starts and fails: in a
// sanitizer build the leak checker must find nothing to report then).
TEST(WindowBackendChoice, HeadlessWithANoticeWhenNoDisplayOpens) {
    // nullopt removes DISPLAY, while ":65000" names a display number for a server that cannot be
    // opened.
    const std::optional<std::string> displays[] = {std::nullopt, ":65000"};
    for (const std::optional<std::string>& display : displays) {
        SCOPED_TRACE(display.value_or("no DISPLAY"));
        RunOptions options = probe("which", "");
        // These variables are removed from the child's environment so that only the DISPLAY value
        // under test is set.
        options.env["VELTA_HEADLESS"] = std::nullopt;
        options.env["DISPLAY"] = display;
        options.env["WAYLAND_DISPLAY"] = std::nullopt;
        options.env["SDL_VIDEODRIVER"] = std::nullopt;
        const auto result = run_program(WINDOW_PROBE, options);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        EXPECT_EQ(result.out, "headless\nexit handler ran\n");
        // The notice must start standard error and be its only line.
        EXPECT_EQ(result.err.rfind("[window] no display could be opened", 0), 0u) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line expected: " << result.err;
    }
}
