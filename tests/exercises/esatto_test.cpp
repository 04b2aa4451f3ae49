// The exact integers of the exercises: the checked product, the text of a
// result, and the quotient of long natural numbers against 128-bit division.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>

#include "programs/exercises/esatto.h"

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
}

// The product of the factors, as a Naturale and in 128 bits.
struct Prodotto {
    Naturale naturale;
    Grande valore = 1;
};
Prodotto prodotto(std::initializer_list<std::uint32_t> fattori) {
    Prodotto p;
    for (const std::uint32_t f : fattori) {
        p.naturale.Per(f);
        p.valore *= f;
    }
    return p;
}

TEST(ExactIntegers, QuotientAtTheEdgeOf64Bits) {
    const Prodotto massimo = prodotto({7, 7, 73, 127, 337, 92737, 649657});  // 2^63 - 1
    const Prodotto due_alla_63 = prodotto({1u << 31, 1u << 31, 2});
    const Prodotto uno = prodotto({});
    EXPECT_EQ(Quoziente(massimo.naturale, uno.naturale), INT64_MAX);
    EXPECT_EQ(Quoziente(due_alla_63.naturale, uno.naturale), std::nullopt);
    EXPECT_EQ(Quoziente(due_alla_63.naturale, prodotto({2}).naturale), std::int64_t{1} << 62);
    EXPECT_EQ(Quoziente(uno.naturale, massimo.naturale), 0);
    EXPECT_EQ(Quoziente(prodotto({0}).naturale, massimo.naturale), 0);
    EXPECT_EQ(Quoziente(massimo.naturale, massimo.naturale), 1);
}

// A range multiplied a group of factors at a time equals the same range
// multiplied one factor at a time: each divides the other exactly once.
TEST(ExactIntegers, RangesInGroupsEqualTheFactorsOneByOne) {
    const struct {
        std::uint32_t da, a;
    } casi[] = {
        {2, 1},    {1, 1}, {2, 34}, {7, 7}, {65535, 65537}, {4294967293u, 4294967295u}, {2147480000u, 2147483647u},
        {2, 3000},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.da) + ".." + std::to_string(c.a));
        Naturale gruppi, uno_a_uno;
        gruppi.PerDaA(c.da, c.a);
        for (std::uint64_t f = c.da; f <= c.a; ++f) uno_a_uno.Per(static_cast<std::uint32_t>(f));
        EXPECT_EQ(Quoziente(gruppi, uno_a_uno), 1);
        EXPECT_EQ(Quoziente(uno_a_uno, gruppi), 1);
    }
    // A 64-bit factor: (2^64 - 1) over (2^32 - 1) is 2^32 + 1.
    Naturale grande, piccolo;
    grande.Per(UINT64_MAX);
    piccolo.Per(4294967295u);
    EXPECT_EQ(Quoziente(grande, piccolo), (std::int64_t{1} << 32) + 1);
}

TEST(ExactIntegers, QuotientMatches128BitDivision) {
    std::mt19937 caso(12345);
    for (int prova = 0; prova < 20000; ++prova) {
        // Up to four factors a side, each of up to 32 bits: at most 128 bits.
        auto fattori = [&](Prodotto& p) {
            const int quanti = static_cast<int>(caso() % 5);
            for (int i = 0; i < quanti; ++i) {
                const std::uint32_t f = caso() >> (caso() % 32) | 1u;
                p.naturale.Per(f);
                p.valore *= f;
            }
        };
        Prodotto a, b;
        fattori(a);
        fattori(b);
        const Grande q = a.valore / b.valore;
        const Esatto atteso = q > static_cast<Grande>(INT64_MAX) ? Esatto() : Esatto(static_cast<std::int64_t>(q));
        ASSERT_EQ(Quoziente(a.naturale, b.naturale), atteso) << prova;
    }
}

}  // namespace
