// The 24 named colours.
//
// Layer: library (core module). Ordinary globals, constant-initialised, so
// they hold their values before any static initialiser of any file runs; the
// library never changes them. Trasparente (-1, -1, -1) is no colour.
#pragma once

#include "library/velta7/ColoreRGB.h"

extern ColoreRGB Trasparente;   // (-1, -1, -1): no colour
extern ColoreRGB Nero;          // (0, 0, 0)
extern ColoreRGB GrigioScuro;   // (20, 20, 20)
extern ColoreRGB Grigio;        // (80, 80, 80)
extern ColoreRGB GrigioChiaro;  // (120, 120, 120)
extern ColoreRGB BluScuro;      // (0, 0, 100)
extern ColoreRGB Blu;           // (0, 0, 255)
extern ColoreRGB Azzurro;       // (150, 150, 255)
extern ColoreRGB BluChiaro;     // (80, 80, 255)
extern ColoreRGB Cyan;          // (0, 255, 255)
extern ColoreRGB Celeste;       // (120, 120, 255)
extern ColoreRGB Verde;         // (0, 255, 0)
extern ColoreRGB VerdeChiaro;   // (80, 255, 80)
extern ColoreRGB Rosso;         // (255, 0, 0)
extern ColoreRGB RossoChiaro;   // (255, 80, 80)
extern ColoreRGB Magenta;       // (255, 0, 255)
extern ColoreRGB Violetto;      // (219, 112, 147)
extern ColoreRGB Marrone;       // (155, 96, 59)
extern ColoreRGB Giallo;        // (255, 255, 0)
extern ColoreRGB Bianco;        // (255, 255, 255)
extern ColoreRGB Rosa;          // (255, 180, 180)
extern ColoreRGB Salmone;       // (255, 149, 119)
extern ColoreRGB Arancio;       // (255, 163, 0)
extern ColoreRGB Argento;       // (183, 183, 183)
