// The fast listing (see listing.h).
//
// Layer: programs/coins. Relies on the platform's listing writer.
//
// A combination is held as eight coin counts. In the carry-step order an index
// sequence with fewer coins has more leading empty places and comes first, so
// the number of coins k rises from the fewest possible. For one k the order is:
// most 1-cent coins first, then most 2-cent coins, and so on; so the counts are
// chosen coin by coin, each from its largest possible value down, and a value
// is taken only when the coins left can still make up exactly what is left
// (can_make), so every branch entered prints at least one line. The check of
// each value is a look-up in the table of the coins after it
// (fewest_steps_in_units), with every divisor a constant.
#include "programs/coins/listing.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "platform/console/listing_writer.h"
#include "programs/coins/coin_table.h"
#include "programs/coins/feasibility.h"

namespace coins {
namespace {

// Copies of "<coin> " per pattern block.
constexpr std::size_t pattern_units = 1024;

class Listing {
public:
    Listing(std::ostream& out, int cifra) : writer_(out), cifra_(cifra) {
        for (int j = 1; j <= coin_kinds; ++j) tables_[j] = fewest_table(j);
        middle_ = "^\t" + std::to_string(cifra) + "= ";
        for (int j = 1; j <= coin_kinds; ++j) {
            const std::string unit = std::to_string(coin_table[j]) + " ";
            unit_[j] = unit.size();
            for (std::size_t i = 0; i < pattern_units; ++i) pattern_[j] += unit;
        }
    }

    void run() {
        const std::int64_t largest = coin_table[coin_kinds];
        for (std::int64_t k = (cifra_ + largest - 1) / largest; k <= cifra_; ++k) {
            if (can_make(1, k, cifra_)) choose<1>(k, cifra_);
            if (writer_.failed()) return;
        }
        writer_.finish();
    }

private:
    // Chooses the count of coin J given that exactly `left` coins of index
    // J..8 must make up `rest` cents (known to be possible). One function per
    // coin, so that every divisor is known when compiled.
    template <int J>
    void choose(std::int64_t left, std::int64_t rest) {
        constexpr std::int64_t value = coin_table[J];
        constexpr std::int64_t next = coin_table[J + 1];
        constexpr std::int64_t rise = next - value;
        if constexpr (J == coin_kinds - 1) {
            // The last two coins are fixed by what is left.
            const std::int64_t top = (rest - left * value) / rise;
            count_[J] = left - top;
            count_[J + 1] = top;
            emit();
        } else {
            // Taking n coins of J leaves the excess base + n * rise over left - n
            // coins of the next value; it must be >= 0 and a multiple of unit,
            // which holds for every stride-th n, whose excess is e_step units
            // apart.
            constexpr std::int64_t unit = step_shape(J + 1).unit;
            constexpr std::int64_t stride = unit / std::gcd(unit, rise);
            constexpr std::int64_t e_step = stride * rise / unit;
            const std::int64_t base = rest - left * next;
            const std::int64_t low = base >= 0 ? 0 : (-base + rise - 1) / rise;
            std::int64_t n = std::min(left, rest / value);
            while (n >= low && (base + n * rise) % unit != 0) --n;
            if (n < low) return;
            const std::uint16_t* const table = tables_[J + 1];
            for (std::int64_t e = (base + n * rise) / unit; n >= low; n -= stride, e -= e_step) {
                if (fewest_steps_in_units<J + 1>(table, e) > left - n) continue;
                count_[J] = n;
                choose<J + 1>(left - n, rest - n * value);
                if (writer_.failed()) return;
            }
        }
    }

    void emit() {
        writer_.put_number(++lines_);
        writer_.put(middle_);
        for (int j = 1; j <= coin_kinds; ++j)
            if (count_[j] > 0)
                writer_.put_repeated(pattern_[j].data(), unit_[j], pattern_units, static_cast<std::size_t>(count_[j]));
        writer_.put('\n');
        writer_.line_done();
    }

    platform::ListingWriter writer_;
    const std::uint16_t* tables_[coin_kinds + 1] = {};  // fewest_table of each coin
    const std::int64_t cifra_;
    std::string middle_;                       // "^\t<cifra>= "
    std::string pattern_[coin_kinds + 1];      // pattern_units copies of "<coin> "
    std::size_t unit_[coin_kinds + 1] = {};    // length of "<coin> "
    std::int64_t count_[coin_kinds + 1] = {};  // the combination: coins of each kind
    long long lines_ = 0;                      // lines written
};

}  // namespace

void stampaCombinazioni(std::ostream& out, int cifra) {
    if (cifra <= 0) return;
    Listing(out, cifra).run();
}

}  // namespace coins
