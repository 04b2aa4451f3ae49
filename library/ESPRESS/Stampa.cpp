// Espressione: the infix form and the console dump.
//
// Layer: library (module ESPRESS). Relies on the scanner's function names
// and the standard streams.
// The infix form carries only the parentheses the tree needs: a constant
// below zero in parentheses, a function's argument always, the right operand
// of -, * and / unless it is a leaf, the left operand of * and / unless it is
// a leaf or a function, the base of ^ when it is a sum or a difference (or a
// unary plus over one: (+1+X)^2), the right operand of ^ unless its plain
// form reads as one factor (a leaf, a function, a sign over such a form:
// X^-X, X^-(1+X)), and the right operand of a binary + when it starts with a
// minus that is the base of a power (X+(-X^2)): after + that minus would read
// as a binary one over the whole power.
// Read back, a printed form gives the same tree (so the same value at every
// x, ^ taken as a power), with its constants as printed (six significant
// digits), unless the reading refuses it, which it does exactly for
// - a power whose base is printed in parentheses or ends with a closing one:
//   the scanner takes no ^ after it ((1+X)^2, sin(X)^2, (-2)^X, X*(1+X)^2);
// - an infinite or NaN constant, printed as inf or nan;
// - a power in a tree that the simplification left without x (x*0^3 is 0^3),
//   which the reading folds and cannot evaluate;
// - a tree that the simplification emptied (-sqrt(0*x)), printed as nothing.
// Every other base is written plain: * / and ^ share one level and group to
// the left, and a sign takes the next factor only, so 2*X^2, X^X^2, X/2^X
// and -X^2 read back as powers of 2*X, X^X, X/2 and -X.
// The tree read back is the same but for the plain right operand of a
// binary + (a+(b+c) and a+(b-c) come back as (a+b)+c and (a+b)-c, a+(-b) as
// a-b) and the plain operand of a unary + (+(1+X) comes back as 1+X).
#include <iostream>
#include <string>

#include "library/ALBEROB0/ASF_Espr.h"
#include "library/ESPRESS/Espressione.h"

namespace {

// Whether the plain form of `n` reads back as one factor: a leaf, a function
// application, or a unary sign over what its own printing makes one (a unary
// minus writes a non-leaf operand in parentheses, a unary plus writes it plain).
bool UnFattore(const AlberoBin0::Nodo* n) {
    for (;;) {
        if (n->sx != nullptr) return false;  // a binary operator
        if (n->dx == nullptr || (n->info >= 'a' && n->info <= 'z') || n->info == '-') return true;
        n = n->dx;  // a unary plus
    }
}

// Whether the plain form of `n` reads as a sum: a binary + or -, also under
// unary pluses, which write their operand plain.
bool UnaSomma(const AlberoBin0::Nodo* n) {
    while (n->sx == nullptr && n->info == '+' && n->dx != nullptr) n = n->dx;
    return n->sx != nullptr && (n->info == '+' || n->info == '-');
}

// Whether the plain form of `n` starts with a unary minus that is the base
// of a power (-X^2, +-X^2*1, -X^2+X). It follows the operands written first:
// the left one of + and -, the base of ^ unless written in parentheses, the
// operand of a unary plus; * and / write a compound left operand in
// parentheses.
bool MenoSuPotenza(const AlberoBin0::Nodo* n) {
    bool potenza = false;
    for (;;) {
        if (n->sx == nullptr) {  // a leaf, a function or a sign
            if (n->info == '-') return potenza;
            if (n->info != '+' || n->dx == nullptr) return false;
            n = n->dx;
        } else if (n->info == '+' || n->info == '-') {
            n = n->sx;
        } else if (n->info == '^' && !UnaSomma(n->sx)) {
            potenza = true;
            n = n->sx;
        } else {
            return false;
        }
    }
}

}  // namespace

void Espressione::ScriviSimbolo(Nodo* n, std::ostream& os) {
    const char c = n->info;
    if (ASF_Espr::IsCodiceCostante(c)) {
        const double v = valori[ASF_Espr::IndiceCostante(c)];
        if (v < 0)
            os << '(' << v << ')';
        else
            os << v;
    } else if (IsFunction(n)) {
        os << ASF_Espr::F_SIMB[c - 'a'];
    } else {
        os << c;
    }
}

std::ostream& Espressione::VisitaSimmRic(Nodo* n, std::ostream& os, int parentesi) {
    if (n == nullptr) return os;
    if (parentesi != 0) os << '(';

    const char c = n->info;
    const bool moltiplicativo = c == '*' || c == '/';
    if (n->sx != nullptr) {
        const bool sinistraTraParentesi =
            c == '^' ? UnaSomma(n->sx) : moltiplicativo && !Foglia(n->sx) && !IsFunction(n->sx);
        VisitaSimmRic(n->sx, os, sinistraTraParentesi);
    }

    ScriviSimbolo(n, os);

    bool destraTraParentesi = false;
    if (IsFunction(n))
        destraTraParentesi = true;
    else if (c == '-' || moltiplicativo)
        destraTraParentesi = !Foglia(n->dx);
    else if (c == '^')
        destraTraParentesi = !UnFattore(n->dx);
    else if (c == '+' && n->sx != nullptr)
        destraTraParentesi = MenoSuPotenza(n->dx);
    VisitaSimmRic(n->dx, os, destraTraParentesi);

    if (parentesi != 0) os << ')';
    return os;
}

std::ostream& operator<<(std::ostream& os, Espressione& e) {
    os << "Espressione: ";
    return e.VisitaSimmRic(e.radice, os, 0);
}

void Espressione::Vedi(char* token) {
    std::cout << '\n' << std::string(58, '=') << " Token:\n";
    for (const char* t = token; *t != '\0'; ++t) {
        if (ASF_Espr::IsCodiceCostante(*t))
            std::cout << " var" << ASF_Espr::IndiceCostante(*t) << ' ';
        else
            std::cout << *t;
    }
    std::cout << '\n' << std::string(59, '=') << '\n';
    for (int i = 0; i < nValori; ++i) std::cout << "var" << i << " = " << valori[i] << std::endl;
    if (radice != nullptr) std::cout << *this;
    std::cout << std::string(59, '=') << ' ';
}
