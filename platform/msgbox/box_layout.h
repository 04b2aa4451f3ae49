// Message box layout: where the icon, the text lines and the OK button go,
// and where the box goes on the screen.
//
// Layer: platform/msgbox, internal. Pure: measures with the font's advances
// only, so it is tested without a window.
#pragma once

#include <string>
#include <vector>

#include "platform/raster/raster.h"

namespace platform {

struct BoxLayout {
    Point client;  // the box's client size
    bool has_icon = false;
    Rect icon;                       // the exclamation icon, when has_icon
    Rect text;                       // the text area; lines beyond it are clipped
    std::vector<std::string> lines;  // the text's lines, tabs expanded
    int line_height = 0;
    Rect button;  // the OK button
};

// The text split at line ends ("\n", "\r\n"), tabs expanded to every 8th column.
std::vector<std::string> box_lines(const char* text);
// The layout of a box with `text`, fitting on a screen of `screen` pixels.
BoxLayout lay_out_box(const char* text, bool icon, const GlyphSource& font, Point screen);
// Where a box of client size `box` goes on the screen: centred on it, as the
// desktop places a box that has no owner, and at the top-left corner when it
// is larger than the screen.
Point place_box(Point box, Point screen);

}  // namespace platform
