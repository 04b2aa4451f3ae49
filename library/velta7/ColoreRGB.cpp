// Colours (see ColoreRGB.h).
//
// Layer: library (core module). Relies on rand for Random.
#include "library/velta7/ColoreRGB.h"

#include <cstdlib>
#include <ostream>

namespace {

// Keeps the low 8 bits, taken through unsigned so that a negative component still gives a byte: -2
// becomes 254, 300 becomes 44.
int byte_basso(int componente) { return static_cast<int>(static_cast<unsigned>(componente) & 0xFFu); }

// Always 0-255, also for negative values where plain % stays negative: -20 % 256 is -20, plus 256
// gives 236, and the last % 256 leaves 236.
int modulo_256(int valore) { return ((valore % 256) + 256) % 256; }

// rand() % 155 is 0-154, so each channel falls in 100-254.
int canale_casuale() { return std::rand() % 155 + 100; }

}  // namespace

ColoreRGB::operator int() const {
    // Tested before packing, since byte_basso(-1) would give 255 and turn no colour into a real
    // one.
    if (R == -1 || G == -1 || B == -1) return -1;
    return byte_basso(R) | (byte_basso(G) << 8) | (byte_basso(B) << 16);
}

ColoreRGB ColoreRGB::Random() {
    // Sequenced one by one: blue takes the first number, then green, then red.
    const int blu = canale_casuale();
    const int verde = canale_casuale();
    const int rosso = canale_casuale();
    return ColoreRGB(rosso, verde, blu);
}

ColoreRGB ColoreRGB::operator++() {
    // No colour (any negative component) comes back unchanged; other components stop at 255.
    if (R < 0 || G < 0 || B < 0) return *this;
    if (R < 255) ++R;
    if (G < 255) ++G;
    if (B < 255) ++B;
    return *this;
}

ColoreRGB ColoreRGB::operator++(int) {
    const ColoreRGB prima = *this;
    ++*this;
    return prima;
}

ColoreRGB ColoreRGB::operator--() {
    if (R > 0) --R;
    if (G > 0) --G;
    if (B > 0) --B;
    return *this;
}

ColoreRGB ColoreRGB::operator--(int) {
    const ColoreRGB prima = *this;
    --*this;
    return prima;
}

ColoreRGB ColoreRGB::operator-() {
    R = 255 - R;
    G = 255 - G;
    B = 255 - B;
    return *this;
}

ColoreRGB ColoreRGB::operator+(const ColoreRGB& altro) const {
    // The constructor caps each sum: 200 + 100 gives 255.
    return ColoreRGB(R + altro.R, G + altro.G, B + altro.B);
}

ColoreRGB ColoreRGB::operator-(const ColoreRGB& altro) const {
    return ColoreRGB(modulo_256(R - altro.R), modulo_256(G - altro.G), modulo_256(B - altro.B));
}

std::ostream& operator<<(std::ostream& os, const ColoreRGB& colore) {
    return os << '(' << colore.R << ' ' << colore.G << ' ' << colore.B << ") ";
}

int RGB(char rosso, char verde, char blu) {
    return static_cast<unsigned char>(rosso) + 256 * static_cast<unsigned char>(verde) +
           65536 * static_cast<unsigned char>(blu);
}
