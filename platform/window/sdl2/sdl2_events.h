// SDL input as window messages: the translation of one SDL event.
//
// Layer: platform/window SDL2 backend, internal. The translation is pure
// (no display needed), so it is tested on synthetic events.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/window/window.h"

namespace platform::sdl2_backend {

// One message an SDL event stands for, addressed by SDL window id.
struct Input {
    // Restored: the window came back from being minimised, at its own size.
    enum class Kind { Char, KeyDown, Mouse, Close, Size, Restored };

    Kind kind = Kind::Char;
    std::uint32_t window_id = 0;
    int value = 0;                      // Char: the byte; KeyDown: the Key
    MouseKind mouse = MouseKind::Move;  // Mouse
    int x = 0;                          // Mouse: client position; Size: client size
    int y = 0;
};

// The messages `event` stands for, in order (none for events of no interest).
std::vector<Input> translate_event(const SDL_Event& event);
// Posts `input` to `window` through the typed senders.
void post_input(Window* window, const Input& input);

}  // namespace platform::sdl2_backend
