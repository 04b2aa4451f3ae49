// Colours: ColoreRGB, the packed colour and RGB.
//
// Layer: library (core module, beside the named colours it types; the turtle
// module shows it to programs too). Relies on the standard library only.
// A packed colour is an int with red in bits 0-7, green in 8-15 and blue in
// 16-23; -1 means no colour. A ColoreRGB with any component -1 is no colour.
// The constructors are constexpr, so colour globals are constant-initialised
// and usable from any static initialiser.
#pragma once

#include <iosfwd>

class ColoreRGB {
public:
    int R;  // red, normally 0-255
    int G;  // green
    int B;  // blue

    // From components; each value above 255 becomes 255, others are kept.
    constexpr ColoreRGB(int r, int g, int b) : R(r > 255 ? 255 : r), G(g > 255 ? 255 : g), B(b > 255 ? 255 : b) {}
    // From a packed colour; bits 24-31 are ignored, so -1 gives white.
    constexpr ColoreRGB(int packed)
        : R(static_cast<int>(static_cast<unsigned>(packed) & 0xFFu)),
          G(static_cast<int>((static_cast<unsigned>(packed) >> 8) & 0xFFu)),
          B(static_cast<int>((static_cast<unsigned>(packed) >> 16) & 0xFFu)) {}

    // The packed colour; -1 when any component is -1.
    operator int() const;
    // A colour with components 100-254 drawn with rand (blue, green, red).
    static ColoreRGB Random();

    // Lighten by one step (nothing if a component is negative).
    ColoreRGB operator++(int);
    ColoreRGB operator++();
    // Darken by one step (components above 0 fall by one).
    ColoreRGB operator--(int);
    ColoreRGB operator--();
    // Complements this colour itself (255 minus each component); returns it.
    ColoreRGB operator-();
    // Component sums, each capped at 255.
    ColoreRGB operator+(const ColoreRGB& altro) const;
    // Component differences modulo 256.
    ColoreRGB operator-(const ColoreRGB& altro) const;
};

// Writes "(R G B) ".
std::ostream& operator<<(std::ostream& os, const ColoreRGB& colore);

// The packed colour of three bytes, each read as unsigned 0-255.
int RGB(char rosso, char verde, char blu);
