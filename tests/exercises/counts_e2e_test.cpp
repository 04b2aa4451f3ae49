// The arithmetic and combinatorics exercises end to end, headless: typed
// numbers in, the closing box and the console checked byte for byte, and the
// result rows of the snapshot compared with the same text written by a
// turtle of this process on a fresh page (so a change of font changes both).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/grwin.h"
#include "library/Tarta.h"
#include "library/velta7.h"
#include "tests/exercises/esegui.h"
#include "tests/exercises/scritte.h"
#include "tests/support/png_reader.h"

namespace {

using esercizi_e2e::esegui;
using esercizi_e2e::testi_box;
using test_support::Image;

constexpr int larghezza = 800, altezza = 600;
const std::string zero_divisore = "non calcolabile: divisione per zero";
const std::string troppo_grande = "enorme";

// A line of output: where its first text starts, and the texts written there
// one `<<` after another (a line break goes back to where its own text began).
struct Scritta {
    float x, y;
    std::vector<std::string> pezzi;
};

// Text row k of the exercises, 20 units apart from y 220.
Scritta riga(int k, std::vector<std::string> pezzi) { return {-320, 240.0f - 20 * k, std::move(pezzi)}; }

struct Caso {
    const char* tasti;               // menu, item, numbers; then the input ends
    const char* box;                 // the closing box's text
    std::string console;             // standard output, byte for byte
    std::vector<Scritta> risultato;  // what the window must show
    bool figura;                     // the exercise's figure stays shown, where the result ends
};

// A light blue page as the main menu leaves it, on which this process's own
// turtle writes what an exercise should have written.
class Pagina {
public:
    Pagina() {
        t_.TempoPasso(0);
        t_.Hide();
    }

    // The page after writing `scritte`; `destra` becomes the pixel column
    // where the text written furthest right ends.
    Image scrivi(const std::vector<Scritta>& scritte, float& destra) {
        t_.ClearScreen(Azzurro);
        destra = 0;
        for (const Scritta& s : scritte) {
            t_.Su();
            t_.Vai(s.x, s.y);
            t_.Giu();
            for (const std::string& p : s.pezzi) {
                t_ << p;
                destra = std::max(destra, t_.X() * Grafica::ScalX + Grafica::CentrX);
            }
        }
        return foto();
    }

    // Marks in `maschera` the pixels that the turtle's figure covers where
    // the turtle stands now; those pixels.
    std::vector<std::size_t> figura(std::vector<bool>& maschera) {
        const Image senza = foto();
        t_.Show();
        const Image con = foto();
        t_.Hide();
        std::vector<std::size_t> coperti;
        for (std::size_t i = 0; i < con.pixels.size(); ++i)
            if (con.pixels[i] != senza.pixels[i]) {
                maschera[i] = true;
                coperti.push_back(i);
            }
        return coperti;
    }

    // Stands where the sub-menu's read of `voce` leaves the menu turtle.
    void come_il_menu(const std::string& voce) {
        t_.ClearScreen(Azzurro);
        t_.Su();
        t_.Vai(20, 220);
        t_ << voce << " ";
    }

private:
    static Image foto() { return scritte::Finestra(); }

    Tartaruga t_{larghezza, altezza};
};

// The item typed at the sub-menu: the second line of the keys.
std::string voce(const std::string& tasti) {
    const std::size_t a = tasti.find('\n') + 1;
    return tasti.substr(a, tasti.find('\n', a) - a);
}

// Compares the snapshot with the reference inside the box that the
// reference's text covers, widened by two characters to the right so that a
// stray character after the result shows; masked pixels are skipped.
void confronta(const Image& foto, const Image& atteso, const std::vector<bool>& maschera) {
    const std::uint32_t sfondo = static_cast<std::uint32_t>(static_cast<int>(Azzurro));
    int x0 = larghezza, x1 = -1, y0 = altezza, y1 = -1;
    for (int y = 0; y < altezza; ++y)
        for (int x = 0; x < larghezza; ++x)
            if (atteso.at(x, y) != sfondo) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0) << "the reference wrote nothing";
    x1 = std::min(larghezza - 1, x1 + textwidth("00"));
    int diversi = 0, primo_x = -1, primo_y = -1;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x <= x1; ++x)
            if (!maschera[static_cast<std::size_t>(y) * larghezza + x] && foto.at(x, y) != atteso.at(x, y)) {
                if (diversi++ == 0) primo_x = x, primo_y = y;
            }
    EXPECT_EQ(diversi, 0) << "pixels differ from the expected text, the first at (" << primo_x << ", " << primo_y
                          << ") in the box x 0.." << x1 << ", y " << y0 << ".." << y1;
}

