// Tartaruga: text output, one animated step per written character.
//
// Layer: library (module Tarta). Relies on grwin for text and boxes, on the
// core for delay and the colours, and on calcoli for colour codes and pauses.
#include "library/Tarta/Tartaruga.h"

#include <cctype>
#include <cstdio>

#include "graphics/grwin.h"
#include "library/Tarta/finestra.h"
#include "library/velta7.h"

using tarta::trunc_sat;

Tartaruga& Tartaruga::Scrivi(const char* testo) {
    tarta::usa_riempimento_pieno(ColorBK);
    const float gradi = Direzione();
    angolo = 0;
    const int xInizio = trunc_sat(px);
    int colore = penna;
    tarta::usa_testo(1);
    if (testo != nullptr && *testo != '\0') {
        // The height of the whole text and the width of each character are
        // measured once per call: the style stays the same throughout.
        const int h = textheight(testo);
        int larghezza[256];
        for (int& w : larghezza) w = -1;
        const bool conSfondo = static_cast<int>(ColorBK) != static_cast<int>(Trasparente);
        for (std::size_t i = 0; testo[i] != '\0';) {
            const char c = testo[i];
            std::size_t consumati = 0;
            if (c == '\n') {
                px = static_cast<float>(xInizio);
                py = static_cast<float>(py + 1.6 * h);
                ++i;
                continue;
            }
            if (tarta::codice_colore(testo, i, colore, consumati)) {
                i += consumati;
                continue;
            }
            if (std::iscntrl(static_cast<unsigned char>(c))) {
                ++i;
                continue;
            }
            passo([&] {
                const char carattere[2] = {c, '\0'};
                int& w = larghezza[static_cast<unsigned char>(c)];
                if (w < 0) w = textwidth(carattere);
                if (conSfondo)
                    bar(trunc_sat(px), trunc_sat(py - h - h / 2), trunc_sat(px + w + 1), trunc_sat(py + h / 2));
                tarta::usa_colore(colore);
                outtextxy(trunc_sat(px), trunc_sat(py - h), carattere);
                if (ritardoPasso >= 10) {
                    Show();
                    if (const int pausa = tarta::pausa_dopo(c, ritardoPasso)) delay(pausa);
                    Hide();
                }
                px = px + w;
            });
            ++i;
        }
    }
    Direzione(gradi);
    tarta::usa_testo(1);
    return *this;
}

Tartaruga& Tartaruga::operator<<(const char* testo) { return Scrivi(testo); }

Tartaruga& Tartaruga::operator<<(std::string testo) { return Scrivi(testo.c_str()); }

Tartaruga& Tartaruga::operator<<(int n) {
    char testo[16];
    std::snprintf(testo, sizeof testo, "%d", n);
    return Scrivi(testo);
}

Tartaruga& Tartaruga::operator<<(char c) {
    const char testo[2] = {c, '\0'};
    return Scrivi(testo);
}

Tartaruga& Tartaruga::operator<<(double x) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%g", x);
    return Scrivi(testo);
}

Tartaruga& Tartaruga::operator<<(Tartaruga& (*manipolatore)(Tartaruga&)) { return manipolatore(*this); }

Tartaruga& endl(Tartaruga& t) { return t << "\n"; }
