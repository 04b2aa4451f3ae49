// grwin: the drawing primitives (lines, polylines, rectangles, bars,
// polygons, circles, arcs, ellipses, pies and sectors, flood fill).
//
// Layer: graphics. Relies on the raster's surfaces. Each primitive takes its
// pen from the cache, sets the fill colour when it fills, and draws under the
// drawing rule. The arcs record `ac` for every radius. Coordinates are
// worked out in 64 bits: `ac` keeps them as 32-bit ints (wrapping around as
// the classic platform does), and a figure whose box does not fit in int is
// not drawn. A negative radius gives an inverted box, which the raster leaves
// empty. The flood fill runs on the raster's explicit stack, whatever the
// size of the area.
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "graphics/grwin_module.h"

namespace grwin {

arccoordstype ac{};

namespace {

constexpr double pi = 3.141592653589793;

double radians(int degrees) { return degrees * pi / 180.0; }

// Runs `draw` on a point list made from n pairs of ints; short lists stay on the stack.
template <class F>
void with_points(int n, const int* xy, F&& draw) {
    if (n <= 0) return;
    constexpr int on_stack = 16;
    platform::Point local[on_stack];
    std::vector<platform::Point> heap;
    platform::Point* points = local;
    if (n > on_stack) {
        heap.resize(static_cast<std::size_t>(n));
        points = heap.data();
    }
    for (int i = 0; i < n; ++i) points[i] = {xy[2 * i], xy[2 * i + 1]};
    draw(points, n);
}

// A 64-bit value as a 32-bit int, wrapped around.
int wrap32(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

// The box around (x, y); none when a side falls outside int.
std::optional<platform::Rect> box_around(int x, int y, std::int64_t xradius, std::int64_t yradius) {
    const std::int64_t sides[] = {x - xradius, y - yradius, x + xradius, y + yradius};
    for (std::int64_t side : sides)
        if (side != static_cast<int>(side)) return std::nullopt;
    return platform::Rect{static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                          static_cast<int>(sides[3])};
}

// The point at `degrees` on a circle of `radius` around (x, y), each product
// truncated (a product of an int and a cosine always fits in 64 bits).
platform::Point circle_point(int x, int y, int degrees, int radius) {
    const double a = radians(degrees);
    return {wrap32(x + static_cast<std::int64_t>(radius * std::cos(a))),
            wrap32(y - static_cast<std::int64_t>(radius * std::sin(a)))};
}

// Records the arc of a circle in `ac`.
void record_circle_arc(int x, int y, int stangle, int endangle, int radius) {
    const platform::Point start = circle_point(x, y, stangle, radius);
    const platform::Point end = circle_point(x, y, endangle, radius);
    ac = {x, y, start.x, start.y, end.x, end.y};
}

// Records the arc of an ellipse in `ac`.
void record_ellipse_arc(int x, int y, int stangle, int endangle, int xradius, int yradius) {
    int dx = 0, dy = 0;
    ac.x = x;
    ac.y = y;
    arc_coords(stangle, xradius, yradius, dx, dy);
    ac.xstart = wrap32(static_cast<std::int64_t>(x) + dx);
    ac.ystart = wrap32(static_cast<std::int64_t>(y) + dy);
    arc_coords(endangle, xradius, yradius, dx, dy);
    ac.xend = wrap32(static_cast<std::int64_t>(x) + dx);
    ac.yend = wrap32(static_cast<std::int64_t>(y) + dy);
}

platform::Point arc_start() { return {ac.xstart, ac.ystart}; }
platform::Point arc_end() { return {ac.xend, ac.yend}; }

}  // namespace

void arc_coords(double angle, double xradius, double yradius, int& dx, int& dy) {
    if (xradius == 0 || yradius == 0) {
        dx = dy = 0;
        return;
    }
    const double a = angle * pi / 180.0;
    const double s = std::sin(a);
    const double c = std::cos(a);
    const double xx = xradius * xradius;
    const double yy = yradius * yradius;
    double x = 0, y = 0;
    if (std::fabs(c) > std::fabs(s)) {
        const double t = s / c;
        const double r = std::sqrt(xx * yy / (yy + xx * t * t));
        x = c < 0 ? -r : r;
        y = std::fabs(t) * r;
        if (s >= 0) y = -y;
    } else {
        const double u = c / s;
        const double r = std::sqrt(xx * yy / (xx + yy * u * u));
        x = std::fabs(u) * r;
        if (c < 0) x = -x;
        y = s >= 0 ? -r : r;
    }
    // |x| and |y| reach 2^31 at most (a radius of INT_MIN), which wraps to INT_MIN.
    dx = wrap32(static_cast<std::int64_t>(x));
    dy = wrap32(static_cast<std::int64_t>(y));
}

}  // namespace grwin

using namespace grwin;

// ---- Lines ---------------------------------------------------------------------

void lineto(int x, int y) {
    pcache.select(color);
    draw_on_surfaces([=](platform::Surface& s) { s.line_to(x, y); });
}

void linerel(int dx, int dy) {
    const platform::Point at = hdc[1] ? hdc[1]->position() : platform::Point{};
    lineto(at.x + dx, at.y + dy);
}

void drawpoly(int n, const int* points) {
    pcache.select(color);
    with_points(n, points, [](const platform::Point* p, int count) {
        draw_on_surfaces([=](platform::Surface& s) { s.polyline(p, count); });
    });
}

void line(int x1, int y1, int x2, int y2) {
    const int points[] = {x1, y1, x2, y2};
    drawpoly(2, points);
}

void rectangle(int left, int top, int right, int bottom) {
    const int points[] = {left, top, right, top, right, bottom, left, bottom, left, top};
    drawpoly(5, points);
}

// ---- Filled shapes -----------------------------------------------------------------

void bar(int left, int top, int right, int bottom) {
    pcache.select(color);
    select_fill_color();
    const platform::Rect box{left < right ? left : right, top < bottom ? top : bottom, left < right ? right : left,
                             top < bottom ? bottom : top};
    const platform::Brush& brush = hBrush[fill_settings.pattern];
    draw_on_surfaces([&](platform::Surface& s) { s.fill_rect(box, brush); });
}

void fillpoly(int n, const int* points) {
    pcache.select(color);
    select_fill_color();
    with_points(n, points, [](const platform::Point* p, int count) {
        draw_on_surfaces([=](platform::Surface& s) { s.polygon(p, count); });
    });
}

// ---- Circles, arcs, ellipses --------------------------------------------------------

void circle(int x, int y, int radius) {
    if (radius < 0) return;
    pcache.select(color);
    // A zero y ratio would divide by zero: nothing to draw then.
    if (aspect_ratio_y == 0) return;
    // The vertical radius in unsigned 32-bit arithmetic, product first.
    const unsigned v =
        static_cast<unsigned>(radius) * static_cast<unsigned>(aspect_ratio_x) / static_cast<unsigned>(aspect_ratio_y);
    const std::optional<platform::Rect> box = box_around(x, y, radius, static_cast<int>(v));
    if (!box) return;
    const platform::Point edge{box->right, y};
    draw_on_surfaces([&](platform::Surface& s) { s.arc(*box, edge, edge); });
}

void arc(int x, int y, int stangle, int endangle, int radius) {
    pcache.select(color);
    record_circle_arc(x, y, stangle, endangle, radius);
    if (const std::optional<platform::Rect> box = box_around(x, y, radius, radius))
        draw_on_surfaces([&](platform::Surface& s) { s.arc(*box, arc_start(), arc_end()); });
}

void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
    pcache.select(color);
    record_ellipse_arc(x, y, stangle, endangle, xradius, yradius);
    if (const std::optional<platform::Rect> box = box_around(x, y, xradius, yradius))
        draw_on_surfaces([&](platform::Surface& s) { s.arc(*box, arc_start(), arc_end()); });
}

