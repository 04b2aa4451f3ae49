// The core module velta7 of the teaching library.
//
// Layer: library. Programs include this header for the register, the
// containers, the console helpers, the stopwatch, the character set and the
// named colours.
#pragma once

// ---- Diagnostics -----------------------------------------------------------------
// ERRORE and GERR, BuffStr400, OggettiGenerati, GraficaAttiva, fixed texts.
#include "library/velta7/ERRORE.h"

// ---- Console helpers and stopwatch ------------------------------------------------
// WaitESC, delay, Getch, Kbhit, KeyCode, Beep.
#include "library/velta7/console_helpers.h"
// Cronometro.
#include "library/velta7/Cronometro.h"

// ---- Containers ----------------------------------------------------------------------
// VettoreInt, MatriceInt.
#include "library/velta7/containers_int.h"
// VettoreFloat, MatriceFloat.
#include "library/velta7/containers_float.h"

// ---- Character set ----------------------------------------------------------------
// SetCaratteri.
#include "library/velta7/SetCaratteri.h"

// ---- Named colours ------------------------------------------------------------------
// Trasparente, Nero, ..., Argento (and ColoreRGB itself).
#include "library/velta7/colori.h"
