// The bounds-checked containers: sizes, undefined markers, printing, copies
// and their warnings, the live-object count, every error text, and sizes the
// machine cannot hold.
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <functional>
#include <new>
#include <sstream>

#include "library/velta7.h"
#include "library/velta7/memoria.h"
#include "platform/memory/memory.h"
#include "tests/support/registro_pulito.h"

using ::testing::ExitedWithCode;
using ::testing::HasSubstr;

namespace {

// The shared start of every copy warning. Each container type appends its own name at the end.
const std::string avviso_copia =
    "W Oggetto di grosse dimensioni passato per valore.\n"
    " Se e` un parametro di solo ingresso, e` consigliabile utilizzare\n"
    " il passaggio per referenza: ( const TipoOggetto & nomeOggetto )."
    "\n Oggetto interessato di tipo ";

template <class T>
std::string stampa(const T& oggetto) {
    std::ostringstream os;
    os << oggetto;
    return os.str();
}

// Resizes the vector to the list's length before assigning the cells, so the vector can grow; for
// example, a 3-cell vector becomes 5 cells for five values.
template <class Vettore, class Cella>
void riempi(Vettore& v, std::initializer_list<Cella> celle) {
    v.Dimensione(static_cast<unsigned>(celle.size()));
    unsigned i = 0;
    for (Cella c : celle) v[i++] = c;
}

// Fills a matrix row after row with 1, 2, 3, ...
template <class Matrice>
void numera(Matrice& m) {
    int k = 1;
    for (unsigned r = 0; r < m.NumeroRighe(); ++r)
        for (unsigned c = 0; c < m[r].Dimensione(); ++c) m[r][c] = k++;
}

// These overloads take their argument by value, so every call copies it and records that type's
// copy warning. Their bodies are empty.
void per_valore(VettoreInt) {}
void per_valore(MatriceInt) {}
void per_valore(VettoreFloat) {}
void per_valore(MatriceFloat) {}

using Contenitori = RegistroPulito;

// ---- Sizes, markers and printing ------------------------------------------------

TEST_F(Contenitori, VectorResizingKeepsCommonCellsAndMarksNewOnes) {
    // A new cell prints as "?". Trace: size 3 prints three markers; filling five values grows the
    // vector to 5; shrinking to 2 keeps 1 and 2; growing to 4 adds two markers; setting 4 again
    // changes nothing. No resize records anything.
    VettoreInt v;
    EXPECT_EQ(stampa(v), "\n");
    v.Dimensione(3);
    EXPECT_EQ(stampa(v), "\n? \t? \t? \t");
    riempi(v, {1, 2, 3, 4, 5});
    v.Dimensione(2);
    EXPECT_EQ(stampa(v), "\n1 \t2 \t");
    v.Dimensione(4);
    EXPECT_EQ(stampa(v), "\n1 \t2 \t? \t? \t");
    v.Dimensione(4);
    EXPECT_EQ(stampa(v), "\n1 \t2 \t? \t? \t");
    EXPECT_EQ(v.Dimensione(), 4u);
    v.Dimensione(0);
    EXPECT_EQ(v.Dimensione(), 0u);
    EXPECT_EQ(stampa(v), "\n");
    EXPECT_EQ(RegistroInterno::testo_rapporto(), "");
}

// The float marker is -2147483648.0f and prints as "?". The cells from riempi keep their values,
// and only the fourth cell is new.
TEST_F(Contenitori, FloatVectorMarksAndPrintsLikeAFloat) {
    VettoreFloat v;
    v.Dimensione(2);
    EXPECT_EQ(stampa(v), "\n? \t? \t");
    riempi(v, {1.5f, -2.0f, 0.25f});
    v.Dimensione(4);
    EXPECT_EQ(stampa(v), "\n1.5 \t-2 \t0.25 \t? \t");
    EXPECT_EQ(v[3], -2147483648.0f);
}

// The int marker is -2147483647, that is INT_MIN + 1, so INT_MIN itself prints as a number, not as
// "?".
TEST_F(Contenitori, IntMarkerIsMinusTwoToTheThirtyFirstPlusOne) {
    VettoreInt v;
    v.Dimensione(1);
    EXPECT_EQ(v[0], -2147483647);
    v[0] = INT_MIN;
    EXPECT_EQ(stampa(v), "\n-2147483648 \t");
}

// The output starts with "\n"; each row then prints like a vector ("\n" followed by each cell and
// a tab) and adds one more "\n". An empty matrix therefore prints only "\n".
TEST_F(Contenitori, MatrixPrintsEachRowAfterAnEmptyLine) {
    MatriceInt m;
    EXPECT_EQ(stampa(m), "\n");
    m.Dimensioni(2, 2);
    numera(m);
    EXPECT_EQ(stampa(m), "\n\n1 \t2 \t\n\n3 \t4 \t\n");
    MatriceFloat f;
    f.Dimensioni(1, 2);
    f[0][0] = 0.5f;
    EXPECT_EQ(stampa(f), "\n\n0.5 \t? \t\n");
}

struct Ridimensionamento {
    const char* nome;
    // Each case's steps run on the same 2 x 3 matrix holding 1 to 6, and the result is checked for
    // its sizes, its printout and an empty report.
    std::function<void(MatriceInt&)> passi;  // applied to a 2 x 3 matrix of 1..6
    unsigned righe, colonne;
    std::string stampa;
};
void PrintTo(const Ridimensionamento& caso, std::ostream* os) { *os << caso.nome; }

class RidimensionaMatrice : public RegistroPulito, public ::testing::WithParamInterface<Ridimensionamento> {};

TEST_P(RidimensionaMatrice, KeepsSharedCellsMarksNewOnesAndWarnsOfNothing) {
    const Ridimensionamento& r = GetParam();
    MatriceInt m;
    m.Dimensioni(2, 3);
    numera(m);
    r.passi(m);
    EXPECT_EQ(m.NumeroRighe(), r.righe);
    EXPECT_EQ(m.NumeroColonne(), r.colonne);
    EXPECT_EQ(stampa(m), r.stampa);
    EXPECT_EQ(RegistroInterno::testo_rapporto(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Contenitori, RidimensionaMatrice,
    ::testing::Values(
        Ridimensionamento{"Unchanged", [](MatriceInt&) {}, 2, 3, "\n\n1 \t2 \t3 \t\n\n4 \t5 \t6 \t\n"},
        Ridimensionamento{"MoreRows", [](MatriceInt& m) { m.NumeroRighe(4); }, 4, 3,
                          "\n\n1 \t2 \t3 \t\n\n4 \t5 \t6 \t\n\n? \t? \t? \t\n\n? \t? \t? \t\n"},
        Ridimensionamento{"MoreRowsThenMoreColumns",
                          [](MatriceInt& m) {
                              // The new rows take the current column count, 3. Widening to 5 then
                              // keeps the old values and adds markers.
                              m.NumeroRighe(4);
                              m.NumeroColonne(5);
                          },
                          4, 5,
                          "\n\n1 \t2 \t3 \t? \t? \t\n\n4 \t5 \t6 \t? \t? \t\n\n? \t? \t? \t? \t? \t\n"
                          "\n? \t? \t? \t? \t? \t\n"},
        Ridimensionamento{"SameRowCount", [](MatriceInt& m) { m.NumeroRighe(2); }, 2, 3,
                          "\n\n1 \t2 \t3 \t\n\n4 \t5 \t6 \t\n"},
        Ridimensionamento{"FewerRows", [](MatriceInt& m) { m.NumeroRighe(1); }, 1, 3, "\n\n1 \t2 \t3 \t\n"},
        Ridimensionamento{"NoRowsKeepsColumnCount", [](MatriceInt& m) { m.NumeroRighe(0); }, 0, 3, "\n"},
        Ridimensionamento{"ThreeByTwoKeepsTopLeft", [](MatriceInt& m) { m.Dimensioni(3, 2); }, 3, 2,
                          "\n\n1 \t2 \t\n\n4 \t5 \t\n\n? \t? \t\n"},
        Ridimensionamento{"ZeroRows", [](MatriceInt& m) { m.Dimensioni(0, 5); }, 0, 5, "\n"},
        Ridimensionamento{"ZeroColumnsKeepsEmptyRows", [](MatriceInt& m) { m.Dimensioni(3, 0); }, 3, 0,
                          "\n\n\n\n\n\n\n"},
        Ridimensionamento{"ColumnsBackAfterZero",
                          [](MatriceInt& m) {
                              // Narrowing to 0 columns drops every value, so widening again to 2
                              // gives only markers.
                              m.NumeroColonne(0);
                              m.NumeroColonne(2);
                          },
                          2, 2, "\n\n? \t? \t\n\n? \t? \t\n"},
        Ridimensionamento{"FewerColumns", [](MatriceInt& m) { m.NumeroColonne(1); }, 2, 1, "\n\n1 \t\n\n4 \t\n"},
        Ridimensionamento{"AssignedFromAnother",
                          [](MatriceInt& m) {
                              MatriceInt altra;
                              altra.Dimensioni(1, 1);
                              altra[0][0] = 9;
                              // The assignment is deep: the later change of altra's cell to 8
                              // leaves m showing 9.
                              m = altra;
                              altra[0][0] = 8;
                          },
                          1, 1, "\n\n9 \t\n"},
        Ridimensionamento{"AssignedToItself",
                          [](MatriceInt& m) {
                              MatriceInt& stessa = m;
                              // Assigning a matrix to itself must keep its content and sizes as
                              // they were.
                              m = stessa;
                          },
                          2, 3, "\n\n1 \t2 \t3 \t\n\n4 \t5 \t6 \t\n"}),
    [](const ::testing::TestParamInfo<Ridimensionamento>& info) { return std::string(info.param.nome); });

// With no rows, the column count is stored only as a number. The row added afterwards gets 4
// marked cells.
TEST_F(Contenitori, ColumnCountOfAMatrixWithoutRowsIsOnlyACount) {
    MatriceFloat m;
    m.NumeroColonne(4);
    EXPECT_EQ(m.NumeroRighe(), 0u);
    EXPECT_EQ(m.NumeroColonne(), 4u);
    m.NumeroRighe(1);
    EXPECT_EQ(stampa(m), "\n\n? \t? \t? \t? \t\n");
}

// OggettiGenerati counts live vectors, and a matrix adds one per row. Trace: v plus 3 rows gives
// +4; 5 rows gives +6; the 5-row copy gives +11; emptying m gives back 6; leaving the scope gives
// back the starting count.
TEST_F(Contenitori, LiveVectorsAreCountedRowsIncluded) {
    const int prima = OggettiGenerati;
    {
        VettoreFloat v;
        MatriceInt m;
        m.Dimensioni(3, 2);
        EXPECT_EQ(OggettiGenerati, prima + 4);
        m.NumeroRighe(5);
        EXPECT_EQ(OggettiGenerati, prima + 6);
        MatriceInt copia(m);
        EXPECT_EQ(OggettiGenerati, prima + 11);
        m.Dimensioni(0, 0);
        EXPECT_EQ(OggettiGenerati, prima + 6);
    }
    EXPECT_EQ(OggettiGenerati, prima);
}

// ---- Copies ------------------------------------------------------------------------

TEST_F(Contenitori, VectorCopiesAreDeep) {
    // Copy construction and assignment are deep: the change to v[0] reaches neither copy.
    // Self-assignment keeps 1 and 2.
    VettoreInt v;
    riempi(v, {1, 2});
    VettoreInt copia(v);
    VettoreInt assegnato;
    assegnato = v;
    v[0] = 7;
    EXPECT_EQ(stampa(copia), "\n1 \t2 \t");
    EXPECT_EQ(stampa(assegnato), "\n1 \t2 \t");
    assegnato = assegnato;
    EXPECT_EQ(stampa(assegnato), "\n1 \t2 \t");
}

// Only one MatriceInt entry appears in the report, with no notes, so the rows are copied without
// warnings of their own.
TEST_F(Contenitori, MatrixCopyIsDeepAndWarnsOnce) {
    MatriceInt m;
    m.Dimensioni(3, 2);
    numera(m);
    MatriceInt copia(m);
    m[0][0] = 99;
    EXPECT_EQ(stampa(copia), "\n\n1 \t2 \t\n\n3 \t4 \t\n\n5 \t6 \t\n");
    EXPECT_EQ(RegistroInterno::testo_rapporto(), voce_warning(1, avviso_copia + "MatriceInt"));
}

// The VettoreInt and MatriceInt copy warnings agree in their first 20 characters, so the second
// copy becomes a repetition note.
TEST_F(Contenitori, CopyByValueThenAnotherIsARepetition) {
    VettoreInt v;
    MatriceInt m;
    m.Dimensioni(2, 2);
    per_valore(v);
    per_valore(m);
    EXPECT_EQ(RegistroInterno::testo_rapporto(), voce_warning(1, avviso_copia + "VettoreInt") + nota_ripetizione);
}

// Assigning any of the four types records nothing; only copy construction warns.
TEST_F(Contenitori, AssignmentRecordsNothing) {
    VettoreInt v, w;
    MatriceInt m, n;
    VettoreFloat f, g;
    MatriceFloat p, q;
    v.Dimensione(3);
    m.Dimensioni(2, 2);
    f.Dimensione(3);
    p.Dimensioni(2, 2);
    w = v;
    n = m;
    g = f;
    q = p;
    EXPECT_EQ(RegistroInterno::testo_rapporto(), "");
}

TEST_F(Contenitori, EachTypeNamesItselfInTheCopyWarning) {
    struct Caso {
        const char* tipo;
        std::function<void()> copia;
    };
    const Caso casi[] = {
        {"VettoreInt",
         [] {
             VettoreInt v;
             per_valore(v);
         }},
        {"MatriceInt",
         [] {
             MatriceInt m;
             per_valore(m);
         }},
        {"VettoreFloat",
         [] {
             VettoreFloat v;
             per_valore(v);
         }},
        {"MatriceFloat",
         [] {
             MatriceFloat m;
             per_valore(m);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        // The register is emptied before each case, so each warning is expected as number 1.
        RegistroInterno::azzera();
        c.copia();
        EXPECT_EQ(RegistroInterno::testo_rapporto(), voce_warning(1, avviso_copia + c.tipo));
    }
}

// Each const row access returns a VettoreInt copy and warns. The second access repeats the same
// text, so it becomes a note.
TEST_F(Contenitori, ReadOnlyRowAccessCopiesTheRow) {
    MatriceInt m;
    m.Dimensioni(2, 2);
    numera(m);
    const MatriceInt& sola_lettura = m;
    EXPECT_EQ(sola_lettura[1][0], 3);
    EXPECT_EQ(sola_lettura[0][1], 2);
    EXPECT_EQ(RegistroInterno::testo_rapporto(), voce_warning(1, avviso_copia + "VettoreInt") + nota_ripetizione);
}

TEST_F(Contenitori, ReadOnlyFloatRowAccessCopiesAFloatRow) {
    MatriceFloat m;
    m.Dimensioni(1, 1);
    const MatriceFloat& sola_lettura = m;
    // The copied row of a float matrix is named VettoreFloat in its warning.
    EXPECT_EQ(sola_lettura[0].Dimensione(), 1u);
    EXPECT_EQ(RegistroInterno::testo_rapporto(), voce_warning(1, avviso_copia + "VettoreFloat"));
}

// ---- Errors ------------------------------------------------------------------------

struct Errore {
    const char* nome;
    std::function<void()> azione;
    std::string testo;  // the diagnostic, kind letter first
};
void PrintTo(const Errore& caso, std::ostream* os) { *os << caso.nome; }

class ErroriContenitori : public RegistroPulito, public ::testing::WithParamInterface<Errore> {};

// Each case runs in a death-test child process, which must exit with status 1 and show the case's
// text as error 1.
TEST_P(ErroriContenitori, EndTheRunWithTheirText) {
    const Errore& e = GetParam();
    EXPECT_EXIT(e.azione(), ExitedWithCode(1), ContieneInOrdine(uscita_errore(voce_errore(1, e.testo))));
}

// Writes through the non-const operator[]. For VettoreInt the message is tagged (L); the const
// read below is tagged (R).
template <class Vettore>
void indice(unsigned celle, unsigned i) {
    Vettore v;
    v.Dimensione(celle);
    v[i] = 0;
}

template <class Vettore>
void indice_lettura(unsigned celle, unsigned i) {
    Vettore v;
    v.Dimensione(celle);
    const Vettore& sola_lettura = v;
    (void)sola_lettura[i];
}

// Builds rows x 3 and touches row i. With 0 rows the message is about a matrix with zero rows;
// with i at or past the row count it is about a row outside the matrix.
template <class Matrice>
void riga(unsigned righe, unsigned i) {
    Matrice m;
    m.Dimensioni(righe, 3);
    m[i].Dimensione();
}

template <class Matrice>
void riga_lettura(unsigned righe, unsigned i) {
    Matrice m;
    m.Dimensioni(righe, 3);
    const Matrice& sola_lettura = m;
    sola_lettura[i].Dimensione();
}

// Reading any container with >> is an error asking for a for loop; the input "1 2 3" is never
// used.
template <class Contenitore>
void leggi() {
    Contenitore c;
    std::istringstream ingresso("1 2 3");
    ingresso >> c;
}

// The index is printed as signed, so UINT_MAX appears as -1.
const std::string indice_int = "E L'indice del Vettore, di valore ";
const std::string ciclo_for = "E per caricare un vettore od una matrice, usare costrutti \"for\" ";

// The float types differ from the int types: their index errors carry no (L) or (R) tag, and their
// zero-row and out-of-range texts say "Matrice" for a write and "MatriceFloat" for a const read.
INSTANTIATE_TEST_SUITE_P(
    Contenitori, ErroriContenitori,
    ::testing::Values(
        Errore{"IndexAtSize", [] { indice<VettoreInt>(5, 5); }, indice_int + "5 (L), deve essere compreso tra 0 e 4"},
        Errore{"IndexReadOnly", [] { indice_lettura<VettoreInt>(5, 7); },
               indice_int + "7 (R), deve essere compreso tra 0 e 4"},
        Errore{"IndexMinusOne", [] { indice<VettoreInt>(5, static_cast<unsigned>(-1)); },
               indice_int + "-1 (L), deve essere compreso tra 0 e 4"},
        Errore{"EmptyVector", [] { indice<VettoreInt>(0, 0); }, "E (L) Riferimento su Vettore di dimensione zero "},
        Errore{"EmptyVectorReadOnly", [] { indice_lettura<VettoreInt>(0, 3); },
               "E (R) Riferimento su Vettore di dimensione zero "},
        Errore{"NewMatrixRow", [] { riga<MatriceInt>(0, 0); }, "E Riferimento su MatriceInt di zero righe (L)"},
        Errore{"NewMatrixRowReadOnly", [] { riga_lettura<MatriceInt>(0, 0); },
               "E Riferimento su MatriceInt di zero righe (R)"},
        Errore{"RowOutOfRange", [] { riga<MatriceInt>(2, 2); }, "E Riferimento di Riga fuori della MatriceInt (L)"},
        Errore{"RowOutOfRangeReadOnly", [] { riga_lettura<MatriceInt>(2, 2); },
               "E Riferimento di Riga fuori della MatriceInt (R)"},
        Errore{"CellOutOfRow",
               [] {
                   MatriceInt m;
                   m.Dimensioni(2, 3);
                   // Column 3 is outside row 1, which holds 3 cells, so the row's own index check
                   // reports 3 against the range 0 to 2.
                   m[1][3] = 0;
               },
               indice_int + "3 (L), deve essere compreso tra 0 e 2"},
        Errore{"ReadVector", [] { leggi<VettoreInt>(); }, ciclo_for},
        Errore{"ReadMatrix", [] { leggi<MatriceInt>(); }, ciclo_for},
        Errore{"ReadFloatVector", [] { leggi<VettoreFloat>(); }, ciclo_for},
        Errore{"ReadFloatMatrix", [] { leggi<MatriceFloat>(); }, ciclo_for},
        Errore{"FloatIndex", [] { indice<VettoreFloat>(5, 5); }, indice_int + "5, deve essere compreso tra 0 e 4"},
        Errore{"FloatIndexReadOnly", [] { indice_lettura<VettoreFloat>(5, static_cast<unsigned>(-1)); },
               indice_int + "-1, deve essere compreso tra 0 e 4"},
        Errore{"EmptyFloatVector", [] { indice<VettoreFloat>(0, 0); },
               "E Riferimento su VettoreFloat di dimensione zero "},
        Errore{"EmptyFloatVectorReadOnly", [] { indice_lettura<VettoreFloat>(0, 0); },
               "E Riferimento su VettoreFloat di dimensione zero "},
        Errore{"NewFloatMatrixRow", [] { riga<MatriceFloat>(0, 0); }, "E Riferimento su Matrice di zero righe "},
        Errore{"NewFloatMatrixRowReadOnly", [] { riga_lettura<MatriceFloat>(0, 0); },
               "E Riferimento su MatriceFloat di zero righe "},
        Errore{"FloatRowOutOfRange", [] { riga<MatriceFloat>(2, 2); }, "E Riferimento di Riga fuori della Matrice "},
        Errore{"FloatRowOutOfRangeReadOnly", [] { riga_lettura<MatriceFloat>(2, 5); },
               "E Riferimento di Riga fuori della MatriceFloat "}),
    [](const ::testing::TestParamInfo<Errore>& info) { return std::string(info.param.nome); });

// The copy warning already recorded is printed first, followed by the error from writing to the
// empty vector.
TEST_F(Contenitori, ErrorAfterACopyWarningListsBoth) {
    EXPECT_EXIT(
        {
            VettoreInt v;
            per_valore(v);
            v[0] = 1;
        },
        ExitedWithCode(1),
        ContieneInOrdine(uscita_errore(voce_warning(1, avviso_copia + "VettoreInt") +
                                       voce_errore(1, "E (L) Riferimento su Vettore di dimensione zero "))));
}

// ---- Sizes the machine cannot hold --------------------------------------------------

TEST(MemoriaContenitori, RequestsAboveTheLimitOrOverflowingExceedIt) {
    struct Caso {
        std::size_t quanti, byte, limite;
        bool supera;
    };
    const std::size_t massimo = static_cast<std::size_t>(-1);
    // Trace: 10 x 4 = 40 is not above 40, but 11 x 4 = 44 is. (max/2 + 1) x 2 overflows, so it
    // exceeds. 4294967295 x 4 = 17179869180 is below 16 GiB (17179869184) but above 8 GiB.
    for (const Caso& c : {Caso{0, 4, 0, false}, Caso{10, 4, 40, false}, Caso{11, 4, 40, true},
                          Caso{massimo, 1, massimo, false}, Caso{massimo / 2 + 1, 2, massimo, true},
                          Caso{4294967295u, 4, 16ull << 30, false}, Caso{4294967295u, 4, 8ull << 30, true}}) {
        SCOPED_TRACE(::testing::Message() << c.quanti << " x " << c.byte << " against " << c.limite);
        EXPECT_EQ(velta7::supera_memoria(c.quanti, c.byte, c.limite), c.supera);
    }
}

// A container may take at most half of what the process can be given, so
// the limit for a request of -1 cells depends on the machine.
bool regge(std::size_t quanti, std::size_t byte) {
    // A container may use at most half of what platform::allocatable_bytes reports.
    return !velta7::supera_memoria(quanti, byte, platform::allocatable_bytes() / 2);
}

const std::string memoria_cella_int = "E Memoria insufficiente: il contenitore chiede 4294967295 elementi di 4 byte";

using MemoriaEnorme = RegistroPulito;

// Each request is refused through the register before anything is
// allocated; the container keeps its old size.
TEST_F(MemoriaEnorme, HugeSizesAreLibraryErrors) {
    // The test is skipped when UINT_MAX int cells would fit within half of the allocatable memory,
    // since the request would then succeed.
    if (regge(UINT_MAX, sizeof(int))) GTEST_SKIP() << "this process can be given four billion cells";
    // The hook turns each error into an exception, so all three requests can be checked in one
    // process.
    RegistroInterno::errori_come_eccezioni(true);
    struct Caso {
        const char* nome;
        std::function<void()> azione;
        std::string inizio;
    };
    VettoreInt v;
    v.Dimensione(3);
    MatriceInt m;
    MatriceFloat f;
    // With no rows this only stores the count, so nothing is allocated until NumeroRighe asks for
    // rows of UINT_MAX cells.
    f.NumeroColonne(UINT_MAX);
    const Caso casi[] = {
        {"vector of -1 cells", [&] { v.Dimensione(UINT_MAX); }, memoria_cella_int},
        {"matrix of -1 by -1", [&] { m.Dimensioni(UINT_MAX, UINT_MAX); },
         "E Memoria insufficiente: il contenitore chiede 4294967295 elementi di "},
        {"float rows of -1 cells", [&] { f.NumeroRighe(UINT_MAX); },
         "E Memoria insufficiente: il contenitore chiede 4294967295 elementi di "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        try {
            c.azione();
            ADD_FAILURE() << "no error";
        } catch (const ErroreIntercettato& e) {
            // Only the start of each text is compared; for the matrices the expected text ends
            // before the element size.
            EXPECT_EQ(e.testo.substr(0, c.inizio.size()), c.inizio);
        }
    }
    // Each failed request leaves its container's sizes as they were.
    EXPECT_EQ(v.Dimensione(), 3u);
    EXPECT_EQ(m.NumeroRighe(), 0u);
    EXPECT_EQ(f.NumeroRighe(), 0u);
}

using MemoriaContenitoriMorte = RegistroPulito;

TEST_F(MemoriaContenitoriMorte, VectorOfMinusOneCellsEndsWithTheErrorBoxAndReport) {
    // With the hook off, the same request ends the run with status 1 and the memory error as error
    // 1.
    if (regge(UINT_MAX, sizeof(int))) GTEST_SKIP() << "this process can be given four billion cells";
    EXPECT_EXIT(
        {
            VettoreInt v;
            v.Dimensione(static_cast<unsigned>(-1));
        },
        ExitedWithCode(1), ContieneInOrdine(uscita_errore(voce_errore(1, memoria_cella_int))));
}

// The handler of failed allocations installed at start-up: a failure while
// a container's array is being made names the container's request; any other
// failure gives the library's general memory error.
TEST_F(MemoriaContenitoriMorte, AFailedAllocationIsTheLibrarysMemoryError) {
    // The handler is called directly: inside a RichiestaContenitore for 7 cells of 4 bytes it
    // names that request, and with none active it gives the general memory text.
    ASSERT_NE(std::get_new_handler(), nullptr);
    EXPECT_EXIT(
        {
            const velta7::RichiestaContenitore richiesta(7, 4);
            std::get_new_handler()();
        },
        ExitedWithCode(1),
        ContieneInOrdine(
            uscita_errore(voce_errore(1, "E Memoria insufficiente: il contenitore chiede 7 elementi di 4 byte"))));
    EXPECT_EXIT(std::get_new_handler()(), ExitedWithCode(1),
                ContieneInOrdine(uscita_errore(voce_errore(
                    1, "E Memoria insufficiente: il programma ha chiesto piu` memoria di quella disponibile"))));
}

#if !defined(__SANITIZE_ADDRESS__)
// Limits the address space to 1 GiB (as `ulimit -v` does), then asks for
// 1.6 GB of cells. Ends with status 3 where the limit cannot be set.
void vettore_oltre_il_limite() {
    rlimit limite{};
    getrlimit(RLIMIT_AS, &limite);
    const rlim_t giga = rlim_t{1} << 30;
    // If the hard limit is below 1 GiB, the soft limit cannot be raised to it, so the child exits
    // with 3, which the test's expected status 1 does not match.
    if (limite.rlim_max != RLIM_INFINITY && limite.rlim_max < giga) std::exit(3);
    limite.rlim_cur = giga;
    if (setrlimit(RLIMIT_AS, &limite) != 0) std::exit(3);
    VettoreInt v;
    // Trace: 400 << 20 is 419430400 cells; at 4 bytes each that is 1677721600 bytes, above the 1
    // GiB (1073741824) limit.
    v.Dimensione(400u << 20);
}

// Under an address-space limit a size the machine could hold but the
// process may not is refused the same way. (The sanitizers' shadow memory
// takes more address space than any such limit leaves.)
TEST_F(MemoriaContenitoriMorte, SizeBeyondTheProcessLimitIsRefused) {
    // Only the memory-error heading is checked, since the exact request text is not fixed here.
    EXPECT_EXIT(vettore_oltre_il_limite(), ExitedWithCode(1), HasSubstr("ERRORE \n Memoria insufficiente"));
}
#endif

}  // namespace
