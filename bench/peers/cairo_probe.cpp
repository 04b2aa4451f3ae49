// The peer side of the raster rows: the same segments and boxes drawn with
// cairo on a 1920 x 1080 RGB24 image surface, antialiasing off, and memset of
// a page-sized buffer as the floor of a full fill. Built by compare.sh only
// (it needs libcairo2-dev); nothing else in the project uses cairo.
//
// Pixel centres: our pixel (x, y) is cairo's square [x, x + 1] x [y, y + 1],
// so segment ends are moved by half a pixel. Square caps on the vertical
// lines cover the same pixels as our wide pen; round caps on the diagonal ones.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/peers/probe_work.h"

namespace {

using probe_work::Segment;

struct Page {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, probe_work::page_width, probe_work::page_height);
    cairo_t* cr = cairo_create(surface);
    Page() {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(cr, 0, 0.4, 0.2);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 1, 1);
    }
    ~Page() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

void lines(benchmark::State& state, double width, cairo_line_cap_t cap, const std::vector<Segment>& segments) {
    Page page;
    cairo_set_line_width(page.cr, width);
    cairo_set_line_cap(page.cr, cap);
    for (auto _ : state) {
        for (const Segment& s : segments) {
            cairo_move_to(page.cr, s.x0 + 0.5, s.y0 + 0.5);
            cairo_line_to(page.cr, s.x1 + 0.5, s.y1 + 0.5);
            cairo_stroke(page.cr);
        }
        cairo_surface_flush(page.surface);
        benchmark::ClobberMemory();
    }
}
void lines_1px(benchmark::State& state) { lines(state, 1, CAIRO_LINE_CAP_BUTT, probe_work::scattered_segments()); }
void lines_3px_diagonal(benchmark::State& state) {
    lines(state, 3, CAIRO_LINE_CAP_ROUND, probe_work::scattered_segments());
}
void lines_3px_vertical(benchmark::State& state) {
    lines(state, 3, CAIRO_LINE_CAP_SQUARE, probe_work::vertical_segments());
}

void rects_100(benchmark::State& state) {
    Page page;
    const auto corners = probe_work::box_corners();
    constexpr int side = probe_work::rect_side;
    for (auto _ : state) {
        for (const Segment& c : corners) {
            cairo_rectangle(page.cr, c.x0, c.y0, side, side);
            cairo_fill(page.cr);
        }
        cairo_surface_flush(page.surface);
        benchmark::ClobberMemory();
    }
}

void fill_full(benchmark::State& state) {
    Page page;
    unsigned colour = 0;
    for (auto _ : state) {
        cairo_set_source_rgb(page.cr, 0, 0, (++colour & 0xFF) / 255.0);
        cairo_paint(page.cr);
        cairo_surface_flush(page.surface);
        benchmark::ClobberMemory();
    }
}

// The floor: memset of a buffer the size of the page's pixels.
void memset_full(benchmark::State& state) {
    std::vector<std::uint32_t> page(static_cast<std::size_t>(probe_work::page_width) * probe_work::page_height);
    unsigned char byte = 0;
    for (auto _ : state) {
        std::memset(page.data(), ++byte, page.size() * sizeof page[0]);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(lines_1px);
BENCHMARK(lines_3px_vertical);
BENCHMARK(lines_3px_diagonal);
BENCHMARK(rects_100);
BENCHMARK(fill_full);
BENCHMARK(memset_full);
