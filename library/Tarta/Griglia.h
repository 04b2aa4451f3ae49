// The layout of the turtle's grid: which lines it draws and how they are labelled.
//
// Layer: library (module Tarta). Pure: computed from the frame alone, so it is
// tested without a window. Guarantees: finitely many lines for every frame
// (a scale of 0, an infinite or NaN one, or an origin far outside the window).
#pragma once

#include <string>
#include <vector>

namespace tarta {

// One grid line: vertical at pixel x = pos, or horizontal at pixel y = pos.
struct LineaGriglia {
    bool verticale = false;
    float pos = 0;
    bool etichettata = false;  // whether its label is written
    std::string etichetta;     // the logical coordinate in "%g" form
};

// Pixel spacing for a scale: |scala| times a power of ten, from 30 to 250
// (raised first, then lowered); 0 when the scale is 0 or not finite.
float spaziatura_griglia(float scala);

// The lines of the four passes in drawing order: vertical to the right from
// the origin, horizontal downwards, vertical to the left, horizontal upwards.
// cx, cy: pixel of the logical origin; sx, sy: pixels per unit; L, A: the
// drawing area's width and height minus one.
std::vector<LineaGriglia> linee_griglia(float cx, float cy, float sx, float sy, float L, float A);

}  // namespace tarta
