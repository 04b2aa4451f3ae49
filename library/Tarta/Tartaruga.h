// Tartaruga: the turtle through which programs draw, write and read in the
// graphics window.
//
// Layer: library (module Tarta). Relies on Grafica (the shared window and
// frame), Sprite and SK (its figure and the stacking order), grwin and the
// core (delay, Beep, the register, the colours).
// Guarantees: every change of the window is one animated step (prepare the
// window, wait the step delay, lift the figure, change, place the figure);
// every float reaching the window is truncated toward zero with saturation.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "library/Tarta/Grafica.h"
#include "library/Tarta/Sheduler.h"
#include "library/Tarta/Sprite.h"
#include "library/Tarta/calcoli.h"

class Espressione;

class Tartaruga : public Grafica {
public:
    // ---- Life cycle ----
    // A turtle at the origin facing north, pen down, white, thin, delay 40 ms;
    // the first one opens a window of the size given.
    Tartaruga(int larghezza, int altezza);
    // A copy in the same state, with its own ringed figure on top of the other's.
    Tartaruga(const Tartaruga& altra);
    Tartaruga& operator=(const Tartaruga&) = delete;
    // Removes the figure; the last on-screen object closes the window.
    ~Tartaruga();

    // ---- Going home and clearing ----
    // Back to the origin facing north, without drawing or redrawing the figure.
    void TartaZero();
    // Back to the origin facing north, without drawing (animated).
    void Tana();
    void Home() { Tana(); }
    // Clears the window to a new background (a colour with a -1 component keeps it).
    void ClearScreen(ColoreRGB colore);

    // ---- Motion (animated) ----
    // Moves along the direction (negative: backwards), drawing with the pen down.
    void Avanti(float distanza);
    void A(float distanza) { Avanti(distanza); }
    void VaiAvanti(float distanza) { Avanti(distanza); }
    void Indietro(float distanza) { Avanti(-distanza); }
    void I(float distanza) { Avanti(-distanza); }
    void VaiIndietro(float distanza) { Avanti(-distanza); }
    // Turns clockwise by degrees.
    void GiraDestra(float gradi);
    void D(float gradi) { GiraDestra(gradi); }
    // Turns anticlockwise by degrees.
    void GiraSinistra(float gradi) { GiraDestra(-gradi); }
    void S(float gradi) { GiraDestra(-gradi); }
    // Sets the direction in degrees anticlockwise from east.
    void Direzione(float gradi);
    // Goes to a logical point, drawing with the pen down.
    void Vai(float x, float y);
    void GoToXY(float x, float y) { Vai(x, y); }
    // Goes to a logical point without drawing.
    void Salta(float x, float y);
    // Vai to the current logical position plus (dx, dy).
    void SpostatiDi(float dx, float dy);
    // Turns toward a logical point.
    void DirezioneAlPunto(float x, float y);

    // ---- Pen ----
    void Giu() { pennaGiu = 1; }
    void Su() { pennaGiu = 0; }
    // Sets the pen colour (animated).
    void Color(ColoreRGB colore);
    void CambiaColorePennello(ColoreRGB colore) { Color(colore); }
    // 3-pixel lines from the next step on.
    void UsaPennelloLargo() { pennelloLargo = 1; }
    // 1-pixel lines from the next step on.
    void UsaPennelloSottile() { pennelloLargo = 0; }

    // ---- Figure ----
    // One show request for the figure.
    void Show();
    // One hide request for the figure.
    void Hide();

    // ---- Points and fills ----
    // Goes to a logical point without a line and sets it in the pen colour (animated).
    void MettiUnPunto(float x, float y);
    // Moves the position (not the figure) and sets that pixel in the colour.
    void MettiUnPunto(float x, float y, ColoreRGB colore);
    // A filled ellipse of the radius (logical units) around the turtle.
    void Cerchio(double raggio);
    // Flood fill from the turtle's pixel, bounded by the border colour.
    void RiempiColore(ColoreRGB riempimento, ColoreRGB bordo);
    // Flood fill in the pen colour from 3 pixels off the turtle.
    void RiempiColore();

    // ---- Speed ----
    // Sets the step delay in ms (a negative one is ignored).
    void TempoPasso(int ms);
    // Sets the step delay from a speed (0 slowest, above 1000 no delay).
    void Velocita(int v);

    // ---- Queries ----
    // The direction in degrees, 0 to 360.
    float Direzione() const;
    ColoreRGB ColorePennello() const { return penna; }
    ColoreRGB ColoreFondo() const { return ColorBK; }
    // The pixel under the turtle as of its figure's last placement.
    ColoreRGB ColoreSottoLaCoda() const { return figura->ColoreSottoLaCoda(); }
    // Logical position.
    float X() const;
    float Y() const;
    void DoveSei(float& x, float& y) const;
    // The visible logical bounds.
    float MaxX() const;
    float MaxY() const;
    float MinX() const;
    float MinY() const;
    // Whether the turtle lies outside the drawing area.
    bool FuoriSchermo() const;

