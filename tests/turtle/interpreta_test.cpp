// The turtle's command interpreter: words, parameters and separators, the
// dispatch of every keyword, fills, the four diagnostics (their text and what
// ran before them) and the real end of a run by one of them.
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "library/velta7/ERRORE_interno.h"
#include "tests/support/locale_italiano.h"
#include "tests/support/registro_pulito.h"
#include "tests/turtle/sonda.h"

using namespace prova;
using ::testing::ExitedWithCode;

namespace {

// Colours packed as packed() returns them. A new turtle's pen is bianco, and the square drawn with
// Rosso reads back as rosso, which has only its lowest byte set.
constexpr int bianco = 0xFFFFFF;
constexpr int rosso = 255;

// The fixed opening of each diagnostic. A test appends what the interpreter quotes: the rest of
// the line from the offending character for atteso_comando, or the word for the other two.
const std::string atteso_comando = "E Atteso comando dall'interprete TARTARUGA nella riga:\n";
const std::string senza_parametri = "E Comando senza parametri non previsto dall'interprete TARTARUGA: ";
const std::string non_previsto = "E Comando non previsto dall'interprete TARTARUGA: ";
// This diagnostic is reported whole, with nothing of the text appended.
const std::string troppo_lunga = "E Non permessa una sequenza di comandi piu` lunga di 1000 caratteri";

// Each case gets a fresh turtle at full speed on an 800 x 600 window, and
// errors come back as exceptions holding the text handed to the register.
class Interprete : public RegistroPulito {
protected:
    void SetUp() override {
        // The register is reset first. After that, a diagnostic throws ErroreIntercettato instead
        // of ending the process, so a case can go on to check the state.
        RegistroPulito::SetUp();
        RegistroInterno::errori_come_eccezioni(true);
        // A step delay of 0 keeps the runs instant; the timing test sets its own delay.
        t.TempoPasso(0);
    }

    // Runs `comandi` from a writable copy; returns the diagnostic it raised
    // ("" for none) and leaves the copy, as the interpreter left it, in `dopo`.
    std::string esegui(const std::string& comandi) {
        // Interpreta takes a writable, NUL-terminated buffer and lower-cases it in place, so the
        // const string is copied out first.
        std::vector<char> testo(comandi.begin(), comandi.end());
        testo.push_back('\0');
        std::string errore;
        try {
            // When the call returns it must return 0. After a throw this expectation is skipped,
            // and the text is caught below.
            EXPECT_EQ(t.Interpreta(testo.data()), 0);
        } catch (const ErroreIntercettato& e) {
            errore = e.testo;
        }
        // This is read after a throw too, so a test can see how much was lower-cased before the
        // diagnostic.
        dopo = testo.data();
        return errore;
    }

