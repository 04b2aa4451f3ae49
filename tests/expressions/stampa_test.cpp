// Printing: the infix form with only the parentheses the tree needs, forms
// that read back as the same expression, the stream form, and the dump.
#include <iostream>
#include <sstream>
#include <string>

#include "tests/expressions/sonda_espressione.h"
#include "tests/support/uscita_catturata.h"

using namespace prova_espr;

TEST_F(Espressioni, InfixForms) {
    const struct {
        const char* testo;
        const char* forma;
    } casi[] = {
        {"2*sin(x)", "2*(sin(X))"},
        {"-2*x", "(-2)*X"},
        {"-(x+1)", "-(1+X)"},
        {"(x+1)*(x-1)", "(1+X)*(X-1)"},
        {"x-(1+x)", "X-(1+X)"},
        {"x+(x-1)", "X+X-1"},
        {"(x+1)/(x*x)", "(1+X)/(X*X)"},
        {"sin(x)/x", "sin(X)/X"},
        {"x/2/x", "(X/2)/X"},
        {"x/(2/x)", "X/(2/X)"},
        {"-x*2", "2*(-X)"},
        {"x*2.5e-7", "2.5e-07*X"},
        {"x+1234567", "1.23457e+06+X"},
        // The right operand of ^ in parentheses unless a leaf or a function.
        {"x^(x+1)", "X^(1+X)"},
        {"x^(2*x)", "X^(2*X)"},
        {"x^-2", "X^(-2)"},
        {"x^sin(x)", "X^sin(X)"},
        {"x^x^2", "X^X^2"},
        {"x^(x^2)", "X^(X^2)"},
        {"-x^2", "-X^2"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        Espressione e(c.testo);
        EXPECT_EQ(infisso(e), c.forma);
    }
}

TEST_F(Espressioni, PrintedFormsReadBackAsTheSameExpression) {
    const char* testi[] = {
        "x^(x+1)", "x^(2*x)",  "x^(x^2)", "x^(x-1)/x",       "x^2^3",          "x-(1+x)", "x+(x-1)",
        "-(x+1)",  "-x*2",     "-x^2",    "2*x^sin(x)",      "x/(2/x)",        "x*(x/2)", "-(-x)",
        "1+-x",    "x*(1-x)",  "x^exp(x*x)",   "sqrt(x^(x+1))", "(x+1)*x^2",     "2^x",  "x^-x",
    };
    for (const char* testo : testi) {
        SCOPED_TRACE(testo);
        Espressione e(testo);
        const std::string forma = infisso(e);
        Espressione riletta(forma);
        EXPECT_EQ(infisso(riletta), forma);
        // A power cannot be evaluated: its form must give back the same tree.
        if (e.PresenteInfo('^')) {
            EXPECT_TRUE(riletta == e) << "read back from " << forma;
        } else {
            for (double x : {0.5, 2.0, 3.0}) EXPECT_DOUBLE_EQ(riletta(x), e(x)) << "read back from " << forma;
        }
    }
}

TEST_F(Espressioni, StreamForm) {
    Espressione e("x*2");
    std::ostringstream os;
    os << e;
    EXPECT_EQ(os.str(), "Espressione: 2*X");
    Espressione vuota;
    std::ostringstream vuoto;
    vuoto << vuota;
    EXPECT_EQ(vuoto.str(), "Espressione: ");
}

TEST_F(Espressioni, DumpOfTokensTableAndExpression) {
    Espressione e("x*2");
    std::string token = "X*";
    token += ASF_Espr::CodiceCostante(2);
    test_support::UscitaCatturata uscita;
    e.Vedi(&token[0]);
    const std::string righe(58, '=');
    EXPECT_EQ(uscita.testo(), "\n" + righe + " Token:\nX* var2 \n" + righe + "=\nvar0 = 0\nvar1 = 1\nvar2 = 2\n" +
                                  "Espressione: 2*X" + righe + "= ");
}

TEST_F(Espressioni, DumpOfAnEmptyExpression) {
    Espressione vuota;
    std::string token = "";
    test_support::UscitaCatturata uscita;
    vuota.Vedi(&token[0]);
    const std::string righe(59, '=');
    EXPECT_EQ(uscita.testo(), "\n" + righe.substr(1) + " Token:\n\n" + righe + "\n" + righe + " ");
}
