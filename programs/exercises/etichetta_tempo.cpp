// The race's time label (see giochi.h).
//
// Layer: programs/exercises. Relies on the turtle for the text and on grwin's
// pixel blocks for the rows the label stands in.
#include <algorithm>
#include <cstddef>

#include "graphics/grwin.h"
#include "programs/exercises/giochi.h"

EtichettaTempo::EtichettaTempo(Tartaruga& verde, Tartaruga& rossa, float x, float y)
    : verde_(verde), rossa_(rossa), penna_(800, 600), x_(x), y_(y) {
    penna_.TempoPasso(0);
    penna_.CambiaColorePennello(Nero);
    penna_.Hide();
    penna_.Su();
    penna_.Vai(x_, y_);
    penna_.Giu();
    // The step just made left the window's position at the label's pixel. A
    // character's box runs from 1.5 text heights above that row to half a
    // height below it: these rows, the whole width, hold every label.
    const int riga = gety();
    const int h = textheight("0");
    alto_ = std::clamp(riga - 2 * h, 0, getmaxy() + 1);
    righe_ = std::clamp(riga + h + 1, 0, getmaxy() + 1) - alto_;
    larghezza_ = getmaxx() + 1;
    const std::size_t n = static_cast<std::size_t>(righe_) * static_cast<std::size_t>(larghezza_);
    sotto_.resize(n);
    mostrata_.resize(n);
    ora_.resize(n);
    AlzaFigure();
    Leggi(sotto_);
    PosaFigure();
    mostrata_ = sotto_;
}

EtichettaTempo::~EtichettaTempo() {
    AlzaFigure();
    Leggi(ora_);
    Ricorda();
    if (righe_ > 0) GR_putblock(0, alto_, larghezza_, righe_, sotto_.data());
    PosaFigure();
}

void EtichettaTempo::Lettura(float tempo) {
    Scrivi([this, tempo] {
        // Blanks after the reading cover what a longer reading left behind.
        penna_ << static_cast<double>(tempo) << "       ";
    });
}

void EtichettaTempo::DaCapo() {
    Scrivi([this] {
        // Back with the pen up: a line drawn there would underline the label.
        penna_.Su();
        penna_.Vai(x_, y_);
        penna_.Giu();
        penna_ << "tempo: ";
    });
}

template <class Scrittura>
void EtichettaTempo::Scrivi(Scrittura scrittura) {
    AlzaFigure();
    Leggi(ora_);
    Ricorda();
    scrittura();
    Leggi(mostrata_);
    PosaFigure();
}

void EtichettaTempo::Leggi(std::vector<int>& pixel) const {
    if (righe_ > 0) GR_getblock(0, alto_, larghezza_, righe_, pixel.data());
}

// A pixel that is no longer the label's own was painted by the race since the
// label was last written: it belongs to the page under the label.
void EtichettaTempo::Ricorda() {
    for (std::size_t i = 0; i < ora_.size(); ++i)
        if (ora_[i] != mostrata_[i]) sotto_[i] = ora_[i];
}

// Hidden figures show the page itself, and take the label into what they
// keep under them when they are shown again.
void EtichettaTempo::AlzaFigure() {
    verde_.Hide();
    rossa_.Hide();
}

void EtichettaTempo::PosaFigure() {
    verde_.Show();
    rossa_.Show();
}