    // The turtle keeps its state from one esegui to the next within a case. Its origin sits near
    // pixel (399.5, 299.5) of the window, with y growing upwards.
    Tartaruga t{800, 600};
    std::string dopo;
};

// What a case leaves: by default the state of a new turtle.
struct Stato {
    // Heading 90 is north: a step from here raises y, as "a 10" giving y 10 shows.
    float x = 0, y = 0;
    float gradi = 90;
    // 1 means pen down, as the probe reports it.
    int pennaGiu = 1;
    int penna = bianco;
    // grigio is the window's background before any clear.
    int fondo = grigio;
};

struct Caso {
    const char* nome;
    const char* comandi;
    std::string errore;  // "" when the string runs to its end
    Stato stato;         // after the run, the commands before an error included
};

// gtest prints a parameter through this overload, so a failure shows the command string rather
// than the struct's bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << '"' << c.comandi << '"'; }

// Each helper below changes only its own fields from a new turtle's state, so a case states just
// what it expects to differ.
Stato in(float x, float y) {
    Stato s;
    s.x = x;
    s.y = y;
    return s;
}
Stato verso(float gradi, float x = 0, float y = 0) {
    Stato s = in(x, y);
    s.gradi = gradi;
    return s;
}
Stato penna_su() {
    Stato s;
    s.pennaGiu = 0;
    return s;
}
Stato penna(int colore) {
    Stato s;
    s.penna = colore;
    return s;
}
Stato fondo(int colore) {
    Stato s;
    s.fondo = colore;
    return s;
}

// Position and heading are floats reached through trigonometry, hence the 1e-3 tolerance. The pen
// state is read through the SondaTarta probe, and colours are compared packed.
void controlla(const Tartaruga& t, const Stato& s) {
    EXPECT_NEAR(t.X(), s.x, 1e-3);
    EXPECT_NEAR(t.Y(), s.y, 1e-3);
    EXPECT_NEAR(t.Direzione(), s.gradi, 1e-3);
    EXPECT_EQ(SondaTarta::pennaGiu(t), s.pennaGiu);
    EXPECT_EQ(packed(t.ColorePennello()), s.penna);
    EXPECT_EQ(packed(t.ColoreFondo()), s.fondo);
}

// A case name from the commands it runs: "vai 3 4" is vai_3_4.
std::string nome_da(const char* comandi) {
    std::string nome = comandi;
    // gtest allows only letters, digits and underscores in parameter names. The cast keeps bytes
    // above 127 from reaching isalnum as negative values, which it does not accept.
    for (char& c : nome)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return nome;
}

}  // namespace

// ---- Words, parameters and separators ----------------------------------------------

class Comandi : public Interprete, public ::testing::WithParamInterface<Caso> {};

TEST_P(Comandi, GiveTheirEffectOrDiagnostic) {
    const Caso& c = GetParam();
    // Both the diagnostic and the state are checked, so a case shows which commands ran before its
    // error.
    EXPECT_EQ(esegui(c.comandi), c.errore);
    controlla(t, c.stato);
}

