// Espressione: simplification in place.
//
// Layer: library (module ESPRESS). Relies on the tree's node helpers and on
// the evaluator for the x-free subtrees it folds.
// Applies only 1*E = E*1 = E, 0+E = E+0 = E, E-0 = E, 0*E = E*0 = 0, 0/E = 0
// and refuses E/0; every x-free operand that is not a leaf is folded into a
// new constant. Each change removes at least two nodes, so it ends.
#include "library/ESPRESS/Espressione.h"

#include <utility>

#include "library/ALBEROB0/ASF_Espr.h"

void Espressione::Semplifica() {
    if (radice == nullptr) return;
    CoefficentiSinistra(radice);
    if (ConX(radice)) {
        while (SemplificaRic(radice)) {
        }
        return;
    }
    Nodo* costante = NuovaCostante(ValutaR(radice));
    DeleteTree(radice);
    radice = costante;
}

void Espressione::CoefficentiSinistra(Nodo*& n) {
    if (n == nullptr || Foglia(n)) return;
    CoefficentiSinistra(n->sx);
    if ((n->info == '+' || n->info == '*') && ConX(n->sx) && !ConX(n->dx)) std::swap(n->sx, n->dx);
    CoefficentiSinistra(n->dx);
}

void Espressione::SostituisciCon(Nodo*& n, Nodo*& figlio) {
    Nodo* resta = figlio;
    figlio = nullptr;
    DeleteTree(n);
    n = resta;
}

void Espressione::SostituisciConZero(Nodo*& n) {
    Nodo* zero = new Nodo(ASF_Espr::CodiceCostante(0), nullptr, nullptr);
    DeleteTree(n);
    n = zero;
}

bool Espressione::SemplificaRic(Nodo*& n) {
    if (n == nullptr || Foglia(n)) return false;
    bool cambiato = false;

    if (n->sx != nullptr) {
        if (ConX(n->sx)) {
            cambiato = SemplificaRic(n->sx);
        } else {
            const double v = ValutaR(n->sx);
            if ((v == 1 && n->info == '*') || (v == 0 && n->info == '+')) {
                SostituisciCon(n, n->dx);
                cambiato = true;
            } else if (v == 0 && (n->info == '*' || n->info == '/')) {
                SostituisciConZero(n);
                cambiato = true;
            } else if (!Foglia(n->sx)) {
                Nodo* costante = NuovaCostante(v);
                DeleteTree(n->sx);
                n->sx = costante;
                cambiato = true;
            }
        }
    }

    if (n->dx != nullptr) {
        if (ConX(n->dx)) {
            if (SemplificaRic(n->dx)) cambiato = true;
        } else {
            const double w = ValutaR(n->dx);
            if ((w == 1 && n->info == '*') || (w == 0 && (n->info == '+' || n->info == '-'))) {
                SostituisciCon(n, n->sx);
                cambiato = true;
            } else if (w == 0 && n->info == '*') {
                SostituisciConZero(n);
                cambiato = true;
            } else if (w == 0 && n->info == '/') {
                Errore("Divisione per zero");
            } else if (!Foglia(n->dx)) {
                Nodo* costante = NuovaCostante(w);
                DeleteTree(n->dx);
                n->dx = costante;
                cambiato = true;
            }
        }
    }
    return cambiato;
}
