// Tartaruga: life cycle, the animated step, motion, turns and the pen.
//
// Layer: library (module Tarta). Relies on grwin for drawing, the core for
// delay, the live-object count and the colours, and SK for the figures.
#include "library/Tarta/Tartaruga.h"

#include <cmath>
#include <memory>

#include "graphics/grwin.h"
#include "library/Tarta/finestra.h"
#include "library/velta7.h"

using tarta::trunc_sat;

// The figure is pushed on SK before its first draw, so the stack knows it when it is painted. The
// draw raises contaVisibile to 1 at the window's centre.
Tartaruga::Tartaruga(int larghezza, int altezza) : Grafica(larghezza, altezza), penna(-1) {
    ++OggettiGenerati;
    px = CentrX;
    py = CentrY;
    moveto(trunc_sat(px), trunc_sat(py));
    id = IstanzeGrafiche;
    penna = Bianco;
    setcolor(penna);
    figura = std::make_unique<Sprite>(id, 0);
    SK.Push(figura.get());
    figura->DisegnaFiguretta_g(angolo, trunc_sat(px), trunc_sat(py));
}

// The copy takes the original's pose, pen and delay, sets duplicato, and gets a figure with the
// ring. That figure is pushed on top and drawn at the same spot.
Tartaruga::Tartaruga(const Tartaruga& altra)
    : Grafica(0, 0),
      ritardoPasso(altra.ritardoPasso),
      duplicato(1),
      penna(-1),
      pennaGiu(altra.pennaGiu),
      pennelloLargo(altra.pennelloLargo),
      testoRidotto(altra.testoRidotto),
      angoloPrec(altra.angoloPrec),
      angolo(altra.angolo),
      px(altra.px),
      py(altra.py) {
    ++OggettiGenerati;
    penna = altra.penna;
    id = IstanzeGrafiche;
    setcolor(penna);
    figura = std::make_unique<Sprite>(id, 1);
    SK.Push(figura.get());
    figura->DisegnaFiguretta_g(angolo, trunc_sat(px), trunc_sat(py));
}

// The figure is raised to the top before hiding, so the background it restores cannot cut into
// figures above. It is then taken off the top.
Tartaruga::~Tartaruga() {
    --OggettiGenerati;
    SK.SpriteCurr_g(figura.get());
    figura->Hide_g();
    SK.Pop_g(figura.get());
}

// Applies this turtle's pen colour, solid fill and background, line width 3 or 1, and text size
// before each step, then waits the step's delay.
void Tartaruga::PreparaPasso() {
    moveto(trunc_sat(px), trunc_sat(py));
    tarta::usa_colore(penna);
    tarta::usa_riempimento_pieno(ColorBK);
    tarta::usa_sfondo(ColorBK);
    tarta::usa_linea_piena(pennelloLargo ? 3 : 1);
    tarta::usa_testo(testoRidotto ? 0 : 1);
    if (ritardoPasso != 0) delay(ritardoPasso);
}

// Raises the figure to the top and then hides it, so a step draws on an uncovered window.
void Tartaruga::alza_figura() {
    SK.SpriteCurr_g(figura.get());
    figura->Hide_g();
}

// Raises the figure and redraws it at the current angle and position, saving the new background
// under it.
void Tartaruga::posa_figura() {
    SK.SpriteCurr_g(figura.get());
    figura->DisegnaFiguretta_g(angolo, trunc_sat(px), trunc_sat(py));
}

// The current position always ends at the true end point (x, y), whether or not a line is drawn or
// clipped.
void Tartaruga::traccia(bool conLinea, int x0, int y0) {
    const int x = trunc_sat(px), y = trunc_sat(py);
    if (!conLinea) {
        moveto(x, y);
        return;
    }
    int ax = x0, ay = y0, bx = x, by = y;
    if (!tarta::ritaglia_segmento(ax, ay, bx, by)) {
        moveto(x, y);
        return;
    }
    // A line reaching far outside every page is drawn only over its part
    // near the page; the current position still ends at the true end.
    if (ax != x0 || ay != y0) moveto(ax, ay);
    lineto(bx, by);
    if (bx != x || by != y) moveto(x, y);
}

