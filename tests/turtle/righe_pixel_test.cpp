// The row and block reads and writes of grwin against getpixel and putpixel,
// pixel by pixel: rows and blocks across the page's edges, inside a clipped
// viewport, on a page that is not shown, with the back buffer not kept, and
// without a window.
#include <gtest/gtest.h>

#include <vector>

#include "tests/grwin/grwin_fixture.h"

namespace {

using grwin_test::GrwinTest;

struct Stato {
    const char* nome;
    int sinistra, alto, destra, basso, clip;  // the viewport
    int attiva, visibile;                     // pages
    int ridisegna;                            // gr_handle_redraw
};

void PrintTo(const Stato& s, std::ostream* os) { *os << s.nome; }

const Stato stati[] = {
    {"page without viewport", 0, 0, 199, 149, 0, 0, 0, 1}, {"clipped viewport", 30, 20, 90, 70, 1, 0, 0, 1},
    {"unclipped viewport", 30, 20, 90, 70, 0, 0, 0, 1},    {"page not shown", 30, 20, 90, 70, 1, 1, 0, 1},
    {"back buffer not kept", 30, 20, 90, 70, 1, 0, 0, 0},
};

// Every surface the drawing rule may reach: the window and the page bitmaps.
std::vector<platform::Bitmap*> superfici() {
    std::vector<platform::Bitmap*> tutte{grwin::hdc[0]->bitmap()};
    for (auto& b : grwin::hBitmap)
        if (b) tutte.push_back(b.get());
    return tutte;
}

// Fills every surface with colours that differ pixel by pixel.
void riempi() {
    int k = 0;
    for (platform::Bitmap* b : superfici())
        for (int y = 0; y < b->height(); ++y)
            for (int x = 0; x < b->width(); ++x) b->row(y)[x] = (++k * 2654435761u) & 0xFFFFFF;
}

std::vector<platform::Bitmap> fotografa() {
    std::vector<platform::Bitmap> copie;
    for (platform::Bitmap* b : superfici()) copie.push_back(*b);
    return copie;
}

bool uguali(const std::vector<platform::Bitmap>& a, const std::vector<platform::Bitmap>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int y = 0; y < a[i].height(); ++y)
            for (int x = 0; x < a[i].width(); ++x)
                if (a[i].pixel(x, y) != b[i].pixel(x, y)) return false;
    return true;
}

class RighePixel : public GrwinTest, public ::testing::WithParamInterface<Stato> {
protected:
    void TearDown() override {
        gr_handle_redraw = 1;
        GrwinTest::TearDown();
    }
    // Puts the case's pages, back-buffer rule and viewport in force.
    const Stato& applica_stato() {
        const Stato& s = GetParam();
        setactivepage(s.attiva);
        setvisualpage(s.visibile);
        gr_handle_redraw = s.ridisegna;
        setviewport(s.sinistra, s.alto, s.destra, s.basso, s.clip);
        return s;
    }
};

TEST_P(RighePixel, AgreeWithSinglePixels) {
    const Stato& s = applica_stato();
    const int w = grwin::screen_width, h = grwin::screen_height;
    const int vx = s.sinistra, vy = s.alto;
    // Row starts in viewport coordinates: across each edge of the page and of the viewport.
    const int partenze[][2] = {
        {-vx - 10, -vy},   {-vx - 10, 5},  {w - vx - 10, 5}, {w - vx - 3, h - vy - 1},
        {-vx, -vy - 1},    {5, h - vy},    {-8, 0},          {s.destra - vx - 8, s.basso - vy - 1},
        {0, s.basso - vy}, {-vx - 40, 10}, {3, 3},
    };
    constexpr int n = 20;
    for (const auto& p : partenze) {
        const int x = p[0], y = p[1];
        SCOPED_TRACE(testing::Message() << "row at (" << x << ", " << y << ")");
        riempi();
        int letti[n];
        GR_getpixels(x, y, n, letti);
        for (int i = 0; i < n; ++i) ASSERT_EQ(letti[i], getpixel(x + i, y)) << "entry " << i;

        int nuovi[n];
        for (int i = 0; i < n; ++i)
            nuovi[i] = i % 4 == 1 ? GR_keep_pixel : i % 4 == 2 ? -1 : 0x7F000000 | (i * 0x10305);
        for (int i = 0; i < n; ++i)
            if (nuovi[i] != GR_keep_pixel) putpixel(x + i, y, nuovi[i]);
        const auto attese = fotografa();
        riempi();
        GR_putpixels(x, y, n, nuovi);
        ASSERT_TRUE(uguali(fotografa(), attese)) << "the row changed other pixels than putpixel would";
    }
}

