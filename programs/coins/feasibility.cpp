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
#include <vector>

namespace coins {
namespace {

std::vector<std::uint16_t> make_table(int first) {
    const StepShape shape = step_shape(first);
    std::vector<std::uint16_t> fewest(shape.size, table_never);
    fewest[0] = 0;
    std::vector<std::int64_t> steps;
    for (int j = first + 1; j <= coin_kinds; ++j) steps.push_back((coin_table[j] - coin_table[first]) / shape.unit);
    for (std::int64_t e = 1; e < shape.size; ++e)
        for (std::int64_t s : steps)
            if (s <= e && fewest[e - s] != table_never && fewest[e - s] + 1 < fewest[e])
                fewest[e] = static_cast<std::uint16_t>(fewest[e - s] + 1);
    return fewest;
}

const std::array<std::vector<std::uint16_t>, coin_kinds + 1>& tables() {
    static const std::array<std::vector<std::uint16_t>, coin_kinds + 1> all = [] {
        std::array<std::vector<std::uint16_t>, coin_kinds + 1> a;
        for (int first = 1; first <= coin_kinds; ++first) a[first] = make_table(first);
        return a;
    }();
    return all;
}

}  // namespace

std::int64_t step_unit(int first) { return step_shape(first).unit; }

const std::uint16_t* fewest_table(int first) { return tables()[first].data(); }

std::int64_t fewest_steps(int first, std::int64_t excess) {
    using Lookup = std::int64_t (*)(const std::uint16_t*, std::int64_t);
    static constexpr Lookup lookups[coin_kinds + 1] = {
        nullptr,
        fewest_steps_in_units<1>,
        fewest_steps_in_units<2>,
        fewest_steps_in_units<3>,
        fewest_steps_in_units<4>,
        fewest_steps_in_units<5>,
        fewest_steps_in_units<6>,
        fewest_steps_in_units<7>,
        fewest_steps_in_units<8>,
    };
    const std::int64_t unit = step_unit(first);
    if (excess % unit != 0) return never;
    return lookups[first](fewest_table(first), excess / unit);
}

bool can_make(int first, std::int64_t count, std::int64_t amount) {
    if (count < 0) return false;
    const std::int64_t excess = amount - count * coin_table[first];
    if (excess < 0) return false;
    return fewest_steps(first, excess) <= count;
}

}  // namespace coins
