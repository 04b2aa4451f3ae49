// Push buttons: their size and labels, their look in each state, the
// background they save and put back, the figures around their drawings, the
// mouse tests, and the buttons that do not fit on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "library/velta7/ERRORE_interno.h"
#include "tests/support/registro_pulito.h"
#include "tests/turtle/sonda.h"

struct SondaBottone {
    static int x1(const Bottone& b) { return b.x1; }
    static int y1(const Bottone& b) { return b.y1; }
    static int x2(const Bottone& b) { return b.x2; }
    static int y2(const Bottone& b) { return b.y2; }
    static int nEtichette(const Bottone& b) { return b.nEtichette; }
    static int dueEtichette(const Bottone& b) { return b.dueEtichette; }
    static int dxTesto(const Bottone& b) { return b.dxTesto; }
    static int dyTesto(const Bottone& b) { return b.dyTesto; }
    static int id(const Bottone& b) { return b.id; }
    static int coloreTesto(const Bottone& b) { return b.coloreTesto; }
    static std::string etichetta(const Bottone& b) { return b.etichetta ? b.etichetta : "(none)"; }
};

using namespace prova;

namespace {

static_assert(!std::is_copy_constructible<Bottone>::value, "a button owns its pixels and is never copied");
static_assert(!std::is_copy_assignable<Bottone>::value, "a button owns its pixels and is never assigned");

// The top-left corner used below: logical (-300, 200) is pixel (99, 99) in a new 800 x 600 window.
constexpr float xb = -300, yb = 200;
constexpr int px1 = 99, py1 = 99;

int larghezza(const char* s) { return textwidth(s); }
int altezza() { return textheight("X"); }

// The pixels of a box, column by column.
std::vector<int> pixel_di(int x0, int y0, int x1, int y1) {
    std::vector<int> p;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) p.push_back(getpixel(x, y));
    return p;
}

// A background of many colours over the box, so that every pixel put back is checked.
void dipingi_motivo(int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            putpixel(x, y, RGB(static_cast<char>(x * 7), static_cast<char>(y * 13), static_cast<char>(x + y)));
}

void muovi_mouse(platform::MouseKind tipo, int x, int y) {
    platform::post_mouse(grwin::hWnd, tipo, x, y);
    GR_delay(1);
}

TEST(Bottone, MadeBeforeAnyTurtleOpensAnEightHundredBySixHundredWindow) {
    ASSERT_EQ(Grafica::IstanzeGrafiche, 0);
    {
        Bottone b(0, 0, Blu, "OK", 0, 0);
        EXPECT_EQ(Grafica::IstanzeGrafiche, 1);
        EXPECT_EQ(getmaxx(), 799);
        EXPECT_EQ(getmaxy(), 599);
        Bottone c(50, 50, Rosso, nullptr, 0, 0);
        EXPECT_EQ(SondaBottone::id(c), SondaBottone::id(b) + 1);
        EXPECT_EQ(Bottone::cntID, SondaBottone::id(c));
    }
    EXPECT_EQ(Grafica::IstanzeGrafiche, 0);
}

