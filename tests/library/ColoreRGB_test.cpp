// Colours: construction, packed form, arithmetic, Random, RGB, the named
// colours and their output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "library/velta7.h"

namespace {

// Read during this file's static initialisation, whatever the link order.
const int rosso_all_avvio = Rosso;
// Compared in a later test to show the named colours are already set when another static
// initialiser reads them.
const int trasparente_all_avvio = Trasparente;

// Checks the three components one by one so a failure names the one that differs.
void componenti(const ColoreRGB& c, int r, int g, int b) {
    EXPECT_EQ(c.R, r);
    EXPECT_EQ(c.G, g);
    EXPECT_EQ(c.B, b);
}

// 300 is capped to 255 while -5 is kept: the constructor enforces only the upper bound.
TEST(ColoreRGB, ComponentsAboveTopAreCappedOthersKept) { componenti(ColoreRGB(300, 128, -5), 255, 128, -5); }

struct Impacchettato {
    int packed;
    int r, g, b;
};

// Red is the low byte, green the next and blue the third; the top byte is dropped, so -1 gives
// white and 0x7F010203 gives 3, 2, 1.
TEST(ColoreRGB, FromPackedIgnoresTheTopByte) {
    for (const Impacchettato& c :
         {Impacchettato{-1, 255, 255, 255}, Impacchettato{64 | (128 << 8) | (255 << 16), 64, 128, 255},
          Impacchettato{0x7F010203, 3, 2, 1}, Impacchettato{0, 0, 0, 0}}) {
        SCOPED_TRACE(c.packed);
        componenti(ColoreRGB(c.packed), c.r, c.g, c.b);
    }
    // Unpacking and packing again returns the same value when the top byte is zero.
    EXPECT_EQ(static_cast<int>(ColoreRGB(64 | (128 << 8) | (255 << 16))), 64 | (128 << 8) | (255 << 16));
}

struct Conversione {
    ColoreRGB colore;
    int packed;
};

TEST(ColoreRGB, ToPacked) {
    // Any negative component packs to -1, as Trasparente does; otherwise the value is R + 256·G +
    // 65536·B, so 200, 200, 200 gives 0xC8C8C8.
    for (const Conversione& c : {Conversione{Trasparente, -1}, Conversione{Rosso, 255}, Conversione{Blu, 255 * 65536},
                                 Conversione{ColoreRGB(0, -1, 0), -1}, Conversione{ColoreRGB(0, 0, -1), -1},
                                 Conversione{Bianco, 0xFFFFFF}, Conversione{ColoreRGB(200, 200, 200), 0xC8C8C8}}) {
        SCOPED_TRACE(::testing::PrintToString(c.packed));
        EXPECT_EQ(static_cast<int>(c.colore), c.packed);
    }
}

TEST(ColoreRGB, RgbReadsItsBytesAsUnsigned) {
    // A char of 200 is negative where char is signed; RGB still reads it as 200, so the result
    // equals the packed ColoreRGB of the same values.
    EXPECT_EQ(RGB(static_cast<char>(200), static_cast<char>(200), static_cast<char>(200)), 0xC8C8C8);
    EXPECT_EQ(RGB(static_cast<char>(200), static_cast<char>(200), static_cast<char>(200)),
              static_cast<int>(ColoreRGB(200, 200, 200)));
    EXPECT_EQ(RGB(static_cast<char>(255), 0, 0), 0x0000FF);
    EXPECT_EQ(RGB(0, static_cast<char>(128), 0), 0x008000);
    EXPECT_EQ(RGB(1, 2, static_cast<char>(255)), 0xFF0201);
    EXPECT_EQ(RGB(100, 100, 100), 0x646464);
}

// Random calls rand three times, blue first, then green, then red, each as rand() % 155 + 100;
// reseeding replays the sequence so the expected components can be computed beforehand.
TEST(ColoreRGB, RandomDrawsBlueThenGreenThenRed) {
    for (unsigned seme : {1u, 7u, 12345u}) {
        SCOPED_TRACE(seme);
        std::srand(seme);
        const int blu = std::rand() % 155 + 100;
        const int verde = std::rand() % 155 + 100;
        const int rosso = std::rand() % 155 + 100;
        std::srand(seme);
        componenti(ColoreRGB::Random(), rosso, verde, blu);
    }
}

// rand() % 155 lies in 0 to 154, so each component is at least 100 and at most 254.
TEST(ColoreRGB, RandomStaysBetween100And254) {
    for (int i = 0; i < 2000; ++i) {
        const ColoreRGB c = ColoreRGB::Random();
        for (int v : {c.R, c.G, c.B}) {
            ASSERT_GE(v, 100);
            ASSERT_LE(v, 254);
        }
    }
}

struct Passo {
    const char* nome;
    ColoreRGB prima;
    ColoreRGB dopo;
};

// Lightening adds one to each component, stopping at 255; a colour with any negative component,
// Trasparente among them, is left unchanged. Prefix returns the new value, postfix the old one.
TEST(ColoreRGB, LightenOneStep) {
    for (const Passo& p : {Passo{"mixed", ColoreRGB(254, 255, 0), ColoreRGB(255, 255, 1)},
                           Passo{"transparent", Trasparente, Trasparente},
                           Passo{"one negative", ColoreRGB(10, -3, 10), ColoreRGB(10, -3, 10)}}) {
        SCOPED_TRACE(p.nome);
        ColoreRGB pre = p.prima;
        ColoreRGB post = p.prima;
        const ColoreRGB da_pre = ++pre;
        const ColoreRGB da_post = post++;
        componenti(pre, p.dopo.R, p.dopo.G, p.dopo.B);
        componenti(post, p.dopo.R, p.dopo.G, p.dopo.B);
        componenti(da_pre, p.dopo.R, p.dopo.G, p.dopo.B);
        componenti(da_post, p.prima.R, p.prima.G, p.prima.B);
    }
}

// Darkening subtracts one, stopping at 0; here a negative component only stays as it is while the
// others still go down, so -3, 5, 0 becomes -3, 4, 0.
TEST(ColoreRGB, DarkenOneStep) {
    for (const Passo& p :
         {Passo{"mixed", ColoreRGB(0, 1, 255), ColoreRGB(0, 0, 254)}, Passo{"transparent", Trasparente, Trasparente},
          Passo{"negative stays", ColoreRGB(-3, 5, 0), ColoreRGB(-3, 4, 0)}}) {
        SCOPED_TRACE(p.nome);
        ColoreRGB pre = p.prima;
        ColoreRGB post = p.prima;
        const ColoreRGB da_pre = --pre;
        const ColoreRGB da_post = post--;
        componenti(pre, p.dopo.R, p.dopo.G, p.dopo.B);
        componenti(post, p.dopo.R, p.dopo.G, p.dopo.B);
        componenti(da_pre, p.dopo.R, p.dopo.G, p.dopo.B);
        componenti(da_post, p.prima.R, p.prima.G, p.prima.B);
    }
}

// Unary minus replaces each component of the operand itself with 255 minus it, then returns that
// same value.
TEST(ColoreRGB, ComplementChangesTheOperand) {
    ColoreRGB c(0, 100, 255);
    const ColoreRGB risultato = -c;
    componenti(c, 255, 155, 0);
    componenti(risultato, 255, 155, 0);
}

struct Operazione {
    const char* nome;
    ColoreRGB risultato;
    ColoreRGB atteso;
};

// Sums are capped at 255 per component, so 150 + 150 gives 255; differences wrap by 256, so 0 -
// 255 gives 1 and 10 - 20 gives 246.
TEST(ColoreRGB, SumAndDifference) {
    for (const Operazione& o :
         {Operazione{"red plus green", Rosso + Verde, ColoreRGB(255, 255, 0)},
          Operazione{"sky blue doubled", Azzurro + Azzurro, Bianco},
          Operazione{"black minus white", Nero - Bianco, ColoreRGB(1, 1, 1)},
          Operazione{"wraps below zero", ColoreRGB(10, 20, 30) - ColoreRGB(20, 20, 20), ColoreRGB(246, 0, 10)}}) {
        SCOPED_TRACE(o.nome);
        componenti(o.risultato, o.atteso.R, o.atteso.G, o.atteso.B);
    }
}

TEST(ColoreRGB, PrintsComponentsInParentheses) {
    std::ostringstream os;
    // Each colour prints as its three components in parentheses followed by a space, negatives
    // included.
    os << Bianco << Trasparente;
    EXPECT_EQ(os.str(), "(255 255 255) (-1 -1 -1) ");
}

// Holds a reference so the table checks the named object itself rather than a copy.
struct Nominato {
    const char* nome;
    const ColoreRGB& colore;
    int r, g, b;
};

TEST(ColoriNominati, HoldTheirValuesBeforeAnyStaticInitialiserRuns) {
    // Rosso packs to 255 and Trasparente to -1, so the values read at start-up show both were
    // already set.
    EXPECT_EQ(rosso_all_avvio, 255);
    EXPECT_EQ(trasparente_all_avvio, -1);
}

TEST(ColoriNominati, HoldTheirComponents) {
    const Nominato colori[] = {
        {"Trasparente", Trasparente, -1, -1, -1},
        {"Nero", Nero, 0, 0, 0},
        {"GrigioScuro", GrigioScuro, 20, 20, 20},
        {"Grigio", Grigio, 80, 80, 80},
        {"GrigioChiaro", GrigioChiaro, 120, 120, 120},
        {"BluScuro", BluScuro, 0, 0, 100},
        {"Blu", Blu, 0, 0, 255},
        {"Azzurro", Azzurro, 150, 150, 255},
        {"BluChiaro", BluChiaro, 80, 80, 255},
        {"Cyan", Cyan, 0, 255, 255},
        {"Celeste", Celeste, 120, 120, 255},
        {"Verde", Verde, 0, 255, 0},
        {"VerdeChiaro", VerdeChiaro, 80, 255, 80},
        {"Rosso", Rosso, 255, 0, 0},
        {"RossoChiaro", RossoChiaro, 255, 80, 80},
        {"Magenta", Magenta, 255, 0, 255},
        {"Violetto", Violetto, 219, 112, 147},
        {"Marrone", Marrone, 155, 96, 59},
        {"Giallo", Giallo, 255, 255, 0},
        {"Bianco", Bianco, 255, 255, 255},
        {"Rosa", Rosa, 255, 180, 180},
        {"Salmone", Salmone, 255, 149, 119},
        {"Arancio", Arancio, 255, 163, 0},
        {"Argento", Argento, 183, 183, 183},
    };
    for (const Nominato& c : colori) {
        SCOPED_TRACE(c.nome);
        componenti(c.colore, c.r, c.g, c.b);
    }
}

}  // namespace
