// The expression scanner: texts to tokens and constants, texts to the error
// message with the caret under its place, long texts, and numbers read the
// same under every locale.
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "tests/expressions/sonda_espressione.h"
#include "tests/support/locale_italiano.h"

using namespace prova_espr;

namespace {

// The scanner's token string made readable, and its constant table copied out.
struct Scansione {
    std::string token;
    std::vector<double> tabella;
};

// testo is taken by value so that &testo[0] is a writable buffer for the scanner. TabellaValori
// sets a pointer and a count, and the values are copied into a vector in the return statement,
// while s is still in scope.
Scansione scandisci(std::string testo) {
    ASF_Espr s(&testo[0]);
    EXPECT_TRUE(s.ContieneEspressioneValida());
    double* v = nullptr;
    int n = 0;
    s.TabellaValori(v, n);
    return {leggibili(s.StrToken()), std::vector<double>(v, v + n)};
}

// Constructing the scanner is enough to raise its error, and errore_di gives back the message.
std::string errore_scansione(std::string testo) {
    return errore_di([&] { ASF_Espr s(&testo[0]); });
}

// The parts of a scanner error text.
struct Segnalazione {
    std::string tratto;   // the text, or the stretch of it, shown
    std::size_t colonna;  // the caret's column under it
    std::string msg;
};

// Splits an error of the form 'E', then the text shown, a newline, a run of underscores, then the
// caret header and the message. For example "E2x\n_^errore rilevato dallo Scanner: dopo Costante"
// gives "2x", column 1 and "dopo Costante". A text of any other shape records a failure and
// returns an empty part.
Segnalazione dividi(const std::string& errore) {
    const std::string testata = "^errore rilevato dallo Scanner: ";
    const auto a_capo = errore.find('\n');
    // The header is searched for from the newline on, so only the second line can match.
    const auto caret = errore.find(testata, a_capo);
    if (errore.empty() || errore[0] != 'E' || a_capo == std::string::npos || caret == std::string::npos) {
        ADD_FAILURE() << "not a scanner error: " << errore;
        return {};
    }
    const std::string trattini = errore.substr(a_capo + 1, caret - a_capo - 1);
    // Everything between the newline and the caret must be underscores, which is what lets their
    // count serve as the column.
    EXPECT_EQ(trattini, std::string(trattini.size(), '_'));
    return {errore.substr(1, a_capo - 1), trattini.size(), errore.substr(caret + testata.size())};
}

}  // namespace

