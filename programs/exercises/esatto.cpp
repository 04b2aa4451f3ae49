// Exact integers: the checked product, the text of a result, and the long
// natural numbers with their quotient.
//
// Layer: programs/exercises. Relies on the standard library only.
#include "programs/exercises/esatto.h"

#include <cstddef>

// Short enough to show whole after the longest result line of every item,
// at the 800-pixel window's right edge.
const char* const risultato_troppo_grande = "enorme";

std::string Testo(Esatto valore) { return valore ? std::to_string(*valore) : risultato_troppo_grande; }

Esatto Per(Esatto a, Esatto b) {
    std::int64_t prodotto = 0;
    if (!a || !b || __builtin_mul_overflow(*a, *b, &prodotto)) return std::nullopt;
    return prodotto;
}

namespace {

using Cifre = std::vector<std::uint32_t>;

void TogliZeri(Cifre& c) {
    while (c.size() > 1 && c.back() == 0) c.pop_back();
}

// -1, 0 or 1 as a is below, equal to or above b.
int Confronta(const Cifre& a, const Cifre& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// c times 2^bit, for bit below 64.
Cifre Spostato(const Cifre& c, unsigned bit) {
    Cifre r(bit / 32, 0);
    const unsigned resto = bit % 32;
    std::uint32_t riporto = 0;
    for (const std::uint32_t cifra : c) {
        r.push_back(resto == 0 ? cifra : (cifra << resto) | riporto);
        riporto = resto == 0 ? 0 : cifra >> (32 - resto);
    }
    r.push_back(riporto);
    TogliZeri(r);
    return r;
}

// a - b, for a not below b.
void Sottrai(Cifre& a, const Cifre& b) {
    std::int64_t prestito = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t d = static_cast<std::int64_t>(a[i]) - prestito - (i < b.size() ? b[i] : 0);
        prestito = d < 0;
        a[i] = static_cast<std::uint32_t>(d + (prestito << 32));
    }
    TogliZeri(a);
}

}  // namespace

void Naturale::Per(std::uint64_t f) {
    unsigned __int128 riporto = 0;
    for (std::uint32_t& cifra : cifre_) {
        riporto += static_cast<unsigned __int128>(cifra) * f;
        cifra = static_cast<std::uint32_t>(riporto);
        riporto >>= 32;
    }
    for (; riporto != 0; riporto >>= 32) cifre_.push_back(static_cast<std::uint32_t>(riporto));
    TogliZeri(cifre_);
}

void Naturale::PerDaA(std::uint64_t da, std::uint64_t a) {
    // One pass over the digits for each group of factors whose product fits.
    std::uint64_t gruppo = 1;
    for (std::uint64_t f = da; f <= a; ++f) {
        if (gruppo > UINT64_MAX / f) {
            Per(gruppo);
            gruppo = 1;
        }
        gruppo *= f;
    }
    Per(gruppo);
}

Esatto Quoziente(const Naturale& a, const Naturale& b) {
    // Long division one bit at a time: the quotient has at most 63 bits.
    if (Confronta(a.cifre_, Spostato(b.cifre_, 63)) >= 0) return std::nullopt;
    Cifre resto = a.cifre_;
    std::int64_t quoziente = 0;
    for (unsigned bit = 63; bit-- > 0;) {
        const Cifre parte = Spostato(b.cifre_, bit);
        if (Confronta(resto, parte) < 0) continue;
        Sottrai(resto, parte);
        quoziente |= std::int64_t{1} << bit;
    }
    return quoziente;
}
