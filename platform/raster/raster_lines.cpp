// Lines with the pen: thin lines by Bresenham on clipped step ranges, wide
// lines by row spans of the pen's round-ended band, dash patterns for both.
//
// Layer: platform (raster). Relies on raster_internal.h.
// Guarantees: segments are cut to the bitmap and the clip before any pixel is
// visited (64- and 128-bit arithmetic), so huge coordinates cost no more than
// the visible part; thin lines leave out their end pixel; no allocation.
#include "platform/raster/raster.h"
#include "platform/raster/raster_internal.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace platform {

using namespace raster_detail;

namespace raster_detail {

namespace {

struct Runs {
    const std::uint32_t* lengths;
    int count;
};

Runs style_runs(const Pen& pen) {
    static constexpr std::uint32_t dot[] = {3, 3};
    static constexpr std::uint32_t dash_dot[] = {9, 6, 3, 6};
    static constexpr std::uint32_t dash[] = {18, 6};
    static constexpr std::uint32_t dash_dot_dot[] = {9, 3, 3, 3, 3, 3};
    switch (pen.style) {
        case PenStyle::Dot:
            return {dot, 2};
        case PenStyle::DashDot:
            return {dash_dot, 4};
        case PenStyle::Dash:
            return {dash, 2};
        case PenStyle::DashDotDot:
            return {dash_dot_dot, 6};
        case PenStyle::User:
            return {pen.runs.data(), std::clamp(pen.run_count, 0, Pen::max_runs)};
        case PenStyle::Solid:
        case PenStyle::Null:
            break;
    }
    return {nullptr, 0};
}

}  // namespace

DashPattern::DashPattern(const Pen& pen) {
    const Runs runs = style_runs(pen);
    if (runs.count == 0) return;
    // An odd number of runs swaps dashes and gaps on every repetition: keep two copies.
    const int copies = (runs.count % 2 == 1) ? 2 : 1;
    for (int c = 0; c < copies; ++c)
        for (int i = 0; i < runs.count; ++i) {
            runs_[count_++] = runs.lengths[i];
            total_ += runs.lengths[i];
        }
}

DashPattern::Cursor DashPattern::at(std::uint64_t position) const {
    position %= total_;
    Cursor c;
    while (position >= runs_[c.index]) position -= runs_[c.index++];
    c.left = runs_[c.index] - position;
    return c;
}

void DashPattern::advance(Cursor& c) const {
    if (--c.left != 0) return;
    do {
        c.index = (c.index + 1) % count_;
    } while (runs_[c.index] == 0);
    c.left = runs_[c.index];
}

Stroke::Stroke(Surface& surface) : dash_(surface.pen()) {
    const Pen& pen = surface.pen();
    bitmap_ = surface.bitmap();
    area_ = drawable_area(surface);
    colour_ = pen.color & colour_bits;
    width_ = pen.width > 1 ? pen.width : 1;
    draws_ = bitmap_ && pen.style != PenStyle::Null && !area_.empty();
}

bool Stroke::dash_on(i64 offset) const {
    return dash_.solid() || DashPattern::on(dash_.at(phase_ + static_cast<std::uint64_t>(offset)));
}

void Stroke::segment(DevicePoint a, DevicePoint b) {
    const i64 length = std::max(std::llabs(b.x - a.x), std::llabs(b.y - a.y));
    if (draws_ && length > 0) {
        if (width_ == 1)
            thin(a, b, length);
        else
            wide(a, b, length);
    }
    phase_ += static_cast<std::uint64_t>(length);
}

// Step i (0 <= i < length) paints the pixel at major offset i and minor offset
// m(i) = floor((2 i dmin + dmaj) / (2 dmaj)). The steps that land inside the
// area form one range, found from the two axes before drawing.
void Stroke::thin(DevicePoint a, DevicePoint b, i64 length) {
    const i64 dx = b.x - a.x;
    const i64 dy = b.y - a.y;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const i64 dmaj = length;
    const i64 dmin = x_major ? std::llabs(dy) : std::llabs(dx);
    const int smaj = (x_major ? dx : dy) < 0 ? -1 : 1;
    const int smin = (x_major ? dy : dx) < 0 ? -1 : 1;
    const i64 maj0 = x_major ? a.x : a.y;
    const i64 min0 = x_major ? a.y : a.x;
    const i64 maj_lo = x_major ? area_.left : area_.top;
    const i64 maj_hi = x_major ? area_.right : area_.bottom;
    const i64 min_lo = x_major ? area_.top : area_.left;
    const i64 min_hi = x_major ? area_.bottom : area_.right;

    i128 first = 0;
    i128 last = length;  // exclusive
    // With both ends inside the area every step between them is too.
    if (!area_.contains(a.x, a.y) || !area_.contains(b.x, b.y)) {
        auto keep = [&](i128 lo, i128 hi) {
            first = std::max(first, lo);
            last = std::min(last, hi);
        };
        if (smaj > 0)
            keep(maj_lo - maj0, maj_hi - maj0);
        else
            keep(static_cast<i128>(maj0) - maj_hi + 1, static_cast<i128>(maj0) - maj_lo + 1);
        // First step whose minor offset reaches k.
        auto first_reaching = [&](i128 k) -> i128 {
            if (k <= 0) return 0;
            if (dmin == 0) return length;
            return ceil_div((2 * k - 1) * dmaj, 2 * static_cast<i128>(dmin));
        };
        if (smin > 0)
            keep(first_reaching(static_cast<i128>(min_lo) - min0), first_reaching(static_cast<i128>(min_hi) - min0));
        else
            keep(first_reaching(static_cast<i128>(min0) - min_hi + 1),
                 first_reaching(static_cast<i128>(min0) - min_lo + 1));
    }
    if (first >= last) return;

    const i64 i0 = static_cast<i64>(first);
    const i64 count = static_cast<i64>(last - first);
    const i64 two_maj = 2 * dmaj;
    const i64 two_min = 2 * dmin;
    const i128 num = 2 * static_cast<i128>(i0) * dmin + dmaj;
    i128 m_first, r_first;
    divide(num, two_maj, m_first, r_first);
    const i64 m0 = static_cast<i64>(m_first);
    i64 rest = static_cast<i64>(r_first);
    const i64 major = maj0 + smaj * i0;
    const i64 minor = min0 + smin * m0;
    const i64 x = x_major ? major : minor;
    const i64 y = x_major ? minor : major;

    const std::ptrdiff_t stride = bitmap_->width();
    const std::ptrdiff_t major_step = x_major ? smaj : smaj * stride;
    const std::ptrdiff_t minor_step = x_major ? smin * stride : smin;
    Color* base = bitmap_->row(0);
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x);
    const Color c = colour_;

