// The routines of the arithmetic and combinatorics exercises, without a
// window: each bounded form against the step-by-step loop it stands for,
// where that loop is cheap to run, and known values for the inputs whose
// loops would take billions of steps.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>

#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"
#include "tests/exercises/a_passi.h"

using namespace a_passi;

namespace {

// Inputs around zero, around the wrap of a 32-bit factorial, and at both ends.
const int notevoli[] = {INT_MIN, INT_MIN + 1, INT_MIN + 5, -40, -34, -33, -7, -2, -1,    0,     1,           2,
                        3,       7,           12,          13,  33,  34,  35, 40, 65535, 65536, INT_MAX - 5, INT_MAX};

}  // namespace

TEST(ArithmeticRoutines, WrappingHelpers) {
    EXPECT_EQ(Somma(INT_MAX, 1), INT_MIN);
    EXPECT_EQ(Differenza(INT_MIN, 1), INT_MAX);
    EXPECT_EQ(Differenza(0, INT_MIN), INT_MIN);
    EXPECT_EQ(Differenza(3, 5), -2);
    EXPECT_EQ(Prodotto(65536, 65536), 0);
}

TEST(ArithmeticRoutines, BinaryDigitsLeastSignificantFirst) {
    const struct {
        int n;
        const char* cifre;
    } casi[] = {
        {0, "0"},
        {1, "1"},
        {2, "01"},
        {6, "011"},
        {-1, "1-"},
        {-6, "011-"},
        {INT_MAX, "1111111111111111111111111111111"},
        {INT_MIN, "00000000000000000000000000000001-"},
    };
    for (const auto& c : casi) EXPECT_EQ(CifreBinarie(c.n), c.cifre) << c.n;
}

TEST(ArithmeticRoutines, RangeSumMatchesTheLoop) {
    for (int a = -40; a <= 40; ++a)
        for (int b = -40; b <= 40; ++b) ASSERT_EQ(SommaIntervallo(a, b), somma_a_passi(a, b)) << a << ".." << b;
    // Short ranges at the ends of int, where the terms wrap the sum.
    const struct {
        int a, b;
    } vicini[] = {
        {INT_MAX - 40, INT_MAX},    {INT_MAX, INT_MAX},         {INT_MIN, INT_MIN + 40}, {INT_MIN, INT_MIN},
        {INT_MAX - 3, INT_MAX - 1}, {INT_MIN + 1, INT_MIN + 2}, {INT_MAX, INT_MIN},
    };
    for (const auto& v : vicini) EXPECT_EQ(SommaIntervallo(v.a, v.b), somma_a_passi(v.a, v.b)) << v.a << ".." << v.b;
}

TEST(ArithmeticRoutines, RangeSumOfTheWidestRanges) {
    EXPECT_EQ(SommaIntervallo(2147483645, INT_MAX), 2147483642);
    // Every int: the pairs i, -i cancel and the smallest is left.
    EXPECT_EQ(SommaIntervallo(INT_MIN, INT_MAX), INT_MIN);
    // (2^31 - 1) 2^30 and -2^30 (2^31 + 1) are both -2^30 modulo 2^32.
    EXPECT_EQ(SommaIntervallo(0, INT_MAX), -1073741824);
    EXPECT_EQ(SommaIntervallo(INT_MIN, 0), -1073741824);
    EXPECT_EQ(SommaIntervallo(1, INT_MAX), -1073741824);
    EXPECT_EQ(SommaIntervallo(INT_MIN, -1), -1073741824);
}

TEST(ArithmeticRoutines, ProductMatchesRepeatedAddition) {
    for (int a : notevoli)
        for (int b = -50; b <= 50; ++b) ASSERT_EQ(Prodotto(a, b), prodotto_a_somme(a, b)) << a << " x " << b;
    for (int a = -50; a <= 50; ++a)
        for (int b : {65535, 65536, 100000}) ASSERT_EQ(Prodotto(a, b), prodotto_a_somme(a, b)) << a << " x " << b;
}

