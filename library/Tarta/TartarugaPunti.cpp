// Tartaruga: points, fills, speed, the direction in degrees and the queries.
//
// Layer: library (module Tarta). Relies on grwin for pixels and flood fill,
// and on SK to lift every figure around a fill.
#include "library/Tarta/Tartaruga.h"

#include <cmath>

#include "graphics/grwin.h"
#include "library/velta7.h"

using tarta::trunc_sat;

// Animated: the move happens inside passo, so the figure is lifted first and placed afterwards at
// the new pixel. The logical y is flipped: y = 1 with ScalY 1 lands one row above CentrY.
void Tartaruga::MettiUnPunto(float x, float y) {
    passo([this, x, y] {
        px = x * ScalX + CentrX;
        py = CentrY - y * ScalY;
        putpixel(trunc_sat(px), trunc_sat(py), penna);
    });
}

// Not animated and no figure handling: only px and py change, so the figure stays drawn where it
// was until the next animated step.
void Tartaruga::MettiUnPunto(float x, float y, ColoreRGB colore) {
    px = x * ScalX + CentrX;
    py = CentrY - y * ScalY;
    putpixel(trunc_sat(px), trunc_sat(py), colore);
}

void Tartaruga::SpostatiDi(float dx, float dy) { Vai(X() + dx, Y() + dy); }

void Tartaruga::TempoPasso(int ms) {
    if (ms >= 0) ritardoPasso = ms;
}

// Above 1000 gives 0; from 1 to 1000 gives 5000 / v ms (v = 100 gives 50); 0 gives 65000; a
// negative v leaves the delay unchanged.
void Tartaruga::Velocita(int v) {
    if (v > 1000)
        ritardoPasso = 0;
    else if (v >= 1)
        ritardoPasso = 5000 / v;
    else if (v == 0)
        ritardoPasso = 65000;
}

float Tartaruga::Direzione() const { return angolo / tarta::gradi_in_radianti; }

void Tartaruga::DirezioneAlPunto(float x, float y) {
    passo([this, x, y] {
        angoloPrec = angolo;
        const float dx = x - X();
        const float dy = y - Y();
        // With dx and dy both 0 the direction stays as it was.
        if (dx == 0) {
            if (dy > 0)
                angolo = tarta::angolo_nord;
            else if (dy < 0)
                angolo = 4.712389f;
        } else if (dx > 0) {
            angolo = static_cast<float>(std::atan(static_cast<double>(dy / dx)));
        } else if (dx < 0) {
            // atan covers only -pi/2 to pi/2, so pi is added when the point lies to the left: dx =
            // -1, dy = 0 gives pi. Negative results such as -pi/4 (dx = 1, dy = -1) become 7pi/4
            // through riduci_angolo.
            angolo = static_cast<float>(std::atan(static_cast<double>(dy / dx)) + 3.14159265358979323846);
        }
        angolo = tarta::riduci_angolo(angolo);
    });
}

void Tartaruga::RiempiColore(ColoreRGB riempimento, ColoreRGB bordo) {
    // Every figure is lifted so that no sprite pixels bound the fill or get painted, then all are
    // put back.
    SK.CancellaOgniSprite_g();
    setfillstyle(1, riempimento);
    floodfill(trunc_sat(px), trunc_sat(py), bordo);
    SK.RipristinaOgniSprite_g();
}

void Tartaruga::RiempiColore() {
    // Both angles are reduced first so that their difference lies between -2pi and 2pi.
    angolo = tarta::riduci_angolo(angolo);
    angoloPrec = tarta::riduci_angolo(angoloPrec);
    const float a = angoloPrec - angolo;
    const int x = trunc_sat(px + std::cos(static_cast<double>(a)) * 3);
    const int y = trunc_sat(py - std::sin(static_cast<double>(a)) * 3);
    SK.CancellaOgniSprite_g();
    setfillstyle(1, penna);
    floodfill(x, y, penna);
    SK.RipristinaOgniSprite_g();
}

float Tartaruga::X() const { return (px - CentrX) / ScalX; }
float Tartaruga::Y() const { return (CentrY - py) / ScalY; }

void Tartaruga::DoveSei(float& x, float& y) const {
    x = X();
    y = Y();
}

float Tartaruga::MaxX() const { return (Larghezz - CentrX) / ScalX; }
float Tartaruga::MaxY() const { return CentrY / ScalY; }
float Tartaruga::MinX() const { return -CentrX / ScalX; }
float Tartaruga::MinY() const { return (CentrY - Altezz) / ScalY; }

// Only strictly beyond the edges counts as outside: px equal to Larghezz is still on screen.
bool Tartaruga::FuoriSchermo() const { return px > Larghezz || px < 0 || py > Altezz || py < 0; }