void confronta_risultato(Pagina& pagina, const Image& foto, const std::string& voce,
                         const std::vector<Scritta>& risultato, bool figura);

void verifica(Pagina& pagina, const Caso& c, int numero) {
    SCOPED_TRACE(c.tasti);
    const esercizi_e2e::Cartella cartella("counts-" + std::to_string(numero));
    const test_support::RunResult r = esegui(c.tasti, cartella.str());

    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(testi_box(r.err), std::vector<std::string>{c.box}) << r.err;
    EXPECT_EQ(r.err.find("ERRORI E WARNING"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, c.console);

    if (c.risultato.empty()) return;
    confronta_risultato(pagina, cartella.foto(1), voce(c.tasti), c.risultato, c.figura);
}

// Whether `foto` shows `risultato` as written after the sub-menu's read of
// `voce`; `figura`: the exercise's figure stays shown where the result ends.
void confronta_risultato(Pagina& pagina, const Image& foto, const std::string& voce,
                         const std::vector<Scritta>& risultato, bool figura) {
    ASSERT_EQ(foto.width, larghezza);
    ASSERT_EQ(foto.height, altezza);
    std::vector<bool> maschera(foto.pixels.size(), false);
    pagina.come_il_menu(voce);
    pagina.figura(maschera);
    float destra = 0;
    const Image atteso = pagina.scrivi(risultato, destra);
    // Whatever the window shows, a text cut at its right edge is not read whole.
    EXPECT_LE(destra, larghezza) << "the result runs past the window's right edge";
    if (figura) {
        // The figure stays shown: its pixels are not the page's.
        const std::vector<std::size_t> coperti = pagina.figura(maschera);
        std::size_t diversi = 0;
        for (std::size_t i : coperti) diversi += foto.pixels[i] != atteso.pixels[i];
        EXPECT_GT(diversi, coperti.size() / 2) << "the exercise's figure is not shown where its output ends";
    }
    confronta(foto, atteso, maschera);
}

void verifica_tutti(const std::vector<Caso>& casi) {
    Pagina pagina;
    int numero = 0;
    for (const Caso& c : casi) verifica(pagina, c, ++numero);
}

const char* const somma_intervallo = "La somma dei numeri che vanno a partire dal primo fino al secondo e' ";
const char* const moltiplicazione = "La moltiplicazione tra i due numeri inseriti e' = ";
const char* const sottrazione = "La sottrazione tra i due numeri e'";
const char* const divisione = "La divisione tra i due numeri inseriti e' ";
const char* const binario = "Il numero convertito in binario e': ";

Scritta combinazioni(const char* n, const char* k, const std::string& risultato) {
    return riga(3, {"Il numero di combinazione semplici di ", n, " elementi di \n\nclasse ", k, " sono: ", risultato});
}

}  // namespace

