// Bounds-checked containers of float (see containers_float.h).
//
// Layer: library (core module). The implementation is the shared one
// (contenitori_comuni.h); this file gives the texts and instantiates it.
// Vectors use one text for both accesses, and the matrix's writable access
// names the type "Matrice".
#include "library/velta7/containers_float.h"

namespace velta7 {

const TestiContenitori& CelleFloat::testi() {
    static const TestiContenitori t = {
        "\n Oggetto interessato di tipo VettoreFloat",
        "\n Oggetto interessato di tipo MatriceFloat",
        "E Riferimento su VettoreFloat di dimensione zero ",
        "E Riferimento su VettoreFloat di dimensione zero ",
        ", deve essere compreso tra 0 e ",
        ", deve essere compreso tra 0 e ",
        "E Riferimento su Matrice di zero righe ",
        "E Riferimento su MatriceFloat di zero righe ",
        "E Riferimento di Riga fuori della Matrice ",
        "E Riferimento di Riga fuori della MatriceFloat ",
    };
    return t;
}

template class Vettore<CelleFloat>;
template class Matrice<CelleFloat>;

}  // namespace velta7
