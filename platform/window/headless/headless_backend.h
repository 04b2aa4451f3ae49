// Headless window backend: no display, a virtual clock, keys from standard input.
//
// Layer: platform/window backend; only backend_choice.cpp includes this.
#pragma once

#include <memory>

#include "platform/window/backend.h"

namespace platform::headless_backend {

// The headless backend; it always starts.
std::unique_ptr<Backend> start();

}  // namespace platform::headless_backend
