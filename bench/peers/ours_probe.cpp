// Our side of the peer comparison: the turtle work the Python probe does and
// the raster work the cairo probe does, one benchmark per row, named as the
// peers' rows are (compare.sh pairs them by name).
//
// Layer: bench. Relies on the turtle library (headless window) and on the raster.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/peers/probe_work.h"
#include "library/Tarta.h"
#include "platform/raster/raster.h"

namespace {

using namespace platform;
using probe_work::Segment;

// Runs on the headless backend unless told otherwise (set before any window call).
const bool headless_set = setenv("VELTA_HEADLESS", "1", 0) == 0;

// ---- Turtle rows: step delay 0, one iteration per step or per text ----------

void step(benchmark::State& state, bool shown) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    if (!shown) t.Hide();
    for (auto _ : state) {
        t.Avanti(5);
        t.GiraSinistra(90);
    }
    if (!shown) t.Show();
}
void step_shown(benchmark::State& state) { step(state, true); }
void step_hidden(benchmark::State& state) { step(state, false); }

void text(benchmark::State& state, bool shown) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    if (!shown) t.Hide();
    for (auto _ : state) {
        t.Salta(-300, 0);
        t << "abcdefghij";
    }
    if (!shown) t.Show();
}
void text_shown(benchmark::State& state) { text(state, true); }
void text_hidden(benchmark::State& state) { text(state, false); }

// ---- Raster rows: one iteration per batch of segments or boxes ---------------

struct Page {
    Bitmap bitmap{probe_work::page_width, probe_work::page_height, 0x326400};
    Surface surface;
    explicit Page(int pen_width = 1) {
        surface.select_bitmap(&bitmap);
        Pen pen;
        pen.color = 0xFFFF00;
        pen.width = pen_width;
        surface.set_pen(pen);
    }
};

void lines(benchmark::State& state, int width, const std::vector<Segment>& segments) {
    Page page(width);
    for (auto _ : state) {
        for (const Segment& s : segments) {
            page.surface.move_to(s.x0, s.y0);
            page.surface.line_to(s.x1, s.y1);
        }
        benchmark::ClobberMemory();
    }
}
void lines_1px(benchmark::State& state) { lines(state, 1, probe_work::scattered_segments()); }
void lines_3px_diagonal(benchmark::State& state) { lines(state, 3, probe_work::scattered_segments()); }
void lines_3px_vertical(benchmark::State& state) { lines(state, 3, probe_work::vertical_segments()); }

void rects_100(benchmark::State& state) {
    Page page;
    const Brush brush = Brush::solid(0xFF);
    const auto corners = probe_work::box_corners();
    constexpr int side = probe_work::rect_side;
    for (auto _ : state) {
        for (const Segment& c : corners) page.surface.fill_rect({c.x0, c.y0, c.x0 + side, c.y0 + side}, brush);
        benchmark::ClobberMemory();
    }
}

void fill_full(benchmark::State& state) {
    Page page;
    Color colour = 0;
    for (auto _ : state) {
        page.surface.fill_rect({0, 0, probe_work::page_width, probe_work::page_height}, Brush::solid(++colour & 0xFF));
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(step_shown);
BENCHMARK(step_hidden);
BENCHMARK(text_shown);
BENCHMARK(text_hidden);
BENCHMARK(lines_1px);
BENCHMARK(lines_3px_vertical);
BENCHMARK(lines_3px_diagonal);
BENCHMARK(rects_100);
BENCHMARK(fill_full);