TEST(Bottone, SizeAndLabelsFollowTheText) {
    Tartaruga t(800, 600);
    struct Caso {
        const char* testo;
        float w, h;          // sizes asked for
        int dx, dy;          // x2 - x1 and y2 - y1 expected
        int etichette, due;  // nEtichette, dueEtichette
        const char* prima;   // the label drawn in state 0
        int colore;          // the label colour
    };
    const int h = altezza(), h25 = static_cast<int>(2.5f * h);
    const int bianco = packed(Bianco);
    // A run of digits far past the int range saturates; the prefix is still @C and two digits.
    const std::string zeri(29, '0'), lunga = "@C1" + zeri + " x", resto = zeri.substr(1) + " x";
    const Caso casi[] = {
        {"OK", 0, 0, larghezza("OK") + 20, h25, 1, 0, "OK", bianco},
        {nullptr, 0, 0, 32, 32, 1, 0, "(none)", bianco},
        {"", 3, -3, 32, 32, 1, 0, "(none)", bianco},
        {"OK", 100, 40, 100, 40, 1, 0, "OK", bianco},
        {"OK", -100, -40, 100, 40, 1, 0, "OK", bianco},
        {"Si\nNo", 0, 0, larghezza("Si") + 20, h25, 2, 0, "Si", bianco},
        {"Si\nNo\n", 0, 0, larghezza("Si") + 20, h25, 2, 1, "Si", bianco},
        {"a\nbbbbbb\nc", 0, 0, larghezza("bbbbbb") + 20, h25, 3, 0, "a", bianco},
        {"a\nb\nc\n", 0, 0, larghezza("a") + 20, h25, 3, 0, "a", bianco},
        {"\n", 0, 0, 20, h25, 1, 0, "", bianco},
        {"@C5 parola", 0, 0, larghezza("@C5 parola") + 20, h25, 1, 0, "parola", 5},
        {"@C12parola", 0, 0, larghezza("@C12parola") + 20, h25, 1, 0, "parola", 12},
        {"@C123", 0, 0, larghezza("@C123") + 20, h25, 1, 0, "3", 123},
        {lunga.c_str(), 0, 0, larghezza(lunga.c_str()) + 20, h25, 1, 0, resto.c_str(), 0xFFFFFF},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo ? c.testo : "null");
        Bottone b(xb, yb, Blu, c.testo, c.w, c.h);
        EXPECT_EQ(SondaBottone::x1(b), px1);
        EXPECT_EQ(SondaBottone::y1(b), py1);
        EXPECT_EQ(SondaBottone::x2(b) - SondaBottone::x1(b), c.dx);
        EXPECT_EQ(SondaBottone::y2(b) - SondaBottone::y1(b), c.dy);
        EXPECT_EQ(SondaBottone::nEtichette(b), c.etichette);
        EXPECT_EQ(SondaBottone::dueEtichette(b), c.due);
        EXPECT_EQ(SondaBottone::etichetta(b), c.prima);
        EXPECT_EQ(SondaBottone::coloreTesto(b) & 0xFFFFFF, c.colore);
        EXPECT_EQ(SondaBottone::dyTesto(b), (c.dy - h) / 2 + 1);
        if (c.testo && *c.testo) {
            const int dx = (c.dx - larghezza(c.prima)) / 2;
            EXPECT_EQ(SondaBottone::dxTesto(b), dx > 0 ? dx : 4);
        }
        EXPECT_EQ(b.Stato(), 0);
    }
}

TEST(Bottone, SizesFollowTheScale) {
    Tartaruga t(800, 600);
    Grafica::FinestraVisibile(-10, 10, 10, -10);  // 39.95 pixels per unit in x, 29.95 in y
    {
        Bottone b(-5, 5, Blu, "OK", 2, 2);
        EXPECT_EQ(SondaBottone::x1(b), static_cast<int>(-5 * Grafica::ScalX + Grafica::CentrX));
        EXPECT_EQ(SondaBottone::x2(b) - SondaBottone::x1(b), 79);
        EXPECT_EQ(SondaBottone::y2(b) - SondaBottone::y1(b), 59);
    }
    Grafica::CentrX = 399.5f;
    Grafica::CentrY = 299.5f;
    Grafica::ScalX = Grafica::ScalY = 1;
}

// The look of a button with a red face at (99, 99), 100 x 40.
class BottoneAspetto : public ::testing::Test {
protected:
    void SetUp() override { t.TempoPasso(0); }
    static int conta(int c) { return conta_pixel(px1, py1, px1 + 100, py1 + 40, c); }
    Tartaruga t{800, 600};
};

