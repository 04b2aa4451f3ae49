// exercises: a menu of small exercise programs in an 800 x 600 window.
#include "programs/exercises/esercizi.h"

int main() {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    Menu0(t);
    return 0;
}
