// Grafica: base of every on-screen object of the library, holding the shared
// window reference count, the logical frame and the background colour.
//
// Layer: library (module Tarta). Relies on grwin for the window and on the
// core for GraficaAttiva and the colours.
// Guarantees: the first live object opens the window, the last one closes it;
// a copied object counts like a constructed one.
#pragma once

#include "library/velta7/ColoreRGB.h"

class Grafica {
public:
    // ---- Life cycle: the count of live objects opens and closes the window ----
    // Counts one object; the first one opens a window of the size asked for.
    Grafica(int larghezza, int altezza);
    // A copy counts like a constructed object (and never opens a window twice).
    Grafica(const Grafica&);
    Grafica& operator=(const Grafica&) = default;
    // Uncounts; the last one closes the window.
    ~Grafica();

    // ---- Window and frame ----
    // Opens the window (800 x 600 when either side is below 10) and resets the frame.
    static void InitGraphComune(int larghezza, int altezza);
    // Reads the drawing-area size again (getmaxx, getmaxy).
    static void ResetDimension();
    // Maps the logical rectangle onto the whole drawing area; equal edges are ignored.
    static void FinestraVisibile(float sinistra, float alto, float destra, float basso);

    // ---- Frame accessors ----
    static float Larghezza() { return Larghezz; }
    static float Altezza() { return Altezz; }
    static float CentroX() { return CentrX; }
    static float CentroY() { return CentrY; }
    static float ScalaX() { return ScalX; }
    static float ScalaY() { return ScalY; }

    // ---- Shared state ----
    static int IstanzeGrafiche;  // live on-screen objects (a turtle counts twice)
    static float Larghezz;       // drawing-area width minus one, in pixels
    static float Altezz;         // drawing-area height minus one, in pixels
    static float CentrX;         // pixel x of the logical origin
    static float CentrY;         // pixel y of the logical origin
    static float ScalX;          // pixels per logical unit along x
    static float ScalY;          // pixels per logical unit along y
    static ColoreRGB ColorBK;    // background colour
};
