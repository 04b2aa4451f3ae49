// What the int and float containers share: the checks with their diagnostics,
// and the cell and row algorithms as templates over the cell and row types.
//
// Layer: library (core module), internal to the containers. Relies on the
// register (every check that fails ends the run inside ERRORE::Ins, so no
// access beyond the storage ever takes place) and on the memory guard.
#pragma once

#include <algorithm>
#include <ostream>

#include "library/velta7/memoria.h"

namespace velta7 {

// ---- Diagnostics ----------------------------------------------------------------
// Records the copy warning; `riga_tipo` names the type ("\n Oggetto ...").
void avviso_copia(const char* riga_tipo);
// The error for an access at `i` to a vector of `n` cells, if there is one:
// `vuoto` for a vector without cells, else ErrIndice, i, `coda`, n - 1.
void verifica_indice(unsigned i, unsigned n, const char* vuoto, const char* coda);
// The error for an access to row `i` of a matrix of `righe` rows, if any.
void verifica_riga(unsigned i, unsigned righe, const char* zero_righe, const char* fuori);
// The error for reading a whole container with >>.
void errore_lettura();

// ---- Cells ---------------------------------------------------------------------
// A new array of `m` cells (null for 0): the first cells copied from
// `sorgente` (of `n` cells), the others holding `marcatore`.
template <class Cella>
Cella* nuove_celle(const Cella* sorgente, unsigned n, unsigned m, Cella marcatore) {
    if (m == 0) return nullptr;
    verifica_memoria(m, sizeof(Cella));
    Cella* celle = new Cella[m];
    const unsigned comuni = std::min(n, m);
    std::copy(sorgente, sorgente + comuni, celle);
    std::fill(celle + comuni, celle + m, marcatore);
    return celle;
}

// Resizes `dati` (of `n` cells) to `m` cells, keeping the common ones.
template <class Cella>
void ridimensiona_celle(Cella*& dati, unsigned& n, unsigned m, Cella marcatore) {
    if (m == n) return;
    Cella* nuove = nuove_celle(dati, n, m, marcatore);
    delete[] dati;
    dati = nuove;
    n = m;
}

// Replaces `dati` (of `n` cells) with a copy of `sorgente`.
template <class Cella>
void copia_celle(Cella*& dati, unsigned& n, const Cella* sorgente, unsigned n_sorgente) {
    Cella* nuove = nuove_celle(sorgente, n_sorgente, n_sorgente, Cella());
    delete[] dati;
    dati = nuove;
    n = n_sorgente;
}

// A line break, then each cell followed by " \t", "?" standing for the marker.
template <class Vettore, class Cella>
void stampa_vettore(std::ostream& os, const Vettore& v, Cella marcatore) {
    os << '\n';
    for (unsigned i = 0; i < v.Dimensione(); ++i) {
        const Cella valore = v[i];
        if (valore == marcatore)
            os << "? \t";
        else
            os << valore << " \t";
    }
}

// ---- Rows ----------------------------------------------------------------------
// A new array of `r` rows (null for 0): the first ones assigned from
// `sorgente` (of `n` rows), so that no row copy is reported as a copy by value.
template <class Riga>
Riga* nuove_righe(const Riga* sorgente, unsigned n, unsigned r) {
    if (r == 0) return nullptr;
    verifica_memoria(r, sizeof(Riga));
    Riga* righe = new Riga[r];
    const unsigned comuni = std::min(n, r);
    for (unsigned i = 0; i < comuni; ++i) righe[i] = sorgente[i];
    return righe;
}

// A matrix's storage and counts, for the algorithms below.
template <class Riga>
struct StatoMatrice {
    Riga*& righe;
    unsigned& nRighe;
    unsigned& nColonne;
};

// Replaces the rows with copies of the source's rows.
template <class Riga>
void copia_matrice(StatoMatrice<Riga> m, const Riga* sorgente, unsigned n_righe, unsigned n_colonne) {
    Riga* nuove = nuove_righe(sorgente, n_righe, n_righe);
    delete[] m.righe;
    m.righe = nuove;
    m.nRighe = n_righe;
    m.nColonne = n_colonne;
}

// Sets rows and columns, keeping the cells both sizes share; new cells hold
// the marker. With 0 columns the rows stay, without cells.
template <class Riga, class Cella>
void dimensioni_matrice(StatoMatrice<Riga> m, unsigned r, unsigned c) {
    verifica_memoria(r, sizeof(Riga) + std::size_t{c} * sizeof(Cella));
    Riga* nuove = nuove_righe(m.righe, m.nRighe, r);
    delete[] m.righe;
    m.righe = nuove;
    for (unsigned i = 0; i < r; ++i) m.righe[i].Dimensione(c);
    m.nRighe = r;
    m.nColonne = c;
}

// Sets the row count; new rows get the column count's cells of marker.
template <class Riga, class Cella>
void numero_righe_matrice(StatoMatrice<Riga> m, unsigned r) {
    if (r == 0) {
        delete[] m.righe;
        m.righe = nullptr;
        m.nRighe = 0;
        return;
    }
    verifica_memoria(r, sizeof(Riga) + std::size_t{m.nColonne} * sizeof(Cella));
    Riga* nuove = nuove_righe(m.righe, m.nRighe, r);
    for (unsigned i = std::min(m.nRighe, r); i < r; ++i) nuove[i].Dimensione(m.nColonne);
    delete[] m.righe;
    m.righe = nuove;
    m.nRighe = r;
}

// Sets the column count, resizing every row. With 0 the rows stay, without cells.
template <class Riga, class Cella>
void numero_colonne_matrice(StatoMatrice<Riga> m, unsigned k) {
    verifica_memoria(m.nRighe, sizeof(Riga) + std::size_t{k} * sizeof(Cella));
    for (unsigned i = 0; i < m.nRighe; ++i) m.righe[i].Dimensione(k);
    m.nColonne = k;
}

// A line break with flush, then each row followed by one.
template <class Riga>
void stampa_righe(std::ostream& os, const Riga* righe, unsigned n) {
    os << std::endl;
    for (unsigned i = 0; i < n; ++i) os << righe[i] << std::endl;
}

}  // namespace velta7
