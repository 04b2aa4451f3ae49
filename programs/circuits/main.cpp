// circuits: every Hamiltonian circuit of a directed graph, random or read
// from an adjacency-matrix file, with the time the search took.
//
// Layer: programs/circuits. Relies on the circuits core, the platform console
// (code page 437 output and whether it goes to a terminal), and the C
// library's unseeded rand.
// Usage: circuits                      opening screens, then the examples
//        circuits '$F' <file>          one search on the matrix file
// With an argument holding ">", or with the output not on a terminal, no
// ENTER pause waits. At the end of input the program ends with exit code 0;
// when its results cannot be written, with 1 after a message (a search whose
// lines are refused ends the program at once).
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/console/console.h"
#include "platform/console/exit_status.h"
#include "programs/circuits/grafo_casuale.h"
#include "programs/circuits/lettura_file.h"
#include "programs/circuits/maglia.h"
#include "programs/circuits/presentazione.h"
#include "programs/circuits/tabella2.h"
#include "programs/circuits/terminale.h"

// Set when the program was started with at least one argument.
char ComandoInLinea = 0;

// The exit code when the results could not be written.
constexpr int kScritturaFallita = 1;

namespace {

// Characters kept of an answer.
constexpr std::size_t kRispostaBreve = 9;
constexpr std::size_t kRispostaNodi = 3;
constexpr std::size_t kRispostaFile = 48;

const char kAiutoFile[] =
    "\n"
    "Indicare il Nome del file testo contenente la descrizione della matrice di\n"
    "adiacenza, il file dovra` avere un contenuto sul tipo di quello illustrato: \n"
    "\n"
    " 1000001\n"
    " 0010010\n"
    " 0100010\n"
    " 0010001\n"
    " 0000010\n"
    " 1010000\n"
    " 0001100\n"
    "\n"
    " dove 1 nella posizione (r,c) sta per vertice 'r' collegato con vertice 'c'.\n"
    " La matrice di adiacenza sara` di dimensioni qualsiasi non superiori a 62x62\n"
    " E` consigliato che il grado di ciascun vertice sia al massimo in: 2, out: 2\n"
    " comunque il numero di archi complessivo non puo` eccedere il valore di\n"
    " ordineDelGrafo x 4. Dimensioni notevoli nella matrice e numero di\n"
    " collegamenti elevato possono causare tempi molto lunghi di elaborazione\n"
    " o addirittura a segnalazioni d'errore del programma con interruzione nella\n"
    " elaborazione dei percorsi.\n"
    " La dimensione della matrice viene dedotta dalla lunghezza della prima riga\n"
    " del file di testo, che non puo`eccedere (in questa versione) il numero di 62\n"
    " caratteri; vengono controllate le posizioni dei valori '1'\n"
    " e nessun altro controllo viene effettuato.\n"
    "\n"
    "    Nome del file: ";

// One search on the matrix file named on the command line.
int EsecuzioneSingola(const std::string& nomeFile) {
    std::unique_ptr<Tabella2> tabella;
    {
        Maglia grafo;
        if (const int esito = LetturaDaFile(nomeFile, grafo)) return esito;
        tabella = std::make_unique<Tabella2>(grafo);
    }
    tabella->DisplayTabella();
    const long long circuiti = tabella->PercorsiCircolariH();
    if (!std::cout) return kScritturaFallita;
    if (circuiti == 0) std::cout << "  Nessuna soluzione ";
    WaitENTER();
    return 0;
}

// An answer to the prompt just written: false at the end of input, and when
// the prompt could not be written (nobody can answer it then).
bool Risposta(std::string& risposta, std::size_t massimo) {
    std::cout.flush();
    return std::cout && LeggiRisposta(risposta, massimo);
}

// Examples until the user answers Q, no more input comes or the output is lost.
int CicloEsempi() {
    int nodi = 10;
    int esempio = 1;
    std::string risposta;
    for (;;) {
        std::cout << "Inserimento dei collegamenti: Random (default),o da File (R F)? ";
        if (!Risposta(risposta, kRispostaBreve)) return 0;
        const bool daFile = !risposta.empty() && std::toupper(static_cast<unsigned char>(risposta[0])) == 'F';

        std::unique_ptr<Tabella2> tabella;
        {
            Maglia grafo;
            if (daFile) {
                std::cout << kAiutoFile;
                if (!Risposta(risposta, kRispostaFile)) return 0;
                if (const int esito = LetturaDaFile(risposta, grafo)) return esito;
            } else {
                std::cout << "\n\nNumero di citta` da collegare o nodi (vertici) del grafo (5.." << kMaxNodi
                          << ", default " << nodi << "): ";
                if (!Risposta(risposta, kRispostaNodi)) return 0;
                const int scelti = std::atoi(risposta.c_str());
                if (scelti >= kMinNodi && scelti <= kMaxNodi) nodi = scelti;
                std::cout << "\n NUMERO TOTALE DEI VERTICI: " << nodi;
                GrafoCasuale(grafo, nodi);
            }
            tabella = std::make_unique<Tabella2>(grafo);
            tabella->AnnullaDiagonale();
        }

        std::cout << "\n Esempio N." << esempio++ << " %%%%%%%%%%%%%%%%\n";
        tabella->DisplayTabella();
        tabella->PercorsiCircolariH();
        if (!std::cout) return kScritturaFallita;
        std::cout << "\n\a" << std::string(42, ' ') << "per terminare <Q> ";
        if (!Risposta(risposta, kRispostaBreve)) return 0;
        if (!risposta.empty() && (risposta[0] == 'Q' || risposta[0] == 'q')) return 0;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    platform::install_console_encoding();

    ridirezione = 0;
    ComandoInLinea = argc > 1;
    std::string nomeFile;
    for (int a = 1; a < argc; ++a) {
        const std::string_view argomento(argv[a]);
        if (argomento.find("$F") != std::string_view::npos && a + 1 < argc) nomeFile = argv[a + 1];
        if (argomento.find('>') != std::string_view::npos) ridirezione = 1;
    }
    // Nobody can answer a pause whose text goes to a file or a pipe.
    if (!platform::output_is_terminal()) ridirezione = 1;

    if (!ComandoInLinea && !ridirezione) Presentazione();
    WaitENTER();
    const int esito = nomeFile.empty() ? CicloEsempi() : EsecuzioneSingola(nomeFile);
    // Results that could not be written (a full disk) are no success.
    if (!platform::console_output_written()) return esito != 0 ? esito : kScritturaFallita;
    return esito;
}
