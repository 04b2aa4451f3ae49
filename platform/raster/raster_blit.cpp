// Block copy between surfaces, or within one bitmap.
//
// Layer: platform (raster). Relies on raster_internal.h (areas, device points).
// Guarantees: copies only what lies inside the source bitmap and inside the
// target's bitmap and clip; overlapping source and target in one bitmap copy
// as if through a temporary (rows in a safe order, memmove within a row).
#include "platform/raster/raster.h"
#include "platform/raster/raster_internal.h"

#include <cstring>

namespace platform {

using namespace raster_detail;

void copy_block(Surface& target, int x, int y, int w, int h, const Surface& source, int sx, int sy) {
    Bitmap* to = target.bitmap();
    const Bitmap* from = source.bitmap();
    if (!to || !from || w <= 0 || h <= 0) return;
    const Area area = drawable_area(target);
    if (area.empty()) return;
    const DevicePoint t = to_device(target, x, y);
    const DevicePoint s = to_device(source, sx, sy);
    // Target box cut by the target area and by the source bitmap seen from the target.
    const i64 shift_x = t.x - s.x;
    const i64 shift_y = t.y - s.y;
    const i64 x0 = std::max({t.x, static_cast<i64>(area.left), shift_x});
    const i64 y0 = std::max({t.y, static_cast<i64>(area.top), shift_y});
    const i64 x1 = std::min({t.x + w, static_cast<i64>(area.right), shift_x + from->width()});
    const i64 y1 = std::min({t.y + h, static_cast<i64>(area.bottom), shift_y + from->height()});
    if (x0 >= x1 || y0 >= y1) return;
    const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * sizeof(Color);
    auto copy_row = [&](i64 ty) {
        std::memmove(to->row(static_cast<int>(ty)) + x0, from->row(static_cast<int>(ty - shift_y)) + (x0 - shift_x),
                     bytes);
    };
    // Within one bitmap a downward copy must go bottom row first.
    if (to == from && shift_y > 0)
        for (i64 ty = y1 - 1; ty >= y0; --ty) copy_row(ty);
    else
        for (i64 ty = y0; ty < y1; ++ty) copy_row(ty);
}

}  // namespace platform
