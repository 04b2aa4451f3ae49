// The bounds-checked containers, one implementation for every cell type:
// Vettore and Matrice over a cell description (cell type, undefined marker,
// texts), with the checks, their diagnostics and the cell and row algorithms.
//
// Layer: library (core module); the public names are the aliases in
// containers_int.h and containers_float.h. Relies on the register (every check
// that fails ends the run inside ERRORE::Ins, so no access beyond the storage
// ever takes place) and on the memory guard.
#pragma once

#include <algorithm>
#include <istream>
#include <ostream>

#include "library/velta7/ERRORE.h"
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
    Cella* celle = nuovo_array<Cella>(m);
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
    Riga* righe = nuovo_array<Riga>(r);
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

// ---- The containers ---------------------------------------------------------------
// The texts of one cell type's containers; "L" for writable access, "R" for read-only.
struct TestiContenitori {
    const char* tipo_vettore;  // the copy warning's type line for the vector
    const char* tipo_matrice;  // the copy warning's type line for the matrix
    const char* vuoto_L;       // a vector without cells
    const char* vuoto_R;
    const char* coda_L;  // after the bad index, before the last valid one
    const char* coda_R;
    const char* zero_righe_L;  // a matrix without rows
    const char* zero_righe_R;
    const char* fuori_L;  // a row beyond the last one
    const char* fuori_R;
};

// A vector of `Tratti::Cella`; `Tratti` gives `indefinito` and `testi()`.
// Cells never assigned hold the marker; every vector counts in OggettiGenerati.
template <class Tratti>
class Vettore {
public:
    using Cella = typename Tratti::Cella;

    // No cells.
    Vettore() : dati(nullptr), n(0) { ++OggettiGenerati; }
    // Records the copy warning, then copies every cell.
    Vettore(const Vettore& altro) : dati(nullptr), n(0) {
        ++OggettiGenerati;
        avviso_copia(Tratti::testi().tipo_vettore);
        copia_celle(dati, n, altro.dati, altro.n);
    }
    ~Vettore() {
        delete[] dati;
        --OggettiGenerati;
    }
    // Copies every cell; no warning.
    Vettore& operator=(const Vettore& altro) {
        if (this != &altro) copia_celle(dati, n, altro.dati, altro.n);
        return *this;
    }

    // Resizes to `m` cells; kept cells keep their values, new ones are undefined.
    void Dimensione(unsigned m) { ridimensiona_celle(dati, n, m, Tratti::indefinito); }
    // The number of cells.
    unsigned Dimensione() const { return n; }

    // The cell at `i`, after the index test (writable access).
    Cella& operator[](unsigned i) {
        verifica_indice(i, n, Tratti::testi().vuoto_L, Tratti::testi().coda_L);
        return dati[i];
    }
    // The value at `i`, after the index test (read-only access).
    Cella operator[](unsigned i) const {
        verifica_indice(i, n, Tratti::testi().vuoto_R, Tratti::testi().coda_R);
        return dati[i];
    }

    // A line break, then each cell followed by " \t" ("?" when undefined).
    friend std::ostream& operator<<(std::ostream& os, const Vettore& v) {
        stampa_vettore(os, v, Tratti::indefinito);
        return os;
    }
    // Always an error: a container is read cell by cell, in a loop.
    friend std::istream& operator>>(std::istream& is, Vettore&) {
        errore_lettura();
        return is;
    }

private:
    Cella* dati;  // exactly n cells; null when n is 0
    unsigned n;   // number of cells
};

// A matrix of rows of `Vettore<Tratti>`, all of NumeroColonne() cells.
template <class Tratti>
class Matrice {
public:
    using Riga = Vettore<Tratti>;
    using Cella = typename Tratti::Cella;

    // No rows, no columns.
    Matrice() : righe(nullptr), nRighe(0), nColonne(0) {}
    // Records the copy warning, then copies the counts and every row.
    Matrice(const Matrice& altro) : righe(nullptr), nRighe(0), nColonne(0) {
        avviso_copia(Tratti::testi().tipo_matrice);
        copia_matrice<Riga>({righe, nRighe, nColonne}, altro.righe, altro.nRighe, altro.nColonne);
    }
    ~Matrice() { delete[] righe; }
    // Copies the counts and every row; no warning.
    Matrice& operator=(const Matrice& altro) {
        if (this != &altro) copia_matrice<Riga>({righe, nRighe, nColonne}, altro.righe, altro.nRighe, altro.nColonne);
        return *this;
    }

    // Row `i`, after the row test; its cells are reached through its own test.
    Riga& operator[](unsigned i) {
        verifica_riga(i, nRighe, Tratti::testi().zero_righe_L, Tratti::testi().fuori_L);
        return righe[i];
    }
    // A copy of row `i` (recorded as a copy by value), after the row test.
    Riga operator[](unsigned i) const {
        verifica_riga(i, nRighe, Tratti::testi().zero_righe_R, Tratti::testi().fuori_R);
        return righe[i];
    }

    // Sets both sizes; cells both sizes share keep their values.
    void Dimensioni(unsigned r, unsigned c) { dimensioni_matrice<Riga, Cella>({righe, nRighe, nColonne}, r, c); }
    // Sets the row count; new rows hold NumeroColonne() undefined cells.
    void NumeroRighe(unsigned r) { numero_righe_matrice<Riga, Cella>({righe, nRighe, nColonne}, r); }
    // Sets the column count of every row.
    void NumeroColonne(unsigned k) { numero_colonne_matrice<Riga, Cella>({righe, nRighe, nColonne}, k); }
    unsigned NumeroRighe() const { return nRighe; }
    unsigned NumeroColonne() const { return nColonne; }

    // A line break, then each row as a vector followed by a line break.
    friend std::ostream& operator<<(std::ostream& os, const Matrice& m) {
        stampa_righe(os, m.righe, m.nRighe);
        return os;
    }
    // Always an error, as for vectors.
    friend std::istream& operator>>(std::istream& is, Matrice&) {
        errore_lettura();
        return is;
    }

private:
    Riga* righe;  // nRighe rows; null when there are none
    unsigned nRighe;
    unsigned nColonne;
};

}  // namespace velta7
