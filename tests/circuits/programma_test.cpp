// End-to-end tests of the circuits program: the built binary run with a
// scripted standard input, through a pipe (no pauses: nobody watches) and
// through a pseudo-terminal (pauses, opening screens, UTF-8 box characters).
#include <gtest/gtest.h>

#include <filesystem>

#include <termios.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "programs/circuits/grafo_casuale.h"
#include "programs/circuits/lettura_file.h"
#include "programs/circuits/maglia.h"
#include "programs/circuits/tabella2.h"
#include "programs/circuits/terminale.h"
#include "tests/circuits/support/ricerca_semplice.h"
#include "tests/support/output_terminal.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

namespace {

struct Esecuzione {
    std::string uscita;  // standard output, seconds masked
    int codice;          // exit code, -1 when a signal ended it
};

Esecuzione Esegui(const test_support::RunOptions& opzioni) {
    const test_support::RunResult r = test_support::run_program(CIRCUITS_BIN, opzioni);
    return {SecondiMascherati(r.out), r.exit_code};
}

// Standard input and output on pipes.
Esecuzione Esegui(std::vector<std::string> argomenti, const std::string& ingresso) {
    test_support::RunOptions opzioni;
    opzioni.args = std::move(argomenti);
    opzioni.input = ingresso;
    return Esegui(opzioni);
}

// On a pseudo-terminal in line mode without echo and without output
// translation; "\x04" in `ingresso` is the end of input.
Esecuzione EseguiSuTerminale(std::vector<std::string> argomenti, const std::string& ingresso) {
    termios modo{};
    modo.c_iflag = 0;
    modo.c_oflag = 0;
    modo.c_cflag = CS8 | CREAD;
    modo.c_lflag = ICANON;
    modo.c_cc[VEOF] = 4;
    modo.c_cc[VMIN] = 1;
    cfsetispeed(&modo, B38400);
    cfsetospeed(&modo, B38400);
    test_support::RunOptions opzioni;
    opzioni.args = std::move(argomenti);
    opzioni.input = ingresso;
    opzioni.terminal = true;
    opzioni.terminal_mode = modo;
    return Esegui(opzioni);
}

const char kDomandaRF[] = "Inserimento dei collegamenti: Random (default),o da File (R F)? ";
const char kDomandaQ[] = "per terminare <Q> ";
const char kPausa[] = "\n<ENTER> ";
const char kNomeFile[] = "    Nome del file: ";

// A folder of fixture files for each test.
class Programma : public testing::Test {
protected:
    void SetUp() override { ridirezione = 1; }
    void TearDown() override { ridirezione = 0; }
    std::string Scrivi(const std::string& nome, const std::string& contenuto) {
        const std::string percorso = (cartella_ / nome).string();
        std::ofstream(percorso, std::ios::binary) << contenuto;
        return percorso;
    }
    const test_support::ScratchFolder cartella_{"circuits_programma"};
};

// What the program prints for a table: the listing and the search, as the
// core prints them with the pauses off.
std::string ListatoERicerca(Tabella2& t) {
    std::ostringstream out;
    std::istringstream in;
    t.DisplayTabella(out, in);
    t.PercorsiCircolariH(out, in);
    return SecondiMascherati(out.str());
}

std::string ListatoDelFile(const std::string& percorso, bool senzaDiagonale) {
    Maglia g;
    std::istringstream in;
    std::ostringstream out;
    LetturaDaFile(percorso, g, in, out);
    Tabella2 t(g);
    if (senzaDiagonale) t.AnnullaDiagonale();
    return ListatoERicerca(t);
}

const char kGrafoEsempio[] = "01010\n10101\n00011\n10100\n01100\n";

// The matrix file of the complete graph of `nodi` nodes: a search that would
// take minutes from 14 nodes on.
std::string MatriceCompleta(int nodi) {
    std::string testo;
    for (int r = 0; r < nodi; ++r) {
        for (int c = 0; c < nodi; ++c) testo += r == c ? '0' : '1';
        testo += '\n';
    }
    return testo;
}

std::string TestoEsecuzioneSingola(const std::string& listato, bool nessuna) {
    return listato + (nessuna ? "  Nessuna soluzione " : "");
}

// ---- single run on a matrix file ----

TEST_F(Programma, SingleRunListsSearchesAndEnds) {
    const std::string m5 = Scrivi("m5.txt", kGrafoEsempio);
    const Esecuzione e = Esegui({"$F", m5}, "");
    EXPECT_EQ(e.codice, 0);
    EXPECT_EQ(e.uscita,
              "\n\n========== TABELLA DI ADIACENZA DEL GRAFO ============= \n"
              "  ABCDE\nA -x-x-\nB x-x-x\nC ---xx\nD x-x--\nE -xx--\n  ABCDE\n"
              "\n1 percorso H => ADCEBA\n2 percorso H => ABECDA"
              "\n Tempo per la elaborazione dei 2 circuiti di Hamilton: S sec.");
}

// Results that cannot be written are reported, on a full disk and past a
// file-size limit alike, with status 1, or the reader's own status when it
// ended the run. A search whose lines are refused ends the run there: the
// example loop reads no more answers.
TEST_F(Programma, ResultsThatCannotBeWrittenFail) {
    struct Caso {
        std::vector<std::string> argomenti;
        std::string ingresso;
        std::string uscita;  // where standard output goes
        int codice;
    };
    const std::string m5 = Scrivi("m5.txt", kGrafoEsempio);
    const std::string limitata = "'" + cartella_.str() + "/risultati.txt'";
    const Caso casi[] = {
        {{"$F", m5}, "", "/dev/full", 1},
        // Three random examples of 10 nodes, past 1 KB of output.
        {{}, "\n\n\n\n\n\n\n\nq\n", limitata, 1},
        // The first example's search fails: the file is never asked for.
        {{}, "\n\n\nF\n" + cartella_.str() + "/manca.txt\n", limitata, 1},
        // The reader ends the run before anything is found lost.
        {{"$F", cartella_.str() + "/manca.txt"}, "", "/dev/full", 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.argomenti.size()) + " arguments > " + c.uscita);
        test_support::RunOptions opzioni;
        opzioni.args = c.argomenti;
        opzioni.input = c.ingresso;
        opzioni.setup = "ulimit -f 1; exec >" + c.uscita;
        const test_support::RunResult r = test_support::run_program(CIRCUITS_BIN, opzioni);
        ASSERT_EQ(r.exit_code, c.codice) << "ended by signal " << r.signal;
        std::istringstream testo(r.err);
        std::string riga;
        std::getline(testo, riga);
        EXPECT_EQ(riga, "ERRORE di scrittura: risultati incompleti");
    }
}

