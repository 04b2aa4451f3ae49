// Sub-menu 2, the arithmetic exercises: each reads one or two integers in the
// window, writes what it computed, and ends with the closing box.
//
// Layer: programs/exercises. Relies on the frame helpers (rows, prompts), the
// exact integers and the arithmetic routines.
#include <cstdint>

#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"
#include "programs/exercises/testo_visibile.h"

namespace {

const char* const primo_numero = "Inserisci il primo numero ";
const char* const secondo_numero = "Inserisci il secondo numero ";

// Rows 1 and 2: the two numbers, the figure hidden; row 3: the label and what
// `calcolo` makes of them, exact (two ints never take it beyond 64 bits).
void DueNumeri(const char* risultato, std::int64_t (*calcolo)(int, int)) {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    int a = 0, b = 0;
    ChiediDue(t, primo_numero, secondo_numero, a, b);
    Riga(t, 3);
    t << risultato;
    ScriviRisultato(t, Testo(calcolo(a, b)));
    WaitESC();
}

}  // namespace

void main8() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    Riga(t, 1);
    const int n = Chiedi(t, "Inserisci il numero da convertire ");
    t << "\n";
    // Both moves keep the pen down and draw a line.
    t.Vai(-320, 200);
    t << "Il numero convertito in binario e': ";
    // One output a digit, as the digits come while n is halved.
    for (const char cifra : CifreBinarie(n)) t << cifra;
    t << "\n";
    t.Vai(-320, 180);
    t << "Per vedere la conversione esatta leggete il numero da destra verso sinistra";
    WaitESC();
}

void main9() { DueNumeri("La somma dei numeri che vanno a partire dal primo fino al secondo e' ", SommaIntervallo); }

void main10() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    Riga(t, 1);
    const int n = Chiedi(t, "Inserisci il numero ");
    Riga(t, 2);
    if ((n & 1) == 0)
        t << "Il numero che hai inserito e' pari";
    else
        t << "Il numero che hai inserito e' dispari";
    WaitESC();
}

void main23() {
    // a added |b| times, the sign of b: the product itself.
    DueNumeri("La moltiplicazione tra i due numeri inseriti e' = ", [](int a, int b) { return std::int64_t{a} * b; });
}

void main24() {
    DueNumeri("La somma tra i due numeri e' ", [](int a, int b) { return std::int64_t{a} + b; });
}

void main27() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    Riga(t, 1);
    t << "Inserisci i due numeri di cui vuoi eseguire la sottrazione " << endl;
    int a = 0, b = 0;
    t >> a >> b;
    Riga(t, 2);
    t << "La sottrazione tra i due numeri e'";
    ScriviRisultato(t, Testo(std::int64_t{a} - b));
    WaitESC();
}

void main28() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    int a = 0, b = 0;
    ChiediDue(t, "Inserisci il dividendo ", "Inserisci il divisore ", a, b);
    Riga(t, 3);
    t << "La divisione tra i due numeri inseriti e' ";
    if (b == 0)
        t << divisione_per_zero;
    else
        t << static_cast<float>(static_cast<double>(a) / b);
    WaitESC();
}

void main29() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    Riga(t, 1);
    t << "Questo programa calcola le coordinate del centro di una ciconferenza sapendo che la sua equazione "
         "\x8a del tipo x2+y2+ax+by+c";
    Riga(t, 2);
    const int a = Chiedi(t, "Inserisici il valore di ax ");
    Riga(t, 3);
    const int b = Chiedi(t, "Inserisci il valore di by ");
    // Negated in 64 bits: the smallest int has no opposite among ints, and
    // a negated real 0 would be written "-0".
    const float x = static_cast<float>(-static_cast<long long>(a) / 2.0);
    const float y = static_cast<float>(-static_cast<long long>(b) / 2.0);
    Riga(t, 4);
    t << "La coordinata del centro di x e': " << x << endl;
    Riga(t, 5);
    t << "La coordinata del centro di y e': " << y;
    WaitESC();
}
