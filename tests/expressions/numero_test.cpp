// The library's number reader: the scanner's decimal form, strtod's forms in
// the C locale, and the one rule from a double to a float.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>

#include "library/ALBEROB0/numero_decimale.h"

namespace {

// The double just below half a unit past the largest float, and that half unit.
constexpr const char* sotto_limite = "3.4028235677973362e38";
constexpr const char* al_limite = "3.4028235677973366e38";

}  // namespace

TEST(NumeroDecimale, ReadsOnlyTheDecimalForm) {
    const struct {
        const char* testo;
        bool numero;
        double valore;
        std::size_t letti;
    } casi[] = {
        {"12.5*x", true, 12.5, 4},    {" \t-7", true, -7, 4}, {"1e3x", true, 1000, 3},
        {"1e+x", true, 1, 1},  // an exponent without digits is not read
        {".5", true, 0.5, 2},         {"5.", true, 5, 2},     {"0x10", true, 0, 1},  // no hexadecimal form
        {"-0x1", true, -0.0, 2},      {"inf", false, 0, 0},   {"nan", false, 0, 0},
        {"-", false, 0, 0},           {".", false, 0, 0},     {"3.4028235e38", true, 3.4028235e38, 12},
        {"1e400", true, HUGE_VAL, 5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // The 99 makes it visible whether a failed read wrote v.
        double v = 99;
        const char* fine = alberob0::leggi_decimale(c.testo, v);
        if (!c.numero) {
            EXPECT_EQ(fine, nullptr);
            EXPECT_EQ(v, 99);
            continue;
        }
        ASSERT_NE(fine, nullptr);
        // The number of characters consumed; for example "1e3x" stops after 3, before the x.
        EXPECT_EQ(static_cast<std::size_t>(fine - c.testo), c.letti);
        EXPECT_EQ(v, c.valore);
        // Checked apart from the value because -0.0 == 0.0, so only signbit tells that "-0x1"
        // gives a negative zero.
        EXPECT_EQ(std::signbit(v), std::signbit(c.valore));
    }
}

// strtof_c also takes strtod's hexadecimal, infinity and NaN forms; with no number, such as "x",
// the end pointer stays at the start.
TEST(NumeroDecimale, StrtodFormsAsFloatsRoundToTheNearest) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* testo;
        float valore;
        std::size_t letti;
    } casi[] = {
        {"10.5 d", 10.5f, 4},
        {" \r\v-7", -7, 5},  // strtod's own blanks
        {"0x10", 16, 4},
        {"1e-60", 0, 5},
        {"x", 0, 0},
        {".", 0, 0},
        {"3.4028235e38", FLT_MAX, 12},  // the largest float as it is printed
        {"-3.4028235e38", -FLT_MAX, 13},
        {sotto_limite, FLT_MAX, 21},
        {al_limite, inf, 21},
        {"-1e39", -inf, 5},
        {"1e400", inf, 5},
        {"inf", inf, 3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        char* fine = nullptr;
        EXPECT_EQ(alberob0::strtof_c(c.testo, &fine), c.valore);
        EXPECT_EQ(static_cast<std::size_t>(fine - c.testo), c.letti);
    }
    char* fine = nullptr;
    // NaN never compares equal, so it is checked with isnan.
    EXPECT_TRUE(std::isnan(alberob0::strtof_c("-nan", &fine)));
}

TEST(NumeroDecimale, OneRuleFromDoubleToFloat) {
    // The float step at FLT_MAX is 2^104, so 2^103 is half a step: the point halfway between
    // FLT_MAX and the next power of two.
    const double mezza_unita = std::ldexp(1.0, 103);
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        double v;
        float atteso;
    } casi[] = {
        {0.1, 0.1f},
        {-2.5, -2.5f},
        {FLT_MAX, FLT_MAX},
        {std::nextafter(FLT_MAX + mezza_unita, 0.0), FLT_MAX},
        {FLT_MAX + mezza_unita, inf},
        {-(FLT_MAX + mezza_unita), -inf},
        {1e300, inf},
        {HUGE_VAL, inf},
        {-HUGE_VAL, -inf},
        {1e-300, 0.0f},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(alberob0::come_float(c.v), c.atteso);
    }
    EXPECT_TRUE(std::isnan(alberob0::come_float(std::nan(""))));
}
