// Console helpers: the pause box, the wait, and the key readers on keys
// injected into the headless graphics window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/grwin.h"
#include "graphics/grwin_module.h"
#include "library/velta7.h"
#include "platform/window/window.h"

namespace {

TEST(WaitESC, ShowsItsTextUnderTheCaption) {
    struct Caso {
        const char* nome;
        void (*mostra)();
        std::string uscita;
    };
    const Caso casi[] = {
        {"empty", [] { WaitESC(); }, "WaitESC\n\n"},
        {"text", [] { WaitESC("Premi OK\nper continuare"); }, "WaitESC\nPremi OK\nper continuare\n"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ::testing::internal::CaptureStderr();
        c.mostra();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.uscita);
    }
}

// A key typed into the window: a character byte or a key without one.
struct Tasto {
    bool esteso;
    unsigned char byte;
    platform::Key chiave;
};
Tasto carattere(unsigned char byte) { return {false, byte, platform::Key::Other}; }
Tasto esteso(platform::Key chiave) { return {true, 0, chiave}; }

class FinestraAperta : public ::testing::Test {
protected:
    void SetUp() override {
        initwindow(200, 100);
        ASSERT_NE(grwin::hWnd, nullptr);
    }
    void TearDown() override { closegraph(); }

    // Types the keys at once.
    static void scrivi(const std::vector<Tasto>& tasti) {
        for (const Tasto& t : tasti) {
            if (t.esteso)
                platform::post_key_down(grwin::hWnd, t.chiave);
            else
                platform::post_char(grwin::hWnd, t.byte);
        }
    }
    // Types the keys at once, then nothing more until `ultimo` a second
    // later, so that the reads in between find only these keys (headless,
    // the key script is not read while a key typed for later is pending).
    static void digita(const std::vector<Tasto>& tasti) {
        scrivi(tasti);
        platform::post_char_at(grwin::hWnd, ultimo, platform::window_clock_ms() + 1000);
    }
    // Reads the key typed a second after the others: nothing came between.
    static void attendi_ultimo() {
        const std::uint64_t prima = platform::window_clock_ms();
        EXPECT_EQ(Getch(), ultimo);
        EXPECT_GT(platform::window_clock_ms(), prima);
    }
    static constexpr unsigned char ultimo = 'z';
};

struct CasoKeyCode {
    const char* nome;
    std::vector<Tasto> tasti;
    int codice;
    std::vector<int> restano;  // the bytes Getch reads afterwards
};
void PrintTo(const CasoKeyCode& caso, std::ostream* os) { *os << caso.nome; }

class KeyCodeInFinestra : public FinestraAperta, public ::testing::WithParamInterface<CasoKeyCode> {};

TEST_P(KeyCodeInFinestra, PacksTheWaitingBytes) {
    const CasoKeyCode& c = GetParam();
    digita(c.tasti);
    EXPECT_EQ(KeyCode(), c.codice);
    for (int byte : c.restano) {
        ASSERT_NE(Kbhit(), 0);
        EXPECT_EQ(Getch(), byte);
    }
    EXPECT_EQ(Kbhit(), 0);
    attendi_ultimo();
}

INSTANTIATE_TEST_SUITE_P(
    Tasti, KeyCodeInFinestra,
    ::testing::Values(CasoKeyCode{"Up", {esteso(platform::Key::Up)}, 0x4800, {}},
                      CasoKeyCode{"Left", {esteso(platform::Key::Left)}, 0x4B00, {}},
                      CasoKeyCode{"F9", {esteso(platform::Key::F9)}, 67 * 256, {}},
                      CasoKeyCode{"OneByte", {carattere('8')}, 56, {}}, CasoKeyCode{"Enter", {carattere(13)}, 13, {}},
                      CasoKeyCode{"TwoBytesFolded", {carattere('8'), carattere('6')}, 0x3638, {}},
                      CasoKeyCode{"ByteAbove127First", {carattere(0x8A)}, 0x8A, {}},
                      CasoKeyCode{"ByteAbove127Second", {carattere('a'), carattere(0xE9)}, 0xE961, {}},
                      CasoKeyCode{"ThirdByteWaits", {carattere('a'), carattere('b'), carattere('c')}, 0x6261, {'c'}},
                      CasoKeyCode{
                          "KeyAfterAnExtendedPair", {esteso(platform::Key::Down), carattere('x')}, 0x5000, {'x'}}),
    [](const ::testing::TestParamInfo<CasoKeyCode>& info) { return std::string(info.param.nome); });

using TastiInFinestra = FinestraAperta;

TEST_F(TastiInFinestra, KbhitTakesNothingAndGetchReadsBytesOneByOne) {
    digita({});
    EXPECT_EQ(Kbhit(), 0);
    scrivi({carattere('x'), esteso(platform::Key::Up), carattere(0xFF)});
    EXPECT_NE(Kbhit(), 0);
    EXPECT_NE(Kbhit(), 0);
    for (int atteso : {int('x'), 0, 72, 0xFF}) EXPECT_EQ(Getch(), atteso);
    EXPECT_EQ(Kbhit(), 0);
    attendi_ultimo();
}

TEST_F(TastiInFinestra, DelayWaitsTheTimeAskedAndOneTickForZeroOrLess) {
    struct Caso {
        int ms;
        std::uint64_t trascorsi;  // on the virtual clock, exactly
    };
    for (const Caso& c : {Caso{250, 250}, Caso{1, 1}, Caso{0, 1}, Caso{-5, 1}, Caso{-2147483647 - 1, 1}}) {
        SCOPED_TRACE(c.ms);
        const std::uint64_t prima = platform::window_clock_ms();
        delay(c.ms);
        EXPECT_EQ(platform::window_clock_ms() - prima, c.trascorsi);
    }
}

}  // namespace
