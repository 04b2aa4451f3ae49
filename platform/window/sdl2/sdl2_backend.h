// SDL2 window backend: real windows on the desktop's display.
//
// Layer: platform/window backend; only backend_choice.cpp includes this.
#pragma once

#include <memory>

#include "platform/window/backend.h"

namespace platform::sdl2_backend {

// The SDL2 backend, or nullptr when no display can be opened.
std::unique_ptr<Backend> start();

}  // namespace platform::sdl2_backend
