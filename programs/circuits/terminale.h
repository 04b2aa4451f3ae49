// Console helpers of circuits: node symbols, the ENTER pause and answer lines.
//
// Layer: programs/circuits. Relies on the standard streams only; every
// function takes its streams so that tests can script them.
// Guarantees: an answer line is always consumed whole, whatever its length,
// and cut to the length the caller asks for; nothing reads past it.
#pragma once

#include <cstddef>
#include <iostream>
#include <string>

// ---- module state ----------------------------------------------------------

// Set when nobody watches the output (an argument with ">", or standard
// output not a terminal): every ENTER pause then does nothing.
extern char ridirezione;

// ---- node symbols ----------------------------------------------------------

// 1..26 -> 'A'..'Z', 27..52 -> 'a'..'z', 53..62 -> '0'..'9'; other numbers by
// the same three ranges ('@' for 0, ':' for 63).
char SimboloNodo(signed char numero);

// ---- console input ---------------------------------------------------------

// Reads one whole line into `risposta`, keeping at most `massimo` characters.
// False at the end of input when no line could be read.
bool LeggiRisposta(std::string& risposta, std::size_t massimo, std::istream& in = std::cin);

// The ENTER pause: "\n<ENTER> " and one line read (9 characters kept); does
// nothing while `ridirezione` is set, returns at the end of input.
void WaitENTER(std::istream& in = std::cin, std::ostream& out = std::cout);