TEST(CountsEndToEnd, ArithmeticItemsWriteTheirResult) {
    verifica_tutti({
        {"2\n1\n6\n", "", "", {riga(2, {binario, "011"})}, false},
        {"2\n1\n99999999999999999999\n6\n", "", "", {riga(2, {binario, "011"})}, false},
        {"2\n1\n1\n", "", "", {riga(2, {binario, "1"})}, false},
        {"2\n1\n0\n", "", "", {riga(2, {binario, "0"})}, false},
        // Negative: the magnitude's digits, then the sign, to be read from the right.
        {"2\n1\n-6\n", "", "", {riga(2, {binario, "011-"})}, false},
        {"2\n1\n-2147483648\n", "", "", {riga(2, {binario, "00000000000000000000000000000001-"})}, false},
        {"2\n1\n2147483647\n", "", "", {riga(2, {binario, "1111111111111111111111111111111"})}, false},

        {"2\n2\n3\n5\n", "", "", {riga(3, {somma_intervallo, "12"})}, false},
        {"2\n2\n5\n3\n", "", "", {riga(3, {somma_intervallo, "0"})}, false},
        {"2\n2\n-2\n2\n", "", "", {riga(3, {somma_intervallo, "0"})}, false},
        {"2\n2\n2147483645\n2147483647\n", "", "", {riga(3, {somma_intervallo, "6442450938"})}, false},
        {"2\n2\n-2147483648\n2147483647\n", "", "", {riga(3, {somma_intervallo, "-2147483648"})}, false},
        {"2\n2\n1\n2147483647\n", "", "", {riga(3, {somma_intervallo, "2305843008139952128"})}, false},
        // A number beyond int is typed again: the result is that of the numbers taken.
        {"2\n2\n1\n99999999999999999999\n2147483647\n",
         "",
         "",
         {riga(3, {somma_intervallo, "2305843008139952128"})},
         false},
        {"2\n2\n-2147483649\n-3\n2147483648\n3\n", "", "", {riga(3, {somma_intervallo, "0"})}, false},
        {"2\n2\n-2147483648\n-1\n", "", "", {riga(3, {somma_intervallo, "-2305843010287435776"})}, false},

        {"2\n3\n0\n", "", "", {riga(2, {"Il numero che hai inserito e' pari"})}, false},
        {"2\n3\n-4\n", "", "", {riga(2, {"Il numero che hai inserito e' pari"})}, false},
        {"2\n3\n-3\n", "", "", {riga(2, {"Il numero che hai inserito e' dispari"})}, false},

        {"2\n4\n4\n3\n", "", "", {riga(3, {moltiplicazione, "12"})}, false},
        {"2\n4\n4\n0\n", "", "", {riga(3, {moltiplicazione, "0"})}, false},
        {"2\n4\n4\n-3\n", "", "", {riga(3, {moltiplicazione, "-12"})}, false},
        {"2\n4\n65536\n65536\n", "", "", {riga(3, {moltiplicazione, "4294967296"})}, false},
        {"2\n4\n3\n-2147483648\n", "", "", {riga(3, {moltiplicazione, "-6442450944"})}, false},
        {"2\n4\n-2147483648\n-2147483648\n", "", "", {riga(3, {moltiplicazione, "4611686018427387904"})}, false},

        {"2\n5\n2147483647\n1\n", "", "", {riga(3, {"La somma tra i due numeri e' ", "2147483648"})}, false},
        {"2\n5\n-2147483648\n-2147483648\n",
         "",
         "",
         {riga(3, {"La somma tra i due numeri e' ", "-4294967296"})},
         false},

        {"2\n6\n3\n5\n", "", "", {riga(2, {sottrazione, "-2"})}, false},
        {"2\n6\n-2147483648\n1\n", "", "", {riga(2, {sottrazione, "-2147483649"})}, false},
        {"2\n6\n2147483647\n-2147483648\n", "", "", {riga(2, {sottrazione, "4294967295"})}, false},

        {"2\n7\n7\n2\n", "", "", {riga(3, {divisione, "3.5"})}, false},
        {"2\n7\n-7\n2\n", "", "", {riga(3, {divisione, "-3.5"})}, false},
        {"2\n7\n1\n3\n", "", "", {riga(3, {divisione, "0.333333"})}, false},
        {"2\n7\n-2147483648\n-1\n", "", "", {riga(3, {divisione, "2.14748e+09"})}, false},
        {"2\n7\n5\n0\n", "", "", {riga(3, {divisione, zero_divisore})}, false},

        {"2\n8\n3\n-4\n",
         "",
         "",
         {riga(4, {"La coordinata del centro di x e': ", "-1.5"}),
          riga(5, {"La coordinata del centro di y e': ", "2"})},
         false},
        {"2\n8\n-2147483648\n0\n",
         "",
         "",
         {riga(4, {"La coordinata del centro di x e': ", "1.07374e+09"}),
          riga(5, {"La coordinata del centro di y e': ", "0"})},
         false},
    });
}

