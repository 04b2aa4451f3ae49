// Tartaruga and Espressione: reading an expression from a typed line and
// writing its infix form at the turtle.
//
// Layer: library (module Tarta). Relies on the line editor, the turtle's
// text output and the expression module.
#include <sstream>
#include <string>

#include "library/ESPRESS/Espressione.h"
#include "library/Tarta/Tartaruga.h"

Tartaruga& Tartaruga::operator>>(Espressione& e) {
    std::string riga;
    Leggi(riga);
    const Espressione letta(riga);
    e = letta;
    return *this;
}

Tartaruga& operator<<(Tartaruga& t, Espressione& e) {
    // A fresh stream, so that the default number format always applies.
    std::ostringstream forma;
    e.VisitaSimmRic(e.radice, forma, 0);
    t << forma.str().c_str();
    return t << "   ";
}
