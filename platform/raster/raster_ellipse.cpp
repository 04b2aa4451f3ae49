// Ellipses, arcs and pies in a box: the pixels whose centre lies inside the
// ellipse inscribed in the box, row span by row span.
//
// Layer: platform (raster). Relies on raster_internal.h (brush painter, stroke).
// Guarantees: a thin outline is the inside pixels with a 4-neighbour outside,
// so a 4-connected fill never leaks through it; a wide outline is the band
// between the box grown and shrunk by half the pen width; only rows inside the
// bitmap and the clip are visited; dashes run along the curve from the start
// ray; no allocation.
#include "platform/raster/raster.h"
#include "platform/raster/raster_internal.h"

#include <cmath>
#include <optional>

namespace platform {

using namespace raster_detail;

namespace {

struct Span {
    i64 first = 0;
    i64 last = -1;  // inclusive; empty when last < first
    bool empty() const { return last < first; }
};

// The ellipse inscribed in the device box [l, r) x [t, b).
class EllipseRows {
public:
    EllipseRows(i64 l, i64 t, i64 r, i64 b) : l_(l), t_(t), r_(r), b_(b), w_(r - l), h_(b - t) {
        exact_ = w_ <= (i64{1} << 30) && h_ <= (i64{1} << 30);
    }

    // Row y: pixels whose centre (x + 1/2, y + 1/2) satisfies
    // ((2x + 1 - l - r) / w)^2 + ((2y + 1 - t - b) / h)^2 <= 1.
    Span row(i64 y) const {
        if (w_ <= 0 || h_ <= 0 || y < t_ || y >= b_) return {};
        const i64 dv = 2 * y + 1 - t_ - b_;
        // Largest m = |2x + 1 - l - r| with the parity of w + 1 and
        // m^2 h^2 <= w^2 (h^2 - dv^2).
        i64 m;
        if (exact_) {
            const double q = static_cast<double>(dv) / h_;
            m = static_cast<i64>(w_ * std::sqrt(std::max(0.0, 1 - q * q)));
        } else {
            const long double q = static_cast<long double>(dv) / h_;
            m = static_cast<i64>(std::floor(w_ * std::sqrt(std::max<long double>(0, 1 - q * q))));
        }
        if (((m ^ (w_ + 1)) & 1) != 0) --m;
        if (exact_) {
            const i128 room = static_cast<i128>(w_) * w_ * (static_cast<i128>(h_) * h_ - static_cast<i128>(dv) * dv);
            const i128 h2 = static_cast<i128>(h_) * h_;
            auto fits = [&](i64 k) { return static_cast<i128>(k) * k * h2 <= room; };
            while (fits(m + 2)) m += 2;
            while (m >= 0 && !fits(m)) m -= 2;
        }
        if (m < 0) return {};
        return {(l_ + r_ - 1 - m) / 2, (l_ + r_ - 1 + m) / 2};
    }

private:
    i64 l_, t_, r_, b_, w_, h_;
    bool exact_;
};

// Directions in doubled device units, y pointing up, so that anticlockwise on
// screen is anticlockwise here.
struct Direction {
    i128 x = 1;
    i128 y = 0;
};

i128 cross(const Direction& a, const Direction& b) { return a.x * b.y - a.y * b.x; }
i128 dot(const Direction& a, const Direction& b) { return a.x * b.x + a.y * b.y; }

// The part of the figure from the ray `start` anticlockwise to the ray `end`.
class Sector {
public:
    Sector(Direction start, Direction end, bool whole)
        : start_(start), end_(end), whole_(whole || (cross(start, end) == 0 && dot(start, end) > 0)) {}

    bool whole() const { return whole_; }
    bool contains(const Direction& v) const {
        if (whole_ || (v.x == 0 && v.y == 0)) return true;
        const int hv = half(v);
        const int he = half(end_);
        if (hv != he) return hv < he;
        return cross(v, end_) >= 0;
    }

private:
    // 0: angle from start in [0, pi); 1: in [pi, 2 pi).
    int half(const Direction& v) const {
        const i128 c = cross(start_, v);
        return (c > 0 || (c == 0 && dot(start_, v) > 0)) ? 0 : 1;
    }

