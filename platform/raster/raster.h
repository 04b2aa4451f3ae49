// Raster: 32-bit bitmaps and the drawing surfaces that paint on them.
//
// Layer: platform. Pure code: no I/O, no allocation while drawing except the
// flood fill's work stack and a polygon's edge list.
// Guarantees: drawing never writes outside the selected bitmap or the clip
// rectangle and never fails; a colour put is the colour read back, exactly.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// A colour as 0x00BBGGRR: red in bits 0-7, green in 8-15, blue in 16-23.
// Bits 24-31 are ignored when drawing; pixels read back have them clear.
using Color = std::uint32_t;

struct Point {
    int x = 0;
    int y = 0;
};

// A box whose right column and bottom row lie outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// ---- Bitmap ---------------------------------------------------------------

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Pixel at (x, y); the point must lie inside.
    Color pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // Sets one pixel; a point outside is ignored.
    void set_pixel(int x, int y, Color c);
    // One row of width() pixels; y must lie inside.
    Color* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Color* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    // Changes the size; the overlapping top-left part is kept, new pixels get `fill`.
    void resize(int width, int height, Color fill = 0);
    void fill(Color c);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

// ---- Pens, brushes, text attributes ---------------------------------------

enum class PenStyle {
    Solid,
    Dot,         // 3 on, 3 off
    DashDot,     // 9 on, 6 off, 3 on, 6 off
    Dash,        // 18 on, 6 off
    DashDotDot,  // 9 on, 3 off, 3 on, 3 off, 3 on, 3 off
    User,        // the runs below
    Null,        // draws nothing
};

// A pen: value type, copying it never allocates.
struct Pen {
    static constexpr int max_runs = 16;

    PenStyle style = PenStyle::Solid;
    int width = 1;  // 0 and 1 both mean one pixel
    Color color = 0;
    // User style: alternating dash and gap lengths in pixels, first a dash.
    std::array<std::uint32_t, max_runs> runs{};
    int run_count = 0;
};

// A brush. A pattern is 8 rows of 8 bits, row 0 at the top, the most
// significant bit leftmost, anchored at the bitmap origin (pixel (x, y) takes
// row y & 7, bit 7 - (x & 7)). A 0-bit paints the surface's text colour, a
// 1-bit its background colour, whatever the background mode.
struct Brush {
    enum class Kind { None, Solid, Pattern };

    Kind kind = Kind::None;
    Color color = 0;
    std::array<std::uint8_t, 8> rows{};

    static Brush none() { return Brush{}; }
    static Brush solid(Color c) { return Brush{Kind::Solid, c, {}}; }
    static Brush pattern(const std::array<std::uint8_t, 8>& rows) { return Brush{Kind::Pattern, 0, rows}; }
};

// Text alignment flags, combined with |: one horizontal, one vertical, and
// optionally update_cp (draw at the current position and move it past the text:
// right by the text's width when left-aligned, left by it when right-aligned;
// centred text leaves it in place).
namespace text_align {
constexpr unsigned left = 0;
constexpr unsigned update_cp = 1;
constexpr unsigned right = 2;
constexpr unsigned center = 6;
constexpr unsigned top = 0;
constexpr unsigned bottom = 8;
constexpr unsigned baseline = 24;
}  // namespace text_align

enum class BackgroundMode { Transparent, Opaque };

// One monochrome glyph: its ink box relative to the pen position on the baseline.
struct Glyph {
    int advance = 0;  // pixels the pen moves
    int left = 0;     // ink box's left edge, right of the pen position
    int top = 0;      // ink box's top edge, rows above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;  // width * height, row by row; non-zero = ink
};

// Where a surface gets its glyphs from (implemented by platform/font).
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual const Glyph& glyph(unsigned char byte) const = 0;
    virtual int ascent() const = 0;  // rows from the top of a text line to the baseline
    virtual int height() const = 0;  // height of every text line, the empty one included
};

// ---- Surface ---------------------------------------------------------------