// Each constant becomes '#' plus its index in the table, which starts with 0 and 1. "1+0" reuses
// those two indices, while "2+2" adds one entry per literal. A minus that comes before a number
// goes into the constant, for example "-2*x" stores -2. After an operator, the minus can also
// merge with that operator, as in "x--3", which becomes X+#2 with 3 stored.
TEST_F(Espressioni, ScannerTokensAndTable) {
    const struct {
        const char* testo;
        const char* token;
        std::vector<double> tabella;
    } casi[] = {
        {"-2*x", "#2*X", {0, 1, -2}},
        {"x--3", "X+#2", {0, 1, 3}},
        {"x+-2", "X-#2", {0, 1, 2}},
        {"x- -3", "X--#2", {0, 1, 3}},
        {"x*-3", "X*#2", {0, 1, -3}},
        {"x*-x", "X*-X", {0, 1}},
        {"1+0", "#1+#0", {0, 1}},
        {"2+2", "#2+#3", {0, 1, 2, 2}},
        {"  x  ", "X", {0, 1}},
        {"+-+x", "-X", {0, 1}},
        {"- -x", "--X", {0, 1}},
        {"abs(x)+acos(x)+asin(x)+atan(x)", "a(X)+b(X)+c(X)+d(X)", {0, 1}},
        {"cos(x)*exp(x)/sin(x)-sqrt(x)-tan(x)", "e(X)*f(X)/i(X)-j(X)-k(X)", {0, 1}},
        {"x^sin(x)", "X^i(X)", {0, 1}},
        {"log10(x)", "g(X)", {0, 1}},
        {"log(x)", "h(X)", {0, 1}},
        {"logx", "hX", {0, 1}},
        {"log 2", "h#2", {0, 1, 2}},
        {"sin-2", "i#2", {0, 1, -2}},
        {"x^2", "X^#2", {0, 1, 2}},
        {"((x))", "((X))", {0, 1}},
        {"(x+1)*(x-1)", "(X+#1)*(X-#1)", {0, 1}},
        // Decimal forms: point, exponent, sign; white space before a number.
        {"2.5+.5+5.", "#2+#3+#4", {0, 1, 2.5, 0.5, 5}},
        {"1e3*x+1.5E-2", "#2*X+#3", {0, 1, 1000, 0.015}},
        {"\t2", "#2", {0, 1, 2}},
        {"x*\t-3", "X*#2", {0, 1, -3}},
        {"-0*x", "#0*X", {0, 1}},
        {"1.0", "#1", {0, 1}},
        {"1e999", "#2", {0, 1, HUGE_VAL}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        const Scansione s = scandisci(c.testo);
        EXPECT_EQ(s.token, c.token);
        EXPECT_EQ(s.tabella, c.tabella);
    }
}

// The column is the caret's place in the text; when the error is at the end it equals the text's
// length, as with "sin  " at 5.
TEST_F(Espressioni, ScannerErrorsShowTheTextAndTheCaret) {
    const struct {
        const char* testo;
        std::size_t colonna;
        const char* msg;
    } casi[] = {
        {"", 0, "fine della stringa: attesa espressione aritmetica"},
        {"   ", 3, "fine della stringa: attesa espressione aritmetica"},
        {"2x", 1, "dopo Costante"},
        {"x y", 2, "dopo Variabile"},
        {"x\t", 1, "dopo Variabile"},
        {"X", 0, "carattere illegale: attesa espressione aritmetica"},
        {"cosh(x)", 3, "argomento di funzione errato"},
        {"sin-x", 3, "argomento di funzione errato"},
        {"sin", 3, "fine della stringa: atteso argomento della funzione"},
        {"sin  ", 5, "fine della stringa: atteso argomento della funzione"},
        {"(x", 2, "manca la chiusura di 1  parentesi"},
        {"((x) ", 5, "manca la chiusura di 1  parentesi"},
        {"(((x", 4, "manca la chiusura di 3  parentesi"},
        {"x)", 1, "Parentesi chiusa di troppo"},
        {"(x))", 3, "Parentesi chiusa di troppo"},
        {"(x)(x)", 3, "dopo parentesi chiusa: atteso operatore"},
        {"(x)^2", 3, "dopo parentesi chiusa: atteso operatore"},
        {"(x)x", 3, "dopo parentesi chiusa: atteso operatore"},
        {"(", 1, "fine della stringa: attesa espressione"},
        {"()", 1, "carattere illegale: attesa espressione aritmetica"},
        {"x+", 2, "fine della stringa: atteso Termine "},
        {"x- ", 3, "fine della stringa: atteso Termine "},
        {"x*", 2, "fine della stringa: atteso Fattore "},
        {"x^", 2, "fine della stringa: atteso Fattore "},
        {"x/*2", 2, "carattere illegale: attesa espressione aritmetica"},
        {"x^^2", 2, "carattere illegale: attesa espressione aritmetica"},
        {"2*?", 2, "carattere illegale: attesa espressione aritmetica"},
        // Only decimal numbers: no hexadecimal, infinity or NaN forms.
        {"0x10", 1, "dopo Costante"},
        {"-0x1", 2, "dopo Costante"},
        {"nan", 0, "carattere illegale: attesa espressione aritmetica"},
        {"x*inf", 2, "carattere illegale: attesa espressione aritmetica"},
        {"1e", 1, "dopo Costante"},
        {"1e+x", 1, "dopo Costante"},
        {".", 0, "carattere illegale: attesa espressione aritmetica"},
        // A byte above 127 is shown as it stands.
        {"x+\xC9", 2, "carattere illegale: attesa espressione aritmetica"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(errore_scansione(c.testo), errore_scanner(c.testo, c.colonna, c.msg));
    }
}

TEST_F(Espressioni, ScannerErrorsOfLongTextsKeepTheMessageAndTheCaret) {
    const std::string lungo(300, 'x');  // only for its length
    std::string termini;
    while (termini.size() < 300) termini += "x+";
    // "x+" is repeated until the text reaches 300 characters, 150 times, and the final x makes it
    // 301.
    termini += "x";
    const struct {
        const char* nome;
        std::string testo;
        std::size_t posizione;  // of the error in the text
        const char* msg;
    } casi[] = {
        {"at the start", "?" + termini, 0, "carattere illegale: attesa espressione aritmetica"},
        {"near the start", "x+?" + termini, 2, "carattere illegale: attesa espressione aritmetica"},
        {"in the middle", termini.substr(0, 150) + "2x" + termini, 151, "dopo Costante"},
        {"at the last character", termini + ")", termini.size(), "Parentesi chiusa di troppo"},
        {"at the end", termini + "+", termini.size() + 1, "fine della stringa: atteso Termine "},
        {"unclosed", "(" + termini, termini.size() + 1, "manca la chiusura di 1  parentesi"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string errore = errore_scansione(c.testo);
        // The whole error stays within 199 characters, so a long text is shown only as a stretch.
        EXPECT_LE(errore.size(), 199u);
        const Segnalazione s = dividi(errore);
        EXPECT_EQ(s.msg, c.msg);
        // The stretch is the text from the caret's column before the error on,
        // so that the caret stands under the offending character.
        ASSERT_LE(s.colonna, c.posizione);
        // The stretch shown must be the text itself, starting colonna characters before the error.
        EXPECT_EQ(c.testo.substr(c.posizione - s.colonna, s.tratto.size()), s.tratto);
        // When the error lies past the last character, the caret stands just after the stretch
        // instead of under a character.
        if (c.posizione < c.testo.size()) {
            ASSERT_LT(s.colonna, s.tratto.size());
            EXPECT_EQ(s.tratto[s.colonna], c.testo[c.posizione]);
        } else {
            EXPECT_EQ(s.colonna, s.tratto.size());
        }
    }
}

TEST_F(Espressioni, ScannerReadsNumbersAlikeUnderAnyLocale) {
    // The current locale is saved so it can be put back; the locale is restored before any
    // expectation is checked.
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(test_support::usa_locale_italiano()) << "no it_IT.UTF-8: run scripts/deps.sh";
    const Scansione s = scandisci("2.5*x");
    // Under the Italian locale "2.5" still reads as 2.5, and "2,5" stops at the comma.
    const std::string errore = errore_scansione("2,5");
    std::setlocale(LC_ALL, prima.c_str());
    EXPECT_EQ(s.token, "#2*X");
    EXPECT_EQ(s.tabella, (std::vector<double>{0, 1, 2.5}));
    EXPECT_EQ(errore, errore_scanner("2,5", 1, "dopo Costante"));
}

// A default scanner holds no text. Each load replaces the previous one: the second table has only
// 0, 1, 3 and 4, with nothing left from "x+2".
TEST_F(Espressioni, ScannerWithoutTextAndAgain) {
    ASF_Espr s;
    EXPECT_FALSE(s.ContieneEspressioneValida());
    std::string primo = "x+2";
    s.CaricaNuovaEspressione(&primo[0]);
    EXPECT_EQ(leggibili(s.StrToken()), "X+#2");
    std::string secondo = "3*x*4";
    s.CaricaNuovaEspressione(&secondo[0]);
    EXPECT_TRUE(s.ContieneEspressioneValida());
    EXPECT_EQ(leggibili(s.StrToken()), "#2*X*#3");
    double* v = nullptr;
    int n = 0;
    s.TabellaValori(v, n);
    EXPECT_EQ(std::vector<double>(v, v + n), (std::vector<double>{0, 1, 3, 4}));
}

TEST_F(Espressioni, RecognisedFunctionNames) {
    const char* atteso = "abs  acos  asin  atan  cos  exp  log10  log  sin  sqrt  tan  ";
    EXPECT_STREQ(ASF_Espr::StrFunzioniRiconosciute(), atteso);
    // EXPECT_EQ on two const char* compares pointers, so each call must return the same string.
    EXPECT_EQ(ASF_Espr::StrFunzioniRiconosciute(), ASF_Espr::StrFunzioniRiconosciute());
    // Espressione gives the same list as the scanner.
    EXPECT_STREQ(Espressione::FunzioniRiconosciute(), atteso);
}
