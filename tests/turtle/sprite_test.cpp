// Turtle figures: their pixels, save-under, nested visibility, the ring of a
// copy, the stacking of overlapping figures and the limit of 36.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <vector>

#include "library/velta7/ERRORE_interno.h"
#include "tests/turtle/sonda.h"

using namespace prova;

namespace {

constexpr int contorno = 10 + 30 * 256 + 1 * 65536;
constexpr int anello = 200 + 200 * 256 + 200 * 65536;

// The colour the figure of `s` paints at column c, row r of map `m`, or -1
// where the figure is transparent.
int atteso(const unsigned int* m, const Sprite& s, int c, int r) {
    const unsigned bit = 1u << (15 - c);
    const bool e = m[r] & bit, o = m[16 + r] & bit;
    if (e && !o) return -1;
    if (!e && !o) return contorno;
    return e ? SondaTarta::coloreB(s) : SondaTarta::coloreA(s);
}

// Fills the box with a pattern of distinct colours.
void motivo(int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) putpixel(x0 + x, y0 + y, 0x010203 * (x + 1) + 0x0400 * y);
}

bool uguale_al_motivo(int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (getpixel(x0 + x, y0 + y) != 0x010203 * (x + 1) + 0x0400 * y) return false;
    return true;
}

}  // namespace

TEST(Sprite, ANewTurtlesFigureCoversItsSquareHeadingNorth) {
    Tartaruga t(800, 600);
    const Sprite& s = SondaTarta::figura(t);
    EXPECT_EQ(SondaTarta::xSinistra(s), 392);
    EXPECT_EQ(SondaTarta::yAlto(s), 284);
    EXPECT_EQ(SondaTarta::verso(s), 4);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
            const int colore = atteso(pMapCur1, s, c, r);
            EXPECT_EQ(getpixel(392 + c, 284 + r), colore < 0 ? grigio : colore);
        }
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(getpixel(391, 283 + i), grigio);
        EXPECT_EQ(getpixel(408, 283 + i), grigio);
        EXPECT_EQ(getpixel(391 + i, 283), grigio);
        EXPECT_EQ(getpixel(391 + i, 300), grigio);
    }
}

// The map a direction draws, how it is turned, and where its tail lies.
enum class Giro { Copia, Capovolta, Specchiata, CapovoltaESpecchiata };

// Column and row of the map that lands at (c, r) of the figure.
int colonna_di(Giro g, int c) { return g == Giro::Specchiata || g == Giro::CapovoltaESpecchiata ? 15 - c : c; }
int riga_di(Giro g, int r) { return g == Giro::Capovolta || g == Giro::CapovoltaESpecchiata ? 15 - r : r; }

TEST(Sprite, EveryDirectionDrawsItsMapTurnedWithItsTail) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    t.Su();
    const struct {
        float gradi;
        int verso;
        const unsigned int* mappa;
        Giro giro;
        int codaX, codaY;
    } casi[] = {
        {0, 0, pMapCur3, Giro::Copia, 0, 7},
        {22.5f, 1, pMapCur112, Giro::Capovolta, 1, 10},
        {45, 2, pMapCur2, Giro::Copia, 2, 13},
        {67.5f, 3, pMapCur22, Giro::Copia, 5, 14},
        {90, 4, pMapCur1, Giro::Copia, 7, 15},
        {112.5f, 5, pMapCur22, Giro::Specchiata, 10, 14},
        {135, 6, pMapCur2, Giro::Specchiata, 13, 13},
        {157.5f, 7, pMapCur112, Giro::CapovoltaESpecchiata, 14, 10},
        {180, 8, pMapCur3, Giro::Specchiata, 15, 7},
        {202.5f, 9, pMapCur112, Giro::Specchiata, 14, 5},
        {225, 10, pMapCur2, Giro::CapovoltaESpecchiata, 13, 2},
        {247.5f, 11, pMapCur22, Giro::CapovoltaESpecchiata, 10, 1},
        {270, 12, pMapCur1, Giro::Capovolta, 7, 0},
        {292.5f, 13, pMapCur22, Giro::Capovolta, 5, 1},
        {315, 14, pMapCur2, Giro::Capovolta, 2, 2},
        {337.5f, 15, pMapCur112, Giro::Copia, 1, 5},
        {359.9f, 16, pMapCur3, Giro::Copia, 0, 7},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.gradi);
        t.Direzione(c.gradi);
        const Sprite& s = SondaTarta::figura(t);
        EXPECT_EQ(SondaTarta::verso(s), c.verso);
        // The turtle stands on pixel (399, 299): the tail point.
        const int x0 = 399 - c.codaX, y0 = 299 - c.codaY;
        ASSERT_EQ(SondaTarta::xSinistra(s), x0);
        ASSERT_EQ(SondaTarta::yAlto(s), y0);
        for (int r = 0; r < 16; ++r)
            for (int col = 0; col < 16; ++col) {
                const int colore = atteso(c.mappa, s, colonna_di(c.giro, col), riga_di(c.giro, r));
                ASSERT_EQ(getpixel(x0 + col, y0 + r), colore < 0 ? grigio : colore) << col << "," << r;
            }
    }
}

