// Bounds-checked containers of int (see containers_int.h).
//
// Layer: library (core module). The implementation is the shared one
// (contenitori_comuni.h); this file gives the texts and instantiates it.
#include "library/velta7/containers_int.h"

namespace velta7 {

const TestiContenitori& CelleInt::testi() {
    static const TestiContenitori t = {
        "\n Oggetto interessato di tipo VettoreInt",
        "\n Oggetto interessato di tipo MatriceInt",
        strVettDim0L,
        strVettDim0R,
        " (L), deve essere compreso tra 0 e ",
        " (R), deve essere compreso tra 0 e ",
        "E Riferimento su MatriceInt di zero righe (L)",
        "E Riferimento su MatriceInt di zero righe (R)",
        "E Riferimento di Riga fuori della MatriceInt (L)",
        "E Riferimento di Riga fuori della MatriceInt (R)",
    };
    return t;
}

template class Vettore<CelleInt>;
template class Matrice<CelleInt>;

}  // namespace velta7
