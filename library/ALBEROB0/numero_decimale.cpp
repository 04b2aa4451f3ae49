// Reading numbers from text (see numero_decimale.h).
//
// Layer: library (module ALBEROB0). Relies on strtod_l and a C locale made
// once and kept for the process.
#include "library/ALBEROB0/numero_decimale.h"

#include <locale.h>
#include <stdlib.h>
#include <cfloat>
#include <cmath>

namespace alberob0 {
namespace {

bool cifra(char c) { return c >= '0' && c <= '9'; }
// White space as the C locale classifies it.
bool spazio(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

locale_t locale_c() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

double strtod_c(const char* testo, char** fine) { return strtod_l(testo, fine, locale_c()); }

const char* leggi_decimale(const char* testo, double& valore) {
    const char* p = testo;
    while (spazio(*p)) ++p;
    if (*p == '+' || *p == '-') ++p;
    const char* cifre = p;
    while (cifra(*p)) ++p;
    bool conCifre = p != cifre;
    if (*p == '.') {
        ++p;
        const char* decimali = p;
        while (cifra(*p)) ++p;
        conCifre = conCifre || p != decimali;
    }
    if (!conCifre) return nullptr;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        if (cifra(*q)) {
            while (cifra(*q)) ++q;
            p = q;
        }
    }
    // A lone 0 before x is where the C library would start a hexadecimal
    // number; its value is a zero of the sign read.
    if (p == cifre + 1 && *cifre == '0' && (*p == 'x' || *p == 'X')) {
        valore = cifre != testo && cifre[-1] == '-' ? -0.0 : 0.0;
        return p;
    }
    // Everything up to p is a decimal number, which the conversion in the C
    // locale reads whole and no further.
    valore = strtod_c(testo, nullptr);
    return p;
}

float come_float(double v) {
    // Half a unit past FLT_MAX (2^103 at that exponent), where rounding to the
    // nearest would give the next power of two, which no float holds.
    const double limite = FLT_MAX + std::ldexp(1.0, 103);
    if (std::fabs(v) > FLT_MAX) {
        const float massimo = std::fabs(v) < limite ? FLT_MAX : HUGE_VALF;
        return v < 0 ? -massimo : massimo;
    }
    return static_cast<float>(v);
}

float strtof_c(const char* testo, char** fine) { return come_float(strtod_c(testo, fine)); }

}  // namespace alberob0
