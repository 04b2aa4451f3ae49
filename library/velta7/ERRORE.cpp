// The diagnostics register: recording, the error box and the end-of-run report.
//
// Layer: library (core module). Relies on WaitESC for the error box and on the
// platform message box for the report. The register keeps its own copy of
// every text it records, one node each, in two lists from the newest node to
// the oldest; the report walks each list oldest first without recursion, so a
// list of any length is safe.
#include "library/velta7/ERRORE.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>

#include "library/velta7/ERRORE_interno.h"
#include "library/velta7/componi.h"
#include "library/velta7/console_helpers.h"
#include "platform/msgbox/msgbox.h"
#include "platform/window/end_of_run.h"

int ERRORE::NcarErr = 0;
char* ERRORE::strERR = nullptr;
int ERRORE::NE = 0;
int ERRORE::NW = 0;
ERRORE::ListaMsg* ERRORE::ListaW = nullptr;
ERRORE::ListaMsg* ERRORE::ListaE = nullptr;

namespace {

// How many leading characters decide that a text repeats the previous one.
constexpr int caratteri_confronto = 20;

// The first characters of the last text handed to Ins, kind letter included.
char UltimoMsg[caratteri_confronto + 1] = "";
// The kind letter of the last text recorded as an error or a warning.
char UltimoErr = 0;
// Set by the test hook: errors are thrown instead of ending the process.
bool errori_lanciati = false;

const char* const nota_ripetizione = "\n (Errore ripetuto anche per altri oggetti) ";
const char* const testo_oggetti_globali =
    "E Per scopi didattici, in questo modulo,\n"
    " non e` permesso l'utilizzo di oggetti notevoli GLOBALI\n"
    " del tipo: Tartaruga, Stringa, VettoreInt, MatriceFloat, ...";
const char* const testo_tipo_ignoto = " gestione errore non previsto! \n Riferire all'autore di Win Velta";

// Puts one text in front of a list, as its newest node.
void Aggiungi(ERRORE::ListaMsg*& lista, const char* testo) { lista = new ERRORE::ListaMsg(testo, lista); }

// Adds one recorded text to its list, under its number and kind.
void Registra(ERRORE::ListaMsg*& lista, int numero, const char* tipo, const char* testo) {
    Aggiungi(lista, "\n\nN. ");
    Aggiungi(lista, std::to_string(numero).c_str());
    Aggiungi(lista, tipo);
    Aggiungi(lista, testo);
}

// Frees every node of a list with its text.
void Libera(ERRORE::ListaMsg* lista) {
    while (lista != nullptr) {
        ERRORE::ListaMsg* const succ = lista->succ;
        delete[] lista->testo;
        delete lista;
        lista = succ;
    }
}

}  // namespace

ERRORE::ListaMsg::ListaMsg(const char* t, ListaMsg* s) : testo(nullptr), succ(s) {
    const std::size_t lunghezza = std::strlen(t);
    testo = new char[lunghezza + 1];
    std::memcpy(testo, t, lunghezza + 1);
    NcarErr += static_cast<int>(lunghezza);
}

ERRORE::ERRORE() {
    ListaW = nullptr;
    ListaE = nullptr;
    NE = 0;
    NW = 0;
    NcarErr = 0;
    strERR = nullptr;
    // Registered before anything can be recorded, so that the error below
    // still produces the report; at exit it runs before the display's
    // libraries tear themselves down.
    platform::at_end_of_run(operazioniFinali);
    if (OggettiGenerati != 0) {
        velta7::componi_inizio(BuffStr400, testo_oggetti_globali);
        Ins(BuffStr400);
    }
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

void ERRORE::Ins(char* testo) {
    if (testo == nullptr || testo[0] == '\0') return;
    if (errori_lanciati && testo[0] == 'E') throw ErroreIntercettato{testo};

    if (UltimoMsg[0] != '\0' && std::strncmp(testo, UltimoMsg, caratteri_confronto) == 0) {
        Aggiungi(UltimoErr == 'W' ? ListaW : ListaE, nota_ripetizione);
        return;
    }
    std::strncpy(UltimoMsg, testo, caratteri_confronto);
    UltimoMsg[caratteri_confronto] = '\0';

    switch (testo[0]) {
        case 'E':
            testo[0] = '\n';
            UltimoErr = 'E';
            Registra(ListaE, ++NE, " - ERRORE ", testo);
            WaitESC("ERRORE");
            // A library error is a failed run: the exit handlers show the report.
            std::exit(1);
        case 'W':
            testo[0] = '\n';
            UltimoErr = 'W';
            Registra(ListaW, ++NW, " - WARNING ", testo);
            return;
        default:
            std::cout << testo_tipo_ignoto;
            return;
    }
}

void ERRORE::Scan(ListaMsg* lista) {
    if (lista == nullptr) return;
    // Before a report is under way its texts have nowhere to go: the list is
    // freed all the same, and the report is left as it will be.
    if (strERR == nullptr) {
        Libera(lista);
        return;
    }
    // Turn the list around in place, so that it runs oldest first.
    ListaMsg* piu_vecchio = nullptr;
    while (lista != nullptr) {
        ListaMsg* const succ = lista->succ;
        lista->succ = piu_vecchio;
        piu_vecchio = lista;
        lista = succ;
    }
    std::size_t fine = std::strlen(strERR);
    for (const ListaMsg* nodo = piu_vecchio; nodo != nullptr; nodo = nodo->succ) {
        const std::size_t lunghezza = std::strlen(nodo->testo);
        std::memcpy(strERR + fine, nodo->testo, lunghezza + 1);
        fine += lunghezza;
    }
    Libera(piu_vecchio);
}

void ERRORE::ComponiRapporto() {
    strERR = new char[static_cast<std::size_t>(NcarErr) + 1];
    strERR[0] = '\0';
    if (NW != 0) {
        Scan(ListaW);
        ListaW = nullptr;
    }
    // An errors list that is not shown (repetition notes alone) stays where
    // it is until the process ends.
    if (NE != 0) {
        Scan(ListaE);
        ListaE = nullptr;
    }
}

void ERRORE::operazioniFinali() {
    ComponiRapporto();
    if (NW != 0 || NE != 0) platform::message_box("ERRORI E WARNING", strERR, platform::BoxIcon::Exclamation);
    delete[] strERR;
    strERR = nullptr;
}

// ---- Test access ---------------------------------------------------------------

void RegistroInterno::azzera() {
    Libera(ERRORE::ListaW);
    Libera(ERRORE::ListaE);
    delete[] ERRORE::strERR;
    ERRORE::ListaW = nullptr;
    ERRORE::ListaE = nullptr;
    ERRORE::strERR = nullptr;
    ERRORE::NcarErr = 0;
    ERRORE::NE = 0;
    ERRORE::NW = 0;
    UltimoMsg[0] = '\0';
    UltimoErr = 0;
}

std::string RegistroInterno::testo_rapporto() {
    ERRORE::ComponiRapporto();
    std::string testo = ERRORE::strERR;
    delete[] ERRORE::strERR;
    ERRORE::strERR = nullptr;
    return testo;
}

int RegistroInterno::errori() { return ERRORE::NE; }
int RegistroInterno::warning() { return ERRORE::NW; }
void RegistroInterno::errori_come_eccezioni(bool attivo) { errori_lanciati = attivo; }