// Output that is lost ends the run at once, with its message and status 1:
// in a search that would take minutes (K14), and at the example loop's
// prompt, with standard input still open (nothing is waited for).
TEST_F(Programma, LostOutputEndsTheRunAtOnce) {
    const std::string matrice = Scrivi("k14.txt", MatriceCompleta(14));
    const std::vector<std::string> casi[] = {{"$F", matrice}, {}};
    for (const auto& argomenti : casi) {
        SCOPED_TRACE(argomenti.size());
        test_support::RunOptions opzioni;
        opzioni.args = argomenti;
        opzioni.keep_input_open = true;
        opzioni.setup = "exec >/dev/full";
        opzioni.timeout = std::chrono::seconds(60);
        const test_support::RunResult r = test_support::run_program(CIRCUITS_BIN, opzioni);
        ASSERT_FALSE(r.timed_out);
        ASSERT_EQ(r.exit_code, 1) << "ended by signal " << r.signal;
        EXPECT_EQ(r.err, "ERRORE di scrittura: risultati incompleti\n");
    }
}

// Standard output on a terminal that hangs up in the middle of K14's search,
// standard input a pipe left open: the single run ends at once, with its
// message and status 1, and waits at no pause that nobody sees.
TEST_F(Programma, TerminalHungUpInTheSearchEndsTheSingleRun) {
    test_support::OutputTerminal terminale;
    test_support::RunOptions opzioni;
    opzioni.args = {"$F", Scrivi("k14.txt", MatriceCompleta(14))};
    opzioni.input = "\n\n";  // the pauses before the search: at the start and after the table
    opzioni.keep_input_open = true;
    opzioni.setup = terminale.redirection();
    opzioni.timeout = std::chrono::seconds(20);
    test_support::RunningProgram programma(CIRCUITS_BIN, opzioni);
    ASSERT_TRUE(terminale.read_until(" percorso H => ", opzioni.timeout)) << "the search never began";
    terminale.hang_up();
    const test_support::RunResult r = programma.finish();
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 1) << "ended by signal " << r.signal;
    EXPECT_EQ(r.err, "ERRORE di scrittura: risultati incompleti\n");
}

