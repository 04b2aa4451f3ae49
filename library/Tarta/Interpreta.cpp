// Tartaruga::Interpreta: the turtle's command interpreter, with Skip and
// Alfabetico.
//
// Layer: library (module Tarta). Relies on the turtle's own operations for
// every effect, on the register for the four diagnostics, and on the
// library's one number reader, so that parameters read the same in every
// process locale and round to a float as the line editor's do.
// A command string is a sequence of words (26 Italian and English keywords)
// each followed by at most two numbers; separators are , ( ) ; newline, tab
// and blank. Commands run as they are read: an error ends the run through
// ERRORE::Ins with the commands before it executed.
#include <climits>
#include <cstring>

#include "library/ALBEROB0/numero_decimale.h"
#include "library/Tarta/Tartaruga.h"
#include "library/velta7.h"
#include "library/velta7/componi.h"

char* Skip(char* testo, const char* insieme) {
    while (*testo != '\0' && std::strchr(insieme, *testo) != nullptr) ++testo;
    return testo;
}

bool Alfabetico(char c) { return c >= 'a' && c <= 'z'; }

namespace {

constexpr int lettere_massime = 14;
constexpr int numero_parole = 26;

const char* const testo_troppo_lunga = "E Non permessa una sequenza di comandi piu` lunga di 1000 caratteri";
const char* const testo_atteso_comando = "E Atteso comando dall'interprete TARTARUGA nella riga:\n";
const char* const testo_senza_parametri = "E Comando senza parametri non previsto dall'interprete TARTARUGA: ";
const char* const testo_non_previsto = "E Comando non previsto dall'interprete TARTARUGA: ";

// Composes `testo` followed by as much of `coda` as fits in BuffStr400, and
// hands it to the register. `coda` is copied as it is; it may lie in
// BuffStr400 itself (the command string may be that buffer), so the text is
// composed apart first.
void errore(const char* testo, const char* coda = "") {
    char diagnostica[sizeof BuffStr400];
    velta7::componi_inizio(diagnostica, testo);
    velta7::componi_accoda(diagnostica, coda);
    velta7::componi_inizio(BuffStr400, diagnostica);
    ERRORE::Ins(BuffStr400);
}

// A packed colour from a parameter truncated toward zero (clamped at the int
// range, NaN giving 0).
ColoreRGB colore(float v) { return ColoreRGB(tarta::trunc_sat(v, INT_MIN, INT_MAX)); }

// Lower-cases A to Z in place; every other byte stays as it is.
void minuscole(char* s) {
    for (; *s != '\0'; ++s)
        if (*s >= 'A' && *s <= 'Z') *s = static_cast<char>(*s - 'A' + 'a');
}

// The parameters of one command, read from where they begin.
struct Parametri {
    float p1 = 0;
    float p2 = 0;
    char* dopo = nullptr;  // the position after the parameters
};

Parametri leggi_parametri(char* inizio) {
    Parametri p;
    char* fine = inizio;
    p.p1 = alberob0::strtof_c(inizio, &fine);
    if (fine != inizio) {
        char* secondo = Skip(fine, ",;\n\t ");
        p.p2 = alberob0::strtof_c(secondo, &fine);
        fine = Skip(fine, ") ");
    }
    p.dopo = Skip(fine, ")\n\t ");
    return p;
}

}  // namespace

