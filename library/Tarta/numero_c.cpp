// Numbers in the C locale: see numero_c.h.
//
// Layer: library (module Tarta). Relies on glibc's strtod_l and newlocale.
#include "library/Tarta/numero_c.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace tarta {
namespace {

// The C locale, made on first use and kept for the whole run.
locale_t locale_c() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

}  // namespace

double strtod_c(const char* testo, char** fine) { return strtod_l(testo, fine, locale_c()); }

float strtof_c(const char* testo, char** fine) {
    const double v = strtod_c(testo, fine);
    // Up to half a unit above FLT_MAX a double still rounds to FLT_MAX.
    const double limite = FLT_MAX + std::ldexp(1.0, 103);
    if (std::fabs(v) > FLT_MAX) {
        const float massimo = std::fabs(v) < limite ? FLT_MAX : HUGE_VALF;
        return v < 0 ? -massimo : massimo;
    }
    return static_cast<float>(v);
}

}  // namespace tarta