TEST_F(Programma, SingleRunWithoutCircuitSaysSo) {
    const std::string m = Scrivi("m3.txt", "010\n001\n000\n");
    const Esecuzione e = Esegui({"$F", m}, "");
    EXPECT_EQ(e.codice, 0);
    EXPECT_EQ(e.uscita, TestoEsecuzioneSingola(ListatoDelFile(m, false), true));
}

TEST_F(Programma, SingleRunKeepsTheDiagonal) {
    const std::string m7 = Scrivi("m7.txt", "1000001\n0010010\n0100010\n0010001\n0000010\n1010000\n0001100\n");
    const Esecuzione e = Esegui({"$F", m7}, "");
    EXPECT_EQ(e.codice, 0);
    EXPECT_NE(e.uscita.find("\nA x---- -x\n"), std::string::npos) << e.uscita;
    EXPECT_EQ(e.uscita, TestoEsecuzioneSingola(ListatoDelFile(m7, false), true));
}

TEST_F(Programma, FileNameArgumentRules) {
    const std::string m5 = Scrivi("m5.txt", kGrafoEsempio);
    const std::string lungo = cartella_.str() + "/" + std::string(60, 'n') + ".txt";
    Scrivi(std::string(60, 'n') + ".txt", kGrafoEsempio);
    const std::string atteso = TestoEsecuzioneSingola(ListatoDelFile(m5, false), false);
    const std::vector<std::vector<std::string>> casi = {
        {"$F", m5}, {"x$Fy", m5}, {"$F", cartella_.str() + "/manca.txt", "$F", m5}, {"altro", "$F", m5}, {"$F", lungo},
    };
    for (const auto& argomenti : casi) {
        SCOPED_TRACE(argomenti[0] + " " + argomenti[1]);
        const Esecuzione e = Esegui(argomenti, "");
        EXPECT_EQ(e.codice, 0);
        EXPECT_EQ(e.uscita, atteso);
    }
}

TEST_F(Programma, FileNameAsLastArgumentIsIgnored) {
    const Esecuzione e = Esegui({"$F"}, "");
    EXPECT_EQ(e.codice, 0);
    EXPECT_EQ(e.uscita, kDomandaRF);
}

struct CasoErrore {
    const char* nome;
    const char* file;  // fixture name, or nullptr for none
    std::string contenuto;
    const char* argomento;  // the file argument, relative to the folder
    int codice;
    const char* uscita;
};

class ProgrammaErrori : public Programma, public testing::WithParamInterface<CasoErrore> {};

TEST_P(ProgrammaErrori, EndsWithTheReaderCode) {
    const CasoErrore& caso = GetParam();
    if (caso.file != nullptr) Scrivi(caso.file, caso.contenuto);
    const Esecuzione e = Esegui({"$F", cartella_.str() + "/" + caso.argomento}, "");
    EXPECT_EQ(e.codice, caso.codice);
    EXPECT_EQ(e.uscita, caso.uscita);
}

