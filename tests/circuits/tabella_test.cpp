// Tests of the adjacency table, its listing with pauses, node symbols, the
// ENTER pause and answer lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "programs/circuits/maglia.h"
#include "programs/circuits/tabella2.h"
#include "programs/circuits/terminale.h"
#include "tests/circuits/support/ricerca_semplice.h"

namespace {

// Every test starts with the pauses switched on, as in an interactive run.
class ConPause : public testing::Test {
protected:
    // ridirezione is global, so it is reset both before and after each test; a failing test then
    // cannot leave the pauses switched off for the next one.
    void SetUp() override { ridirezione = 0; }
    void TearDown() override { ridirezione = 0; }
};

const char kTitolo[] = "\n\n========== TABELLA DI ADIACENZA DEL GRAFO ============= \n";
const char kPausa[] = "\n<ENTER> ";

// The opening-screen graph: A->B, A->D, B->A, B->C, B->E, C->D, C->E, D->A,
// D->C, E->B, E->C.
const std::vector<std::string> kGrafoEsempio = {"-x-x-", "x-x-x", "---xx", "x-x--", "-xx--"};

// Lists the table with risposte as the input the pauses read, and returns everything written.
std::string Listato(Tabella2& t, const std::string& risposte = "") {
    std::istringstream in(risposte);
    std::ostringstream out;
    t.DisplayTabella(out, in);
    return out.str();
}

struct CasoSimbolo {
    int numero;
    char simbolo;
};

class Simboli : public testing::TestWithParam<CasoSimbolo> {};

TEST_P(Simboli, MapsByRanges) {
    EXPECT_EQ(SimboloNodo(static_cast<signed char>(GetParam().numero)), GetParam().simbolo)
        << "node " << GetParam().numero;
}

// The cases run 1..26 to 'A'..'Z', 27..52 to 'a'..'z', 53..62 to the digits and 63 to ':'. 70 maps
// back to 'A', 98 maps to ']', 0 maps to '@' and -1 maps to '?'.
INSTANTIATE_TEST_SUITE_P(Casi, Simboli,
                         testing::Values(CasoSimbolo{1, 'A'}, CasoSimbolo{26, 'Z'}, CasoSimbolo{27, 'a'},
                                         CasoSimbolo{52, 'z'}, CasoSimbolo{53, '0'}, CasoSimbolo{62, '9'},
                                         CasoSimbolo{63, ':'}, CasoSimbolo{70, 'A'}, CasoSimbolo{98, ']'},
                                         CasoSimbolo{0, '@'}, CasoSimbolo{-1, '?'}),
                         [](const testing::TestParamInfo<CasoSimbolo>& info) {
                             // A test name cannot hold '-', so negative numbers get the word
                             // "Minus" instead.
                             const int n = info.param.numero;
                             return n < 0 ? "NodeMinus" + std::to_string(-n) : "Node" + std::to_string(n);
                         });

// Nodes are inserted as 3, 1, 2, yet the arc 1 -> 3 lands at [0][2], so rows and columns follow
// node number. The arc 1 -> 3 is linked twice but still stores 1, and AnnullaDiagonale clears only
// the self arc 2 -> 2.
TEST_F(ConPause, TableMarksArcsOnceAndNumbersNodes) {
    Maglia g;
    for (int n : {3, 1, 2}) g.InserisciNodo(static_cast<signed char>(n));
    g.CollegaArco(1, 3);
    g.CollegaArco(1, 3);
    g.CollegaArco(2, 2);
    g.CollegaArco(3, 1);
    Tabella2 t(g);
    ASSERT_EQ(t.dimensione, 3);
    const std::vector<std::vector<int>> atteso = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) EXPECT_EQ(t.matrice[r][c], atteso[r][c]) << r << "," << c;
    }
    int indice = 0;
    for (Maglia::NodoInfo* p = g.listaNodi; p != nullptr; p = p->prossimo) EXPECT_EQ(p->indice, indice++);

    t.AnnullaDiagonale();
    EXPECT_EQ(t.matrice[1][1], 0);
    EXPECT_EQ(t.matrice[0][2], 1);
    EXPECT_EQ(t.matrice[2][0], 1);
}

TEST_F(ConPause, ListsTheOpeningScreenGraph) {
    auto t = TabellaDaRighe(kGrafoEsempio);
    // The listing is the title, a header of symbols, one row per node with its symbol and its
    // marks, the header again as a footer, then a pause.
    EXPECT_EQ(Listato(*t, "\n"), std::string(kTitolo) +
                                     "  ABCDE\n"
                                     "A -x-x-\n"
                                     "B x-x-x\n"
                                     "C ---xx\n"
                                     "D x-x--\n"
                                     "E -xx--\n"
                                     "  ABCDE\n" +
                                     kPausa);
}

