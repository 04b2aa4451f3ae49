// The routines of the arithmetic and combinatorics exercises, without a
// window: exact values, the range sum against its step-by-step loop, the
// quotients against Pascal's triangle and plain 128-bit factorials where
// those are cheap, and known values for the inputs whose loops would take
// billions of steps.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "programs/exercises/esercizi.h"
#include "tests/exercises/a_passi.h"
#include "tests/exercises/ripetizioni.h"
#include "tests/support/address_space.h"

using namespace a_passi;

namespace {

using Grande = unsigned __int128;
constexpr Esatto oltre = std::nullopt;  // beyond 64 bits: the message

// Inputs around zero, around the factorials that leave 32 and 64 bits, and at both ends.
const int notevoli[] = {INT_MIN, INT_MIN + 1, -40, -21, -20, -7, -2, -1,    0,     1,           2,      3,
                        7,       12,          13,  20,  21,  34, 40, 65535, 65536, INT_MAX - 5, INT_MAX};

}  // namespace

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
    // Short ranges at the ends of int, whose sums leave 32 bits.
    const struct {
        int a, b;
    } vicini[] = {
        {INT_MAX - 40, INT_MAX},    {INT_MAX, INT_MAX},         {INT_MIN, INT_MIN + 40}, {INT_MIN, INT_MIN},
        {INT_MAX - 3, INT_MAX - 1}, {INT_MIN + 1, INT_MIN + 2}, {INT_MAX, INT_MIN},
    };
    for (const auto& v : vicini) EXPECT_EQ(SommaIntervallo(v.a, v.b), somma_a_passi(v.a, v.b)) << v.a << ".." << v.b;
}

TEST(ArithmeticRoutines, RangeSumOfTheWidestRanges) {
    const struct {
        int a, b;
        std::int64_t somma;
    } casi[] = {
        {3, 5, 12},
        {5, 3, 0},
        {-2, 2, 0},
        {2147483645, INT_MAX, 6442450938},
        {INT_MIN, INT_MAX, INT_MIN},  // the pairs i, -i cancel and the smallest is left
        {1, INT_MAX, 2305843008139952128},
        {0, INT_MAX, 2305843008139952128},
        {INT_MIN, -1, -2305843010287435776},
        {INT_MIN, 0, -2305843010287435776},
    };
    for (const auto& c : casi) EXPECT_EQ(SommaIntervallo(c.a, c.b), c.somma) << c.a << ".." << c.b;
}

TEST(CombinatoricsRoutines, ExactCountsOrNone) {
    const struct {
        const char* conto;
        Esatto valore, atteso;
    } casi[] = {
        // In range: the values of 32 bits, unchanged.
        {"D(5, 2)", DisposizioniSemplici(5, 2), 20},
        {"D(7, INT_MIN)", DisposizioniSemplici(7, INT_MIN), 1},
        {"D(5, 0)", DisposizioniSemplici(5, 0), 1},
        {"D(-2, 3)", DisposizioniSemplici(-2, 3), -24},
        {"D(3, 5)", DisposizioniSemplici(3, 5), 0},  // the factor 0 is among them
        {"D(INT_MAX, INT_MAX)", DisposizioniSemplici(INT_MAX, INT_MAX), oltre},
        {"D(5, INT_MAX)", DisposizioniSemplici(5, INT_MAX), 0},
        {"D(INT_MIN, 2)", DisposizioniSemplici(INT_MIN, 2), 4611686020574871552},
        {"D(INT_MIN, 3)", DisposizioniSemplici(INT_MIN, 3), oltre},
        {"D(-1, 20)", DisposizioniSemplici(-1, 20), 2432902008176640000},
        {"D(-1, 21)", DisposizioniSemplici(-1, 21), oltre},
        {"D(INT_MAX, 2)", DisposizioniSemplici(INT_MAX, 2), 4611686011984936962},
        {"D(21, 20)", DisposizioniSemplici(21, 20), oltre},  // 21! / 1

        {"2^10", DispRip(2, 10), 1024},
        {"2^0", DispRip(2, 0), 1},
        {"7^INT_MIN", DispRip(7, INT_MIN), 1},
        {"2^32", DispRip(2, 32), 4294967296},
        {"2^62", DispRip(2, 62), 4611686018427387904},
        {"2^63", DispRip(2, 63), oltre},
        {"(-2)^63", DispRip(-2, 63), INT64_MIN},
        {"(-2)^64", DispRip(-2, 64), oltre},
        {"3^39", DispRip(3, 39), 4052555153018976267},
        {"3^40", DispRip(3, 40), oltre},
        {"3^INT_MAX", DispRip(3, INT_MAX), oltre},
        {"(-1)^INT_MAX", DispRip(-1, INT_MAX), -1},
        {"(-1)^2", DispRip(-1, 2), 1},
        {"0^INT_MAX", DispRip(0, INT_MAX), 0},
        {"1^INT_MAX", DispRip(1, INT_MAX), 1},
        {"INT_MIN^1", DispRip(INT_MIN, 1), INT_MIN},
        {"INT_MIN^2", DispRip(INT_MIN, 2), 4611686018427387904},

        {"0!", PermSemp(0), 1},
        {"(-3)!", PermSemp(-3), 1},
        {"12!", PermSemp(12), 479001600},
        {"13!", PermSemp(13), 6227020800},
        {"20!", PermSemp(20), 2432902008176640000},
        {"21!", PermSemp(21), oltre},
        {"34!", PermSemp(34), oltre},
        {"INT_MAX!", PermSemp(INT_MAX), oltre},
        {"(INT_MIN - 1)!", PermSemp(std::int64_t{INT_MIN} - 1), 1},
    };
    for (const auto& c : casi) EXPECT_EQ(c.valore, c.atteso) << c.conto;
}

