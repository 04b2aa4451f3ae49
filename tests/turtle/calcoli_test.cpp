// The turtle's pure rules: truncation, angles, chunks, colour codes, pauses,
// the line editor's keys and the numeric conversions.
#include "library/Tarta/calcoli.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace tarta;

// trunc_sat with its default bounds drops the fraction toward zero, so -0.5 gives 0 and -7.9 gives
// -7. Values past the bound in either direction, infinities included, stop at plus or minus
// limite_pixel, and NaN gives 0. The last case expects 1073741822 itself, so limite_pixel must be
// at least that.
TEST(TruncSat, TowardZeroAndSaturating) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        int atteso;
    } casi[] = {
        {399.5, 399},
        {399.99, 399},
        {-0.5, 0},
        {-7.9, -7},
        {0.0, 0},
        {1e20, limite_pixel},
        {-1e20, -limite_pixel},
        {inf, limite_pixel},
        {-inf, -limite_pixel},
        {std::nan(""), 0},
        {1073741822.7, 1073741822},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(trunc_sat(c.v), c.atteso);
    }
}

// With the whole int range as bounds, the cases sit exactly where a plain cast would leave int:
// 2147483647.0 is INT_MAX, 2147483648.0 saturates to it, and -2147483648.0 is exactly INT_MIN.
TEST(TruncSat, OverTheWholeIntRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        int atteso;
    } casi[] = {
        {1073742079.0, 1073742079},
        {-1073742079.9, -1073742079},
        {2147483646.9, 2147483646},
        {2147483647.0, INT_MAX},
        {2147483648.0, INT_MAX},
        {1e10, INT_MAX},
        {inf, INT_MAX},
        {-2147483647.9, -2147483647},
        {-2147483648.0, INT_MIN},
        {-1e20, INT_MIN},
        {-inf, INT_MIN},
        {std::nan(""), 0},
        {-1.0, -1},
        {255.9, 255},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(trunc_sat(c.v, INT_MIN, INT_MAX), c.atteso);
    }
}

// A right turn subtracts degrees times gradi_in_radianti from the heading. Since angolo_nord minus
// 90 degrees gives 0, angolo_nord is pi/2, and 180 degrees more gives 3pi/2, that is 4.712389. The
// tolerance widens for 3600 degrees because ten turns of float rounding add up.
TEST(RiduciAngolo, TurnsEndBetweenZeroAndTwoPi) {
    // angle before, degrees turned right, expected angle after
    const struct {
        float da;
        float gradi;
        float atteso;
        float tolleranza;
    } casi[] = {
        {angolo_nord, 90, 0.0f, 1e-7f},         {0.0f, -90, angolo_nord, 1e-6f},
        {angolo_nord, 360, angolo_nord, 1e-6f}, {angolo_nord, -360, angolo_nord, 1e-6f},
        {angolo_nord, 180, 4.712389f, 1e-6f},   {angolo_nord, 3600, angolo_nord, 1e-4f},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.gradi);
        const float a = riduci_angolo(c.da - c.gradi * gradi_in_radianti);
        EXPECT_NEAR(a, c.atteso, c.tolleranza);
        EXPECT_GE(a, 0.0f);
        // The upper end is inclusive: a reduced angle may be exactly 2pi.
        EXPECT_LE(a, 2 * M_PI);
    }
}

// The turtle's two loops, one step at a time: what the reduction must give
// wherever they end.
float due_cicli(float a) {
    const double due_pi = 2.0 * 3.14159265358979323846;
    while (a < 0) a = static_cast<float>(a + due_pi);
    while (a > due_pi) a = static_cast<float>(a - due_pi);
    return a;
}