TEST_F(BottoneAspetto, FaceOutlineBevelsAndShadowedLabel) {
    Bottone b(xb, yb, Rosso, "@C99 Vai", 100, 40);  // label in (99, 0, 0)
    EXPECT_EQ(getpixel(px1 + 1, py1 + 1), packed(Rosso));
    EXPECT_EQ(getpixel(px1 + 97, py1 + 37), packed(Rosso));
    for (int x : {px1, px1 + 50, px1 + 100}) {
        EXPECT_EQ(getpixel(x, py1), packed(GrigioChiaro));
        EXPECT_EQ(getpixel(x, py1 + 40), packed(GrigioChiaro));
    }
    EXPECT_EQ(getpixel(px1 + 50, py1 + 2), packed(Bianco));
    EXPECT_EQ(getpixel(px1 + 2, py1 + 20), packed(Bianco));
    EXPECT_EQ(getpixel(px1 + 50, py1 + 38), packed(GrigioScuro));
    EXPECT_EQ(getpixel(px1 + 98, py1 + 20), packed(GrigioScuro));
    EXPECT_EQ(SondaBottone::etichetta(b), "Vai");
    EXPECT_GT(conta(99), 10);
    EXPECT_GT(conta(packed(Nero)), 10);
    // The label lies where its offsets put it: nothing of it left of x1 + dxTesto.
    const int sx = px1 + SondaBottone::dxTesto(b);
    EXPECT_EQ(conta_pixel(px1 + 3, py1 + 3, sx - 1, py1 + 37, 99), 0);
    EXPECT_GT(conta_pixel(sx, py1 + 3, px1 + 97, py1 + 37, 99), 0);
    // The shadow lies one pixel right of and below the label, which covers it:
    // up and left of every black pixel lies a pixel of the label.
    for (int x = px1 + 3; x <= px1 + 97; ++x)
        for (int y = py1 + 3; y <= py1 + 37; ++y)
            if (getpixel(x, y) == packed(Nero)) {
                EXPECT_EQ(getpixel(x - 1, y - 1), 99) << x << ", " << y;
            }
}

TEST_F(BottoneAspetto, StatesSelectLabelsAndTheBrighterFace) {
    struct Caso {
        const char* testo;
        unsigned n;
        int stato;
        const char* etichetta;
        bool piu_chiara;  // drawn with the brighter face
    };
    const Caso casi[] = {
        {"Si\nNo", 1, 1, "No", true},    {"Si\nNo", 3, 1, "No", true},  {"Si\nNo", 2, 0, "Si", false},
        {"Si\nNo\n", 1, 1, "No", false}, {"a\nb\nc", 1, 1, "b", false}, {"a\nb\nc", 2, 2, "c", false},
        {"a\nb\nc", 5, 2, "c", false},   {"Uno", 7, 0, "Uno", false},   {nullptr, 4, 0, "(none)", false},
    };
    const int chiara = packed(Rosso + Grigio);
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << (c.testo ? c.testo : "null") << " state " << c.n);
        Bottone b(xb, yb, Rosso, c.testo, 100, 40);
        b.Stato(c.n);
        EXPECT_EQ(b.Stato(), c.stato);
        EXPECT_EQ(SondaBottone::etichetta(b), c.etichetta);
        EXPECT_EQ(getpixel(px1 + 1, py1 + 1), c.piu_chiara ? chiara : packed(Rosso));
        // The changed look outlines in the face colour.
        EXPECT_EQ(getpixel(px1 + 50, py1), c.piu_chiara ? packed(Rosso) : packed(GrigioChiaro));
        b.Stato(0);
        EXPECT_EQ(getpixel(px1 + 1, py1 + 1), packed(Rosso));
    }
}

TEST_F(BottoneAspetto, ATransparentFaceShowsTheSavedBackground) {
    dipingi_motivo(px1, py1, px1 + 100, py1 + 40);
    const int sotto = getpixel(px1 + 1, py1 + 1);
    Bottone b(xb, yb, Trasparente, "Si\nNo", 100, 40);
    EXPECT_EQ(getpixel(px1 + 1, py1 + 1), sotto);
    b.Stato(1);
    EXPECT_EQ(getpixel(px1 + 1, py1 + 1), sotto);
}

TEST_F(BottoneAspetto, DestructionRestoresThePatternExactlyAndTheTextStyle) {
    // The turtle's last step leaves the window's lines thin or 3 pixels wide;
    // a wide outline reaches a pixel past the button, and that comes back too.
    for (bool largo : {false, true}) {
        SCOPED_TRACE(largo ? "after a wide-pen step" : "after a thin-pen step");
        if (largo) t.UsaPennelloLargo();
        t.Su();
        t.Salta(0, 0);
        dipingi_motivo(px1 - 5, py1 - 5, px1 + 105, py1 + 45);
        const std::vector<int> prima = pixel_di(px1 - 5, py1 - 5, px1 + 105, py1 + 45);
        {
            Bottone b(xb, yb, Rosso, "Si\nNo", 100, 40);
            b.Stato(1);
            settextstyle(3, 1, 5);
        }
        EXPECT_EQ(pixel_di(px1 - 5, py1 - 5, px1 + 105, py1 + 45), prima);
        EXPECT_EQ(stile_testo(), std::make_tuple(1, 0, 1));
    }
}

