// The diagnostics register: recording, repetitions, numbering, the report's
// text, and the end of a run by an error or at exit.
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "graphics/grwin.h"
#include "library/velta7.h"
#include "tests/support/registro_pulito.h"
#include "tests/support/uscita_catturata.h"

using ::testing::EndsWith;
using ::testing::ExitedWithCode;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// This text and the next one differ only after their first 20 characters, in the type name at the
// end, so the second counts as a repetition of the first.
const std::string copia_vettore =
    "W Oggetto di grosse dimensioni passato per valore.\n"
    " Se e` un parametro di solo ingresso, e` consigliabile utilizzare\n"
    " il passaggio per referenza: ( const TipoOggetto & nomeOggetto )."
    "\n Oggetto interessato di tipo VettoreInt";
const std::string copia_matrice =
    "W Oggetto di grosse dimensioni passato per valore.\n"
    " Se e` un parametro di solo ingresso, e` consigliabile utilizzare\n"
    " il passaggio per referenza: ( const TipoOggetto & nomeOggetto )."
    "\n Oggetto interessato di tipo MatriceInt";
// Written to standard output, and not to the report, when a text's kind letter is neither W nor E.
const std::string tipo_ignoto = " gestione errore non previsto! \n Riferire all'autore di Win Velta";

// Describes one parameterized case: the texts handed in, then the report and standard output
// expected afterwards.
struct Sequenza {
    const char* nome;
    std::vector<std::string> testi;  // handed to Ins in order
    std::string rapporto;            // the report's text afterwards
    std::string uscita;              // what went to standard output
};
// Makes gtest print a failing case by its name rather than by its bytes.
void PrintTo(const Sequenza& caso, std::ostream* os) { *os << caso.nome; }

class SequenzeDiIns : public RegistroPulito, public ::testing::WithParamInterface<Sequenza> {};

// Each case feeds its texts in order through inserisci while standard output is captured, then
// compares both the report text and the captured output.
TEST_P(SequenzeDiIns, GiveTheReportText) {
    const Sequenza& s = GetParam();
    test_support::UscitaCatturata uscita;
    for (const std::string& t : s.testi) inserisci(t);
    EXPECT_EQ(RegistroInterno::testo_rapporto(), s.rapporto);
    EXPECT_EQ(uscita.testo(), s.uscita);
}

// A text of 20 characters. The cases below show that texts agreeing in their first 20 characters
// are a repetition, while a difference at the twentieth character is not.
const std::string venti = "W abcdefghijklmnopqr";  // exactly 20 characters

// Among these cases, "W corto" against "W corto ma no" shows that a shorter text is a repetition
// only of an identical text. "RepetitionOnlyOfTheLastText" shows that a repeated text is compared
// only with the one just before it.
INSTANTIATE_TEST_SUITE_P(
    Registro, SequenzeDiIns,
    ::testing::Values(
        Sequenza{"Nothing", {}, "", ""}, Sequenza{"EmptyTextIgnored", {"", "W uno", ""}, voce_warning(1, "W uno"), ""},
        Sequenza{"EmptyTextKeepsLastMessage", {"W uno", "", "W uno"}, voce_warning(1, "W uno") + nota_ripetizione, ""},
        Sequenza{"TwoWarningsNumbered", {"W uno", "W due"}, voce_warning(1, "W uno") + voce_warning(2, "W due"), ""},
        Sequenza{"ThreeTimesTheSame",
                 {"W uno", "W uno", "W uno"},
                 voce_warning(1, "W uno") + nota_ripetizione + nota_ripetizione,
                 ""},
        Sequenza{"VectorThenMatrixCopyIsARepetition",
                 {copia_vettore, copia_matrice},
                 voce_warning(1, copia_vettore) + nota_ripetizione,
                 ""},
        Sequenza{"SameFirstTwentyCharacters",
                 {venti + "1", venti + "2"},
                 voce_warning(1, venti + "1") + nota_ripetizione,
                 ""},
        Sequenza{"DifferenceAtTheTwentiethCharacter",
                 {venti, "W abcdefghijklmnopqX"},
                 voce_warning(1, venti) + voce_warning(2, "W abcdefghijklmnopqX"),
                 ""},
        Sequenza{"ShortTextMatchesOnlyItself",
                 {"W corto", "W corto ma no"},
                 voce_warning(1, "W corto") + voce_warning(2, "W corto ma no"),
                 ""},
        Sequenza{"NotesComeRightAfterTheirWarning",
                 {"W uno", "W uno", "W due", "W due"},
                 voce_warning(1, "W uno") + nota_ripetizione + voce_warning(2, "W due") + nota_ripetizione,
                 ""},
        Sequenza{"RepetitionOnlyOfTheLastText",
                 {"W uno", "W due", "W uno"},
                 voce_warning(1, "W uno") + voce_warning(2, "W due") + voce_warning(3, "W uno"),
                 ""},
        Sequenza{"UnknownKindIsNotRecorded", {"X strano"}, "", tipo_ignoto},
        // The unknown text became the last message: handed again it is a
        // repetition, and its note goes where the last recorded kind says.
        Sequenza{"UnknownKindRepeatedAfterWarning",
                 {"W uno", "X strano", "X strano"},
                 voce_warning(1, "W uno") + nota_ripetizione,
                 tipo_ignoto},
        Sequenza{"UnknownKindRepeatedFirstGoesToErrors", {"X strano", "X strano"}, "", tipo_ignoto},
        // Without an error the errors list is not shown, notes and all.
        Sequenza{"NotesOnTheErrorsListStayOutOfAReportOfWarnings",
                 {"X strano", "X strano", "W uno"},
                 voce_warning(1, "W uno"),
                 tipo_ignoto}),
    [](const ::testing::TestParamInfo<Sequenza>& info) { return std::string(info.param.nome); });

