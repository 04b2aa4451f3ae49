// Bounds-checked containers of int: VettoreInt and MatriceInt.
//
// Layer: library (core module). Relies on the register: a bad index, an
// access to an empty container or reading one with >> is an error that ends
// the run; a copy by value is a warning. Cells never assigned hold the
// undefined marker -2147483647, printed as "?". Every VettoreInt (matrix rows
// included) counts in OggettiGenerati while it lives. The members are those
// of velta7::Vettore and velta7::Matrice (contenitori_comuni.h).
#pragma once

#include "library/velta7/contenitori_comuni.h"

namespace velta7 {

// The int cell: its marker and its containers' texts (marked "(L)" and "(R)").
struct CelleInt {
    using Cella = int;
    static constexpr int indefinito = -2147483647;
    static const TestiContenitori& testi();
};

extern template class Vettore<CelleInt>;
extern template class Matrice<CelleInt>;

}  // namespace velta7

// A vector of int cells.
using VettoreInt = velta7::Vettore<velta7::CelleInt>;
// A matrix of int cells, its rows VettoreInt.
using MatriceInt = velta7::Matrice<velta7::CelleInt>;