// The line settings in force, as a tuple.
std::tuple<int, unsigned, int> linee_ora() {
    linesettingstype l{};
    getlinesettings(&l);
    return std::make_tuple(l.linestyle, l.upattern, l.thickness);
}

TEST_F(BottoneAspetto, TheNormalLookKeepsTheCallersLinesTheChangedLookSetsThemSolidAndThin) {
    const struct {
        const char* nome;
        int stile;
        unsigned motivo;
        int spessore;
    } casi[] = {
        {"solid", 0, 0, 1},          {"dotted", 1, 0, 1},     {"dashed", 3, 0, 1},
        {"user bits", 4, 0x3333, 1}, {"solid wide", 0, 0, 3}, {"dashed wide", 3, 0, 3},
    };
    const int bx1 = px1 - 4, by1 = py1 - 4, bx2 = px1 + 104, by2 = py1 + 44;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto linee = std::make_tuple(c.stile, c.motivo, c.spessore);
        // The normal look drawn step by step, in the caller's lines.
        dipingi_motivo(bx1, by1, bx2, by2);
        setlinestyle(c.stile, c.motivo, c.spessore);
        setfillstyle(1, Rosso);
        bar(px1, py1, px1 + 100, py1 + 40);
        setcolor(GrigioChiaro);
        rectangle(px1, py1, px1 + 100, py1 + 40);
        const int lx = px1 + (100 - larghezza("Vai")) / 2, ly = py1 + (40 - altezza()) / 2 + 1;
        setcolor(Nero);
        outtextxy(lx + 1, ly + 1, "Vai");
        setcolor(Bianco);
        outtextxy(lx, ly, "Vai");
        setcolor(Bianco);
        line(px1 + 2, py1 + 2, px1 + 97, py1 + 2);
        line(px1 + 2, py1 + 3, px1 + 2, py1 + 37);
        setcolor(GrigioScuro);
        line(px1 + 2, py1 + 38, px1 + 98, py1 + 38);
        line(px1 + 98, py1 + 38, px1 + 98, py1 + 3);
        const std::vector<int> atteso = pixel_di(bx1, by1, bx2, by2);

        dipingi_motivo(bx1, by1, bx2, by2);
        const std::vector<int> prima = pixel_di(bx1, by1, bx2, by2);
        {
            Bottone b(xb, yb, Rosso, "Vai\nNo", 100, 40);
            EXPECT_EQ(pixel_di(bx1, by1, bx2, by2), atteso) << "the look";
            EXPECT_EQ(linee_ora(), linee) << "after the normal look";
            b.Stato(1);
            EXPECT_EQ(linee_ora(), std::make_tuple(0, 0u, 1)) << "after the changed look";
            b.Stato(0);
            EXPECT_EQ(linee_ora(), std::make_tuple(0, 0u, 1)) << "the normal look again";
        }
        EXPECT_EQ(linee_ora(), std::make_tuple(0, 0u, 1)) << "after the destruction";
        EXPECT_EQ(pixel_di(bx1, by1, bx2, by2), prima) << "the background back";
    }
    setlinestyle(0, 0, 1);
}

