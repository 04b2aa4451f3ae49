// The turtle's labelled grid with arrowed axes over the current logical frame.
//
// Lines run 10^k logical units apart so that 30 to 250 pixels separate them.
// A scale of 0 or an infinite one gives no lines in that direction, and a
// pass whose origin lies far outside the window starts directly at its first
// visible line, so no frame makes the passes loop for ever.
#include <cmath>
#include <cstdio>

#include "graphics/grwin.h"
#include "library/Tarta.h"
#include "library/Tarta/calcoli.h"

namespace {

int trunc_px(float v) { return tarta::trunc_sat(v); }

void etichetta(float valore, float x, float y) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%g", static_cast<double>(valore));
    outtextxy(trunc_px(x), trunc_px(y), testo);
}

// Pixel spacing for a scale: |scala| times a power of ten, 30 to 250; 0 when none.
float spaziatura(float scala) {
    float g = std::fabs(scala);
    if (!(g > 0) || !std::isfinite(g)) return 0;
    while (g < 30) g *= 10;
    while (g > 250) g /= 10;
    return g;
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

}  // namespace

void Tartaruga::Griglia(ColoreRGB assi, ColoreRGB griglia) {
    const float cx = Grafica::CentrX, cy = Grafica::CentrY;
    const float sx = Grafica::ScalX, sy = Grafica::ScalY;
    const float L = Grafica::Larghezz, A = Grafica::Altezz;
    const bool y_su = sy > 0, x_destra = sx > 0;
    const float gx = spaziatura(sx), gy = spaziatura(sy);

    SK.SpriteCurr_g(figura);
    figura->Hide_g();

    if (static_cast<int>(griglia) != -1) {
        settextstyle(11, 0, 1);
        setcolor(griglia);
        setlinestyle(0, 0, 0);
        auto verticale = [&](float x) {
            line(trunc_px(x), 0, trunc_px(x), trunc_px(A - 2));
            if (x > 10 && x < L - 10) etichetta((x - cx) / sx, x + 4, A - 20);
        };
        auto orizzontale = [&](float y) {
            line(0, trunc_px(y), trunc_px(L - 2), trunc_px(y));
            if (y < A - 10) etichetta((cy - y) / sy, 5, y - 18);
        };
        // A pass stops at the window's edge, or when adding the spacing no
        // longer moves the coordinate.
        if (gx > 0)
            for (float x = inizio_passo(cx, gx, +1, 0, L); x < L; x = x + gx) {
                verticale(x);
                if (x + gx == x) break;
            }
        if (gy > 0)
            for (float y = inizio_passo(cy, gy, +1, 0, A); y < A; y = y + gy) {
                orizzontale(y);
                if (y + gy == y) break;
            }
        if (gx > 0)
            for (float x = inizio_passo(cx, gx, -1, 1, L); x >= 0; x = x - gx) {
                verticale(x);
                if (x - gx == x) break;
            }
        if (gy > 0)
            for (float y = inizio_passo(cy, gy, -1, 1, A); y >= 0; y = y - gy) {
                orizzontale(y);
                if (y - gy == y) break;
            }
    }

    if (static_cast<int>(assi) != -1) {
        if (cx >= 0) {
            setcolor(assi);
            setlinestyle(0, 0, 3);
            line(trunc_px(cx), 0, trunc_px(cx), trunc_px(A - 1));
            if (y_su) {
                line(trunc_px(cx), 0, trunc_px(cx - 8), 8);
                line(trunc_px(cx), 0, trunc_px(cx + 8), 8);
            } else {
                line(trunc_px(cx), trunc_px(A - 1), trunc_px(cx - 8), trunc_px(A - 10));
                line(trunc_px(cx), trunc_px(A - 1), trunc_px(cx + 8), trunc_px(A - 10));
            }
        }
        if (cy >= 0) {
            setcolor(assi);
            setlinestyle(0, 0, 3);
            line(0, trunc_px(cy), trunc_px(L - 1), trunc_px(cy));
            if (x_destra) {
                line(trunc_px(L - 1), trunc_px(cy), trunc_px(L - 10), trunc_px(cy - 8));
                line(trunc_px(L - 1), trunc_px(cy), trunc_px(L - 10), trunc_px(cy + 8));
            } else {
                line(0, trunc_px(cy), 8, trunc_px(cy - 8));
                line(0, trunc_px(cy), 8, trunc_px(cy + 8));
            }
        }
    }

    SK.SpriteCurr_g(figura);
    figura->DisegnaFiguretta_g(angolo, trunc_px(px), trunc_px(py));
    settextstyle(1, 0, 1);
}
