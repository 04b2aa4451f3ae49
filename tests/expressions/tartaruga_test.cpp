// The turtle and expressions: reading one from a typed line, and writing
// its infix form at the turtle followed by three blanks.
#include <string>

#include "tests/expressions/sonda_espressione.h"
#include "tests/turtle/sonda.h"

using namespace prova;
using namespace prova_espr;

namespace {

// A turtle at pixel (100, 100) with step delay 0, ready to read.
struct EspressioniAllaTartaruga : Espressioni {
    Tartaruga t{800, 600};
    EspressioniAllaTartaruga() {
        t.TempoPasso(0);
        t.Su();
        t.Salta(100 - 399.5f, 299.5f - 100);
    }
    // Where the turtle stops after writing `testo` from pixel (100, 100).
    float dopo(const std::string& testo) {
        t.Salta(100 - 399.5f, 299.5f - 100);
        t << testo.c_str();
        const float x = SondaTarta::px(t);
        t.Salta(100 - 399.5f, 299.5f - 100);
        return x;
    }
};

}  // namespace

TEST_F(EspressioniAllaTartaruga, ReadsTheTypedExpression) {
    const struct {
        const char* riga;
        double x;
        double valore;
    } casi[] = {
        {"x*2\r", 3, 6},
        {"SIN(X)*0+1/x\r", 4, 0.25},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        digita(c.riga);
        Espressione e("x");
        t >> e;
        EXPECT_EQ(e(c.x), c.valore);
    }
}

TEST_F(EspressioniAllaTartaruga, AnEmptyOrAbandonedLineIsAnError) {
    for (const char* riga : {"\r", "x+1\x1b"}) {
        SCOPED_TRACE(riga);
        digita(riga);
        Espressione e("x");
        EXPECT_EQ(errore_di([&] { t >> e; }),
                  errore_scanner("", 0, "fine della stringa: attesa espressione aritmetica"));
    }
}

TEST_F(EspressioniAllaTartaruga, AWrongLineIsReadOnce) {
    digita("2x\rx\r");
    Espressione e;
    EXPECT_EQ(errore_di([&] { t >> e; }), errore_scanner("2x", 1, "dopo Costante"));
    // The second line is still waiting: nothing read it again.
    t >> e;
    EXPECT_EQ(e(7), 7);
}

TEST_F(EspressioniAllaTartaruga, WritesTheInfixFormAndThreeBlanks) {
    t.Hide();
    const float atteso = dopo("2*X   ");
    Espressione e("x*2");
    t << e;
    EXPECT_EQ(SondaTarta::px(t), atteso);
    EXPECT_GT(conta_pixel(100, 100 - textheight("2*X"), 100 + textwidth("2*X"), 99, 0xFFFFFF), 0);

    const float soloBlank = dopo("   ");
    Espressione vuota;
    Tartaruga& r = t << vuota;
    EXPECT_EQ(&r, &t);
    EXPECT_EQ(SondaTarta::px(t), soloBlank);
}