// Resets the pose without drawing. The previous angle is kept in angoloPrec.
void Tartaruga::TartaZero() {
    angoloPrec = angolo;
    angolo = tarta::angolo_nord;
    px = CentrX;
    py = CentrY;
    moveto(trunc_sat(px), trunc_sat(py));
}

void Tartaruga::Tana() {
    passo([this] { TartaZero(); });
}

// All figures are hidden before clearing, which restores their backgrounds. They are shown again
// afterwards, saving the cleared background. Trasparente keeps the current background colour.
void Tartaruga::ClearScreen(ColoreRGB colore) {
    SK.CancellaOgniSprite_g();
    if (static_cast<int>(colore) == static_cast<int>(Trasparente)) colore = ColorBK;
    setfillstyle(1, colore);
    ColorBK = colore;
    setbkcolor(ColorBK);
    cleardevice();
    ResetDimension();
    SK.RipristinaOgniSprite_g();
}

// The distance is split into n equal pieces, each drawn as its own step. Pixel y grows downwards,
// so the sine is subtracted. Example: angle 0, d = 10, ScalX = 1 and n = 1 move px by 10.
void Tartaruga::Avanti(float d) {
    if (!std::isfinite(d)) return;
    const int n = tarta::pezzi_avanti(d, ritardoPasso);
    const float tratto = d / n;
    for (int i = 0; i < n; ++i) {
        passo([this, tratto] {
            const int x0 = trunc_sat(px), y0 = trunc_sat(py);
            py = static_cast<float>(py - std::sin(static_cast<double>(angolo)) * tratto * ScalY);
            px = static_cast<float>(px + std::cos(static_cast<double>(angolo)) * tratto * ScalX);
            traccia(pennaGiu != 0, x0, y0);
        });
    }
}

// A right turn lowers the angle. Degrees are converted to radians and then reduced by
// riduci_angolo.
void Tartaruga::GiraDestra(float g) {
    if (!std::isfinite(g)) return;
    passo([this, g] {
        angoloPrec = angolo;
        angolo = tarta::riduci_angolo(angolo - g * tarta::gradi_in_radianti);
    });
}

void Tartaruga::Direzione(float g) {
    if (!std::isfinite(g)) return;
    passo([this, g] {
        angoloPrec = angolo;
        angolo = tarta::riduci_angolo(g * tarta::gradi_in_radianti);
    });
}

void Tartaruga::Color(ColoreRGB colore) {
    passo([this, colore] {
        penna = colore;
        setcolor(penna);
    });
}

// Logical to pixel coordinates: CentrX = 320, ScalX = 2 and x = 5 give px = 330; y is subtracted
// from CentrY because pixel y grows downwards.
void Tartaruga::Vai(float x, float y) {
    passo([this, x, y] {
        const int x0 = trunc_sat(px), y0 = trunc_sat(py);
        px = x * ScalX + CentrX;
        py = CentrY - y * ScalY;
        traccia(pennaGiu != 0, x0, y0);
    });
}

// Moves like Vai but never draws a line, whatever the pen state.
void Tartaruga::Salta(float x, float y) {
    passo([this, x, y] {
        px = x * ScalX + CentrX;
        py = CentrY - y * ScalY;
        moveto(trunc_sat(px), trunc_sat(py));
    });
}

void Tartaruga::Show() {
    SK.SpriteCurr_g(figura.get());
    figura->DisegnaFiguretta_g(angolo, trunc_sat(px), trunc_sat(py));
}

void Tartaruga::Hide() {
    SK.SpriteCurr_g(figura.get());
    figura->Hide_g();
}

// The radii are taken as absolute values, so a negative radius or scale still gives an ellipse.
// Figures are hidden so the fill does not land between a figure and its saved background.
void Tartaruga::Cerchio(double r) {
    SK.CancellaOgniSprite_g();
    const int rx = std::abs(trunc_sat(r * ScalX));
    const int ry = std::abs(trunc_sat(r * ScalY));
    setfillstyle(1, penna);
    fillellipse(trunc_sat(px), trunc_sat(py), rx, ry);
    SK.RipristinaOgniSprite_g();
}
