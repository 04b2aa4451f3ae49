// Tests of the matrix file reader on small fixture files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "programs/circuits/lettura_file.h"
#include "programs/circuits/maglia.h"
#include "programs/circuits/terminale.h"
#include "tests/support/scratch_folder.h"

namespace {

// A fresh folder for the fixture files of one test.
class FileMatrice : public testing::Test {
protected:
    // ridirezione is a global. Resetting it before and after each test keeps one test's setting
    // from reaching the next.
    void SetUp() override { ridirezione = 0; }
    void TearDown() override { ridirezione = 0; }
    // Each call writes a new file, m0.txt, m1.txt and so on, in the test's scratch folder. Binary
    // mode keeps "\r\n" bytes as written.
    std::string Scrivi(const std::string& contenuto) {
        const std::string nome = cartella_.str() + "/m" + std::to_string(scritti_++) + ".txt";
        std::ofstream(nome, std::ios::binary) << contenuto;
        return nome;
    }
    const test_support::ScratchFolder cartella_{"circuits_lettura"};
    int scritti_ = 0;
};

// Every arc as "r>c", nodes in list order, cells in list order.
std::vector<std::string> Archi(const Maglia& g) {
    std::vector<std::string> archi;
    for (const Maglia::NodoInfo* p = g.listaNodi; p != nullptr; p = p->prossimo) {
        for (const Maglia::CellaArco* c = p->listaArchi; c != nullptr; c = c->prossimo) {
            archi.push_back(std::to_string(p->numero) + ">" + std::to_string(c->nodoArrivo->numero));
        }
    }
    return archi;
}

std::string Ripeti(const std::string& riga, int volte) {
    std::string testo;
    for (int k = 0; k < volte; ++k) testo += riga;
    return testo;
}

struct CasoFile {
    const char* nome;
    std::string contenuto;
    int ordine;
    std::vector<std::string> archi;
    int contaArchi;  // arcs added, as counted by the graph (8-bit); with no
                     // arcs listed only this is compared
};

class LetturaMatrice : public FileMatrice, public testing::WithParamInterface<CasoFile> {};

// A readable, well-formed file must return 0 and print nothing.
TEST_P(LetturaMatrice, BuildsTheGraphOfTheMarks) {
    const CasoFile& caso = GetParam();
    Maglia g;
    std::istringstream in;
    std::ostringstream out;
    EXPECT_EQ(LetturaDaFile(Scrivi(caso.contenuto), g, in, out), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(g.ordine, caso.ordine);
    // Arc lists are compared when some are given or when no arcs are expected. Exactly248Marks
    // lists none, so only its count is checked.
    if (!caso.archi.empty() || caso.contaArchi == 0) {
        EXPECT_EQ(Archi(g), caso.archi);
    }
    // Both sides go through signed char, so a count such as 248 is compared in its 8-bit form.
    EXPECT_EQ(g.contaArchi, static_cast<signed char>(caso.contaArchi));
}

// The order is the first line's length: " 1000001" gives 8, and a "\r" at a line end does not
// count. Only that many rows are read. Any character takes a position but only '1' makes an arc,
// so "0 1 1" in row 2 gives 2>3 and 2>5. Columns past the order add nothing. A first line of 101
// characters keeps order 98, and no arc from the second row is added.
INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaMatrice,
    testing::Values(CasoFile{"SevenNodeExample",
                             "1000001\n0010010\n0100010\n0010001\n0000010\n1010000\n0001100\n",
                             7,
                             {"1>1", "1>7", "2>3", "2>6", "3>2", "3>6", "4>3", "4>7", "5>6", "6>1", "6>3", "7>4",
                              "7>5"},
                             13},
                    CasoFile{"ShortFile", "11000\n00100\n00011\n", 5, {"1>1", "1>2", "2>3", "3>4", "3>5"}, 5},
                    CasoFile{"LongFileReadsOnlyNRows",
                             "01000\n00100\n00010\n00001\n10000\n11111\n11111\n11111\n11111\n11111\n",
                             5,
                             {"1>2", "2>3", "3>4", "4>5", "5>1"},
                             5},
                    CasoFile{"BlanksArePositions", "00000\n0 1 1\n", 5, {"2>3", "2>5"}, 2},
                    CasoFile{"LeadingBlank", " 1000001\n", 8, {"1>2", "1>8"}, 2},
                    CasoFile{"CrLfLineEnds", "10\r\n01\r\n", 2, {"1>1", "2>2"}, 2},
                    CasoFile{"OtherCharactersIgnored", "1x1\nab1\n1\r1\n", 3, {"1>1", "1>3", "2>3", "3>1", "3>3"}, 5},
                    CasoFile{"MarkBeyondOrderAddsNoArc", "10\n0111\n", 2, {"1>1", "2>2"}, 2},
                    CasoFile{"LastLineWithoutLineEnd", "010\n001\n100", 3, {"1>2", "2>3", "3>1"}, 3},
                    CasoFile{"EmptyFile", "", 0, {}, 0}, CasoFile{"EmptyFirstLine", "\n111\n111\n", 0, {}, 0},
                    CasoFile{"LineOf98IsReadWhole",
                             std::string(97, '0') + "1\n" + "1" + std::string(97, '0') + "\n",
                             98,
                             {"1>98", "2>1"},
                             2},
                    CasoFile{"LongerLineEndsTheReading",
                             std::string(97, '0') + "1111\n" + "1" + std::string(97, '0') + "\n",
                             98,
                             {"1>98"},
                             1},
                    CasoFile{"Exactly248Marks", Ripeti(std::string(62, '1') + "\n", 4), 62, {}, 248}),
    [](const testing::TestParamInfo<CasoFile>& info) { return info.param.nome; });

// in gives one empty line to any read of input. An order of 62 is expected even though the reading
// ends with an error.
TEST_F(FileMatrice, TooManyMarksEndWithCodeThree) {
    // 248 marks in rows 1 to 4, the 249th beyond the last node.
    const std::string nome = Scrivi(Ripeti(std::string(62, '1') + "\n", 4) + "0001\n" + std::string(62, '0') + "1\n");
    Maglia g;
    std::istringstream in("\n");
    std::ostringstream out;
    EXPECT_EQ(LetturaDaFile(nome, g, in, out), kTroppiCollegamenti);
    EXPECT_EQ(out.str(), "ERRORE: troppi collegamenti (max:248)");
    EXPECT_EQ(g.ordine, 62);
}

// Three rows of 94 marks make 282, past 248, yet none becomes an arc. Marks beyond the order still
// count toward the limit, and the arc list stays empty.
TEST_F(FileMatrice, MarksBeyondTheOrderCount) {
    // 4 nodes; rows 2 to 4 hold 94 marks each, all beyond node 4.
    const std::string riga = "0000" + std::string(94, '1') + "\n";
    Maglia g;
    std::istringstream in;
    std::ostringstream out;
    EXPECT_EQ(LetturaDaFile(Scrivi("0000\n" + riga + riga + riga), g, in, out), kTroppiCollegamenti);
    EXPECT_EQ(g.ordine, 4);
    EXPECT_EQ(Archi(g), std::vector<std::string>{});
}

struct CasoIllegibile {
    const char* nome;
    char rediretto;
    std::string uscita;
};

class FileIllegibile : public FileMatrice, public testing::WithParamInterface<CasoIllegibile> {};

// Three names that cannot be read as files: a missing file, the folder itself, and a file in a
// missing folder. Each must return kFileIllegibile, leave order 0 and print the case's text.
TEST_P(FileIllegibile, EndsWithCodeTwo) {
    ridirezione = GetParam().rediretto;
    for (const std::string& nome :
         {cartella_.str() + "/manca.txt", cartella_.str(), cartella_.str() + "/manca/m1.txt"}) {
        SCOPED_TRACE(nome);
        Maglia g;
        std::istringstream in("\n");
        std::ostringstream out;
        EXPECT_EQ(LetturaDaFile(nome, g, in, out), kFileIllegibile);
        EXPECT_EQ(out.str(), GetParam().uscita);
        EXPECT_EQ(g.ordine, 0);
    }
}

// Without redirection, the message is followed by a line with "<ENTER> "; when redirected, only
// the message is printed.
INSTANTIATE_TEST_SUITE_P(Casi, FileIllegibile,
                         testing::Values(CasoIllegibile{"WithPause", 0, " ERRORE nel file \n<ENTER> "},
                                         CasoIllegibile{"Redirected", 1, " ERRORE nel file "}),
                         [](const testing::TestParamInfo<CasoIllegibile>& info) { return info.param.nome; });

}  // namespace
