// The turtle's figure as the picture of a program icon: the north map of the
// figure, outline dark, shell green, pattern light green, scaled up.
//
// Layer: library (module Tarta). Relies on the figure maps of Sprite (grwin's
// kept-pixel marker) and the platform's bitmaps.
#include "library/Tarta/icona.h"

#include "graphics/grwin.h"
#include "library/Tarta/Sprite.h"

namespace {

constexpr int scala = 3;
constexpr int verde = 0 + 150 * 256 + 40 * 65536;           // (0, 150, 40)
constexpr int verde_chiaro = 150 + 220 * 256 + 60 * 65536;  // (150, 220, 60)

}  // namespace

platform::Bitmap icona_tartaruga() {
    platform::Bitmap immagine(16 * scala, 16 * scala, icona_trasparente);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            const int colore = Sprite::ColorePixel(pMapCur1, r, c, verde, verde_chiaro);
            if (colore == GR_keep_pixel) continue;
            for (int y = 0; y < scala; ++y)
                for (int x = 0; x < scala; ++x)
                    immagine.set_pixel(c * scala + x, r * scala + y, static_cast<platform::Color>(colore));
        }
    return immagine;
}