// Some cases worth a trace. "vai 3 4 gotoxy 10" ends at y 0, so a missing second parameter is 0
// and not the previous value. Empty brackets give clear a 0 (black), while a lone comma leaves it
// at bianco. 65280.9 is cut to 65280. "puliscischermoxyz" runs the clear and then reports xyz. A
// third number, a dot, a bracket or a carriage return stands where a command is expected and is
// quoted with what follows it. su followed by a comma, bracket or semicolon counts as having
// parameters.
INSTANTIATE_TEST_SUITE_P(
    Interpreta, Comandi,
    ::testing::Values(
        Caso{"UpperCaseWords", "A 100 D 90 A 100", "", verso(0, 100, 100)},
        Caso{"GotoxyInBrackets", "gotoxy(10,20)", "", in(10, 20)},
        Caso{"VaiWithSemicolon", "vai 10;20", "", in(10, 20)}, Caso{"GotoxyWithBlanks", "gotoxy 10 20", "", in(10, 20)},
        Caso{"GotoxyOneParameter", "gotoxy 10", "", in(10, 0)},
        Caso{"SecondParameterNotKept", "vai 3 4 gotoxy 10", "", in(10, 0)},
        Caso{"MixedSeparatorsThenStep", "gotoxy\t(\n10 ,\n20 ) ) a 5", "", verso(90, 10, 25)},
        Caso{"SuGiu", "su giu", "", Stato{}}, Caso{"GiuSu", "giu su", "", penna_su()},
        Caso{"SuWithComma", "su, giu", non_previsto + "su", Stato{}},
        Caso{"SuWithBrackets", "su()", non_previsto + "su", Stato{}},
        Caso{"SuWithSemicolon", "su;", non_previsto + "su", Stato{}}, Caso{"NumberGluedToWord", "a10", "", in(0, 10)},
        Caso{"WordsAndNumbersGlued", "a10d90a-5", "", verso(0, -5, 10)},
        Caso{"NegativeExponent", "a -1.5e1", "", in(0, -15)}, Caso{"HexNumber", "a 0x10", "", in(0, 16)},
        Caso{"ClearAlone", "clear", "", fondo(bianco)}, Caso{"ClearBlack", "clear 0", "", fondo(0)},
        Caso{"ClearEmptyBrackets", "clear()", "", fondo(0)}, Caso{"ClearLoneComma", "clear ,", "", fondo(bianco)},
        Caso{"ClearFractionCut", "clear 65280.9", "", fondo(65280)}, Caso{"ColorRed", "color 255", "", penna(rosso)},
        Caso{"ColorMinusOne", "color -1", "", penna(bianco)}, Caso{"ColorBlue", "color 16711680", "", penna(16711680)},
        Caso{"StepWithoutNumber", "a , d 90", "", verso(0)},
        Caso{"KeywordWithTail", "puliscischermoxyz", senza_parametri + "xyz", fondo(bianco)},
        Caso{"Empty", "", "", Stato{}}, Caso{"OnlySeparators", " ,();\n\t ", "", Stato{}},
        Caso{"UnknownWord", "nessuno", senza_parametri + "nessuno", Stato{}},
        Caso{"UnknownWordWithParameter", "nessuno 5", non_previsto + "nessuno", Stato{}},
        Caso{"StrayDot", "a 10 . d 90", atteso_comando + ". d 90", in(0, 10)},
        Caso{"SecondParameterIgnored", "a 10 7", "", in(0, 10)},
        Caso{"ThirdParameter", "a 10 7 8", atteso_comando + "8", in(0, 10)},
        Caso{"StrayBracket", "a 10 ]", atteso_comando + "]", in(0, 10)},
        Caso{"CarriageReturn", "a 10\r", atteso_comando + "\r", in(0, 10)},
        Caso{"AccentedInsideWord", "a 10 A\xC9X", atteso_comando + "\xC9x", in(0, 10)},
        Caso{"AccentedWordStart", "a 10 \xC9X", atteso_comando + "\xC9x", in(0, 10)}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// Only ASCII capitals change: bytes above 127 stay as typed. The Z past the point of the
// diagnostic is lowered too.
TEST_F(Interprete, LowerCasesTheCallersStringInPlace) {
    EXPECT_EQ(esegui("A 100 D 90 A 100"), "");
    EXPECT_EQ(dopo, "a 100 d 90 a 100");
    EXPECT_EQ(esegui("COLOR 255 \xC0\xC9Z"), atteso_comando + "\xC0\xC9z");
    EXPECT_EQ(dopo, "color 255 \xC0\xC9z");
}

TEST_F(Interprete, TwoSidesOfASquareAreDrawn) {
    // "A 100 D 90 A 100" draws upwards from the centre, then to the right.
    esegui("A 100 D 90 A 100");
    // The figure is hidden so its pixels do not enter the counts.
    t.Hide();
    // a line leaves out its end point: the second side starts where the first ended
    EXPECT_EQ(conta_pixel(399, 199, 399, 299, bianco), 101);
    EXPECT_EQ(conta_pixel(399, 199, 499, 199, bianco), 100);
    // Nothing is drawn inside the corner the two sides make.
    EXPECT_EQ(conta_pixel(400, 200, 499, 299, bianco), 0);
}

TEST_F(Interprete, StepsAreAnimatedWithTheTurtlesDelay) {
    t.TempoPasso(40);
    const auto prima = adesso();
    esegui("a 100 d 90");  // two chunks of 50, then one turn
    // Each chunk and the turn cost one delay: 40 + 40 + 40 = 120 on adesso().
    EXPECT_EQ(adesso() - prima, 120u);
}

TEST_F(Interprete, ThousandCharactersAreAcceptedOneMoreIsAnError) {
    std::string mille;
    while (mille.size() < 1000) mille += "A 1 ";
    ASSERT_EQ(mille.size(), 1000u);
    EXPECT_EQ(esegui(mille), "");
    EXPECT_NEAR(t.Y(), 250, 1e-3);

    // With one more character the string is refused before any command runs. The turtle keeps y
    // 250 from the previous run.
    EXPECT_EQ(esegui(mille + " "), troppo_lunga);
    EXPECT_NEAR(t.Y(), 250, 1e-3);  // nothing ran
    EXPECT_EQ(dopo, mille + " ");   // nor was anything lower-cased
}

// ---- Every keyword, with and without parameters ----------------------------------------

struct Parola {
    const char* parola;
    bool senza;  // runs without parameters
    bool con;    // runs with parameters
};

void PrintTo(const Parola& p, std::ostream* os) { *os << p.parola; }

class Parole : public Interprete, public ::testing::WithParamInterface<Parola> {};

// Each word runs bare and then with one parameter. The table says which forms it accepts; a
// refused bare form gives senza_parametri, a refused form with a parameter gives non_previsto.
TEST_P(Parole, FollowTheDispatchTable) {
    const Parola& p = GetParam();
    const std::string parola = p.parola;
    EXPECT_EQ(esegui(parola), p.senza ? "" : senza_parametri + parola);
    EXPECT_EQ(esegui(parola + " 5"), p.con ? "" : non_previsto + parola);
}

// avanti and aa are refused both ways, though vaiavanti and a are keywords.
INSTANTIATE_TEST_SUITE_P(
    Interpreta, Parole,
    ::testing::Values(Parola{"su", true, false}, Parola{"up", true, false}, Parola{"giu", true, false},
                      Parola{"down", true, false}, Parola{"a", false, true}, Parola{"i", false, true},
                      Parola{"d", false, true}, Parola{"s", false, true}, Parola{"vaiavanti", false, true},
                      Parola{"vaindietro", false, true}, Parola{"giradestra", false, true},
                      Parola{"girasinistra", false, true}, Parola{"color", false, true}, Parola{"colore", false, true},
                      Parola{"clear", true, true}, Parola{"puliscischermo", true, true}, Parola{"gotoxy", false, true},
                      Parola{"vai", false, true}, Parola{"tana", true, false}, Parola{"home", true, false},
                      Parola{"mostrati", true, false}, Parola{"show", true, false}, Parola{"nasconditi", true, false},
                      Parola{"hide", true, false}, Parola{"riempicolore", true, true}, Parola{"fill", true, true},
                      Parola{"avanti", false, false}, Parola{"aa", false, false}),
    [](const ::testing::TestParamInfo<Parola>& info) { return nome_da(info.param.parola); });

struct Effetto {
    const char* comandi;
    Stato stato;
};

void PrintTo(const Effetto& e, std::ostream* os) { *os << '"' << e.comandi << '"'; }

class Effetti : public Interprete, public ::testing::WithParamInterface<Effetto> {};

// All spellings of a keyword must produce the same state. d lowers the heading by the angle and s
// raises it, i steps backwards, and tana or home after a move brings back a new turtle's state.
TEST_P(Effetti, CallTheTurtlesOwnOperation) {
    EXPECT_EQ(esegui(GetParam().comandi), "");
    controlla(t, GetParam().stato);
}

INSTANTIATE_TEST_SUITE_P(Interpreta, Effetti,
                         ::testing::Values(Effetto{"su", penna_su()}, Effetto{"up", penna_su()},
                                           Effetto{"su giu", Stato{}}, Effetto{"su down", Stato{}},
                                           Effetto{"a 10", in(0, 10)}, Effetto{"vaiavanti 10", in(0, 10)},
                                           Effetto{"i 10", in(0, -10)}, Effetto{"vaindietro 10", in(0, -10)},
                                           Effetto{"d 90", verso(0)}, Effetto{"giradestra 90", verso(0)},
                                           Effetto{"s 90", verso(180)}, Effetto{"girasinistra 90", verso(180)},
                                           Effetto{"color 65280", penna(65280)}, Effetto{"colore 65280", penna(65280)},
                                           Effetto{"puliscischermo", fondo(bianco)},
                                           Effetto{"puliscischermo 255", fondo(rosso)}, Effetto{"vai 3 4", in(3, 4)},
                                           Effetto{"d 45 a 10 tana", Stato{}}, Effetto{"d 45 a 10 home", Stato{}}),
                         [](const ::testing::TestParamInfo<Effetto>& info) { return nome_da(info.param.comandi); });

TEST_F(Interprete, ShowAndHideAreRequestsForTheFigure) {
    // figura is held by reference, so the counts before and after are read from the same Sprite.
    const Sprite& figura = SondaTarta::figura(t);
    const int prima = SondaTarta::conta(figura);
    esegui("nasconditi hide");
    // Each hide lowers the figure's count by one, and each show below gives one back.
    EXPECT_EQ(SondaTarta::conta(figura), prima - 2);
    esegui("mostrati show");
    EXPECT_EQ(SondaTarta::conta(figura), prima);
}

// ---- Fills -------------------------------------------------------------------------------

namespace {

// A 20 x 20 square around the origin in the colour, the turtle back at its
// centre with the pen up; it spans pixels 389..409 x 289..309.
void quadrato(Tartaruga& t, ColoreRGB colore) {
    // The pen goes up before each jump, so only the four sides are drawn, starting and ending at
    // the same corner.
    t.Color(colore);
    t.Su();
    t.Salta(-10, -10);
    t.Giu();
    t.Vai(10, -10);
    t.Vai(10, 10);
    t.Vai(-10, 10);
    t.Vai(-10, -10);
    t.Su();
    // The turtle is back at the centre with the pen up, so a fill seeds inside the square and
    // nothing more is drawn.
    t.Salta(0, 0);
}

}  // namespace

class Riempimento : public Interprete, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Interprete::SetUp();
        // The black border is what the fills below stop at.
        quadrato(t, Nero);
    }
};

