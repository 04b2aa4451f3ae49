// Pieces of the games in process, on the headless window: the final count of
// the race, the trail game's probe at the edges, and a won dice game.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics/grwin.h"
#include "library/velta7/orologio.h"
#include "programs/exercises/esercizi.h"
#include "programs/exercises/giochi.h"
#include "tests/exercises/scritte.h"
#include "tests/turtle/sonda.h"

namespace {

// The window stays open through a case, held by a hidden turtle as the menu
// turtle holds it in the program.
class Giochi : public ::testing::Test {
protected:
    Giochi() {
        t.Hide();
        t.TempoPasso(0);
        t.ClearScreen(Azzurro);
    }
    Tartaruga t{800, 600};
};

struct Punto {
    int x, y;  // window pixel
    ColoreRGB colore;
};

struct Conteggio {
    const char* nome;
    std::vector<Punto> punti;
    char verdetto;
};

TEST_F(Giochi, FineCountsRedAndGreenInsideItsBounds) {
    const Conteggio casi[] = {
        {"empty", {}, 'p'},
        {"one red", {{400, 300, Rosso}}, 'r'},
        {"one green", {{400, 300, Verde}}, 'v'},
        {"equal counts", {{10, 10, Rosso}, {20, 20, Verde}, {30, 30, Rosso}, {40, 40, Verde}}, 'p'},
        {"nearly red is no red", {{400, 300, RossoChiaro}}, 'p'},
        {"column 0 counts", {{0, 300, Verde}}, 'v'},
        {"row 599 counts", {{400, 599, Rosso}}, 'r'},
        {"column 799 does not count", {{799, 300, Verde}}, 'p'},
        {"row 0 does not count", {{400, 0, Rosso}}, 'p'},
        {"corners", {{0, 599, Rosso}, {799, 599, Verde}, {0, 0, Verde}}, 'r'},
    };
    for (const Conteggio& c : casi) {
        SCOPED_TRACE(c.nome);
        t.ClearScreen(Azzurro);
        for (const Punto& p : c.punti) putpixel(p.x, p.y, p.colore);
        EXPECT_EQ(fine(), c.verdetto);
    }
}

struct Sonda {
    const char* nome;
    float x, y, direzione;  // where the running turtle stands and heads
    int colore;             // what the probe answers
};

TEST_F(Giochi, TheTrailProbeHitsPastEveryEdgeAlike) {
    constexpr int bianco = 0xFFFFFF;
    const Sonda casi[] = {
        {"inside, black", 0, 0, 90, 0},
        {"a white pixel ahead", 0, 100, 90, bianco},
        {"just inside the right edge", 397, 0, 0, 0},
        {"past the right edge", 398, 0, 0, -1},
        {"just inside the bottom edge", 0, -297, 270, 0},
        {"past the bottom edge", 0, -298, 270, -1},
        {"past the left edge", -398, 0, 180, -1},
        {"past the top edge", 0, 298, 90, -1},
    };
    t.ClearScreen(Nero);
    putpixel(399, 197, bianco);  // 2 units above (0, 100)
    Tartaruga giocatore(800, 600);
    giocatore.TempoPasso(0);
    for (const Sonda& c : casi) {
        SCOPED_TRACE(c.nome);
        giocatore.Su();
        giocatore.Vai(c.x, c.y);
        giocatore.Direzione(c.direzione);
        EXPECT_EQ(colTar(giocatore), c.colore);
        EXPECT_EQ(SondaTarta::ritardo(giocatore), 25) << "the probe leaves the game's pace";
    }
}

using Pixel = std::pair<int, int>;

// White pixels of the window.
std::set<Pixel> Bianchi() {
    const test_support::Image finestra = scritte::Finestra();
    std::set<Pixel> s;
    for (int y = 0; y < finestra.height; ++y)
        for (int x = 0; x < finestra.width; ++x)
            if (finestra.at(x, y) == 0xFFFFFFu) s.insert({x, y});
    return s;
}

TEST_F(Giochi, TrailRunsOnAnEmptyBoardGoOnInEveryHeading) {
    // Player 1 as the game sets it up, running 30 steps from its start in each
    // of the eight headings the turning keys give: no probe finds anything.
    // The straight runs leave the trail they always left: a 3-pixel square
    // around each end of every 1-pixel stroke, one solid band.
    for (int direzione = 0; direzione < 360; direzione += 45) {
        SCOPED_TRACE("heading " + std::to_string(direzione));
        t.ClearScreen(Nero);
        Tartaruga giocatore(800, 600);
        giocatore.TempoPasso(25);
        giocatore.UsaPennelloLargo();
        giocatore.Su();
        giocatore.Vai(150, 0);
        giocatore.Giu();
        giocatore.Direzione(static_cast<float>(direzione));
        std::set<Pixel> scia;
        auto quadrato = [&scia](const Tartaruga& g) {
            const int x = static_cast<int>(SondaTarta::px(g)), y = static_cast<int>(SondaTarta::py(g));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) scia.insert({x + dx, y + dy});
        };
        int passi = 0;
        for (; passi < 30; ++passi) {
            quadrato(giocatore);
            giocatore.A(1);
            quadrato(giocatore);
            if (colTar(giocatore) != 0) break;
        }
        EXPECT_EQ(passi, 30) << "a probe found something";
        giocatore.Hide();
        if (direzione % 90 == 0) {
            const std::set<Pixel> bianchi = Bianchi();
            EXPECT_EQ(bianchi.size(), scia.size());
            EXPECT_TRUE(bianchi == scia);
        }
    }
}

