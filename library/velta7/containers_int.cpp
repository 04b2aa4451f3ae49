// Bounds-checked containers of int (see containers_int.h).
//
// Layer: library (core module). The algorithms are those shared with the
// float containers (contenitori_comuni.h); this file gives the cell type, the
// marker and the texts.
#include "library/velta7/containers_int.h"

#include <istream>
#include <ostream>

#include "library/velta7/ERRORE.h"
#include "library/velta7/contenitori_comuni.h"

namespace {

constexpr int indefinito = -2147483647;

const char* const tipo_vettore = "\n Oggetto interessato di tipo VettoreInt";
const char* const tipo_matrice = "\n Oggetto interessato di tipo MatriceInt";

}  // namespace

// ---- VettoreInt -------------------------------------------------------------------

VettoreInt::VettoreInt() : dati(nullptr), n(0) {
    ++OggettiGenerati;
}

VettoreInt::VettoreInt(const VettoreInt& altro) : dati(nullptr), n(0) {
    ++OggettiGenerati;
    velta7::avviso_copia(tipo_vettore);
    velta7::copia_celle(dati, n, altro.dati, altro.n);
}

VettoreInt::~VettoreInt() {
    delete[] dati;
    --OggettiGenerati;
}

VettoreInt& VettoreInt::operator=(const VettoreInt& altro) {
    if (this != &altro) velta7::copia_celle(dati, n, altro.dati, altro.n);
    return *this;
}

void VettoreInt::Dimensione(unsigned m) {
    velta7::ridimensiona_celle(dati, n, m, indefinito);
}

unsigned VettoreInt::Dimensione() const {
    return n;
}

int& VettoreInt::operator[](unsigned i) {
    velta7::verifica_indice(i, n, strVettDim0L, " (L), deve essere compreso tra 0 e ");
    return dati[i];
}

int VettoreInt::operator[](unsigned i) const {
    velta7::verifica_indice(i, n, strVettDim0R, " (R), deve essere compreso tra 0 e ");
    return dati[i];
}

std::ostream& operator<<(std::ostream& os, const VettoreInt& v) {
    velta7::stampa_vettore(os, v, indefinito);
    return os;
}

std::istream& operator>>(std::istream& is, VettoreInt&) {
    velta7::errore_lettura();
    return is;
}

// ---- MatriceInt -------------------------------------------------------------------

MatriceInt::MatriceInt() : righe(nullptr), nRighe(0), nColonne(0) {}

MatriceInt::MatriceInt(const MatriceInt& altro) : righe(nullptr), nRighe(0), nColonne(0) {
    velta7::avviso_copia(tipo_matrice);
    velta7::copia_matrice<VettoreInt>({righe, nRighe, nColonne}, altro.righe, altro.nRighe, altro.nColonne);
}

MatriceInt::~MatriceInt() {
    delete[] righe;
}

MatriceInt& MatriceInt::operator=(const MatriceInt& altro) {
    if (this != &altro)
        velta7::copia_matrice<VettoreInt>({righe, nRighe, nColonne}, altro.righe, altro.nRighe, altro.nColonne);
    return *this;
}

VettoreInt& MatriceInt::operator[](unsigned i) {
    velta7::verifica_riga(i, nRighe, "E Riferimento su MatriceInt di zero righe (L)",
                          "E Riferimento di Riga fuori della MatriceInt (L)");
    return righe[i];
}

VettoreInt MatriceInt::operator[](unsigned i) const {
    velta7::verifica_riga(i, nRighe, "E Riferimento su MatriceInt di zero righe (R)",
                          "E Riferimento di Riga fuori della MatriceInt (R)");
    return righe[i];
}

void MatriceInt::Dimensioni(unsigned r, unsigned c) {
    velta7::dimensioni_matrice<VettoreInt, int>({righe, nRighe, nColonne}, r, c);
}

void MatriceInt::NumeroRighe(unsigned r) {
    velta7::numero_righe_matrice<VettoreInt, int>({righe, nRighe, nColonne}, r);
}

void MatriceInt::NumeroColonne(unsigned k) {
    velta7::numero_colonne_matrice<VettoreInt, int>({righe, nRighe, nColonne}, k);
}

unsigned MatriceInt::NumeroRighe() const {
    return nRighe;
}

unsigned MatriceInt::NumeroColonne() const {
    return nColonne;
}

std::ostream& operator<<(std::ostream& os, const MatriceInt& m) {
    velta7::stampa_righe(os, m.righe, m.nRighe);
    return os;
}

std::istream& operator>>(std::istream& is, MatriceInt&) {
    velta7::errore_lettura();
    return is;
}
