// The derivative: its printed form, its errors, its value against a
// difference quotient, and which table it leaves to whom.
#include <cmath>
#include <string>

#include "tests/expressions/sonda_espressione.h"

using namespace prova_espr;

// infisso prints the variable as X, and the expected forms are already simplified: for x*x the
// unit factors of the product rule are gone, leaving X+X.
TEST_F(Espressioni, DerivativePrintedForms) {
    const struct {
        const char* testo;
        const char* derivata;
    } casi[] = {
        {"5", "0"},
        {"x", "1"},
        {"x*x", "X+X"},
        {"3*x+2", "3"},
        {"log(x)", "1/X"},
        {"sin(x)", "cos(X)"},
        {"cos(x)", "-(sin(X))"},
        {"exp(2*x)", "2*(exp(2*X))"},
        {"1/x", "(-1)/(X*X)"},
        {"x+sqrt(2)", "1"},
        {"-x", "(-1)"},
        {"2-x", "(-1)"},
        {"x-2", "1"},
        {"x-sin(x)", "1-(cos(X))"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        Espressione e(c.testo);
        Espressione d = D(e);
        EXPECT_EQ(infisso(d), c.derivata);
    }
    // A default-constructed expression derives to an empty one, printed as an empty string.
    Espressione vuota;
    Espressione d = D(vuota);
    EXPECT_TRUE(d.Vuoto());
    EXPECT_EQ(infisso(d), "");
}

TEST_F(Espressioni, DerivativeMatchesADifferenceQuotient) {
    const char* testi[] = {
        "x*sin(x)",    "exp(x)/x",  "log(x*x+1)", "cos(3*x)*x",  "sin(x)*exp(0-x/5)+log(x*x+1)",
        "(x+1)/(x-1)", "x*x*x-2*x", "-(x*x)",     "sin(cos(x))", "exp(sin(x)*x)",
        "x-x/(1+x*x)", "1/(1/x)",
    };
    for (const char* testo : testi) {
        SCOPED_TRACE(testo);
        Espressione e(testo);
        Espressione d = D(e);
        // The points avoid 0 and 1, where 1/x, exp(x)/x and (x+1)/(x-1) are undefined.
        for (double x : {0.3, 1.7, 2.5}) {
            const double h = 1e-6;
            // Central difference with h = 1e-6; the tolerance is relative, for example 3e-5 when
            // the estimate is 2.
            const double stima = (e(x + h) - e(x - h)) / (2 * h);
            EXPECT_NEAR(d(x), stima, 1e-5 * (1 + std::fabs(stima))) << "at " << x;
        }
    }
}

TEST_F(Espressioni, DerivativeErrors) {
    for (const char* testo :
         {"x^2", "sqrt(x)", "abs(x)", "acos(x)", "asin(x)", "atan(x)", "log10(x)", "tan(x)", "sin(x^2)", "x*abs(x)"}) {
        SCOPED_TRACE(testo);
        Espressione e(testo);
        // Each unsupported operator or function, even when it sits inside another, gives the same
        // parser error.
        EXPECT_EQ(errore_di([&] { D(e); }), errore_parser("Derivata non ancora gestita"));
    }
}

TEST_F(Espressioni, DLeavesItsArgumentsTableDerivataGrowsItsOwn) {
    Espressione e("3*x*x");
    // The size of e's constant table, read before D so that any growth in it would show.
    const int prima = SondaEspressione::nValori(e);
    Espressione d = D(e);
    EXPECT_EQ(SondaEspressione::nValori(e), prima);
    EXPECT_GT(SondaEspressione::nValori(d), prima);
    Espressione d2 = e.Derivata();
    // Unlike D, the member Derivata adds constants to e's own table.
    EXPECT_GT(SondaEspressione::nValori(e), prima);
    EXPECT_EQ(infisso(d2), infisso(d));
    // The derivative of 3x² is 6x, which is 12 at x = 2.
    EXPECT_EQ(d2(2), 12);
}

TEST_F(Espressioni, DerivativesOfDerivatives) {
    Espressione e("sin(x)*x");
    Espressione d2 = D(D(e));
    // (x sin x)'' = 2cos x − x sin x, so at x = 1 it is 2cos 1 − sin 1.
    EXPECT_NEAR(d2(1), 2 * std::cos(1.0) - std::sin(1.0), 1e-12);
}

TEST_F(Espressioni, DerivativeOfAFullTableIsRefused) {
    std::string testo = "x";
    // Builds x+2+3+...+127*x: 126 new constants after the table's leading 0 and 1, leaving the
    // derivative no room for another constant.
    for (int i = 0; i < 126; ++i) testo += "+" + std::to_string(i + 2);
    Espressione piena(testo + "*x");
    EXPECT_EQ(errore_di([&] { D(piena); }), errore_parser("Troppe costanti nell'espressione"));
}
