// Espressione: the infix form and the console dump.
//
// Layer: library (module ESPRESS). Relies on the scanner's function names
// and the standard streams.
// The infix form carries only the parentheses the tree needs: a constant
// below zero in parentheses, a function's argument always, the right operand
// of -, * and / unless it is a leaf, the left operand of * and / unless it is
// a leaf or a function, and the right operand of ^ unless it is a leaf or a
// function, so that every printed form reads back as the same tree's value.
#include <iostream>
#include <string>

#include "library/ALBEROB0/ASF_Espr.h"
#include "library/ESPRESS/Espressione.h"

std::ostream& Espressione::VisitaSimmRic(Nodo* n, std::ostream& os, int parentesi) {
    if (n == nullptr) return os;
    if (parentesi != 0) os << '(';

    const char c = n->info;
    const bool moltiplicativo = c == '*' || c == '/';
    if (n->sx != nullptr)
        VisitaSimmRic(n->sx, os, moltiplicativo && !Foglia(n->sx) && !IsFunction(n->sx));

    if (ASF_Espr::IsCodiceCostante(c)) {
        const double v = valori[ASF_Espr::IndiceCostante(c)];
        if (v < 0) os << '(' << v << ')';
        else os << v;
    } else if (IsFunction(n)) {
        os << ASF_Espr::F_SIMB[c - 'a'];
    } else {
        os << c;
    }

    bool destraTraParentesi = false;
    if (IsFunction(n)) destraTraParentesi = true;
    else if (c == '-' || moltiplicativo) destraTraParentesi = !Foglia(n->dx);
    else if (c == '^') destraTraParentesi = !Foglia(n->dx) && !IsFunction(n->dx);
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
        if (ASF_Espr::IsCodiceCostante(*t)) std::cout << " var" << ASF_Espr::IndiceCostante(*t) << ' ';
        else std::cout << *t;
    }
    std::cout << '\n' << std::string(59, '=') << '\n';
    for (int i = 0; i < nValori; ++i) std::cout << "var" << i << " = " << valori[i] << std::endl;
    if (radice != nullptr) std::cout << *this;
    std::cout << std::string(59, '=') << ' ';
}
