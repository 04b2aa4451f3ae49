// The turtle module Tarta: colours, and everything that lives in the window.
//
// Layer: library. Programs include this header for the turtle module.
#pragma once

// ---- Colours --------------------------------------------------------------------
// ColoreRGB (components, packed form, arithmetic, Random) and RGB.
#include "library/velta7/ColoreRGB.h"

// ---- Drawing frame -----------------------------------------------------------------
// Grafica: the window reference count, the logical frame, the background colour.
#include "library/Tarta/Grafica.h"

// ---- Turtle figures and their stacking ------------------------------------------------
// Sprite (the 16 x 16 save-under figure) and its maps.
#include "library/Tarta/Sprite.h"
// Sheduler and its one instance SK.
#include "library/Tarta/Sheduler.h"

// ---- The turtle -------------------------------------------------------------------------
// Tartaruga: motion, pen, points, fills, queries, text output, line input; endl.
#include "library/Tarta/Tartaruga.h"

// ---- Push buttons --------------------------------------------------------------------------
// Bottone, and putimage/getimage for rectangles of pixels.
#include "library/Tarta/Bottone.h"
