// Turtle arithmetic: see calcoli.h.
//
// Layer: library (module Tarta). Relies on the standard library and, for the
// numeric reads, on the library's number reader.
#include "library/Tarta/calcoli.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "library/ALBEROB0/numero_decimale.h"

namespace tarta {

int trunc_sat(double v, int minimo, int massimo) {
    if (std::isnan(v)) return 0;
    if (v >= massimo) return massimo;
    if (v <= minimo) return minimo;
    return static_cast<int>(v);
}

namespace {
constexpr double due_pi = 2.0 * 3.14159265358979323846;

// One step of each loop: the sum in double, stored as float.
float piu_giro(float a) { return static_cast<float>(a + due_pi); }
float meno_giro(float a) { return static_cast<float>(a - due_pi); }

// Runs `passo` on `a` while `continua(a)` holds, with the loops' exact result.
// While a value and the value after its step lie in one binade, every step
// there moves by the same amount (both roundings depend only on the binade),
// so such a run is taken in one go. Returns false, leaving `a` where it
// stopped, when a step no longer changes the float: that loop never ends.
template <class Passo, class Continua>
bool gira(float& a, Passo passo, Continua continua) {
    while (continua(a)) {
        const float b = passo(a);
        if (b == a) return false;
        const double d = static_cast<double>(b) - a;  // this binade's step, exact
        int esponente = 0;
        std::frexp(a, &esponente);
        const double bordo = std::ldexp(1.0, esponente - 1);  // |a| lies in [bordo, 2 bordo)
        // Steps after b whose values and results all stay at least one step inside the binade.
        const double n = std::floor((std::fabs(static_cast<double>(b)) - bordo) / std::fabs(d)) - 1;
        a = n > 0 ? static_cast<float>(b + n * d) : b;
    }
    return true;
}
}  // namespace

float riduci_angolo(float a) {
    const auto negativo = [](float v) { return v < 0; };
    const auto oltre = [](float v) { return v > due_pi; };
    // Where adding or subtracting 2pi leaves the float as it is, the
    // remainder in double takes the loops' place.
    if (!gira(a, piu_giro, negativo)) a = static_cast<float>(std::fmod(static_cast<double>(a), due_pi));
    gira(a, piu_giro, negativo);
    if (!gira(a, meno_giro, oltre)) a = static_cast<float>(std::fmod(static_cast<double>(a), due_pi));
    gira(a, meno_giro, oltre);
    return a;
}

int indice_verso(float a) { return trunc_sat(a / 3.14159265358979323846 * 8.0f + 0.4); }

int pezzi_avanti(float d, int ritardo) {
    if (ritardo == 0) return 1;
    int n = trunc_sat(d / 36.0f);
    n = n < 0 ? -n : n;
    return n == 0 ? 1 : n;
}

bool ritaglia_segmento(int& x0, int& y0, int& x1, int& y1) {
    const double m = limite_segmento;
    auto dentro = [m](int v) { return v >= -m && v <= m; };
    if (dentro(x0) && dentro(y0) && dentro(x1) && dentro(y1)) return true;
    // Liang-Barsky on the parameter t of p0 + t (p1 - p0), 0 <= t <= 1.
    const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + m, m - x0, y0 + m, m - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy, bx = x0 + t1 * dx, by = y0 + t1 * dy;
    x0 = trunc_sat(ax);
    y0 = trunc_sat(ay);
    x1 = trunc_sat(bx);
    y1 = trunc_sat(by);
    return true;
}

namespace {
bool cifra(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool codice_colore(const char* text, std::size_t i, int& colore, std::size_t& consumati) {
    if (text[i] != '@' || text[i + 1] != 'C' || !cifra(text[i + 2])) return false;
    long long v = 0;
    for (std::size_t j = i + 2; cifra(text[j]); ++j) {
        v = v * 10 + (text[j] - '0');
        if (v > INT_MAX) {
            v = INT_MAX;
            break;
        }
    }
    colore = static_cast<int>(v);
    consumati = cifra(text[i + 3]) ? 4 : 3;
    return true;
}

int pausa_dopo(char c, int ritardo) {
    long long volte = 0;
    switch (c) {
        case '.':
        case '!':
        case '?':
            volte = 3;
            break;
        case ',':
        case ':':
        case ';':
            volte = 2;
            break;
        case ' ':
            volte = 1;
            break;
        default:
            return 0;
    }
    long long p = volte * ritardo;
    return p > INT_MAX ? INT_MAX : static_cast<int>(p);
}

EsitoTasto applica_tasto(RigaEditor& riga, int byte, int scan) {
    EsitoTasto esito;
    riga.rimossi = 0;
    std::string& t = riga.testo;
    std::size_t& k = riga.cursore;
    if (byte == 0) {
        switch (scan) {
            case 71:
                k = 0;
                break;  // Home
            case 79:
                k = t.size();
                break;  // End
            case 75:
                if (k > 0)
                    --k;
                else
                    esito.beep = 400;
                break;  // Left
            case 77:
                if (k < t.size())
                    ++k;
                else
                    esito.beep = 400;
                break;  // Right
            case 83:    // Delete
                if (k < t.size()) {
                    t.erase(k, 1);
                    riga.rimossi = 1;
                } else {
                    esito.beep = 400;
                }
                break;
            default:
                break;
        }
        return esito;
    }
    if (byte == 13) {
        esito.fine = FineTasto::Invio;
    } else if (byte == 27) {
        // The abandoned line is wiped by the last redraw: nothing left, all removed.
        esito.fine = FineTasto::Esc;
        riga.rimossi = t.size();
        t.clear();
        k = 0;
    } else if (byte == 8) {
        if (k > 0) {
            t.erase(--k, 1);
            riga.rimossi = 1;
        } else {
            esito.beep = 400;
        }
    } else if (byte >= 32 && byte <= 126) {
        if (t.size() < RigaEditor::massimo) {
            t.insert(k++, 1, static_cast<char>(byte));
        } else {
            esito.beep = 300;
        }
    } else {
        esito.beep = 400;
    }
    return esito;
}

namespace {
bool tutta(const char* riga, const char* fine) { return *fine == '\0' && fine >= riga; }
}  // namespace

bool converti_riga(const char* riga, long& valore) {
    char* fine = nullptr;
    errno = 0;
    valore = std::strtol(riga, &fine, 10);
    // A number beyond the type is refused as a line that does not convert:
    // the limit in its place would be a number other than the one typed.
    return tutta(riga, fine) && errno != ERANGE;
}

bool converti_riga(const char* riga, int& valore) {
    long v = 0;
    const bool ok = converti_riga(riga, v);
    valore = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    return ok && v >= INT_MIN && v <= INT_MAX;
}

bool converti_riga(const char* riga, double& valore) {
    char* fine = nullptr;
    valore = alberob0::strtod_c(riga, &fine);
    return tutta(riga, fine);
}

bool converti_riga(const char* riga, float& valore) {
    double v = 0;
    bool ok = converti_riga(riga, v);
    valore = alberob0::come_float(v);
    return ok;
}

bool tronca_se_intero(double v, int& intero) {
    // Every double strictly between these two truncates to an int; NaN fails both.
    if (!(v > INT_MIN - 1.0 && v < INT_MAX + 1.0)) return false;
    intero = static_cast<int>(v);
    return true;
}

}  // namespace tarta
