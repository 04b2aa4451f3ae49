// The row-sorted matrix routines: fill, linear and halving row searches,
// whole-matrix search.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "programs/shell/shell.h"

namespace {

// The column count comes from the first row, so `celle` needs at least one row and every row is
// expected to be as long as the first.
MatriceInt matrice(const std::vector<std::vector<int>>& celle) {
    MatriceInt m;
    m.Dimensioni(static_cast<unsigned>(celle.size()), static_cast<unsigned>(celle[0].size()));
    for (unsigned i = 0; i < celle.size(); ++i)
        for (unsigned j = 0; j < celle[i].size(); ++j) m[i][j] = celle[i][j];
    return m;
}

struct Caso {
    int valore;
    bool presente;
};

TEST(RowSortedMatrix, FindsPresentValuesAndRejectsAbsentOnes) {
    // Each row is non-decreasing and starts at or above the end of the row before it, so the cells
    // read in row order never decrease. The cases cover the first and last cells, row ends,
    // repeated values (3 and 15), and gaps inside a row, between rows and outside the range.
    MatriceInt m = matrice({{1, 3, 3, 7}, {9, 12, 15, 15}, {20, 21, 30, 41}});
    const Caso casi[] = {
        {1, true},  {41, true},  {7, true},  {9, true},  {15, true},  {30, true},
        {0, false}, {42, false}, {8, false}, {2, false}, {16, false}, {-5, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore);
        EXPECT_EQ(ElementoInMatrice(m, 3, 4, c.valore), c.presente);
        bool in_riga = false, in_riga2 = false;
        for (int r = 0; r < 3; ++r) {
            // A value counts as found when any row's search finds it, so both row searches are
            // held to the same expectation as the whole-matrix search.
            in_riga = in_riga || ElementoInRiga(m, r, 4, c.valore);
            in_riga2 = in_riga2 || ElementoInRiga2(m, r, 4, c.valore);
        }
        EXPECT_EQ(in_riga, c.presente);
        EXPECT_EQ(in_riga2, c.presente);
    }
}

TEST(RowSortedMatrix, SingleRowAndSingleCell) {
    MatriceInt riga = matrice({{2, 4, 6, 8, 10}});
    for (int v = 0; v <= 11; ++v) {
        SCOPED_TRACE(v);
        // Only the even values 2 to 10 are present. For example, 0 lies before the row, 3 falls
        // between two cells and 11 lies past the end.
        EXPECT_EQ(ElementoInMatrice(riga, 1, 5, v), v >= 2 && v % 2 == 0 && v <= 10);
    }
    MatriceInt cella = matrice({{5}});
    EXPECT_TRUE(ElementoInMatrice(cella, 1, 1, 5));
    EXPECT_FALSE(ElementoInMatrice(cella, 1, 1, 4));
    EXPECT_FALSE(ElementoInMatrice(cella, 1, 1, 6));
}

TEST(RowSortedMatrix, ZeroColumnsAnswerFalseAndFillWritesNothing) {
    MatriceInt m = matrice({{1, 2}});
    // With 0 columns both searches answer false even though cell [0][0] holds 1, and the fill
    // leaves both cells unchanged.
    EXPECT_FALSE(ElementoInRiga(m, 0, 0, 1));
    EXPECT_FALSE(ElementoInRiga2(m, 0, 0, 1));
    RiempiMatriceOrdinata(m, 1, 0);
    EXPECT_EQ(m[0][0], 1);
    EXPECT_EQ(m[0][1], 2);
}

TEST(RowSortedMatrix, FillNeverDecreasesAndSearchesAgreeWithAScan) {
    // Seeding std::rand with a constant gives the same rand sequence on every run.
    std::srand(12345);
    for (int prova = 0; prova < 20; ++prova) {
        // The shapes cycle through the trials: trial 1 gives 2 rows and 1 + 7 % 6 = 2 columns, and
        // trial 5 gives 1 row and 1 + 35 % 6 = 6 columns.
        const int righe = 1 + prova % 5, colonne = 1 + (prova * 7) % 6;
        MatriceInt m;
        m.Dimensioni(righe, colonne);
        RiempiMatriceOrdinata(m, righe, colonne);
        int precedente = -1;
        for (int i = 0; i < righe; ++i)
            for (int j = 0; j < colonne; ++j) {
                const int cella = m[i][j];
                // The first cell must lie in 0..18, and each later cell in row-major order may
                // rise by 0 to 9. Because this holds across row boundaries too, the whole matrix
                // is sorted.
                if (i == 0 && j == 0) {
                    EXPECT_GE(cella, 0);
                    EXPECT_LE(cella, 18);
                } else {
                    EXPECT_GE(cella - precedente, 0);
                    EXPECT_LE(cella - precedente, 9);
                }
                precedente = cella;
            }
        // The values run from one below the smallest possible cell to one above the last cell, so
        // absent values on both sides are tried along with every value in between.
        for (int v = -1; v <= precedente + 1; ++v) {
            bool scan = false;
            for (int i = 0; i < righe; ++i)
                for (int j = 0; j < colonne; ++j) scan = scan || m[i][j] == v;
            SCOPED_TRACE(::testing::Message() << "prova " << prova << " valore " << v);
            EXPECT_EQ(ElementoInMatrice(m, righe, colonne, v), scan);
            for (int i = 0; i < righe; ++i)
                EXPECT_EQ(ElementoInRiga(m, i, colonne, v), ElementoInRiga2(m, i, colonne, v));
        }
    }
}

TEST(RowSortedMatrixDeathTest, CountsBeyondTheMatrixEndTheRunWithTheIndexError) {
    MatriceInt m = matrice({{1, 2}, {3, 4}});
    // Both calls must end the process with status 1 and print "ERRORE": one asks for 3 rows of a
    // 2-row matrix, and the other asks for 0 rows.
    EXPECT_EXIT(ElementoInMatrice(m, 3, 2, 10), ::testing::ExitedWithCode(1), "ERRORE");
    EXPECT_EXIT(ElementoInMatrice(m, 0, 2, 10), ::testing::ExitedWithCode(1), "ERRORE");
}

}  // namespace
