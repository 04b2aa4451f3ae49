// Texts in the window checked pixel by pixel against the same texts written
// by a turtle on a fresh page, so that the tests never depend on the font.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/Tarta.h"
#include "tests/support/png_reader.h"

namespace scritte {

// A text and the logical point a turtle writes it from.
struct Testo {
    float x;
    float y;
    std::string testo;
};

// The window as it is now, 800 x 600.
test_support::Image Finestra();

// Whether `finestra` shows `t` as a turtle with pen `penna` writes it on a
// page of `fondo`: the same pixels of the pen colour in its characters' cells. `con_figura`: the writer's figure stands
// after the last character, so the square it may cover is left out.
::testing::AssertionResult Mostra(const test_support::Image& finestra, ColoreRGB fondo, ColoreRGB penna, const Testo& t,
                                  bool con_figura = false);

// Whether exactly one of the candidate places of the text matches; the
// candidates differ in x or y only, by the step of a game.
::testing::AssertionResult MostraInUno(const test_support::Image& finestra, ColoreRGB fondo, ColoreRGB penna,
                                       const std::vector<Testo>& candidati, bool con_figura = false);

// Pixels of colour `colore` in the rows of the band of a text written at
// logical y (the whole width).
int PixelNellaRiga(const test_support::Image& finestra, float y, ColoreRGB colore);

}  // namespace scritte
