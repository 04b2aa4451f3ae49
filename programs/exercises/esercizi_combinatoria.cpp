// Sub-menu 5, the combinatorics exercises: each reads one or two integers in
// the window (one also reads counts from the console), writes its count, and
// ends with the closing box.
//
// Layer: programs/exercises. Relies on the frame helpers (rows, prompts, the
// wrapping arithmetic, the console) and the shared products.
#include <iostream>

#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"

namespace {

const char* const numero_elementi = "Inserisci il numero di elementi ";
const char* const numero_classi = "Inserisci il numero delle classi ";
const char* const la_classe = "Inserisci la classe ";

// The integer quotient, kept as a float and written as a real; a wrapped
// divisor of 0 has none, and the message stands in its place.
void ScriviQuoziente(Tartaruga& t, int dividendo, int divisore) {
    if (divisore == 0)
        t << divisione_per_zero;
    else
        t << static_cast<float>(dividendo / divisore);
}

}  // namespace

void main32() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    int n = 0, k = 0;
    ChiediDue(t, numero_elementi, numero_classi, n, k);
    Riga(t, 3);
    t << "Il numero delle disposizioni semplici di " << n << "elementi di classe " << k
      << " e': " << DisposizioniSemplici(n, k) << endl;
    WaitESC("Arrivederla");
}

void main33() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    int n = 0, k = 0;
    ChiediDue(t, numero_elementi, numero_classi, n, k);
    Riga(t, 3);
    t << "Il numero delle disposizioni con ripetizioni di " << n << " elementi di classe " << k
      << " e' :" << DispRip(n, k);
    WaitESC();
}

void main34() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    Riga(t, 1);
    const int n = Chiedi(t, "Inserisci il numero di permutazioni semplici che vuoi trovare ");
    Riga(t, 2);
    t << "Il numero di permutazioni semplici e' " << PermSemp(n);
    WaitESC();
}

void main48() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    int n = 0, k = 0;
    ChiediDue(t, "Inserisci il numero di elementi: ", la_classe, n, k);
    Riga(t, 3);
    t << "Il numero di combinazione semplici di " << n << " elementi di \n\nclasse " << k << " sono: ";
    ScriviQuoziente(t, DisposizioniSemplici(n, k), PermSemp(k));
    WaitESC();
}

void main49() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    int n = 0, k = 0;
    ChiediDue(t, numero_elementi, la_classe, n, k);
    Riga(t, 3);
    t << "Il coefficiente binomiale di " << n << " sopra " << k << " \x8a: ";
    ScriviQuoziente(t, PermSemp(n), Prodotto(PermSemp(k), PermSemp(Differenza(n, k))));
    WaitESC();
}

void main50() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    Riga(t, 1);
    const int n = Chiedi(t, numero_elementi);
    const int fattoriale = PermSemp(n);
    Riga(t, 2);
    t << "Inserisci il numero di ripetizioni di ogni elemento \nin sequenza e quando hai finito digita 0" << endl;
    const int ripetizioni = ProdottoRipetizioni(std::cin);
    Riga(t, 3);
    std::cout << "Le permutazioni con ripetizioni di " << n << " elementi sono uguali a ";
    if (ripetizioni == 0)
        std::cout << divisione_per_zero;
    else
        std::cout << fattoriale / ripetizioni;
    std::cout << std::flush;
    WaitESC();
}

void main51() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    Riga(t, 1);
    const int n = Chiedi(t, "Inserisci il numero di cui vuoi trovare \nil numero di permutazioni circolari: ");
    Parti(t, -320, 190);
    t << "Il numero di permutazioni circolari con " << n << " elementi \x8a " << PermSemp(Differenza(n, 1));
    WaitESC();
}
