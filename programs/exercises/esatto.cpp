// Exact integers: the checked product, the text of a result, and the
// quotient of long products, worked out with GMP.
//
// Layer: programs/exercises. Relies on GMP (gmpxx), whose allocations fail
// as every other of the process does.
#include "programs/exercises/esatto.h"

#include <gmpxx.h>

#include <cstddef>

#include "programs/exercises/memoria_gmp.h"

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
mpz_class ProdottoTratto(std::uint64_t da, std::uint64_t a) {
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
    return ProdottoTratto(da, mezzo) * ProdottoTratto(mezzo + 1, a);
}

// The product of f!^m for the factorials from `inizio` up to, not
// including, `fine`, a half at a time as above.
mpz_class PotenzeDiFattoriali(const PotenzaDiFattoriale* inizio, const PotenzaDiFattoriale* fine) {
    if (inizio == fine) return 1;
    if (fine - inizio == 1) {
        mpz_class f;
        mpz_fac_ui(f.get_mpz_t(), inizio->first);
        mpz_pow_ui(f.get_mpz_t(), f.get_mpz_t(), static_cast<unsigned long>(inizio->second));
        return f;
    }
    const PotenzaDiFattoriale* const mezzo = inizio + (fine - inizio) / 2;
    return PotenzeDiFattoriali(inizio, mezzo) * PotenzeDiFattoriali(mezzo, fine);
}

}  // namespace

Esatto Quoziente(std::uint64_t da, std::uint64_t a, const std::vector<PotenzaDiFattoriale>& fattoriali) {
    SorvegliaMemoriaGmp();
    mpz_class q = ProdottoTratto(da, a);
    // Both are positive: the truncated quotient is the floor.
    q /= PotenzeDiFattoriali(fattoriali.data(), fattoriali.data() + fattoriali.size());
    if (!mpz_fits_slong_p(q.get_mpz_t())) return std::nullopt;
    return mpz_get_si(q.get_mpz_t());
}
