// Bounds-checked containers of float (see containers_float.h).
//
// Layer: library (core module). The algorithms are those shared with the
// float containers (contenitori_comuni.h); this file gives the cell type, the
// marker and the texts.
#include "library/velta7/containers_float.h"

#include <istream>
#include <ostream>

#include "library/velta7/ERRORE.h"
#include "library/velta7/contenitori_comuni.h"

namespace {

constexpr float indefinito = -2147483648.0f;

const char* const tipo_vettore = "\n Oggetto interessato di tipo VettoreFloat";
const char* const tipo_matrice = "\n Oggetto interessato di tipo MatriceFloat";
const char* const vettore_vuoto = "E Riferimento su VettoreFloat di dimensione zero ";
const char* const coda_indice = ", deve essere compreso tra 0 e ";

}  // namespace

// ---- VettoreFloat -------------------------------------------------------------------

VettoreFloat::VettoreFloat() : dati(nullptr), n(0) {
    ++OggettiGenerati;
}

VettoreFloat::VettoreFloat(const VettoreFloat& altro) : dati(nullptr), n(0) {
    ++OggettiGenerati;
    velta7::avviso_copia(tipo_vettore);
    velta7::copia_celle(dati, n, altro.dati, altro.n);
}

VettoreFloat::~VettoreFloat() {
    delete[] dati;
    --OggettiGenerati;
}

VettoreFloat& VettoreFloat::operator=(const VettoreFloat& altro) {
    if (this != &altro) velta7::copia_celle(dati, n, altro.dati, altro.n);
    return *this;
}

void VettoreFloat::Dimensione(unsigned m) {
    velta7::ridimensiona_celle(dati, n, m, indefinito);
}

unsigned VettoreFloat::Dimensione() const {
    return n;
}

float& VettoreFloat::operator[](unsigned i) {
    velta7::verifica_indice(i, n, vettore_vuoto, coda_indice);
    return dati[i];
}

float VettoreFloat::operator[](unsigned i) const {
    velta7::verifica_indice(i, n, vettore_vuoto, coda_indice);
    return dati[i];
}

std::ostream& operator<<(std::ostream& os, const VettoreFloat& v) {
    velta7::stampa_vettore(os, v, indefinito);
    return os;
}

std::istream& operator>>(std::istream& is, VettoreFloat&) {
    velta7::errore_lettura();
    return is;
}

// ---- MatriceFloat -------------------------------------------------------------------

MatriceFloat::MatriceFloat() : righe(nullptr), nRighe(0), nColonne(0) {}

MatriceFloat::MatriceFloat(const MatriceFloat& altro) : righe(nullptr), nRighe(0), nColonne(0) {
    velta7::avviso_copia(tipo_matrice);
    velta7::copia_matrice<VettoreFloat>({righe, nRighe, nColonne}, altro.righe, altro.nRighe, altro.nColonne);
}

MatriceFloat::~MatriceFloat() {
    delete[] righe;
}

MatriceFloat& MatriceFloat::operator=(const MatriceFloat& altro) {
    if (this != &altro)
        velta7::copia_matrice<VettoreFloat>({righe, nRighe, nColonne}, altro.righe, altro.nRighe, altro.nColonne);
    return *this;
}

VettoreFloat& MatriceFloat::operator[](unsigned i) {
    velta7::verifica_riga(i, nRighe, "E Riferimento su Matrice di zero righe ",
                          "E Riferimento di Riga fuori della Matrice ");
    return righe[i];
}

VettoreFloat MatriceFloat::operator[](unsigned i) const {
    velta7::verifica_riga(i, nRighe, "E Riferimento su MatriceFloat di zero righe ",
                          "E Riferimento di Riga fuori della MatriceFloat ");
    return righe[i];
}

void MatriceFloat::Dimensioni(unsigned r, unsigned c) {
    velta7::dimensioni_matrice<VettoreFloat, float>({righe, nRighe, nColonne}, r, c);
}

void MatriceFloat::NumeroRighe(unsigned r) {
    velta7::numero_righe_matrice<VettoreFloat, float>({righe, nRighe, nColonne}, r);
}

void MatriceFloat::NumeroColonne(unsigned k) {
    velta7::numero_colonne_matrice<VettoreFloat, float>({righe, nRighe, nColonne}, k);
}

unsigned MatriceFloat::NumeroRighe() const {
    return nRighe;
}

unsigned MatriceFloat::NumeroColonne() const {
    return nColonne;
}

std::ostream& operator<<(std::ostream& os, const MatriceFloat& m) {
    velta7::stampa_righe(os, m.righe, m.nRighe);
    return os;
}

std::istream& operator>>(std::istream& is, MatriceFloat&) {
    velta7::errore_lettura();
    return is;
}
