// Console helpers: the pause box, the wait and the key readers.
//
// Layer: library (core module). Relies on the graphics window's GR_delay,
// GR_kbhit and GR_getch, which serve the window's key queue while the window
// is open and the console keyboard whenever no window exists, and on the
// platform message box.
#pragma once

#include <string>

// ---- Pauses ------------------------------------------------------------------
// A modal box captioned "WaitESC" with `testo` and an OK button; returns when
// it is closed.
void WaitESC(const std::string& testo);
// The same box with an empty text.
void WaitESC();
// Waits `ms` milliseconds while window messages are dispatched; a negative
// value waits nothing.
void delay(int ms);

// ---- Keys ----------------------------------------------------------------------
// The next key byte 0-255, waiting for one.
int Getch();
// Non-zero when a key byte is waiting; takes nothing.
int Kbhit();
// The packed key code of the next key: its first byte in bits 0-7 and, when a
// second byte is already waiting, that byte in bits 8-15 (Up gives 0x4800).
int KeyCode();

// ---- Sound ---------------------------------------------------------------------
// Accepted for compatibility and silent: the library makes no sound.
void Beep(int frequenza, int durata);
void Beep(int frequenza);
