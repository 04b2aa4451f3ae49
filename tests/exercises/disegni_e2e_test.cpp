// The turtle drawings of sub-menu 3 end to end: the real program, headless,
// typed at as a user would, checked by its boxes and by what its snapshots
// show at each box.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/exercises/esegui.h"

namespace {

using esercizi_e2e::Cartella;
using esercizi_e2e::esegui;
using esercizi_e2e::testi_box;
using test_support::Image;
using test_support::RunResult;

constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | g << 8 | b << 16; }
constexpr std::uint32_t azzurro = rgb(150, 150, 255);
constexpr std::uint32_t nero = rgb(0, 0, 0);
constexpr std::uint32_t bianco = rgb(255, 255, 255);
constexpr std::uint32_t verde = rgb(0, 255, 0);
constexpr std::uint32_t contorno = rgb(10, 30, 1);  // the outline of every turtle figure
constexpr int R(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
constexpr int G(std::uint32_t c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int B(std::uint32_t c) { return static_cast<int>(c >> 16 & 0xFF); }

// A colour a turtle figure may hold: its outline, its ring, or its two
// random colours (every component 100 to 254). No pen colour used here is one.
bool di_figura(std::uint32_t c) {
    auto medio = [](int v) { return v >= 100 && v <= 254; };
    return c == contorno || c == rgb(200, 200, 200) || (medio(R(c)) && medio(G(c)) && medio(B(c)));
}

// Pixels that a drawing or a text put on a page of background `fondo`.
bool inchiostro(std::uint32_t c, std::uint32_t fondo) { return c != fondo && !di_figura(c); }

int conta_inchiostro(const Image& foto, std::uint32_t fondo) {
    int n = 0;
    for (std::uint32_t c : foto.pixels) n += inchiostro(c, fondo);
    return n;
}

// The window pixel of a logical point of the 800 x 600 page (its origin is
// the pixel centre 399.5, 299.5).
int px(double x) { return static_cast<int>(399.5 + x); }
int py(double y) { return static_cast<int>(299.5 - y); }

const char* const report = "ERRORI E WARNING";
const char* const troppi_hide = "Troppi messaggi \"Hide\" (\"Nascondi\") per la Tartaruga.";

struct Disegno {
    int voce;                      // item of sub-menu 3
    const char* tasti;             // typed after the item
    std::vector<std::string> box;  // the WaitESC texts in order
    std::uint32_t fondo;           // page background at the boxes
};

const std::vector<Disegno>& disegni() {
    static const std::vector<Disegno> tutti = {
        {1, "5\n", {"CIAO"}, azzurro}, {2, "", {"CIAO"}, azzurro},       {3, "", {"CIAO"}, azzurro},
        {4, "", {"CIAO"}, azzurro},    {5, "", {"CIAO"}, azzurro},       {6, "", {""}, azzurro},
        {7, "", {""}, azzurro},        {8, "", {"CIAO"}, azzurro},       {9, "", {"CIAO"}, azzurro},
        {10, "", {"CIAO"}, azzurro},   {11, "", {"RIORDINA", ""}, nero}, {12, "", {"CIAO"}, azzurro},
        {13, "", {"CIAO"}, azzurro},   {14, "", {"CIAO"}, azzurro},      {15, "", {""}, azzurro},
        {16, "", {"CIAO"}, azzurro},   {17, "", {""}, azzurro},
    };
    return tutti;
}

std::string tasti_di(const Disegno& d) { return "3\n" + std::to_string(d.voce) + "\n" + d.tasti; }

// Each drawing alone: its boxes in order, something drawn at each, the run
// back at the main menu when the input ends, and the end-of-run report only
// after the bar chart, whose two hides leave the figure hidden once too often.
TEST(TurtleDrawingsEndToEnd, EachDrawsAndShowsItsBoxes) {
    for (const Disegno& d : disegni()) {
        SCOPED_TRACE("item " + std::to_string(d.voce));
        const Cartella cartella("disegno");
        const RunResult r = esegui(tasti_di(d), cartella.str());
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(testi_box(r.err), d.box) << r.err;
        const bool con_report = d.voce == 11;
        EXPECT_EQ(r.err.find(report) != std::string::npos, con_report) << r.err;
        if (con_report) {
            EXPECT_NE(r.err.find(troppi_hide), std::string::npos) << r.err;
        }
        EXPECT_EQ(r.out, "");
        for (std::size_t k = 1; k <= d.box.size(); ++k) {
            SCOPED_TRACE("box " + std::to_string(k));
            const Image foto = cartella.foto(static_cast<int>(k));
            ASSERT_EQ(foto.width, 800);
            EXPECT_EQ(foto.at(0, 599), d.fondo);
            EXPECT_GT(conta_inchiostro(foto, d.fondo), 100);
        }
    }
}

// All seventeen in one run: the boxes in order, and after the bar chart's
// black page the main menu and every later page are light blue again.
TEST(TurtleDrawingsEndToEnd, AllSeventeenInOneRun) {
    std::string tasti;
    std::vector<std::string> box;
    std::vector<std::uint32_t> fondi;
    for (const Disegno& d : disegni()) {
        tasti += tasti_di(d);
        box.insert(box.end(), d.box.begin(), d.box.end());
        fondi.insert(fondi.end(), d.box.size(), d.fondo);
    }
    const Cartella cartella("tutti");
    const RunResult r = esegui(tasti, cartella.str());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(testi_box(r.err), box) << r.err;
    EXPECT_NE(r.err.find(troppi_hide), std::string::npos) << r.err;
    for (std::size_t k = 1; k <= fondi.size(); ++k) {
        SCOPED_TRACE("box " + std::to_string(k));
        const Image foto = cartella.foto(static_cast<int>(k));
        ASSERT_EQ(foto.width, 800);
        EXPECT_EQ(foto.at(0, 599), fondi[k - 1]);
        EXPECT_EQ(foto.at(799, 0), fondi[k - 1]);
    }
}

// The polygon starts where the reading left the turtle: on the origin's row
// (y 300), after the prompt and the echo, at the right edge of the page. Its
// first side runs straight up from there; the rest lies beyond the edge.
struct Poligono {
    const char* lati;  // what the user types
    int salita;        // rows of the first side; -1: past the top edge; 0: no side
};

TEST(TurtleDrawingsEndToEnd, PolygonOfTheSidesTyped) {
    const Poligono casi[] = {
        {"4", 125},  // a square of side 125, back at its start
        {"7", 71},   // sides of 500 / 7, back at its start
        {"1", -1},   // one side of 500
        {"0", 0},    // only the prompt and its echo
        {"-3", 0},
    };
    for (const Poligono& c : casi) {
        SCOPED_TRACE(c.lati);
        const Cartella cartella("poligono");
        const RunResult r = esegui(std::string("3\n1\n") + c.lati + "\n", cartella.str());
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(testi_box(r.err), std::vector<std::string>{"CIAO"}) << r.err;
        const Image foto = cartella.foto(1);
        ASSERT_EQ(foto.width, 800);
        int testo = 0;
        for (int y = 280; y < 300; ++y)
            for (int x = 400; x < 800; ++x) testo += inchiostro(foto.at(x, y), azzurro);
        EXPECT_GT(testo, 200) << "the prompt at the origin's row";
        // The column holding the most ink above the text row.
        int colonna = -1, massimo = 0;
        for (int x = 0; x < 800; ++x) {
            int n = 0;
            for (int y = 0; y < 280; ++y) n += inchiostro(foto.at(x, y), azzurro);
            if (n > massimo) massimo = n, colonna = x;
        }
        if (c.salita == 0) {
            EXPECT_EQ(massimo, 0) << "ink above the text row, column " << colonna;
            continue;
        }
        ASSERT_GT(colonna, 700);
        int cima = 0;
        while (cima < 300 && foto.at(colonna, cima) != bianco) ++cima;
        int fondo = cima;
        while (fondo < 300 && foto.at(colonna, fondo) == bianco) ++fondo;
        if (c.salita > 0) {
            // Within 2 rows: the next side may leave from the same column.
            EXPECT_NEAR(cima, 300 - c.salita, 2);
            // The side runs unbroken down to the figure, back at the start.
            EXPECT_EQ(foto.at(colonna, fondo), contorno) << "row " << fondo;
            EXPECT_GT(fondo, 280);
        } else {
            EXPECT_EQ(cima, 0);
            EXPECT_EQ(fondo, 300);
        }
        bool figura_al_via = false;
        for (int y = 280; y < 316; ++y)
            for (int x = 700; x < 800; ++x) figura_al_via |= foto.at(x, y) == contorno;
        EXPECT_EQ(figura_al_via, c.salita > 0);
    }
}

// Whether a pixel within `raggio` of (x, y) satisfies `va`.
template <class Pred>
bool vicino(const Image& foto, int x, int y, int raggio, Pred va) {
    for (int j = y - raggio; j <= y + raggio; ++j)
        for (int i = x - raggio; i <= x + raggio; ++i)
            if (i >= 0 && j >= 0 && i < foto.width && j < foto.height && va(foto.at(i, j))) return true;
    return false;
}

bool di_contorno(std::uint32_t c) { return c == contorno; }
bool rosso_scuro(std::uint32_t c, int massimo) { return G(c) == 0 && B(c) == 0 && R(c) <= massimo; }

// One drawing alone, with its snapshots.
struct Corsa {
    Cartella cartella;
    RunResult r;
    explicit Corsa(int voce) : cartella("voce" + std::to_string(voce)) {
        r = esegui("3\n" + std::to_string(voce) + "\n", cartella.str());
        EXPECT_EQ(r.exit_code, 0) << r.err;
    }
};

// The staircase climbs from (-300, -200) to (120, 220), the band runs from
// (-300, 0) to (200, 0): the figure stands at the end, the first stroke at the start.
TEST(TurtleDrawingsEndToEnd, StaircaseAndBandEndWhereTheyShould) {
    const struct {
        int voce;
        int inizio_x, inizio_y;  // a pixel of the first stroke
        int fine_x, fine_y;      // the end point's pixel
    } casi[] = {
        {10, px(-300), py(-195), px(120), py(220)},
        {7, px(-300 + 12.5), py(21.6), px(200), py(0)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE("item " + std::to_string(c.voce));
        const Corsa corsa(c.voce);
        const Image foto = corsa.cartella.foto(1);
        ASSERT_EQ(foto.width, 800);
        EXPECT_TRUE(vicino(foto, c.inizio_x, c.inizio_y, 1, [](std::uint32_t p) { return p == bianco; }));
        EXPECT_TRUE(vicino(foto, c.fine_x, c.fine_y, 4, di_contorno));
        // No figure anywhere else but the menu turtle's, up at the menu's input point.
        int altrove = 0;
        for (int y = 100; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                altrove += foto.at(x, y) == contorno && (std::abs(x - c.fine_x) > 16 || std::abs(y - c.fine_y) > 16);
        EXPECT_EQ(altrove, 0);
    }
}

// The turned squares are drawn with the wide pen, the figure hidden: every
// stroke crossing a row is at least 3 pixels wide, and the only figure on the
// page is the menu turtle's, up at the menu's input point.
TEST(TurtleDrawingsEndToEnd, TurnedSquaresWithTheWidePenAndNoFigure) {
    const Corsa corsa(8);
    const Image foto = corsa.cartella.foto(1);
    ASSERT_EQ(foto.width, 800);
    for (int y : {300, 350}) {
        SCOPED_TRACE("row " + std::to_string(y));
        int tratti = 0, corsa_bianca = 0;
        for (int x = 0; x <= 800; ++x) {
            if (x < 800 && foto.at(x, y) == bianco) {
                ++corsa_bianca;
            } else if (corsa_bianca > 0) {
                ++tratti;
                EXPECT_GE(corsa_bianca, 3) << "stroke at column " << x - corsa_bianca;
                corsa_bianca = 0;
            }
        }
        EXPECT_GE(tratti, 5);
    }
    int figura = 0;
    for (int y = 100; y < 600; ++y)
        for (int x = 0; x < 800; ++x) figura += foto.at(x, y) == contorno;
    EXPECT_EQ(figura, 0);
}

// Two squares in near-black reds: corners at (+-50, +-50), then on the axes at
// 70.71; the text above them.
TEST(TurtleDrawingsEndToEnd, SquareAndTurnedSquare) {
    const Corsa corsa(16);
    const Image foto = corsa.cartella.foto(1);
    ASSERT_EQ(foto.width, 800);
    auto rosso = [](std::uint32_t p) { return rosso_scuro(p, 5); };
    const double d = 100 * std::sqrt(2.0) / 2;
    const double angoli[][2] = {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}, {-d, 0}, {0, d}, {d, 0}, {0, -d}};
    for (const auto& a : angoli) {
        SCOPED_TRACE(std::to_string(a[0]) + "," + std::to_string(a[1]));
        EXPECT_TRUE(vicino(foto, px(a[0]), py(a[1]), 1, rosso));
    }
    int tratto = 0;
    for (int y = py(80); y < py(-80); ++y)
        for (int x = px(-80); x < px(80); ++x) {
            const std::uint32_t p = foto.at(x, y);
            if (!inchiostro(p, azzurro)) continue;
            ++tratto;
            EXPECT_TRUE(rosso(p)) << std::hex << p << " at " << std::dec << x << "," << y;
        }
    EXPECT_GT(tratto, 600) << "four sides of 100 pixels, four diagonal ones of 70";
    int testo = 0;
    for (int y = py(220); y < py(195); ++y)
        for (int x = px(-200); x < px(-60); ++x) testo += rosso(foto.at(x, y));
    EXPECT_GT(testo, 50) << "Sono troppo forte";
}

// The bar chart's pages: black, with the grid and the axes in green; every
// other pixel is a bar's red of 0 to 15 or a turtle figure.
TEST(TurtleDrawingsEndToEnd, BarChartOnBlackWithTheGreenGrid) {
    const Corsa corsa(11);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE("box " + std::to_string(k));
        const Image foto = corsa.cartella.foto(k);
        ASSERT_EQ(foto.width, 800);
        // The axes where no bar reaches: the y axis above the tallest bar,
        // the x axis right of the last one.
        for (int y = 10; y < py(110); ++y) EXPECT_EQ(foto.at(px(0), y), verde) << "y axis, row " << y;
        for (int x = px(310); x < 790; ++x) EXPECT_EQ(foto.at(x, py(0)), verde) << "x axis, column " << x;
        int verdi = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const std::uint32_t p = foto.at(x, y);
                verdi += p == verde;
                if (!di_figura(p) && p != verde) {
                    ASSERT_TRUE(rosso_scuro(p, 15)) << std::hex << p << " at " << std::dec << x << "," << y;
                }
            }
        EXPECT_GT(verdi, 5000) << "grid lines";
    }
}

}  // namespace