// A drawing surface over a selected bitmap. All drawing coordinates are
// logical: device = logical + origin. The clip rectangle is in device pixels.
// Without a bitmap every call does nothing (and get_pixel answers -1).
class Surface {
public:
    // Bitmap
    void select_bitmap(Bitmap* bitmap) { bitmap_ = bitmap; }
    Bitmap* bitmap() const { return bitmap_; }

    // Attributes
    void set_pen(const Pen& pen) { pen_ = pen; }
    const Pen& pen() const { return pen_; }
    void set_brush(const Brush& brush) { brush_ = brush; }
    const Brush& brush() const { return brush_; }
    void set_text_color(Color c) { text_color_ = c; }
    Color text_color() const { return text_color_; }
    void set_background_color(Color c) { background_color_ = c; }
    Color background_color() const { return background_color_; }
    void set_background_mode(BackgroundMode m) { background_mode_ = m; }
    BackgroundMode background_mode() const { return background_mode_; }
    void set_text_align(unsigned flags) { text_align_ = flags; }
    unsigned text_align() const { return text_align_; }
    void set_font(const GlyphSource* font) { font_ = font; }
    const GlyphSource* font() const { return font_; }
    // Device rectangle outside which nothing is drawn; nullopt removes it.
    void set_clip(const std::optional<Rect>& clip) { clip_ = clip; }
    const std::optional<Rect>& clip() const { return clip_; }
    // Logical (0, 0) lands on device (x, y).
    void set_origin(int x, int y) { origin_ = {x, y}; }
    Point origin() const { return origin_; }
    void move_to(int x, int y) { position_ = {x, y}; }
    Point position() const { return position_; }

    // Pixels (raster_pixels.cpp)
    void set_pixel(int x, int y, Color c);
    // The pixel's colour, or -1 outside the bitmap or the clip.
    int get_pixel(int x, int y) const;

    // Lines with the pen (raster_lines.cpp); the end pixel is not painted.
    void line_to(int x, int y);                     // from the current position, which moves to (x, y)
    void polyline(const Point* points, int count);  // the current position does not move

    // Rectangles (raster_rects.cpp): fills `box` with `brush`, no outline.
    void fill_rect(const Rect& box, const Brush& brush);

    // Polygons (raster_polygon.cpp): interior even-odd with the brush, outline with the pen.
    void polygon(const Point* points, int count);

    // Ellipses, arcs and pies in a box (raster_ellipse.cpp). Arcs run
    // anticlockwise (on screen) from the ray through `start` to the ray
    // through `end`; equal rays mean the whole figure.
    void ellipse(const Rect& box);                      // outline with the pen, interior with the brush
    void arc(const Rect& box, Point start, Point end);  // outline only
    void pie(const Rect& box, Point start, Point end);  // outline, two radii, interior

    // Flood fill (raster_flood.cpp): paints with the brush the 4-connected
    // region around (x, y) bounded by pixels of `border`. Slow: visits the region twice.
    void flood_fill(int x, int y, Color border);

    // Text (raster_text.cpp): single bytes through the font, aligned by
    // text_align(); ink only in the text colour, plus the background box when opaque.
    void text_out(int x, int y, const char* text, int length);
    // Width (sum of advances) and height (font height) of a text.
    Point text_extent(const char* text, int length) const;

private:
    Bitmap* bitmap_ = nullptr;
    Pen pen_{};
    Brush brush_ = Brush::solid(0xFFFFFF);
    Color text_color_ = 0;
    Color background_color_ = 0xFFFFFF;
    BackgroundMode background_mode_ = BackgroundMode::Opaque;
    unsigned text_align_ = text_align::left | text_align::top;
    const GlyphSource* font_ = nullptr;
    std::optional<Rect> clip_;
    Point origin_{};
    Point position_{};
};

// Block copy (raster_blit.cpp): copies the w x h area at logical (sx, sy) of
// `source` to logical (x, y) of `target`; only what lies inside the source
// bitmap and inside the target's bitmap and clip is copied.
void copy_block(Surface& target, int x, int y, int w, int h, const Surface& source, int sx, int sy);

}  // namespace platform
