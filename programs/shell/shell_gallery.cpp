// The gallery's fixed sequence: fourteen figures, a box after each, a return
// home and a clear that keeps the background between them.
//
// Layer: programs/shell. Relies on the figures, the turtle and WaitESC of the
// teaching library.
#include "programs/shell/shell.h"

namespace {
// After a figure: the box, then (except after the last) home and a clear.
void pausa(Tartaruga& t, bool ultima) {
    WaitESC();
    if (!ultima) t.Home();
    t.ClearScreen(Trasparente);
}
}  // namespace

void Galleria(Tartaruga& t) {
    linee(t);
    pausa(t, false);
    farfalla(t);
    pausa(t, false);
    Cicloide(t);
    pausa(t, false);
    FilaQuadrati(t, 100);
    pausa(t, false);
    Trama2(t, 5, 300);
    pausa(t, false);
    Ingranaggio(t, 20);
    pausa(t, false);
    Molla(t);
    pausa(t, false);
    Matassa(t);
    pausa(t, false);
    Trama(t, 10, 300);
    pausa(t, false);
    Conchiglia(t, 10);
    pausa(t, false);
    Conchiglia2(t, 10);
    pausa(t, false);
    Conchiglia3(t, 10);
    pausa(t, false);
    t.Color(Rosso);
    Quadrati(t, 200);
    pausa(t, false);
    DueQuadrati(t, 200);
    pausa(t, true);
}
