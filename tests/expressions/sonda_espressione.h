// Test access to expressions and helpers shared by the expression tests:
// readable token strings, the errors the register's hook intercepts, and the
// texts the scanner and the parser hand to the register.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "library/ALBEROB0.h"
#include "library/ESPRESS.h"
#include "library/velta7/ERRORE_interno.h"
#include "tests/support/registro_pulito.h"

struct SondaEspressione {
    static int nValori(const Espressione& e) { return e.nValori; }
    static double valore(const Espressione& e, int i) { return e.valori[i]; }
    static int nodi(const Espressione& e) { return e.NumNodi(); }
    static int profondita(const Espressione& e) { return e.Profondita(e.radice); }
};

namespace prova_espr {

// A token string with each constant written as '#' and its entry: "#2*X".
inline std::string leggibili(const char* token) {
    std::string s;
    for (const char* t = token; *t != '\0'; ++t) {
        if (ASF_Espr::IsCodiceCostante(*t)) s += "#" + std::to_string(ASF_Espr::IndiceCostante(*t));
        else s += *t;
    }
    return s;
}

// The infix form as the stream printer writes it, without its leading word.
inline std::string infisso(Espressione& e) {
    std::ostringstream os;
    os << e;
    const std::string testo = os.str();
    const std::string parola = "Espressione: ";
    return testo.compare(0, parola.size(), parola) == 0 ? testo.substr(parola.size()) : "<" + testo + ">";
}

// Runs `azione` with the register's hook on: the error text it hands to the
// register, or "" when it ends without one.
template <class Azione>
std::string errore_di(Azione azione) {
    RegistroInterno::errori_come_eccezioni(true);
    try {
        azione();
    } catch (const ErroreIntercettato& e) {
        RegistroInterno::errori_come_eccezioni(false);
        return e.testo;
    }
    RegistroInterno::errori_come_eccezioni(false);
    return "";
}

// The parser's error text for `msg`.
inline std::string errore_parser(const std::string& msg) { return "E ERRORE Parser: " + msg; }

// The scanner's error text for a text short enough to be shown whole.
inline std::string errore_scanner(const std::string& testo, std::size_t colonna, const std::string& msg) {
    return "E" + testo + "\n" + std::string(colonna, '_') + "^errore rilevato dallo Scanner: " + msg;
}

// An expression built from `testo` with the hook on; "" or the error text.
inline std::string errore_costruendo(const std::string& testo) {
    return errore_di([&] { Espressione e(testo); });
}

// Fixture: the register clean around each case.
class Espressioni : public RegistroPulito {};

}  // namespace prova_espr
