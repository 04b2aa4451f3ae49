// Window drawing state as the turtles set it: each call reaches the window
// only when it changes something, since every turtle step applies its whole
// state again.
//
// Layer: library (module Tarta). Relies on grwin's setters and getters; the
// window's own state is the reference, so drawing by other code never leaves
// these calls out of date.
#pragma once

namespace tarta {

// Drawing colour of lines, points and text.
void usa_colore(int colore);
// Background colour.
void usa_sfondo(int colore);
// Solid fill in a colour.
void usa_riempimento_pieno(int colore);
// Solid line of a thickness.
void usa_linea_piena(int spessore);
// Font 1, horizontal, of a size.
void usa_testo(int dimensione);

}  // namespace tarta
