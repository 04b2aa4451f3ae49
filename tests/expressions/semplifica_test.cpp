// Simplification: the printed form and the table size after building, the
// identities applied and those left alone, and the limit of the table.
#include <string>

#include "tests/expressions/sonda_espressione.h"

using namespace prova_espr;

namespace {

// `n` constants 2, 3, ... joined by `giunto`.
std::string costanti(int n, const std::string& giunto) {
    std::string s;
    for (int i = 0; i < n; ++i) s += giunto + std::to_string(i + 2);
    return s;
}

}  // namespace

TEST_F(Espressioni, SimplifiedFormAndTableSize) {
    const struct {
        const char* testo;
        const char* forma;
        int nValori;
    } casi[] = {
        {"x*1", "X", 2},
        {"1*x", "X", 2},
        {"x+0", "X", 2},
        {"0+x", "X", 2},
        {"x-0", "X", 2},
        {"0*x", "0", 2},
        {"x*0", "0", 2},
        {"0/x", "0", 2},
        {"x*2", "2*X", 3},
        {"x+3", "3+X", 3},
        {"x-3", "X-3", 3},
        {"0-x", "0-X", 2},
        {"(2+3)*x", "5*X", 5},
        {"2*(3*x)", "2*(3*X)", 4},
        {"0*x+x", "X", 2},
        {"sin(x*1)", "sin(X)", 2},
        {"5", "5", 4},
        {"1", "1", 3},
        // Left alone: these identities are not applied, like terms not collected.
        {"x/1", "X/1", 2},
        {"x^0", "X^0", 2},
        {"x^1", "X^1", 2},
        {"x+x", "X+X", 2},
        {"x-x", "X-X", 2},
        // x-free operands that are not leaves are folded wherever they stand.
        {"x^(2*3)", "X^6", 5},
        {"sin(x)+cos(0)", "1+sin(X)", 3},
        {"x-(0-0)", "X", 2},
        {"x- -0", "X", 2},
        {"-(x*1)", "-X", 2},
        {"x*(1+1)", "2*X", 3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        Espressione e(c.testo);
        EXPECT_EQ(infisso(e), c.forma);
        EXPECT_EQ(SondaEspressione::nValori(e), c.nValori);
    }
}

TEST_F(Espressioni, ZeroOverXIsZeroAlsoAtZero) {
    Espressione e("0/x");
    EXPECT_EQ(e(0), 0);
}

TEST_F(Espressioni, TheTableHolds128Entries) {
    // 126 constants and the two fixed ones: the table is full, nothing folded.
    Espressione piena("x" + costanti(126, "+"));
    EXPECT_EQ(SondaEspressione::nValori(piena), 128);
    EXPECT_EQ(piena(0), 127 * 128 / 2 - 1);
    EXPECT_EQ(SondaEspressione::valore(piena, 127), 127);
    // One fold more would be the 129th entry.
    EXPECT_EQ(errore_costruendo("x" + costanti(126, "+") + "+x*(1+1)"),
              errore_parser("Troppe costanti nell'espressione"));
    // 127 constants leave the scanner with 129 entries: refused before parsing,
    // as are texts with far more constants than token codes.
    EXPECT_EQ(errore_costruendo("x" + costanti(127, "+")), errore_parser("Troppe costanti nell'espressione"));
    EXPECT_EQ(errore_costruendo("x" + costanti(300, "*")), errore_parser("Troppe costanti nell'espressione"));
}
