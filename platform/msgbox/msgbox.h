// Message box: the modal box with a caption, a text and an OK button.
//
// Layer: platform, over window, raster and font. The box stands centred on
// the screen, as a box without owner does; it belongs to the newest window
// while there is one (kept above it, the keyboard given back to it
// afterwards); while it is up its loop still dispatches the messages of
// every window.
// Headless: caption on one line and the text below it on standard error,
// answered OK at once (snapshots are saved first).
#pragma once

namespace platform {

enum class BoxIcon { None, Exclamation };

// Shows the box and returns when it is closed. Flushes standard output first.
void message_box(const char* caption, const char* text, BoxIcon icon = BoxIcon::None);

}  // namespace platform