    Direction start_, end_;
    bool whole_;
};

// Inside pixels of a row whose four neighbours are inside too, from the
// inside spans of the row and of the rows above and below.
Span core_of(const Span& above, const Span& here, const Span& below) {
    if (above.empty() || here.empty() || below.empty()) return {};
    return {std::max({here.first + 1, above.first, below.first}), std::min({here.last - 1, above.last, below.last})};
}

// Dash positions on the outline of the ellipse of a w x h box: pixels counted
// along the major axis of each stretch of the curve, as on lines, from the
// start ray anticlockwise. Arc lengths come from a table over the parametric angle.
class OutlinePositions {
public:
    OutlinePositions(i64 w, i64 h, const Direction& start) : w_(static_cast<double>(w)), h_(static_cast<double>(h)) {
        const double a = w_ / 2;
        const double b = h_ / 2;
        const double step = two_pi / steps;
        lengths_[0] = 0;
        for (int k = 0; k < steps; ++k) {
            const double mid = (k + 0.5) * step;
            lengths_[k + 1] = lengths_[k] + std::max(a * std::fabs(std::sin(mid)), b * std::fabs(std::cos(mid))) * step;
        }
        start_ = length_at(static_cast<double>(start.x), static_cast<double>(start.y));
    }

    // Position of the pixel at v (doubled units from the centre, y up).
    std::uint64_t at(const Direction& v) const {
        double p = length_at(static_cast<double>(v.x), static_cast<double>(v.y)) - start_;
        if (p < 0) p += lengths_[steps];
        return static_cast<std::uint64_t>(p);
    }

private:
    static constexpr int steps = 256;
    static constexpr double two_pi = 6.283185307179586;

    double length_at(double vx, double vy) const {
        double angle = std::atan2(vy / h_, vx / w_);
        if (angle < 0) angle += two_pi;
        const double index = angle / two_pi * steps;
        const int k = std::min(static_cast<int>(index), steps - 1);
        return lengths_[k] + (index - k) * (lengths_[k + 1] - lengths_[k]);
    }

    double w_, h_;
    double start_ = 0;
    std::array<double, steps + 1> lengths_{};
};

enum class Figure { Ellipse, Arc, Pie };

class FigurePainter {
public:
    FigurePainter(Surface& s, const Rect& box, Figure figure, Point start, Point end)
        : surface_(s), figure_(figure), brush_(s.brush(), s.text_color(), s.background_color()), dash_(s.pen()) {
        bitmap_ = s.bitmap();
        area_ = drawable_area(s);
        const DevicePoint a = to_device(s, box.left, box.top);
        const DevicePoint b = to_device(s, box.right, box.bottom);
        l_ = a.x;
        t_ = a.y;
        r_ = b.x;
        b_ = b.y;
        cx2_ = l_ + r_;
        cy2_ = t_ + b_;
        start_ = to_device(s, start.x, start.y);
        end_ = to_device(s, end.x, end.y);
        const Pen& pen = s.pen();
        pen_on_ = pen.style != PenStyle::Null;
        pen_colour_ = pen.color & colour_bits;
        width_ = pen.width > 1 ? pen.width : 1;
    }

    void draw() {
        if (!bitmap_ || area_.empty() || l_ >= r_ || t_ >= b_) return;
        const Direction start = figure_ == Figure::Ellipse ? Direction{} : direction_to(start_);
        const Sector sector(start, direction_to(end_), figure_ == Figure::Ellipse);
        if (pen_on_ && !dash_.solid()) positions_.emplace(r_ - l_, b_ - t_, start);
        const bool fill = figure_ != Figure::Arc && brush_.paints();
        // Outline band: inside the box grown by `grow`, outside the core of the
        // box shrunk by `shrink` (both 0 for a thin pen). Without a pen the
        // brush fills the whole inside.
        const i64 grow = pen_on_ ? (width_ - 1) / 2 : 0;
        const i64 shrink = pen_on_ ? width_ - 1 - grow : 0;
        const EllipseRows outer(l_ - grow, t_ - grow, r_ + grow, b_ + grow);
        const EllipseRows inner(l_ + shrink, t_ + shrink, r_ - shrink, b_ - shrink);
        const int y0 = clamp_to(t_ - grow, area_.top, area_.bottom);
        const int y1 = clamp_to(b_ + grow, area_.top, area_.bottom);
        Span above = inner.row(static_cast<i64>(y0) - 1);
        Span here = inner.row(y0);
        for (int y = y0; y < y1; ++y) {
            const Span below = inner.row(static_cast<i64>(y) + 1);
            const Span core = core_of(above, here, below);
            const Span band = grow == 0 ? here : outer.row(y);
            above = here;
            here = below;
            if (fill) paint(y, pen_on_ ? core : band, sector, false);
            if (!pen_on_ || band.empty()) continue;
            if (core.empty()) {
                paint(y, band, sector, true);
            } else {
                paint(y, {band.first, std::min(band.last, core.first - 1)}, sector, true);
                paint(y, {std::max(band.first, core.last + 1), band.last}, sector, true);
            }
        }
        if (figure_ == Figure::Pie && pen_on_) {
            Stroke stroke(surface_);
            const DevicePoint centre{floor_half(cx2_), floor_half(cy2_)};
            stroke.segment(centre, rim_point(start_));
            stroke.segment(centre, rim_point(end_));
        }
    }

private:
    static i64 floor_half(i64 v) { return static_cast<i64>(floor_div(v, 2)); }

