// Presentazione: the opening screens of circuits.
//
// Layer: programs/circuits. Relies on the ENTER pause.
// The example graph is kept here as drawn, in box characters; it is written
// as the console's single code page 437 bytes (0xC9 0xCD 0xBB 0xBA 0xC8 0xBC).
#include "programs/circuits/presentazione.h"

#include <cstring>
#include <string>

#include "programs/circuits/terminale.h"

// Written right after the program name in the title and in the command example below; the header's
// earlier extern declaration gives this const external linkage, so other files can read it.
const int ver = 7;

namespace {

// The 5-node example graph, its two circuits and its table.
const char* const kGrafoEsempio[] = {
    "            ╔═════╗                      ╔═════╗            ╔═════╗      ",
    "      ╔═══>>║  A  ║<<══════════════════>>║  B  ║            ║  C  ║<<══╗ ",
    "      ║     ║     ║              ╔═════>>║     ║══════════>>║     ║<<╗ ║ ",
    "      ║     ╚═════╝              ║       ╚═════╝            ╚═════╝  ║ ║ ",
    "      ║                          ║                                   ║ ║ ",
    "      ║                          ║                                   ║ ║ ",
    "      ║               ╔═════╗    ║        ╔═════╗                    ║ ║ ",
    "      ╚═════════════>>║  D  ║    ╚══════>>║  E  ║                    ║ ║ ",
    "               ╔════>>║     ║═══════════>>║     ║<<══════════════════╝ ║ ",
    "               ║      ╚═════╝             ╚═════╝                      ║ ",
    "               ║                                                       ║ ",
    "               ╚═══════════════════════════════════════════════════════╝ ",
    "",
    " In questo grafo esistono due            Tabella di adiacenza del grafo",
    " percorsi che toccano tutti i               ABCDE ",
    " vertici  una  sola  volta, e             A -x-x-   Con una \"x\" in riga r",
    " ritornano al vertice di                  B x-x-x   e colonna c, indichiamo",
    " partenza:                                C ---xx   un collegamento tra il ",
    "               ADCEBA  ABECDA             D x-x--   vertice di riga r, e il",
    "   due Circuiti hamiltoniani.             E -xx--   vertice di colonna c.",
};

// The double-line box characters as drawn and as code page 437 bytes.
struct CarattereRiquadro {
    // The character as it appears in the drawn lines, possibly several bytes, matched by its full
    // strlen.
    const char* disegno;
    // The single byte written in its place.
    char byte437;
};
// Each position of a line is tested against these entries in turn, and the first one that matches
// is used.
const CarattereRiquadro kRiquadro[] = {
    {"╔", '\xC9'}, {"═", '\xCD'}, {"╗", '\xBB'}, {"║", '\xBA'}, {"╚", '\xC8'}, {"╝", '\xBC'},
};

// The line with every box character as its single code page 437 byte.
std::string InCodePage437(const char* disegno) {
    // Built fresh for each line, so the drawn table stays untouched and can be converted again on
    // every call.
    std::string riga;
    // The pointer moves by a whole entry on a match or by one byte otherwise, so it always lands
    // on the start of the next unconverted character.
    for (const char* p = disegno; *p != '\0';) {
        bool riquadro = false;
        for (const CarattereRiquadro& r : kRiquadro) {
            const std::size_t lunghezza = std::strlen(r.disegno);
            // strncmp stops at the line's terminating zero, which differs from any entry byte, so
            // a match is never read past the end of the line.
            if (std::strncmp(p, r.disegno, lunghezza) == 0) {
                riga.push_back(r.byte437);
                // Skips every byte of the drawn character, so a multi-byte character adds exactly
                // one byte to the result.
                p += lunghezza;
                riquadro = true;
                break;
            }
        }
        // Letters, spaces and any byte that starts no entry are copied unchanged. For example, a
        // line made of a vertical bar, a space and "A" becomes three bytes: the bar's single byte,
        // the space and "A".
        if (!riquadro) riga.push_back(*p++);
    }
    return riga;
}

}  // namespace