TEST(CombinatoricsRoutines, ArrangementsMatchFactorialQuotients) {
    // n (n - 1) ... (n - k + 1) is n! / (n - k)! for 0 <= k <= n.
    for (int n = 0; n <= 20; ++n)
        for (int k = 0; k <= n; ++k) ASSERT_EQ(DisposizioniSemplici(n, k), *PermSemp(n) / *PermSemp(n - k));
    // Every input: the true value, or empty where it is beyond 64 bits, as a
    // long double product tells.
    for (int n : notevoli)
        for (int k = -3; k <= 70; ++k) {
            const Esatto d = DisposizioniSemplici(n, k);
            if (n >= 0 && k > n) {
                ASSERT_EQ(d, 0) << n << " in classes of " << k;
                continue;
            }
            long double prodotto = 1;
            for (int i = 0; i < k; ++i) prodotto *= static_cast<long double>(n) - i;
            if (d)
                ASSERT_NEAR(static_cast<long double>(*d) / prodotto, 1, 1e-15) << n << " in classes of " << k;
            else
                ASSERT_GT(std::fabs(prodotto), 9.3e18L) << n << " in classes of " << k;
        }
}

// Pascal's triangle in 128 bits: the reference quotients of items 4 and 5.
class Pascal : public ::testing::Test {
protected:
    static constexpr int righe = 131;  // 130 over 65 is below 2^128
    void SetUp() override {
        for (int m = 0; m < righe; ++m) {
            c_[m][0] = c_[m][m] = 1;
            for (int k = 1; k < m; ++k) c_[m][k] = c_[m - 1][k - 1] + c_[m - 1][k];
        }
    }
    // The real form of the quotient, none where it rounds beyond the largest
    // float: from 2^128 - 2^103 on, half a step of 2^104 above it.
    std::optional<float> reale(int m, int k, bool negativo) const {
        const Grande oltre_il_massimo = ~Grande{0} - ((Grande{1} << 103) - 1);
        if (c_[m][k] >= oltre_il_massimo) return std::nullopt;
        const float r = static_cast<float>(c_[m][k]);
        return negativo ? -r : r;
    }
    Grande c_[righe][righe] = {};
};

TEST_F(Pascal, CombinationsAreTheSignedBinomial) {
    for (int n = -60; n < righe; ++n)
        for (int k = -3; k < righe; ++k) {
            std::optional<float> atteso = 1.0f;
            if (k > 0 && n >= 0) atteso = k > n ? std::optional<float>(0.0f) : reale(n, k, false);
            if (k > 0 && n < 0 && k - n - 1 < righe) atteso = reale(k - n - 1, k, k % 2 != 0);
            if (k > 0 && n < 0 && k - n - 1 >= righe) continue;
            ASSERT_EQ(CombinazioniSemplici(n, k), atteso) << n << " over " << k;
        }
}

