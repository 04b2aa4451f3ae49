// Exact test of whether a number of coins can make up an amount, so that the
// fast listing never enters a branch that prints nothing.
//
// Layer: programs/coins. Relies on the standard library only.
// Guarantees: constant time and constant memory for every count and amount up
// to the range of a 64-bit integer divided by the largest coin.
#pragma once

#include <cstdint>
#include <numeric>

#include "programs/coins/coin_table.h"

namespace coins {

// Returned by fewest_steps when no sum of steps gives the excess.
inline constexpr std::int64_t never = INT64_MAX;

// A "step" of the coins first..8 (coin indices) is the excess of a larger coin
// over coin_table[first]. Fewest steps whose sum is `excess` (>= 0), or never.
std::int64_t fewest_steps(int first, std::int64_t excess);

// True when exactly `count` coins, all of index first..8 (1 <= first <= 8),
// make up `amount` cents.
bool can_make(int first, std::int64_t count, std::int64_t amount);

// ---- the tables behind fewest_steps ------------------------------------------

// The table of the fewest steps of the coins first..8, known when the program
// is compiled but for its entries: the steps' common divisor, the largest step
// in that unit (0 when there are no steps), and the table's length. Entry e is
// the fewest steps for the excess e * unit; beyond the table the fewest steps
// are periodic: one more for every largest step added.
struct StepShape {
    std::int64_t unit;
    std::int64_t largest;
    std::int64_t size;
};

constexpr StepShape step_shape(int first) {
    std::int64_t unit = 0;
    for (int j = first + 1; j <= coin_kinds; ++j)
        unit = std::gcd(unit, std::int64_t{coin_table[j] - coin_table[first]});
    if (unit == 0) return {1, 0, 1};
    const std::int64_t largest = (coin_table[coin_kinds] - coin_table[first]) / unit;
    const std::int64_t second = first + 1 < coin_kinds ? (coin_table[coin_kinds - 1] - coin_table[first]) / unit : 0;
    return {unit, largest, (largest - 1) * second + 1};
}

// Common divisor of the steps of the coins first..8 (1 when there are none).
std::int64_t step_unit(int first);

// An entry of a table that no sum of steps reaches.
inline constexpr std::uint16_t table_never = UINT16_MAX;

// The step_shape(first).size entries of the table of the coins first..8.
const std::uint16_t* fewest_table(int first);

// fewest_steps(First, e * unit) from the table of First: the same answer with
// every divisor known when compiled.
template <int First>
std::int64_t fewest_steps_in_units(const std::uint16_t* table, std::int64_t e) {
    constexpr StepShape shape = step_shape(First);
    std::int64_t extra = 0;
    if (e >= shape.size) {
        if constexpr (shape.largest == 0) {
            return never;
        } else {
            // Bring e into the table's last period [size - largest, size).
            extra = (e - (shape.size - shape.largest)) / shape.largest;
            e -= extra * shape.largest;
        }
    }
    const std::uint16_t f = table[e];
    return f == table_never ? never : extra + f;
}

}  // namespace coins