TEST_P(Riempimento, FillsRedInsideTheBlackBorderOnly) {
    EXPECT_EQ(esegui(GetParam()), "");
    t.Hide();
    // the inside of the square is 19 x 19
    EXPECT_EQ(conta_pixel(390, 290, 408, 308, rosso), 19 * 19);
    // The 21 x 21 ring of the border holds 4 * 21 - 4 = 80 black pixels, and the fill leaves them
    // untouched.
    EXPECT_EQ(conta_pixel(389, 289, 409, 309, 0), 4 * 20);
    EXPECT_EQ(conta_pixel(0, 0, 799, 599, rosso), 19 * 19);
    // Everything outside the square is still grigio: the fill did not leak.
    EXPECT_EQ(conta_pixel(0, 0, 799, 599, grigio), 800 * 600 - 21 * 21);
}

// Both spellings take the fill colour 255 first and the border colour 0 second.
INSTANTIATE_TEST_SUITE_P(Interpreta, Riempimento, ::testing::Values("riempicolore 255 0", "fill 255 0"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return nome_da(info.param); });

TEST_F(Interprete, FillWithoutParametersUsesThePen) {
    // a red border, the pen red too: the fill seeds 3 pixels right of the turtle
    quadrato(t, Rosso);
    EXPECT_EQ(esegui("fill"), "");
    t.Hide();
    // Border and fill are both red, so the whole 21 x 21 square is rosso and the outside stays
    // grey.
    EXPECT_EQ(conta_pixel(389, 289, 409, 309, rosso), 21 * 21);
    EXPECT_EQ(conta_pixel(0, 0, 799, 599, grigio), 800 * 600 - 21 * 21);
}

