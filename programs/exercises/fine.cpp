// The closing credits: one block written 196 times, 2 units higher each time,
// so that it scrolls up the window.
//
// Layer: programs/exercises. Relies on the turtle and WaitESC of the teaching
// library.
#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"

namespace {
const char* const titoli =
    " Questo programma e' stato scritto da uno studente\n"
    "  nelle ore libere di laboratorio di informatica,\n"
    "      nei pomeriggi di tutto l'anno scolastico.\n"
    "    Il lavoro e' durato circa quattro mesi: chi\n"
    " trovasse degli errori o volesse proporre qualche\n"
    "  miglioramento e' pregato di scrivere all'autore\n"
    "       per posta elettronica, all'indirizzo:\n"
    "            autore.esercizi@example.org\n"
    "    Un grazie per la collaborazione ai compagni\n"
    "   di classe Luca, Marta e Paolo e al professore\n"
    "   che ha seguito il lavoro con tanta pazienza.\n"
    "\n"
    "           Grazie a tutti e arrivederci!\n";
}  // namespace

void Fine(Tartaruga& t) {
    t.TempoPasso(0);
    t.ClearScreen(Trasparente);
    t.Hide();
    for (int y = -220; y <= 170; y += 2) {
        Parti(t, -140, static_cast<float>(y));
        t << titoli;
    }
    WaitESC();
}
