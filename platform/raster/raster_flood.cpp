// Border flood fill: the 4-connected region around a start pixel, bounded by
// pixels of the border colour, the bitmap and the clip, painted with the brush.
//
// Layer: platform (raster). Relies on raster_internal.h (brush painter).
// Guarantees: no recursion (an explicit stack of row spans); the whole region
// is found before anything is painted, so brush colours never steer the
// search; cost and memory grow with the area, never with the region's shape.
#include "platform/raster/raster.h"
#include "platform/raster/raster_internal.h"

#include <vector>

namespace platform {

using namespace raster_detail;

namespace {

struct RowSpan {
    int y, x0, x1;  // x1 exclusive
};

}  // namespace

void Surface::flood_fill(int x, int y, Color border) {
    const Area area = drawable_area(*this);
    const DevicePoint start = to_device(*this, x, y);
    if (!area.contains(start.x, start.y)) return;
    border &= colour_bits;
    const Bitmap& bm = *bitmap_;
    if (bm.pixel(static_cast<int>(start.x), static_cast<int>(start.y)) == border) return;

    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(width) * height, 0);
    auto seen_at = [&](int px, int py) -> std::uint8_t& {
        return seen[static_cast<std::size_t>(py - area.top) * width + (px - area.left)];
    };
    auto open = [&](int px, int py) { return !seen_at(px, py) && bm.pixel(px, py) != border; };

    std::vector<RowSpan> region;
    std::vector<Point> seeds{{static_cast<int>(start.x), static_cast<int>(start.y)}};
    while (!seeds.empty()) {
        const Point seed = seeds.back();
        seeds.pop_back();
        if (!open(seed.x, seed.y)) continue;
        int x0 = seed.x;
        int x1 = seed.x + 1;
        while (x0 > area.left && open(x0 - 1, seed.y)) --x0;
        while (x1 < area.right && open(x1, seed.y)) ++x1;
        for (int px = x0; px < x1; ++px) seen_at(px, seed.y) = 1;
        region.push_back({seed.y, x0, x1});
        // One seed per run of open pixels in the rows above and below.
        for (int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < area.top || ny >= area.bottom) continue;
            bool in_run = false;
            for (int px = x0; px < x1; ++px) {
                const bool o = open(px, ny);
                if (o && !in_run) seeds.push_back({px, ny});
                in_run = o;
            }
        }
    }

    const BrushPainter painter(brush_, text_color_, background_color_);
    for (const RowSpan& s : region) painter.span(*bitmap_, s.y, s.x0, s.x1);
}

}  // namespace platform
