// The coin table of the coins program: index 0 is "no coin", 1 to 8 the coins.
//
// Layer: programs/coins. Relies on nothing.
#pragma once

namespace coins {

// Number of coin kinds; the table has one more entry (index 0, no coin).
inline constexpr int coin_kinds = 8;
// Value in cents of each index of a combination; ascending from index 1.
inline constexpr int coin_table[coin_kinds + 1] = {0, 1, 2, 5, 10, 20, 50, 100, 200};

}  // namespace coins
