// The display backend's translation of SDL events into messages, on
// synthetic events (no display needed).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/window/sdl2/sdl2_events.h"

using platform::Key;
using platform::MouseKind;
using platform::sdl2_backend::Input;
using platform::sdl2_backend::translate_event;

namespace {

// Id stamped on every synthetic event; describe prints a window prefix only for an Input with
// another id, so a wrong id shows in the string.
constexpr std::uint32_t window_id = 7;

// The event is zeroed first, so copying at most size − 1 bytes always leaves the final NUL in
// place even for long input.
SDL_Event text(const char* utf8) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    event.text.windowID = window_id;
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

// Without a scancode, SDL's own mapping from the keycode fills one in, so most cases give only the
// keycode and modifiers.
SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.windowID = window_id;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    event.key.keysym.scancode = scancode != SDL_SCANCODE_UNKNOWN ? scancode : SDL_GetScancodeFromKey(sym);
    return event;
}

// Keypad cases start from the scancode and take SDL's keycode for it; num lock goes in only as the
// modifier.
SDL_Event keypad(SDL_Scancode scancode, Uint16 mod) { return key(SDL_GetKeyFromScancode(scancode), mod, scancode); }

// clicks is SDL's count of quick presses; the table shows 2 giving a double message and 3 a plain
// down.
SDL_Event button(Uint32 type, Uint8 which, Uint8 clicks, int x, int y) {
    SDL_Event event{};
    event.button.type = type;
    event.button.windowID = window_id;
    event.button.button = which;
    event.button.clicks = clicks;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event motion(int x, int y) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.windowID = window_id;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Only the vertical amount y is set, with the pointer position in mouseX and mouseY; a step of 0
// gives no message.
SDL_Event wheel(int steps, int x, int y) {
    SDL_Event event{};
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = window_id;
    event.wheel.y = steps;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    return event;
}

// data1 and data2 carry the new size for size events and the position for moves.
SDL_Event window_event(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.windowID = window_id;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// Only the type is set, leaving the window id at zero, for events with no window part such as
// SDL_QUIT.
SDL_Event of_type(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Expected output for typed characters, one "char N;" per byte value, in the same form describe
// produces.
std::string chars(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out += "char " + std::to_string(b) + ";";
    return out;
}
std::string key_down(Key k) { return "key " + std::to_string(static_cast<int>(k)) + ";"; }
// Mouse expectations print the kind as its number and the position as x,y.
std::string mouse(MouseKind kind, int x, int y) {
    return "mouse " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(x) + "," + std::to_string(y) + ";";
}

// Flattens the translated inputs into one string in their order, so one EXPECT_EQ checks the
// number, order and content of every message; no inputs give the empty string, which the cases use
// for events that must be ignored.
std::string describe(const std::vector<Input>& inputs) {
    std::string out;
    for (const Input& input : inputs) {
        if (input.window_id != window_id) out += "(window " + std::to_string(input.window_id) + ")";
        switch (input.kind) {
            case Input::Kind::Char:
                // A Char input holds its byte value, printed through the same chars helper as the
                // expectations.
                out += chars({input.value});
                break;
            case Input::Kind::KeyDown:
                out += key_down(static_cast<Key>(input.value));
                break;
            case Input::Kind::Mouse:
                out += mouse(input.mouse, input.x, input.y);
                break;
            case Input::Kind::Close:
                out += "close;";
                break;
            case Input::Kind::Size:
                // A Size input reuses x and y as width and height.
                out += "size " + std::to_string(input.x) + "x" + std::to_string(input.y) + ";";
                break;
            case Input::Kind::Restored:
                out += "restored;";
                break;
        }
    }
    return out;
}

// One table row: a label for the trace, the event to translate and the describe string expected.
struct Case {
    const char* name;
    SDL_Event event;
    std::string want;
};

}  // namespace

// Without num lock the keypad digits and point act as navigation keys, 7 as Home, 3 as PageDown, 5
// as Clear; a third quick press is a plain down, side buttons and a sideways wheel give nothing,
// and a minimised window reports size 0x0.
TEST(Sdl2Events, EachEventBecomesItsMessages) {
    // Each multi-byte UTF-8 character becomes one byte, as the two-character inputs giving two
    // bytes show; one with no byte is dropped with its neighbours kept, and a lead byte followed
    // by a plain byte is dropped while the plain byte survives. Ctrl with a letter gives its place
    // in the alphabet, 1 for a and 26 for z, shift allowed, but adding alt gives nothing.
    const std::vector<Case> cases = {
        // Text input through code page 437; what it lacks gives nothing.
        {"letter", text("a"), chars({97})},
        {"accented", text("\xC3\xA8\xC3\xB9"), chars({0x8A, 0x97})},
        {"box drawing", text("\xE2\x95\x94\xE2\x95\x90"), chars({0xC9, 0xCD})},
        {"outside the code page",
         text("a\xE2\x82\xAC"
              "b"),
         chars({97, 98})},
        {"malformed UTF-8", text("\xC3x"), chars({'x'})},
        // Keys with a character of their own.
        {"enter", key(SDLK_RETURN), chars({13})},
        {"keypad enter", key(SDLK_KP_ENTER), chars({13})},
        {"backspace", key(SDLK_BACKSPACE), chars({8})},
        {"escape", key(SDLK_ESCAPE), chars({27})},
        {"tab", key(SDLK_TAB), chars({9})},
        {"ctrl a", key(SDLK_a, KMOD_LCTRL), chars({1})},
        {"ctrl z", key(SDLK_z, KMOD_RCTRL | KMOD_SHIFT), chars({26})},
        {"ctrl alt a", key(SDLK_a, KMOD_LCTRL | KMOD_RALT), ""},
        {"plain letter key (its text comes apart)", key(SDLK_a), ""},
        {"shift alone", key(SDLK_LSHIFT, KMOD_LSHIFT), ""},
        // Keys without a character.
        {"home", key(SDLK_HOME), key_down(Key::Home)},
        {"end", key(SDLK_END), key_down(Key::End)},
        {"left", key(SDLK_LEFT), key_down(Key::Left)},
        {"up", key(SDLK_UP), key_down(Key::Up)},
        {"right", key(SDLK_RIGHT), key_down(Key::Right)},
        {"down", key(SDLK_DOWN), key_down(Key::Down)},
        {"page up", key(SDLK_PAGEUP), key_down(Key::PageUp)},
        {"page down", key(SDLK_PAGEDOWN), key_down(Key::PageDown)},
        {"insert", key(SDLK_INSERT), key_down(Key::Insert)},
        {"delete", key(SDLK_DELETE), key_down(Key::Delete)},
        {"clear", key(SDLK_CLEAR), key_down(Key::Clear)},
        {"f1", key(SDLK_F1), key_down(Key::F1)},
        {"f9", key(SDLK_F9), key_down(Key::F9)},
        {"f10", key(SDLK_F10), key_down(Key::F10)},
        {"f12", key(SDLK_F12), key_down(Key::F12)},
        {"keypad 5 without num lock", keypad(SDL_SCANCODE_KP_5, KMOD_NONE), key_down(Key::Clear)},
        {"keypad 7 without num lock", keypad(SDL_SCANCODE_KP_7, KMOD_NONE), key_down(Key::Home)},
        {"keypad 3 without num lock", keypad(SDL_SCANCODE_KP_3, KMOD_NONE), key_down(Key::PageDown)},
        {"keypad 0 without num lock", keypad(SDL_SCANCODE_KP_0, KMOD_NONE), key_down(Key::Insert)},
        {"keypad point without num lock", keypad(SDL_SCANCODE_KP_PERIOD, KMOD_NONE), key_down(Key::Delete)},
        {"keypad 5 with num lock (its text comes apart)", keypad(SDL_SCANCODE_KP_5, KMOD_NUM), ""},
        // The mouse.
        {"move", motion(5, 6), mouse(MouseKind::Move, 5, 6)},
        {"left down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, 2), mouse(MouseKind::LeftDown, 1, 2)},
        {"left double", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 1, 2), mouse(MouseKind::LeftDouble, 1, 2)},
        {"left third press", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 1, 2), mouse(MouseKind::LeftDown, 1, 2)},
        {"left up", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2, 3, 4), mouse(MouseKind::LeftUp, 3, 4)},
        {"right down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 0, 0), mouse(MouseKind::RightDown, 0, 0)},
        {"right double", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2, 0, 0), mouse(MouseKind::RightDouble, 0, 0)},
        {"right up", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 9, 9), mouse(MouseKind::RightUp, 9, 9)},
        {"middle down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 8, 7), mouse(MouseKind::MiddleDown, 8, 7)},
        {"middle double", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 2, 8, 7),
         mouse(MouseKind::MiddleDouble, 8, 7)},
        {"middle up", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 1, 8, 7), mouse(MouseKind::MiddleUp, 8, 7)},
        {"side button", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 8, 7), ""},
        {"wheel", wheel(-1, 40, 30), mouse(MouseKind::Wheel, 40, 30)},
        {"sideways wheel", wheel(0, 40, 30), ""},
        // The window.
        {"close button", window_event(SDL_WINDOWEVENT_CLOSE), "close;"},
        {"new size", window_event(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 480), "size 640x480;"},
        {"moved", window_event(SDL_WINDOWEVENT_MOVED, 10, 10), ""},
        {"minimised", window_event(SDL_WINDOWEVENT_MINIMIZED), "size 0x0;"},
        {"restored", window_event(SDL_WINDOWEVENT_RESTORED), "restored;"},
        {"quit request", of_type(SDL_QUIT), ""},
    };
    // SCOPED_TRACE labels any failure with the case name, since all cases share one loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // translate_event returns a vector because one event can yield none or several inputs, as
        // the empty and two-byte cases show.
        EXPECT_EQ(describe(translate_event(c.event)), c.want);
    }
}