TEST(ArithmeticRoutines, ProductOfTheLargestFactors) {
    // The loop would add 2^31 times here.
    EXPECT_EQ(Prodotto(3, INT_MIN), INT_MIN);
    EXPECT_EQ(Prodotto(-1, INT_MIN), INT_MIN);
    EXPECT_EQ(Prodotto(INT_MAX, INT_MAX), 1);
    EXPECT_EQ(Prodotto(INT_MIN, INT_MIN), 0);
    EXPECT_EQ(Prodotto(INT_MAX, INT_MIN), INT_MIN);
}

TEST(CombinatoricsRoutines, SimpleArrangementsMatchTheLoop) {
    for (int n : notevoli)
        for (int k = -3; k <= 70; ++k)
            ASSERT_EQ(DisposizioniSemplici(n, k), disposizioni_a_passi(n, k)) << n << " in classes of " << k;
}

TEST(CombinatoricsRoutines, PowersMatchTheLoop) {
    for (int n : notevoli)
        for (int k = -3; k <= 100; ++k) ASSERT_EQ(DispRip(n, k), potenza_a_passi(n, k)) << n << " ^ " << k;
}

TEST(CombinatoricsRoutines, FactorialsMatchTheLoop) {
    for (int n = -5; n <= 300; ++n) ASSERT_EQ(PermSemp(n), fattoriale_a_passi(n)) << n << "!";
    for (int n : notevoli) {
        if (n <= 100000) {
            ASSERT_EQ(PermSemp(n), fattoriale_a_passi(n)) << n << "!";
        }
    }
}

TEST(CombinatoricsRoutines, KnownValuesOfTheLargestInputs) {
    EXPECT_EQ(PermSemp(12), 479001600);
    EXPECT_EQ(PermSemp(13), 1932053504);
    EXPECT_EQ(PermSemp(33), INT_MIN);  // 2^31 exactly divides 33!
    EXPECT_EQ(PermSemp(34), 0);
    EXPECT_EQ(PermSemp(INT_MAX), 0);
    EXPECT_EQ(DispRip(2, 10), 1024);
    EXPECT_EQ(DispRip(2, 32), 0);
    EXPECT_EQ(DispRip(3, INT_MAX), -1431655765);
    EXPECT_EQ(DispRip(-1, INT_MAX), -1);
    EXPECT_EQ(DispRip(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(DispRip(7, INT_MIN), 1);
    EXPECT_EQ(DisposizioniSemplici(5, 2), 20);
    EXPECT_EQ(DisposizioniSemplici(INT_MIN, 2), INT_MIN);  // the falling factor wraps to INT_MAX
    EXPECT_EQ(DisposizioniSemplici(INT_MAX, INT_MAX), 0);
    EXPECT_EQ(DisposizioniSemplici(7, INT_MIN), 1);
}

TEST(CombinatoricsRoutines, RepetitionCountsEndAtZeroAFailedReadOrTheEnd) {
    const struct {
        const char* console;
        int prodotto;
        const char* resto;
    } casi[] = {
        {"2 2 0", 4, ""},    {"2\n2\n0\n", 4, "\n"},
        {"3 0 4", 6, " 4"},  // the counts after the 0 stay for later reads
        {"0", 1, ""},        {"", 1, ""},
        {"2", 2, ""},        {"2 x 3", 2, "x 3"},
        {"-3 +4 0", 24, ""}, {"3 99999999999 5", 6, " 5"},  // out of range: a failed read
        {"34 0", 0, ""},     {"18 18 0", 0, ""},            // 2^16 divides 18!, so its square wraps to 0
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.console);
        std::istringstream in(c.console);
        EXPECT_EQ(ProdottoRipetizioni(in), c.prodotto);
        EXPECT_FALSE(in.fail());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.resto);
    }
}