using Registro = RegistroPulito;

// A null text records nothing and does not replace the last message, so the second "W uno" is
// still a repetition and only one warning is counted.
TEST_F(Registro, NullTextChangesNothing) {
    inserisci("W uno");
    ERRORE::Ins(nullptr);
    inserisci("W uno");
    EXPECT_EQ(RegistroInterno::warning(), 1);
    EXPECT_EQ(RegistroInterno::testo_rapporto(), voce_warning(1, "W uno") + nota_ripetizione);
}

// Ins writes into the caller's array, turning "W avviso" into "\n avviso". The report still shows
// "W avviso" after the array is overwritten, so the register holds its own copy.
TEST_F(Registro, InsReplacesTheKindLetterAndKeepsItsOwnCopy) {
    char testo[] = "W avviso";
    ERRORE::Ins(testo);
    EXPECT_STREQ(testo, "\n avviso");
    std::strcpy(testo, "W altro!");
    EXPECT_EQ(RegistroInterno::testo_rapporto(), voce_warning(1, "W avviso"));
}

// Standard output is captured here only to keep the unknown-kind text out of the test log. The
// caller's array must stay unchanged.
TEST_F(Registro, UnknownKindLeavesTheTextAsItWas) {
    test_support::UscitaCatturata uscita;
    char testo[] = "Q niente";
    ERRORE::Ins(testo);
    EXPECT_STREQ(testo, "Q niente");
}

// With 50000 distinct warnings, each one is numbered 1 to 50000 and the report lists them in the
// order they were inserted.
TEST_F(Registro, LongListsAreReportedOldestFirst) {
    const int quanti = 50000;
    std::string atteso;
    for (int i = 1; i <= quanti; ++i) {
        const std::string testo = "W " + std::to_string(i) + " avviso";
        inserisci(testo);
        atteso += voce_warning(i, testo);
    }
    EXPECT_EQ(RegistroInterno::testo_rapporto(), atteso);
}

// The report's room counts the repetition notes as well as the numbered texts.
TEST_F(Registro, ReportOfManyRepetitionsIsWhole) {
    // 50000 repetition notes between two numbered warnings must all appear, so the report's length
    // has to allow for them as well as for the numbered texts.
    const int note = 50000;
    inserisci("W uno");
    std::string atteso = voce_warning(1, "W uno");
    for (int i = 0; i < note; ++i) {
        inserisci("W uno");
        atteso += nota_ripetizione;
    }
    inserisci("W due");
    atteso += voce_warning(2, "W due");
    EXPECT_EQ(RegistroInterno::testo_rapporto(), atteso);
}

// A list handed to Scan before a report is under way, and again after one
// was made, is freed (the leak checker sees a node left behind) and adds
// nothing: the report is the one the recorded texts give.
TEST_F(Registro, ScanOutsideAReportFreesTheListAndLeavesTheReport) {
    // Builds a new two-node list on each call, because every call to Scan frees the list it is
    // handed.
    auto lista_propria = [] { return new ERRORE::ListaMsg("nuovo", new ERRORE::ListaMsg("vecchio", nullptr)); };
    ERRORE::Scan(lista_propria());
    inserisci("W uno");
    ERRORE::Scan(lista_propria());
    ERRORE::Scan(nullptr);
    inserisci("W uno");
    // The null Scan and the list handed in between leave the repetition rule working: the second
    // "W uno" is a note.
    EXPECT_EQ(RegistroInterno::testo_rapporto(), voce_warning(1, "W uno") + nota_ripetizione);
    ERRORE::Scan(lista_propria());
    inserisci("W due");
    // After the report above was produced, only the later text shows, but its number continues at
    // 2.
    EXPECT_EQ(RegistroInterno::testo_rapporto(), voce_warning(2, "W due"));
}

// With the test hook on, an error is thrown before the repetition rule and
// before anything is recorded; warnings are recorded as usual.
TEST_F(Registro, HookThrowsErrorsAndRecordsWarnings) {
    // With the hook on, errors throw ErroreIntercettato instead of ending the run.
    RegistroInterno::errori_come_eccezioni(true);
    inserisci("W avviso");
    // The same error text is sent twice and both sends throw. No repetition note is taken, and the
    // error count stays 0.
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        try {
            inserisci("E indice fuori dai limiti");
            ADD_FAILURE() << "the error was not thrown";
        } catch (const ErroreIntercettato& errore) {
            EXPECT_EQ(errore.testo, "E indice fuori dai limiti");
        }
    }
    // The hook is switched off before the counts are checked. Only the warning was recorded.
    RegistroInterno::errori_come_eccezioni(false);
    EXPECT_EQ(RegistroInterno::errori(), 0);
    EXPECT_EQ(RegistroInterno::warning(), 1);
    EXPECT_EQ(RegistroInterno::testo_rapporto(), voce_warning(1, "W avviso"));
}

