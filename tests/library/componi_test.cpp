// Bounded composition of diagnostic texts: texts are cut to fit the buffer,
// never overrun it, and are never read as formats.
#include <gtest/gtest.h>

#include <string>

#include "library/velta7/componi.h"

namespace {

struct Composizione {
    const char* nome;
    std::string inizio;
    std::string coda;
    long long numero;
    std::string atteso;  // in a buffer of 16 characters
};
void PrintTo(const Composizione& caso, std::ostream* os) { *os << caso.nome; }

class Componi : public ::testing::TestWithParam<Composizione> {};

TEST_P(Componi, FitsTheBuffer) {
    const Composizione& c = GetParam();
    // Guard bytes after the buffer catch a write past its end.
    char spazio[16 + 4];
    std::string(sizeof spazio, '#').copy(spazio, sizeof spazio);
    velta7::componi_inizio(spazio, 16, c.inizio.c_str());
    velta7::componi_accoda(spazio, 16, c.coda.c_str());
    velta7::componi_accoda_intero(spazio, 16, c.numero);
    EXPECT_EQ(std::string(spazio), c.atteso);
    EXPECT_EQ(std::string(spazio + 16, 4), "####");
}

INSTANTIATE_TEST_SUITE_P(
    Testi, Componi,
    ::testing::Values(Composizione{"Short", "E abc", " n=", 42, "E abc n=42"},
                      Composizione{"Negative", "E ", "", -2147483648LL, "E -2147483648"},
                      Composizione{"LongStartIsCut", "E 0123456789abcdefghij", "xyz", 7, "E 0123456789abc"},
                      Composizione{"LongTailIsCut", "E 0123", "456789abcdefghij", 7, "E 0123456789abc"},
                      Composizione{"NumberIsCut", "E 0123456789", "", 123456, "E 0123456789123"},
                      Composizione{"PercentSignsStayAsTheyAre", "E %s%n%d", "%x", 1, "E %s%n%d%x1"}),
    [](const ::testing::TestParamInfo<Composizione>& info) { return std::string(info.param.nome); });

TEST(ComponiBuffer, StartDropsWhatTheBufferHeld) {
    char buff[16];
    velta7::componi_inizio(buff, "E vecchio testo");
    velta7::componi_inizio(buff, "W nuovo");
    EXPECT_STREQ(buff, "W nuovo");
}

}  // namespace
