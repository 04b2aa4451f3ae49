// Bounds-checked containers of int: VettoreInt and MatriceInt.
//
// Layer: library (core module). Relies on the register: a bad index, an
// access to an empty container or reading one with >> is an error that ends
// the run; a copy by value is a warning. Cells never assigned hold the
// undefined marker -2147483647, printed as "?". Every VettoreInt (matrix rows
// included) counts in OggettiGenerati while it lives.
#pragma once

#include <iosfwd>

class VettoreInt {
public:
    // No cells.
    VettoreInt();
    // Records the copy warning, then copies every cell.
    VettoreInt(const VettoreInt& altro);
    ~VettoreInt();
    // Copies every cell; no warning.
    VettoreInt& operator=(const VettoreInt& altro);

    // Resizes to `m` cells; kept cells keep their values, new ones are undefined.
    void Dimensione(unsigned m);
    // The number of cells.
    unsigned Dimensione() const;

    // The cell at `i`, after the index test (texts marked "(L)").
    int& operator[](unsigned i);
    // The value at `i`, after the index test (texts marked "(R)").
    int operator[](unsigned i) const;

private:
    int* dati;   // exactly n cells; null when n is 0
    unsigned n;  // number of cells
};

// A line break, then each cell followed by " \t" ("?" when undefined).
std::ostream& operator<<(std::ostream& os, const VettoreInt& v);
// Always an error: a container is read cell by cell, in a loop.
std::istream& operator>>(std::istream& is, VettoreInt& v);

class MatriceInt {
public:
    // No rows, no columns.
    MatriceInt();
    // Records the copy warning, then copies the counts and every row.
    MatriceInt(const MatriceInt& altro);
    ~MatriceInt();
    // Copies the counts and every row; no warning.
    MatriceInt& operator=(const MatriceInt& altro);

    // Row `i`, after the row test; its cells are reached through its own test.
    VettoreInt& operator[](unsigned i);
    // A copy of row `i` (recorded as a copy by value), after the row test.
    VettoreInt operator[](unsigned i) const;

    // Sets both sizes; cells both sizes share keep their values.
    void Dimensioni(unsigned righe, unsigned colonne);
    // Sets the row count; new rows hold NumeroColonne() undefined cells.
    void NumeroRighe(unsigned righe);
    // Sets the column count of every row.
    void NumeroColonne(unsigned colonne);
    unsigned NumeroRighe() const;
    unsigned NumeroColonne() const;

private:
    friend std::ostream& operator<<(std::ostream& os, const MatriceInt& m);

    VettoreInt* righe;  // nRighe rows; null when there are none
    unsigned nRighe;
    unsigned nColonne;
};

// A line break, then each row as a vector followed by a line break.
std::ostream& operator<<(std::ostream& os, const MatriceInt& m);
// Always an error, as for vectors.
std::istream& operator>>(std::istream& is, MatriceInt& m);
