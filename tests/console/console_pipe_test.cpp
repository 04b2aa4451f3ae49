// Console reads from a pipe (bytes as they come, 10 as 13, the end of input)
// and the code page 437 text the console writes as UTF-8.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

using test_support::RunResult;

// The helper with `args` and `input` on its standard input, closed after it
// unless `keep_input_open`.
RunResult run_on_pipes(std::vector<std::string> args, std::string input, bool keep_input_open = false) {
    test_support::RunOptions options;
    options.args = std::move(args);
    options.input = std::move(input);
    options.keep_input_open = keep_input_open;
    options.timeout = std::chrono::seconds(20);
    return test_support::run_program(CONSOLE_KEY_HELPER, options);
}

constexpr const char* end_notice = "fine dell'input: uscita\n";

void expect_clean_exit(const RunResult& r) { ASSERT_EQ(r.exit_code, 0) << "ended by signal " << r.signal; }

struct PipeCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string out;  // the whole standard output
    std::string err;  // the whole standard error
};

void PrintTo(const PipeCase& c, std::ostream* os) { *os << c.name; }

class ConsolePipe : public testing::TestWithParam<PipeCase> {};

TEST_P(ConsolePipe, ReadsInOrderAndEndsAsDesigned) {
    const PipeCase& c = GetParam();
    const RunResult r = run_on_pipes(c.args, c.input);
    expect_clean_exit(r);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsolePipe,
    testing::Values(
        // Keys: no translation of sequences or UTF-8 on a pipe, only 10 -> 13;
        // the end of input ends the run through exit (the handler runs).
        PipeCase{"bytes_as_they_come",
                 {"keys"},
                 std::string("a\n\x1b[A\xc3\xa8\r\0\x7f", 10),
                 "kbhit 1\nready\nkey 97\nkey 13\nkey 27\nkey 91\nkey 65\nkey 195\nkey 168\nkey 13\n"
                 "key 0\nkey 127\nexit handler ran\n",
                 end_notice},
        PipeCase{"empty_input_ends_at_once", {"keys"}, "", "kbhit 1\nready\nexit handler ran\n", end_notice},
        // std::cin >> n and key reads take the one script in order.
        PipeCase{"number_then_keys", {"mixed"}, "42\nx", "n 42\nkey 13\nkey 120\nexit handler ran\n", end_notice},
        PipeCase{"raw_bytes_until_the_end",
                 {"read"},
                 "a\nb\x8a",
                 "byte 97\nbyte 13\nbyte 98\nbyte 138\nend\nexit handler ran\n",
                 ""},
        // The rest of a line that std::cin's reads took a number from is
        // theirs: the raw reads start at the next line. A failed read that
        // took only blanks leaves the line as it is.
        PipeCase{"rest_of_a_number_line_is_skipped",
                 {"counts"},
                 "2 2 0\n5\n",
                 "n 2\nn 2\nn 0\nbyte 53\nbyte 13\nend\nexit handler ran\n",
                 ""},
        PipeCase{"rest_of_a_number_line_with_more_is_skipped",
                 {"counts"},
                 "2 0 5\t\n7\n",
                 "n 2\nn 0\nbyte 55\nbyte 13\nend\nexit handler ran\n",
                 ""},
        PipeCase{"number_line_without_end", {"counts"}, "2 0", "n 2\nn 0\nend\nexit handler ran\n", ""},
        PipeCase{"failed_number_after_a_blank_stays",
                 {"counts"},
                 "2 x\n7\n",
                 "n 2\nbyte 120\nbyte 13\nbyte 55\nbyte 13\nend\nexit handler ran\n",
                 ""},
        PipeCase{
            "failed_number_at_the_start_stays", {"counts"}, "x\n", "byte 120\nbyte 13\nend\nexit handler ran\n", ""},
        PipeCase{"pause_takes_one_key",
                 {"pause"},
                 "xy",
                 "Premere un tasto per continuare . . . \nafter\nkey 121\nexit handler ran\n",
                 end_notice},
        // At the end of input the pause returns without ending the run.
        PipeCase{"pause_at_end_of_input",
                 {"pause"},
                 "",
                 "Premere un tasto per continuare . . . \nafter\nexit handler ran\n",
                 end_notice},
        PipeCase{"key_check_does_not_take_the_key", {"kbhit"}, "z", "kbhit 1\nkey 122\nexit handler ran\n", ""},
        PipeCase{"output_on_a_pipe_is_no_terminal", {"terminal"}, "", "terminal 0\nexit handler ran\n", ""},
        PipeCase{"listing_lines", {"listing"}, "a\nb\n", "riga 1\nriga 2\nend\nexit handler ran\n", ""}),
    [](const testing::TestParamInfo<PipeCase>& info) { return std::string(info.param.name); });

TEST(ConsolePipeKeyCheck, AnswersNoAtOnceWhileTheInputStaysOpen) {
    const RunResult r = run_on_pipes({"kbhit"}, "", /*keep_input_open=*/true);
    expect_clean_exit(r);
    EXPECT_EQ(r.out, "kbhit 0\nexit handler ran\n");
}

TEST(ConsoleOutput, WritesCodePageTextAsUtf8) {
    const RunResult r = run_on_pipes({"print"}, "");
    expect_clean_exit(r);
    // Box corners and lines, è and ù as UTF-8; bytes below 128 unchanged.
    EXPECT_EQ(r.out, "\u2554\u2550\u2557 \u00e8\u00f9 abc\t~\x7f\nexit handler ran\n");
    EXPECT_EQ(r.err, "\u2554\u00e8\n");
}

}  // namespace
