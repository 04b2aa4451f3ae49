// SDL input as window messages.
//
// Layer: platform/window SDL2 backend. Relies on SDL2 and on the code page
// table shared with the console.
// Text input becomes code page 437 bytes (a character outside the code page
// gives nothing); Enter, Backspace, Escape, Tab and Ctrl with a letter give
// 13, 8, 27, 9 and 1 to 26; the navigation keys, the keypad without Num Lock
// and the function keys give KeyDown; the mouse buttons, moves and the wheel
// give the mouse kinds; the close button a close request; a new client size
// a size change.
#include "platform/window/sdl2/sdl2_events.h"

#include <cstring>

#include "platform/console/codepage.h"

namespace platform::sdl2_backend {

namespace {

// Only the kind, the window and the byte are set; the other fields keep their defaults, and
// post_input reads nothing but `value` for a Char.
Input char_input(std::uint32_t window_id, int byte) {
    Input input;
    input.kind = Input::Kind::Char;
    input.window_id = window_id;
    input.value = byte;
    return input;
}

// The Key travels as its int value in `value`, and post_input casts it back to Key.
Input key_input(std::uint32_t window_id, Key key) {
    Input input;
    input.kind = Input::Kind::KeyDown;
    input.window_id = window_id;
    input.value = static_cast<int>(key);
    return input;
}

// The position is the one SDL reports for the window the event names; `value` stays 0 and is not
// read for mouse input.
Input mouse_input(std::uint32_t window_id, MouseKind kind, int x, int y) {
    Input input;
    input.kind = Input::Kind::Mouse;
    input.window_id = window_id;
    input.mouse = kind;
    input.x = x;
    input.y = y;
    return input;
}

// The UTF-8 text of a text input event as code page 437 bytes; a malformed
// sequence is skipped byte by byte.
void text_input(const SDL_TextInputEvent& event, std::vector<Input>& out) {
    const auto* text = reinterpret_cast<const unsigned char*>(event.text);
    const std::size_t size = std::strlen(event.text);
    std::size_t at = 0;
    while (at < size) {
        // A byte that starts no sequence gives length 0, and such a byte is treated as malformed
        // on the next line.
        const std::size_t length = static_cast<std::size_t>(utf8_sequence_length(text[at]));
        // A sequence that would run past the end of the text counts as malformed too; only its
        // first byte is skipped, so a lone continuation byte costs one step and decoding starts
        // again at the next byte.
        const long code = length > 0 && at + length <= size ? decode_utf8(text + at, length) : -1;
        if (code < 0) {
            ++at;
            continue;
        }
        at += length;
        const int byte = unicode_to_cp437(static_cast<char32_t>(code));
        // A result of 0 or below gives no Char, so a character outside the code page is dropped
        // and a zero byte is never posted.
        if (byte > 0) out.push_back(char_input(event.windowID, byte));
    }
}

struct KeyOfSym {
    SDL_Keycode sym;
    Key key;
};

// Searched in order by key_down, after the keypad table; the first entry whose sym matches gives
// the key.
constexpr KeyOfSym keys_of_syms[] = {
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},       {SDLK_LEFT, Key::Left},     {SDLK_UP, Key::Up},
    {SDLK_RIGHT, Key::Right},   {SDLK_DOWN, Key::Down},     {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_INSERT, Key::Insert}, {SDLK_DELETE, Key::Delete}, {SDLK_CLEAR, Key::Clear},   {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},         {SDLK_F3, Key::F3},         {SDLK_F4, Key::F4},         {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6},         {SDLK_F7, Key::F7},         {SDLK_F8, Key::F8},         {SDLK_F9, Key::F9},
    {SDLK_F10, Key::F10},       {SDLK_F11, Key::F11},       {SDLK_F12, Key::F12},
};

// The keypad without Num Lock: its navigation meaning.
struct KeyOfKeypad {
    SDL_Scancode scancode;
    Key key;
};

// Matched by scancode, so the physical keypad key is recognised whatever sym SDL gives it while
// Num Lock is off.
constexpr KeyOfKeypad keys_of_keypad[] = {
    {SDL_SCANCODE_KP_7, Key::Home},   {SDL_SCANCODE_KP_8, Key::Up},          {SDL_SCANCODE_KP_9, Key::PageUp},
    {SDL_SCANCODE_KP_4, Key::Left},   {SDL_SCANCODE_KP_5, Key::Clear},       {SDL_SCANCODE_KP_6, Key::Right},
    {SDL_SCANCODE_KP_1, Key::End},    {SDL_SCANCODE_KP_2, Key::Down},        {SDL_SCANCODE_KP_3, Key::PageDown},
    {SDL_SCANCODE_KP_0, Key::Insert}, {SDL_SCANCODE_KP_PERIOD, Key::Delete},
};

void key_down(const SDL_KeyboardEvent& event, std::vector<Input>& out) {
    const SDL_Keysym& keysym = event.keysym;
    const std::uint32_t id = event.windowID;
    // These four are checked before any modifier, so Ctrl+Enter or Shift+Tab still gives 13 or 9.
    switch (keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out.push_back(char_input(id, 13));
            return;
        case SDLK_BACKSPACE:
            out.push_back(char_input(id, 8));
            return;
        case SDLK_ESCAPE:
            out.push_back(char_input(id, 27));
            return;
        case SDLK_TAB:
            out.push_back(char_input(id, 9));
            return;
        default:
            break;
    }
    // Ctrl counts only without Alt; with Alt held as well, a letter is not turned into a control
    // byte and falls through to the tables below.
    const bool ctrl = (keysym.mod & KMOD_CTRL) != 0 && (keysym.mod & KMOD_ALT) == 0;
    if (ctrl && keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
        // The letter keycodes run from SDLK_a to SDLK_z without gaps, so Ctrl+A gives 1 and Ctrl+Z
        // gives 26.
        out.push_back(char_input(id, keysym.sym - SDLK_a + 1));
        return;
    }
    // With Num Lock on, the keypad table is skipped; the keypad keys are not in the table below,
    // so they give no KeyDown here.
    if ((keysym.mod & KMOD_NUM) == 0) {
        for (const KeyOfKeypad& entry : keys_of_keypad) {
            if (entry.scancode == keysym.scancode) {
                out.push_back(key_input(id, entry.key));
                return;
            }
        }
    }
    // A key found in neither table, such as a plain letter, gives nothing here; its character
    // comes as text input.
    for (const KeyOfSym& entry : keys_of_syms) {
        if (entry.sym == keysym.sym) {
            out.push_back(key_input(id, entry.key));
            return;
        }
    }
}

// A button press or release; a second press within the double-click time is the double kind.
void mouse_button(const SDL_MouseButtonEvent& event, std::vector<Input>& out) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Every even click count is a double: 2 clicks give LeftDouble, 3 give LeftDown, 4 give
    // LeftDouble again. A release is never a double, whatever its count.
    const bool twice = down && event.clicks >= 2 && event.clicks % 2 == 0;
    MouseKind kind;
    switch (event.button) {
        case SDL_BUTTON_LEFT:
            kind = twice ? MouseKind::LeftDouble : down ? MouseKind::LeftDown : MouseKind::LeftUp;
            break;
        case SDL_BUTTON_RIGHT:
            kind = twice ? MouseKind::RightDouble : down ? MouseKind::RightDown : MouseKind::RightUp;
            break;
        case SDL_BUTTON_MIDDLE:
            kind = twice ? MouseKind::MiddleDouble : down ? MouseKind::MiddleDown : MouseKind::MiddleUp;
            break;
        // Any other button gives no message.
        default:
            return;
    }
    out.push_back(mouse_input(event.windowID, kind, event.x, event.y));
}

