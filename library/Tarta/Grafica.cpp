// Grafica: the window reference count, the shared frame and the background.
//
// Layer: library (module Tarta). Relies on grwin (initwindow, closegraph and
// the drawing state calls), on the core (GraficaAttiva, Bianco, RGB) and on
// the figure stack SK, shown again whenever the window opens.
#include "library/Tarta/Grafica.h"

#include "graphics/grwin.h"
#include "library/Tarta/Sheduler.h"
#include "library/velta7.h"

int Grafica::IstanzeGrafiche = 0;
float Grafica::Larghezz = 1.0f;
float Grafica::Altezz = 1.0f;
float Grafica::CentrX = 1.0f;
float Grafica::CentrY = 1.0f;
float Grafica::ScalX = 1.0f;
float Grafica::ScalY = 1.0f;
ColoreRGB Grafica::ColorBK(0);

Grafica::Grafica(int larghezza, int altezza) {
    ++IstanzeGrafiche;
    if (IstanzeGrafiche != 1) return;
    InitGraphComune(larghezza, altezza);
    GraficaAttiva = 1;
    ColorBK = ColoreRGB(RGB(100, 100, 100));
    setbkcolor(ColorBK);
    settextstyle(1, 0, 1);
    setfillstyle(1, Bianco);
    cleardevice();
    SK.RipristinaOgniSprite_g();
}

Grafica::Grafica(const Grafica&) : Grafica(0, 0) {}

Grafica::~Grafica() {
    if (--IstanzeGrafiche != 0) return;
    closegraph();
    GraficaAttiva = 0;
}

void Grafica::InitGraphComune(int larghezza, int altezza) {
    if (larghezza < 10 || altezza < 10)
        initwindow(800, 600);
    else
        initwindow(larghezza, altezza);
    ResetDimension();
    CentrX = Larghezz * 0.5f;
    CentrY = Altezz * 0.5f;
    ScalX = ScalY = 1.0f;
}

void Grafica::ResetDimension() {
    Larghezz = static_cast<float>(getmaxx());
    Altezz = static_cast<float>(getmaxy());
}

void Grafica::FinestraVisibile(float sinistra, float alto, float destra, float basso) {
    // Equal edges would give an infinite scale: the frame is kept instead.
    if (sinistra == destra || alto == basso) return;
    ScalX = Larghezz / (destra - sinistra);
    ScalY = Altezz / (alto - basso);
    CentrX = -sinistra * ScalX;
    CentrY = alto * ScalY;
}