// 400000 and 3e6 degrees take thousands of loop steps. The expected floats are the loops' exact
// results, not the true remainder.
TEST(RiduciAngolo, GivesTheLoopsExactResultWhereverTheyEnd) {
    const struct {
        float gradi;
        float atteso;
    } giri[] = {{400000, 0.8906687f}, {3e6f, 6.0976820f}};
    for (const auto& g : giri) {
        SCOPED_TRACE(g.gradi);
        EXPECT_EQ(riduci_angolo(angolo_nord - g.gradi * gradi_in_radianti), g.atteso);
    }
    // Binade edges, where the step of the loops changes, up to the last
    // values the loops still bring down (2^27, where a step moves by 8).
    std::vector<float> angoli = {6.2831855f, 6.2831850f, 12.566371f, 1e4f, 123456.7f, 1e7f, 1.2e8f};
    // For every power of two from 8 to 2^27, the edge itself and the floats just below and just
    // above it are tried with both signs. These are where the float spacing, and so each step's
    // rounding, changes.
    for (int e = 3; e <= 27; ++e) {
        const float bordo = std::ldexp(1.0f, e);
        for (float v : {bordo, std::nextafter(bordo, 0.0f), std::nextafter(bordo, 2 * bordo)}) {
            if (v > 134217728.0f) continue;  // beyond 2^27 the loops never end
            angoli.push_back(v);
            angoli.push_back(-v);
        }
    }
    for (float a : angoli) {
        SCOPED_TRACE(a);
        EXPECT_EQ(riduci_angolo(a), due_cicli(a));
    }
}

// From 2^27 on a step of 2pi no longer changes the float: the remainder of the
// division by 2pi is taken, then the loops end it.
TEST(RiduciAngolo, WhereTheLoopsWouldNeverEndTheRemainderIsTaken) {
    for (float a : {std::nextafter(134217728.0f, 1e9f), 3e8f, -3e8f, 1e30f, -1e30f, FLT_MAX, -FLT_MAX}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(static_cast<float>(a - 2.0 * 3.14159265358979323846), a) << "a step changes nothing";
        const float r = riduci_angolo(a);
        // fmod runs in double on the float's exact value, so the remainder lies strictly between
        // -2pi and 2pi. due_cicli then lifts a negative remainder by one step.
        EXPECT_EQ(r, due_cicli(static_cast<float>(std::fmod(static_cast<double>(a), 2.0 * 3.14159265358979323846))));
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 2 * M_PI);
    }
}

// The index is the angle in sixteenths of a turn (2pi/16 = 0.3927) plus 0.4, truncated. For
// example, 0.24 rad is 0.611 sixteenths, plus 0.4 gives 1.011, so index 1; 0.23 gives 0.986, so
// index 0. 2pi gives 16, not 0.
TEST(IndiceVerso, SixteenthsShiftedByPointFour) {
    const struct {
        float a;
        int atteso;
    } casi[] = {
        {0.0f, 0},        {0.23f, 0},      {0.24f, 1},       {angolo_nord, 4},
        {3.14159265f, 8}, {4.712389f, 12}, {6.2831855f, 16}, {5.9f, 15},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(indice_verso(c.a), c.atteso);
    }
}

// The count is the whole 36s in the distance, not a bound on a chunk: 100
// units go in two chunks of 50.
TEST(PezziAvanti, WholeThirtySixesOfTheDistanceWithADelayOneWithout) {
    const struct {
        float d;
        int ritardo;
        int atteso;
    } casi[] = {
        {100, 40, 2},
        {72, 40, 2},
        {30, 40, 1},
        {-100, 40, 2},
        {0, 40, 1},
        {100, 0, 1},
        {1e30f, 0, 1},
        {1e30f, 40, limite_pixel},
        {-1e30f, 40, limite_pixel},
    };
    // A zero distance still gives one chunk, and a negative one counts by its size. A zero delay
    // always gives one chunk, and a huge distance with a delay stops at limite_pixel chunks.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(pezzi_avanti(c.d, c.ritardo), c.atteso);
    }
}

// The code must start at the given position with an uppercase C. The colour takes the whole digit
// run, saturating at INT_MAX, while the consumed count is "@C" plus at most two digits. So "@C123"
// gives colour 123 with 4 characters consumed, which leaves "3" as the label in the button tests.
TEST(CodiceColore, DigitRunAndConsumedCharacters) {
    const struct {
        const char* testo;
        bool codice;
        int colore;
        std::size_t consumati;
    } casi[] = {
        {"@C5x", true, 5, 3},
        {"@C123", true, 123, 4},
        {"@C12", true, 12, 4},
        {"@C", false, 0, 0},
        {"@Cx", false, 0, 0},
        {"@c5", false, 0, 0},
        {"@", false, 0, 0},
        {"x@C5", false, 0, 0},
        {"@C99999999999999999999", true, INT_MAX, 4},
        {"@C2147483647", true, INT_MAX, 4},
        {"@C2147483648", true, INT_MAX, 4},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        int colore = 0;
        std::size_t consumati = 0;
        EXPECT_EQ(codice_colore(c.testo, 0, colore, consumati), c.codice);
        // Colour and count are checked only when a code was found.
        if (c.codice) {
            EXPECT_EQ(colore, c.colore);
            EXPECT_EQ(consumati, c.consumati);
        }
    }
}

