// The counts of the combinatorics exercises, exact and in bounded time, and
// the reader of the repetition counts.
//
// Layer: programs/exercises. Relies on the exact integers.
//
// A product whose factors are all of magnitude 2 or more leaves 64 bits
// within 64 factors, so every loop below stops after a few dozen steps: at
// the last factor, or where the product is known to be too large.
#include <algorithm>
#include <cmath>
#include <istream>
#include <limits>
#include <numeric>

#include "programs/exercises/esercizi.h"

namespace {

using Grande = unsigned __int128;

// n (n - 1) ... (n - k + 1), k factors; 1 when k <= 0.
Esatto Discendente(std::int64_t n, std::int64_t k) {
    if (k <= 0) return 1;
    if (n >= 0 && k > n) return 0;  // the factor 0 is among them
    // No factor is 0: they share a sign, and only one may have a magnitude of 1.
    Esatto prodotto = 1;
    for (std::int64_t i = 0; i < k && prodotto; ++i) prodotto = Per(prodotto, n - i);
    return prodotto;
}

// m over k for k <= m; empty beyond 128 bits.
std::optional<Grande> Binomiale(std::uint64_t m, std::uint64_t k) {
    k = std::min(k, m - k);
    Grande c = 1;
    // c is m - k + i over i: each step at least doubles it (m - k >= k >= i).
    for (std::uint64_t i = 1; i <= k; ++i) {
        // c (m - k + i) / i with nothing larger than the result: i / g divides m - k + i.
        const std::uint64_t g = std::gcd(static_cast<std::uint64_t>(c % i), i);
        if (__builtin_mul_overflow(c / g, (m - k + i) / (i / g), &c)) return std::nullopt;
    }
    return c;
}

// The float nearest to c, negated when asked; empty where c rounds beyond
// the largest float (from 2^128 - 2^103 on, half a step above it).
std::optional<float> Reale(std::optional<Grande> c, bool negativo) {
    if (!c) return std::nullopt;
    const float r = static_cast<float>(*c);
    if (std::isinf(r)) return std::nullopt;
    return negativo ? -r : r;
}

}  // namespace

Esatto DisposizioniSemplici(int n, int k) { return Discendente(n, k); }

Esatto DispRip(int n, int k) {
    if (k <= 0) return 1;
    if (n == 0 || n == 1) return n;
    if (n == -1) return k % 2 == 0 ? 1 : -1;
    Esatto potenza = 1;
    for (int i = 0; i < k && potenza; ++i) potenza = Per(potenza, n);
    return potenza;
}

Esatto PermSemp(std::int64_t n) { return Discendente(n, n); }

std::optional<float> CombinazioniSemplici(int n, int k) {
    if (k <= 0) return 1.0f;
    if (n >= 0) return k > n ? 0.0f : Reale(Binomiale(n, k), false);
    // n (n - 1) ... (n - k + 1) / k! is (-1)^k times (k - n - 1) over k.
    const std::uint64_t m = static_cast<std::uint64_t>(static_cast<std::int64_t>(k) - n - 1);
    return Reale(Binomiale(m, k), k % 2 != 0);
}

std::optional<float> CoefficienteBinomiale(int n, int k) {
    const std::int64_t differenza = static_cast<std::int64_t>(n) - k;
    // n! is 1: the quotient is 1 when both factorials below are 1 too.
    if (n <= 1) return k <= 1 && differenza <= 1 ? 1.0f : 0.0f;
    // Outside 0..n one factorial below is 1 and the other exceeds n!.
    if (k < 0 || k > n) return 0.0f;
    return Reale(Binomiale(n, k), false);
}

std::vector<int> LeggiRipetizioni(std::istream& in) {
    std::vector<int> ripetizioni;
    // The stream's own >>, so that a line may hold several counts; a failed
    // read or the end of input counts as the closing 0, and the stream is
    // cleared for later reads. The rest of a line with a count that does not
    // convert is this read's too: left in the stream, a later read would meet
    // it again at once instead of waiting for what the user types next.
    for (int r = 0; in >> r && r != 0;) ripetizioni.push_back(r);
    if (in.fail()) {
        const bool fine = in.eof();
        in.clear();
        if (!fine) in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return ripetizioni;
}

Esatto PermutazioniConRipetizione(int n, const std::vector<int>& ripetizioni) {
    // Factorials of 1 or less are 1: only counts of 2 or more divide.
    std::vector<std::int64_t> divisori;
    for (const int r : ripetizioni)
        if (r >= 2) divisori.push_back(r);
    const std::int64_t elementi = std::max(n, 1);
    if (divisori.empty()) return PermSemp(elementi);
    // The largest count cancels the factors 1 to itself of n!.
    const auto piu_grande = std::max_element(divisori.begin(), divisori.end());
    const std::int64_t primo = *piu_grande;
    divisori.erase(piu_grande);
    if (primo >= elementi) return primo == elementi && divisori.empty() ? 1 : 0;

    // (primo + 1) ... n over the other factorials: their logarithms tell a
    // quotient far beyond 64 bits, or far below 1, without the products.
    const long double log_dividendo =
        std::lgamma(static_cast<long double>(elementi) + 1) - std::lgamma(static_cast<long double>(primo) + 1);
    long double log_quoziente = log_dividendo;
    for (const std::int64_t d : divisori) log_quoziente -= std::lgamma(static_cast<long double>(d) + 1);
    const long double ln2 = std::log(2.0L);
    if (log_quoziente > 63 * ln2 + 1) return std::nullopt;
    if (log_quoziente < -1) return 0;
    // A quotient of 64 bits or less whose products are longer than this is
    // not computed: the message stands for it too. At this length the two
    // products take some tens of milliseconds; the time grows with the
    // square of the length. Only counts adding up to more than n come here:
    // up to n the quotient is n! / (primo! (n - primo)!) times a whole number,
    // and one that fits in 64 bits leaves at most a few hundred factors.
    constexpr int bit_massimi = 1 << 18;
    if (log_dividendo > bit_massimi * ln2) return std::nullopt;

    Naturale dividendo, divisore;
    dividendo.PerDaA(static_cast<std::uint64_t>(primo) + 1, static_cast<std::uint64_t>(elementi));
    for (const std::int64_t d : divisori) divisore.PerDaA(2, static_cast<std::uint64_t>(d));
    return Quoziente(dividendo, divisore);
}
