// Espressione: the symbolic derivative with respect to x.
//
// Layer: library (module ESPRESS). Relies on the tree's node helpers, the
// evaluator (x-free factors become new constants) and the simplification.
// Rules for +, -, *, /, cos, exp, log, sin; any other operator or function
// over x is reported as not handled. An error ends the run through the
// register; each new subtree is built under a Custode, so that the same
// error thrown by the register's test hook leaves no node behind.
#include <algorithm>

#include "library/ALBEROB0/ASF_Espr.h"
#include "library/ESPRESS/Espressione.h"

namespace {

// Function letters, as the scanner gives them.
constexpr char lettera_cos = 'e';
constexpr char lettera_exp = 'f';
constexpr char lettera_log = 'h';
constexpr char lettera_sin = 'i';

}  // namespace

Espressione D(Espressione e) { return e.Derivata(); }

Espressione Espressione::Derivata() {
    Espressione r;
    r.radice = DerivaR(radice);
    if (Profondita(r.radice) > profonditaMassimaDerivata) Errore("Espressione troppo annidata");
    r.nValori = nValori;
    std::copy(valori, valori + nValori, r.valori);
    r.Semplifica();
    return r;
}

int Espressione::Profondita(Nodo* n) const {
    return n == nullptr ? 0 : std::max(Profondita(n->sx), Profondita(n->dx)) + 1;
}

Espressione::Nodo* Espressione::DerivaR(Nodo* n) {
    if (n == nullptr) return nullptr;
    if (!ConX(n)) return new Nodo(ASF_Espr::CodiceCostante(0), nullptr, nullptr);
    if (n->info == 'X') return new Nodo(ASF_Espr::CodiceCostante(1), nullptr, nullptr);

    Nodo* const u = IsFunction(n) ? n->dx : n->sx;
    Nodo* const v = n->dx;
    // A node over two parts held under Custodi, handed over together.
    auto nodo = [](char c, Custode& s, Custode& d) {
        Nodo* nuovo = new Nodo(c, s.get(), d.get());
        s.rilascia();
        d.rilascia();
        return nuovo;
    };

    if (IsFunction(n)) {
        if (n->info != lettera_cos && n->info != lettera_exp && n->info != lettera_log && n->info != lettera_sin)
            Errore("Derivata non ancora gestita");
        Custode du(*this, DerivaR(u));
        Custode esterna(*this, nullptr);
        Custode vuoto(*this, nullptr);
        switch (n->info) {
        case lettera_cos: {
            Custode seno(*this, new Nodo(lettera_sin, nullptr, CopyTree(u)));
            Custode prodotto(*this, nodo('*', seno, du));
            return nodo('-', vuoto, prodotto);
        }
        case lettera_exp:
            esterna.metti(CopyTree(n));
            return nodo('*', esterna, du);
        case lettera_log: {
            Custode uno(*this, new Nodo(ASF_Espr::CodiceCostante(1), nullptr, nullptr));
            Custode argomento(*this, CopyTree(u));
            Custode reciproco(*this, nodo('/', uno, argomento));
            return nodo('*', reciproco, du);
        }
        default:  // sin
            esterna.metti(new Nodo(lettera_cos, nullptr, CopyTree(u)));
            return nodo('*', esterna, du);
        }
    }

    switch (n->info) {
    case '+':
    case '-': {
        if (!ConX(u)) {
            if (n->info == '+') return DerivaR(v);
            Custode vuoto(*this, nullptr);
            Custode dv(*this, DerivaR(v));
            return nodo('-', vuoto, dv);
        }
        if (!ConX(v)) return DerivaR(u);
        Custode du(*this, DerivaR(u));
        Custode dv(*this, DerivaR(v));
        return nodo(n->info, du, dv);
    }
    case '*': {
        if (!ConX(u)) {
            Custode k(*this, NuovaCostante(ValutaR(u)));
            Custode dv(*this, DerivaR(v));
            return nodo('*', k, dv);
        }
        if (!ConX(v)) {
            Custode du(*this, DerivaR(u));
            Custode k(*this, NuovaCostante(ValutaR(v)));
            return nodo('*', du, k);
        }
        Custode cu(*this, CopyTree(u));
        Custode dv(*this, DerivaR(v));
        Custode primo(*this, nodo('*', cu, dv));
        Custode du(*this, DerivaR(u));
        Custode cv(*this, CopyTree(v));
        Custode secondo(*this, nodo('*', du, cv));
        return nodo('+', primo, secondo);
    }
    case '/': {
        Custode du(*this, DerivaR(u));
        Custode cv(*this, CopyTree(v));
        Custode primo(*this, nodo('*', du, cv));
        Custode cu(*this, CopyTree(u));
        Custode dv(*this, DerivaR(v));
        Custode secondo(*this, nodo('*', cu, dv));
        Custode numeratore(*this, nodo('-', primo, secondo));
        Custode cv1(*this, CopyTree(v));
        Custode cv2(*this, CopyTree(v));
        Custode denominatore(*this, nodo('*', cv1, cv2));
        return nodo('/', numeratore, denominatore);
    }
    default:
        Errore("Derivata non ancora gestita");
    }
}
