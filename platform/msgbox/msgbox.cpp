// Message box: flushes standard output, then shows the box.
//
// Layer: platform, over window. On a display the box is a window of our own
// (box_window.cpp). Headless: the window snapshots are saved, then the caption
// and, below it, the text go to standard error (through the console's code
// page 437 encoding), and the box is answered OK at once.
#include "platform/msgbox/msgbox.h"

#include <iostream>

#include "platform/msgbox/box_window.h"
#include "platform/window/window.h"

namespace platform {

namespace {

void write_box(const char* caption, const char* text) {
    save_snapshots();
    std::cerr << (caption != nullptr ? caption : "") << '\n' << (text != nullptr ? text : "") << std::endl;
}

}  // namespace

void message_box(const char* caption, const char* text, BoxIcon icon) {
    std::cout.flush();
    if (headless()) {
        write_box(caption, text);
        return;
    }
    if (Window* box = open_box(caption, text, icon))
        run_box(box);
    else
        write_box(caption, text);  // the text is not lost when no box can be made
}

}  // namespace platform