TEST(CountsEndToEnd, CombinatoricsItemsWriteTheirCount) {
    const std::string ripetizioni = "Le permutazioni con ripetizioni di 4 elementi sono uguali a ";
    verifica_tutti({
        {"5\n1\n5\n2\n",
         "Arrivederla",
         "",
         {riga(3, {"Il numero delle disposizioni semplici di 5elementi di classe 2 e': 20"})},
         false},
        {"5\n1\n-2147483648\n2\n",
         "Arrivederla",
         "",
         {riga(3,
               {"Il numero delle disposizioni semplici di -2147483648elementi di classe 2 e': 4611686020574871552"})},
         false},
        {"5\n1\n-2\n3\n",
         "Arrivederla",
         "",
         {riga(3, {"Il numero delle disposizioni semplici di -2elementi di classe 3 e': -24"})},
         false},
        // The longest lines of each item that writes the message: it shows whole.
        {"5\n1\n-2147483648\n2147483647\n",
         "Arrivederla",
         "",
         {riga(3, {"Il numero delle disposizioni semplici di -2147483648elementi di classe 2147483647 e': " +
                   troppo_grande})},
         false},
        {"5\n1\n2147483647\n2147483647\n",
         "Arrivederla",
         "",
         {riga(3, {"Il numero delle disposizioni semplici di 2147483647elementi di classe 2147483647 e': " +
                   troppo_grande})},
         false},

        {"5\n2\n2\n10\n",
         "",
         "",
         {riga(3, {"Il numero delle disposizioni con ripetizioni di 2 elementi di classe 10 e' :1024"})},
         false},
        {"5\n2\n2\n0\n",
         "",
         "",
         {riga(3, {"Il numero delle disposizioni con ripetizioni di 2 elementi di classe 0 e' :1"})},
         false},
        {"5\n2\n3\n2147483647\n",
         "",
         "",
         {riga(3, {"Il numero delle disposizioni con ripetizioni di 3 elementi di classe 2147483647 e' :" +
                   troppo_grande})},
         false},
        {"5\n2\n-2147483648\n2147483647\n",
         "",
         "",
         {riga(3, {"Il numero delle disposizioni con ripetizioni di -2147483648 elementi di classe 2147483647 e' :" +
                   troppo_grande})},
         false},
        {"5\n2\n2\n62\n",
         "",
         "",
         {riga(3, {"Il numero delle disposizioni con ripetizioni di 2 elementi di classe 62 e' :4611686018427387904"})},
         false},
        {"5\n2\n2\n63\n",
         "",
         "",
         {riga(3, {"Il numero delle disposizioni con ripetizioni di 2 elementi di classe 63 e' :" + troppo_grande})},
         false},

        {"5\n3\n0\n", "", "", {riga(2, {"Il numero di permutazioni semplici e' 1"})}, false},
        {"5\n3\n-3\n", "", "", {riga(2, {"Il numero di permutazioni semplici e' 1"})}, false},
        {"5\n3\n12\n", "", "", {riga(2, {"Il numero di permutazioni semplici e' 479001600"})}, false},
        {"5\n3\n13\n", "", "", {riga(2, {"Il numero di permutazioni semplici e' 6227020800"})}, false},
        {"5\n3\n20\n", "", "", {riga(2, {"Il numero di permutazioni semplici e' 2432902008176640000"})}, false},
        {"5\n3\n21\n", "", "", {riga(2, {"Il numero di permutazioni semplici e' " + troppo_grande})}, false},
        {"5\n3\n2147483647\n", "", "", {riga(2, {"Il numero di permutazioni semplici e' " + troppo_grande})}, false},

        {"5\n4\n5\n2\n", "", "", {combinazioni("5", "2", "10")}, false},
        {"5\n4\n10\n5\n", "", "", {combinazioni("10", "5", "252")}, false},
        {"5\n4\n5\n34\n", "", "", {combinazioni("5", "34", "0")}, false},
        {"5\n4\n13\n1\n", "", "", {combinazioni("13", "1", "13")}, false},
        {"5\n4\n40\n20\n", "", "", {combinazioni("40", "20", "1.37847e+11")}, false},
        {"5\n4\n-5\n3\n", "", "", {combinazioni("-5", "3", "-35")}, false},
        // Rounded to the largest float, not beyond it: shown.
        {"5\n4\n132496419\n5\n", "", "", {combinazioni("132496419", "5", "3.40282e+38")}, false},
        {"5\n4\n-132496415\n5\n", "", "", {combinazioni("-132496415", "5", "-3.40282e+38")}, false},
        {"5\n4\n132496420\n5\n", "", "", {combinazioni("132496420", "5", troppo_grande)}, false},
        {"5\n4\n2147483647\n1073741824\n", "", "", {combinazioni("2147483647", "1073741824", troppo_grande)}, false},
        {"5\n4\n-2147483648\n2147483647\n", "", "", {combinazioni("-2147483648", "2147483647", troppo_grande)}, false},

        {"5\n5\n5\n2\n", "", "", {riga(3, {"Il coefficiente binomiale di 5 sopra 2 \x8a: 10"})}, true},
        {"5\n5\n3\n5\n", "", "", {riga(3, {"Il coefficiente binomiale di 3 sopra 5 \x8a: 0"})}, true},
        {"5\n5\n34\n0\n", "", "", {riga(3, {"Il coefficiente binomiale di 34 sopra 0 \x8a: 1"})}, true},
        {"5\n5\n13\n1\n", "", "", {riga(3, {"Il coefficiente binomiale di 13 sopra 1 \x8a: 13"})}, true},
        {"5\n5\n40\n20\n", "", "", {riga(3, {"Il coefficiente binomiale di 40 sopra 20 \x8a: 1.37847e+11"})}, true},
        {"5\n5\n132496419\n5\n",
         "",
         "",
         {riga(3, {"Il coefficiente binomiale di 132496419 sopra 5 \x8a: 3.40282e+38"})},
         true},
        {"5\n5\n2147483647\n1073741824\n",
         "",
         "",
         {riga(3, {"Il coefficiente binomiale di 2147483647 sopra 1073741824 \x8a: " + troppo_grande})},
         true},

        // The counts come from the console, several on a line or one a line;
        // the window shows only the prompts.
        {"5\n6\n4\n2 2 0",
         "",
         ripetizioni + "6",
         {riga(2, {"Inserisci il numero di ripetizioni di ogni elemento \nin sequenza e quando hai finito digita 0"}),
          riga(3, {})},
         true},
        {"5\n6\n4\n2\n2\n0", "", ripetizioni + "6", {}, false},
        {"5\n6\n4\n2 x\n", "", ripetizioni + "12", {}, false},

        {"5\n6\n4\n34 0", "", ripetizioni + "0", {}, false},
        {"5\n6\n13\n12 1 0", "", "Le permutazioni con ripetizioni di 13 elementi sono uguali a 13", {}, false},
        {"5\n6\n21\n3 0",
         "",
         "Le permutazioni con ripetizioni di 21 elementi sono uguali a 8515157028618240000",
         {},
         false},
        {"5\n6\n21\n2 0",
         "",
         "Le permutazioni con ripetizioni di 21 elementi sono uguali a " + troppo_grande,
         {},
         false},
        {"5\n6\n12000\n6000 6000 1336 0",
         "",
         "Le permutazioni con ripetizioni di 12000 elementi sono uguali a 2513436133667",
         {},
         false},
        {"5\n6\n2147483647\n1 0",
         "",
         "Le permutazioni con ripetizioni di 2147483647 elementi sono uguali a " + troppo_grande,
         {},
         false},

        {"5\n7\n1\n", "", "", {{-320, 190, {"Il numero di permutazioni circolari con 1 elementi \x8a 1"}}}, true},
        {"5\n7\n5\n", "", "", {{-320, 190, {"Il numero di permutazioni circolari con 5 elementi \x8a 24"}}}, true},
        {"5\n7\n-2147483648\n",
         "",
         "",
         {{-320, 190, {"Il numero di permutazioni circolari con -2147483648 elementi \x8a 1"}}},
         true},
        {"5\n7\n21\n",
         "",
         "",
         {{-320, 190, {"Il numero di permutazioni circolari con 21 elementi \x8a 2432902008176640000"}}},
         true},
        {"5\n7\n22\n",
         "",
         "",
         {{-320, 190, {"Il numero di permutazioni circolari con 22 elementi \x8a " + troppo_grande}}},
         true},
        {"5\n7\n2147483647\n",
         "",
         "",
         {{-320, 190, {"Il numero di permutazioni circolari con 2147483647 elementi \x8a " + troppo_grande}}},
         true},
    });
}