TEST(Sprite, FlipAndMirrorTransforms) {
    unsigned int m[32], a[32];
    for (int r = 0; r < 32; ++r) m[r] = 1u << (r % 16);
    Sprite::AltoBasso(m, a);
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(a[r], m[15 - r]);
        EXPECT_EQ(a[16 + r], m[31 - r]);
    }
    Sprite::DestraSinistra(m, a);
    for (int r = 0; r < 32; ++r) EXPECT_EQ(a[r] & 0xFFFF, 1u << (15 - r % 16));
    Sprite::Copia(m, a);
    for (int r = 0; r < 32; ++r) EXPECT_EQ(a[r], m[r]);
}

TEST(Sprite, SaveUnderRestoresAllPixelsOverAPattern) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    t.Hide();
    motivo(380, 270, 40, 40);
    t.Show();
    EXPECT_FALSE(uguale_al_motivo(380, 270, 40, 40));
    t.Hide();
    EXPECT_TRUE(uguale_al_motivo(380, 270, 40, 40));
    // Moving without the pen over the pattern leaves it intact.
    t.Show();
    t.Su();
    t.GiraDestra(90);
    t.Avanti(10);
    t.Avanti(-10);
    t.Hide();
    EXPECT_TRUE(uguale_al_motivo(380, 270, 40, 40));
}

TEST(Sprite, ShowsAndHidesNest) {
    Tartaruga t(800, 600);
    Sprite& s = SondaTarta::figura(t);
    const int testa = getpixel(399, 285);
    t.Hide();
    t.Hide();
    EXPECT_EQ(SondaTarta::conta(s), -1);
    EXPECT_FALSE(s.Visibile());
    t.Show();
    EXPECT_FALSE(s.Visibile());
    EXPECT_EQ(getpixel(399, 285), grigio);
    t.Show();
    EXPECT_TRUE(s.Visibile());
    EXPECT_EQ(getpixel(399, 285), testa);
    // A step leaves the count as it was.
    t.TempoPasso(0);
    t.Avanti(10);
    EXPECT_EQ(SondaTarta::conta(s), 1);
}

