// Expressions built from text and evaluated: values, the errors of building
// and of evaluating, copies, stream input, and texts nested too deeply.
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "tests/expressions/sonda_espressione.h"

using namespace prova_espr;

TEST_F(Espressioni, ValuesAtAPoint) {
    const struct {
        const char* testo;
        double x;
        double valore;
    } casi[] = {
        {"X+1", 2, 3},
        {"x+1", 2, 3},
        {"-x*2", 3, -6},
        {"x-1-1", 0, -2},
        {"8/2/2", 5, 2},
        {"x/2*x", 4, 8},
        {"2*3+1", 0, 7},
        {"x*-3", 2, -6},
        {"--x", 2, 2},
        {"- -x", 2, 2},
        {"-(x+1)", 2, -3},
        {"(x+1)*(x-1)", 3, 8},
        {"abs(x)", -3, 3},
        {"acos(x)", 1, 0},
        {"asin(x)", 1, std::asin(1.0)},
        {"atan(x)", 1, std::atan(1.0)},
        {"cos(x)", 0, 1},
        {"exp(x)", 1, std::exp(1.0)},
        {"log10(x)", 100, 2},
        {"log(x)", 1, 0},
        {"sin(x)", 1, std::sin(1.0)},
        {"sqrt(x)", 9, 3},
        {"tan(x)", 1, std::tan(1.0)},
        {"SIN(X)+COS(X)", 1, std::sin(1.0) + std::cos(1.0)},
        // A function name before a single constant or x takes it as argument.
        {"sinx", 1, std::sin(1.0)},
        {"sinx+1", 1, std::sin(1.0) + 1},
        {"sinx*2", 1, std::sin(1.0) * 2},
        {"logx", std::exp(2.0), 2},
        {"log 2", 0, std::log(2.0)},
        {"cos-2*x", 1, std::cos(-2.0)},
        {"sin(x)*exp(0-x/5)+log(x*x+1)", 2, std::sin(2.0) * std::exp(-0.4) + std::log(5.0)},
        {"1e999-x", 1, HUGE_VAL},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so values computed by the expression
    // can match std::sin and the others even when the steps round differently; in "1e999-x" the
    // constant overflows to infinity and stays HUGE_VAL after subtracting 1.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        Espressione e(c.testo);
        EXPECT_DOUBLE_EQ(e(c.x), c.valore);
    }
}

TEST_F(Espressioni, ValuesOutsideADomainPassSilently) {
    Espressione radice("sqrt(x)");
    EXPECT_TRUE(std::isnan(radice(-1)));
    Espressione logaritmo("log(x)");
    // Out-of-domain results come back as plain values: NaN for a negative root, minus infinity for
    // the logarithm of 0.
    EXPECT_EQ(logaritmo(0), -HUGE_VAL);
    // A NaN divisor is no zero.
    Espressione quoziente("1/sqrt(x)");
    EXPECT_TRUE(std::isnan(quoziente(-1)));
    // "0/x" is simplified to the constant 0 while building, so no division runs at x = 0 and the
    // register receives no error.
    EXPECT_EQ(errore_di([] { Espressione("0/x")(0); }), "");
}

TEST_F(Espressioni, ValueWithoutX) {
    Espressione e("2*3+1");
    EXPECT_EQ(e(), 7);
    // 2*3+1 folds to 6+1 and then to 7, leaving a single constant leaf.
    EXPECT_EQ(SondaEspressione::nodi(e), 1);
    Espressione vuota;
    // An empty expression has no tree and gives 0 at any x, and also with no argument.
    EXPECT_EQ(vuota(), 0);
    EXPECT_EQ(vuota(5), 0);
    EXPECT_EQ(vuota(-1e300), 0);
}

