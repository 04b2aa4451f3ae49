// Printing: the infix form with only the parentheses the tree needs, forms
// that read back as the same expression, the stream form, and the dump.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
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
        // The right operand of ^ in parentheses unless its plain form reads as one factor.
        {"x^(x+1)", "X^(1+X)"},
        {"x^(2*x)", "X^(2*X)"},
        {"x^-2", "X^(-2)"},
        {"x^sin(x)", "X^sin(X)"},
        {"x^(x^2)", "X^(X^2)"},
        {"x^-x", "X^-X"},
        {"x^+x", "X^+X"},
        {"x^-(1+x)", "X^-(1+X)"},
        {"x^-sin(x)", "X^-(sin(X))"},
        {"x^+sin(x)", "X^+sin(X)"},
        {"x^+(-x)", "X^+-X"},
        {"x^+(1+x)", "X^(+1+X)"},
        {"x^(-x*2)", "X^(2*(-X))"},
        // The base of ^ in parentheses only when it is a sum or a difference:
        // *, / and ^ bind alike and a sign takes the next factor only, so the
        // others are powers of a product, a quotient, a power or a sign.
        {"(x+1)*1^2", "(1+X)^2"},
        {"(x-1)*1^2", "(X-1)^2"},
        {"(+(x+1))*1^2", "(+1+X)^2"},
        {"2*x^2", "2*X^2"},
        {"x^x^2", "X^X^2"},
        {"-x^2", "-X^2"},
        {"sin(x)*1^2", "sin(X)^2"},
        {"x/2^x", "X/2^X"},
        {"(x+1)*x^2", "(1+X)*X^2"},
        // After a binary + a minus would read as a binary one: a right
        // operand that starts with a minus under a power is in parentheses.
        {"x+(-x^2)", "X+(-X^2)"},
        {"x+(-x^2-x)", "X+(-X^2-X)"},
        {"x+(+(-x^2))", "X+(+-X^2)"},
        {"x+(-x-1)", "X+-X-1"},
        {"x+-x^2", "X-(X^2)"},
        // A base in parentheses: the minus inside them is no sign after +.
        {"x+(-x-1)*1^2", "X+(-X-1)^2"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        Espressione e(c.testo);
        EXPECT_EQ(infisso(e), c.forma);
    }
}

namespace {

// Whether an expression read back from the printed form of `a` means what
// that form says (^ as a power, the constants of `a` as printed): equal but
// for rounding where both are numbers, NaN alike elsewhere.
::testing::AssertionResult stesso_significato(const Espressione& a, const Espressione& b) {
    for (double x : {0.5, 1.5, 2.5, 4.0}) {
        const double va = SondaEspressione::significato(a, x, true);
        const double vb = SondaEspressione::significato(b, x, false);
        if (std::isnan(va) && std::isnan(vb)) continue;
        // a+(b+c) reads back as (a+b)+c, which may round otherwise.
        const bool vicini = va == vb || std::fabs(va - vb) <= 1e-9 * std::max({std::fabs(va), std::fabs(vb), 1.0});
        if (!vicini) return ::testing::AssertionFailure() << "at x = " << x << ": " << va << " and " << vb;
    }
    return ::testing::AssertionSuccess();
}

// What a printed form gives read back: "" and the same meaning, or the error.
std::string rilettura(Espressione& e) {
    const std::string forma = infisso(e);
    std::string esito;
    const std::string errore = errore_di([&] {
        Espressione riletta(forma);
        const auto stesso = stesso_significato(e, riletta);
        if (!stesso) esito = std::string("means otherwise ") + stesso.message();
    });
    return errore.empty() ? esito : errore;
}

// A form refused when read back: a scanner error or the evaluation of a power.
bool rifiutata(const std::string& esito) {
    return esito.find("^errore rilevato dallo Scanner: ") != std::string::npos ||
           esito == errore_parser("valutazione non gestita ");
}

}  // namespace

