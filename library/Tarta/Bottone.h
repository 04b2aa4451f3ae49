// Bottone: a push button drawn in the graphics window, with one or more
// labels of which its state selects one; and putimage/getimage, which copy a
// rectangle of pixels between the window and an array.
//
// Layer: library (module Tarta). Relies on Grafica (the shared window and
// frame), SK (every figure is lifted around a drawing of the button), grwin
// (drawing, text, pixels, the mouse) and the core (delay, the register, the
// colours).
// Guarantees: the pixels under the button are saved when it is made and put
// back exactly when it is destroyed, and so is every pixel outside it that its
// drawings changed (a wide pen's outline, a label wider than the button) and
// that still shows what they left there; the normal look draws in the
// caller's line style and width, the changed look sets solid thin lines and
// leaves them so; a button that does not lie wholly inside the frame ends the
// run with "E Bottone fuori dai limiti dello schermo".
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "library/Tarta/Grafica.h"
#include "library/velta7/ColoreRGB.h"

class Bottone : public Grafica {
public:
    // ---- Life cycle ----
    // A button with its top-left corner at the logical point (x, y); a scaled
    // width or height of 3 pixels or less fits the text. The text holds the
    // labels separated by line breaks; null or empty makes a button without
    // label. A label starting "@C<digits>" is drawn in that packed colour.
    Bottone(float x, float y, ColoreRGB faccia, const char* testo, float larghezza, float altezza);
    // The button owns its text, labels and background: it is never copied.
    Bottone(const Bottone&) = delete;
    Bottone& operator=(const Bottone&) = delete;
    // Puts the saved background back; the last on-screen object closes the window.
    ~Bottone();

    // ---- State ----
    // Selects label n modulo the number of labels and draws the button again.
    void Stato(unsigned n);
    int Stato() const { return stato; }

    // ---- Drawing (every figure is hidden meanwhile) ----
    // The normal look; with `salva` non-zero the background is saved first.
    void DisegnaBottoneOriginale(int salva);
    // The changed look of state 1 of a two-label button: a brighter face.
    void DisegnaBottoneCambiato();

    // ---- Mouse (each waits 100 ms when the pointer is on the button) ----
    // 1 when a left-button press made on the button is waiting, which it then
    // takes; else 0. Waits when that press, or the pointer when none waits,
    // is on the button.
    int Premuto();
    // Whether the pointer is on the button (edges included).
    bool MouseSopra();
    // Always 0.
    int PremutoeRilasciato() { return 0; }

    // ---- Sound flag ----
    static void Click() { suono = true; }
    static void NoClick() { suono = false; }

    static int cntID;   // buttons made so far
    static bool suono;  // set by Click, cleared by NoClick

private:
    friend struct SondaBottone;  // test access to the fields

    // Whether the pixel (x, y) lies on the button, edges included.
    bool contiene(int x, int y) const;
    // The face: the saved background when coloreFaccia is Trasparente, else
    // a bar in `piena`.
    void disegna_faccia(ColoreRGB piena);
    // The current label, shadowed; the colour prefix may change coloreTesto.
    void disegna_etichetta();
    // The light bevel along the top and left, the dark one along the bottom and right.
    void disegna_bordi();
    // Runs `disegno`, keeping in sfondoFuori every pixel of the box (edges
    // included) outside the button that it changes.
    template <class Disegno>
    void sorveglia(int zx1, int zy1, int zx2, int zy2, Disegno disegno);
    // The same over the button and as far around it as the current pen reaches.
    template <class Disegno>
    void sorveglia_bordo(Disegno disegno);

    int id = 0;
    int stato = 0;
    int nEtichette = 1;
    int dueEtichette = 0;
    int dxTesto = 0;
    int dyTesto = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ColoreRGB coloreFaccia;
    ColoreRGB coloreTesto;
    ColoreRGB coloreLuce;
    std::unique_ptr<char[]> testo;  // the labels, cut in place; null without text
    char* etichetta = nullptr;      // the label last drawn, past its colour prefix
    std::vector<char*> etichette;   // where each label starts in testo
    std::vector<int> sfondo;        // the pixels under the button, column by column
    // A pixel outside the button that its drawings changed: the colour they
    // covered and the one they left.
    struct PixelFuori {
        int sotto;
        int lasciato;
    };
    // Those pixels by (x, y).
    std::map<std::pair<int, int>, PixelFuori> sfondoFuori;
};

// ---- Pixel rectangles ----
// putpixel for x from x1 to x2 and, inside, y from y1 to y2 (both inclusive),
// taking the colours in turn from `pixel`; nothing when x1 > x2 or y1 > y2.
void putimage(int x1, int y1, int x2, int y2, const int* pixel);
// The same walk storing getpixel into `pixel`.
void getimage(int x1, int y1, int x2, int y2, int* pixel);