// The element count of the matrix items, after the echoed column count on
// row 2; the matrices here have no cells, so the console is fixed.
TEST(CountsEndToEnd, MatrixItemsWriteTheirElementCount) {
    auto conteggio = [](const char* colonne, const char* elementi) {
        return riga(2,
                    {"Inserisci il numero di colone ", colonne, " ", "Gli elementi di questa matrice sono ", elementi});
    };
    verifica_tutti({
        {"1\n9\n0\n3\n", "", "\n\n\n", {conteggio("3", "0")}, true},
        {"1\n9\n1\n0\n", "", "\n\n\n\n\n", {conteggio("0", "0")}, true},
        // Counts that differ leave the matrix without rows: nothing is filled.
        {"1\n10\n-2\n3\n", "", "\n\n\n", {conteggio("3", "-6")}, true},
        {"1\n10\n-65536\n65536\n", "", "\n\n\n", {conteggio("65536", "-4294967296")}, true},
        {"1\n10\n-2147483648\n2147483647\n", "", "\n\n\n", {conteggio("2147483647", "-4611686016279904256")}, true},
    });
}

// The longest true results: each shows whole, on its row while the line ends
// inside the window (102 characters from the left margin), else alone on the
// next row from the left margin.
TEST(CountsEndToEnd, TheLongestResultsShowWhole) {
    const std::string ripetizioni = "Il numero delle disposizioni con ripetizioni di ";
    verifica_tutti({
        {"5\n2\n-2097152\n3\n",
         "",
         "",
         {riga(3, {ripetizioni + "-2097152 elementi di classe 3 e' :-9223372036854775808"})},
         false},
        {"5\n2\n-999999999\n2\n",
         "",
         "",
         {riga(3, {ripetizioni + "-999999999 elementi di classe 2 e' :999999998000000001"})},
         false},
        {"5\n2\n1000000000\n2\n",
         "",
         "",
         {riga(3, {ripetizioni + "1000000000 elementi di classe 2 e' :"}), riga(4, {"1000000000000000000"})},
         false},
        {"5\n2\n-2147483648\n2\n",
         "",
         "",
         {riga(3, {ripetizioni + "-2147483648 elementi di classe 2 e' :"}), riga(4, {"4611686018427387904"})},
         false},
        {"2\n4\n2147483647\n-2147483648\n", "", "", {riga(3, {moltiplicazione, "-4611686016279904256"})}, false},
        {"2\n6\n-2147483648\n2147483647\n", "", "", {riga(2, {sottrazione, "-4294967295"})}, false},
    });
}

