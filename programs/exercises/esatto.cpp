// Exact integers: the checked product, the text of a result, and the
// quotient of long products, worked out with GMP.
//
// Layer: programs/exercises. Relies on GMP (gmpxx).
#include "programs/exercises/esatto.h"

#include <gmpxx.h>

#include <cstddef>

static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's signed long holds the 64-bit result");

// Short enough to show whole after the longest result line of every item,
// at the 800-pixel window's right edge.
const char* const risultato_troppo_grande = "enorme";

std::string Testo(Esatto valore) { return valore ? std::to_string(*valore) : risultato_troppo_grande; }

std::string Testo(NonCalcolato) { return "non calcolabile: numeri troppo lunghi"; }

Esatto Per(Esatto a, Esatto b) {
    std::int64_t prodotto = 0;
    if (!a || !b || __builtin_mul_overflow(*a, *b, &prodotto)) return std::nullopt;
    return prodotto;
}

namespace {

// da (da + 1) ... a, 1 when a < da. Each half is multiplied apart, so that
// the products are of operands of like length, where GMP is fastest.
mpz_class Prodotto(std::uint64_t da, std::uint64_t a) {
    if (a < da) return 1;
    if (a - da < 16) {
        mpz_class p = 1;
        for (std::uint64_t f = da;; ++f) {  // counted up to a itself, which may be 2^64 - 1
            p *= static_cast<unsigned long>(f);
            if (f == a) break;
        }
        return p;
    }
    const std::uint64_t mezzo = da + (a - da) / 2;
    return Prodotto(da, mezzo) * Prodotto(mezzo + 1, a);
}

// The product of the factorials of fattoriali[da] to fattoriali[a - 1], a
// half at a time as above.
mpz_class Fattoriali(const std::vector<std::uint32_t>& fattoriali, std::size_t da, std::size_t a) {
    if (a == da) return 1;
    if (a - da == 1) {
        mpz_class f;
        mpz_fac_ui(f.get_mpz_t(), fattoriali[da]);
        return f;
    }
    const std::size_t mezzo = da + (a - da) / 2;
    return Fattoriali(fattoriali, da, mezzo) * Fattoriali(fattoriali, mezzo, a);
}

}  // namespace

Esatto Quoziente(std::uint64_t da, std::uint64_t a, const std::vector<std::uint32_t>& fattoriali) {
    mpz_class q = Prodotto(da, a);
    // Both are positive: the truncated quotient is the floor.
    q /= Fattoriali(fattoriali, 0, fattoriali.size());
    if (!mpz_fits_slong_p(q.get_mpz_t())) return std::nullopt;
    return mpz_get_si(q.get_mpz_t());
}
