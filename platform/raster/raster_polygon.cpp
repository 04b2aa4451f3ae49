// Polygons: even-odd interior sampled at pixel centres, then the outline as a
// closed polyline with the pen.
//
// Layer: platform (raster). Relies on raster_internal.h (brush painter, stroke).
// Guarantees: only the rows and columns inside the bitmap and the clip are
// visited; edge crossings are exact (128-bit), so a pixel centre on an edge is
// inside on the left edge and outside on the right one; the edge list is the
// only allocation.
#include "platform/raster/raster.h"
#include "platform/raster/raster_internal.h"

#include <vector>

namespace platform {

using namespace raster_detail;

namespace {

struct Edge {
    i64 x0, y0, x1, y1;  // y0 < y1
};

}  // namespace

void Surface::polygon(const Point* points, int count) {
    if (!bitmap_ || !points || count < 2) return;
    const Area area = drawable_area(*this);
    if (area.empty()) return;

    const BrushPainter painter(brush_, text_color_, background_color_);
    if (painter.paints()) {
        std::vector<Edge> edges;
        edges.reserve(static_cast<std::size_t>(count));
        i64 y_min = INT64_MAX;
        i64 y_max = INT64_MIN;
        for (int i = 0; i < count; ++i) {
            const DevicePoint a = to_device(*this, points[i].x, points[i].y);
            const DevicePoint b = to_device(*this, points[(i + 1) % count].x, points[(i + 1) % count].y);
            y_min = std::min(y_min, a.y);
            y_max = std::max(y_max, a.y);
            if (a.y == b.y) continue;
            edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y} : Edge{b.x, b.y, a.x, a.y});
        }
        const int row_first = clamp_to(y_min, area.top, area.bottom);
        const int row_end = clamp_to(y_max, area.top, area.bottom);
        std::vector<i64> crossings;
        crossings.reserve(edges.size());
        for (int y = row_first; y < row_end; ++y) {
            // Row centre y + 1/2; an edge crosses it when y0 <= y < y1.
            crossings.clear();
            for (const Edge& e : edges) {
                if (y < e.y0 || y >= e.y1) continue;
                // First pixel whose centre x + 1/2 is at or right of the crossing
                // x0 + (y + 1/2 - y0) (x1 - x0) / (y1 - y0).
                const i128 dy = e.y1 - e.y0;
                const i128 num =
                    (2 * static_cast<i128>(e.x0) - 1) * dy + (2 * static_cast<i128>(y) + 1 - 2 * e.y0) * (e.x1 - e.x0);
                const i128 first = ceil_div(num, 2 * dy);
                crossings.push_back(static_cast<i64>(std::clamp<i128>(first, area.left, area.right)));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
                painter.span(*bitmap_, y, static_cast<int>(crossings[k]), static_cast<int>(crossings[k + 1]));
        }
    }

    Stroke stroke(*this);
    if (!stroke.draws()) return;
    for (int i = 0; i < count; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % count];
        stroke.segment(to_device(*this, a.x, a.y), to_device(*this, b.x, b.y));
    }
}

}  // namespace platform
