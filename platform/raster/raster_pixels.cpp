// Single pixels of a surface: put and read, through the origin and the clip.
//
// Layer: platform (raster). Relies on raster_internal.h for the drawable area.
// Guarantees: a point outside the bitmap or the clip is never written and reads -1.
#include "platform/raster/raster.h"
#include "platform/raster/raster_internal.h"

namespace platform {

using namespace raster_detail;

void Surface::set_pixel(int x, int y, Color c) {
    const DevicePoint p = to_device(*this, x, y);
    if (!drawable_area(*this).contains(p.x, p.y)) return;
    bitmap_->row(static_cast<int>(p.y))[p.x] = c & colour_bits;
}

int Surface::get_pixel(int x, int y) const {
    const DevicePoint p = to_device(*this, x, y);
    if (!drawable_area(*this).contains(p.x, p.y)) return -1;
    return static_cast<int>(bitmap_->pixel(static_cast<int>(p.x), static_cast<int>(p.y)) & colour_bits);
}

}  // namespace platform
