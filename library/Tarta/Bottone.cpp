// Bottone: construction, drawing, state, the mouse tests; putimage and getimage.
//
// Layer: library (module Tarta). Relies on grwin for drawing, text, pixels and
// the mouse slots, on SK to lift every figure around a drawing, on calcoli for
// the colour prefix and on the core for delay, the register and the colours.
#include "library/Tarta/Bottone.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "graphics/grwin.h"
#include "library/Tarta/Sheduler.h"
#include "library/Tarta/calcoli.h"
#include "library/velta7.h"
#include "library/velta7/componi.h"

int Bottone::cntID = 0;
bool Bottone::suono = true;

namespace {

// The mouse slot of a left-button press.
constexpr unsigned pressione_sinistra = 0x201;

// How far past a line the current pen may paint: half its width and a pixel
// of rounding for a wide pen, nothing for a thin one.
int sporgenza_penna() {
    linesettingstype linee{};
    getlinesettings(&linee);
    return linee.thickness > 1 ? linee.thickness / 2 + 1 : 0;
}

}  // namespace

Bottone::Bottone(float x, float y, ColoreRGB faccia, const char* t, float larghezza, float altezza)
    : Grafica(0, 0), id(++cntID), coloreFaccia(faccia), coloreTesto(Bianco), coloreLuce(Bianco) {
    const int h = textheight("X");
    float w = std::fabs(larghezza * ScalX);
    float hb = std::fabs(altezza * ScalY);

    if (t != nullptr && *t != '\0') {
        const std::size_t n = std::strlen(t);
        testo.reset(new char[n + 1]);
        std::memcpy(testo.get(), t, n + 1);
        const int a_capo = static_cast<int>(std::count(t, t + n, '\n'));
        if (testo[n - 1] == '\n') {
            // A final line break only ends the last label.
            dueEtichette = a_capo == 2;
            testo[n - 1] = '\0';
            nEtichette = a_capo;
        } else {
            nEtichette = a_capo + 1;
        }
        etichette.push_back(testo.get());
        for (char* p = testo.get(); *p != '\0'; ++p) {
            if (*p != '\n') continue;
            *p = '\0';
            etichette.push_back(p + 1);
        }
        if (w <= 3) {
            int larghissima = 0;
            for (const char* e : etichette) larghissima = std::max(larghissima, textwidth(e));
            w = static_cast<float>(larghissima + 20);
        }
        if (hb <= 3) hb = 2.5f * h;
    } else {
        if (w <= 3) w = 32;
        if (hb <= 3) hb = 32;
    }

    // An edge that is not finite or does not fit an int lies off every screen.
    using tarta::tronca_se_intero;
    const bool dentro = tronca_se_intero(x * ScalX + CentrX, x1) && tronca_se_intero(CentrY - y * ScalY, y1) &&
                        tronca_se_intero(x1 + w, x2) && tronca_se_intero(y1 + hb, y2) && x1 >= 0 && y1 >= 0 &&
                        x2 <= Larghezz && y2 <= Altezz;
    if (!dentro) {
        velta7::componi_inizio(BuffStr400, "E Bottone fuori dai limiti dello schermo");
        ERRORE::Ins(BuffStr400);
    }

    dyTesto = (y2 - y1 - h) / 2 + 1;
    sfondo.assign(static_cast<std::size_t>(x2 - x1 + 1) * static_cast<std::size_t>(y2 - y1 + 1), 0);
    DisegnaBottoneOriginale(1);
}

Bottone::~Bottone() {
    SK.CancellaOgniSprite_g();
    putimage(x1, y1, x2, y2, sfondo.data());
    // Outside the button only what still shows its drawing is given back:
    // whatever was drawn there since stays.
    for (const auto& [punto, pixel] : sfondoFuori)
        if (getpixel(punto.first, punto.second) == pixel.lasciato) putpixel(punto.first, punto.second, pixel.sotto);
    SK.RipristinaOgniSprite_g();
    settextstyle(1, 0, 1);
}

void Bottone::Stato(unsigned n) {
    stato = static_cast<int>(n % static_cast<unsigned>(nEtichette));
    if (nEtichette == 2 && dueEtichette == 0 && stato == 1)
        DisegnaBottoneCambiato();
    else
        DisegnaBottoneOriginale(0);
}

void Bottone::DisegnaBottoneOriginale(int salva) {
    SK.CancellaOgniSprite_g();
    if (salva) getimage(x1, y1, x2, y2, sfondo.data());
    // Drawn in the caller's line style and width.
    sorveglia_bordo([&] {
        disegna_faccia(coloreFaccia);
        setcolor(GrigioChiaro);
        rectangle(x1, y1, x2, y2);
    });
    disegna_etichetta();
    sorveglia_bordo([&] { disegna_bordi(); });
    SK.RipristinaOgniSprite_g();
}

