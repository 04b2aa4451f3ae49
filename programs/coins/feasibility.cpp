// Fewest steps by a small table and its period (see feasibility.h).
//
// Layer: programs/coins. Relies on the standard library only.
//
// Exactly c coins of index first..8 make up a cents when the excess
// a - c * coin_table[first] is a sum of at most c steps (each larger coin used
// in place of the smallest adds one step). The fewest steps for an excess e are
// periodic beyond a bound. Among any dmax steps smaller than the largest step
// dmax, some subset sums to a multiple of dmax and could be replaced by fewer
// largest steps, so an optimal sum holds at most dmax - 1 smaller steps; hence
// every e > (dmax - 1) * d2 (d2 the second largest step) uses dmax, and there
// fewest(e) = 1 + fewest(e - dmax). The table covers e up to that bound.
#include "programs/coins/feasibility.h"

#include <array>
#include <numeric>
#include <vector>

#include "programs/coins/coin_table.h"

namespace coins {
namespace {

// The steps of one set of coins first..8, divided by their common divisor.
struct StepTable {
    std::int64_t unit = 1;              // common divisor of the steps
    std::int64_t largest = 0;           // largest step / unit (0: no steps)
    std::vector<std::uint16_t> fewest;  // fewest steps for e / unit below the bound
};

constexpr std::uint16_t table_never = UINT16_MAX;

StepTable make_table(int first) {
    StepTable t;
    std::vector<std::int64_t> steps;
    for (int j = first + 1; j <= coin_kinds; ++j) steps.push_back(coin_table[j] - coin_table[first]);
    if (steps.empty()) {
        t.fewest = {0};
        return t;
    }
    t.unit = 0;
    for (std::int64_t s : steps) t.unit = std::gcd(t.unit, s);
    for (std::int64_t& s : steps) s /= t.unit;
    // steps are ascending, as the coins are
    t.largest = steps.back();
    const std::int64_t second = steps.size() > 1 ? steps[steps.size() - 2] : 0;
    const std::int64_t size = (t.largest - 1) * second + 1;
    t.fewest.assign(size, table_never);
    t.fewest[0] = 0;
    for (std::int64_t e = 1; e < size; ++e)
        for (std::int64_t s : steps)
            if (s <= e && t.fewest[e - s] != table_never && t.fewest[e - s] + 1 < t.fewest[e])
                t.fewest[e] = static_cast<std::uint16_t>(t.fewest[e - s] + 1);
    return t;
}

const std::array<StepTable, coin_kinds + 1>& tables() {
    static const std::array<StepTable, coin_kinds + 1> all = [] {
        std::array<StepTable, coin_kinds + 1> a;
        for (int first = 1; first <= coin_kinds; ++first) a[first] = make_table(first);
        return a;
    }();
    return all;
}

}  // namespace

std::int64_t step_unit(int first) { return tables()[first].unit; }

std::int64_t fewest_steps(int first, std::int64_t excess) {
    const StepTable& t = tables()[first];
    if (excess % t.unit != 0) return never;
    std::int64_t e = excess / t.unit;
    const std::int64_t size = static_cast<std::int64_t>(t.fewest.size());
    std::int64_t extra = 0;
    if (e >= size) {
        if (t.largest == 0) return never;
        // Bring e into the table's last period [size - largest, size).
        extra = (e - (size - t.largest)) / t.largest;
        e -= extra * t.largest;
    }
    const std::uint16_t f = t.fewest[e];
    return f == table_never ? never : extra + f;
}

bool can_make(int first, std::int64_t count, std::int64_t amount) {
    if (count < 0) return false;
    const std::int64_t excess = amount - count * coin_table[first];
    if (excess < 0) return false;
    return fewest_steps(first, excess) <= count;
}

}  // namespace coins
