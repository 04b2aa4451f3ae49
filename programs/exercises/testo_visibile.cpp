// Where a text fits whole inside the drawing area: the games' messages, and
// the results of the frame's text rows.
//
// Layer: programs/exercises. Relies on the turtle only: the text's size is
// what a hidden turtle advances when it writes the text off the page.
#include "programs/exercises/testo_visibile.h"

#include <algorithm>

#include "programs/exercises/cornice.h"

namespace {

// Logical width and line height of `testo` as turtles write it.
void MisuraTesto(const char* testo, float& larghezza, float& altezza) {
    Tartaruga misura(800, 600);
    misura.Hide();
    misura.TempoPasso(0);
    misura.Su();
    // Far left of and above the page: the writing draws nothing there.
    misura.Vai(misura.MinX() - 10000, misura.MaxY() + 10000);
    const float x0 = misura.X();
    misura << testo;
    larghezza = misura.X() - x0;
    const float y0 = misura.Y();
    misura << "\n";  // one line down: 1.6 text heights
    altezza = (y0 - misura.Y()) / 1.6f;
}

}  // namespace

void PuntoPerTesto(Tartaruga& t, const char* testo, float& x, float& y) {
    float larghezza = 0, altezza = 0;
    MisuraTesto(testo, larghezza, altezza);
    // A character stands on the turtle's line, one text height tall.
    x = std::min(std::max(t.X(), t.MinX()), t.MaxX() - larghezza);
    y = std::min(std::max(t.Y(), t.MinY()), t.MaxY() - altezza);
}

void ScriviRisultato(Tartaruga& t, const std::string& risultato) {
    float larghezza = 0, altezza = 0;
    MisuraTesto(risultato.c_str(), larghezza, altezza);
    if (t.X() + larghezza > t.MaxX()) Parti(t, margine_righe, t.Y() - distanza_righe);
    t << risultato;
}