TEST_F(Espressioni, ErrorsOfBuildingAndEvaluating) {
    const struct {
        const char* testo;
        double x;
        const char* errore;  // building, when `x` is NaN; evaluating at `x` otherwise
    } casi[] = {
        {"2^3", NAN, "valutazione non gestita "}, {"x+2^3", NAN, "valutazione non gestita "},
        {"x/0", NAN, "Divisione per zero"},       {"x/(1-1)", NAN, "Divisione per zero"},
        {"x+1/0", NAN, "Divisione per zero"},     {"x^2", 1, "valutazione non gestita "},
        {"1/x", 0, "Divisione per zero"},         {"1/x", -0.0, "Divisione per zero"},
        {"1/(x-x)", 3, "Divisione per zero"},     {"x/x", 0, "Divisione per zero"},
        {"sin(1/x)", 0, "Divisione per zero"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // A NaN x marks a case whose error comes while building, when x-free parts such as 2^3,
        // 1/0 or 1-1 are folded; the other cases build and fail only when evaluated.
        if (std::isnan(c.x)) {
            EXPECT_EQ(errore_costruendo(c.testo), errore_parser(c.errore));
        } else {
            Espressione e(c.testo);
            // -0.0 compares equal to 0, so it is also a zero divisor; "x/x" and "x-x" are not
            // simplified, so the division really happens at x.
            EXPECT_EQ(errore_di([&] { e(c.x); }), errore_parser(c.errore));
        }
    }
    Espressione conX("x+1");
    // Calling with no argument is refused once the tree still holds X.
    EXPECT_EQ(errore_di([&] { conX(); }), errore_parser("Espressione contenente una variabile"));
}

TEST_F(Espressioni, ScannerErrorsEndTheBuilding) {
    // Column 1 puts the caret under the x that follows the constant 2.
    EXPECT_EQ(errore_costruendo("2x"), errore_scanner("2x", 1, "dopo Costante"));
    // Upper-case letters read like lower-case ones in the text shown.
    EXPECT_EQ(errore_costruendo("SIN(Y)"),
              errore_scanner("sin(y)", 4, "carattere illegale: attesa espressione aritmetica"));
    // Bytes above 127 are left as they are.
    EXPECT_EQ(errore_costruendo("X+\xC9"),
              errore_scanner("x+\xC9", 2, "carattere illegale: attesa espressione aritmetica"));
}

TEST_F(Espressioni, CopiesAreIndependent) {
    Espressione* sorgente = new Espressione("3*x+2");
    const Espressione copia(*sorgente);
    Espressione assegnata("x");
    assegnata = *sorgente;
    // The source is deleted before the copy and the assigned expression are used, so both must own
    // their tree and table.
    delete sorgente;
    Espressione c = copia;
    EXPECT_EQ(c(2), 8);
    EXPECT_EQ(assegnata(2), 8);
    EXPECT_EQ(SondaEspressione::nValori(assegnata), SondaEspressione::nValori(copia));

    Espressione e("x*x");
    Espressione& stessa = e;
    // Self-assignment must leave the tree and table usable.
    e = stessa;
    EXPECT_EQ(e(3), 9);
    // Assigning text builds a new expression from it.
    e = "x+10";
    EXPECT_EQ(e(3), 13);
}

TEST_F(Espressioni, StreamInputReadsOneLine) {
    std::istringstream righe("x*2\n1/(x+1)\n");
    Espressione e;
    righe >> e;
    EXPECT_EQ(e(4), 8);
    righe >> e;
    // Each >> consumes one line, so the second call reads "1/(x+1)": 1/2 at x = 1.
    EXPECT_EQ(e(1), 0.5);
    EXPECT_TRUE(righe.good());
}

TEST_F(Espressioni, StreamInputOfALongLineTakesItsFirst118Characters) {
    // The first 118 characters are x*2 and blanks; what follows would change the value.
    const std::string riga = "x*2" + std::string(115, ' ') + "+1" + std::string(80, '0');
    ASSERT_EQ(riga.size(), 200u);
    std::istringstream flusso(riga + "\n");
    Espressione e;
    flusso >> e;
    // Only "x*2" plus 115 blanks, 118 characters, are read, so 5*2 = 10 and the "+1000…" never
    // counts.
    EXPECT_EQ(e(5), 10);
    // The read stops before the newline, and the stream is left failed.
    EXPECT_TRUE(flusso.fail());
}

TEST_F(Espressioni, StreamInputOfNothingIsAnError) {
    std::istringstream vuoto("");
    Espressione e;
    // An exhausted stream gives the scanner's end-of-string error on an empty text at column 0.
    EXPECT_EQ(errore_di([&] { vuoto >> e; }),
              errore_scanner("", 0, "fine della stringa: attesa espressione aritmetica"));
}

TEST_F(Espressioni, DeepNestingIsRefusedWithoutACrash) {
    const int n = 100000;
    std::string termini = "x";
    // A flat chain of 100000 terms still builds a tree 100000 levels deep, so it is refused like
    // the nested texts.
    for (int i = 1; i < n; ++i) termini += "+x";
    std::string prodotti = "x";
    for (int i = 1; i < n; ++i) prodotti += "*x";
    std::string segni;
    for (int i = 0; i < n; ++i) segni += "- ";
    std::string funzioni;
    for (int i = 0; i < n; ++i) funzioni += "sin(";
    const struct {
        const char* nome;
        std::string testo;
    } casi[] = {
        {"parentheses", std::string(n, '(') + "x" + std::string(n, ')')},
        {"signs", segni + "x"},
        {"terms", termini},
        {"factors", prodotti},
        {"functions", funzioni + "x" + std::string(n, ')')},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each shape must end in the parser's nesting error rather than exhausting the stack.
        EXPECT_EQ(errore_costruendo(c.testo), errore_parser("Espressione troppo annidata"));
    }
}

TEST_F(Espressioni, NestingWellBeyondATypedLineIsBuilt) {
    const int n = 500;
    Espressione parentesi(std::string(n, '(') + "x+1" + std::string(n, ')'));
    EXPECT_EQ(parentesi(1), 2);
    std::string termini = "x";
    for (int i = 1; i < n; ++i) termini += "+x";
    Espressione somma(termini);
    // 500 terms of x at x = 2 give 1000.
    EXPECT_EQ(somma(2), 2 * n);
    std::string segni;
    for (int i = 0; i < n + 1; ++i) segni += "- ";
    // 501 minus signs, an odd count, negate x: -3.
    Espressione opposto(segni + "x");
    EXPECT_EQ(opposto(3), -3);
}
