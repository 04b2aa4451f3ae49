// The turtle module Tarta: colours, and everything that lives in the window.
//
// Layer: library. Programs include this header for the turtle module.
#pragma once

// ---- Colours --------------------------------------------------------------------
// ColoreRGB (components, packed form, arithmetic, Random) and RGB.
#include "library/Tarta/ColoreRGB.h"
