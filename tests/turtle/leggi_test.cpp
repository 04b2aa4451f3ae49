// The line editor and the stream-style reads, driven by keys typed into the
// graphics window.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/turtle/sonda.h"

using namespace prova;
using platform::Key;

namespace {

// A turtle at pixel (100, 100) with step delay 40, ready to read.
struct Lettura : ::testing::Test {
    Tartaruga t{800, 600};
    Lettura() {
        t.TempoPasso(0);
        t.Su();
        t.Salta(100 - 399.5f, 299.5f - 100);
        t.TempoPasso(40);
    }
};

// One step of a key script: typed bytes, or one key without a character.
struct Passo {
    std::string byte;
    Key tasto = Key::Other;
};
Passo K(Key k) { return {"", k}; }

void digita_script(const std::vector<Passo>& script) {
    for (const Passo& p : script) {
        if (p.byte.empty())
            premi(p.tasto);
        else
            digita(p.byte);
    }
}

}  // namespace

TEST_F(Lettura, KeyScriptsGiveTheLine) {
    const struct {
        const char* nome;
        std::vector<Passo> script;
        std::string riga;
    } casi[] = {
        {"typed", {{"ciao\r"}}, "ciao"},
        {"empty", {{"\r"}}, ""},
        {"Home then a key", {{"bc"}, K(Key::Home), {"a\r"}}, "abc"},
        {"End", {{"ab"}, K(Key::Home), K(Key::End), {"c\r"}}, "abc"},
        {"Backspace in the middle", {{"abc"}, K(Key::Left), {"\b\r"}}, "ac"},
        {"Delete in the middle", {{"abc"}, K(Key::Left), K(Key::Left), K(Key::Delete), {"\r"}}, "ac"},
        {"Backspace at the start, Delete at the end", {{"ab"}, K(Key::Delete), K(Key::Home), {"\b\r"}}, "ab"},
        {"Right", {{"ac"}, K(Key::Home), K(Key::Right), {"b\r"}}, "abc"},
        {"keys that change nothing",
         {{"ab"},
          K(Key::Up),
          K(Key::Down),
          K(Key::PageUp),
          K(Key::PageDown),
          K(Key::Insert),
          K(Key::Clear),
          K(Key::F1),
          K(Key::F9),
          {"\r"}},
         "ab"},
        {"refused bytes",
         {{"a\x01\t\x8a\xff"
           "b\r"}},
         "ab"},
        {"colour code stays", {{"@C5x\r"}}, "@C5x"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string s = "prima";
        digita_script(c.script);
        t.Leggi(s);
        EXPECT_EQ(s, c.riga);
        EXPECT_EQ(SondaTarta::ritardo(t), 40);
        EXPECT_EQ(SondaTarta::conta(SondaTarta::figura(t)), 1);
    }
}

TEST_F(Lettura, TheLineIsRewrittenAtTheFieldFollowedByABlank) {
    std::string s;
    digita("ab\r");
    t >> s;
    EXPECT_EQ(s, "ab");
    EXPECT_EQ(SondaTarta::px(t), 100 + textwidth("a") + textwidth("b") + textwidth(" "));
    EXPECT_EQ(SondaTarta::py(t), 100);
    t.Hide();
    EXPECT_GT(conta_pixel(100, 100 - textheight("ab"), 100 + textwidth("ab"), 99, 0xFFFFFF), 0);
}

TEST_F(Lettura, EscLeavesTheStringAndRewritesIt) {
    std::string s = "old";
    digita("abcdef\x1b");
    t >> s;
    EXPECT_EQ(s, "old");
    const int w = textwidth("o") + textwidth("l") + textwidth("d") + textwidth(" ");
    EXPECT_EQ(SondaTarta::px(t), 100 + w);
    // The abandoned characters are wiped: nothing of "def" is left after the old text.
    t.Hide();
    const int h = textheight("abcdef");
    EXPECT_EQ(conta_pixel(100 + w, 100 - h, 100 + textwidth("abcdef "), 99, 0xFFFFFF), 0);
}

TEST_F(Lettura, WithTheFigureHiddenNothingBlinks) {
    t.Hide();
    std::string s;
    digita("ok\r");
    t >> s;
    EXPECT_EQ(s, "ok");
    EXPECT_EQ(SondaTarta::conta(SondaTarta::figura(t)), 0);
    EXPECT_EQ(conta_pixel(90, 80, 140, 110, grigio) + conta_pixel(90, 80, 140, 110, 0xFFFFFF), 51 * 31);
}

TEST_F(Lettura, At299CharactersTheLineIsFull) {
    std::string s;
    digita(std::string(310, 'x') + "\r");
    t >> s;
    EXPECT_EQ(s, std::string(299, 'x'));
}

TEST_F(Lettura, ACharacterIsTheFirstOfTheLine) {
    char c = 'q';
    digita("zeta\r");
    t >> c;
    EXPECT_EQ(c, 'z');
    digita("\r");
    t >> c;
    EXPECT_EQ(c, '\0');
}

TEST_F(Lettura, NumbersAreReadAgainUntilTheLineConverts) {
    int n = -1;
    digita("12a\r 12 \r 12\r");
    t >> n;
    EXPECT_EQ(n, 12);
    // Every attempt starts at the same field.
    EXPECT_EQ(SondaTarta::px(t), 100 + textwidth(" ") * 2 + textwidth("1") + textwidth("2"));
    EXPECT_EQ(SondaTarta::py(t), 100);
}

TEST_F(Lettura, NumericReadsAndTheirLimits) {
    int i = 5;
    digita("\r");
    t >> i;
    EXPECT_EQ(i, 0);
    digita("\x1b");
    i = 5;
    t >> i;
    EXPECT_EQ(i, 0);

    double d = 0;
    digita("-\r.\r2.5\r");
    t >> d;
    EXPECT_EQ(d, 2.5);
    float f = 0;
    digita("1e300\r");
    t >> f;
    EXPECT_TRUE(std::isinf(f));
    EXPECT_GT(f, 0);
}

// A line beyond the integer's type is refused as one that does not convert:
// the same field is read again, and only the line that fits is taken.
TEST_F(Lettura, IntegersBeyondTheirTypeAreReadAgainInTheSameField) {
    const struct {
        const char* tasti;
        bool lungo;  // read into a long, else into an int
        long valore;
        const char* ultima;  // the line taken, as the field shows it
    } casi[] = {
        {"2147483647\r", false, INT_MAX, "2147483647"},
        {"-2147483648\r", false, INT_MIN, "-2147483648"},
        {"2147483648\r7\r", false, 7, "7"},
        {"-2147483649\r-7\r", false, -7, "-7"},
        {"99999999999999999999\r12a\r1\r", false, 1, "1"},
        {"99999999999\r", true, 99999999999L, "99999999999"},
        {"-9223372036854775808\r", true, LONG_MIN, "-9223372036854775808"},
        {"9223372036854775808\r5\r", true, 5, "5"},
        {"-9223372036854775809\r-5\r", true, -5, "-5"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tasti);
        t.Salta(100 - 399.5f, 299.5f - 100);
        ASSERT_EQ(SondaTarta::px(t), 100);
        ASSERT_EQ(SondaTarta::py(t), 100);
        digita(c.tasti);
        long valore = 0;
        if (c.lungo) {
            t >> valore;
        } else {
            int n = 0;
            t >> n;
            valore = n;
        }
        EXPECT_EQ(valore, c.valore);
        EXPECT_EQ(SondaTarta::px(t), 100 + textwidth(c.ultima) + textwidth(" "));
        EXPECT_EQ(SondaTarta::py(t), 100);
    }
}

TEST_F(Lettura, EditingWaitsNothingWhenKeysAreWaiting) {
    digita("a\r");
    std::string s;
    const auto prima = adesso();
    t.Leggi(s);
    EXPECT_EQ(adesso() - prima, 0u);
    EXPECT_TRUE(SondaTarta::figura(t).Visibile());
}

// While no key waits the cursor blinks: the figure is lifted for 250 ms, then
// shown for 250 ms, and so on. Mouse moves given for chosen times look at the
// figure's square in between; the Enter typed at 1100 ms, in the third lifted
// half, is taken at its end, with the figure shown again.
namespace {
std::uint64_t inizio_lampeggio = 0;
std::vector<std::pair<std::uint64_t, int>> viste;  // ms from the start, grey pixels in the figure's square

// The figure of a turtle at (100, 100) heading north covers x 93 to 108, y 85 to 100.
void guarda_la_figura(int, int) {
    viste.emplace_back(adesso() - inizio_lampeggio, conta_pixel(93, 85, 108, 100, grigio));
}
}  // namespace

TEST_F(Lettura, TheFigureBlinksEveryQuarterSecondUntilAKeyComes) {
    int trasparenti = 0;  // the pixels of the north figure that leave the background
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            const unsigned bit = 1u << (15 - c);
            trasparenti += (pMapCur1[r] & bit) && !(pMapCur1[16 + r] & bit);
        }
    ASSERT_LT(trasparenti, 256);
    viste.clear();
    inizio_lampeggio = adesso();
    registermousehandler(0x200, guarda_la_figura);
    for (std::uint64_t ms : {100, 300, 600, 800, 1050})
        platform::post_mouse_at(grwin::hWnd, platform::MouseKind::Move, 0, 0, inizio_lampeggio + ms);
    platform::post_char_at(grwin::hWnd, 13, inizio_lampeggio + 1100);
    // Nothing more for a minute, so that the polls after the Enter find nothing.
    platform::post_mouse_at(grwin::hWnd, platform::MouseKind::Move, 0, 0, inizio_lampeggio + 60000);

    std::string s = "prima";
    t.Leggi(s);
    registermousehandler(0x200, nullptr);
    EXPECT_EQ(s, "");
    EXPECT_EQ(adesso() - inizio_lampeggio, 1250u);
    const std::vector<std::pair<std::uint64_t, int>> attese = {
        {100, 256}, {300, trasparenti}, {600, 256}, {800, trasparenti}, {1050, 256},
    };
    EXPECT_EQ(viste, attese);
    EXPECT_TRUE(SondaTarta::figura(t).Visibile());
}