// The wait is three delays after . ! ?, two after , : ;, one after a blank and none otherwise. It
// saturates at INT_MAX, as with 1500000000 times 2.
TEST(PausaDopo, PunctuationAndBlanksWithoutOverflow) {
    const struct {
        char c;
        int ritardo;
        int attesa;
    } casi[] = {
        {'.', 10, 30},           {'!', 10, 30}, {'?', 10, 30}, {',', 10, 20},           {':', 10, 20},
        {';', 10, 20},           {' ', 10, 10}, {'a', 10, 0},  {'.', INT_MAX, INT_MAX}, {',', 1500000000, INT_MAX},
        {' ', INT_MAX, INT_MAX},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(1, c.c) + " " + std::to_string(c.ritardo));
        EXPECT_EQ(pausa_dopo(c.c, c.ritardo), c.attesa);
    }
}

namespace {

// A key script: printable text as is, and the escapes below for the rest.
struct Tasto {
    int byte;
    int scan;
};
constexpr Tasto HOME{0, 71}, END{0, 79}, LEFT{0, 75}, RIGHT{0, 77}, DEL{0, 83}, UP{0, 72}, F1{0, 59}, BS{8, 0},
    INVIO{13, 0}, ESC{27, 0};

// Each character goes through unsigned char, so bytes from 128 up stay positive.
std::vector<Tasto> testo(const std::string& s) {
    std::vector<Tasto> t;
    for (unsigned char c : s) t.push_back({c, 0});
    return t;
}

std::vector<Tasto> operator+(std::vector<Tasto> a, const std::vector<Tasto>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<Tasto> operator+(std::vector<Tasto> a, Tasto b) {
    a.push_back(b);
    return a;
}

// beep keeps every nonzero beep in the order the keys gave them.
struct Esito {
    std::string riga;
    std::size_t cursore;
    std::vector<int> beep;
    FineTasto fine;
};

// Each script runs on a fresh editor and stops at the first key that ends the line. The "keys
// after Enter ignored" case rests on this break.
Esito esegui(const std::vector<Tasto>& script) {
    RigaEditor r;
    Esito e{"", 0, {}, FineTasto::Continua};
    for (const Tasto& t : script) {
        const EsitoTasto x = applica_tasto(r, t.byte, t.scan);
        if (x.beep) e.beep.push_back(x.beep);
        e.fine = x.fine;
        if (x.fine != FineTasto::Continua) break;
    }
    e.riga = r.testo;
    e.cursore = r.cursore;
    return e;
}

}  // namespace

// 400 is the beep for a refused key: a move or deletion at an edge, a control byte, 127, or any
// byte from 128 up. Other scan codes are dropped silently. ESC empties the line and puts the
// cursor at 0.
TEST(LineEditor, KeyScripts) {
    const std::vector<int> nessuno;
    const struct {
        const char* nome;
        std::vector<Tasto> script;
        std::string riga;
        std::size_t cursore;
        std::vector<int> beep;
        FineTasto fine;
    } casi[] = {
        {"empty Enter", {INVIO}, "", 0, nessuno, FineTasto::Invio},
        {"typed", testo("ciao") + INVIO, "ciao", 4, nessuno, FineTasto::Invio},
        {"Home inserts at start", testo("bc") + HOME + testo("a") + INVIO, "abc", 1, nessuno, FineTasto::Invio},
        {"End after Home", testo("ab") + HOME + END + testo("c"), "abc", 3, nessuno, FineTasto::Continua},
        {"Backspace at start", testo("ab") + HOME + BS, "ab", 0, {400}, FineTasto::Continua},
        {"Delete at end", testo("ab") + DEL, "ab", 2, {400}, FineTasto::Continua},
        {"Backspace in middle", testo("abc") + LEFT + BS, "ac", 1, nessuno, FineTasto::Continua},
        {"Delete in middle", testo("abc") + LEFT + LEFT + DEL, "ac", 1, nessuno, FineTasto::Continua},
        {"Left at start", testo("a") + LEFT + LEFT, "a", 0, {400}, FineTasto::Continua},
        {"Right at end", testo("a") + RIGHT, "a", 1, {400}, FineTasto::Continua},
        {"other scan codes", testo("ab") + UP + F1 + Tasto{0, 73} + Tasto{0, 82} + Tasto{0, 76}, "ab", 2, nessuno,
         FineTasto::Continua},
        {"refused bytes",
         std::vector<Tasto>{{1, 0}, {9, 0}, {127, 0}, {128, 0}, {0x8A, 0}, {255, 0}},
         "",
         0,
         {400, 400, 400, 400, 400, 400},
         FineTasto::Continua},
        {"colour code typed", testo("@C5x") + INVIO, "@C5x", 4, nessuno, FineTasto::Invio},
        {"ESC", testo("abc") + ESC, "", 0, nessuno, FineTasto::Esc},
        {"keys after Enter ignored", testo("a") + INVIO + testo("b"), "a", 1, nessuno, FineTasto::Invio},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const Esito e = esegui(c.script);
        EXPECT_EQ(e.riga, c.riga);
        EXPECT_EQ(e.cursore, c.cursore);
        EXPECT_EQ(e.beep, c.beep);
        EXPECT_EQ(e.fine, c.fine);
    }
}

// A full line answers a printable key with 300, not 400. Home moves the cursor but frees nothing.
// Delete at the start removes the first character, so the next key is inserted there, giving "z"
// plus the rest.
TEST(LineEditor, At299CharactersAPrintableKeyIsRefused) {
    RigaEditor r;
    // i % 26 cycles the letters a to z.
    for (int i = 0; i < 299; ++i) ASSERT_EQ(applica_tasto(r, 'a' + i % 26).beep, 0);
    const std::string pieno = r.testo;
    EXPECT_EQ(applica_tasto(r, 'z').beep, 300);
    EXPECT_EQ(r.testo, pieno);
    applica_tasto(r, 0, 71);  // Home: still full
    EXPECT_EQ(applica_tasto(r, 'z').beep, 300);
    EXPECT_EQ(r.testo, pieno);
    applica_tasto(r, 0, 83);  // Delete makes room for one
    EXPECT_EQ(applica_tasto(r, 'z').beep, 0);
    EXPECT_EQ(r.testo, "z" + pieno.substr(1));
}

// rimossi counts the cells left to wipe on screen. Backspace on "abcd" leaves 1, typing resets it
// to 0, and ESC on "abcx" marks all 4 cells.
TEST(LineEditor, RemovedCountMarksTheCellsToWipe) {
    RigaEditor r;
    for (char c : std::string("abcd")) applica_tasto(r, c);
    applica_tasto(r, 8);
    EXPECT_EQ(r.rimossi, 1u);
    applica_tasto(r, 'x');
    EXPECT_EQ(r.rimossi, 0u);
    applica_tasto(r, 27);
    EXPECT_EQ(r.rimossi, 4u);  // the whole abandoned line is wiped
}

// An empty line converts to 0, and leading blanks pass, but anything after the number fails while
// its value is still stored. Out-of-range input fails with the int limit in its direction stored.
TEST(ConvertiRiga, IntegersWholeLineOrRetry) {
    const struct {
        const char* riga;
        bool ok;
        int valore;
    } casi[] = {
        {"", true, 0},
        {"12", true, 12},
        {" 12", true, 12},
        {"12 ", false, 12},
        {"12a", false, 12},
        {"-7", true, -7},
        {"+3", true, 3},
        {"-", false, 0},
        {"abc", false, 0},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {" +2147483647", true, INT_MAX},
        // Beyond int, beyond long: refused as a line that does not convert.
        {"2147483648", false, INT_MAX},
        {"-2147483649", false, INT_MIN},
        {"99999999999", false, INT_MAX},
        {"-99999999999", false, INT_MIN},
        {"999999999999999999999999", false, INT_MAX},
        {"-999999999999999999999999", false, INT_MIN},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        // Starting at 1 makes a stored 0 visible.
        int v = 1;
        EXPECT_EQ(converti_riga(c.riga, v), c.ok);
        EXPECT_EQ(v, c.valore);
    }
}

// long keeps the same rules with its own limits, so 99999999999 now converts.
TEST(ConvertiRiga, LongTakesItsOwnRangeAndRefusesBeyondIt) {
    const struct {
        const char* riga;
        bool ok;
        long valore;
    } casi[] = {
        {"99999999999", true, 99999999999L},
        {"9223372036854775807", true, LONG_MAX},
        {"-9223372036854775808", true, LONG_MIN},
        // Beyond long: refused, the value at the limit in that direction.
        {"9223372036854775808", false, LONG_MAX},
        {"-9223372036854775809", false, LONG_MIN},
        {"999999999999999999999999", false, LONG_MAX},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        long v = 0;
        EXPECT_EQ(converti_riga(c.riga, v), c.ok);
        EXPECT_EQ(v, c.valore);
    }
}

// Unlike integers, overflow is accepted for reals. The float gets HUGE_VALF even where the double
// holds 1e300, and the hexadecimal "0x10" reads as 16.
TEST(ConvertiRiga, Reals) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* riga;
        bool ok;
        double d;
        float f;
    } casi[] = {
        {"", true, 0, 0},
        {"2.5", true, 2.5, 2.5f},
        {" 0.1", true, 0.1, 0.1f},
        {"-", false, 0, 0},
        {".", false, 0, 0},
        {"1e5x", false, 1e5, 1e5f},
        {"1e300", true, 1e300, HUGE_VALF},
        {"-1e300", true, -1e300, -HUGE_VALF},
        {"1e999", true, inf, HUGE_VALF},
        {"3.4e38", true, 3.4e38, 3.4e38f},
        {"3.4028235e38", true, 3.4028235e38, FLT_MAX},
        {"0x10", true, 16, 16},
        {"-inf", true, -inf, -HUGE_VALF},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        // Both start at 1 so that the empty line's 0 is seen as written.
        double d = 1;
        float f = 1;
        EXPECT_EQ(converti_riga(c.riga, d), c.ok);
        EXPECT_EQ(converti_riga(c.riga, f), c.ok);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(f, c.f);
    }
}

