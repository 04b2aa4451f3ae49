// Tartaruga: function plots over the grid, one sample per pixel column, the
// curve drawn in one animated step.
//
// Layer: library (module Tarta). Relies on Griglia and the animated step of
// the turtle, on the expressions' evaluation, on grwin for the lines and on
// calcoli for the truncations.
#include "library/Tarta/Tartaruga.h"

#include "graphics/grwin.h"
#include "library/ESPRESS/Espressione.h"

namespace {

// A plain function's segment: both ends in the rows -500 to 999.
bool banda_funzione(double y, int yPrec) { return y >= -500 && y < 1000 && yPrec >= -500 && yPrec <= 999; }

// An expression's segment: one end in the rows 0 to 479 (whatever the
// window's height), the other in the rows -1500 to 1999.
bool banda_espressione(double y, int yPrec) {
    return (y >= -1500 && y < 2000 && yPrec >= 0 && yPrec <= 479) ||
           (y >= 0 && y < 480 && yPrec >= -1500 && yPrec <= 1999);
}

}  // namespace

template <class Funzione>
void Tartaruga::grafico(Funzione& f, bool (*banda)(double y, int yPrec), ColoreRGB curva, ColoreRGB assi,
                        ColoreRGB griglia) {
    const int n = getmaxx();
    Griglia(assi, griglia);
    float x = MinX();
    const float passoX = n >= 1 ? (MaxX() - MinX()) / n : 0;
    int xPrec = 0;
    double yPrec = CentrY - f(x) * ScalY;
    passo([&] {
        setcolor(curva);
        for (int i = 1; i <= n; ++i) {
            x = x + passoX;
            const int X = tarta::trunc_sat(x * ScalX + CentrX);
            const double Y = CentrY - f(x) * ScalY;
            // A previous row that is not a number or does not fit an int is
            // outside every band.
            int yp = 0;
            if (tarta::tronca_se_intero(yPrec, yp) && banda(Y, yp)) {
                // Every band keeps Y well inside the int range.
                int ax = xPrec, ay = yp, bx = X, by = static_cast<int>(Y);
                if (tarta::ritaglia_segmento(ax, ay, bx, by)) line(ax, ay, bx, by);
            }
            xPrec = X;
            yPrec = Y;
        }
    });
}

void Tartaruga::GraficoFunzione(double (*f)(double), ColoreRGB curva, ColoreRGB assi, ColoreRGB griglia) {
    grafico(f, banda_funzione, curva, assi, griglia);
}

void Tartaruga::GraficoFunzione(Espressione f, ColoreRGB curva, ColoreRGB assi, ColoreRGB griglia) {
    grafico(f, banda_espressione, curva, assi, griglia);
    settextstyle(1, 0, 1);
}