    if (dash_.solid()) {
        for (i64 k = 0; k < count; ++k) {
            base[at] = c;
            at += major_step;
            rest += two_min;
            if (rest >= two_maj) {
                rest -= two_maj;
                at += minor_step;
            }
        }
        return;
    }
    DashPattern::Cursor cursor = dash_.at(phase_ + static_cast<std::uint64_t>(i0));
    for (i64 k = 0; k < count; ++k) {
        if (DashPattern::on(cursor)) base[at] = c;
        dash_.advance(cursor);
        at += major_step;
        rest += two_min;
        if (rest >= two_maj) {
            rest -= two_maj;
            at += minor_step;
        }
    }
}

namespace {

struct Interval {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void add(double a, double b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
};

// Cuts the segment p + t d, 0 <= t <= 1, to the box; false when nothing is left.
bool cut_to_box(double px, double py, double dx, double dy, double x0, double y0, double x1, double y1, double& t0,
                double& t1) {
    t0 = 0;
    t1 = 1;
    auto side = [&](double p, double q) {  // keeps t with t * p <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    return side(-dx, px - x0) && side(dx, x1 - px) && side(-dy, py - y0) && side(dy, y1 - py);
}

// The points within distance r of the segment a-b and at most `reach` past
// either end along it, row by row; what does not depend on the row is worked
// out once.
class Band {
public:
    Band(double ax, double ay, double bx, double by, double r, double reach)
        : ax_(ax),
          ay_(ay),
          bx_(bx),
          by_(by),
          r_(r),
          reach_(reach),
          dx_(bx - ax),
          dy_(by - ay),
          len2_(dx_ * dx_ + dy_ * dy_),
          len_(std::sqrt(len2_)) {}

    // Whether the segment is vertical (its rows then differ only at the ends).
    bool vertical() const { return dx_ == 0 && dy_ != 0; }
    // Whether row y is farther than r from both ends.
    bool off_ends(double y) const { return std::fabs(y - ay_) > r_ && std::fabs(y - by_) > r_; }
    // Whether row y crosses a vertical segment between its ends.
    bool across_vertical(double y) const {
        const double e = y - ay_;
        return -e * dy_ <= 0 && 0 <= len2_ - e * dy_;
    }

    // The x range of row y.
    Interval row(double y) const {
        Interval out;
        auto disc = [&](double cx, double cy) {
            const double e = y - cy;
            if (std::fabs(e) > r_) return;
            const double s = std::sqrt(std::max(0.0, r_ * r_ - e * e));
            out.add(cx - s, cx + s);
        };
        disc(ax_, ay_);
        disc(bx_, by_);
        if (len2_ == 0) return out;
        const double e = y - ay_;
        // With u = x - ax: u k between p and q, narrowing [lo, hi].
        double lo = -std::numeric_limits<double>::infinity();
        double hi = std::numeric_limits<double>::infinity();
        auto within = [&](double k, double p, double q) {  // p <= u k <= q
            if (k == 0) return p <= 0 && 0 <= q;
            double u0 = p / k;
            double u1 = q / k;
            if (u0 > u1) std::swap(u0, u1);
            lo = std::max(lo, u0);
            hi = std::min(hi, u1);
            return lo <= hi;
        };
        // Within the segment's span, 0 <= u dx + e dy <= len2, and within r
        // of its line, |u dy - e dx| <= r len.
        if (within(dx_, -e * dy_, len2_ - e * dy_) && within(dy_, e * dx_ - r_ * len_, e * dx_ + r_ * len_))
            out.add(ax_ + lo, ax_ + hi);
        // Cut to the reach past the ends: -reach len <= u dx + e dy <= len2 + reach len.
        lo = out.lo - ax_;
        hi = out.hi - ax_;
        if (!within(dx_, -reach_ * len_ - e * dy_, len2_ + reach_ * len_ - e * dy_)) return {};
        return {ax_ + lo, ax_ + hi};
    }

private:
    double ax_, ay_, bx_, by_, r_, reach_;
    double dx_, dy_, len2_, len_;
};

}  // namespace

// A pen of width w covers the pixels within w / 2 of the segment, and reaches
// past its ends, along it, as many whole pixels as it reaches to either side
// of its middle pixel across a straight line (w / 2 rounded down): a 3-pixel
// pen stepped diagonally does not cover the corner pixel straight ahead of
// its end, 1.41 pixels away, which lies as far as the next step's start.
void Stroke::wide(DevicePoint a, DevicePoint b, i64 length) {
    const double r = width_ / 2.0;
    const double reach = static_cast<double>(width_ / 2);
    const double margin = r + 2;
    const double dx = static_cast<double>(b.x - a.x);
    const double dy = static_cast<double>(b.y - a.y);
    double t0 = 0;
    double t1 = 1;
    if (!cut_to_box(static_cast<double>(a.x), static_cast<double>(a.y), dx, dy, area_.left - margin, area_.top - margin,
                    area_.right - 1 + margin, area_.bottom - 1 + margin, t0, t1))
        return;
    // Cut ends keep the original ones when nothing was cut, so that whole
    // numbers stay exact.
    const double ax = t0 > 0 ? a.x + t0 * dx : static_cast<double>(a.x);
    const double ay = t0 > 0 ? a.y + t0 * dy : static_cast<double>(a.y);
    const double bx = t1 < 1 ? a.x + t1 * dx : static_cast<double>(b.x);
    const double by = t1 < 1 ? a.y + t1 * dy : static_cast<double>(b.y);

    const int y_lo = clamp_to(static_cast<i64>(std::floor(std::min(ay, by) - r)), area_.top, area_.bottom);
    const int y_hi = clamp_to(static_cast<i64>(std::ceil(std::max(ay, by) + r)) + 1, area_.top, area_.bottom);
    const bool x_major = std::llabs(b.x - a.x) >= std::llabs(b.y - a.y);
    const i64 maj0 = x_major ? a.x : a.y;
    const int smaj = (x_major ? b.x - a.x : b.y - a.y) < 0 ? -1 : 1;
    constexpr double slack = 1e-9;
    const Band band(ax, ay, bx, by, r, reach);
    // The rows of a vertical segment between its end discs all get the same
    // range (e dx is a zero there, so nothing else depends on the row): it is
    // worked out for the first of them only.
    bool middle_known = false;
    int middle_x0 = 0, middle_x1 = 0;

    for (int y = y_lo; y < y_hi; ++y) {
        const bool middle = band.vertical() && band.off_ends(y) && band.across_vertical(y);
        int x0 = middle_x0, x1 = middle_x1;
        if (!middle || !middle_known) {
            const Interval span = band.row(y);
            if (span.lo > span.hi) continue;
            x0 = clamp_to(static_cast<i64>(std::ceil(span.lo - slack)), area_.left, area_.right);
            x1 = clamp_to(static_cast<i64>(std::floor(span.hi + slack)) + 1, area_.left, area_.right);
            if (middle) {
                middle_known = true;
                middle_x0 = x0;
                middle_x1 = x1;
            }
        }
        Color* row = bitmap_->row(y);
        if (dash_.solid()) {
            if (x0 < x1) fill_pixels(row + x0, static_cast<std::size_t>(x1 - x0), colour_);
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            const i64 offset = std::clamp<i64>(((x_major ? x : y) - maj0) * smaj, 0, length - 1);
            if (dash_on(offset)) row[x] = colour_;
        }
    }
}

}  // namespace raster_detail

void Surface::line_to(int x, int y) {
    const DevicePoint from = to_device(*this, position_.x, position_.y);
    const DevicePoint to = to_device(*this, x, y);
    position_ = {x, y};
    Stroke stroke(*this);
    if (stroke.draws()) stroke.segment(from, to);
}

void Surface::polyline(const Point* points, int count) {
    if (!points || count < 2) return;
    Stroke stroke(*this);
    if (!stroke.draws()) return;
    for (int i = 1; i < count; ++i)
        stroke.segment(to_device(*this, points[i - 1].x, points[i - 1].y), to_device(*this, points[i].x, points[i].y));
}

}  // namespace platform
