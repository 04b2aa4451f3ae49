// Font: the one font of the graphics window and the message boxes.
//
// Layer: platform. Relies on fontconfig (to find DejaVu Sans Mono) and
// FreeType (to render it without anti-aliasing).
// Guarantees: text is single code page 437 bytes; every string, the empty one
// included, has the same height; a width is the sum of the advances; no glyph
// inks outside its advance cell. If the font cannot be loaded a tagged line
// goes to standard error and a built-in fallback with the same metrics rules
// is used.
#pragma once

#include "platform/raster/raster.h"

namespace platform {

// The window font, loaded on first use and kept until the process ends.
const GlyphSource& window_font();

// The Unicode code point of a code page 437 byte (bytes below 128 map to themselves).
char32_t cp437_to_unicode(unsigned char byte);
// The code page 437 byte of a code point, or -1 when the code page has none.
int unicode_to_cp437(char32_t code_point);

}  // namespace platform