TEST(Sprite, IntersectsWhenSquaresShareAPixel) {
    Tartaruga a(800, 600), b(800, 600);
    Sprite& sa = SondaTarta::figura(a);
    Sprite& sb = SondaTarta::figura(b);
    const struct {
        int dx, dy;
        bool interseca;
    } casi[] = {
        {15, 0, true},   {16, 0, false}, {-15, 0, true},  {-16, 0, false}, {0, 15, true},
        {0, -16, false}, {15, 15, true}, {15, 16, false}, {0, 0, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        SondaTarta::posa(sb, SondaTarta::xSinistra(sa) + c.dx, SondaTarta::yAlto(sa) + c.dy);
        EXPECT_EQ(sa.Interseca(sb), c.interseca);
        EXPECT_EQ(sb.Interseca(sa), c.interseca);
    }
    SondaTarta::posa(sb, SondaTarta::xSinistra(sa), SondaTarta::yAlto(sa));
}

TEST(Sprite, ACopyHasTheRingAndLiesOnTop) {
    Tartaruga t(800, 600);
    const int testa = getpixel(398, 284);
    {
        Tartaruga copia(t);
        EXPECT_EQ(SondaTarta::duplicato(copia), 1);
        EXPECT_EQ(SondaTarta::nSprite(), 2);
        EXPECT_EQ(SondaTarta::slot(1), &SondaTarta::figura(copia));
        const int x = 392, y = 284;
        const int punti[][2] = {{6, 0},  {9, 0},   {4, 1},  {11, 1},  {2, 2},  {13, 2}, {1, 4},
                                {14, 4}, {0, 6},   {15, 6}, {0, 9},   {15, 9}, {1, 11}, {14, 11},
                                {2, 13}, {13, 13}, {4, 14}, {11, 14}, {6, 15}, {9, 15}};
        for (const auto& p : punti) EXPECT_EQ(getpixel(x + p[0], y + p[1]), anello);
        // Moving the copy leaves the other figure intact.
        copia.TempoPasso(0);
        copia.Su();
        copia.Salta(100, 0);
        EXPECT_EQ(getpixel(398, 284), testa);
        EXPECT_EQ(conta_pixel(392, 284, 407, 299, anello), 0);
    }
    EXPECT_EQ(SondaTarta::nSprite(), 1);
}

TEST(Sprite, ColoreSottoLaCodaIsTheSavedBackground) {
    Tartaruga t(800, 600);
    EXPECT_EQ(packed(t.ColoreSottoLaCoda()), grigio);
    t.MettiUnPunto(0, 0, Rosso);  // under the shown figure: in the window, not in the save
    EXPECT_EQ(packed(t.ColoreSottoLaCoda()), grigio);
    t.Hide();
    EXPECT_EQ(packed(t.ColoreSottoLaCoda()), grigio);  // the hide put the saved pixel back
    putpixel(399, 299, packed(Verde));
    EXPECT_EQ(packed(t.ColoreSottoLaCoda()), packed(Verde));
}

TEST(Sheduler, MovingTheLowerOfTwoOverlappingFiguresLiftsTheUpper) {
    Tartaruga a(800, 600), b(800, 600);
    a.TempoPasso(0);
    a.Su();
    b.TempoPasso(0);
    b.Su();
    b.Salta(8, 0);
    EXPECT_EQ(SondaTarta::slot(1), &SondaTarta::figura(b));
    a.GiraDestra(90);
    EXPECT_EQ(SondaTarta::slot(1), &SondaTarta::figura(a));
    EXPECT_EQ(SondaTarta::slot(0), &SondaTarta::figura(b));
    // Hiding both, top first, gives back the untouched background.
    a.Hide();
    b.Hide();
    EXPECT_EQ(conta_pixel(380, 270, 430, 320, grigio), 51 * 51);
}

TEST(Sheduler, RaisingAFigureKeepsAChainAboveItIntact) {
    // a at the bottom, b overlapping a, c on top overlapping b but not a.
    Tartaruga a(800, 600), b(800, 600), c(800, 600);
    for (Tartaruga* t : {&a, &b, &c}) {
        t->TempoPasso(0);
        t->Su();
    }
    b.Salta(10, 0);
    c.Salta(20, 0);
    a.GiraDestra(45);
    // Lifting b for a must not cut into c: c is lifted too and drawn again.
    const Sprite& sc = SondaTarta::figura(c);
    const int x = SondaTarta::xSinistra(sc), y = SondaTarta::yAlto(sc);
    for (int r = 0; r < 16; ++r)
        for (int k = 0; k < 16; ++k) {
            const int colore = atteso(pMapCur1, sc, k, r);
            if (colore >= 0) {
                EXPECT_EQ(getpixel(x + k, y + r), colore) << k << "," << r;
            }
        }
    for (Tartaruga* t : {&b, &c, &a}) t->Hide();
    EXPECT_EQ(conta_pixel(370, 270, 440, 320, grigio), 71 * 51);
}

TEST(Sheduler, HidingAndShowingAll) {
    Tartaruga a(800, 600), b(800, 600);
    b.TempoPasso(0);
    b.Su();
    b.Salta(100, 100);
    SK.CancellaOgniSprite_g();
    EXPECT_FALSE(SondaTarta::figura(a).Visibile());
    EXPECT_FALSE(SondaTarta::figura(b).Visibile());
    EXPECT_EQ(conta_pixel(380, 170, 520, 320, grigio), 141 * 151);
    SK.RipristinaOgniSprite_g();
    EXPECT_TRUE(SondaTarta::figura(a).Visibile());
    EXPECT_TRUE(SondaTarta::figura(b).Visibile());
}

TEST(SchedulerDeathTest, The37thTurtleEndsTheProgram) {
    std::vector<Tartaruga*> turtles;
    for (int i = 0; i < 36; ++i) turtles.push_back(new Tartaruga(800, 600));
    EXPECT_EQ(SondaTarta::nSprite(), 36);
    // The register shows its error box and ends the process.
    EXPECT_EXIT(
        new Tartaruga(800, 600), [](int status) { return WIFEXITED(status); }, "ERRORE");
    for (auto it = turtles.rbegin(); it != turtles.rend(); ++it) delete *it;
    EXPECT_EQ(Grafica::IstanzeGrafiche, 0);
}

TEST(Sprite, UnbalancedShowAndHideRequestsAreWarnedAtDestruction) {
    // extra show (+) or hide (-) requests before the turtle is destroyed
    const struct {
        int extra;
        int warning;
        bool figuraResta;
    } casi[] = {
        {0, 0, false}, {1, 0, true}, {2, 1, true}, {-1, 0, false}, {-2, 1, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.extra);
        RegistroInterno::azzera();
        Tartaruga base(800, 600);  // keeps the window open
        base.Hide();
        {
            Tartaruga t(800, 600);
            for (int i = 0; i < c.extra; ++i) t.Show();
            for (int i = 0; i > c.extra; --i) t.Hide();
        }
        EXPECT_EQ(RegistroInterno::warning(), c.warning);
        // A figure shown more often than hidden stays on the screen.
        EXPECT_EQ(conta_pixel(392, 284, 407, 299, grigio) < 256, c.figuraResta);
        base.Show();
    }
    RegistroInterno::azzera();
}
