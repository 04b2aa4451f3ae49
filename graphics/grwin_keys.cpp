// grwin: the key queue and the extended key pairs.
//
// Layer: graphics. The queue's buffer is static storage and is never freed,
// so the queue stays usable until the process ends (message loops that run
// after the static clean-up still deliver keys into it).
#include "graphics/grwin_module.h"

namespace grwin {

namespace {
char kbd_buffer[256];
}

char_queue kbd_queue{kbd_buffer, 0, 0, 256};

int extended_key_code(platform::Key key) {
    using platform::Key;
    switch (key) {
        case Key::Home:
            return 71;
        case Key::Up:
            return 72;
        case Key::PageUp:
            return 73;
        case Key::Left:
            return 75;
        case Key::Clear:
            return 76;
        case Key::Right:
            return 77;
        case Key::End:
            return 79;
        case Key::Down:
            return 80;
        case Key::PageDown:
            return 81;
        case Key::Insert:
            return 82;
        case Key::Delete:
            return 83;
        case Key::F1:
        case Key::F2:
        case Key::F3:
        case Key::F4:
        case Key::F5:
        case Key::F6:
        case Key::F7:
        case Key::F8:
        case Key::F9:
            return 59 + (static_cast<int>(key) - static_cast<int>(Key::F1));
        default:
            return 0;
    }
}

}  // namespace grwin

void char_queue::put(char byte) {
    buf[put_pos] = byte;
    if (++put_pos == size) put_pos = 0;
    if (put_pos == get_pos) get();  // full: the oldest byte goes
}

char char_queue::get() {
    const char byte = buf[get_pos];
    if (++get_pos == size) get_pos = 0;
    return byte;
}