INSTANTIATE_TEST_SUITE_P(Casi, ProgrammaErrori,
                         testing::Values(CasoErrore{"MissingFile", nullptr, "", "manca.txt", 2, " ERRORE nel file "},
                                         CasoErrore{"Directory", nullptr, "", ".", 2, " ERRORE nel file "},
                                         CasoErrore{"TooManyMarks", "pieno.txt",
                                                    std::string(63, '1') + "\n" + std::string(62, '1') + "\n" +
                                                        std::string(62, '1') + "\n" + std::string(62, '1') + "\n",
                                                    "pieno.txt", 3, "ERRORE: troppi collegamenti (max:248)"}),
                         [](const testing::TestParamInfo<CasoErrore>& info) { return info.param.nome; });

// ---- the example loop ----

// One random example as the program shows it.
struct Esempio {
    int predefinito;  // default shown at the node count prompt
    int nodi;         // nodes of the graph drawn
};

// The examples' text, drawing the graphs in order from the start of rand.
std::string TestoEsempi(const std::vector<Esempio>& esempi) {
    std::srand(1);
    std::string testo;
    int numero = 1;
    for (const Esempio& e : esempi) {
        testo += kDomandaRF;
        testo += "\n\nNumero di citta` da collegare o nodi (vertici) del grafo (5..62, default " +
                 std::to_string(e.predefinito) + "): ";
        testo += "\n NUMERO TOTALE DEI VERTICI: " + std::to_string(e.nodi);
        Maglia g;
        GrafoCasuale(g, e.nodi);
        Tabella2 t(g);
        t.AnnullaDiagonale();
        testo += "\n Esempio N." + std::to_string(numero++) + " %%%%%%%%%%%%%%%%\n";
        testo += ListatoERicerca(t);
        testo += "\n\a" + std::string(42, ' ') + kDomandaQ;
    }
    return testo;
}

struct CasoEsempi {
    const char* nome;
    std::string ingresso;
    std::vector<Esempio> esempi;
    std::string coda;  // what follows the last example
};

class CicloEsempi : public Programma, public testing::WithParamInterface<CasoEsempi> {};

TEST_P(CicloEsempi, RunsTheExamplesAnswered) {
    const CasoEsempi& caso = GetParam();
    const Esecuzione e = Esegui({}, caso.ingresso);
    EXPECT_EQ(e.codice, 0);
    EXPECT_EQ(e.uscita, TestoEsempi(caso.esempi) + caso.coda);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CicloEsempi,
    testing::Values(
        CasoEsempi{"OneExampleThenQ", "r\n5\nq\n", {{10, 5}}, ""},
        CasoEsempi{"TwoExamplesThenQuit", "\n\nx\n\nQuit\n", {{10, 10}, {10, 10}}, ""},
        CasoEsempi{"FourKeepsDefault", "r\n4\nq\n", {{10, 10}}, ""},
        CasoEsempi{"SixtyThreeKeepsDefault", "r\n63\nq\n", {{10, 10}}, ""},
        CasoEsempi{"LettersKeepDefault", "r\nabc\nq\n", {{10, 10}}, ""},
        CasoEsempi{"Twenty", "r\n20\nq\n", {{10, 20}}, ""}, CasoEsempi{"Nineteen", "r\n19\nq\n", {{10, 19}}, ""},
        CasoEsempi{"LeadingBlanks", "r\n  7\nq\n", {{10, 7}}, ""},
        CasoEsempi{"LongCountCutToThreeCharacters", "r\n0056789\nq\n", {{10, 5}}, ""},
        CasoEsempi{"DefaultCarriesOver", "r\n7\nagain\n\n\nx\nr\n5\nQ\n", {{10, 7}, {7, 7}, {7, 5}}, ""},
        CasoEsempi{"LongAnswersReadWhole",
                   std::string(300, 'r') + "\n6\n" + std::string(300, 'x') + "\n\n" + std::string(300, 'q') + "\n",
                   {{10, 6}, {6, 6}},
                   ""},
        CasoEsempi{"EndOfInputAtRandomOrFile", "", {}, kDomandaRF},
        CasoEsempi{"EndOfInputAtNodeCount",
                   "r\n",
                   {},
                   std::string(kDomandaRF) +
                       "\n\nNumero di citta` da collegare o nodi (vertici) del grafo (5..62, default 10): "},
        CasoEsempi{"EndOfInputAtQ", "r\n5\n", {{10, 5}}, ""},
        CasoEsempi{"EndOfInputAfterAnExample", "r\n5\nx\n", {{10, 5}}, kDomandaRF}),
    [](const testing::TestParamInfo<CasoEsempi>& info) { return info.param.nome; });

