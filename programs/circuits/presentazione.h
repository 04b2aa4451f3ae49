// Presentazione: the opening screens of circuits.
//
// Layer: programs/circuits. Relies on the ENTER pause.
#pragma once

#include <iostream>

// The program's version, written right after its name.
extern const int ver;

// Writes the title, the example graph in box characters, the help pages and
// the contact line, with an ENTER pause after the graph and after each of
// the next two pages.
void Presentazione(std::istream& in = std::cin, std::ostream& out = std::cout);