TEST_F(ConPause, ListsTwelveNodesInGroups) {
    std::vector<std::string> righe(12, std::string(12, '-'));
    righe[0][1] = 'x';
    righe[0][3] = 'x';
    righe[11][11] = 'x';
    auto t = TabellaDaRighe(righe);
    // Columns are split into groups of five by a space, and a blank line comes before the eleventh
    // row, K.
    std::string atteso = std::string(kTitolo) + "  ABCDE FGHIJ KL\n";
    const std::string simboli = "ABCDEFGHIJKL";
    for (int r = 0; r < 12; ++r) {
        if (r == 10) atteso += "\n";
        atteso += simboli[r];
        atteso += r == 0 ? " -x-x- ----- --\n" : r == 11 ? " ----- ----- -x\n" : " ----- ----- --\n";
    }
    atteso += "  ABCDE FGHIJ KL\n";
    atteso += kPausa;
    EXPECT_EQ(Listato(*t, "\n"), atteso);
}

TEST_F(ConPause, EmptyTableListsTitleAndEmptyHeaders) {
    Maglia g;
    Tabella2 t(g);
    // With no nodes, the header and footer shrink to their two leading spaces.
    EXPECT_EQ(Listato(t, "\n"), std::string(kTitolo) + "  \n" + kPausa);
}

// Where the pauses fall in listings of n rows: after the 21st, 45th, 69th
// and 93rd row, and after the footer; none while redirected.
// The table rows in a listing: lines "<symbol> <x or ->...", pauses removed.
int RigheElencate(std::string testo) {
    // Pauses are removed first, so a pause cannot merge into the row that follows it.
    const std::string pausa = kPausa;
    for (std::size_t p = testo.find(pausa); p != std::string::npos; p = testo.find(pausa)) {
        testo.erase(p, pausa.size());
    }
    int righe = 0;
    std::istringstream linee(testo);
    for (std::string l; std::getline(linee, l);) {
        // A row is a symbol, a space, then a mark; header lines begin with a space and are not
        // counted.
        if (l.size() > 2 && l[0] != ' ' && l[1] == ' ' && (l[2] == 'x' || l[2] == '-')) ++righe;
    }
    return righe;
}

struct CasoPause {
    int righe;
    char rediretto;
    std::vector<int> dopoRiga;  // rows followed by a pause (0: after the footer)
};

class PauseDelListato : public testing::TestWithParam<CasoPause> {};

TEST_P(PauseDelListato, PausesEveryTwentyFourCountedLines) {
    const CasoPause& caso = GetParam();
    // The ten newlines answer every pause a listing of up to 98 rows asks for.
    ridirezione = caso.rediretto;
    auto t = TabellaDaRighe(std::vector<std::string>(caso.righe, std::string(caso.righe, '-')));
    const std::string listato = Listato(*t, std::string(10, '\n'));
    ridirezione = 0;

    std::vector<int> dopoRiga;
    const std::string pausa = kPausa;
    // A pause at the very end of the text is the one after the footer (recorded as 0); any other
    // is recorded as the number of rows printed before it.
    for (std::size_t p = listato.find(pausa); p != std::string::npos; p = listato.find(pausa, p + 1)) {
        dopoRiga.push_back(p + pausa.size() == listato.size() ? 0 : RigheElencate(listato.substr(0, p)));
    }
    EXPECT_EQ(dopoRiga, caso.dopoRiga);
}

// The first screen also holds the title and header, so it pauses after 21 rows; each later screen
// adds 24 rows, giving 45, 69 and 93. With 24 rows there is only the pause after row 21, and
// redirected listings have no pauses at all.
INSTANTIATE_TEST_SUITE_P(Casi, PauseDelListato,
                         testing::Values(CasoPause{5, 0, {0}}, CasoPause{20, 0, {0}}, CasoPause{21, 0, {21, 0}},
                                         CasoPause{24, 0, {21, 0}}, CasoPause{24, 1, {}}, CasoPause{46, 0, {21, 45, 0}},
                                         CasoPause{98, 0, {21, 45, 69, 93, 0}}, CasoPause{98, 1, {}}),
                         [](const testing::TestParamInfo<CasoPause>& info) {
                             const char* rediretto = info.param.rediretto ? "Redirected" : "";
                             return "Rows" + std::to_string(info.param.righe) + rediretto;
                         });

TEST_F(ConPause, PauseConsumesAWholeLongLine) {
    // The pause has to use up the whole 500-character line, so the next answer read is "seguente".
    std::istringstream in(std::string(500, 'z') + "\nseguente\n");
    std::ostringstream out;
    WaitENTER(in, out);
    EXPECT_EQ(out.str(), kPausa);
    std::string risposta;
    ASSERT_TRUE(LeggiRisposta(risposta, 9, in));
    EXPECT_EQ(risposta, "seguente");
}

TEST_F(ConPause, PauseReturnsAtEndOfInput) {
    std::istringstream in("");
    std::ostringstream out;
    WaitENTER(in, out);
    // At the end of input each pause still writes its prompt and then returns instead of waiting.
    WaitENTER(in, out);
    EXPECT_EQ(out.str(), std::string(kPausa) + kPausa);
}