// ---- The end of a run ----------------------------------------------------------

using RegistroFine = RegistroPulito;

// A single error ends the process with status 1, and the expected output ends with that error
// numbered 1.
TEST_F(RegistroFine, ErrorShowsTheBoxThenTheReportAndFails) {
    EXPECT_EXIT(inserisci("E qualcosa non va"), ExitedWithCode(1),
                ContieneInOrdine(uscita_errore(voce_errore(1, "E qualcosa non va"))));
}

// Warnings and errors are numbered separately: W primo is 1, W secondo is 2 and E fatale is 1. The
// warnings are listed before the errors.
TEST_F(RegistroFine, WarningsComeFirstAndErrorsAreNumberedApart) {
    EXPECT_EXIT(
        {
            inserisci("W primo");
            inserisci("W secondo");
            inserisci("E fatale");
        },
        ExitedWithCode(1),
        ContieneInOrdine(
            uscita_errore(voce_warning(1, "W primo") + voce_warning(2, "W secondo") + voce_errore(1, "E fatale"))));
}

// The two texts differ in their first character, the kind letter, so the error is recorded in its
// own right and not as a repetition.
TEST_F(RegistroFine, SameMessageAsErrorAfterWarningIsNoRepetition) {
    EXPECT_EXIT(
        {
            inserisci("W stesso messaggio");
            inserisci("E stesso messaggio");
        },
        ExitedWithCode(1),
        ContieneInOrdine(uscita_errore(voce_warning(1, "W stesso messaggio") + voce_errore(1, "E stesso messaggio"))));
}

// The second "X strano" is taken as a repetition, and its note lands on the errors list because no
// kind had been recorded yet. Once an error makes that list show, the note appears before error 1.
TEST_F(RegistroFine, NotesOnTheErrorsListPrecedeTheError) {
    EXPECT_EXIT(
        {
            inserisci("X strano");
            inserisci("X strano");
            inserisci("E fatale");
        },
        ExitedWithCode(1), ContieneInOrdine(uscita_errore(nota_ripetizione + voce_errore(1, "E fatale"))));
}

// With a graphics window open from initwindow, the run still ends with status 1 and the same box
// and report.
TEST_F(RegistroFine, ErrorWithTheWindowOpenLeavesItToTheProcessEnd) {
    EXPECT_EXIT(
        {
            initwindow(200, 100);
            inserisci("E con la finestra aperta");
        },
        ExitedWithCode(1), ContieneInOrdine(uscita_errore(voce_errore(1, "E con la finestra aperta"))));
}

// A run with warnings and no error still prints the report when exit(0) is called, and its exit
// status stays 0.
TEST_F(RegistroFine, WarningsAloneAreShownAtExit) {
    EXPECT_EXIT(
        {
            inserisci("W primo");
            std::exit(0);
        },
        ExitedWithCode(0),
        ContieneInOrdine(std::vector<std::string>{"ERRORI E WARNING\n", voce_warning(1, "W primo")}));
}

// The notes on the errors list are still held there when the process ends;
// the report shows the warnings alone.
TEST_F(RegistroFine, NotesOnTheErrorsListStayOutOfTheReportAtExit) {
    // EndsWith checks that the output finishes with the warning alone: the note held on the errors
    // list is not printed.
    EXPECT_EXIT(
        {
            inserisci("X strano");
            inserisci("X strano");
            inserisci("W primo");
            std::exit(0);
        },
        ExitedWithCode(0), EndsWith("ERRORI E WARNING\n" + voce_warning(1, "W primo") + "\n"));
}

// If nothing was recorded, the output at exit has no report header at all.
TEST_F(RegistroFine, NothingRecordedShowsNoBox) {
    EXPECT_EXIT(std::exit(0), ExitedWithCode(0), Not(HasSubstr("ERRORI E WARNING")));
}

// A second ERRORE built while a VettoreInt is alive is reported as the forbidden global-object
// case, error 1, with exit status 1.
TEST_F(RegistroFine, LibraryObjectAliveBeforeTheRegisterEndsTheRun) {
    const std::string testo =
        "E Per scopi didattici, in questo modulo,\n"
        " non e` permesso l'utilizzo di oggetti notevoli GLOBALI\n"
        " del tipo: Tartaruga, Stringa, VettoreInt, MatriceFloat, ...";
    EXPECT_EXIT(
        {
            VettoreInt vivo;
            ERRORE secondo_registro;
        },
        ExitedWithCode(1), ContieneInOrdine(uscita_errore(voce_errore(1, testo))));
}

}  // namespace
