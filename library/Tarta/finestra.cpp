// Window drawing state set only when it changes: see finestra.h.
//
// Layer: library (module Tarta). Relies on grwin.
#include "library/Tarta/finestra.h"

#include "graphics/grwin.h"

namespace tarta {

void usa_colore(int colore) {
    if (getcolor() != colore) setcolor(colore);
}

void usa_sfondo(int colore) {
    if (getbkcolor() != colore) setbkcolor(colore);
}

void usa_riempimento_pieno(int colore) {
    fillsettingstype f;
    getfillsettings(&f);
    if (f.pattern != 1 || f.color != colore) setfillstyle(1, colore);
}

void usa_linea_piena(int spessore) {
    linesettingstype l;
    getlinesettings(&l);
    if (l.linestyle != 0 || l.upattern != 0 || l.thickness != spessore) setlinestyle(0, 0, spessore);
}

void usa_testo(int dimensione) {
    textsettingstype t;
    gettextsettings(&t);
    if (t.font != 1 || t.direction != 0 || t.charsize != dimensione) settextstyle(1, 0, dimensione);
}

}  // namespace tarta
