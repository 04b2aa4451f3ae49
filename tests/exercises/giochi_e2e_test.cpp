// The games of sub-menu 4 end to end: the real program, headless, on a key
// script. The script is read one key at a time whenever the program looks for
// a key, and its end ends the run; so a running turtle takes one step per key
// that the window turns into nothing (F10), and a script that should let a
// turtle run on is padded with such keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/grwin.h"
#include "library/velta7.h"
#include "tests/exercises/scritte.h"
#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using scritte::Testo;
using test_support::Image;
using test_support::RunResult;

const std::string su{'\0', 72};
const std::string sinistra{'\0', 75};
const std::string destra{'\0', 77};

// n presses of F10, which the window turns into no key at all.
std::string nulla(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string{'\0', 68};
    return s;
}

std::size_t conta(const std::string& testo, const std::string& pezzo) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = testo.find(pezzo, at)) != std::string::npos; at += pezzo.size()) ++n;
    return n;
}

// One run with its snapshot folder, removed afterwards.
class Partita : public ::testing::Test {
protected:
    RunResult gioca(const std::string& tasti) {
        cartella.clear();
        return test_support::run_program(EXERCISES_PROGRAM, {}, tasti,
                                         {{"VELTA_HEADLESS", "1"}, {"VELTA_SNAPSHOTS", cartella.str()}});
    }
    fs::path file(int n) const {
        char nome[16];
        std::snprintf(nome, sizeof nome, "%03d.png", n);
        return cartella / nome;
    }
    Image istantanea(int n) const { return test_support::read_png(file(n).string()); }

    const test_support::ScratchFolder cartella{"giochi"};
};

// ---- Dice --------------------------------------------------------------------------

TEST_F(Partita, DiceGuessesThatCannotWinShowTheLossAndTheSumAfterTheEcho) {
    for (const char* ipotesi : {"0", "13"}) {
        SCOPED_TRACE(ipotesi);
        const RunResult r = gioca(std::string("4\n1\n") + ipotesi + "\n");
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(conta(r.err, "WaitESC\nCIAO\n"), 1u) << r.err;
        EXPECT_EQ(r.err.find("ERRORI E WARNING"), std::string::npos) << r.err;
        const Image finestra = istantanea(1);
        std::vector<Testo> righe;
        for (int somma = 2; somma <= 12; ++somma)
            righe.push_back({-320, 220,
                             std::string("Inserisci il numero che pensi che esca ") + ipotesi +
                                 " Non hai indovinato la somma dei dadi e' " + std::to_string(somma)});
        EXPECT_TRUE(scritte::MostraInUno(finestra, Azzurro, Bianco, righe));
        EXPECT_EQ(scritte::PixelNellaRiga(finestra, 120, Bianco), 0) << "nothing on the winner's row";
    }
}

// ---- Trail game ----------------------------------------------------------------------

struct Scia {
    const char* nome;
    std::string tasti;           // after "4", "2"
    std::vector<Testo> perdita;  // where the loss text may stand; exactly one must match
    bool fermo2;                 // player 2 never moves
};

std::vector<Testo> lungo_x(const char* testo, float y, float x0, float x1, float passo) {
    std::vector<Testo> v;
    for (float x = x0; x >= x1; x -= passo) v.push_back({x, y, testo});
    return v;
}

std::vector<Testo> lungo_y(const char* testo, float x, float y0, float y1, float passo) {
    std::vector<Testo> v;
    for (float y = y0; y <= y1; y += passo) v.push_back({x, y, testo});
    return v;
}

// At the height of each running step k from k0 to k1 on a diagonal.
std::vector<Testo> diagonale(const char* testo, float x, int k0, int k1) {
    std::vector<Testo> v;
    for (int k = k0; k <= k1; ++k) v.push_back({x, 3 * k * 0.70710678f, testo});
    return v;
}

// Width and height of a text as turtles write it, in logical units.
void misura(const char* testo, float& larghezza, float& altezza) {
    Tartaruga t(800, 600);
    t.Hide();
    settextstyle(1, 0, 1);
    larghezza = static_cast<float>(textwidth(testo));
    altezza = static_cast<float>(textheight(testo));
}

TEST_F(Partita, TrailGameEndsWithTheLossTextOfWhoeverRanIntoSomething) {
    const char* perso1 = "hai Perso giocatore 1!!!";
    const char* perso2 = "Hai perso giocatore 2!!!";
    float w = 0, h = 0;
    misura(perso1, w, h);
    // Player 1 starts at (150, 0), player 2 at (-150, 0), both facing up; a
    // running step goes 3 units on (1 drawn, 2 jumped over).
    const Scia casi[] = {
        {"up to the top edge", su + nulla(400), {{150, 299.5f - h, perso1}}, true},
        {"right to the right edge", destra + destra + su + nulla(400), {{399.5f - w, 0, perso1}}, true},
        // 45 degrees: the trail's own end is behind the probe, and the run
        // goes on to the edge (3 sin 45 units up a step).
        {"up and right to the right edge", destra + su + nulla(400), diagonale(perso1, 399.5f - w, 100, 130), true},
        {"left into player 2's figure", sinistra + sinistra + su + nulla(400), lungo_x(perso1, 0, -120, -150, 3), true},
        // Player 1 runs 20 steps up, turns west and passes above player 2,
        // then player 2 runs up into that trail.
        {"player 2 into player 1's trail", su + nulla(20) + sinistra + sinistra + su + nulla(115) + "8" + nulla(400),
         lungo_y(perso2, -150, 48, 63, 3), false},
        // 8 and 6 fold into one code that matches no key: nothing moves, and
        // player 1 is the one who runs and loses.
        {"8 and 6 together", "86" + su + nulla(400), {{150, 299.5f - h, perso1}}, true},
    };
    for (const Scia& c : casi) {
        SCOPED_TRACE(c.nome);
        const RunResult r = gioca("4\n2\n" + c.tasti);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(conta(r.err, "WaitESC\n\n"), 1u) << r.err;
        EXPECT_EQ(r.err.find("ERRORI E WARNING"), std::string::npos) << r.err;
        const Image finestra = istantanea(1);
        EXPECT_TRUE(scritte::MostraInUno(finestra, Nero, Bianco, c.perdita, true));
        if (c.fermo2) {
            // No trail in player 2's column above its figure.
            int scia2 = 0;
            for (int y = 0; y < 270; ++y) scia2 += finestra.at(249, y) == 0xFFFFFFu;
            EXPECT_EQ(scia2, 0);
        }
    }
}