// A clock that moves on by a fixed step at every reading.
std::uint64_t passo_orologio = 0;
std::uint64_t orologio_finto = 0;
std::uint64_t OrologioFinto() { return orologio_finto += passo_orologio; }

struct Durata {
    const char* nome;
    int secondi;
    std::uint64_t passo_ms;  // of the clock per reading
    int tasti;               // key tests the race makes
    bool dischi;             // whether it paints
};

TEST_F(Giochi, TheRaceLastsItsLengthPlusOneSecondWhateverTheLength) {
    // Four readings stay within the limit in both long races: two passes.
    const Durata casi[] = {
        {"three seconds", 3, 1000, 3, true},
        {"the longest length", INT_MAX, 500'000'000'000ull, 3, true},
        {"minus one", -1, 1000, 0, false},
    };
    Tartaruga verde(800, 600), rossa(800, 600);
    for (const Durata& c : casi) {
        SCOPED_TRACE(c.nome);
        t.ClearScreen(Azzurro);
        verde.Su();
        rossa.Su();
        verde.Vai(-80, 40);
        rossa.Vai(80, 40);
        for (int i = 0; i < c.tasti; ++i) prova::digita(std::string{'\0', 68});  // F10: no key
        passo_orologio = c.passo_ms;
        orologio_finto = 0;
        velta7::imposta_orologio(OrologioFinto);
        gioco(verde, rossa, c.secondi);
        velta7::imposta_orologio(nullptr);
        int rossi = 0, verdi = 0;
        for (std::uint32_t p : scritte::Finestra().pixels) {
            rossi += p == static_cast<std::uint32_t>(static_cast<int>(Rosso));
            verdi += p == static_cast<std::uint32_t>(static_cast<int>(Verde));
        }
        EXPECT_EQ(rossi > 0, c.dischi) << rossi;
        EXPECT_EQ(verdi > 0, c.dischi) << verdi;
        EXPECT_EQ(prova::copione().in_avail(), 0) << "every key was looked at";
    }
}

struct Sterzata {
    const char* nome;
    std::string tasto;
    float verde, rossa;  // turns in degrees, anticlockwise
};

TEST_F(Giochi, TheRaceKeysSteerOneTurtleEach) {
    const Sterzata casi[] = {
        {"Left", {'\0', 75}, 30, 0},
        {"Right", {'\0', 77}, -30, 0},
        {"S", "S", 0, 30},
        {"s", "s", 0, 30},
        {"D", "D", 0, -30},
        {"d", "d", 0, -30},
        {"x", "x", 0, 0},
        {"Up", {'\0', 72}, 0, 0},
    };
    Tartaruga verde(800, 600), rossa(800, 600);
    verde.TempoPasso(0);
    rossa.TempoPasso(0);
    for (const Sterzata& c : casi) {
        SCOPED_TRACE(c.nome);
        verde.Direzione(90);
        rossa.Direzione(90);
        verde.Salta(-80, 40);
        rossa.Salta(80, 40);
        // The key, then three that give nothing, for the key tests of one
        // pass on a clock that moves a second at every reading.
        prova::digita(c.tasto + std::string{'\0', 68, '\0', 68, '\0', 68});
        passo_orologio = 1000;
        orologio_finto = 0;
        velta7::imposta_orologio(OrologioFinto);
        gioco(verde, rossa, 3);
        velta7::imposta_orologio(nullptr);
        EXPECT_NEAR(verde.Direzione(), 90 + c.verde, 1e-3);
        EXPECT_NEAR(rossa.Direzione(), 90 + c.rossa, 1e-3);
        EXPECT_EQ(prova::copione().in_avail(), 0) << "every key was looked at";
    }
}

struct Rimbalzo {
    const char* nome;
    float x, y, direzione;           // before the pass
    float x_dopo, y_dopo, dir_dopo;  // after it
};

TEST_F(Giochi, ARacingTurtleOutsideTheAreaStepsBackAndTurnsRound) {
    const Rimbalzo casi[] = {
        {"inside", 0, 0, 90, 0, 5, 90},
        {"past the right edge", 401, 0, 0, 381, 0, 180},
        {"past the top edge", 0, 301, 90, 0, 281, 270},
        {"on the right edge", 399.5f, 0, 0, 404.5f, 0, 0},
    };
    Tartaruga altra(800, 600);
    altra.TempoPasso(0);
    for (const Rimbalzo& c : casi) {
        SCOPED_TRACE(c.nome);
        Tartaruga verde(800, 600);
        verde.TempoPasso(0);
        verde.Su();
        verde.Salta(c.x, c.y);
        verde.Direzione(c.direzione);
        EtichettaTempo etichetta(verde, altra);
        PassataCorsa(verde, altra, etichetta, 0.5f);
        EXPECT_NEAR(verde.X(), c.x_dopo, 1e-3);
        EXPECT_NEAR(verde.Y(), c.y_dopo, 1e-3);
        EXPECT_NEAR(verde.Direzione(), c.dir_dopo, 1e-3);
    }
}

TEST_F(Giochi, TheTimeLabelIsTextAlone) {
    // Two passes whose turtles paint far from the label: the label's band
    // then holds the black of its text and nothing else (no line left by its
    // way back to the start).
    Tartaruga verde(800, 600), rossa(800, 600);
    for (Tartaruga* g : {&verde, &rossa}) {
        g->Hide();
        g->TempoPasso(0);
        g->Su();
    }
    verde.Vai(-100, -200);
    rossa.Vai(100, -200);
    int neri = 0;
    {
        EtichettaTempo etichetta(verde, rossa);
        PassataCorsa(verde, rossa, etichetta, 0.5f);
        PassataCorsa(verde, rossa, etichetta, 1.25f);
        neri = scritte::PixelNellaRiga(scritte::Finestra(), 270, Nero);
    }
    EXPECT_EQ(scritte::PixelNellaRiga(scritte::Finestra(), 270, Nero), 0) << "the label goes with the race";

    t.ClearScreen(Azzurro);
    Tartaruga riferimento(800, 600);
    riferimento.TempoPasso(0);
    riferimento.CambiaColorePennello(Nero);
    riferimento.Hide();
    riferimento.Su();
    riferimento.Vai(-390, 270);
    riferimento.Giu();
    riferimento << "tempo: 1.25       ";
    EXPECT_GT(neri, 0);
    EXPECT_EQ(neri, scritte::PixelNellaRiga(scritte::Finestra(), 270, Nero));
}

TEST_F(Giochi, TheTimeLabelLeavesThePageAsItWouldBeWithoutIt) {
    // Passes whose turtles paint right through the label, their figures over
    // it: once with the label where the race shows it, once with it above the
    // window, where it shows nothing. When the label goes, the two pages and
    // so their counts are the same.
    struct Pagina {
        test_support::Image finestra;
        char verdetto;
    };
    auto gara = [this](float y_etichetta) {
        t.ClearScreen(Azzurro);
        Tartaruga verde(800, 600), rossa(800, 600);
        verde.TempoPasso(20);
        rossa.TempoPasso(20);
        verde.Su();
        rossa.Su();
        verde.Vai(-395, 262);
        rossa.Vai(-250, 280);
        verde.Direzione(0);
        rossa.Direzione(180);
        {
            EtichettaTempo etichetta(verde, rossa, -390, y_etichetta);
            for (int i = 0; i < 30; ++i) PassataCorsa(verde, rossa, etichetta, 0.083f * static_cast<float>(i));
        }
        verde.Hide();
        rossa.Hide();
        return Pagina{scritte::Finestra(), fine()};
    };
    const Pagina senza = gara(470);
    const Pagina con = gara(270);
    EXPECT_GT(scritte::PixelNellaRiga(senza.finestra, 270, Rosso), 0);
    EXPECT_GT(scritte::PixelNellaRiga(senza.finestra, 270, Verde), 0);
    EXPECT_TRUE(con.finestra.pixels == senza.finestra.pixels);
    EXPECT_EQ(con.verdetto, senza.verdetto);
}

TEST_F(Giochi, AFigureOverTheTimeLabelLeavesNeitherInThePage) {
    // The green figure stands over the label's reading while it changes,
    // then goes away; when the label goes, its band is the bare page.
    Tartaruga verde(800, 600), rossa(800, 600);
    for (Tartaruga* g : {&verde, &rossa}) {
        g->TempoPasso(0);
        g->Su();
    }
    verde.Vai(-330, 265);
    rossa.Vai(100, -200);
    {
        EtichettaTempo etichetta(verde, rossa);
        for (float tempo : {0.5f, 1.25f, 2.0625f}) {
            etichetta.Lettura(tempo);
            etichetta.DaCapo();
        }
        verde.Vai(-100, -200);
        etichetta.Lettura(3.5f);
        etichetta.DaCapo();
    }
    verde.Hide();
    rossa.Hide();
    const test_support::Image finestra = scritte::Finestra();
    // The top 60 rows hold the label's band with room to spare.
    int altri = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 800; ++x)
            altri += finestra.at(x, y) != static_cast<std::uint32_t>(static_cast<int>(Azzurro));
    EXPECT_EQ(altri, 0);
}

