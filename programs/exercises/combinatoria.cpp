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
#include <functional>
#include <istream>
#include <iterator>
#include <limits>
#include <numeric>
#include <vector>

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

void LeggiRipetizioni(std::istream& in, const std::function<void(int)>& conta) {
    // The stream's own >>, so that a line may hold several counts; a count
    // that does not convert counts as the closing 0, and the stream is
    // cleared for later reads. The rest of its line is this read's too: left
    // in the stream, a later read would meet it again at once instead of
    // waiting for what the user types next. At the end of input no 0 can
    // come: the stream stays failed at its end, for the caller to end the run.
    for (int r = 0; in >> r && r != 0;) conta(r);
    if (in.fail() && !in.eof()) {
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
}

namespace {

long double LogFattoriale(std::int64_t n) { return std::lgamma(static_cast<long double>(n) + 1); }

// The longest dividend whose quotient is worked out, in bits (see Quoziente).
constexpr long double bit_massimi = 1 << 24;

}  // namespace

ProdottoFattoriali::ProdottoFattoriali(int n) : elementi(std::max(n, 1)), log_dividendo(LogFattoriale(elementi)) {}

void ProdottoFattoriali::Moltiplica(int r) {
    // Factorials of 1 or less are 1, and once the quotient is known to be 0
    // no count changes it.
    if (r < 2 || nullo) return;
    const auto [conto, nuovo] = per_valore.try_emplace(static_cast<std::uint32_t>(r), 0);
    ++conto->second;
    if (!nuovo) return;
    // A count above n, or factorials of distinct counts whose logarithms
    // alone exceed n!'s (with the margin below), make a divisor above n!.
    // Distinct counts that do not yet, and n at most 2^31 - 1, are at most
    // about a hundred thousand: that bounds what is kept.
    log_distinti += LogFattoriale(r);
    if (r > elementi || log_distinti > log_dividendo + 1) {
        nullo = true;
        per_valore.clear();
    }
}

Calcolo ProdottoFattoriali::Quoziente() const {
    if (nullo) return Esatto(0);
    if (per_valore.empty()) return PermSemp(elementi);
    // The largest count cancels the factors 1 to itself of n!; the other
    // factorials divide the rest.
    const auto [primo, volte] = *per_valore.rbegin();
    std::vector<PotenzaDiFattoriale> altri(per_valore.begin(), std::prev(per_valore.end()));
    if (volte > 1) altri.emplace_back(primo, volte - 1);
    if (primo >= elementi) return Esatto(primo == elementi && altri.empty() ? 1 : 0);

    // (primo + 1) ... n over the other factorials: their logarithms prove a
    // quotient beyond 64 bits, or below 1, without the products (the margin
    // of 1 is far above the error of the sums).
    const long double log_tratto = log_dividendo - LogFattoriale(primo);
    long double log_quoziente = log_tratto;
    for (const auto& [f, m] : altri) log_quoziente -= static_cast<long double>(m) * LogFattoriale(f);
    const long double ln2 = std::log(2.0L);
    if (log_quoziente > 63 * ln2 + 1) return Esatto();
    if (log_quoziente < -1) return Esatto(0);
    // Between those the quotient may fit, and only the products tell it. With
    // counts adding up to n or less it is n! / (primo! (n - primo)!) times a
    // whole number, so one that fits leaves at most a few hundred factors.
    // Beyond n it is in general no whole number, and the two products, about
    // as long as each other (the divisor at most e times the dividend), can
    // have billions of bits; cancelling their common prime factors would
    // shorten them only in part, since the dividend's factors bring large
    // primes that no factorial below divides. A dividend of 2^24 bits takes
    // about half a second (bench/exercises, PermutazioniConRipetizione_al_limite,
    // 0.45 s on 8 loaded cores), one twice as long about twice that: beyond
    // 2^24 bits the quotient is not worked out.
    if (log_tratto > bit_massimi * ln2) return NonCalcolato();
    return ::Quoziente(std::uint64_t{primo} + 1, static_cast<std::uint64_t>(elementi), altri);
}
