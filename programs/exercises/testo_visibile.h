// Where a text fits whole inside the drawing area: the games' messages, and
// the results of the frame's text rows.
//
// Layer: programs/exercises. Relies on the turtle only.
#pragma once

#include <string>

#include "library/Tarta.h"

// Where a text written by `t` fits whole inside the drawing area, as close as
// possible to the turtle: the logical point to write it from.
void PuntoPerTesto(Tartaruga& t, const char* testo, float& x, float& y);
// Writes a result at the turtle; one that would end past the drawing area's
// right edge goes whole to the start of the next text row.
void ScriviRisultato(Tartaruga& t, const std::string& risultato);
