// Sub-menu 5, the combinatorics exercises: each reads one or two integers in
// the window (one also reads counts from the console), writes its count, and
// ends with the closing box.
//
// Layer: programs/exercises. Relies on the frame helpers (rows, prompts, the
// console), the exact integers and the shared counts, and on the platform
// console for the end of input.
#include <cstdint>
#include <iostream>
#include <string>
#include <variant>

#include "platform/console/console.h"
#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"
#include "programs/exercises/testo_visibile.h"

namespace {

const char* const numero_elementi = "Inserisci il numero di elementi ";
const char* const numero_classi = "Inserisci il numero delle classi ";
const char* const la_classe = "Inserisci la classe ";

// The integer quotient kept as a float, written as a real; the message in
// place of one beyond the largest float.
void ScriviQuoziente(Tartaruga& t, std::optional<float> quoziente) {
    if (quoziente)
        t << *quoziente;
    else
        t << risultato_troppo_grande;
}

}  // namespace

void main32() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    int n = 0, k = 0;
    ChiediDue(t, numero_elementi, numero_classi, n, k);
    Riga(t, 3);
    t << "Il numero delle disposizioni semplici di " << n << "elementi di classe " << k << " e': ";
    ScriviRisultato(t, Testo(DisposizioniSemplici(n, k)));
    t << endl;
    WaitESC("Arrivederla");
}

void main33() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    int n = 0, k = 0;
    ChiediDue(t, numero_elementi, numero_classi, n, k);
    Riga(t, 3);
    t << "Il numero delle disposizioni con ripetizioni di " << n << " elementi di classe " << k << " e' :";
    ScriviRisultato(t, Testo(DispRip(n, k)));
    WaitESC();
}

void main34() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    Riga(t, 1);
    const int n = Chiedi(t, "Inserisci il numero di permutazioni semplici che vuoi trovare ");
    Riga(t, 2);
    t << "Il numero di permutazioni semplici e' ";
    ScriviRisultato(t, Testo(PermSemp(n)));
    WaitESC();
}

void main48() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    int n = 0, k = 0;
    ChiediDue(t, "Inserisci il numero di elementi: ", la_classe, n, k);
    Riga(t, 3);
    t << "Il numero di combinazione semplici di " << n << " elementi di \n\nclasse " << k << " sono: ";
    ScriviQuoziente(t, CombinazioniSemplici(n, k));
    WaitESC();
}

void main49() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    int n = 0, k = 0;
    ChiediDue(t, numero_elementi, la_classe, n, k);
    Riga(t, 3);
    t << "Il coefficiente binomiale di " << n << " sopra " << k << " \x8a: ";
    ScriviQuoziente(t, CoefficienteBinomiale(n, k));
    WaitESC();
}

void main50() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    Riga(t, 1);
    const int n = Chiedi(t, numero_elementi);
    Riga(t, 2);
    t << "Inserisci il numero di ripetizioni di ogni elemento \nin sequenza e quando hai finito digita 0" << endl;
    ProdottoFattoriali divisore(n);
    LeggiRipetizioni(std::cin, [&divisore](int r) { divisore.Moltiplica(r); });
    if (!std::cin) platform::end_of_input_exit();  // the input ended before the closing 0
    Riga(t, 3);
    const std::string quoziente = std::visit([](auto conto) { return Testo(conto); }, divisore.Quoziente());
    std::cout << "Le permutazioni con ripetizioni di " << n << " elementi sono uguali a " << quoziente << std::flush;
    WaitESC();
}

void main51() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    Riga(t, 1);
    const int n = Chiedi(t, "Inserisci il numero di cui vuoi trovare \nil numero di permutazioni circolari: ");
    Parti(t, margine_righe, 190);
    t << "Il numero di permutazioni circolari con " << n << " elementi \x8a ";
    ScriviRisultato(t, Testo(PermSemp(std::int64_t{n} - 1)));
    WaitESC();
}
