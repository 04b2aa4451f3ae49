// Espressione: the symbolic derivative with respect to x.
//
// Layer: library (module ESPRESS). Relies on the tree's node helpers, the
// evaluator (x-free factors become new constants) and the simplification.
// Rules for +, -, *, /, cos, exp, log, sin; any other operator or function
// over x is reported as not handled. An error ends the run through the
// register; each new subtree is built under a Custode, so that the same
// error thrown by the register's test hook leaves no node behind.
#include <algorithm>
#include <utility>
#include <vector>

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
    if (Profondita(r.radice) > profonditaMassima) Errore("Espressione troppo annidata");
    r.nValori = nValori;
    std::copy(valori, valori + nValori, r.valori);
    r.Semplifica();
    return r;
}

int Espressione::Profondita(Nodo* n) const {
    // Without recursion: a refused derivative may be three times deeper than
    // the trees the other walks take.
    int massima = 0;
    std::vector<std::pair<Nodo*, int>> da_visitare;
    if (n != nullptr) da_visitare.emplace_back(n, 1);
    while (!da_visitare.empty()) {
        const auto [nodo, livello] = da_visitare.back();
        da_visitare.pop_back();
        massima = std::max(massima, livello);
        if (nodo->sx != nullptr) da_visitare.emplace_back(nodo->sx, livello + 1);
        if (nodo->dx != nullptr) da_visitare.emplace_back(nodo->dx, livello + 1);
    }
    return massima;
}

Espressione::Nodo* Espressione::Unisci(char c, Custode& s, Custode& d) {
    Nodo* nuovo = new Nodo(c, s.get(), d.get());
    s.rilascia();
    d.rilascia();
    return nuovo;
}

// Each rule has its own frame, so that the recursion down a long sum carries
// only the locals of the rule for + (see profonditaMassima).
Espressione::Nodo* Espressione::DerivaR(Nodo* n) {
    if (n == nullptr) return nullptr;
    if (!ConX(n)) return new Nodo(ASF_Espr::CodiceCostante(0), nullptr, nullptr);
    if (n->info == 'X') return new Nodo(ASF_Espr::CodiceCostante(1), nullptr, nullptr);
    if (IsFunction(n)) return DerivaFunzione(n);
    switch (n->info) {
        case '+':
        case '-':
            return DerivaSomma(n);
        case '*':
            return DerivaProdotto(n);
        case '/':
            return DerivaQuoziente(n);
        default:
            Errore("Derivata non ancora gestita");
    }
}

Espressione::Nodo* Espressione::DerivaFunzione(Nodo* n) {
    Nodo* const u = n->dx;
    if (n->info != lettera_cos && n->info != lettera_exp && n->info != lettera_log && n->info != lettera_sin)
        Errore("Derivata non ancora gestita");
    Custode du(*this, DerivaR(u));
    Custode esterna(*this, nullptr);
    Custode vuoto(*this, nullptr);
    switch (n->info) {
        case lettera_cos: {
            Custode seno(*this, new Nodo(lettera_sin, nullptr, CopyTree(u)));
            Custode prodotto(*this, Unisci('*', seno, du));
            return Unisci('-', vuoto, prodotto);
        }
        case lettera_exp:
            esterna.metti(CopyTree(n));
            return Unisci('*', esterna, du);
        case lettera_log: {
            Custode uno(*this, new Nodo(ASF_Espr::CodiceCostante(1), nullptr, nullptr));
            Custode argomento(*this, CopyTree(u));
            Custode reciproco(*this, Unisci('/', uno, argomento));
            return Unisci('*', reciproco, du);
        }
        default:  // sin
            esterna.metti(new Nodo(lettera_cos, nullptr, CopyTree(u)));
            return Unisci('*', esterna, du);
    }
}

Espressione::Nodo* Espressione::DerivaSomma(Nodo* n) {
    Nodo* const u = n->sx;
    Nodo* const v = n->dx;
    if (!ConX(u)) {
        if (n->info == '+') return DerivaR(v);
        Custode vuoto(*this, nullptr);
        Custode dv(*this, DerivaR(v));
        return Unisci('-', vuoto, dv);
    }
    if (!ConX(v)) return DerivaR(u);
    Custode du(*this, DerivaR(u));
    Custode dv(*this, DerivaR(v));
    return Unisci(n->info, du, dv);
}

Espressione::Nodo* Espressione::DerivaProdotto(Nodo* n) {
    Nodo* const u = n->sx;
    Nodo* const v = n->dx;
    if (!ConX(u)) {
        Custode k(*this, NuovaCostante(ValutaR(u)));
        Custode dv(*this, DerivaR(v));
        return Unisci('*', k, dv);
    }
    if (!ConX(v)) {
        Custode du(*this, DerivaR(u));
        Custode k(*this, NuovaCostante(ValutaR(v)));
        return Unisci('*', du, k);
    }
    Custode cu(*this, CopyTree(u));
    Custode dv(*this, DerivaR(v));
    Custode primo(*this, Unisci('*', cu, dv));
    Custode du(*this, DerivaR(u));
    Custode cv(*this, CopyTree(v));
    Custode secondo(*this, Unisci('*', du, cv));
    return Unisci('+', primo, secondo);
}

Espressione::Nodo* Espressione::DerivaQuoziente(Nodo* n) {
    Nodo* const u = n->sx;
    Nodo* const v = n->dx;
    Custode du(*this, DerivaR(u));
    Custode cv(*this, CopyTree(v));
    Custode primo(*this, Unisci('*', du, cv));
    Custode cu(*this, CopyTree(u));
    Custode dv(*this, DerivaR(v));
    Custode secondo(*this, Unisci('*', cu, dv));
    Custode numeratore(*this, Unisci('-', primo, secondo));
    Custode cv1(*this, CopyTree(v));
    Custode cv2(*this, CopyTree(v));
    Custode denominatore(*this, Unisci('*', cv1, cv2));
    return Unisci('/', numeratore, denominatore);
}
