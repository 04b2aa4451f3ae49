// The exercises program end to end, headless, typed at as a user would:
// menus and items by number and Enter, console inputs, end of input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/exercises/esegui.h"
#include "tests/support/png_reader.h"

namespace {

namespace fs = std::filesystem;
using esercizi_e2e::box_vuoto;
using esercizi_e2e::conta;
using esercizi_e2e::esegui;
using test_support::RunResult;

struct Voce {
    const char* tasti;       // what the user types
    std::size_t boxes;       // empty WaitESC boxes expected
    const char* console_re;  // what standard output must match
};

// Every item of sub-menu 1 runs to its closing box and returns to the main
// menu, where the end of input ends the run normally.
TEST(ExercisesEndToEnd, EveryItemOfTheVectorMenuRunsToItsBox) {
    const Voce voci[] = {
        {"1\n1\n5\n", 1, ""},
        {"1\n2\n4\n", 1, ""},
        {"1\n3\n4\n", 1, ""},
        {"1\n4\n4\n", 1, ""},
        {"1\n5\n4\n7\n", 1, ""},
        {"1\n6\n4\n", 1, ""},
        {"1\n7\n3\n", 1, ""},
        {"1\n8\n0\n5\n", 1, "L'elemento non \xc3\xa8 presente nel vettore"},
        {"1\n9\n2\n3\n", 1, "\n(\n([0-9]+ \t){3}\n){2}\n\n"},
        {"1\n10\n2\n2\n", 1, "\n(\n([0-9]+ \t){2}\n){2}\n\n[0-9]+ [0-9]+ "},
        {"1\n11\n1\n", 1, "Inserisci la grandezza del vettore Il vettore senza doppi e': \n[0-9] \t"},
        {"1\n12\n2\n2\n", 1, "\n(\n([0-9]+ \t){2}\n){2}\nLa matrice ordinata e'\n\n(\n([0-9]+ \t){2}\n){2}"},
        {"1\n13\n1\n2\n", 1, "\n(\n([0-9]+ \t){2}\n){1}\nLa media di questa matrice e' [0-9.]+"},
        {"1\n14\n4\n", 1, ""},
        {"1\n15\n4\n", 1, ""},
    };
    for (const Voce& v : voci) {
        SCOPED_TRACE(v.tasti);
        const RunResult r = esegui(v.tasti);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(conta(r.err, box_vuoto), v.boxes) << r.err;
        EXPECT_EQ(r.err.find("ERRORI E WARNING"), std::string::npos) << r.err;
        EXPECT_THAT(r.out, ::testing::MatchesRegex(v.console_re)) << "console: [" << r.out << "]";
    }
}

TEST(ExercisesEndToEnd, ChoicesOutsideTheMenusReturnToTheMainMenu) {
    const Voce voci[] = {
        {"6\n", 0, ""},     {"99\n", 0, ""},   {"-1\n", 0, ""},    {"abc\n", 0, ""},   {"1\n16\n", 0, ""},
        {"1\n-3\n", 0, ""}, {"2\n0\n", 0, ""}, {"3\n18\n", 0, ""}, {"4\n5\n", 0, ""},  {"5\n8\n", 0, ""},
        {"2\n9\n", 0, ""},  {"5\n0\n", 0, ""}, {"2\n-1\n", 0, ""}, {"5\n-1\n", 0, ""},
    };
    for (const Voce& v : voci) {
        SCOPED_TRACE(v.tasti);
        const RunResult r = esegui(v.tasti);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(conta(r.err, "WaitESC\n"), 0u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(ExercisesEndToEnd, ZeroInTheVectorMenuShowsItsBoxFirst) {
    const RunResult r = esegui("1\n0\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(conta(r.err, "WaitESC\nRitorna al menu principale\n"), 1u) << r.err;
}

TEST(ExercisesEndToEnd, EnterAloneShowsTheCreditsAndEndsCleanly) {
    for (const char* tasti : {"\n", "0\n", "6\n0\n"}) {
        SCOPED_TRACE(tasti);
        const RunResult r = esegui(tasti);
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(conta(r.err, box_vuoto), 1u) << r.err;
        EXPECT_EQ(r.err.find("ERRORI E WARNING"), std::string::npos) << r.err;
    }
}

TEST(ExercisesEndToEnd, TheSortedVectorShowsInTheWindow) {
    const esercizi_e2e::Cartella cartella("ordinato");
    const RunResult r = esegui("1\n1\n6\n0\n", cartella.str());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(conta(r.err, box_vuoto), 2u) << r.err;
    const test_support::Image ordinato = cartella.foto(1);
    ASSERT_EQ(ordinato.width, 800);
    ASSERT_EQ(ordinato.height, 600);
    // The rows of the unsorted (y 150) and sorted (y 50) lists hold text:
    // pixels other than the light blue background left of the centre.
    const std::uint32_t azzurro = 150 | 150 << 8 | 255u << 16;
    auto scritta = [&](int y0, int y1) {
        int diversi = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 100; x < 400; ++x) diversi += ordinato.at(x, y) != azzurro;
        return diversi;
    };
    EXPECT_GT(scritta(300 - 150 - 5, 300 - 150 + 45), 20) << "unsorted list";
    EXPECT_GT(scritta(300 - 50 - 5, 300 - 50 + 45), 20) << "sorted list";
}

}  // namespace

namespace {

// The end of input at a console prompt ends the run as at a window prompt:
// the notice, status 0, no library error.
TEST(ExercisesEndToEnd, TheEndOfInputAtAConsolePromptEndsTheRun) {
    for (const char* tasti : {"1\n11\n", "1\n11\n   "}) {
        SCOPED_TRACE(tasti);
        const RunResult r = esegui(tasti);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.err.find("ERRORI E WARNING"), std::string::npos) << r.err;
        EXPECT_EQ(conta(r.err, box_vuoto), 0u) << r.err;
        const std::string fine = "fine dell'input: uscita\n";
        ASSERT_GE(r.err.size(), fine.size());
        EXPECT_EQ(r.err.substr(r.err.size() - fine.size()), fine) << r.err;
    }
}

// Item 11 writes its label once the vector is made: a size the vector
// refuses ends the run with the prompt alone on standard output.
TEST(ExercisesEndToEnd, TheVectorWithoutRepeatsIsLabelledOnlyOnceMade) {
    for (const char* tasti : {"1\n11\n0\n", "1\n11\n-1\n"}) {
        SCOPED_TRACE(tasti);
        const RunResult r = esegui(tasti);
        EXPECT_EQ(r.out, "Inserisci la grandezza del vettore ");
        EXPECT_NE(r.err.find("WaitESC\nERRORE\n"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("N. 1 - ERRORE"), std::string::npos) << r.err;
    }
}

// A key script saved with Windows line ends runs as the same script with
// plain ones.
TEST(ExercisesEndToEnd, WindowsLineEndsAreOneEnterEach) {
    const RunResult lf = esegui("1\n3\n4\n0\n");
    const RunResult crlf = esegui("1\r\n3\r\n4\r\n0\r\n");
    EXPECT_EQ(crlf.exit_code, 0);
    EXPECT_EQ(conta(crlf.err, box_vuoto), conta(lf.err, box_vuoto)) << crlf.err;
    EXPECT_EQ(crlf.err, lf.err);
}

// Console results that cannot be written end the run with the message and
// status 1, whether it ends at the credits or at the end of input; a run
// that wrote no console results has lost nothing.
TEST(ExercisesEndToEnd, ConsoleResultsThatCannotBeWrittenFailTheRun) {
    struct Caso {
        std::string uscita;  // where standard output goes
        const char* tasti;
        int stato;
    };
    const std::string messaggio = "ERRORE di scrittura: risultati incompleti\n";
    esercizi_e2e::Cartella cartella("uscita");
    // A file that may not grow: its first write fails, as on a full disk.
    const std::string limitato = "ulimit -f 0; exec >'" + cartella.str() + "/risultati.txt'";
    const Caso casi[] = {
        {"exec >/dev/full", "5\n6\n4\n2\n0\n0\n", 1},
        {"exec >&-", "5\n6\n4\n2\n0\n0\n", 1},
        {limitato, "5\n6\n4\n2\n0\n0\n", 1},
        {"exec >/dev/full", "5\n6\n4\n2\n0\n", 1},
        {limitato, "5\n6\n4\n2\n0\n", 1},
        {"exec >&-", "1\n11\n3\n", 1},
        {"exec >/dev/full", "0\n", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.uscita + " on " + c.tasti);
        const RunResult r =
            test_support::run_program_after(c.uscita, EXERCISES_PROGRAM, c.tasti, {{"VELTA_HEADLESS", "1"}});
        EXPECT_EQ(r.exit_code, c.stato) << r.err;
        EXPECT_EQ(r.err.find("ERRORI E WARNING"), std::string::npos) << r.err;
        if (c.stato == 0) {
            EXPECT_EQ(r.err.find(messaggio), std::string::npos) << r.err;
            continue;
        }
        ASSERT_GE(r.err.size(), messaggio.size()) << r.err;
        EXPECT_EQ(r.err.substr(r.err.size() - messaggio.size()), messaggio) << r.err;
        EXPECT_EQ(conta(r.err, messaggio), 1u) << r.err;
    }
}

// A snapshot past the file-size limit is reported with its name and the
// reason, is not left half written, and fails the run.
TEST(ExercisesEndToEnd, ASnapshotPastTheFileSizeLimitFailsTheRun) {
    esercizi_e2e::Cartella cartella("limite");
    const RunResult r = test_support::run_program_after("ulimit -f 2", EXERCISES_PROGRAM, "0\n",
                                                        {{"VELTA_HEADLESS", "1"}, {"VELTA_SNAPSHOTS", cartella.str()}});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(conta(r.err, "[window]"), 1u) << r.err;
    EXPECT_NE(r.err.find(cartella.str() + "/001.png: File too large"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(cartella.str() + "/001.png"));
}

}  // namespace