void Bottone::DisegnaBottoneCambiato() {
    SK.CancellaOgniSprite_g();
    setlinestyle(0, 0, 1);
    disegna_faccia(coloreFaccia + Grigio);
    setcolor(coloreFaccia);
    rectangle(x1, y1, x2, y2);
    settextstyle(1, 0, 1);
    disegna_etichetta();
    disegna_bordi();
    SK.RipristinaOgniSprite_g();
}

template <class Disegno>
void Bottone::sorveglia_bordo(Disegno disegno) {
    const int m = sporgenza_penna();
    sorveglia(x1 - m, y1 - m, x2 + m, y2 + m, disegno);
}

template <class Disegno>
void Bottone::sorveglia(int zx1, int zy1, int zx2, int zy2, Disegno disegno) {
    // Only the pixels of the page can change; and those of the rectangle are saved already.
    zx1 = std::max(zx1, 0);
    zy1 = std::max(zy1, 0);
    zx2 = std::min(zx2, getmaxx());
    zy2 = std::min(zy2, getmaxy());
    std::vector<int> prima;
    for (int x = zx1; x <= zx2; ++x)
        for (int y = zy1; y <= zy2; ++y)
            if (!contiene(x, y)) prima.push_back(getpixel(x, y));
    disegno();
    auto colore = prima.cbegin();
    for (int x = zx1; x <= zx2; ++x)
        for (int y = zy1; y <= zy2; ++y) {
            if (contiene(x, y)) continue;
            const int era = *colore++, ora = getpixel(x, y);
            if (ora == era) continue;
            const auto [pixel, nuovo] = sfondoFuori.try_emplace(std::make_pair(x, y), PixelFuori{era, ora});
            if (nuovo) continue;
            // Drawn over since the button's last drawing there: what the
            // button covers now is that drawing.
            if (era != pixel->second.lasciato) pixel->second.sotto = era;
            pixel->second.lasciato = ora;
        }
}

void Bottone::disegna_faccia(ColoreRGB piena) {
    if (static_cast<int>(coloreFaccia) == static_cast<int>(Trasparente)) {
        putimage(x1, y1, x2, y2, sfondo.data());
        return;
    }
    setfillstyle(1, piena);
    bar(x1, y1, x2, y2);
}

void Bottone::disegna_etichetta() {
    if (!testo) return;
    char* e = etichette[static_cast<std::size_t>(stato)];
    int colore = 0;
    std::size_t consumati = 0;
    if (tarta::codice_colore(e, 0, colore, consumati)) {
        coloreTesto = ColoreRGB(colore);
        e += consumati;
        if (*e == ' ') ++e;
    }
    etichetta = e;
    const int larga = textwidth(etichetta), alta = textheight(etichetta);
    dxTesto = (x2 - x1 - larga) / 2;
    if (dxTesto <= 0) dxTesto = 4;
    const int x = x1 + dxTesto, y = y1 + dyTesto;
    // Whatever the justification, the text lies within its width and height
    // of the point it is written at; the shadow one pixel further.
    sorveglia(x - larga - 1, y - alta - 1, x + larga + 2, y + alta + 2, [&] {
        setcolor(Nero);
        outtextxy(x + 1, y + 1, etichetta);
        setcolor(coloreTesto);
        outtextxy(x, y, etichetta);
    });
}

void Bottone::disegna_bordi() {
    setcolor(coloreLuce);
    line(x1 + 2, y1 + 2, x2 - 3, y1 + 2);
    line(x1 + 2, y1 + 3, x1 + 2, y2 - 3);
    setcolor(GrigioScuro);
    line(x1 + 2, y2 - 2, x2 - 2, y2 - 2);
    line(x2 - 2, y2 - 2, x2 - 2, y1 + 3);
}

bool Bottone::contiene(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }

bool Bottone::MouseSopra() {
    if (!contiene(mousex(), mousey())) return false;
    delay(100);
    return true;
}

int Bottone::Premuto() {
    // The point is where a waiting left press was made, else the pointer: a
    // press made elsewhere is no press of this button, even with the pointer
    // on it now, and stays waiting for the others.
    int x = 0, y = 0;
    const bool premuto = GR_peekmouseclick(pressione_sinistra, x, y);
    if (!premuto) x = mousex(), y = mousey();
    if (!contiene(x, y)) return 0;
    delay(100);
    if (!premuto) return 0;
    getmouseclick(pressione_sinistra, x, y);
    return 1;
}

// The walks count in long long so that an edge at the int maximum still ends them.
void putimage(int x1, int y1, int x2, int y2, const int* pixel) {
    for (long long x = x1; x <= x2; ++x)
        for (long long y = y1; y <= y2; ++y) putpixel(static_cast<int>(x), static_cast<int>(y), *pixel++);
}

void getimage(int x1, int y1, int x2, int y2, int* pixel) {
    for (long long x = x1; x <= x2; ++x)
        for (long long y = y1; y <= y2; ++y) *pixel++ = getpixel(static_cast<int>(x), static_cast<int>(y));
}