// ---- Texts that must not harm -----------------------------------------------------------

TEST_F(Interprete, TheRestOfALongStringIsCutToTheBuffer) {
    // The dot four characters in makes the diagnostic quote everything after it, far more text
    // than fits.
    std::string comandi = "a 1 .";
    while (comandi.size() < 1000) comandi += 'x';
    const std::string testo = esegui(comandi);
    // The composed text is cut to 399 characters.
    EXPECT_EQ(testo.size(), 399u);
    // substr(4) starts at the dot, where the quoted rest begins.
    EXPECT_EQ(testo, (atteso_comando + comandi.substr(4)).substr(0, 399));
}

// printf conversions in the rest come back verbatim in the report.
TEST_F(Interprete, TheRestIsCopiedNeverUsedAsAFormat) { EXPECT_EQ(esegui("a 1 %s%n%x"), atteso_comando + "%s%n%x"); }

TEST_F(Interprete, AStringInTheDiagnosticBufferGetsTheSameDiagnostic) {
    // The command string may be BuffStr400 itself, where the diagnostic is
    // composed: every text must be the one an ordinary copy of it gets.
    std::string lunga = "a 1 ";
    while (lunga.size() < 300) lunga += "d 1 ";
    // These cover each kind of diagnostic, with the bad character anywhere from the first byte to
    // the 399th, and with rests short or long.
    const std::string casi[] = {
        ".",
        "a 1 .",
        "a 1 ?xyz",
        std::string(60, ' ') + "?resto",
        std::string(64, ' ') + "?resto",
        std::string(60, ' ') + "?" + std::string(300, 'x'),
        lunga + "?" + std::string(90, 'x'),
        std::string(398, ' ') + "?",
        "a 1 nessuno",
        "a 1 su, giu",
    };
    for (const std::string& comandi : casi) {
        SCOPED_TRACE(comandi);
        // The string and its terminator must fit in BuffStr400.
        ASSERT_LT(comandi.size(), sizeof BuffStr400);
        // The expected text is what a run from an ordinary copy gives.
        const std::string atteso = esegui(comandi);
        ASSERT_NE(atteso, "");
        // Home before each run, since lunga turns and steps the turtle, so both runs start from
        // the same place and heading.
        t.Home();
        // The commands go into BuffStr400 with their terminator, so the interpreter reads from the
        // same buffer its diagnostic is composed in.
        std::memcpy(BuffStr400, comandi.c_str(), comandi.size() + 1);
        std::string errore;
        try {
            t.Interpreta(BuffStr400);
        } catch (const ErroreIntercettato& e) {
            errore = e.testo;
        }
        EXPECT_EQ(errore, atteso);
        t.Home();
    }
}