TEST_F(Pascal, BinomialCoefficientsAreTheQuotientOfFactorials) {
    for (int n = -5; n < righe; ++n)
        for (int k = -5; k < righe + 5; ++k) {
            std::optional<float> atteso = 0.0f;
            if (n >= 0 && k >= 0 && k <= n) atteso = reale(n, k, false);
            // n! is 1: the quotient is 1 where k! and (n - k)! are 1 too.
            if (n <= 1) atteso = k <= 1 && n - k <= 1 ? 1.0f : 0.0f;
            ASSERT_EQ(CoefficienteBinomiale(n, k), atteso) << n << " over " << k;
        }
}

TEST(CombinatoricsRoutines, QuotientsAtTheirLargestInputs) {
    const struct {
        const char* conto;
        std::optional<float> valore, atteso;
    } casi[] = {
        {"C(5, 2)", CombinazioniSemplici(5, 2), 10.0f},
        {"C(10, 5)", CombinazioniSemplici(10, 5), 252.0f},
        {"C(13, 1)", CombinazioniSemplici(13, 1), 13.0f},
        {"C(5, 34)", CombinazioniSemplici(5, 34), 0.0f},
        {"C(40, 20)", CombinazioniSemplici(40, 20), 137846528820.0f},
        {"C(-5, 3)", CombinazioniSemplici(-5, 3), -35.0f},
        {"C(INT_MIN, 2)", CombinazioniSemplici(INT_MIN, 2), 2305843010287435776.0f},
        {"C(INT_MAX, 4)", CombinazioniSemplici(INT_MAX, 4), 886151993063477124376645896255832065.0f},
        {"C(INT_MAX, 5)", CombinazioniSemplici(INT_MAX, 5), std::nullopt},
        // Above 2^127: rounded to the largest float, until the first that
        // rounds beyond it (half a float step above it).
        {"C(132496418, 5)", CombinazioniSemplici(132496418, 5), FLT_MAX},
        {"C(132496419, 5)", CombinazioniSemplici(132496419, 5), FLT_MAX},
        {"C(132496420, 5)", CombinazioniSemplici(132496420, 5), std::nullopt},
        {"C(-132496415, 5)", CombinazioniSemplici(-132496415, 5), -FLT_MAX},
        {"C(-132496416, 5)", CombinazioniSemplici(-132496416, 5), std::nullopt},
        {"C(INT_MAX, INT_MAX)", CombinazioniSemplici(INT_MAX, INT_MAX), 1.0f},
        {"C(INT_MAX, INT_MAX - 1)", CombinazioniSemplici(INT_MAX, INT_MAX - 1), 2147483647.0f},
        {"C(INT_MAX, 1 << 30)", CombinazioniSemplici(INT_MAX, 1 << 30), std::nullopt},
        {"C(INT_MIN, INT_MAX)", CombinazioniSemplici(INT_MIN, INT_MAX), std::nullopt},

        {"B(5, 2)", CoefficienteBinomiale(5, 2), 10.0f},
        {"B(3, 5)", CoefficienteBinomiale(3, 5), 0.0f},
        {"B(13, 1)", CoefficienteBinomiale(13, 1), 13.0f},
        {"B(34, 0)", CoefficienteBinomiale(34, 0), 1.0f},
        {"B(40, 20)", CoefficienteBinomiale(40, 20), 137846528820.0f},
        {"B(132496419, 5)", CoefficienteBinomiale(132496419, 5), FLT_MAX},
        {"B(132496420, 5)", CoefficienteBinomiale(132496420, 5), std::nullopt},
        {"B(INT_MAX, 1 << 30)", CoefficienteBinomiale(INT_MAX, 1 << 30), std::nullopt},
        {"B(INT_MAX, INT_MAX)", CoefficienteBinomiale(INT_MAX, INT_MAX), 1.0f},
        {"B(INT_MAX, INT_MIN)", CoefficienteBinomiale(INT_MAX, INT_MIN), 0.0f},
        {"B(INT_MIN, INT_MIN)", CoefficienteBinomiale(INT_MIN, INT_MIN), 1.0f},
        {"B(INT_MIN, INT_MAX)", CoefficienteBinomiale(INT_MIN, INT_MAX), 0.0f},
    };
    for (const auto& c : casi) EXPECT_EQ(c.valore, c.atteso) << c.conto;
}

