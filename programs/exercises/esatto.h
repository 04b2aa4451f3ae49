// Exact integers for the exercises' results: no step wraps, a result is shown
// in full while it fits in 64 bits, and a message stands in place of a larger
// one, or of one whose operands are too long to work out.
//
// Layer: programs/exercises. Relies on the standard library, and on GMP for
// the long products behind a quotient.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The true value of a result while it fits in 64 bits; empty beyond.
using Esatto = std::optional<std::int64_t>;

// Written in place of a result too large to show.
extern const char* const risultato_troppo_grande;

// The value in base 10, or the message when there is none.
std::string Testo(Esatto valore);

// a x b; empty when either is empty or the true product lies beyond 64 bits.
Esatto Per(Esatto a, Esatto b);

// A power of a factorial: (f, m) stands for f!^m.
using PotenzaDiFattoriale = std::pair<std::uint32_t, std::uint64_t>;

// floor(da (da + 1) ... a / (f_1!^m_1 f_2!^m_2 ...)) for the (f_i, m_i) of
// `fattoriali`, empty when it lies beyond 64 bits; an empty range is 1, and
// so is the factorial of 0 or 1. Exact at any length (GMP): the time grows
// with the length of the two products.
Esatto Quoziente(std::uint64_t da, std::uint64_t a, const std::vector<PotenzaDiFattoriale>& fattoriali);

// Stands for a result not worked out: its operands are too long, and it may
// still be small enough to show.
struct NonCalcolato {
    friend bool operator==(NonCalcolato, NonCalcolato) { return true; }
};

// Written in place of a result not worked out.
std::string Testo(NonCalcolato);

// An exact result (or the message for one too large), or none worked out.
using Calcolo = std::variant<Esatto, NonCalcolato>;
