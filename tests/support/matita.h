// A pencil that follows a turtle recipe in double precision, in logical
// units, for tests that work out where a drawing must end and what it must
// ink: position, heading (degrees anticlockwise from east, starting north),
// pen, and the strokes drawn.
#pragma once

#include <cmath>
#include <vector>

namespace test_support {

struct Punto {
    double x, y;
};

struct Tratto {
    Punto da, a;
};

struct Matita {
    Punto p{0, 0};
    double gradi = 90;
    bool giu = true;
    std::vector<Tratto> tratti;

    void Vai(double x, double y) {
        if (giu) tratti.push_back({p, {x, y}});
        p = {x, y};
    }
    void A(double d) {
        const double r = gradi * 3.14159265358979323846 / 180;
        Vai(p.x + d * std::cos(r), p.y + d * std::sin(r));
    }
    void I(double d) { A(-d); }
    void D(double g) { gradi -= g; }
    void S(double g) { gradi += g; }
    void Su() { giu = false; }
    void Giu() { giu = true; }
    // Pen up, to (x, y), pen down.
    void Parti(double x, double y) {
        Su();
        Vai(x, y);
        Giu();
    }
    // The heading brought to 0 up to 360.
    double direzione() const {
        const double g = std::fmod(gradi, 360);
        return g < 0 ? g + 360 : g;
    }
};

}  // namespace test_support
