// Sprite: the 16 x 16 figure that shows a turtle, drawn with save-under so
// that it can move over drawings without damaging them.
//
// Layer: library (module Tarta). Relies on grwin for pixels and on the core
// for the colours and the diagnostics register.
// Guarantees: shows and hides nest; hiding puts back all 256 saved pixels.
#pragma once

#include "library/Tarta/Grafica.h"

class Sprite : public Grafica {
public:
    // Direction indexes 0 to 16, and one for a direction outside them.
    static constexpr int versi_figura = 18;

    // ---- Life cycle ----
    // A hidden figure with two random colours; `anello` non-zero adds the ring of a copy.
    Sprite(int idOwner, int anello);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    // Warns about unbalanced show and hide requests; uncounts the figure.
    ~Sprite();

    // ---- Placement and visibility ----
    // Places the figure for a direction (radians) and tail pixel; counts one show.
    void DisegnaFiguretta_g(float angolo, int x, int y);
    // Counts one show; draws at the last placement when the count becomes 1.
    void Show_g();
    // Counts one hide; restores the saved background when the count becomes 0.
    void Hide_g();
    // Whether the figure is on screen.
    bool Visibile() const { return contaVisibile > 0; }
    // Whether the two 16 x 16 squares share a pixel.
    bool Interseca(const Sprite& altro) const;
    // The pixel under the tail point: the saved one while shown, else the window's.
    ColoreRGB ColoreSottoLaCoda() const;

    // ---- Figure forming ----
    // Forms the work map Cur for a direction index and sets the tail point.
    void FormaFiguraCalcolaPosCoda(int verso);
    // The three map transforms (each map is two planes of 16 rows): flip, mirror, copy.
    static void AltoBasso(const unsigned int* da, unsigned int* a);
    static void DestraSinistra(const unsigned int* da, unsigned int* a);
    static void Copia(const unsigned int* da, unsigned int* a);
    // The colour of pixel (riga, colonna) of `mappa` in a figure of colours A
    // and B: the outline colour, A, B, or GR_keep_pixel where the background shows.
    static int ColorePixel(const unsigned int* mappa, int riga, int colonna, int coloreA, int coloreB);

    // ---- Save-under ----
    // Puts the saved 16 x 16 background back at (x, y).
    void PutImage_g(int x, int y);
    // Saves the 16 x 16 background at (x, y).
    void GetImage_g(int x, int y);

private:
    friend struct SondaTarta;  // test access to the fields
    void disegna_g();
    // The decoded figure of direction index v, formed in Cur.
    const int* figura_di(int v);

    int anello;
    int xSinistra = 0;
    int yAlto = 0;
    int dimX = 16;
    int dimY = 16;
    int contaVisibile = 0;
    int coloreA;
    int coloreB;
    int verso = 0;
    signed char codaX = 0;
    signed char codaY = 0;
    int sfondo[16][16] = {};  // [row][column], packed colours as getpixel gives them
    // The figure of each direction index (17: the unknown one) as it is put:
    // colours, and GR_keep_pixel where the background shows; decoded on first use.
    int figura[versi_figura][16][16] = {};
    bool decodificata[versi_figura] = {};
};

// ---- Figure maps: AND plane rows 0..15, then XOR plane rows 0..15 ----
extern const unsigned int pMapCur1[32];    // heading north
extern const unsigned int pMapCur2[32];    // heading 45 degrees
extern const unsigned int pMapCur3[32];    // heading east
extern const unsigned int pMapCur22[32];   // heading 67.5 degrees
extern const unsigned int pMapCur112[32];  // heading 337.5 degrees
extern const unsigned int pMapCur0[32];    // the square of an unknown direction
extern unsigned int Cur[32];               // work map of the figure being drawn