TEST(CombinatoricsRoutines, RepetitionCountsEndAtZeroAFailedReadOrTheEnd) {
    const struct {
        const char* console;
        std::vector<int> ripetizioni;
        const char* resto;
        bool finito;  // the input ended before the closing 0: the stream is left failed at its end
    } casi[] = {
        {"2 2 0", {2, 2}, "", false},
        {"2\n2\n0\n", {2, 2}, "\n", false},
        {"3 0 4", {3}, " 4", false},  // the counts after the 0 stay for later reads
        {"0", {}, "", false},
        {"", {}, "", true},
        {"2", {2}, "", true},
        {"2 2\n", {2, 2}, "", true},
        // A count that does not convert ends the counts and takes the rest
        // of its line; the next line stays for later reads.
        {"2 x 3", {2}, "", false},
        {"2 x 3\n4 0\n", {2}, "4 0\n", false},
        {"abc\n", {}, "", false},
        {"-3 +4 0", {-3, 4}, "", false},
        {"3 99999999999 5\n6", {3}, "6", false},  // out of range: a failed read
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.console);
        std::istringstream in(c.console);
        std::vector<int> lette;
        LeggiRipetizioni(in, [&lette](int r) { lette.push_back(r); });
        EXPECT_EQ(lette, c.ripetizioni);
        EXPECT_EQ(in.fail(), c.finito);
        if (in.fail()) {
            EXPECT_TRUE(in.eof()) << "failed before the end of input";
        }
        in.clear();
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.resto);
    }
}

// n! over the product of the counts' factorials, in plain 128-bit
// factorials: n! fits up to 34!, and a product beyond 34! exceeds it.
Calcolo quoziente_piano(int n, const std::vector<int>& ripetizioni) {
    auto fattoriale = [](int m) {
        Grande f = 1;
        for (int i = 2; i <= m; ++i) f *= static_cast<Grande>(i);
        return f;
    };
    Grande divisore = 1;
    for (const int r : ripetizioni)
        if (__builtin_mul_overflow(divisore, fattoriale(r), &divisore)) return Esatto(0);
    const Grande q = fattoriale(n) / divisore;
    return q > static_cast<Grande>(INT64_MAX) ? oltre : Esatto(static_cast<std::int64_t>(q));
}

TEST(CombinatoricsRoutines, RepetitionsMatchPlainFactorials) {
    // Every n up to 34 with up to three counts from -1 to 34.
    for (int n = -2; n <= 34; ++n)
        for (int a = -1; a <= 34; ++a)
            for (int b = -1; b <= 34; b += 3)
                for (int c : {-1, 0, 2, 5, 17, 34}) {
                    const std::vector<int> r = {a, b, c};
                    ASSERT_EQ(PermutazioniConRipetizione(n, r), quoziente_piano(n, r))
                        << n << " over " << a << " " << b << " " << c;
                }
}

constexpr NonCalcolato troppo_lunghi{};  // products too long to work out, and the quotient may fit

