// Bounds-checked containers of float: VettoreFloat and MatriceFloat.
//
// Layer: library (core module). Relies on the register: a bad index, an
// access to an empty container or reading one with >> is an error that ends
// the run; a copy by value is a warning. Cells never assigned hold the
// undefined marker -2147483648.0, printed as "?". Every VettoreFloat (matrix rows
// included) counts in OggettiGenerati while it lives.
#pragma once

#include <iosfwd>

class VettoreFloat {
public:
    // No cells.
    VettoreFloat();
    // Records the copy warning, then copies every cell.
    VettoreFloat(const VettoreFloat& altro);
    ~VettoreFloat();
    // Copies every cell; no warning.
    VettoreFloat& operator=(const VettoreFloat& altro);

    // Resizes to `m` cells; kept cells keep their values, new ones are undefined.
    void Dimensione(unsigned m);
    // The number of cells.
    unsigned Dimensione() const;

    // The cell at `i`, after the index test (writable access).
    float& operator[](unsigned i);
    // The value at `i`, after the index test (read-only access).
    float operator[](unsigned i) const;

private:
    float* dati;   // exactly n cells; null when n is 0
    unsigned n;  // number of cells
};

// A line break, then each cell followed by " \t" ("?" when undefined).
std::ostream& operator<<(std::ostream& os, const VettoreFloat& v);
// Always an error: a container is read cell by cell, in a loop.
std::istream& operator>>(std::istream& is, VettoreFloat& v);

class MatriceFloat {
public:
    // No rows, no columns.
    MatriceFloat();
    // Records the copy warning, then copies the counts and every row.
    MatriceFloat(const MatriceFloat& altro);
    ~MatriceFloat();
    // Copies the counts and every row; no warning.
    MatriceFloat& operator=(const MatriceFloat& altro);

    // Row `i`, after the row test; its cells are reached through its own test.
    VettoreFloat& operator[](unsigned i);
    // A copy of row `i` (recorded as a copy by value), after the row test.
    VettoreFloat operator[](unsigned i) const;

    // Sets both sizes; cells both sizes share keep their values.
    void Dimensioni(unsigned righe, unsigned colonne);
    // Sets the row count; new rows hold NumeroColonne() undefined cells.
    void NumeroRighe(unsigned righe);
    // Sets the column count of every row.
    void NumeroColonne(unsigned colonne);
    unsigned NumeroRighe() const;
    unsigned NumeroColonne() const;

private:
    friend std::ostream& operator<<(std::ostream& os, const MatriceFloat& m);

    VettoreFloat* righe;  // nRighe rows; null when there are none
    unsigned nRighe;
    unsigned nColonne;
};

// A line break, then each row as a vector followed by a line break.
std::ostream& operator<<(std::ostream& os, const MatriceFloat& m);
// Always an error, as for vectors.
std::istream& operator>>(std::istream& is, MatriceFloat& m);
