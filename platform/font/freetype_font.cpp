// Rendering the window font with FreeType, without anti-aliasing.
//
// Layer: platform (font internals). Relies on FreeType and the code page table.
// Guarantees: every ink pixel is fully on; all 256 glyphs are rendered once,
// here, and cut to the cell.
#include "platform/console/codepage.h"
#include "platform/font/font_loader.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

namespace {

// Frees the library (and the face with it) on every way out.
struct FreeTypeLibrary {
    FT_Library handle = nullptr;
    ~FreeTypeLibrary() {
        if (handle) {
            FT_Done_FreeType(handle);
        }
    }
};

// Whether pixel (x, y) of a rendered bitmap is ink.
bool bitmap_ink(const FT_Bitmap& bitmap, int x, int y) {
    const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        return (row[x >> 3] & (0x80 >> (x & 7))) != 0;
    }
    return row[x] >= 128;  // a grey bitmap (only if a font forces one): half on is ink
}

// The glyphs of the code page's control bytes stay blank.
bool shows_glyph(unsigned char byte) { return byte >= 32 && byte != 127; }

}  // namespace

std::unique_ptr<CellFont> render_font_file(const std::string& file, std::string& why) {
    FreeTypeLibrary library;
    if (FT_Init_FreeType(&library.handle) != 0) {
        why = "FreeType cannot be initialised";
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library.handle, file.c_str(), 0, &face) != 0) {
        why = "FreeType cannot open " + file;
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(face, 0, font_pixel_size) != 0) {
        why = file + " has no " + std::to_string(font_pixel_size) + "-pixel size";
        return nullptr;
    }
    constexpr FT_Int32 load_flags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO;
    // Monospace: the advance of the digit zero is every character's.
    if (FT_Load_Char(face, U'0', load_flags) != 0 || face->glyph->advance.x <= 0) {
        why = file + " has no usable glyphs";
        return nullptr;
    }
    const int advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);

    auto font = std::make_unique<CellFont>(advance, cell_ascent, cell_height);
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        font->set_blank(byte);
        if (!shows_glyph(byte)) {
            continue;
        }
        const FT_UInt index = FT_Get_Char_Index(face, cp437_to_unicode(byte));
        if (index == 0 || FT_Load_Glyph(face, index, load_flags) != 0) {
            continue;  // a character the font lacks stays blank
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        font->set_glyph(byte, slot->bitmap_left, slot->bitmap_top, static_cast<int>(bitmap.width),
                        static_cast<int>(bitmap.rows), [&bitmap](int x, int y) { return bitmap_ink(bitmap, x, y); });
    }
    return font;
}

}  // namespace platform