TEST_F(Programma, TwoRunsDrawTheSameGraphs) {
    const std::string ingresso = "r\n12\n\n\nq\n";
    const Esecuzione prima = Esegui({}, ingresso);
    const Esecuzione seconda = Esegui({}, ingresso);
    EXPECT_EQ(prima.uscita, seconda.uscita);
    EXPECT_EQ(prima.uscita, TestoEsempi({{10, 12}, {12, 12}}));
}

TEST_F(Programma, ExampleFromAFileDropsSelfArcs) {
    const std::string m7 = Scrivi("m7.txt", "1000001\n0010010\n0100010\n0010001\n0000010\n1010000\n0001100\n");
    const Esecuzione e = Esegui({}, "Fxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n" + m7 + "\nq\n");
    EXPECT_EQ(e.codice, 0);
    const std::size_t nome = e.uscita.find(kNomeFile);
    ASSERT_NE(nome, std::string::npos) << e.uscita;
    EXPECT_EQ(e.uscita.substr(0, std::string(kDomandaRF).size()), kDomandaRF);
    EXPECT_EQ(
        e.uscita.substr(nome + std::string(kNomeFile).size()),
        "\n Esempio N.1 %%%%%%%%%%%%%%%%\n" + ListatoDelFile(m7, true) + "\n\a" + std::string(42, ' ') + kDomandaQ);
    EXPECT_NE(e.uscita.find("\nA ----- -x\n"), std::string::npos);
}

TEST_F(Programma, ExampleFileNameRules) {
    const std::string m5 = Scrivi("m5.txt", kGrafoEsempio);
    struct Caso {
        std::string ingresso;
        int codice;
        std::string fine;  // the output's end
    };
    const std::vector<Caso> casi = {
        {"f\n" + cartella_.str() + "/manca.txt\n", 2, std::string(kNomeFile) + " ERRORE nel file "},
        {"f\n", 0, kNomeFile},
        {"f\n" + m5 + "\nr\n5\nq\n", 0, kDomandaQ},
        // a typed name is cut at 48 characters: this one no longer names the file
        {"f\n" + m5 + std::string(48, 'z') + "\n", 2, std::string(kNomeFile) + " ERRORE nel file "},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.ingresso);
        const Esecuzione e = Esegui({}, caso.ingresso);
        EXPECT_EQ(e.codice, caso.codice);
        ASSERT_GE(e.uscita.size(), caso.fine.size());
        EXPECT_EQ(e.uscita.substr(e.uscita.size() - caso.fine.size()), caso.fine);
    }
}

// ---- on a terminal ----

int Conta(const std::string& testo, const std::string& parte) {
    int volte = 0;
    for (std::size_t p = testo.find(parte); p != std::string::npos; p = testo.find(parte, p + 1)) ++volte;
    return volte;
}

