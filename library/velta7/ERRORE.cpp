// The diagnostics register: recording, the error box and the end-of-run report.
//
// Layer: library (core module). Relies on WaitESC for the error box and on the
// platform message box for the report. The register keeps its own copies of
// every text it records, in containers that outlive every exit handler.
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

int ERRORE::NE = 0;
int ERRORE::NW = 0;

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

// Appends one recorded text to its list, under its number and kind.
void Registra(ERRORE::ListaMsg& lista, int numero, const char* tipo, const char* testo) {
    lista.insert(lista.end(), {"\n\nN. ", std::to_string(numero), tipo, testo});
}

}  // namespace

ERRORE::ListaMsg& ERRORE::ListaW() {
    static auto* const lista = new ListaMsg;
    return *lista;
}

ERRORE::ListaMsg& ERRORE::ListaE() {
    static auto* const lista = new ListaMsg;
    return *lista;
}

ERRORE::ERRORE() {
    ListaW().clear();
    ListaE().clear();
    NE = 0;
    NW = 0;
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
        (UltimoErr == 'W' ? ListaW() : ListaE()).push_back(nota_ripetizione);
        return;
    }
    std::strncpy(UltimoMsg, testo, caratteri_confronto);
    UltimoMsg[caratteri_confronto] = '\0';

    switch (testo[0]) {
        case 'E':
            testo[0] = '\n';
            UltimoErr = 'E';
            Registra(ListaE(), ++NE, " - ERRORE ", testo);
            WaitESC("ERRORE");
            // A library error is a failed run: the exit handlers show the report.
            std::exit(1);
        case 'W':
            testo[0] = '\n';
            UltimoErr = 'W';
            Registra(ListaW(), ++NW, " - WARNING ", testo);
            return;
        default:
            std::cout << testo_tipo_ignoto;
            return;
    }
}

void ERRORE::Scan(ListaMsg& lista, std::string& rapporto) {
    for (const std::string& testo : lista) rapporto += testo;
    lista.clear();
}

std::string ERRORE::ComponiRapporto() {
    std::string rapporto;
    if (NW != 0) Scan(ListaW(), rapporto);
    if (NE != 0) Scan(ListaE(), rapporto);
    return rapporto;
}

void ERRORE::operazioniFinali() {
    const std::string rapporto = ComponiRapporto();
    if (NW != 0 || NE != 0) platform::message_box("ERRORI E WARNING", rapporto.c_str(), platform::BoxIcon::Exclamation);
}

// ---- Test access ---------------------------------------------------------------

void RegistroInterno::azzera() {
    ERRORE::ListaW().clear();
    ERRORE::ListaE().clear();
    ERRORE::NE = 0;
    ERRORE::NW = 0;
    UltimoMsg[0] = '\0';
    UltimoErr = 0;
}

std::string RegistroInterno::testo_rapporto() { return ERRORE::ComponiRapporto(); }

int RegistroInterno::errori() { return ERRORE::NE; }
int RegistroInterno::warning() { return ERRORE::NW; }
void RegistroInterno::errori_come_eccezioni(bool attivo) { errori_lanciati = attivo; }
