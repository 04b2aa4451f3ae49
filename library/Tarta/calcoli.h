// Turtle arithmetic: the pure computations behind the turtle, its figure,
// its text output and its line editor.
//
// Layer: library (module Tarta). Relies on the standard library and the
// library's number reader (ALBEROB0); touches no window, so every rule here
// is tested without one.
// Guarantees: no undefined behaviour for any float or double input (huge,
// infinite or NaN values included); ordinary values give the turtle's exact
// historical results.
#pragma once

#include <cstddef>
#include <string>

namespace tarta {

// ---- Numbers reaching the window --------------------------------------------
// Largest magnitude trunc_sat gives: far outside any page, yet the sum or
// difference of two such values (line spans, figure corners) still fits an int.
constexpr int limite_pixel = (1 << 30) - 1;
// Truncates toward zero to an int, saturating at [minimo, massimo]; NaN
// gives 0. With the default bounds (+-limite_pixel) every float or double
// that becomes a pixel value passes through here; with INT_MIN and INT_MAX
// it is a plain truncation that clamps instead of overflowing.
int trunc_sat(double v, int minimo = -limite_pixel, int massimo = limite_pixel);

// ---- Angles -----------------------------------------------------------------
// pi/180 as the float constant the turtle turns with.
constexpr float gradi_in_radianti = 0.017453292f;
// pi/2 as stored in a new turtle's direction.
constexpr float angolo_nord = 1.5707964f;
// Brings an angle in radians into 0 .. 2pi (both included) with the turtle's
// two loops (add 2pi while negative, then subtract while above 2pi, each sum
// in double and stored as float), with their exact result but in few steps.
// Where a step no longer changes the float (from about 1.3e8 on, where the
// loops would never end), the remainder of the division by 2pi is taken
// first. The angle must be finite (NaN stays NaN).
float riduci_angolo(float a);
// Figure direction index 0..16 of an angle: trunc(a / pi * 8 + 0.4).
int indice_verso(float a);

// ---- Motion -------------------------------------------------------------------
// Number of chunks an animated forward move of `d` units is split into:
// 1 without a step delay, else |trunc(d / 36)| and at least 1.
int pezzi_avanti(float d, int ritardo);

// Half-side of the square around the origin inside which lines are handed to
// the window as they are; it holds every page the window can have.
constexpr int limite_segmento = 1 << 16;
// Clips the segment (x0, y0)-(x1, y1) to that square. False when nothing of
// it lies inside; the points are left as they are when both lie inside, so
// ordinary lines reach the window unchanged.
bool ritaglia_segmento(int& x0, int& y0, int& x1, int& y1);

// ---- Text output ----------------------------------------------------------------
// A colour code "@C<digits>" starting at text[i]: when present, `colore` takes
// the value of the whole digit run (saturating at the int maximum) and
// `consumati` the characters the code eats ("@C" and one or two digits).
bool codice_colore(const char* text, std::size_t i, int& colore, std::size_t& consumati);
// Pause after character `c` written with step delay `ritardo` (>= 10):
// 3x after . ! ?, 2x after , : ;, 1x after a blank, else 0; saturates at the
// int maximum instead of overflowing.
int pausa_dopo(char c, int ritardo);

// ---- Line editor ----------------------------------------------------------------
// One line being edited: at most `massimo` characters 32..126.
struct RigaEditor {
    static constexpr std::size_t massimo = 299;
    std::string testo;        // the characters typed so far
    std::size_t cursore = 0;  // insertion point, 0..testo.size()
    std::size_t rimossi = 0;  // characters the last key removed
};

enum class FineTasto { Continua, Invio, Esc };

struct EsitoTasto {
    FineTasto fine = FineTasto::Continua;
    int beep = 0;  // frequency handed to Beep, 0 for none
};

// Applies one key: `byte` as read, and for byte 0 the scan code that followed.
EsitoTasto applica_tasto(RigaEditor& riga, int byte, int scan = 0);

// ---- Numeric reads ------------------------------------------------------------------
// Converts a whole line (leading blanks allowed, nothing after the number);
// false when the conversion stops before the end, and for an integer beyond
// the target's range (the value is then the limit in that direction). An
// empty line gives 0. A real out of range gives an infinity and converts.
// Reals are read as strtod reads them in the C locale, and a float is the
// double rounded by alberob0::come_float, as the command interpreter does.
bool converti_riga(const char* riga, int& valore);
bool converti_riga(const char* riga, long& valore);
bool converti_riga(const char* riga, double& valore);
bool converti_riga(const char* riga, float& valore);

// ---- Values that must fit an int ------------------------------------------------
// Truncates toward zero into `intero`; false (leaving it as it was) when v is
// NaN, infinite or outside the int range.
bool tronca_se_intero(double v, int& intero);

}  // namespace tarta
