// Tartaruga: the line editor and the stream-style reads built on it.
//
// Layer: library (module Tarta). Relies on grwin for keys, text and boxes, on
// the core for delay and Beep, and on calcoli for the key rules and the
// conversions.
#include "library/Tarta/Tartaruga.h"

#include "graphics/grwin.h"
#include "library/Tarta/finestra.h"
#include "library/velta7.h"

using tarta::trunc_sat;

namespace {
constexpr int mezzo_lampeggio = 250;  // ms the cursor figure stays hidden, then shown
}  // namespace

void Tartaruga::Leggi(std::string& s) {
    const int larghezzaX = textwidth("X");
    const ColoreRGB eco = penna;
    tarta::RigaEditor riga;
    const int ritardoSalvato = ritardoPasso;
    ritardoPasso = 0;
    const int x0 = trunc_sat(px);
    const int y0 = trunc_sat(py);
    const bool lampeggia = figura->Visibile();
    const bool conSfondo = static_cast<int>(ColorBK) != static_cast<int>(Trasparente);

    // Writes one part of the line in the echo colour over its background box.
    auto parte = [&](const std::string& testo, int h) {
        alza_figura();
        const int w = textwidth(testo.c_str());
        if (conSfondo) {
            tarta::usa_riempimento_pieno(ColorBK);
            bar(trunc_sat(px), trunc_sat(py - h - h / 2), trunc_sat(px + w + 5), trunc_sat(py + h / 2));
        }
        tarta::usa_colore(eco);
        outtextxy(trunc_sat(px), trunc_sat(py - h), testo.c_str());
        px = px + w;
        posa_figura();
    };

    for (;;) {
        if (lampeggia) {
            while (!GR_kbhit()) {
                alza_figura();
                delay(mezzo_lampeggio);
                posa_figura();
                if (GR_kbhit()) break;
                delay(mezzo_lampeggio);
            }
        }
        const int byte = GR_getch();
        const int scan = byte == 0 ? GR_getch() : 0;
        const tarta::EsitoTasto esito = tarta::applica_tasto(riga, byte, scan);
        if (esito.beep != 0) Beep(esito.beep);

        // Redraws the field: left part, the cursor cell, right part, and blanks
        // over the cells a shorter line no longer covers.
        px = static_cast<float>(x0);
        py = static_cast<float>(y0);
        const int h = textheight(riga.testo.c_str());
        parte(riga.testo.substr(0, riga.cursore), h);
        *this << " ";
        const float bx = px - larghezzaX;
        const float by = py;
        parte(riga.testo.substr(riga.cursore), h);
        if (riga.rimossi > 0) *this << std::string(riga.rimossi, ' ');
        px = bx;
        py = by;

        if (esito.fine == tarta::FineTasto::Invio) {
            s = riga.testo;
            break;
        }
        if (esito.fine == tarta::FineTasto::Esc) break;
    }
    px = static_cast<float>(x0);
    py = static_cast<float>(y0);
    Scrivi(s.c_str());
    Scrivi(" ");
    ritardoPasso = ritardoSalvato;
}

Tartaruga& Tartaruga::operator>>(std::string& s) {
    Leggi(s);
    return *this;
}

Tartaruga& Tartaruga::operator>>(char& c) {
    std::string s;
    Leggi(s);
    c = s.empty() ? '\0' : s[0];
    return *this;
}

template <class T>
Tartaruga& Tartaruga::leggi_numero(T& valore) {
    const int x = trunc_sat(px);
    const int y = trunc_sat(py);
    for (;;) {
        px = static_cast<float>(x);
        py = static_cast<float>(y);
        std::string s;
        Leggi(s);
        if (tarta::converti_riga(s.c_str(), valore)) break;
        Beep(400);
    }
    return *this;
}

Tartaruga& Tartaruga::operator>>(int& n) { return leggi_numero(n); }
Tartaruga& Tartaruga::operator>>(long& n) { return leggi_numero(n); }
Tartaruga& Tartaruga::operator>>(double& x) { return leggi_numero(x); }
Tartaruga& Tartaruga::operator>>(float& x) { return leggi_numero(x); }