    Direction direction_to(DevicePoint p) const {
        Direction d{2 * static_cast<i128>(p.x) - cx2_, static_cast<i128>(cy2_) - 2 * static_cast<i128>(p.y)};
        if (d.x == 0 && d.y == 0) return Direction{};
        return d;
    }

    // The pixel where the ray from the centre through p meets the ellipse.
    DevicePoint rim_point(DevicePoint p) const {
        long double dx = 2.0L * p.x - cx2_;
        long double dy = 2.0L * p.y - cy2_;
        if (dx == 0 && dy == 0) dx = 1;
        const long double sx = dx / (r_ - l_);
        const long double sy = dy / (b_ - t_);
        const long double t = 1 / std::sqrt(sx * sx + sy * sy);
        const i64 x = static_cast<i64>(std::floor((cx2_ + t * dx) / 2));
        const i64 y = static_cast<i64>(std::floor((cy2_ + t * dy) / 2));
        return {std::clamp(x, l_, r_ - 1), std::clamp(y, t_, b_ - 1)};
    }

    void paint(int y, Span span, const Sector& sector, bool with_pen) {
        if (span.empty()) return;
        const int x0 = clamp_to(span.first, area_.left, area_.right);
        const int x1 = clamp_to(span.last + 1, area_.left, area_.right);
        if (x0 >= x1) return;
        Color* row = bitmap_->row(y);
        const bool dashed = with_pen && positions_;
        if (sector.whole() && !dashed) {
            if (with_pen)
                fill_pixels(row + x0, static_cast<std::size_t>(x1 - x0), pen_colour_);
            else
                brush_.span(*bitmap_, y, x0, x1);
            return;
        }
        const i128 vy = static_cast<i128>(cy2_) - (2 * static_cast<i128>(y) + 1);
        for (int x = x0; x < x1; ++x) {
            const Direction v{2 * static_cast<i128>(x) + 1 - cx2_, vy};
            if (!sector.contains(v)) continue;
            if (dashed) {
                if (DashPattern::on(dash_.at(positions_->at(v)))) row[x] = pen_colour_;
            } else if (with_pen)
                row[x] = pen_colour_;
            else
                brush_.pixel(*bitmap_, x, y);
        }
    }

    Surface& surface_;
    Figure figure_;
    BrushPainter brush_;
    DashPattern dash_;
    std::optional<OutlinePositions> positions_;  // for dashed outlines
    Bitmap* bitmap_ = nullptr;
    Area area_{};
    i64 l_ = 0, t_ = 0, r_ = 0, b_ = 0;
    i64 cx2_ = 0, cy2_ = 0;  // centre, doubled
    DevicePoint start_, end_;
    bool pen_on_ = false;
    Color pen_colour_ = 0;
    int width_ = 1;
};

}  // namespace

void Surface::ellipse(const Rect& box) { FigurePainter(*this, box, Figure::Ellipse, {}, {}).draw(); }

void Surface::arc(const Rect& box, Point start, Point end) {
    FigurePainter(*this, box, Figure::Arc, start, end).draw();
}

void Surface::pie(const Rect& box, Point start, Point end) {
    FigurePainter(*this, box, Figure::Pie, start, end).draw();
}

}  // namespace platform
