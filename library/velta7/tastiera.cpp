// Console helpers: the wait and the key readers, over the graphics window.
//
// Layer: library (core module). Relies on GR_delay, GR_kbhit and GR_getch of
// graphics/grwin.h, which read the window's key queue while the window is
// open and the console keyboard otherwise.
#include "graphics/grwin.h"
#include "library/velta7/console_helpers.h"

void delay(int ms) { GR_delay(ms > 0 ? static_cast<unsigned>(ms) : 0u); }

int Getch() { return GR_getch(); }

int Kbhit() { return GR_kbhit(); }

int KeyCode() {
    const int primo = GR_getch() & 0xFF;
    // Only a byte already queued belongs to the same key: an extended key
    // arrives as its two bytes together.
    const int secondo = GR_kbhit() ? (GR_getch() & 0xFF) : 0;
    return primo + 256 * secondo;
}
