// Message box: flushes standard output, then shows the box.
//
// Layer: platform, over window. Headless: the window snapshots are saved,
// then the caption and, below it, the text go to standard error (through the
// console's code page 437 encoding), and the box is answered OK at once.
#include <iostream>

#include "platform/msgbox/msgbox.h"
#include "platform/window/window.h"

namespace platform {

namespace {

void write_box(const char* caption, const char* text) {
    save_snapshots();
    std::cerr << (caption != nullptr ? caption : "") << '\n' << (text != nullptr ? text : "") << std::endl;
}

}  // namespace

void message_box(const char* caption, const char* text, BoxIcon) {
    std::cout.flush();
    write_box(caption, text);
}

}  // namespace platform