namespace {

// The counts' line, its line end included, is the console's: the next line
// is the main menu's, so item 7 runs after item 6 and shows its result.
TEST(CountsEndToEnd, TheLineOfTheCountsBelongsToTheConsole) {
    const esercizi_e2e::Cartella cartella("counts-line");
    const test_support::RunResult r = esegui("5\n6\n4\n2 2 0\n5\n7\n4\n", cartella.str());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(testi_box(r.err), (std::vector<std::string>{"", ""})) << r.err;
    EXPECT_EQ(r.out, "Le permutazioni con ripetizioni di 4 elementi sono uguali a 6");
    EXPECT_NE(r.err.find("fine dell'input: uscita"), std::string::npos) << "the credits ran: " << r.err;
    Pagina pagina;
    confronta_risultato(pagina, cartella.foto(2), "7",
                        {{-320, 190, {"Il numero di permutazioni circolari con 4 elementi \x8a 6"}}}, true);
}

// Item 6's quotient where the counts add up to more than n: worked out
// exactly from products of up to a million bits, and a text of its own where
// the products are too long and the quotient may fit (here about 9.9e10).
TEST(CountsEndToEnd, RepetitionsBeyondNTrueOrNotWorkedOut) {
    const std::string ripetizioni = "Le permutazioni con ripetizioni di 2147483647 elementi sono uguali a ";
    verifica_tutti({
        {"5\n6\n2147483647\n2147449847 71373 0", "", ripetizioni + "81", {}, false},
        {"5\n6\n2147483647\n1073741824 1145212678 0",
         "",
         ripetizioni + "non calcolabile: numeri troppo lunghi",
         {},
         false},
    });
}

// The end of input among the counts ends the run there, with the notice and
// no result; right after the closing 0 the result comes, and the next read ends it.
TEST(CountsEndToEnd, TheEndOfInputAmongTheCountsEndsTheRun) {
    for (const char* tasti : {"5\n6\n4\n2", "5\n6\n4\n2 2\n", "5\n6\n4\n"}) {
        SCOPED_TRACE(tasti);
        const esercizi_e2e::Cartella cartella("counts-end");
        const test_support::RunResult r = esegui(tasti, cartella.str());
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(testi_box(r.err), std::vector<std::string>{}) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("fine dell'input: uscita"), std::string::npos) << r.err;
    }
    verifica_tutti({{"5\n6\n4\n2 0", "", "Le permutazioni con ripetizioni di 4 elementi sono uguali a 12", {}, false}});
}

}  // namespace
