// The race's final count: a hidden turtle visits every logical point of the
// drawing area and reads the colour there.
//
// Layer: programs/exercises. Relies on the turtle's queries.
#include "programs/exercises/giochi.h"

char fine() {
    Tartaruga t(800, 600);
    t.Hide();
    t.Su();
    t.TempoPasso(0);
    int rosso = 0;
    int verde = 0;
    for (float x = t.MinX(); x < t.MaxX(); x += 1) {
        for (float y = t.MinY(); y < t.MaxY(); y += 1) {
            t.Vai(x, y);
            if (static_cast<int>(t.ColoreSottoLaCoda()) == static_cast<int>(Rosso))
                ++rosso;
            else if (static_cast<int>(t.ColoreSottoLaCoda()) == static_cast<int>(Verde))
                ++verde;
        }
    }
    if (rosso < verde) return 'v';
    if (rosso == verde) return 'p';
    return 'r';
}