// An endpoint past plus or minus limite_segmento is moved onto that limit along its line, so (0,0)
// to (limite_pixel, limite_pixel) ends at (m, m). A segment that lies wholly beyond a limit is
// dropped.
TEST(RitagliaSegmento, OrdinaryLinesPassUnchangedFarOnesAreCut) {
    const int m = limite_segmento;
    const struct {
        const char* nome;
        int x0, y0, x1, y1;
        bool resta;
        int ax, ay, bx, by;
    } casi[] = {
        {"inside", 399, 299, 399, 199, true, 399, 299, 399, 199},
        {"on the edge", -m, 0, m, 0, true, -m, 0, m, 0},
        {"far end", 0, 0, limite_pixel, 0, true, 0, 0, m, 0},
        {"far start", 0, -limite_pixel, 0, 10, true, 0, -m, 0, 10},
        {"both far across", -limite_pixel, 5, limite_pixel, 5, true, -m, 5, m, 5},
        {"diagonal", 0, 0, limite_pixel, limite_pixel, true, 0, 0, m, m},
        {"wholly outside", m + 1, 0, limite_pixel, 0, false, 0, 0, 0, 0},
        {"far parallel", -limite_pixel, limite_pixel, limite_pixel, limite_pixel, false, 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        int ax = c.x0, ay = c.y0, bx = c.x1, by = c.y1;
        // ASSERT stops the case here, so a dropped segment's coordinates are never compared.
        ASSERT_EQ(ritaglia_segmento(ax, ay, bx, by), c.resta);
        if (!c.resta) continue;
        EXPECT_EQ(ax, c.ax);
        EXPECT_EQ(ay, c.ay);
        EXPECT_EQ(bx, c.bx);
        EXPECT_EQ(by, c.by);
    }
}

// Unlike trunc_sat, a value outside int, NaN or infinite is refused rather than saturated.
// 2147483647.9 still truncates into range as INT_MAX, while 2147483648.0 does not.
TEST(TroncaSeIntero, OnlyValuesThatFitAnInt) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        bool entra;
        int atteso;
    } casi[] = {
        {399.9, true, 399},
        {-0.5, true, 0},
        {-7.9, true, -7},
        {2147483647.9, true, INT_MAX},
        {-2147483648.9, true, INT_MIN},
        {2147483648.0, false, 0},
        {-2147483649.0, false, 0},
        {1e12, false, 0},
        {inf, false, 0},
        {-inf, false, 0},
        {std::nan(""), false, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.v);
        int intero = 0;
        EXPECT_EQ(tronca_se_intero(c.v, intero), c.entra);
        EXPECT_EQ(intero, c.atteso);
    }
}
