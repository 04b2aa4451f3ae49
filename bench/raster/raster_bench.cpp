// Raster benchmarks on a 1920 x 1080 page: each reports the pixels it
// covers per second ("pixels" counter).
#include "bench/peers/probe_work.h"
#include "platform/font/font.h"
#include "platform/raster/raster.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace platform;

using probe_work::page_height;
using probe_work::page_width;

// The bitmap is declared before the surface, so it is built before the surface selects it and
// destroyed after it.
struct Page {
    Bitmap bitmap{page_width, page_height, 0x326400};
    Surface surface;
    Page() {
        surface.select_bitmap(&bitmap);
        Pen pen;
        pen.color = 0xFFFF00;
        surface.set_pen(pen);
    }
    // The new pen starts from the current one, so the yellow colour set in the constructor is
    // kept; the User style gets two runs of 8.
    void pen(PenStyle style, int width) {
        Pen p = surface.pen();
        p.style = style;
        p.width = width;
        if (style == PenStyle::User) {
            p.runs[0] = 8;
            p.runs[1] = 8;
            p.run_count = 2;
        }
        surface.set_pen(p);
    }
};

// Deterministic end points spread over the page: the ends of the peer
// comparison's walk, each point within `span` of the one before.
std::vector<Point> scattered_points(int count, int span) {
    // Only the walk's end points are kept, so the first point is the first step's end, not the
    // page centre.
    std::vector<Point> pts;
    for (const probe_work::Segment& s : probe_work::walk(count, span)) pts.push_back({s.x1, s.y1});
    return pts;
}