TEST_F(BottoneAspetto, ALabelWiderThanItsButtonSpillsAndComesBackWhereNothingWasDrawnSince) {
    const struct {
        const char* testo;
        float w, h;
        unsigned stato;   // the state shown last
        int orizz, vert;  // the text justification
        bool ridisegna;   // the button drawn again after the caller's drawing
    } casi[] = {
        {"Una etichetta lunga", 30, 20, 0, 0, 2, false},
        {"OK", 4, 4, 0, 0, 2, false},
        {"Si\nUna etichetta lunga", 30, 20, 1, 0, 2, false},    // the changed look
        {"Si\nUna etichetta lunga\n", 30, 20, 1, 0, 2, false},  // the normal look of state 1
        {"a\nUna etichetta lunga\nOK", 30, 20, 1, 0, 2, false},
        // Two labels alike in two colours: the second drawn over the first's spill.
        {"@C99Una etichetta lunga\n@C16711680Una etichetta lunga\n", 30, 20, 1, 0, 2, false},
        {"Una etichetta lunga", 30, 20, 0, 1, 1, false},  // centred on the point
        {"Una etichetta lunga", 30, 20, 0, 2, 0, false},  // right and bottom
        {"Una etichetta lunga", 30, 20, 0, 0, 2, true},
        {"Si\nUna etichetta lunga", 30, 20, 1, 0, 2, true},
    };
    const int bx1 = 0, by1 = py1 - 40, bx2 = px1 + 300, by2 = py1 + 60;
    const auto indice = [&](int x, int y) { return static_cast<std::size_t>((x - bx1) * (by2 - by1 + 1) + y - by1); };
    const int segno = 0x123456;  // not a colour of the pattern
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message()
                     << c.testo << " " << c.w << " x " << c.h << " state " << c.stato << " justified " << c.orizz
                     << ", " << c.vert << (c.ridisegna ? " drawn again" : ""));
        settextjustify(c.orizz, c.vert);
        dipingi_motivo(bx1, by1, bx2, by2);
        const std::vector<int> prima = pixel_di(bx1, by1, bx2, by2);
        std::vector<int> atteso = prima;
        {
            Bottone b(xb, yb, Blu, c.testo, c.w, c.h);
            b.Stato(c.stato);
            const int x2 = SondaBottone::x2(b), y2 = SondaBottone::y2(b);
            const auto fuori = [&](int x, int y) { return !(px1 <= x && x <= x2 && py1 <= y && y <= y2); };
            // The label is drawn whole, past the button's edges. The caller
            // then draws over every pixel outside the button that it left
            // alone, which must stay as the caller left them, and lays a red
            // bar across the spill, which must stay whole.
            int alto = by2, basso = by1;
            for (int x = bx1; x <= bx2; ++x)
                for (int y = by1; y <= by2; ++y) {
                    if (!fuori(x, y)) continue;
                    if (getpixel(x, y) != prima[indice(x, y)]) {
                        alto = std::min(alto, y);
                        basso = std::max(basso, y);
                    } else {
                        putpixel(x, y, segno);
                        atteso[indice(x, y)] = segno;
                    }
                }
            ASSERT_LE(alto, basso) << "the label spills";
            const int meta = (alto + basso) / 2;
            int sulla_macchia = 0;
            for (int x = bx1; x <= bx2; ++x)
                for (int y = meta - 1; y <= meta + 1; ++y)
                    if (fuori(x, y)) {
                        sulla_macchia += atteso[indice(x, y)] != segno;
                        atteso[indice(x, y)] = packed(Rosso);
                    }
            EXPECT_GT(sulla_macchia, 0) << "the bar crosses the spill";
            setfillstyle(1, Rosso);
            bar(bx1, meta - 1, bx2 + 1, meta + 2);  // the right column and the bottom row left out
            if (c.ridisegna) b.Stato(c.stato);
        }
        EXPECT_EQ(pixel_di(bx1, by1, bx2, by2), atteso);
    }
    settextjustify(0, 2);
}