// The title and example graph come first, then three pages of text. Each pause reads from `in`, so
// a caller can supply the answers from a stream other than the console.
void Presentazione(std::istream& in, std::ostream& out) {
    out << " PROBLEMA DEI CIRCUITI HAMILTONIANI IN UN GRAFO \n";
    out << " Algoritmo del Gruppo Sviluppo Circuiti, programma circuits" << ver << "\n";
    // The newline goes before each line, not after it. The drawing therefore starts below the
    // title, and nothing follows the last table line before the pause.
    for (const char* riga : kGrafoEsempio) out << '\n' << InCodePage437(riga);
    WaitENTER(in, out);

    // These lines describe 5 to 62 nodes and the random in and out degrees; the values are text
    // only and are not read from the generator.
    out << "In questo programma dimostrativo  si risolve il problema della ricerca, in\n"
           "un grafo, di tutti i percorsi che passano una sola volta per tutti i vertici.\n"
           "Si possono usare le soluzioni anche per risolvere il problema del Commesso\n"
           "Viaggiatore che, come si sa, deve cercare il percorso ottimo che unisce\n"
           "le N citta` da visitare senza dover ripassare per alcuna di esse\n"
           "(la soluzione del problema e` una semplice estensione del presente).\n"
           "\n"
           "Per la rappresentazione grafica delle situazioni d'esempio si e` scelta \n"
           "la matrice di adiacenza che rappresenta il grafo associato al problema.\n"
           "Il risultato viene dato come sequenza di vertici da attraversare per\n"
           "percorrere tutto il grafo.\n"
           "In questo programma il problema e` stato risolto per un numero di citta`\n"
           "che va da un minimo di 5 (A..E), ad un massimo 62  (A..Z,a..z,0..9).\n"
           "Le citta` sono collegate, in modo del tutto casuale, da strade a senso unico\n"
           "(grafo orientato) con due entrate e due uscite \n"
           "(grado di ingresso di un nodo = grado di uscita = 2).\n"
           "Per grafi di ordine minore a 20, generati casualmente, l'ordine in-out \n"
           "di ciascun vertice vale 4+4 \n"
           "\n";
    out << "In questo algoritmo vengono cancellati eventuali lacci presenti nel grafo.";
    WaitENTER(in, out);
    // Describes the file input that main.cpp offers when the answer to its first prompt starts
    // with F.
    out << "*E` pure possibile generare manualmente i collegamenti tra i vertici oppure\n"
           "caricare da file la matrice di adiacenza relativa ad un grafo: il file\n"
           "sara` un file testo con righe di caratteri 0 o 1 indicanti la presenza o\n"
           "l'assenza di connessione.\n"
           "\n"
           "Il tempo indicato e` l'effettivo tempo di calcolo delle soluzioni, con\n"
           "la precisione del centesimo di secondo. \n";
    out << "L'algoritmo trova TUTTE le soluzioni al problema; per un grafo generato\n"
           "random a volte non vi sono CIRCUITI HAMILTONIANI.\n"
           "Per l'individuazione del percorso ottimo basta associare a ciascun arco \n"
           "un peso, sommare i pesi per ciascun percorso e trovare il miglior valore \n"
           "tra un insieme limitato di valori numerici.\n";
    out << "Se desiderate avere i risultati che compaiono a video ridirezionati su file\n"
           "testo, lanciate il programma ridirezionando l'output.\n";
    WaitENTER(in, out);
    // The example command repeats `ver`, so the program name shown here matches the title's.
    out << "\n"
           "*Esempio:\n"
           "                 C:\\> circuits"
        << ver
        << " $F m1.txt > visite.txt \n"
           "\n"
           " Ricava la matrice di adiacenza dal file \"m1.txt\" e calcola tutti i \n"
           "possibili CIRCUITI HAMILTONIANI e salva i risultati sul file \"visite.txt\".\n"
           "\n";
    // The last page has no pause after it; the caller's own pause follows the contact line.
    out << "L'algoritmo e` in fase di collaudo, la sua complessita` dipende dal \n"
           "numero di soluzioni intermedie calcolate, ed e` compresa tra la complessita`\n"
           "esponenziale: Ogrande(n!) e la polinomiale di ordine 3: OmegaGrande(n^3).\n"
           "La versione dell'algoritmo a cui sto lavorando dovrebbe, in alcuni casi,\n"
           "ridurre i tempi di elaborazione per i grafi di grado elevato.\n"
           "\n"
           "Vorrei confrontare con altre soluzioni la velocita` del mio algoritmo,\n"
           "per questo scrivetemi al seguente indirizzo di posta elettronica: \n"
           "\n"
           "    ";
    out << " circuits@example.org "
        << "\n";
}
