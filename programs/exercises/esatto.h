// Exact integers for the exercises' results: no step wraps, a result is shown
// in full while it fits in 64 bits, and a message stands in place of a larger
// one.
//
// Layer: programs/exercises. Relies on the standard library only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The true value of a result while it fits in 64 bits; empty beyond.
using Esatto = std::optional<std::int64_t>;

// Written in place of a result too large to show.
extern const char* const risultato_troppo_grande;

// The value in base 10, or the message when there is none.
std::string Testo(Esatto valore);

// a x b; empty when either is empty or the true product lies beyond 64 bits.
Esatto Per(Esatto a, Esatto b);

// A natural number of any size, for products too long for 64 bits.
class Naturale {
public:
    explicit Naturale(std::uint32_t valore = 1) : cifre_{valore} {}

    // Multiplies the number by f.
    void Per(std::uint64_t f);

    // Multiplies the number by da, da + 1, ..., a (nothing when a < da), as
    // many factors a step as fit in 64 bits; 0 < da, a < 2^32.
    void PerDaA(std::uint64_t da, std::uint64_t a);

    // floor(a / b), empty when it lies beyond 64 bits; b is not 0.
    friend Esatto Quoziente(const Naturale& a, const Naturale& b);

private:
    std::vector<std::uint32_t> cifre_;  // base 2^32, lowest first, no leading zero beyond the first
};
