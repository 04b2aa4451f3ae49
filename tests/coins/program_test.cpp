// The coins program run end to end: the amount on standard input, the whole
// console output compared byte for byte; the pause returns at the end of input.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "programs/coins/listing.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

namespace {

const std::string banner =
    "CALCOLO DELLE MONETE ( centesimi: 1-200 ) NECESSARIE \n"
    "PER COMPORRE UNA DETERMINATA CIFRA    \n"
    "\t\t\t\t\t(metodo iterativo per riporti successivi)\n"
    "\n"
    " cifra: ";
const std::string pause = "Premere un tasto per continuare . . . \n";

using test_support::RunResult;

// Runs the program with `input` on standard input; what it wrote and its status.
RunResult run_coins(const std::string& input) { return test_support::run_program(COINS_BINARY, {}, input); }

struct ProgramCase {
    const char* label;
    std::string input;
    std::vector<std::string> lines;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.label; }

class Program : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(Program, ListsTheAmountAndPauses) {
    const ProgramCase& c = GetParam();
    std::string expected = banner;
    for (const std::string& line : c.lines) expected += line + "\n";
    expected += pause;
    const RunResult run = run_coins(c.input);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "") << "the program writes no message";
}

INSTANTIATE_TEST_SUITE_P(
    Replies, Program,
    ::testing::Values(
        ProgramCase{"one", "1\n", {"1^\t1= 1 "}}, ProgramCase{"two", "2\n", {"1^\t2= 2 ", "2^\t2= 1 1 "}},
        ProgramCase{"three", "3\n", {"1^\t3= 1 2 ", "2^\t3= 1 1 1 "}},
        ProgramCase{"five", "5\n", {"1^\t5= 5 ", "2^\t5= 1 2 2 ", "3^\t5= 1 1 1 2 ", "4^\t5= 1 1 1 1 1 "}},
        ProgramCase{"ten",
                    "10\n",
                    {"1^\t10= 10 ", "2^\t10= 5 5 ", "3^\t10= 1 2 2 5 ", "4^\t10= 1 1 1 2 5 ", "5^\t10= 2 2 2 2 2 ",
                     "6^\t10= 1 1 1 1 1 5 ", "7^\t10= 1 1 2 2 2 2 ", "8^\t10= 1 1 1 1 2 2 2 ",
                     "9^\t10= 1 1 1 1 1 1 2 2 ", "10^\t10= 1 1 1 1 1 1 1 1 2 ", "11^\t10= 1 1 1 1 1 1 1 1 1 1 "}},
        ProgramCase{"zero", "0\n", {}}, ProgramCase{"negative", "-4\n", {}},
        ProgramCase{"not_a_number", "abc\n", {"1^\t1= 1 "}},
        ProgramCase{"blanks_before", "  \n\t 2\n", {"1^\t2= 2 ", "2^\t2= 1 1 "}},
        ProgramCase{"no_line_end", "3", {"1^\t3= 1 2 ", "2^\t3= 1 1 1 "}},
        ProgramCase{"empty_input", "", {"1^\t1= 1 "}}, ProgramCase{"out_of_range", "99999999999\n", {"1^\t1= 1 "}}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.label); });

// The key that answers the pause is the one typed after the amount's line.
TEST(Program, PauseWaitsPastTheRestOfTheAmountLine) {
    const RunResult run = run_coins("2 and more\nx");
    EXPECT_EQ(run.out, banner + "1^\t2= 2 \n2^\t2= 1 1 \n" + pause);
}

TEST(Program, TwoHundredCentsMatchesTheListing) {
    std::ostringstream listing;
    coins::stampaCombinazioni(listing, 200);
    const RunResult run = run_coins("200\n");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.out == banner + listing.str() + pause) << "output of " << run.out.size() << " bytes differs";
}

// Standard input from /dev/zero: the amount fails to read, the rest of the
// "line" is skipped up to its bound, and the program ends.
TEST(Program, AnEndlessLineOfNulsEnds) {
    test_support::RunOptions options;
    options.setup = "exec </dev/zero >/dev/null";
    options.timeout = std::chrono::seconds(20);
    const RunResult run = test_support::run_program(COINS_BINARY, options);
    ASSERT_EQ(run.exit_code, 0) << "ended by signal " << run.signal;
}

// Results that cannot be written are reported, with a nonzero status, at
// once: neither the amount's prompt nor the pause, whose texts are lost too,
// waits for an answer (standard input stays open, an amount typed or not).
// On a full disk and on a closed standard output the prompt is lost; past a
// file-size limit the listing is cut (its first part written).
TEST(Program, ResultsThatCannotBeWrittenAreAFailure) {
    const test_support::ScratchFolder folder("coins");
    const std::string limited = ">'" + (folder / "out_limited").string() + "'";
    const std::pair<std::string, std::string> cases[] = {
        {">/dev/full", "200\n"}, {">/dev/full", ""}, {">&-", ""}, {limited, "200\n"}};
    for (const auto& [output, amount] : cases) {
        SCOPED_TRACE(output + " " + amount);
        test_support::RunOptions options;
        options.setup = "ulimit -f 1; exec " + output;
        options.input = amount;
        options.keep_input_open = true;
        options.timeout = std::chrono::seconds(20);
        const RunResult run = test_support::run_program(COINS_BINARY, options);
        ASSERT_EQ(run.exit_code, 1) << "ended by signal " << run.signal;
        EXPECT_EQ(run.err, "ERRORE di scrittura: risultati incompleti\n");
    }
}

}  // namespace