TEST_F(Interprete, ANullStringDoesWhatAnEmptyOneDoes) {
    // A null pointer returns 0 and leaves a new turtle's state unchanged.
    EXPECT_EQ(t.Interpreta(nullptr), 0);
    controlla(t, Stato{});
}

// Values past the int range are held at its ends: 1e10 reads back as bianco and -1e10 as 0. With a
// sign in front, inf and nan are read as numbers.
TEST_F(Interprete, ColoursClampAtTheIntRange) {
    // What a case sets: the pen, the background, or nothing at all ("inf"
    // and "nan" are words, not numbers: "color" without parameters).
    enum Cosa { sulla_penna, sul_fondo, nessuna };
    const struct {
        const char* comandi;
        Cosa cosa;
        int atteso;
    } casi[] = {
        {"color 1e10", sulla_penna, bianco},    {"color -1e10", sulla_penna, 0},
        {"color 1073742079", sulla_penna, 256}, {"color inf", nessuna, 0},
        {"color +inf", sulla_penna, bianco},    {"color nan", nessuna, 0},
        {"color -nan", sulla_penna, 0},         {"clear -1e20", sul_fondo, 0},
        {"clear 1e20", sul_fondo, bianco},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.comandi);
        // The pen is set to Giallo before each case, so a case checking the pen passes only if the
        // run changed it.
        t.Color(Giallo);
        const std::string errore = esegui(c.comandi);
        // These cases report color without parameters and set nothing, so only the text is
        // checked.
        if (c.cosa == nessuna) {
            EXPECT_EQ(errore, senza_parametri + "color");
            continue;
        }
        EXPECT_EQ(errore, "");
        EXPECT_EQ(packed(c.cosa == sulla_penna ? t.ColorePennello() : t.ColoreFondo()), c.atteso);
    }
}

