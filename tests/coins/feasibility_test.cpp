// The exact feasibility test against direct dynamic programming, also far
// beyond the range its tables cover.
#include "programs/coins/feasibility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "programs/coins/coin_table.h"

namespace {

using coins::coin_kinds;
using coins::coin_table;

// Fewest steps of the coins first..8 for every excess below `limit`, by plain
// dynamic programming over all steps.
std::vector<std::int64_t> fewest_by_dp(int first, std::int64_t limit) {
    std::vector<std::int64_t> f(limit, coins::never);
    f[0] = 0;
    for (std::int64_t e = 1; e < limit; ++e)
        for (int j = first + 1; j <= coin_kinds; ++j) {
            const std::int64_t s = coin_table[j] - coin_table[first];
            if (s <= e && f[e - s] != coins::never && f[e - s] + 1 < f[e]) f[e] = f[e - s] + 1;
        }
    return f;
}

class FewestSteps : public ::testing::TestWithParam<int> {};

TEST_P(FewestSteps, MatchesDynamicProgrammingWellPastThePeriodBound) {
    const int first = GetParam();
    // The largest table bound is below 20,000 excess units.
    const std::int64_t limit = 80000;
    const std::vector<std::int64_t> expected = fewest_by_dp(first, limit);
    for (std::int64_t e = 0; e < limit; ++e) {
        ASSERT_EQ(coins::fewest_steps(first, e), expected[e]) << "first " << first << " excess " << e;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCoinSet, FewestSteps, ::testing::Range(1, coin_kinds + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "first_coin_" + std::to_string(info.param);
                         });

TEST(CanMake, MatchesEveryCountAndAmountUpTo400) {
    const int top = 400;
    // reach[r][a]: exactly r coins of index first..8 make up a.
    std::vector<std::vector<char>> reach(top + 1, std::vector<char>(top + 1, 0));
    reach[0][0] = 1;
    for (int first = coin_kinds; first >= 1; --first) {
        const int v = coin_table[first];
        for (int r = 1; r <= top; ++r)
            for (int a = v; a <= top; ++a)
                if (reach[r - 1][a - v]) reach[r][a] = 1;
        for (int r = 0; r <= top; ++r)
            for (int a = 0; a <= top; ++a)
                ASSERT_EQ(coins::can_make(first, r, a), reach[r][a] != 0)
                    << "first " << first << " count " << r << " amount " << a;
    }
}

TEST(CanMake, RefusesNegativeCountsAndAmounts) {
    EXPECT_FALSE(coins::can_make(1, -1, 5));
    EXPECT_FALSE(coins::can_make(1, 1, -5));
    EXPECT_TRUE(coins::can_make(1, 0, 0));
}

TEST(CanMake, HandlesTheLargestAmounts) {
    const std::int64_t most = INT32_MAX;              // 10,737,418 * 200 + 47
    EXPECT_TRUE(coins::can_make(1, 10737422, most));  // 2 5 20 20 and the 200s
    EXPECT_FALSE(coins::can_make(1, 10737421, most));
    EXPECT_TRUE(coins::can_make(1, most, most));      // all ones
    EXPECT_TRUE(coins::can_make(1, most - 1, most));  // one coin of 2
    EXPECT_TRUE(coins::can_make(8, 10737418, most - 47));
    EXPECT_FALSE(coins::can_make(7, 1, most));
}

}  // namespace
