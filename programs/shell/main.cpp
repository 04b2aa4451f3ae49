// shell: a gallery of fourteen turtle figures in a 1000 x 800 window.
//
// Layer: programs/shell. Relies on the gallery's sequence.
#include "programs/shell/shell.h"

int main() {
    Tartaruga t(1000, 800);
    t.ClearScreen(ColoreRGB(254, 254, 254));
    t.UsaPennelloLargo();
    t.Color(Blu);
    t.TempoPasso(10);
    Galleria(t);
    return 0;
}
