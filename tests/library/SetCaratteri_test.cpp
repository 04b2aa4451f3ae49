// The character set: membership by the low 7 bits, the set algebra, the
// comparisons and the two outputs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "library/velta7.h"

namespace {

// Writes the set to a stream, which frames the members as " [ ... ] ".
std::string su_stream(const SetCaratteri& s) {
    std::ostringstream os;
    os << s;
    return os.str();
}

// Writes the set into a std::string, which keeps only the member characters and replaces the
// earlier content.
std::string membri(const SetCaratteri& s) {
    std::string testo;
    testo << s;
    return testo;
}

// "banana" gives a, b and n once each, in code order. A null text builds the same empty set as the
// default constructor.
TEST(SetCaratteri, FromTextWritesMembersInCodeOrder) {
    EXPECT_EQ(su_stream(SetCaratteri("banana")), " [ abn ] ");
    EXPECT_EQ(su_stream(SetCaratteri()), " [  ] ");
    EXPECT_EQ(su_stream(SetCaratteri(nullptr)), " [  ] ");
}

// Only the low 7 bits count. For example, 0xC1 & 0x7F is 0x41 ('A'), 0x8A becomes 0x0A ('\n'),
// 0xFF becomes 127, and 0x80 becomes code 0.
TEST(SetCaratteri, CharactersCountByTheirLowSevenBits) {
    struct Caso {
        char aggiunto;
        char provato;
        bool membro;
    };
    for (const Caso& c :
         {Caso{'A', 'A', true}, Caso{'A', static_cast<char>(0xC1), true}, Caso{static_cast<char>(0x8A), '\n', true},
          Caso{static_cast<char>(0xFF), 127, true}, Caso{'A', 'B', false}, Caso{static_cast<char>(0x80), 0, true}}) {
        SCOPED_TRACE(::testing::Message() << int(static_cast<unsigned char>(c.aggiunto)) << " then "
                                          << int(static_cast<unsigned char>(c.provato)));
        SetCaratteri s;
        s += c.aggiunto;
        EXPECT_EQ(c.provato <= s, c.membro);
    }
}

// In a text, 0xE1 counts as 0x61 ('a') and 0x8A counts as '\n'.
TEST(SetCaratteri, HighBytesInATextStandForTheirLowCodes) {
    const char testo[] = {static_cast<char>(0xE1), static_cast<char>(0x8A), '\0'};
    EXPECT_EQ(SetCaratteri(testo), SetCaratteri("a\n"));
}

TEST(SetCaratteri, AddingTextsAndEmptying) {
    SetCaratteri s;
    s += "ciao";
    // A null text adds nothing, so the members stay a, c, i, o plus z.
    s += static_cast<const char*>(nullptr);
    s += 'z';
    EXPECT_EQ(membri(s), "acioz");
    s.CreaInsiemeVuoto();
    EXPECT_EQ(membri(s), "");
}

// The complement of the empty set holds all 128 codes, and taking the complement again gives back
// the empty set.
TEST(SetCaratteri, ComplementOfEmptyHoldsEveryCode) {
    const SetCaratteri tutti = !SetCaratteri();
    for (int k = 0; k < 128; ++k) EXPECT_TRUE(static_cast<char>(k) <= tutti) << k;
    EXPECT_EQ(!tutti, SetCaratteri());
    // The count is 127, not 128, because code 0 is never written into a string, as the last test
    // shows.
    EXPECT_EQ(membri(tutti).size(), 127u);
}

TEST(SetCaratteri, Algebra) {
    const SetCaratteri abc("abc"), bcd("bcd");
    EXPECT_EQ(abc - bcd, SetCaratteri("a"));
    EXPECT_EQ(abc * bcd, SetCaratteri("bc"));
    EXPECT_EQ(abc + bcd, SetCaratteri("abcd"));
    EXPECT_EQ(membri(abc + bcd), "abcd");
}

// The empty set is included in every set. The strict "<" holds only for a proper subset, so "abc"
// < "abc" is false.
TEST(SetCaratteri, Comparisons) {
    struct Caso {
        const char* a;
        const char* b;
        bool incluso, strettamente, uguale;
    };
    for (const Caso& c :
         {Caso{"abc", "abc", true, false, true}, Caso{"", "x", true, true, false}, Caso{"", "", true, false, true},
          Caso{"ab", "abc", true, true, false}, Caso{"abc", "ab", false, false, false},
          Caso{"ad", "abc", false, false, false}, Caso{"z", "a", false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << '"' << c.a << "\" vs \"" << c.b << '"');
        const SetCaratteri a(c.a), b(c.b);
        EXPECT_EQ(a <= b, c.incluso);
        EXPECT_EQ(a < b, c.strettamente);
        EXPECT_EQ(a == b, c.uguale);
    }
}

TEST(SetCaratteri, StringOutputReplacesTheContent) {
    std::string testo = "testo di prima";
    testo << SetCaratteri("cba");
    EXPECT_EQ(testo, "abc");
}

TEST(SetCaratteri, CodeZeroGoesToAStreamButNotToAString) {
    SetCaratteri s("a");
    s += '\0';
    // The length 8 is needed to build the expected string, because the literal holds a NUL byte
    // that would otherwise end it.
    EXPECT_EQ(su_stream(s), std::string(" [ \0a ] ", 8));
    EXPECT_EQ(membri(s), "a");
}

}  // namespace
