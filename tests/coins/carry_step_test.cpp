// The carry step: one advance of the first k entries of an index sequence.
#include "programs/coins/carry_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One case: the entries before the step, k, the expected entries after it and the expected return
// value of inc.
struct StepCase {
    const char* label;
    std::vector<int> before;
    int k;
    std::vector<int> after;
    int result;
};

// Lets gtest show a failing case as its starting entries and k rather than as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
    for (int v : c.before) *os << v << ' ';
    *os << "k " << c.k;
}

class CarryStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(CarryStep, AdvancesToTheNextNonDecreasingSequence) {
    const StepCase& c = GetParam();
    std::vector<int> s = c.before;
    // inc changes the entries in place through the pointer; comparing the whole vector also checks
    // that entries at k and beyond keep their values.
    EXPECT_EQ(coins::inc(s.data(), c.k), c.result);
    EXPECT_EQ(s, c.after);
}

// For example carry_from_middle: {2, 5, 8} with k 3 must become {2, 6, 6}, the middle entry rising
// from 5 to 6 and the last restarting at that same 6. Each label becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarryStep,
    ::testing::Values(StepCase{"last_rises", {0, 0, 0}, 3, {0, 0, 1}, 1},
                      StepCase{"carry_to_neighbour", {0, 0, 8}, 3, {0, 1, 1}, 1},  // restart at the neighbour
                      StepCase{"carry_through_two", {0, 8, 8}, 3, {1, 1, 1}, 1},
                      StepCase{"carry_from_middle", {2, 5, 8}, 3, {2, 6, 6}, 1},
                      StepCase{"past_k_untouched", {3, 7, 9}, 2, {3, 8, 9}, 1},
                      StepCase{"last_sequence", {8, 8}, 2, {9, 9}, 0},  // cannot advance further
                      StepCase{"last_single", {8}, 1, {9}, 0},
                      StepCase{"k_zero", {4, 4}, 0, {4, 4}, 0},  // k <= 0 fails at once
                      StepCase{"k_negative", {4, 4}, -3, {4, 4}, 0}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.label); });

}  // namespace