TEST_F(BottoneAspetto, ATurtleFigureOverTheButtonSurvivesItsDrawingAndRemoval) {
    t.Su();
    t.Salta(xb + 20, yb - 10);  // the figure covers pixels 112..127 x 94..109
    const int fx = SondaTarta::xSinistra(SondaTarta::figura(t)), fy = SondaTarta::yAlto(SondaTarta::figura(t));
    const std::vector<int> con_figura = pixel_di(fx, fy, fx + 15, fy + 15);
    t.Hide();
    const std::vector<int> senza = pixel_di(fx, fy, fx + 15, fy + 15);
    t.Show();
    {
        Bottone b(xb, yb, Rosso, "Vai", 100, 40);
        EXPECT_TRUE(SondaTarta::figura(t).Visibile());
        const std::vector<int> sopra = pixel_di(fx, fy, fx + 15, fy + 15);
        t.Hide();
        const std::vector<int> bottone = pixel_di(fx, fy, fx + 15, fy + 15);
        t.Show();
        for (std::size_t i = 0; i < sopra.size(); ++i) {
            SCOPED_TRACE(i);
            // The figure's own pixels are drawn over the button, the others show the button.
            EXPECT_EQ(sopra[i], con_figura[i] != senza[i] ? con_figura[i] : bottone[i]);
        }
        EXPECT_EQ(getpixel(px1 + 60, py1 + 39), packed(Rosso));
    }
    EXPECT_EQ(pixel_di(fx, fy, fx + 15, fy + 15), con_figura);
    // The figure saved the restored background, not the button.
    t.Salta(0, 0);
    EXPECT_EQ(conta_pixel(fx, fy, fx + 15, fy + 15, grigio), 256);
}

