// The turtle's figure as the picture of a program icon.
//
// Layer: library (module Tarta). Relies on the figure maps of Sprite and on
// the platform's bitmaps.
#pragma once

#include "platform/raster/raster.h"

// The colour of the icon's pixels outside the figure.
constexpr platform::Color icona_trasparente = 0xFF00FF;
// The figure heading north in green, 48 x 48 pixels, each pixel of the
// 16 x 16 figure a square of three.
platform::Bitmap icona_tartaruga();
