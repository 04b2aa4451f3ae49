// Test access to expressions and helpers shared by the expression tests:
// readable token strings, the errors the register's hook intercepts, and the
// texts the scanner and the parser hand to the register.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
    // The value at x with ^ as a power and no error of its own (a division
    // by zero gives what the division gives); with `stampate`, every constant
    // as the printer writes it (six significant digits): what a printed form says.
    static double significato(const Espressione& e, double x, bool stampate) {
        return significato(e, e.radice, x, stampate);
    }
    static double significato(const Espressione& e, const AlberoBin0::Nodo* n, double x, bool stampate) {
        if (n == nullptr) return 0;
        const char c = n->info;
        if (ASF_Espr::IsCodiceCostante(c)) {
            const double v = e.valori[ASF_Espr::IndiceCostante(c)];
            if (!stampate) return v;
            std::ostringstream stampata;
            stampata << v;
            return std::strtod(stampata.str().c_str(), nullptr);
        }
        if (c == 'X') return x;
        if (c >= 'a' && c < 'a' + ASF_Espr::funzioniRiconosciute)
            return ASF_Espr::FUNC[c - 'a'](significato(e, n->dx, x, stampate));
        const double a = significato(e, n->sx, x, stampate);
        const double b = significato(e, n->dx, x, stampate);
        switch (c) {
            case '+':
                return a + b;
            case '-':
                return a - b;
            case '*':
                return a * b;
            case '/':
                return a / b;
            case '^':
                return std::pow(a, b);
            default:
                ADD_FAILURE() << "no such symbol: " << static_cast<int>(c);
                return std::nan("");
        }
    }
    // Whether the printed form of `e` reads back, as the printer's comment
    // says: a tree, every constant finite, no power left in a tree without
    // x, and every power's base neither a sum nor a difference (written in
    // parentheses) nor a form that ends with a closing parenthesis: the
    // scanner takes no ^ after one.
    static bool si_rilegge(Espressione& e) {
        return e.radice != nullptr && si_rilegge(e, e.radice) && (e.PresenteInfo('X') || !e.PresenteInfo('^'));
    }
    static bool si_rilegge(Espressione& e, AlberoBin0::Nodo* n) {
        if (n == nullptr) return true;
        if (ASF_Espr::IsCodiceCostante(n->info) && !std::isfinite(e.valori[ASF_Espr::IndiceCostante(n->info)]))
            return false;
        if (n->info == '^') {
            // A sum or a difference, also under unary pluses (written plain).
            const AlberoBin0::Nodo* somma = n->sx;
            while (somma->info == '+' && somma->sx == nullptr && somma->dx != nullptr) somma = somma->dx;
            if ((somma->info == '+' || somma->info == '-') && somma->sx != nullptr) return false;
            std::ostringstream forma;
            e.VisitaSimmRic(n->sx, forma, 0);
            if (forma.str().back() == ')') return false;
        }
        return si_rilegge(e, n->sx) && si_rilegge(e, n->dx);
    }
};

namespace prova_espr {

// A token string with each constant written as '#' and its entry: "#2*X".
inline std::string leggibili(const char* token) {
    std::string s;
    for (const char* t = token; *t != '\0'; ++t) {
        if (ASF_Espr::IsCodiceCostante(*t))
            s += "#" + std::to_string(ASF_Espr::IndiceCostante(*t));
        else
            s += *t;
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
