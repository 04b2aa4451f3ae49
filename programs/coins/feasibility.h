// Exact test of whether a number of coins can make up an amount, so that the
// fast listing never enters a branch that prints nothing.
//
// Layer: programs/coins. Relies on the standard library only.
// Guarantees: constant time and constant memory for every count and amount up
// to the range of a 64-bit integer divided by the largest coin.
#pragma once

#include <cstdint>

namespace coins {

// Common divisor of the steps of the coins first..8 (1 when there are none).
std::int64_t step_unit(int first);

// Returned by fewest_steps when no sum of steps gives the excess.
inline constexpr std::int64_t never = INT64_MAX;

// A "step" of the coins first..8 (coin indices) is the excess of a larger coin
// over coin_table[first]. Fewest steps whose sum is `excess` (>= 0), or never.
std::int64_t fewest_steps(int first, std::int64_t excess);

// True when exactly `count` coins, all of index first..8 (1 <= first <= 8),
// make up `amount` cents.
bool can_make(int first, std::int64_t count, std::int64_t amount);

}  // namespace coins
