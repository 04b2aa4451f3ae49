// The fast listing: byte for byte the carry-step method's output where that can
// run, and complete, valid and in order beyond.
#include "programs/coins/listing.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "programs/coins/carry_step.h"
#include "programs/coins/coin_table.h"
#include "tests/support/flush_recorder.h"

namespace {

std::string fast_listing(int cifra) {
    std::ostringstream out;
    coins::stampaCombinazioni(out, cifra);
    return out.str();
}

std::string carry_step_listing(int cifra) {
    std::ostringstream out;
    coins::list_by_carry_step(out, cifra);
    return out.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Number of combinations of the coins that make up `cifra`.
std::int64_t combinations(int cifra) {
    std::vector<std::int64_t> ways(cifra + 1, 0);
    ways[0] = 1;
    for (int j = 1; j <= coins::coin_kinds; ++j)
        for (int a = coins::coin_table[j]; a <= cifra; ++a) ways[a] += ways[a - coins::coin_table[j]];
    return ways[cifra];
}

// "amount_25", "amount_minus_1": the amount a case lists.
std::string amount_name(const ::testing::TestParamInfo<int>& info) {
    return info.param < 0 ? "amount_minus_" + std::to_string(-info.param) : "amount_" + std::to_string(info.param);
}

class AgainstCarryStep : public ::testing::TestWithParam<int> {};

TEST_P(AgainstCarryStep, SameBytes) {
    const int cifra = GetParam();
    EXPECT_EQ(fast_listing(cifra), carry_step_listing(cifra));
}

INSTANTIATE_TEST_SUITE_P(AmountsUpTo25, AgainstCarryStep, ::testing::Range(-1, 26), amount_name);

TEST(Listing, TwoHundredCents) {
    const std::vector<std::string> lines = lines_of(fast_listing(200));
    ASSERT_EQ(lines.size(), 73682u);
    EXPECT_EQ(lines.front(), "1^\t200= 200 ");
    std::string ones;
    for (int i = 0; i < 200; ++i) ones += "1 ";
    EXPECT_EQ(lines.back(), "73682^\t200= " + ones);
}

class LargerAmounts : public ::testing::TestWithParam<int> {};

// Every line is numbered in turn, its coins ascend and make up the amount, and
// each line comes strictly after the one before (fewer coins first, then the
// carry-step order); with the right number of lines, each combination appears
// exactly once.
TEST_P(LargerAmounts, EveryCombinationOnceInOrder) {
    const int cifra = GetParam();
    const std::vector<std::string> lines = lines_of(fast_listing(cifra));
    ASSERT_EQ(static_cast<std::int64_t>(lines.size()), combinations(cifra));
    std::vector<int> previous;
    std::vector<int> coins_of_line;
    // Hundreds of thousands of lines: parse in place and name the line only
    // when an expectation fails.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string head = std::to_string(i + 1) + "^\t" + std::to_string(cifra) + "= ";
        ASSERT_EQ(line.compare(0, head.size(), head), 0) << line;
        // The rest is "<coin> " repeated.
        coins_of_line.clear();
        int sum = 0;
        const char* p = line.c_str() + head.size();
        const char* const end = line.c_str() + line.size();
        while (p < end) {
            ASSERT_TRUE(*p >= '0' && *p <= '9') << "a coin must start at " << (p - line.c_str()) << " in " << line;
            char* after_number = nullptr;
            const long c = std::strtol(p, &after_number, 10);
            ASSERT_GT(after_number, p) << "no coin at " << (p - line.c_str()) << " in " << line;
            ASSERT_TRUE(after_number < end && *after_number == ' ') << "coin not followed by a blank in " << line;
            bool known = false;
            for (int j = 1; j <= coins::coin_kinds; ++j) known = known || coins::coin_table[j] == c;
            ASSERT_TRUE(known) << c << " in " << line;
            if (!coins_of_line.empty()) {
                ASSERT_LE(coins_of_line.back(), c) << line;
            }
            coins_of_line.push_back(static_cast<int>(c));
            sum += static_cast<int>(c);
            p = after_number + 1;
        }
        ASSERT_EQ(sum, cifra) << line;
        if (i > 0) {
            const bool after = previous.size() < coins_of_line.size() ||
                               (previous.size() == coins_of_line.size() && previous < coins_of_line);
            ASSERT_TRUE(after) << line;
        }
        previous.swap(coins_of_line);
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, LargerAmounts, ::testing::Values(26, 47, 99, 100, 101, 150, 199, 201, 260, 333),
                         amount_name);

// Takes the first `limit` bytes, then refuses everything.
class FirstBytes : public std::streambuf {
public:
    explicit FirstBytes(std::size_t limit) : limit_(limit) {}
    const std::string& text() const { return text_; }

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const std::size_t take = std::min<std::size_t>(n, limit_ - text_.size());
        text_.append(s, take);
        return static_cast<std::streamsize>(take);
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (text_.size() == limit_) return traits_type::eof();
        text_.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::size_t limit_;
    std::string text_;
};

// The largest amount starts at once with its fewest coins (a first line of
// some 43 MB, made without holding it), and the listing ends when the stream
// refuses output instead of going on for ever.
TEST(Listing, LargestAmountStartsWithFewestCoinsAndStopsWhenTheStreamFails) {
    FirstBytes sink(1 << 20);
    std::ostream out(&sink);
    coins::stampaCombinazioni(out, INT_MAX);
    EXPECT_TRUE(out.bad());
    std::string expected = "1^\t2147483647= 2 5 20 20 ";
    while (expected.size() < sink.text().size()) expected += "200 ";
    expected.resize(sink.text().size());
    ASSERT_EQ(sink.text().size(), 1u << 20);
    EXPECT_EQ(sink.text(), expected);
}

// On standard output, each line goes out as soon as it is made when that is
// a terminal (a flush per line), and with the rest at the end otherwise.
TEST(FastListing, OnATerminalEachLineIsHandedOverWhenMade) {
    using test_support::StandardOutputOn;
    const std::vector<std::string> lines = {"1^\t5= 5 \n", "2^\t5= 1 2 2 \n", "3^\t5= 1 1 1 2 \n",
                                            "4^\t5= 1 1 1 1 1 \n"};
    for (const auto kind : {StandardOutputOn::Kind::terminal, StandardOutputOn::Kind::not_terminal}) {
        const bool terminal = kind == StandardOutputOn::Kind::terminal;
        SCOPED_TRACE(terminal ? "terminal" : "not a terminal");
        std::vector<std::string> flushed;
        {
            StandardOutputOn output(kind);
            coins::stampaCombinazioni(std::cout, 5);
            flushed = output.recorder.flushed();
        }
        EXPECT_EQ(flushed, terminal ? lines : std::vector<std::string>{lines[0] + lines[1] + lines[2] + lines[3]});
    }
}

}  // namespace
