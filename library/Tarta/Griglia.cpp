// The turtle's labelled grid with arrowed axes over the current logical frame.
//
// Layer: library (module Tarta). Relies on grwin for the lines and the
// labels, and on calcoli for the frame's arithmetic.
//
// Lines run 10^k logical units apart so that 30 to 250 pixels separate them.
// A scale of 0 or an infinite one gives no lines in that direction, and a
// pass whose origin lies far outside the window starts directly near its
// first visible line, so no frame makes the passes loop for ever.
#include "library/Tarta/Griglia.h"

#include <cmath>
#include <cstdio>

#include "graphics/grwin.h"
#include "library/Tarta.h"
#include "library/Tarta/calcoli.h"

namespace tarta {

namespace {

std::string formato_g(float valore) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%g", static_cast<double>(valore));
    return testo;
}

// Start of a pass of lines at origine + verso * k * passo for k = k_min, k_min + 1, ...
// When the first of them lies more than one spacing before the window (left of
// column -1 going right, right of column `ultima` + 1 going left), the pass
// starts at the last invisible line instead of walking there line by line.
float inizio_passo(float origine, float passo, int verso, int k_min, float ultima) {
    const double distanza = verso > 0 ? -1.0 - origine : static_cast<double>(origine) - (ultima + 1.0);
    double k = k_min;
    if (distanza / passo > k_min + 1) k = std::floor(distanza / passo);
    return static_cast<float>(origine + verso * k * passo);
}

// One pass: lines while they lie before the window's far edge (x < L going
// right, x >= 0 going left); it stops too when adding the spacing no longer
// moves the coordinate.
template <class Aggiungi>
void passo_griglia(float origine, float g, int verso, float ultima, Aggiungi aggiungi) {
    if (!(g > 0)) return;
    const int k_min = verso > 0 ? 0 : 1;
    for (float p = inizio_passo(origine, g, verso, k_min, ultima); verso > 0 ? p < ultima : p >= 0;) {
        aggiungi(p);
        const float dopo = verso > 0 ? p + g : p - g;
        if (dopo == p) break;
        p = dopo;
    }
}

}  // namespace

float spaziatura_griglia(float scala) {
    float g = std::fabs(scala);
    if (!(g > 0) || !std::isfinite(g)) return 0;
    while (g < 30) g *= 10;
    while (g > 250) g /= 10;
    return g;
}

std::vector<LineaGriglia> linee_griglia(float cx, float cy, float sx, float sy, float L, float A) {
    const float gx = spaziatura_griglia(sx), gy = spaziatura_griglia(sy);
    std::vector<LineaGriglia> linee;
    auto verticale = [&](float x) {
        const bool etichettata = x > 10 && x < L - 10;
        linee.push_back({true, x, etichettata, etichettata ? formato_g((x - cx) / sx) : std::string()});
    };
    auto orizzontale = [&](float y) {
        const bool etichettata = y < A - 10;
        linee.push_back({false, y, etichettata, etichettata ? formato_g((cy - y) / sy) : std::string()});
    };
    passo_griglia(cx, gx, +1, L, verticale);
    passo_griglia(cy, gy, +1, A, orizzontale);
    passo_griglia(cx, gx, -1, L, verticale);
    passo_griglia(cy, gy, -1, A, orizzontale);
    return linee;
}

}  // namespace tarta

void Tartaruga::Griglia(ColoreRGB assi, ColoreRGB griglia) {
    using tarta::trunc_sat;
    const float cx = Grafica::CentrX, cy = Grafica::CentrY;
    const float L = Grafica::Larghezz, A = Grafica::Altezz;
    const bool y_su = Grafica::ScalY > 0, x_destra = Grafica::ScalX > 0;

    SK.SpriteCurr_g(figura.get());
    figura->Hide_g();

    if (static_cast<int>(griglia) != -1) {
        settextstyle(11, 0, 1);
        setcolor(griglia);
        setlinestyle(0, 0, 0);
        for (const tarta::LineaGriglia& l : tarta::linee_griglia(cx, cy, Grafica::ScalX, Grafica::ScalY, L, A)) {
            if (l.verticale) {
                line(trunc_sat(l.pos), 0, trunc_sat(l.pos), trunc_sat(A - 2));
                if (l.etichettata) outtextxy(trunc_sat(l.pos + 4), trunc_sat(A - 20), l.etichetta.c_str());
            } else {
                line(0, trunc_sat(l.pos), trunc_sat(L - 2), trunc_sat(l.pos));
                if (l.etichettata) outtextxy(5, trunc_sat(l.pos - 18), l.etichetta.c_str());
            }
        }
    }

    if (static_cast<int>(assi) != -1) {
        if (cx >= 0) {
            setcolor(assi);
            setlinestyle(0, 0, 3);
            const int x = trunc_sat(cx);
            line(x, 0, x, trunc_sat(A - 1));
            if (y_su) {
                line(x, 0, trunc_sat(cx - 8), 8);
                line(x, 0, trunc_sat(cx + 8), 8);
            } else {
                line(x, trunc_sat(A - 1), trunc_sat(cx - 8), trunc_sat(A - 10));
                line(x, trunc_sat(A - 1), trunc_sat(cx + 8), trunc_sat(A - 10));
            }
        }
        if (cy >= 0) {
            setcolor(assi);
            setlinestyle(0, 0, 3);
            const int y = trunc_sat(cy);
            line(0, y, trunc_sat(L - 1), y);
            if (x_destra) {
                line(trunc_sat(L - 1), y, trunc_sat(L - 10), trunc_sat(cy - 8));
                line(trunc_sat(L - 1), y, trunc_sat(L - 10), trunc_sat(cy + 8));
            } else {
                line(0, y, 8, trunc_sat(cy - 8));
                line(0, y, 8, trunc_sat(cy + 8));
            }
        }
    }

    SK.SpriteCurr_g(figura.get());
    figura->DisegnaFiguretta_g(angolo, trunc_sat(px), trunc_sat(py));
    settextstyle(1, 0, 1);
}
