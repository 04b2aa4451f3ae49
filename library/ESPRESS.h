// The module ESPRESS of the teaching library: symbolic expressions in x.
//
// Layer: library. Relies on the module ALBEROB0 and the register.
#pragma once

// ---- Expressions ---------------------------------------------------------------------
// Espressione: built from text, evaluated, simplified, derived, printed; D.
#include "library/ESPRESS/Espressione.h"