void fillellipse(int x, int y, int xradius, int yradius) {
    pcache.select(color);
    select_fill_color();
    if (const std::optional<platform::Rect> box = box_around(x, y, xradius, yradius))
        draw_on_surfaces([&](platform::Surface& s) { s.ellipse(*box); });
}

void pieslice(int x, int y, int stangle, int endangle, int radius) {
    pcache.select(color);
    select_fill_color();
    record_circle_arc(x, y, stangle, endangle, radius);
    if (const std::optional<platform::Rect> box = box_around(x, y, radius, radius))
        draw_on_surfaces([&](platform::Surface& s) { s.pie(*box, arc_start(), arc_end()); });
}

void sector(int x, int y, int stangle, int endangle, int xradius, int yradius) {
    pcache.select(color);
    select_fill_color();
    record_ellipse_arc(x, y, stangle, endangle, xradius, yradius);
    if (const std::optional<platform::Rect> box = box_around(x, y, xradius, yradius))
        draw_on_surfaces([&](platform::Surface& s) { s.pie(*box, arc_start(), arc_end()); });
}

// ---- Flood fill -----------------------------------------------------------------------

void floodfill(int x, int y, int border) {
    pcache.select(color);
    select_fill_color();
    draw_on_surfaces([=](platform::Surface& s) { s.flood_fill(x, y, rgb(border)); });
}

// ---- Records and ratio ------------------------------------------------------------------

void getarccoords(arccoordstype* coords) { *coords = ac; }

void setaspectratio(int xasp, int yasp) {
    aspect_ratio_x = xasp;
    aspect_ratio_y = yasp;
}

void getaspectratio(int* xasp, int* yasp) {
    *xasp = aspect_ratio_x;
    *yasp = aspect_ratio_y;
}