// kIsRate divides the total by the elapsed time, so the counter reads as pixels per second.
void report(benchmark::State& state, double pixels_per_iteration) {
    state.counters["pixels"] =
        benchmark::Counter(pixels_per_iteration * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void lines(benchmark::State& state, PenStyle style, int width) {
    Page page;
    page.pen(style, width);
    const int span = static_cast<int>(state.range(0));
    const std::vector<Point> pts = scattered_points(4096, span);
    double pixels = 0;
    // Estimates the pixels as the longer axis of each step times the pen width: a step from (0, 0)
    // to (30, 10) counts 30 at width 1 and 90 at width 3.
    for (std::size_t i = 1; i < pts.size(); ++i)
        pixels += std::max(std::abs(pts[i].x - pts[i - 1].x), std::abs(pts[i].y - pts[i - 1].y)) * width;
    // Each iteration draws one joined polyline of 4095 segments, starting again from the first
    // point.
    for (auto _ : state) {
        page.surface.move_to(pts[0].x, pts[0].y);
        for (std::size_t i = 1; i < pts.size(); ++i) page.surface.line_to(pts[i].x, pts[i].y);
        benchmark::ClobberMemory();
    }
    report(state, pixels);
}

void BM_ThinLines(benchmark::State& state) { lines(state, PenStyle::Solid, 1); }
void BM_DashedLines(benchmark::State& state) { lines(state, PenStyle::User, 1); }
// The second argument is the width: Args({200, 9}) gives a span of 200 and a pen 9 wide.
void BM_WideLines(benchmark::State& state) { lines(state, PenStyle::Solid, static_cast<int>(state.range(1))); }
BENCHMARK(BM_ThinLines)->Arg(8)->Arg(200);
BENCHMARK(BM_DashedLines)->Arg(200);
BENCHMARK(BM_WideLines)->Args({8, 3})->Args({200, 3})->Args({200, 9});

void BM_FillRect(benchmark::State& state) {
    Page page;
    const int side = static_cast<int>(state.range(0));
    const bool pattern = state.range(1) != 0;
    const Brush brush = pattern ? Brush::pattern({0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}) : Brush::solid(0xFF);
    // The corners reach the page's last row and column, yet the report counts a full side by side
    // box for each.
    const std::vector<Point> pts = scattered_points(1024, 300);
    for (auto _ : state) {
        for (const Point& p : pts) page.surface.fill_rect({p.x, p.y, p.x + side, p.y + side}, brush);
        benchmark::ClobberMemory();
    }
    report(state, static_cast<double>(pts.size()) * side * side);
}
BENCHMARK(BM_FillRect)->Args({8, 0})->Args({100, 0})->Args({100, 1});

void BM_Polygon(benchmark::State& state) {
    Page page;
    page.surface.set_brush(Brush::solid(0xFF));
    const Point star[] = {{960, 40}, {1260, 1040}, {460, 400}, {1460, 400}, {660, 1040}};
    page.surface.polygon(star, 5);
    double covered = 0;  // pixels the star paints
    // Scans the page after one draw and counts the pixels that differ from the background, so the
    // rate uses what polygon really paints, whatever rule decides the star's crossing centre.
    for (int y = 0; y < page_height; ++y)
        for (int x = 0; x < page_width; ++x) covered += page.bitmap.pixel(x, y) != 0x326400;
    for (auto _ : state) {
        page.surface.polygon(star, 5);
        benchmark::ClobberMemory();
    }
    report(state, covered);
}
BENCHMARK(BM_Polygon);

void BM_FilledEllipses(benchmark::State& state) {
    Page page;
    page.surface.set_brush(Brush::solid(0xFF));
    const int r = static_cast<int>(state.range(0));
    const std::vector<Point> pts = scattered_points(512, 300);
    for (auto _ : state) {
        for (const Point& p : pts) page.surface.ellipse({p.x - r, p.y - r, p.x + r, p.y + r});
        benchmark::ClobberMemory();
    }
    // Each disc is estimated as pi times r squared: r = 10 gives about 314 pixels.
    report(state, static_cast<double>(pts.size()) * 3.14159 * r * r);
}
BENCHMARK(BM_FilledEllipses)->Arg(10)->Arg(100);

void BM_FloodFullPage(benchmark::State& state) {
    Page page;
    // The brush colour changes on each pass, so no fill repeats the colour of the pass before.
    Color colour = 1;
    for (auto _ : state) {
        page.surface.set_brush(Brush::solid(colour++));
        page.surface.flood_fill(page_width / 2, page_height / 2, 0xFFFFFF);
    }
    report(state, static_cast<double>(page_width) * page_height);
}
BENCHMARK(BM_FloodFullPage)->Unit(benchmark::kMillisecond);

void BM_TextOut(benchmark::State& state) {
    Page page;
    page.surface.set_font(&window_font());
    // A nonzero argument gives the opaque background mode.
    page.surface.set_background_mode(state.range(0) ? BackgroundMode::Opaque : BackgroundMode::Transparent);
    static const char text[] = "Premere un tasto per continuare . . . 0123456789";
    const int length = static_cast<int>(sizeof text - 1);
    // The extent is measured once, and the report counts 50 boxes of that size.
    const Point extent = page.surface.text_extent(text, length);
    for (auto _ : state) {
        // Fifty rows, 20 pixels apart, from y = 0 to y = 980.
        for (int row = 0; row < 50; ++row) page.surface.text_out(20, 20 * row, text, length);
        benchmark::ClobberMemory();
    }
    report(state, 50.0 * extent.x * extent.y);
}
BENCHMARK(BM_TextOut)->Arg(0)->Arg(1);

void BM_SetPixel(benchmark::State& state) {
    Page page;
    for (auto _ : state) {
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) page.surface.set_pixel(x * 7, y * 5, static_cast<Color>(x + y));
        benchmark::ClobberMemory();
    }
    report(state, 10000);
}
BENCHMARK(BM_SetPixel);

void BM_GetPixel(benchmark::State& state) {
    Page page;
    for (auto _ : state) {
        int sum = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) sum += page.surface.get_pixel(x * 7, y * 5);
        // The sum keeps the reads from being optimized away.
        benchmark::DoNotOptimize(sum);
    }
    report(state, 10000);
}
BENCHMARK(BM_GetPixel);

void BM_CopyBlock(benchmark::State& state) {
    Page source;
    Page target;
    for (auto _ : state) {
        // Copies the whole page between two separate pages, so source and target never overlap.
        copy_block(target.surface, 0, 0, page_width, page_height, source.surface, 0, 0);
        benchmark::ClobberMemory();
    }
    report(state, static_cast<double>(page_width) * page_height);
}
BENCHMARK(BM_CopyBlock);

}  // namespace
