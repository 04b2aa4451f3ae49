// Test access to the turtle module's fields, and small helpers shared by the
// turtle tests (pixels, the virtual clock, typed keys).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>

#include "graphics/grwin.h"
#include "graphics/grwin_module.h"
#include "library/Tarta.h"
#include "library/velta7.h"
#include "platform/window/window.h"

struct SondaTarta {
    static float px(const Tartaruga& t) { return t.px; }
    static float py(const Tartaruga& t) { return t.py; }
    static float angolo(const Tartaruga& t) { return t.angolo; }
    static float angoloPrec(const Tartaruga& t) { return t.angoloPrec; }
    static int ritardo(const Tartaruga& t) { return t.ritardoPasso; }
    static int pennaGiu(const Tartaruga& t) { return t.pennaGiu; }
    static int pennelloLargo(const Tartaruga& t) { return t.pennelloLargo; }
    static int duplicato(const Tartaruga& t) { return t.duplicato; }
    static int id(const Tartaruga& t) { return t.id; }
    static Sprite& figura(const Tartaruga& t) { return *t.figura; }

    static int xSinistra(const Sprite& s) { return s.xSinistra; }
    static int yAlto(const Sprite& s) { return s.yAlto; }
    static int conta(const Sprite& s) { return s.contaVisibile; }
    static int coloreA(const Sprite& s) { return s.coloreA; }
    static int coloreB(const Sprite& s) { return s.coloreB; }
    static int verso(const Sprite& s) { return s.verso; }
    static int codaX(const Sprite& s) { return s.codaX; }
    static int codaY(const Sprite& s) { return s.codaY; }
    static void posa(Sprite& s, int x, int y) {
        s.xSinistra = x;
        s.yAlto = y;
    }

    static int nSprite() { return SK.nSprite; }
    static const Sprite* slot(int i) { return SK.pila[i].sprite; }
};

namespace prova {

constexpr int grigio = 100 + 100 * 256 + 100 * 65536;  // the background of a new window

// The packed colour of a named colour.
inline int packed(const ColoreRGB& c) { return static_cast<int>(c); }

// Milliseconds of the window's (virtual) clock.
inline std::uint64_t adesso() { return platform::window_clock_ms(); }

// The key script the headless window reads, in place of standard input.
// Keys typed into the window come from it in order; a read past its end ends
// the process, which the test main reports as a failure of the running test.
inline std::stringbuf& copione() {
    static std::stringbuf buf(std::ios::in | std::ios::out);
    return buf;
}
inline void usa_copione() {
    static const bool fatto = [] {
        std::cin.rdbuf(&copione());
        return true;
    }();
    (void)fatto;
}

// Types bytes into the window.
inline void digita(const std::string& byte) {
    usa_copione();
    copione().sputn(byte.data(), static_cast<std::streamsize>(byte.size()));
}

// Presses a key without a character: the byte 0 and its scan code.
inline void premi(platform::Key k) {
    using platform::Key;
    const struct {
        Key k;
        char scan;
    } codici[] = {
        {Key::Home, 71},   {Key::Up, 72},  {Key::PageUp, 73}, {Key::Left, 75},     {Key::Clear, 76},
        {Key::Right, 77},  {Key::End, 79}, {Key::Down, 80},   {Key::PageDown, 81}, {Key::Insert, 82},
        {Key::Delete, 83}, {Key::F1, 59},  {Key::F9, 67},
    };
    for (const auto& c : codici)
        if (c.k == k) digita(std::string{'\0', c.scan});
}

// The window's text style as (font, direction, size).
inline std::tuple<int, int, int> stile_testo() {
    textsettingstype stile{};
    gettextsettings(&stile);
    return std::make_tuple(stile.font, stile.direction, stile.charsize);
}

// Counts the pixels of colour c in the box [x0, x1] x [y0, y1].
inline int conta_pixel(int x0, int y0, int x1, int y1, int c) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += getpixel(x, y) == c;
    return n;
}

}  // namespace prova
