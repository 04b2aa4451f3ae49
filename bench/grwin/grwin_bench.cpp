// The hot paths of the graphics window as the library uses them: the state
// sequence before every turtle step, pixels over a figure-sized block, lines
// and single characters of text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "graphics/grwin.h"

// Every allocation of the process is counted, so that a benchmark can report
// how many its loop made.
namespace {
std::size_t allocations = 0;
}

__attribute__((noinline)) void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// One window for the whole run, on the headless backend.
struct BenchWindow {
    BenchWindow() {
        setenv("VELTA_HEADLESS", "1", 0);
        initwindow(800, 600);
    }
    ~BenchWindow() { closegraph(); }
};

void open_window() { static BenchWindow window; }

void BM_StateSequence(benchmark::State& state) {
    open_window();
    int c = 0;
    const std::size_t before = allocations;
    for (auto _ : state) {
        setcolor(0xFFFFFF ^ (c & 1));
        setbkcolor(0x646464);
        setlinestyle(0, 0, 1);
        setfillstyle(1, 0xFFFFFF);
        ++c;
    }
    state.counters["allocations"] = static_cast<double>(allocations - before);
}
BENCHMARK(BM_StateSequence);

void BM_PutGetPixel16x16(benchmark::State& state) {
    open_window();
    for (auto _ : state) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) putpixel(100 + x, 100 + y, getpixel(200 + x, 200 + y) ^ 0x010101);
    }
    state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_PutGetPixel16x16);

// What a turtle figure costs at each move: the background saved, the figure
// put over it (a quarter of its entries left as they are), the background put back.
void BM_FigureBlocks16x16(benchmark::State& state) {
    open_window();
    int figure[256];
    for (int i = 0; i < 256; ++i) figure[i] = i % 4 == 0 ? GR_keep_pixel : 0x0A1E01 + i;
    int saved[256];
    for (auto _ : state) {
        GR_getblock(100, 100, 16, 16, saved);
        GR_putblock(100, 100, 16, 16, figure);
        GR_putblock(100, 100, 16, 16, saved);
    }
    state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_FigureBlocks16x16);

void BM_Line(benchmark::State& state) {
    open_window();
    const int length = static_cast<int>(state.range(0));
    setcolor(0xFFFFFF);
    const std::size_t before = allocations;
    for (auto _ : state) line(10, 20, 10 + length, 20 + length / 2);
    state.counters["allocations"] = static_cast<double>(allocations - before);
}
BENCHMARK(BM_Line)->Arg(10)->Arg(100)->Arg(500);

void BM_OuttextxyOneCharacter(benchmark::State& state) {
    open_window();
    setcolor(0xFFFFFF);
    for (auto _ : state) outtextxy(100, 100, "A");
}
BENCHMARK(BM_OuttextxyOneCharacter);

void BM_OuttextxyLabel(benchmark::State& state) {
    open_window();
    setcolor(0xFFFFFF);
    for (auto _ : state) outtextxy(100, 100, "Premi un tasto");
}
BENCHMARK(BM_OuttextxyLabel);

}  // namespace