TEST_F(Espressioni, PrintedFormsReadBackAsTheSameExpression) {
    const char* testi[] = {
        "x^(x+1)",    "x^(2*x)",       "x^(x^2)",    "x^(x-1)/x", "x^2^3",    "x-(1+x)",    "x+(x-1)",  "-(x+1)",
        "-x*2",       "-x^2",          "2*x^sin(x)", "x/(2/x)",   "x*(x/2)",  "-(-x)",      "1+-x",     "x*(1-x)",
        "x^exp(x*x)", "sqrt(x^(x+1))", "(x+1)*x^2",  "2^x",       "x^-x",     "x^+x",       "x^-(1+x)", "x^-sin(x)",
        "x^x^2",      "2*x^2",         "x/2^x",      "x^-x^2",    "x+(-x^2)", "x+(-x^2-x)",
    };
    for (const char* testo : testi) {
        SCOPED_TRACE(testo);
        Espressione e(testo);
        const std::string forma = infisso(e);
        EXPECT_EQ(rilettura(e), "") << "read back from " << forma;
        Espressione riletta(forma);
        EXPECT_EQ(infisso(riletta), forma);
    }
}

TEST_F(Espressioni, FormsThatDoNotReadBackAreRefused) {
    // The scanner takes no ^ after a closing parenthesis: a power of a sum,
    // or of a form that ends with one (a function, a negative constant, a
    // compound operand in parentheses), says what the tree is, but it is
    // refused. So are the forms of an infinite or NaN constant, a power that
    // the simplification left without x, and an emptied tree.
    const struct {
        const char* testo;
        const char* forma;
    } casi[] = {
        {"(x+1)*1^2", "(1+X)^2"},     {"(+(x+1))*1^2", "(+1+X)^2"}, {"sin(x)*1^2", "sin(X)^2"}, {"-2^x", "(-2)^X"},
        {"x*(x+1)*1^2", "X*(1+X)^2"}, {"-(x+1)*1^2", "-(1+X)^2"},   {"x*1e400", "inf*X"},       {"x*0^3", "0^3"},
        {"-sqrt(0*x)", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        Espressione e(c.testo);
        EXPECT_EQ(infisso(e), c.forma);
        EXPECT_FALSE(SondaEspressione::si_rilegge(e));
        EXPECT_TRUE(rifiutata(rilettura(e))) << rilettura(e);
    }
}

TEST_F(Espressioni, EveryPrintedFormReadsBackWithTheSameMeaning) {
    // Random texts over every operator, sign and some functions; each one
    // that builds is printed and read back. Where the printer's comment says
    // the form reads back, it must give the same value at every point (with
    // the constants as printed); elsewhere the reading refuses it.
    std::mt19937 caso(20261216);
    auto tira = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(caso); };
    const char* const foglie[] = {"x", "x", "x", "2", "3", "0.5", "1", "0"};
    const char* const funzioni[] = {"sin", "cos", "exp", "abs", "sqrt", "log"};
    std::function<std::string(int)> genera = [&](int livelli) -> std::string {
        if (livelli == 0 || tira(4) == 0) return foglie[tira(8)];
        switch (tira(6)) {
            case 0:
            case 1:
                return genera(livelli - 1) + "+-*/"[tira(4)] + genera(livelli - 1);
            case 2: {
                // ^ stands only after a constant or x: a compound base ends with *1.
                std::string base = genera(livelli - 1);
                if (base.back() == ')') base += "*1";
                return base + "^" + genera(livelli - 1);
            }
            case 3:
                return "(" + genera(livelli - 1) + ")";
            case 4:
                return (tira(2) != 0 ? "-" : "+") + genera(livelli - 1);
            default:
                return std::string(funzioni[tira(6)]) + "(" + genera(livelli - 1) + ")";
        }
    };
    int riletti = 0;
    int rifiutati = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string testo = genera(5);
        SCOPED_TRACE(testo);
        // Texts that do not build (a power or a division by zero without x) are no case.
        Espressione* e = nullptr;
        if (!errore_di([&] { e = new Espressione(testo); }).empty()) continue;
        std::unique_ptr<Espressione> espressione(e);
        const std::string esito = rilettura(*e);
        if (SondaEspressione::si_rilegge(*e)) {
            EXPECT_EQ(esito, "") << "read back from " << infisso(*e);
            ++riletti;
        } else {
            EXPECT_TRUE(rifiutata(esito)) << infisso(*e) << ": " << esito;
            ++rifiutati;
        }
    }
    // The cases cover both outcomes.
    EXPECT_GT(riletti, 500);
    EXPECT_GT(rifiutati, 100);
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