// When redirected, the pause neither prompts nor reads, so "riga" is still there for
// LeggiRisposta.
TEST_F(ConPause, RedirectedPauseWritesAndReadsNothing) {
    ridirezione = 1;
    std::istringstream in("riga\n");
    std::ostringstream out;
    WaitENTER(in, out);
    EXPECT_EQ(out.str(), "");
    std::string risposta;
    ASSERT_TRUE(LeggiRisposta(risposta, 9, in));
    EXPECT_EQ(risposta, "riga");
}

struct CasoRisposta {
    const char* nome;
    const char* ingresso;
    std::size_t massimo;
    std::vector<std::string> righe;  // the answers read until the end of input
};

class Risposte : public testing::TestWithParam<CasoRisposta> {};

// Answers are read until LeggiRisposta returns false. Each one is cut to massimo characters and
// the rest of its line is dropped; a CR right before the newline or at the end of input is
// removed, while a CR anywhere else is kept.
TEST_P(Risposte, ReadsWholeLinesAndCutsThem) {
    std::istringstream in(GetParam().ingresso);
    std::vector<std::string> righe;
    std::string risposta;
    while (LeggiRisposta(risposta, GetParam().massimo, in)) righe.push_back(risposta);
    EXPECT_EQ(righe, GetParam().righe);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Risposte,
    testing::Values(CasoRisposta{"EmptyInput", "", 9, {}}, CasoRisposta{"EmptyLine", "\n", 9, {""}},
                    CasoRisposta{"OneLetter", "q\n", 9, {"q"}},
                    CasoRisposta{"LongLineCut", "abcdefghijkl\nr\n", 9, {"abcdefghi", "r"}},
                    CasoRisposta{"CutAtThree", "0056789\n20\n", 3, {"005", "20"}},
                    CasoRisposta{"LastLineWithoutEnd", "ultima senza a capo", 48, {"ultima senza a capo"}},
                    CasoRisposta{"CutAtFortyEight",
                                 "123456789012345678901234567890123456789012345678901234\n",
                                 48,
                                 {"123456789012345678901234567890123456789012345678"}},
                    // Windows line ends: the CR is no part of the answer.
                    CasoRisposta{"CrLfLines", "m1.txt\r\nq\r\n", 48, {"m1.txt", "q"}},
                    CasoRisposta{"CrLfEmptyLine", "\r\n", 9, {""}},
                    CasoRisposta{"CrLfAtTheCut", "abcdefghi\r\n", 9, {"abcdefghi"}},
                    CasoRisposta{"CrInsideKept", "ab\rc\n", 9, {"ab\rc"}},
                    CasoRisposta{"CrAtEndOfInput", "ultima\r", 9, {"ultima"}}),
    [](const testing::TestParamInfo<CasoRisposta>& info) { return std::string(info.param.nome); });

// A line with no end (standard input from /dev/zero) is read to its cut
// length without keeping the rest.
TEST(RispostaInfinita, ALongLineIsCutWhileRead) {
    // The line is 8 MiB of zero bytes. A capacity under 1024 shows that the part past the cut was
    // thrown away while it was read, not stored first and cut later.
    std::string riga(8u << 20, '\0');
    riga += "\nseguente\n";
    std::istringstream in(riga);
    std::string risposta;
    ASSERT_TRUE(LeggiRisposta(risposta, 3, in));
    EXPECT_EQ(risposta, std::string(3, '\0'));
    EXPECT_GE(risposta.capacity(), 3u);
    EXPECT_LT(risposta.capacity(), 1024u) << "the whole line was kept";
    ASSERT_TRUE(LeggiRisposta(risposta, 9, in));
    EXPECT_EQ(risposta, "seguente");
}

struct CasoTempo {
    const char* nome;
    std::uint32_t t0;
    std::uint32_t t1;
    double secondi;
};

class Tempi : public testing::TestWithParam<CasoTempo> {};

TEST_P(Tempi, MeasuresAcrossTheWrap) {
    // The tick difference is unsigned 32-bit, so 0x100 - 0xFFFFFF00 wraps to 0x200 = 512 ms, which
    // is 0.512 s.
    EXPECT_DOUBLE_EQ(SecondiTrascorsi(GetParam().t0, GetParam().t1), GetParam().secondi);
}

INSTANTIATE_TEST_SUITE_P(Casi, Tempi,
                         testing::Values(CasoTempo{"NoTime", 0, 0, 0.0}, CasoTempo{"OneAndAHalf", 1000, 2500, 1.5},
                                         CasoTempo{"AcrossTheWrap", 0xFFFFFF00u, 0x100u, 0.512},
                                         CasoTempo{"OneTickToTheWrap", 0xFFFFFFFFu, 0u, 0.001}),
                         [](const testing::TestParamInfo<CasoTempo>& info) { return std::string(info.param.nome); });

}  // namespace
