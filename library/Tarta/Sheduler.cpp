// Sheduler: the stack of turtle figures and the one instance SK.
//
// Layer: library (module Tarta). Relies on Sprite and the core's register.
#include "library/Tarta/Sheduler.h"

#include <cstring>

#include "library/Tarta/Sprite.h"
#include "library/velta7.h"

Sheduler SK;

void Sheduler::Push(Sprite* s) {
    if (nSprite >= massimo) {
        std::strcpy(BuffStr400, "E Troppi oggetti Tartaruga ");
        ERRORE::Ins(BuffStr400);
        return;
    }
    pila[nSprite].sprite = s;
    pila[nSprite].nascosto = false;
    ++nSprite;
}

void Sheduler::Pop_g(Sprite* s) {
    if (nSprite <= 0) {
        std::strcpy(BuffStr400, "E Errore Scheduler: informare l'autore del modulo VELTA ");
        ERRORE::Ins(BuffStr400);
        return;
    }
    SpriteCurr_g(s);
    if (pila[nSprite - 1].sprite == s) --nSprite;
}

void Sheduler::SpriteCurr_g(Sprite* s) {
    int pos = nSprite - 1;
    while (pos >= 0 && pila[pos].sprite != s) --pos;
    if (pos < 0 || pos == nSprite - 1) return;

    // Marks, bottom up, every visible figure above s that overlaps s or a
    // figure already marked: hiding only the direct neighbours of s would let
    // a restored background cut into a figure that overlaps them.
    bool qualcuno = false;
    for (int i = pos + 1; i < nSprite; ++i) {
        Slot& f = pila[i];
        f.nascosto = false;
        if (!f.sprite->Visibile()) continue;
        bool tocca = s->Interseca(*f.sprite);
        for (int j = pos + 1; j < i && !tocca; ++j) tocca = pila[j].nascosto && f.sprite->Interseca(*pila[j].sprite);
        f.nascosto = tocca;
        qualcuno = qualcuno || tocca;
    }
    // Hides them top first, then s.
    for (int i = nSprite - 1; i > pos; --i)
        if (pila[i].nascosto) pila[i].sprite->Hide_g();
    if (qualcuno) s->Hide_g();

    // Moves s to the top, showing the others again bottom first as they shift.
    const Slot mosso = pila[pos];
    for (int i = pos; i < nSprite - 1; ++i) {
        pila[i] = pila[i + 1];
        if (pila[i].nascosto) {
            pila[i].sprite->Show_g();
            pila[i].nascosto = false;
        }
    }
    pila[nSprite - 1] = mosso;
    if (qualcuno) s->Show_g();
}

void Sheduler::CancellaOgniSprite_g() {
    for (int i = nSprite - 1; i >= 0; --i) pila[i].sprite->Hide_g();
}

void Sheduler::RipristinaOgniSprite_g() {
    for (int i = 0; i < nSprite; ++i) pila[i].sprite->Show_g();
}