TEST_F(Programma, OpeningScreensOnATerminal) {
    const Esecuzione e = EseguiSuTerminale({}, "\n\n\n\n\x04");
    EXPECT_EQ(e.codice, 0);
    const std::string& u = e.uscita;
    EXPECT_EQ(u.rfind(" PROBLEMA DEI CIRCUITI HAMILTONIANI IN UN GRAFO \n", 0), 0u) << u;
    const std::string disegno =
        "\n            ╔═════╗                      ╔═════╗            ╔═════╗      "
        "\n      ╔═══>>║  A  ║<<══════════════════>>║  B  ║            ║  C  ║<<══╗ "
        "\n      ║     ║     ║              ╔═════>>║     ║══════════>>║     ║<<╗ ║ ";
    EXPECT_NE(u.find(disegno), std::string::npos) << u;
    const std::string fondo =
        "\n               ╚═══════════════════════════════════════════════════════╝ \n"
        "\n In questo grafo esistono due            Tabella di adiacenza del grafo"
        "\n percorsi che toccano tutti i               ABCDE "
        "\n vertici  una  sola  volta, e             A -x-x-   Con una \"x\" in riga r";
    EXPECT_NE(u.find(fondo), std::string::npos) << u;
    EXPECT_NE(
        u.find(
            "   due Circuiti hamiltoniani.             E -xx--   vertice di colonna c.\n<ENTER> In questo programma"),
        std::string::npos);
    EXPECT_NE(u.find("C:\\> circuits7 $F m1.txt > visite.txt \n"), std::string::npos);
    EXPECT_EQ(Conta(u, kPausa), 4);
    EXPECT_EQ(u.find('\xC9'), std::string::npos) << "box characters reach the terminal as UTF-8";
    const std::string fine = std::string(" \n") + kPausa + kDomandaRF;
    ASSERT_GE(u.size(), fine.size());
    EXPECT_EQ(u.substr(u.size() - fine.size()), fine);
}

TEST_F(Programma, EndOfInputAtTheOpeningPauses) {
    const Esecuzione e = EseguiSuTerminale({}, "\x04");
    EXPECT_EQ(e.codice, 0);
    EXPECT_EQ(Conta(e.uscita, kPausa), 4);
}

TEST_F(Programma, SingleRunPausesOnATerminal) {
    const std::string m5 = Scrivi("m5.txt", kGrafoEsempio);
    const Esecuzione e = EseguiSuTerminale({"$F", m5}, "\n\n\n\n");
    EXPECT_EQ(e.codice, 0);
    EXPECT_EQ(e.uscita,
              "\n<ENTER> "
              "\n\n========== TABELLA DI ADIACENZA DEL GRAFO ============= \n"
              "  ABCDE\nA -x-x-\nB x-x-x\nC ---xx\nD x-x--\nE -xx--\n  ABCDE\n"
              "\n<ENTER> "
              "\n1 percorso H => ADCEBA\n2 percorso H => ABECDA"
              "\n Tempo per la elaborazione dei 2 circuiti di Hamilton: S sec."
              "\n<ENTER> "
              "\n<ENTER> ");
}

TEST_F(Programma, MissingFilePausesOnATerminal) {
    const Esecuzione e = EseguiSuTerminale({"$F", cartella_.str() + "/manca.txt"}, "\n\n");
    EXPECT_EQ(e.codice, 2);
    EXPECT_EQ(e.uscita, "\n<ENTER>  ERRORE nel file \n<ENTER> ");
}

TEST_F(Programma, GreaterThanArgumentSwitchesPausesOff) {
    const std::string m5 = Scrivi("m5.txt", kGrafoEsempio);
    const Esecuzione e = EseguiSuTerminale({"$F", m5, ">"}, "");
    EXPECT_EQ(e.codice, 0);
    EXPECT_EQ(e.uscita, TestoEsecuzioneSingola(ListatoDelFile(m5, false), false));
    const Esecuzione ciclo = EseguiSuTerminale({"a>b"}, "r\n5\nq\n");
    EXPECT_EQ(ciclo.codice, 0);
    EXPECT_EQ(ciclo.uscita, TestoEsempi({{10, 5}}));
}

TEST_F(Programma, AnyArgumentSkipsTheOpeningScreens) {
    const Esecuzione e = EseguiSuTerminale({"x"}, "\n\x04");
    EXPECT_EQ(e.codice, 0);
    EXPECT_EQ(e.uscita, std::string(kPausa) + kDomandaRF);
}

}  // namespace