int Tartaruga::Interpreta(char* s) {
    static const char* const Tfunc[32] = {
        "su",
        "up",
        "giu",
        "down",
        "a",
        "i",
        "d",
        "s",
        "vaiavanti",
        "vaindietro",
        "giradestra",
        "girasinistra",
        "color",
        "colore",
        "clear",
        "puliscischermo",
        "gotoxy",
        "vai",
        "tana",
        "home",
        "mostrati",
        "show",
        "nasconditi",
        "hide",
        "riempicolore",
        "fill",
    };
    using Func0 = void (Tartaruga::*)();
    using Func1 = void (Tartaruga::*)(float);
    using Func1i = void (Tartaruga::*)(ColoreRGB);
    using Func2 = void (Tartaruga::*)(float, float);
    using Func2i = void (Tartaruga::*)(ColoreRGB, ColoreRGB);
    static const Func0 FUNC0[8] = {
        &Tartaruga::Su,   &Tartaruga::Giu,  &Tartaruga::Home,
        &Tartaruga::Show, &Tartaruga::Hide, static_cast<Func0>(&Tartaruga::RiempiColore),
    };
    static const Func1 FUNC1[4] = {
        &Tartaruga::VaiAvanti,
        &Tartaruga::VaiIndietro,
        &Tartaruga::GiraDestra,
        &Tartaruga::GiraSinistra,
    };
    static const Func1i FUNC1i[2] = {&Tartaruga::Color, &Tartaruga::ClearScreen};
    static const Func2 FUNC2[1] = {&Tartaruga::GoToXY};
    static const Func2i FUNC2i[1] = {static_cast<Func2i>(&Tartaruga::RiempiColore)};

    // No string at all is no command, like an empty one.
    if (s == nullptr) return 0;
    if (std::strlen(s) > LunghezzaMassimaComandi) {
        errore(testo_troppo_lunga);
        return 0;
    }
    minuscole(s);

    char* pos = s;
    for (;;) {
        pos = Skip(pos, ",();\n\t ");
        if (*pos == '\0') return 0;
        if (!Alfabetico(*pos)) {
            errore(testo_atteso_comando, pos);
            return 0;
        }

        // The word: at most 14 letters; a further letter begins the next word.
        char parola[lettere_massime + 1];
        int n = 0;
        while (n < lettere_massime && Alfabetico(*pos)) parola[n++] = *pos++;
        parola[n] = '\0';
        int j = 0;
        while (j < numero_parole && std::strcmp(Tfunc[j], parola) != 0) ++j;

        pos = Skip(pos, "(\n\t ");
        const bool conParametri = *pos != '\0' && !Alfabetico(*pos);

        if (!conParametri) {
            switch (j) {
                case 0:
                case 1:
                    (this->*FUNC0[0])();
                    break;
                case 2:
                case 3:
                    (this->*FUNC0[1])();
                    break;
                case 14:
                case 15:
                    (this->*FUNC1i[1])(ColoreRGB(-1));
                    break;
                case 18:
                case 19:
                    (this->*FUNC0[2])();
                    break;
                case 20:
                case 21:
                    (this->*FUNC0[3])();
                    break;
                case 22:
                case 23:
                    (this->*FUNC0[4])();
                    break;
                case 24:
                case 25:
                    (this->*FUNC0[5])();
                    break;
                default:
                    errore(testo_senza_parametri, parola);
                    return 0;
            }
            if (*pos == '\0') return 0;
            continue;
        }

        const Parametri p = leggi_parametri(pos);
        switch (j) {
            case 4:
            case 5:
            case 6:
            case 7:
            case 8:
            case 9:
            case 10:
            case 11:
                (this->*FUNC1[(j - 4) % 4])(p.p1);
                break;
            case 12:
            case 13:
                (this->*FUNC1i[0])(colore(p.p1));
                break;
            case 14:
            case 15:
                // Nothing read at all ("clear ,") clears to white like a bare "clear".
                (this->*FUNC1i[1])(p.dopo == pos ? ColoreRGB(-1) : colore(p.p1));
                break;
            case 16:
            case 17:
                (this->*FUNC2[0])(p.p1, p.p2);
                break;
            case 24:
            case 25:
                (this->*FUNC2i[0])(colore(p.p1), colore(p.p2));
                break;
            default:
                errore(testo_non_previsto, parola);
                return 0;
        }
        pos = p.dopo;
        if (*pos == '\0') return 0;
    }
}