// Blocks are rows one under the other: the same starts, five rows deep, so
// that blocks reach across the top and bottom edges as well.
TEST_P(RighePixel, BlocksAgreeWithSinglePixels) {
    const Stato& s = applica_stato();
    const int w = grwin::screen_width, h = grwin::screen_height;
    const int vx = s.sinistra, vy = s.alto;
    const int partenze[][2] = {
        {-vx - 10, -vy - 2},
        {-vx - 10, 5},
        {w - vx - 10, 5},
        {w - vx - 3, h - vy - 3},
        {-vx, -vy - 4},
        {5, h - vy - 1},
        {-8, -2},
        {s.destra - vx - 8, s.basso - vy - 2},
        {3, 3},
    };
    constexpr int n = 20, righe = 5;
    for (const auto& p : partenze) {
        const int x = p[0], y = p[1];
        SCOPED_TRACE(testing::Message() << "block at (" << x << ", " << y << ")");
        riempi();
        int letti[righe * n];
        GR_getblock(x, y, n, righe, letti);
        for (int r = 0; r < righe; ++r)
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(letti[r * n + i], getpixel(x + i, y + r)) << "entry " << r << ", " << i;

        int nuovi[righe * n];
        for (int k = 0; k < righe * n; ++k)
            nuovi[k] = k % 3 == 1 ? GR_keep_pixel : k % 7 == 2 ? -1 : 0x7F000000 | (k * 0x10305);
        for (int r = 0; r < righe; ++r)
            for (int i = 0; i < n; ++i)
                if (nuovi[r * n + i] != GR_keep_pixel) putpixel(x + i, y + r, nuovi[r * n + i]);
        const auto attese = fotografa();
        riempi();
        GR_putblock(x, y, n, righe, nuovi);
        ASSERT_TRUE(uguali(fotografa(), attese)) << "the block changed other pixels than putpixel would";
    }
}

INSTANTIATE_TEST_SUITE_P(Stati, RighePixel, ::testing::ValuesIn(stati), [](const auto& info) {
    std::string nome = info.param.nome;
    for (char& c : nome)
        if (c == ' ') c = '_';
    return nome;
});

TEST(RighePixelSenzaFinestra, ReadMinusOneAndWriteNothing) {
    ASSERT_EQ(grwin::hWnd, nullptr);
    int letti[4] = {0, 0, 0, 0};
    GR_getpixels(0, 0, 4, letti);
    for (int v : letti) EXPECT_EQ(v, -1);
    const int nuovi[4] = {1, 2, 3, 4};
    GR_putpixels(0, 0, 4, nuovi);  // no window: no effect, no fault
    EXPECT_EQ(getpixel(0, 0), -1);
}

TEST(RighePixelSenzaFinestra, BlocksReadMinusOneAndWriteNothing) {
    ASSERT_EQ(grwin::hWnd, nullptr);
    int letti[4] = {0, 0, 0, 0};
    GR_getblock(0, 0, 2, 2, letti);
    for (int v : letti) EXPECT_EQ(v, -1);
    const int nuovi[4] = {1, 2, 3, 4};
    GR_putblock(0, 0, 2, 2, nuovi);
    EXPECT_EQ(getpixel(0, 0), -1);
}

}  // namespace
