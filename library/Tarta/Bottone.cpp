// Bottone: construction, drawing, state, the mouse tests; putimage and getimage.
//
// Layer: library (module Tarta). Relies on grwin for drawing, text, pixels and
// the mouse slots, on SK to lift every figure around a drawing, on calcoli for
// the colour prefix and on the core for delay, the register and the colours.
#include "library/Tarta/Bottone.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    SK.RipristinaOgniSprite_g();
    settextstyle(1, 0, 1);
}

void Bottone::Stato(unsigned n) {
    stato = static_cast<int>(n % static_cast<unsigned>(nEtichette));
    if (nEtichette == 2 && dueEtichette == 0 && stato == 1) DisegnaBottoneCambiato();
    else DisegnaBottoneOriginale(0);
}

void Bottone::DisegnaBottoneOriginale(int salva) {
    SK.CancellaOgniSprite_g();
    // Thin lines, whatever the last turtle step left: a wider outline would
    // reach past the saved rectangle and stay on the screen after the button.
    setlinestyle(0, 0, 1);
    if (salva) getimage(x1, y1, x2, y2, sfondo.data());
    disegna_faccia(coloreFaccia);
    setcolor(GrigioChiaro);
    rectangle(x1, y1, x2, y2);
    disegna_etichetta();
    disegna_bordi();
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
    dxTesto = (x2 - x1 - textwidth(etichetta)) / 2;
    if (dxTesto <= 0) dxTesto = 4;
    setcolor(Nero);
    outtextxy(x1 + dxTesto + 1, y1 + dyTesto + 1, etichetta);
    setcolor(coloreTesto);
    outtextxy(x1 + dxTesto, y1 + dyTesto, etichetta);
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
    if (!contiene(mousex(), mousey())) return 0;
    delay(100);
    if (!ismouseclick(pressione_sinistra)) return 0;
    int x = 0, y = 0;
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
