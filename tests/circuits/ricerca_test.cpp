// Tests of the circuit search: the fixed cases, the count on complete graphs,
// agreement line for line with the plain wheel search, and the timed run.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "programs/circuits/rotelline.h"
#include "programs/circuits/tabella2.h"
#include "programs/circuits/terminale.h"
#include "tests/circuits/support/ricerca_semplice.h"
#include "tests/support/flush_recorder.h"

namespace {

// Pairs the count a search returns with everything it wrote, so that two searches can be compared
// byte for byte.
struct Esito {
    long long circuiti;
    std::string righe;
};

// Runs Rotelline's search on the table's size and matrix into a string stream, keeping both the
// returned count and the text.
Esito CercaVeloce(Tabella2& t) {
    std::ostringstream out;
    Rotelline ruote(t.dimensione, t.matrice);
    const long long circuiti = ruote.PercorsiCircolariH(out);
    return {circuiti, out.str()};
}

// Runs the reference search the same way; its int count is widened to long long so the two results
// can be compared directly.
Esito CercaSemplice(Tabella2& t) {
    std::ostringstream out;
    const int circuiti = PercorsiCircolariHSemplice(t.dimensione, t.matrice, out);
    return {circuiti, out.str()};
}

// A named table given as rows of marks, with the expected count and exact output; each circuit
// line starts with a newline, so an empty string means no circuit was printed.
struct CasoRicerca {
    const char* nome;
    std::vector<std::string> righe;
    long long circuiti;
    std::string uscita;
};

class Ricerca : public testing::TestWithParam<CasoRicerca> {};

// Both searches run on the same table and must each match the case, so any drift between them
// shows up on these small graphs first.
TEST_P(Ricerca, FindsEveryCircuitInOrder) {
    const CasoRicerca& caso = GetParam();
    auto t = TabellaDaRighe(caso.righe);
    const Esito veloce = CercaVeloce(*t);
    EXPECT_EQ(veloce.circuiti, caso.circuiti);
    EXPECT_EQ(veloce.righe, caso.uscita);
    const Esito semplice = CercaSemplice(*t);
    EXPECT_EQ(semplice.circuiti, caso.circuiti);
    EXPECT_EQ(semplice.righe, caso.uscita);
}

// Complete3 gives (3 - 1)! = 2 circuits, ACBA and ABCA. SelfArcsAndTheSameGraph is the opening
// graph with diagonal marks added, and it must print the same two lines. OneNode, the one-way pair
// and the graphs with node 1 or another node cut off give 0 and no text at all. The lambda turns
// each case's nome into the test name.
INSTANTIATE_TEST_SUITE_P(
    Casi, Ricerca,
    testing::Values(CasoRicerca{"OpeningScreenGraph",
                                {"-x-x-", "x-x-x", "---xx", "x-x--", "-xx--"},
                                2,
                                "\n1 percorso H => ADCEBA\n2 percorso H => ABECDA"},
                    CasoRicerca{"SelfArcsAndTheSameGraph",
                                {"xx-x-", "xxx-x", "--xxx", "x-xx-", "-xx-x"},
                                2,
                                "\n1 percorso H => ADCEBA\n2 percorso H => ABECDA"},
                    CasoRicerca{"Complete3", {"-xx", "x-x", "xx-"}, 2, "\n1 percorso H => ACBA\n2 percorso H => ABCA"},
                    CasoRicerca{"Complete4",
                                {"-xxx", "x-xx", "xx-x", "xxx-"},
                                6,
                                "\n1 percorso H => ADCBA\n2 percorso H => ACDBA\n3 percorso H => ADBCA"
                                "\n4 percorso H => ABDCA\n5 percorso H => ACBDA\n6 percorso H => ABCDA"},
                    CasoRicerca{"TwoNodes", {"-x", "x-"}, 1, "\n1 percorso H => ABA"},
                    CasoRicerca{"TwoNodesOneWay", {"-x", "--"}, 0, ""}, CasoRicerca{"OneNode", {"x"}, 0, ""},
                    CasoRicerca{"NoArcIntoNodeOne", {"-xxx", "--xx", "-x-x", "-xx-"}, 0, ""},
                    CasoRicerca{"NoArcOutOfNodeOne", {"----", "x-xx", "xx-x", "xxx-"}, 0, ""},
                    CasoRicerca{
                        "DirectedRing", {"-x---", "--x--", "---x-", "----x", "x----"}, 1, "\n1 percorso H => ABCDEA"},
                    CasoRicerca{"NodeWithoutWayOut", {"-xxx", "x-xx", "xx-x", "----"}, 0, ""},
                    CasoRicerca{"TwoNodesShareOnlySuccessor", {"-xxxx", "x-xxx", "xx---", "--x--", "--x--"}, 0, ""},
                    CasoRicerca{"NoNodes", {}, 0, ""}),
    [](const testing::TestParamInfo<CasoRicerca>& info) { return info.param.nome; });

// In a complete graph every order of nodes 2..n after node 1 closes a circuit, so there are (n -
// 1)! of them; only the count is checked, so the lines go to a buffer that drops them.
TEST(Ricerca, CompleteGraphsGiveFactorialCircuits) {
    int fattoriale = 1;  // (n - 1)!
    for (int n = 2; n <= 9; ++n) {
        SCOPED_TRACE(n);
        // Multiplying before the search keeps the running product equal to (n - 1)!: for n = 4 it
        // is 1 * 1 * 2 * 3 = 6.
        fattoriale *= n - 1;
        auto t = TabellaCompleta(n);
        BufferNullo nullo;
        std::ostream out(&nullo);
        Rotelline ruote(t->dimensione, t->matrice);
        EXPECT_EQ(ruote.PercorsiCircolariH(out), fattoriale);
    }
}

// K7 has 6! = 720 circuits, enough to compare long output line for line against the reference.
TEST(Ricerca, CompleteGraphAgreesWithPlainSearch) {
    auto t = TabellaCompleta(7);
    const Esito veloce = CercaVeloce(*t);
    EXPECT_EQ(veloce.circuiti, 720);
    EXPECT_EQ(veloce.righe, CercaSemplice(*t).righe);
}

// The program's random graphs, from several starts of rand: four passes up
// to 19 nodes (many circuits), two from 20 (few or none).
TEST(Ricerca, ProgramRandomGraphsAgreeWithPlainSearch) {
    // TabellaCasuale seeds rand with seme, so each pair of node count and seed rebuilds the same
    // graph on every run.
    for (int n : {5, 10, 15, 19, 20, 30, 40}) {
        for (unsigned seme = 1; seme <= 8; ++seme) {
            SCOPED_TRACE(testing::Message() << n << " nodes, srand " << seme);
            auto t = TabellaCasuale(n, seme);
            const Esito veloce = CercaVeloce(*t);
            const Esito semplice = CercaSemplice(*t);
            EXPECT_EQ(veloce.circuiti, semplice.circuiti);
            EXPECT_EQ(veloce.righe, semplice.righe);
        }
    }
}

// Dense and sparse random graphs of every small size, self arcs included:
// the pruning must never change a line.
TEST(Ricerca, ArbitraryGraphsAgreeWithPlainSearch) {
    // The fixed seed keeps all 400 generated graphs identical from run to run.
    std::mt19937 generatore(20261215);
    int conCircuiti = 0;
    for (int prova = 0; prova < 400; ++prova) {
        // prova cycles n through 1..10 and the density through 0.2..0.8; since 10 and 7 share no
        // factor, all 70 pairs come up at least five times in 400 trials. For example, prova 13
        // gives n = 4 at density 0.5.
        const int n = 1 + prova % 10;
        const double densita = 0.2 + 0.1 * (prova % 7);
        std::bernoulli_distribution arco(densita);
        // Every cell is drawn, the diagonal included, so self arcs appear in the input.
        std::vector<std::string> righe(n, std::string(n, '-'));
        for (auto& riga : righe) {
            for (char& cella : riga) cella = arco(generatore) ? 'x' : '-';
        }
        SCOPED_TRACE(testing::Message() << "n " << n << " prova " << prova);
        auto t = TabellaDaRighe(righe);
        const Esito veloce = CercaVeloce(*t);
        const Esito semplice = CercaSemplice(*t);
        // ASSERT stops at the first differing graph, so its trace is the only one reported.
        ASSERT_EQ(veloce.circuiti, semplice.circuiti);
        ASSERT_EQ(veloce.righe, semplice.righe);
        if (veloce.circuiti > 0) ++conCircuiti;
    }
    EXPECT_GT(conCircuiti, 100);  // the cases exercise the search, not only the pruning
}

// Calling the search twice on one Rotelline must give the same count and text, so the first run
// cannot leave behind state that changes the second.
TEST(Ricerca, SearchCanRunTwice) {
    auto t = TabellaDaRighe({"-x-x-", "x-x-x", "---xx", "x-x--", "-xx--"});
    Rotelline ruote(t->dimensione, t->matrice);
    std::ostringstream primo;
    std::ostringstream secondo;
    EXPECT_EQ(ruote.PercorsiCircolariH(primo), 2);
    EXPECT_EQ(ruote.PercorsiCircolariH(secondo), 2);
    EXPECT_EQ(primo.str(), secondo.str());
}

// The predecessor list of each node is read as a zero-terminated byte string of node numbers, so
// each list must end in a 0 entry and the diagonal marks in these rows must not appear in it.
TEST(Ricerca, PredecessorListsSkipSelfArcs) {
    auto t = TabellaDaRighe({"xx-x-", "xxx-x", "--xxx", "x-xx-", "-xx-x"});
    Rotelline ruote(t->dimensione, t->matrice);
    const std::vector<std::string> attese = {"\x02\x04", "\x01\x05", "\x02\x04\x05", "\x01\x03", "\x02\x03"};
    for (int j = 1; j <= 5; ++j) {
        EXPECT_EQ(std::string(reinterpret_cast<char*>(ruote.predecessori[j])), attese[j - 1]) << j;
    }
}

// On standard output, each circuit goes out as soon as it is found when that
// is a terminal (a flush per line), and with the rest at the end otherwise.
TEST(Ricerca, OnATerminalEachCircuitIsHandedOverWhenFound) {
    using test_support::StandardOutputOn;
    // K4 gives the same six lines as the Complete4 case.
    auto t = TabellaCompleta(4);
    const std::vector<std::string> righe = {"\n1 percorso H => ADCBA", "\n2 percorso H => ACDBA",
                                            "\n3 percorso H => ADBCA", "\n4 percorso H => ABDCA",
                                            "\n5 percorso H => ACBDA", "\n6 percorso H => ABCDA"};
    std::string tutte;
    for (const std::string& riga : righe) tutte += riga;
    // For each kind of standard output, the recorder keeps one entry per chunk handed over: one
    // per circuit line on a terminal, otherwise a single chunk with all the lines.
    for (const auto tipo : {StandardOutputOn::Kind::terminal, StandardOutputOn::Kind::not_terminal}) {
        const bool terminale = tipo == StandardOutputOn::Kind::terminal;
        SCOPED_TRACE(terminale ? "terminal" : "not a terminal");
        std::vector<std::string> consegnate;
        long long circuiti = 0;
        {
            // flushed() is read inside this block, while the recorder that captured standard
            // output is still alive.
            StandardOutputOn uscita(tipo);
            Rotelline ruote(t->dimensione, t->matrice);
            circuiti = ruote.PercorsiCircolariH(std::cout);
            consegnate = uscita.recorder.flushed();
        }
        EXPECT_EQ(circuiti, 6);
        EXPECT_EQ(consegnate, terminale ? righe : std::vector<std::string>{tutte});
    }
}

// A stream that refuses the lines stops the search at once: K14 would take
// minutes to list its 6,227,020,800 circuits.
TEST(Ricerca, RefusedLinesStopTheSearch) {
    // K14 has 13! = 6,227,020,800 circuits, so this test finishes quickly only if the search stops
    // at the failed output.
    auto t = TabellaCompleta(14);
    std::ostringstream out;
    // With badbit set before the search, the very first line already fails, and the count comes
    // back 0.
    out.setstate(std::ios::badbit);
    Rotelline ruote(t->dimensione, t->matrice);
    EXPECT_EQ(ruote.PercorsiCircolariH(out), 0);

    // The first block refused: the search ends there, with the count of the
    // lines up to it, and neither the summary nor the pause follows.
    struct Rifiuta : std::streambuf {
        // Returning 0 refuses every block written through the buffer, so the table's timed search
        // finds some lines before the refusal shows up and ends it.
        std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    } rifiuta;
    std::ostream chiusa(&rifiuta);
    // Tabella2's search takes this input for its pause; a read position still at 0 shows that no
    // pause took place.
    std::istringstream in("\nresto\n");
    const long long trovati = t->PercorsiCircolariH(chiusa, in);
    // The count is positive but far below K14's total, which shows the search ended early.
    EXPECT_GT(trovati, 0);
    EXPECT_LT(trovati, 10000);
    EXPECT_EQ(in.tellg(), 0) << "the pause read an answer";
}

// Every node number a wheel can hold takes SimboloNodo's symbol, from level
// N down to 1, and numbers past int are written whole.
TEST(Ricerca, CircuitLineOfEveryNodeNumberAndLargeNumbers) {
    // 127 is the largest node number a signed char holds, so every wheel level from 1 to 127 is
    // written.
    constexpr int n = 127;
    auto t = TabellaCompleta(n);
    std::ostringstream out;
    std::string atteso;
    {
        Rotelline ruote(t->dimensione, t->matrice);
        std::vector<signed char> celle(n + 1);
        std::vector<signed char*> scelte(n + 1, nullptr);
        // The numbers sit on both sides of 2,147,483,647 and include K14's count, so the number
        // printed at the start of the line must not be cut to int.
        for (const long long numero : {2147483646LL, 2147483647LL, 2147483648LL, 6227020800LL}) {
            atteso += "\n" + std::to_string(numero) + " percorso H => A";
            for (int l = n; l >= 1; --l) {
                // The node is (2l + numero % 256) % 256 - 128, a value in -128..127. For
                // 2147483648, numero % 256 is 0, so level 1 gets -126. The odd remainder from
                // 2147483647 and the even ones from the other numbers give both odd and even node
                // values.
                celle[l] = static_cast<signed char>((l * 2 + static_cast<int>(numero % 256)) % 256 - 128);
                // The expected text takes celle[l] from level n down to level 1 after the "A", so
                // DisplayPercorso has to read each level's node through scelte[l].
                scelte[l] = &celle[l];
            }
            for (int l = n; l >= 1; --l) atteso += SimboloNodo(celle[l]);
            ruote.DisplayPercorso(numero, scelte.data(), out);
        }
    }
    EXPECT_EQ(out.str(), atteso);
}

// With no wheels passed, neither the number nor the "percorso" text appears.
TEST(Ricerca, CircuitLineWithoutWheelsPrintsNothing) {
    auto t = TabellaCompleta(3);
    Rotelline ruote(t->dimensione, t->matrice);
    std::ostringstream out;
    ruote.DisplayPercorso(1, nullptr, out);
    EXPECT_EQ(out.str(), "");
}

// rediretto is copied into the global ridirezione for the length of one search.
struct CasoTempo {
    const char* nome;
    std::vector<std::string> righe;
    char rediretto;
    long long circuiti;
    std::string uscita;
};

class RicercaCronometrata : public testing::TestWithParam<CasoTempo> {};

// ridirezione is set just for the call and put back to 0 afterwards, so later tests start with
// pauses on. The elapsed seconds change from run to run, so they are masked as S before the
// comparison, and a separate find confirms that the summary line really ends in " sec.".
TEST_P(RicercaCronometrata, PrintsSummaryAndPauses) {
    const CasoTempo& caso = GetParam();
    auto t = TabellaDaRighe(caso.righe);
    ridirezione = caso.rediretto;
    std::istringstream in("\nresto\n");
    std::ostringstream out;
    const long long circuiti = t->PercorsiCircolariH(out, in);
    ridirezione = 0;
    EXPECT_EQ(circuiti, caso.circuiti);
    EXPECT_EQ(SecondiMascherati(out.str()), caso.uscita);
    EXPECT_NE(out.str().find(" sec."), std::string::npos);
}

// When not redirected, the summary is followed by the "<ENTER>" pause; when redirected, the output
// ends at "sec.". NoNodes still prints a summary with 0 circuits.
INSTANTIATE_TEST_SUITE_P(
    Casi, RicercaCronometrata,
    testing::Values(
        CasoTempo{"TwoCircuits",
                  {"-x-x-", "x-x-x", "---xx", "x-x--", "-xx--"},
                  0,
                  2,
                  "\n1 percorso H => ADCEBA\n2 percorso H => ABECDA"
                  "\n Tempo per la elaborazione dei 2 circuiti di Hamilton: S sec.\n<ENTER> "},
        CasoTempo{"NoCircuitRedirected",
                  {"-xx", "--x", "-x-"},
                  1,
                  0,
                  "\n Tempo per la elaborazione dei 0 circuiti di Hamilton: S sec."},
        CasoTempo{"NoNodes", {}, 0, 0, "\n Tempo per la elaborazione dei 0 circuiti di Hamilton: S sec.\n<ENTER> "}),
    [](const testing::TestParamInfo<CasoTempo>& info) { return info.param.nome; });

}  // namespace
