// The routines of the vector and matrix exercises, without a window.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <vector>

#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"
#include "tests/exercises/vettori_prova.h"
#include "tests/support/uscita_catturata.h"

namespace {

using vettori_prova::carica;
using vettori_prova::valori;

// One vector case: `seq_lunga` is the length of the longest strictly rising run (1, 2, 5 in {3, 1,
// 2, 5} gives 3), and `pos_max` is the first index of the largest value (1 for {7, 9, 9}).
struct CasoVettore {
    std::vector<int> dati;
    std::vector<int> ordinato;
    std::vector<int> rovesciato;
    int pos_max;  // -1: not asked (empty vector)
    int seq_lunga;
};

TEST(VectorRoutines, SortReverseLargestAndRuns) {
    const CasoVettore casi[] = {
        {{}, {}, {}, -1, 0},
        {{4}, {4}, {4}, 0, 1},
        {{7, 9, 9}, {7, 9, 9}, {9, 9, 7}, 1, 2},
        {{1, 2, 3}, {1, 2, 3}, {3, 2, 1}, 2, 3},
        {{5, 5}, {5, 5}, {5, 5}, 0, 1},
        {{3, 1, 2, 5}, {1, 2, 3, 5}, {5, 2, 1, 3}, 3, 3},
        {{9, 8, 7, 6, 5}, {5, 6, 7, 8, 9}, {5, 6, 7, 8, 9}, 0, 1},
    };
    // The run length and the largest value's position are read before the reversal, and the data
    // are loaded again before sorting, so each routine sees the cells in their given order.
    for (const CasoVettore& c : casi) {
        SCOPED_TRACE(::testing::PrintToString(c.dati));
        const int n = static_cast<int>(c.dati.size());
        VettoreInt v;
        carica(v, c.dati);
        EXPECT_EQ(SeqPiuLungaConsecutiva(v, n), c.seq_lunga);
        if (c.pos_max >= 0) {
            EXPECT_EQ(TrovaPosMax(v, n), c.pos_max);
        }
        RovesciaVettore(v, n);
        EXPECT_EQ(valori(v), c.rovesciato);
        carica(v, c.dati);
        RiordinaVettore(v, n);
        EXPECT_EQ(valori(v), c.ordinato);
    }
}

TEST(VectorRoutines, CountsMeanAndSigns) {
    VettoreInt v;
    carica(v, {0, 3, -2, 3, 0, -7, 3});
    EXPECT_EQ(ElementiComuni(v, 7, 3), 3);
    EXPECT_EQ(ElementiComuni(v, 7, 4), 0);
    EXPECT_EQ(ElementiComuni(v, 0, 3), 0);
    // Of the seven cells, the two zeros count as neither sign, leaving 3 positives and 2
    // negatives; the whole sum is 0, and the first two cells give (0 + 3) / 2 = 1.5.
    int pos = 1, neg = 1;  // the counts are added to
    PosNeg(v, 7, pos, neg);
    EXPECT_EQ(pos, 1 + 3);
    EXPECT_EQ(neg, 1 + 2);
    EXPECT_DOUBLE_EQ(MediaElementiVettore(v, 7), 0.0);
    EXPECT_FLOAT_EQ(static_cast<float>(MediaElementiVettore(v, 2)), 1.5f);
}

// The bounds 0 and 7 are inclusive indices into the sorted cells, so every value from 0 to 100 is
// probed against all eight.
TEST(VectorRoutines, HalvingSearchFindsEveryValueAndNoOther) {
    VettoreInt v;
    carica(v, {2, 4, 4, 8, 16, 23, 42, 99});
    for (int x = 0; x <= 100; ++x) {
        SCOPED_TRACE(x);
        const bool presente = x == 2 || x == 4 || x == 8 || x == 16 || x == 23 || x == 42 || x == 99;
        EXPECT_EQ(RicercaDicotomica(x, 0, 7, v), presente);
    }
    // With an upper bound below the lower one, the range is empty and the search finds nothing.
    EXPECT_FALSE(RicercaDicotomica(2, 0, -1, v));
}

TEST(VectorRoutines, VectorWithoutRepeatsRisesByOneToTen) {
    for (int n : {1, 2, 50}) {
        SCOPED_TRACE(n);
        VettoreInt v;
        EXPECT_TRUE(CreaVettSenzaDoppi(n, v));
        ASSERT_EQ(v.Dimensione(), static_cast<unsigned>(n));
        EXPECT_GE(v[0], 0);
        EXPECT_LE(v[0], 9);
        for (int i = 1; i < n; ++i) {
            EXPECT_GE(v[i] - v[i - 1], 1);
            EXPECT_LE(v[i] - v[i - 1], 10);
        }
    }
}

TEST(MatrixRoutines, SortInReadingOrderAndPrint) {
    MatriceInt m;
    m.Dimensioni(2, 3);
    const int dati[2][3] = {{5, 1, 4}, {3, 3, 0}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = dati[i][j];
    test_support::UscitaCatturata console;
    OrdinaMatrice(m, 2, 3);
    EXPECT_EQ(console.testo(), "La matrice ordinata e'\n\n\n0 \t1 \t3 \t\n\n3 \t4 \t5 \t\n");
}

TEST(MatrixRoutines, MeanAndDiagonal) {
    MatriceInt m;
    m.Dimensioni(2, 2);
    m[0][0] = 1;
    m[0][1] = 2;
    m[1][0] = 3;
    m[1][1] = 5;
    {
        test_support::UscitaCatturata console;
        MediaMatrice(m, 2, 2);
        EXPECT_EQ(console.testo(), "La media di questa matrice e' 2.75");
    }
    {
        test_support::UscitaCatturata console;
        Diagonale(m, 2);
        EXPECT_EQ(console.testo(), "1 5 ");
    }
    {
        test_support::UscitaCatturata console;
        MediaMatrice(m, 0, 2);
        EXPECT_EQ(console.testo(), "La media di una matrice senza elementi non si puo' calcolare");
    }
}

TEST(WrappingArithmetic, WrapsModulo2To32) {
    // 65536 * 65536 = 2^32 wraps to 0, and 2147483647 * 2 = 2^32 - 2 reads as -2.
    EXPECT_EQ(Prodotto(65536, 65536), 0);
    EXPECT_EQ(Prodotto(2147483647, 2), -2);
    EXPECT_EQ(Somma(2147483647, 1), -2147483647 - 1);
    EXPECT_EQ(Prodotto(-3, 7), -21);
}

}  // namespace