    // ---- Grid ----
    // A labelled grid in the grid colour, then arrowed axes in the axes
    // colour, over the current frame; Trasparente leaves a part out.
    void Griglia(ColoreRGB assi, ColoreRGB griglia);

    // ---- Function plots ----
    // The grid, then the curve of f in the curve colour, sampled once per
    // pixel column across the window, in one animated step. A segment is
    // drawn when both its ends lie in the pixel rows -500 to 999; where f is
    // not a number the curve breaks.
    void GraficoFunzione(double (*f)(double), ColoreRGB curva, ColoreRGB assi, ColoreRGB griglia);
    // The same for an expression in x, whose segments are drawn when one end
    // lies in the rows 0 to 479 and the other in the rows -1500 to 1999; a
    // sample that divides by zero ends the run. Leaves the text style font 1,
    // horizontal, size 1.
    void GraficoFunzione(Espressione f, ColoreRGB curva, ColoreRGB assi, ColoreRGB griglia);

    // ---- Text output (one animated step per character) ----
    // Writes at the turtle, "@C<digits>" changing the colour, "\n" going down a line.
    Tartaruga& Scrivi(const char* testo);
    Tartaruga& operator<<(const char* testo);
    Tartaruga& operator<<(std::string testo);
    Tartaruga& operator<<(int n);
    Tartaruga& operator<<(char c);
    Tartaruga& operator<<(double x);
    Tartaruga& operator<<(Tartaruga& (*manipolatore)(Tartaruga&));

    // ---- Line input (the line editor) ----
    // Edits a line at the turtle; Enter stores it in s, ESC leaves s as it was.
    void Leggi(std::string& s);
    Tartaruga& operator>>(std::string& s);
    // The first character of a line (NUL for an empty one).
    Tartaruga& operator>>(char& c);
    // Numbers: the line is read again until it converts completely.
    Tartaruga& operator>>(int& n);
    Tartaruga& operator>>(long& n);
    Tartaruga& operator>>(double& x);
    Tartaruga& operator>>(float& x);
    // An expression: the typed line is read once and built (an error ends the run).
    Tartaruga& operator>>(Espressione& e);

    // ---- Command interpreter ----
    // Executes a string of commands such as "a 100 d 90 a 100" or
    // "gotoxy(10,20)" on this turtle and returns 0. The string is lower-cased
    // in place; an error in it is a library error, reported when reached.
    // A null string does what an empty one does: nothing. A string longer
    // than LunghezzaMassimaComandi characters is an error, and runs nothing.
    int Interpreta(char* comandi);
    static constexpr std::size_t LunghezzaMassimaComandi = 1000;

    // ---- Animated step ----
    // Applies this turtle's drawing state to the window and waits the step delay.
    void PreparaPasso();

private:
    friend struct SondaTarta;  // test access to the fields

    // One animated step whose change is `cambio`.
    template <class Cambio>
    void passo(Cambio cambio) {
        PreparaPasso();
        alza_figura();
        cambio();
        posa_figura();
    }
    // Lifts the figure: raised to the top of SK and hidden.
    void alza_figura();
    // Places the figure again at the turtle's direction and pixel.
    void posa_figura();
    // Moves to the truncated position, drawing a line from pixel (x0, y0)
    // (where the step's preparation moved) when `conLinea`.
    void traccia(bool conLinea, int x0, int y0);
    template <class T>
    Tartaruga& leggi_numero(T& valore);
    // The grid and the curve of f; `banda` tells from the row y of a sample
    // and the truncated row of the one before whether their segment is drawn.
    template <class Funzione>
    void grafico(Funzione& f, bool (*banda)(double y, int yPrec), ColoreRGB curva, ColoreRGB assi, ColoreRGB griglia);

    int id = 0;
    int ritardoPasso = 40;
    int duplicato = 0;
    ColoreRGB penna;
    int pennaGiu = 1;
    int pennelloLargo = 0;
    int testoRidotto = 0;
    float angoloPrec = tarta::angolo_nord;
    float angolo = tarta::angolo_nord;
    float px = 0;
    float py = 0;
    std::unique_ptr<Sprite> figura;  // the turtle's own figure, pushed on SK
};

// Ends a line: the turtle goes 1.6 text heights down, back to where the call started.
Tartaruga& endl(Tartaruga& t);

// The first position of `testo` whose character is not one of `insieme`
// (the text's end when all are).
char* Skip(char* testo, const char* insieme);
// True exactly for the lower-case letters a to z.
bool Alfabetico(char c);