TEST_F(Interprete, FillWithANotANumberColourFillsBlack) {
    EXPECT_EQ(esegui("fill +nan 0"), "");  // black up to black: the whole grey window
    t.Hide();
    // With the colour and the border both black, the fill turns every grey pixel of the 800 x 600
    // window black.
    EXPECT_EQ(conta_pixel(0, 0, 799, 599, 0), 800 * 600);
}

TEST_F(Interprete, HugeAndInfiniteParametersAreHarmless) {
    EXPECT_EQ(esegui("a 1e30"), "");
    // A float near 1e30 carries only about seven significant digits, hence the tolerance of 1e24.
    EXPECT_NEAR(t.Y(), 1e30, 1e24);
    EXPECT_EQ(esegui("tana d -inf"), "");
    // After tana, a turn by -inf leaves the heading at 90.
    EXPECT_NEAR(t.Direzione(), 90, 1e-3);
    EXPECT_EQ(esegui("a 1e300 d 1e300 gotoxy -1e300 +nan a 10"), "");
    // For these mixtures only the absence of a diagnostic is checked.
    EXPECT_EQ(esegui("tana clear 1e300 fill -1e300 1e300 color -nan"), "");
}

TEST_F(Interprete, NumbersReadTheSameInAnItalianLocale) {
    // The locale name is copied, because the string setlocale returns may be overwritten by the
    // next setlocale call.
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(test_support::usa_locale_italiano()) << "no it_IT.UTF-8: run scripts/deps.sh";
    const std::string errore = esegui("a 10.5");
    // The locale is restored before the expectations, so later tests run in the locale they
    // started with.
    std::setlocale(LC_ALL, prima.c_str());
    EXPECT_EQ(errore, "");
    // 10.5 written with a dot is still read as 10.5, although the Italian locale writes decimals
    // with a comma.
    EXPECT_NEAR(t.Y(), 10.5, 1e-4);
}

// ---- The end of the run ----------------------------------------------------------------------

TEST_F(Interprete, AnErrorEndsTheRunWithTheReportAfterTheCommandsBeforeIt) {
    // With exceptions off, a diagnostic ends the process. EXPECT_EXIT runs it in a child and
    // checks for exit code 1 and the report.
    RegistroInterno::errori_come_eccezioni(false);
    EXPECT_EXIT(
        {
            char comandi[] = "a 50 d 90 xyz 3";
            t.Interpreta(comandi);
            std::exit(0);  // a return from the interpreter fails the expectation
        },
        ExitedWithCode(1), ContieneInOrdine(uscita_errore(voce_errore(1, non_previsto + "xyz"))));
    // The capital D before the ? shows that a mixed-case string still runs up to its diagnostic.
    EXPECT_EXIT(
        {
            char comandi[] = "a 50 D 90 ?";
            t.Interpreta(comandi);
            std::exit(0);
        },
        ExitedWithCode(1), ContieneInOrdine(uscita_errore(voce_errore(1, atteso_comando + "?"))));
}

// ---- Skip and Alfabetico --------------------------------------------------------------------

TEST(Skip, StopsAtTheFirstCharacterOutsideTheSet) {
    // Skip returns a pointer to the first character not in insieme. An empty set stops at once,
    // and an empty text stops at its terminator.
    const struct {
        const char* testo;
        const char* insieme;
        std::size_t avanti;
    } casi[] = {
        {"  ,x", " ,", 3}, {"x", " ", 0}, {"", " ", 0}, {" , ", " ,", 3}, {"abc", "", 0}, {"((a", "(", 2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // A copy is used so Skip gets a pointer into writable storage; avanti is the distance from
        // its start.
        std::string testo = c.testo;
        EXPECT_EQ(Skip(&testo[0], c.insieme), &testo[0] + c.avanti);
    }
}

TEST(Alfabetico, OnlyTheLowerCaseLettersAToZ) {
    // Every char value is checked, negatives included; capitals are not counted as alphabetic.
    for (int c = -128; c < 128; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Alfabetico(static_cast<char>(c)), c >= 'a' && c <= 'z');
    }
}