TEST_F(Partita, TrailGameLeftWaitingForAKeyEndsWhenTheInputDoes) {
    const RunResult r = gioca("4\n2\n" + destra + "6");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(conta(r.err, "WaitESC"), 0u) << r.err;
    EXPECT_NE(r.err.find("fine dell'input: uscita"), std::string::npos) << r.err;
}

// ---- Colouring race ------------------------------------------------------------------

// Pixels of a colour in the whole snapshot.
int quanti(const Image& img, ColoreRGB colore) {
    int n = 0;
    for (std::uint32_t p : img.pixels) n += p == static_cast<std::uint32_t>(static_cast<int>(colore));
    return n;
}

// The outline colour of every turtle figure.
const ColoreRGB contorno(10, 30, 1);

TEST_F(Partita, RaceOfNegativeLengthPaintsNothingAndIsATie) {
    // Then sub-menu 1's item 0, whose box shows the menu turtle again.
    const RunResult r = gioca("4\n4\n-5\n1\n0\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(
        r.err.find("WaitESC\nPremi esc per iniziare il gioco\nWaitESC\nCIAO\nWaitESC\nRitorna al menu principale\n"),
        std::string::npos)
        << r.err;
    const Image finestra = istantanea(2);
    EXPECT_EQ(quanti(finestra, Rosso), 0);
    EXPECT_EQ(quanti(finestra, Verde), 0);
    EXPECT_TRUE(scritte::Mostra(finestra, Azzurro, Blu, {1, 45, "parita'                    "}));
    EXPECT_EQ(quanti(finestra, contorno), 0) << "every figure hidden, the menu turtle's too";
    EXPECT_GT(quanti(istantanea(3), contorno), 0) << "the menu turtle shown again";
}

TEST_F(Partita, RaceOfZeroSecondsPaintsBothColoursAndGivesAVerdict) {
    // About a second of passes, one key each: the padding outlasts it on any
    // machine, and what is left is read by the main menu.
    const RunResult r = gioca("4\n4\n0\n" + sinistra + "d" + nulla(400000));
    EXPECT_EQ(r.exit_code, 0) << r.err;
    ASSERT_NE(r.err.find("WaitESC\nPremi esc per iniziare il gioco\nWaitESC\nCIAO\n"), std::string::npos) << r.err;
    const Image finestra = istantanea(2);
    EXPECT_GT(quanti(finestra, Rosso), 0);
    EXPECT_GT(quanti(finestra, Verde), 0);
    int verdetti = 0;
    for (const char* v : {"Ha vinto la tartaruga rossa", "Ha vinto la tartaruga verde", "parita'                    "})
        verdetti += scritte::Mostra(finestra, Azzurro, Blu, {1, 45, v});
    EXPECT_EQ(verdetti, 1);
    // The time label went with the race, giving back the page under it.
    EXPECT_EQ(scritte::PixelNellaRiga(finestra, 270, Nero), 0);
}

// Each pixel of a snapshot as red, green or anything else.
std::vector<int> colori_della_corsa(const Image& img) {
    std::vector<int> v;
    v.reserve(img.pixels.size());
    for (std::uint32_t p : img.pixels)
        v.push_back(p == static_cast<std::uint32_t>(static_cast<int>(Rosso))   ? 1
                    : p == static_cast<std::uint32_t>(static_cast<int>(Verde)) ? 2
                                                                               : 0);
    return v;
}

TEST_F(Partita, TheSameRaceScriptPaintsTheSamePixels) {
    // Headless, the stopwatch runs on the virtual clock of the step waits:
    // the race makes the same passes however fast the machine runs them, and
    // every snapshot has its red and green pixels in the same places. (The
    // figures' colours come from rand, seeded with the calendar time.)
    const std::string tasti = "4\n4\n1\n" + sinistra + "d" + nulla(20) + "S" + destra + nulla(200);
    std::vector<std::vector<int>> prima;
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta == 0 ? "first run" : "second run");
        const RunResult r = gioca(tasti);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        ASSERT_NE(r.err.find("WaitESC\nPremi esc per iniziare il gioco\nWaitESC\nCIAO\n"), std::string::npos) << r.err;
        std::vector<std::vector<int>> istantanee;
        for (int n = 1; fs::exists(file(n)); ++n) istantanee.push_back(colori_della_corsa(istantanea(n)));
        ASSERT_GE(istantanee.size(), 2u);
        EXPECT_GT(quanti(istantanea(2), Rosso), 0);
        if (volta == 0)
            prima = istantanee;
        else
            EXPECT_TRUE(istantanee == prima) << "the snapshots differ";
    }
}

}  // namespace
