// The exact integers of the exercises: the checked product, the texts of a
// result, and the quotient of a range's product over factorials against
// 128-bit division.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "programs/exercises/esatto.h"
#include "tests/support/address_space.h"
#include "tests/support/registro_pulito.h"

namespace {

using Grande = unsigned __int128;

TEST(ExactIntegers, ProductIsExactOrEmpty) {
    const struct {
        Esatto a, b, prodotto;
    } casi[] = {
        {6, -7, -42},
        {INT64_MAX, 1, INT64_MAX},
        {INT64_MIN, 1, INT64_MIN},
        {INT64_MIN, -1, std::nullopt},
        {std::int64_t{1} << 31, std::int64_t{1} << 31, std::int64_t{1} << 62},
        {std::int64_t{1} << 32, std::int64_t{1} << 31, std::nullopt},
        {-(std::int64_t{1} << 32), std::int64_t{1} << 31, INT64_MIN},
        {std::nullopt, 0, std::nullopt},
        {3, std::nullopt, std::nullopt},
    };
    for (const auto& c : casi) EXPECT_EQ(Per(c.a, c.b), c.prodotto);
}

TEST(ExactIntegers, TextIsTheNumberInFullOrTheMessage) {
    EXPECT_EQ(Testo(0), "0");
    EXPECT_EQ(Testo(-7), "-7");
    EXPECT_EQ(Testo(2432902008176640000), "2432902008176640000");
    EXPECT_EQ(Testo(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(Testo(std::nullopt), "enorme");
    EXPECT_EQ(Testo(std::nullopt), risultato_troppo_grande);
    EXPECT_EQ(Testo(NonCalcolato()), "non calcolabile: numeri troppo lunghi");
}

constexpr std::uint64_t due_alla_63 = std::uint64_t{1} << 63;

TEST(ExactIntegers, QuotientAtTheEdgeOf64Bits) {
    const struct {
        std::uint64_t da, a;
        std::vector<PotenzaDiFattoriale> fattoriali;  // (f, m): f!^m divides
        Esatto quoziente;
    } casi[] = {
        {2, 1, {}, 1},  // an empty range
        {7, 7, {{0, 1}, {1, 1}}, 7},
        {INT64_MAX, INT64_MAX, {}, INT64_MAX},
        {due_alla_63, due_alla_63, {}, std::nullopt},
        {due_alla_63, due_alla_63, {{2, 1}}, std::int64_t{1} << 62},
        {UINT64_MAX, UINT64_MAX, {}, std::nullopt},
        {UINT64_MAX, UINT64_MAX, {{3, 1}}, 3074457345618258602},  // rounded down
        {1, 20, {}, 2432902008176640000},
        {1, 21, {}, std::nullopt},
        {1, 21, {{2, 1}}, std::nullopt},
        {1, 21, {{3, 1}}, 8515157028618240000},
        {1, 5, {{3, 2}}, 3},  // 120 / 36
        {2, 3, {{4, 1}}, 0},
        {1, 20, {{5, 4}}, 11732745024},
        {1, 20, {{2, 10}}, 2375880867360000},
        {1, 20, {{2, 3}, {3, 2}, {4, 1}}, 351982350720000},  // 20! / (2!^3 3!^2 4!),
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.da) + ".." + std::to_string(c.a));
        EXPECT_EQ(Quoziente(c.da, c.a, c.fattoriali), c.quoziente);
    }
}

// Long ranges, split in halves down to a few factors, take every factor once:
// 1..a over a! is 1, over (a - 1)! it is a, over (a + 1)! it is 0.
TEST(ExactIntegers, LongRangesTakeEveryFactorOnce) {
    for (const std::uint32_t a : {15u, 16u, 17u, 33u, 1000u, 3001u}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(Quoziente(1, a, {{a, 1}}), 1);
        EXPECT_EQ(Quoziente(1, a, {{a - 1, 1}}), a);
        EXPECT_EQ(Quoziente(1, a, {{a + 1, 1}}), 0);
    }
}

TEST(ExactIntegers, QuotientMatches128BitDivision) {
    std::mt19937 caso(12345);
    for (int prova = 0; prova < 20000; ++prova) {
        // A range within 1..34 and up to four factorials of up to 12: at most 128 bits a side.
        const std::uint64_t a = caso() % 35, da = 1 + caso() % 35;
        Grande dividendo = 1, divisore = 1;
        for (std::uint64_t f = da; f <= a; ++f) dividendo *= f;
        std::vector<PotenzaDiFattoriale> fattoriali;
        for (std::uint32_t conti = caso() % 5; conti > 0; --conti) {
            const std::uint32_t f = caso() % 13;
            fattoriali.emplace_back(f, 1);
            for (std::uint32_t i = 2; i <= f; ++i) divisore *= i;
        }
        if (divisore > dividendo * 40) continue;  // keep mostly quotients of 1 or more
        const Grande q = dividendo / divisore;
        const Esatto atteso = q > static_cast<Grande>(INT64_MAX) ? Esatto() : Esatto(static_cast<std::int64_t>(q));
        ASSERT_EQ(Quoziente(da, a, fattoriali), atteso) << prova;
    }
}

#if !defined(__SANITIZE_ADDRESS__)
using MemoriaGmpMorte = RegistroPulito;

// GMP allocates its numbers itself: one it cannot have is the library's
// memory error, its box and its report, and status 1, as one of a container
// is, not GMP's own abort. Here a product of 16 million bits in 4 MB more
// than the process maps. (The sanitizers' shadow memory takes more address
// space than any such limit leaves.)
TEST_F(MemoriaGmpMorte, MemoryGmpCannotHaveIsTheLibrarysMemoryError) {
    EXPECT_EXIT(
        {
            if (!test_support::limit_address_space(std::size_t{4} << 20)) std::exit(3);
            Quoziente(2146942444, 2147483647, {{913843, 1}});
        },
        testing::ExitedWithCode(1),
        ContieneInOrdine(uscita_errore(
            voce_errore(1, "E Memoria insufficiente: il programma ha chiesto piu` memoria di quella disponibile"))));
}
#endif

}  // namespace