// n presses of F10, which the window turns into no key at all.
std::string nulla(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string{'\0', 68};
    return s;
}

TEST_F(Giochi, TheRaceLastsItsLengthOnTheWindowClock) {
    // Headless, the library's clock is the virtual clock that the step waits
    // move, whatever the machine's speed: a race of 0 seconds ends at the
    // first test past one second of it. Before the stopwatch starts, the two
    // pen colours wait 40 ms; a pass waits 80 (two steps, two colours).
    Tartaruga verde(800, 600), rossa(800, 600);
    verde.TempoPasso(20);
    rossa.TempoPasso(20);
    verde.Su();
    rossa.Su();
    verde.Vai(-80, 40);
    rossa.Vai(80, 40);
    prova::digita(nulla(20000));
    const std::uint64_t inizio = prova::adesso();
    gioco(verde, rossa, 0);
    const std::uint64_t durata = prova::adesso() - inizio;
    prova::copione().str("");
    EXPECT_GT(durata, 40u + 1000u);
    EXPECT_LE(durata, 40u + 1000u + 80u);
}

TEST_F(Giochi, TheRightSumWinsOnTheSixthRow) {
    const unsigned seme = 12345;
    std::srand(seme);
    int somma = 0;
    {
        Tartaruga come_il_gioco(800, 600);  // its figure's colours draw two numbers first
        somma = std::rand() % 6 + 1;
        somma += std::rand() % 6 + 1;
    }
    std::srand(seme);
    prova::digita(std::to_string(somma) + "\n");
    main12();
    const test_support::Image finestra = scritte::Finestra();
    const std::string s = std::to_string(somma);
    EXPECT_TRUE(scritte::Mostra(finestra, Azzurro, Bianco, {-320, 120, "Bravo Hai vinto" + s}));
    EXPECT_TRUE(scritte::Mostra(finestra, Azzurro, Bianco, {-320, 220, "Inserisci il numero che pensi che esca " + s}));
}

}  // namespace