void window_event(const SDL_WindowEvent& event, std::vector<Input>& out) {
    Input input;
    input.window_id = event.windowID;
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            input.kind = Input::Kind::Close;
            break;
        // data1 and data2 are the new client width and height.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            input.kind = Input::Kind::Size;
            input.x = event.data1;
            input.y = event.data2;
            break;
        // No size is set here, so x and y stay 0.
        case SDL_WINDOWEVENT_MINIMIZED:  // no drawing area while minimised
            input.kind = Input::Kind::Size;
            break;
        // No size is carried here; post_input reads the window's current size when it posts.
        case SDL_WINDOWEVENT_RESTORED:
            input.kind = Input::Kind::Restored;
            break;
        default:
            return;
    }
    out.push_back(input);
}

}  // namespace

// One event can give several messages, such as a text input of several characters, or none at all.
std::vector<Input> translate_event(const SDL_Event& event) {
    std::vector<Input> out;
    switch (event.type) {
        case SDL_TEXTINPUT:
            text_input(event.text, out);
            break;
        case SDL_KEYDOWN:
            key_down(event.key, out);
            break;
        case SDL_MOUSEMOTION:
            out.push_back(mouse_input(event.motion.windowID, MouseKind::Move, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouse_button(event.button, out);
            break;
        case SDL_MOUSEWHEEL:
            // Only vertical scrolling is passed on, and only as the pointer position; the wheel's
            // amount and direction are dropped.
            if (event.wheel.y != 0)
                out.push_back(
                    mouse_input(event.wheel.windowID, MouseKind::Wheel, event.wheel.mouseX, event.wheel.mouseY));
            break;
        case SDL_WINDOWEVENT:
            window_event(event.window, out);
            break;
        default:
            break;
    }
    return out;
}

void post_input(Window* window, const Input& input) {
    switch (input.kind) {
        case Input::Kind::Char:
            // Bytes come from the code page conversion or from the control keys, so the value lies
            // between 1 and 255.
            post_char(window, static_cast<unsigned char>(input.value));
            break;
        case Input::Kind::KeyDown:
            post_key_down(window, static_cast<Key>(input.value));
            break;
        case Input::Kind::Mouse:
            post_mouse(window, input.mouse, input.x, input.y);
            break;
        case Input::Kind::Close:
            post_close(window);
            break;
        case Input::Kind::Size:
            post_size(window, input.x, input.y);
            break;
        case Input::Kind::Restored:
            // If SDL no longer has a window with this id, no message is posted at all.
            if (SDL_Window* shown = SDL_GetWindowFromID(input.window_id)) {
                int width = 0;
                int height = 0;
                SDL_GetWindowSize(shown, &width, &height);
                // A restored window gets a Size with its actual dimensions, in place of the 0 by 0
                // it was sent when it was minimised.
                post_size(window, width, height);
            }
            break;
    }
}

}  // namespace platform::sdl2_backend
