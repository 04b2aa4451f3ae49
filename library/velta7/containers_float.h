// Bounds-checked containers of float: VettoreFloat and MatriceFloat.
//
// Layer: library (core module). Relies on the register: a bad index, an
// access to an empty container or reading one with >> is an error that ends
// the run; a copy by value is a warning. Cells never assigned hold the
// undefined marker -2147483648.0, printed as "?". Every VettoreFloat (matrix rows
// included) counts in OggettiGenerati while it lives. The members are those
// of velta7::Vettore and velta7::Matrice (contenitori_comuni.h).
#pragma once

#include "library/velta7/contenitori_comuni.h"

namespace velta7 {

// The float cell: its marker and its containers' texts.
struct CelleFloat {
    using Cella = float;
    static constexpr float indefinito = -2147483648.0f;
    static const TestiContenitori& testi();
};

extern template class Vettore<CelleFloat>;
extern template class Matrice<CelleFloat>;

}  // namespace velta7

// A vector of float cells.
using VettoreFloat = velta7::Vettore<velta7::CelleFloat>;
// A matrix of float cells, its rows VettoreFloat.
using MatriceFloat = velta7::Matrice<velta7::CelleFloat>;