TEST(BottoneMouse, OnTheButtonIsInclusiveOfEveryEdgeAndWaitsOnlyThere) {
    Bottone b(xb, yb, Blu, "OK", 100, 40);  // pixels 99..199 x 99..139
    const struct {
        int x, y;
        bool sopra;
    } casi[] = {
        {99, 99, true},   {199, 139, true},  {99, 139, true},  {199, 99, true},   {150, 120, true},
        {98, 120, false}, {200, 120, false}, {150, 98, false}, {150, 140, false}, {0, 0, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        muovi_mouse(platform::MouseKind::Move, c.x, c.y);
        std::uint64_t t0 = adesso();
        EXPECT_EQ(b.MouseSopra(), c.sopra);
        EXPECT_EQ(adesso() - t0, c.sopra ? 100u : 0u);
        t0 = adesso();
        EXPECT_EQ(b.Premuto(), 0) << "no press is waiting";
        EXPECT_EQ(adesso() - t0, c.sopra ? 100u : 0u);
    }
    EXPECT_EQ(b.PremutoeRilasciato(), 0);
}

TEST(BottoneMouse, APressIsAnsweredOnceAndOnlyByTheButtonUnderIt) {
    Bottone a(xb, yb, Blu, "A", 100, 40), b(xb + 200, yb, Blu, "B", 100, 40);
    muovi_mouse(platform::MouseKind::LeftDown, 350, 120);  // on b
    EXPECT_EQ(a.Premuto(), 0);
    EXPECT_TRUE(ismouseclick(0x201)) << "a press elsewhere is left for the other buttons";
    EXPECT_EQ(b.Premuto(), 1);
    EXPECT_EQ(b.Premuto(), 0) << "one press, one answer";
    EXPECT_TRUE(b.MouseSopra());
    // A press of another button is no press.
    muovi_mouse(platform::MouseKind::RightDown, 350, 120);
    EXPECT_EQ(b.Premuto(), 0);
}

TEST(BottoneMouse, OnlyAPressMadeOnTheButtonCounts) {
    Bottone b(xb, yb, Blu, "OK", 100, 40);  // pixels 99..199 x 99..139
    // Pressed elsewhere, then the pointer moved onto the button: no press of it.
    muovi_mouse(platform::MouseKind::LeftDown, 10, 10);
    muovi_mouse(platform::MouseKind::Move, 150, 120);
    EXPECT_EQ(b.Premuto(), 0);
    EXPECT_TRUE(ismouseclick(0x201)) << "the press is left waiting";
    EXPECT_TRUE(b.MouseSopra());
    clearmouseclick(0x201);
    // Pressed on the button, then the pointer moved off it: the press counts, once.
    muovi_mouse(platform::MouseKind::LeftDown, 199, 139);
    muovi_mouse(platform::MouseKind::Move, 10, 10);
    const std::uint64_t t0 = adesso();
    EXPECT_EQ(b.Premuto(), 1);
    EXPECT_EQ(adesso() - t0, 100u);
    EXPECT_FALSE(ismouseclick(0x201));
    EXPECT_EQ(b.Premuto(), 0);
}

TEST(BottoneSuono, ClickSetsAndNoClickClearsTheFlag) {
    EXPECT_TRUE(Bottone::suono);
    Bottone::NoClick();
    EXPECT_FALSE(Bottone::suono);
    Bottone::Click();
    EXPECT_TRUE(Bottone::suono);
}

TEST(Immagine, PutAndGetWalkColumnsThenRows) {
    Tartaruga t(800, 600);
    const int pixel[6] = {1, 2, 3, 4, 5, 6};
    putimage(10, 20, 11, 22, pixel);
    EXPECT_EQ(getpixel(10, 20), 1);
    EXPECT_EQ(getpixel(10, 22), 3);
    EXPECT_EQ(getpixel(11, 20), 4);
    EXPECT_EQ(getpixel(11, 22), 6);
    int letti[6] = {};
    getimage(10, 20, 11, 22, letti);
    EXPECT_EQ(std::vector<int>(letti, letti + 6), std::vector<int>(pixel, pixel + 6));
    // An empty rectangle touches neither the window nor the array.
    int nessuno[1] = {-7};
    getimage(11, 20, 10, 22, nessuno);
    getimage(10, 22, 10, 20, nessuno);
    putimage(11, 20, 10, 22, nessuno);
    EXPECT_EQ(nessuno[0], -7);
    EXPECT_EQ(getpixel(10, 20), 1);
}

// Buttons made on a new 800 x 600 window with errors turned into exceptions.
class BottoneLimiti : public RegistroPulito {
protected:
    void SetUp() override {
        RegistroPulito::SetUp();
        RegistroInterno::errori_come_eccezioni(true);
    }
    Tartaruga t{800, 600};
};

TEST_F(BottoneLimiti, AButtonMustLieWhollyInsideTheFrame) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // A 32 x 32 button without text; pixel x = trunc(x + 399.5), y = trunc(299.5 - y).
    const struct {
        float x, y, w, h;
        bool entra;
    } casi[] = {
        {367.5f, 0, 32, 32, true},        // right edge on column 799
        {368.5f, 0, 32, 32, false},       // column 800
        {390, 0, 20, 20, false},          // the right edge past the frame
        {0, -267.5f, 32, 32, true},       // bottom edge on row 599
        {0, -268.5f, 32, 32, false},      // row 600
        {-399.5f, 299.5f, 32, 32, true},  // top-left corner on pixel (0, 0)
        {-400, 0, 32, 32, true},          // -0.5 truncates to column 0
        {-400.5f, 0, 32, 32, false},      // column -1
        {0, 300.5f, 32, 32, false},       // row -1
        // Edges that are not finite or do not fit an int lie off the screen.
        {nan, 0, 32, 32, false},
        {inf, 0, 32, 32, false},
        {-inf, 0, 32, 32, false},
        {1e12f, 0, 32, 32, false},
        {-1e12f, 0, 32, 32, false},
        {0, nan, 32, 32, false},
        {0, 1e12f, 32, 32, false},
        {0, 0, nan, 32, false},
        {0, 0, inf, 32, false},
        {0, 0, 1e12f, 32, false},
        {0, 0, 32, nan, false},
        {0, 0, 32, -inf, false},
        {0, 0, 32, 1e12f, false},
    };
    const int istanze = Grafica::IstanzeGrafiche;
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " size " << c.w << " x " << c.h);
        try {
            Bottone b(c.x, c.y, Blu, nullptr, c.w, c.h);
            EXPECT_TRUE(c.entra);
            EXPECT_LE(SondaBottone::x2(b), 799);
            EXPECT_LE(SondaBottone::y2(b), 599);
        } catch (const ErroreIntercettato& e) {
            EXPECT_FALSE(c.entra);
            EXPECT_EQ(e.testo, "E Bottone fuori dai limiti dello schermo");
        }
        EXPECT_EQ(Grafica::IstanzeGrafiche, istanze);
    }
}

TEST(BottoneDeathTest, AButtonPastTheRightEdgeEndsTheProgram) {
    Tartaruga t(800, 600);
    EXPECT_EXIT(
        Bottone(390, 0, Blu, "OK", 20, 20), [](int status) { return WIFEXITED(status); },
        "Bottone fuori dai limiti dello schermo");
}

}  // namespace