TEST(CombinatoricsRoutines, RepetitionsAtTheirLargestInputs) {
    const struct {
        int n;
        std::vector<int> ripetizioni;
        Calcolo atteso;
    } casi[] = {
        {4, {2, 2}, 6},
        {4, {2}, 12},
        {4, {34}, 0},
        {13, {12, 1}, 13},
        {20, {}, 2432902008176640000},
        {21, {}, oltre},
        {21, {2}, oltre},
        {21, {3}, 8515157028618240000},
        {40, {20, 20}, 137846528820},
        {100, {80, 30}, 4916045},
        {INT_MAX, {}, oltre},
        {INT_MAX, {INT_MAX}, 1},
        {INT_MAX, {INT_MAX - 1}, INT_MAX},
        {INT_MAX, {INT_MAX, 2}, 0},
        {2000000000, {1999999990, 60}, 123062319780},
        {4000, {1000, 1000, 1000, 1000, 944}, 360},     // products of some 33000 bits
        {12000, {6000, 6000, 1336, 0}, 2513436133667},  // products of some 78000 bits
        // Counts adding up to more than n, the quotient not a whole number:
        // products from some 260000 bits to about a million.
        {INT_MAX, {INT_MAX - 8400, 20240}, 1178057943334268945},
        {23999, {4853, 4853, 4853, 4853, 4853, 4853}, 1984},
        {38062, {20363, 20363}, 2112071873896796},
        {86526, {7, 2, 4251, 37239, 51855, 7}, 85377318501},
        {INT_MAX, {INT_MAX - 33800, 71373}, 81},
        // Products beyond 2^24 bits, up to billions: beyond 64 bits by their
        // logarithms, below 1, or in between and not worked out.
        {INT_MAX, {1 << 30, (1 << 30) - 1}, oltre},
        {INT_MAX, {1 << 30, 1 << 30}, oltre},
        {INT_MAX, {1 << 20}, oltre},
        {INT_MAX, {1 << 30, 1145212678}, troppo_lunghi},  // about 9.9e10
        {INT_MAX, {1 << 30, 1145212678, 3}, troppo_lunghi},
        {INT_MAX, {1 << 30, 1145212678, 40}, 0},
        {1 << 20, {1 << 30}, 0},
        {3, {INT_MAX}, 0},
        {-5, {2}, 0},
        {-5, {INT_MIN, 1, 0}, 1},
    };
    for (const auto& c : casi) EXPECT_EQ(PermutazioniConRipetizione(c.n, c.ripetizioni), c.atteso) << c.n;
}

// Each bound of the quotient on both of its sides. The products are worked
// out up to a dividend of 2^24 bits, and not one factor beyond; past them,
// the logarithms prove "enorme" a little above 2^64 (a margin of 1 in the
// natural logarithm over 2^63), and nothing below 2^63.
TEST(CombinatoricsRoutines, RepetitionsOnBothSidesOfTheirBounds) {
    const struct {
        std::vector<int> ripetizioni;  // over INT_MAX!
        Calcolo atteso;
    } casi[] = {
        {{INT_MAX - 541203, 913843}, 432486150294},   // a dividend of 541203 factors: 16777195 bits
        {{INT_MAX - 541204, 913844}, troppo_lunghi},  // one factor more: beyond 2^24 bits
        {{INT_MAX - 541842, 914842}, oltre},          // about 2^64.85
        {{INT_MAX - 541573, 914421}, troppo_lunghi},  // about 2^62.94
    };
    for (const auto& c : casi)
        EXPECT_EQ(PermutazioniConRipetizione(INT_MAX, c.ripetizioni), c.atteso) << c.ripetizioni[0];
}

#if !defined(__SANITIZE_ADDRESS__)
namespace {

// Millions of counts in 8 MB: repeated ones, counts of 1, and distinct ones
// beyond the point where the divisor exceeds n!; kept one by one, they would
// take several times that. Exits with status 0 when every quotient is right
// (3 where the limit cannot be set).
void conti_in_memoria_fissa() {
    if (!test_support::limit_address_space(std::size_t{8} << 20)) std::exit(3);
    ProdottoFattoriali ripetute(10);  // 10! over 2!^k: 0 from k = 22 on
    for (int i = 0; i < 4000000; ++i) ripetute.Moltiplica(2);
    ProdottoFattoriali uni(4);  // counts of 1 divide nothing: 4! / 2!
    for (int i = 0; i < 4000000; ++i) uni.Moltiplica(1);
    uni.Moltiplica(2);
    ProdottoFattoriali distinte(1000000);
    for (int r = 2; r < 4000000; ++r) distinte.Moltiplica(r);
    const bool giuste = ripetute.Quoziente() == Calcolo(Esatto(0)) && uni.Quoziente() == Calcolo(Esatto(12)) &&
                        distinte.Quoziente() == Calcolo(Esatto(0));
    std::exit(giuste ? 0 : 2);
}

}  // namespace

// (The sanitizers' shadow memory takes more address space than any such limit leaves.)
TEST(CombinatoricsRoutines, CountsTakeMemoryThatDoesNotGrowWithTheirNumber) {
    EXPECT_EXIT(conti_in_memoria_fissa(), testing::ExitedWithCode(0), "");
}
#endif
