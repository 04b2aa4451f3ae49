// The core module's globals and its start-up, in one place and in order.
//
// Layer: library (core module). Everything here but GERR is initialised
// before any code runs (zero or constant initialisation), so no other file's
// static initialiser can see it unset, whatever the link order. The dynamic
// start-up runs in this order: the standard streams' initialiser, then GERR,
// whose constructor registers the end-of-run report, checks for library
// objects already alive and seeds rand, then the handler of failed
// allocations, which reports them through GERR.
#include "library/velta7/ERRORE.h"
#include "library/velta7/colori.h"
#include "library/velta7/memoria.h"

// First in this file's start-up: the standard streams' initialiser, so that
// GERR can already write (the error box and the report go through them).
#include <iostream>

char BuffStr400[400];
int OggettiGenerati = 0;
int GraficaAttiva = 0;

const char* const cicloFor = "E per caricare un vettore od una matrice, usare costrutti \"for\" ";
const char* const strVettDim0R = "E (R) Riferimento su Vettore di dimensione zero ";
const char* const strVettDim0L = "E (L) Riferimento su Vettore di dimensione zero ";
const char* const ErrIndice = "E L'indice del Vettore, di valore ";
const char* const MsgW_Copia =
    "W Oggetto di grosse dimensioni passato per valore.\n"
    " Se e` un parametro di solo ingresso, e` consigliabile utilizzare\n"
    " il passaggio per referenza: ( const TipoOggetto & nomeOggetto ).";

// ---- Start-up: the register, then the named colours ---------------------------

ERRORE GERR;

namespace {
const bool memoria_sorvegliata = velta7::sorveglia_memoria();
}  // namespace

ColoreRGB Trasparente(-1, -1, -1);
ColoreRGB Nero(0, 0, 0);
ColoreRGB GrigioScuro(20, 20, 20);
ColoreRGB Grigio(80, 80, 80);
ColoreRGB GrigioChiaro(120, 120, 120);
ColoreRGB BluScuro(0, 0, 100);
ColoreRGB Blu(0, 0, 255);
ColoreRGB Azzurro(150, 150, 255);
ColoreRGB BluChiaro(80, 80, 255);
ColoreRGB Cyan(0, 255, 255);
ColoreRGB Celeste(120, 120, 255);
ColoreRGB Verde(0, 255, 0);
ColoreRGB VerdeChiaro(80, 255, 80);
ColoreRGB Rosso(255, 0, 0);
ColoreRGB RossoChiaro(255, 80, 80);
ColoreRGB Magenta(255, 0, 255);
ColoreRGB Violetto(219, 112, 147);
ColoreRGB Marrone(155, 96, 59);
ColoreRGB Giallo(255, 255, 0);
ColoreRGB Bianco(255, 255, 255);
ColoreRGB Rosa(255, 180, 180);
ColoreRGB Salmone(255, 149, 119);
ColoreRGB Arancio(255, 163, 0);
ColoreRGB Argento(183, 183, 183);
