// The binary conversion in process, on the headless window's virtual clock:
// its digits come one output each, at the pace of the exercise's turtle.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "programs/exercises/esercizi.h"
#include "tests/turtle/sonda.h"

namespace {

TEST(BinaryConversion, EachDigitIsAnOutputOfItsOwn) {
    Tartaruga finestra(800, 600);  // holds the window, as the menu turtle does
    finestra.Hide();
    finestra.TempoPasso(0);
    // A written character and the direction restored after each output: two
    // steps of 40 ms a digit. Typed numbers of one figure each echo alike.
    const struct {
        int n;
        int cifre;
    } casi[] = {{1, 1}, {3, 2}, {7, 3}, {8, 4}};
    std::uint64_t con_una = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.n);
        prova::digita(std::to_string(c.n) + "\n");
        const std::uint64_t prima = prova::adesso();
        main8();
        const std::uint64_t durata = prova::adesso() - prima;
        if (c.cifre == 1) con_una = durata;
        EXPECT_EQ(durata - con_una, 80u * static_cast<unsigned>(c.cifre - 1));
    }
}

}  // namespace
