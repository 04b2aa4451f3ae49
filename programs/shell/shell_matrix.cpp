// Fill and search of integer matrices whose cells never decrease row after row.
//
// Layer: programs/shell. Relies on MatriceInt of the teaching library.
//
// Cells are reached only through the checked index operators, so counts
// larger than the matrix end the run with the matrix's index error.
#include <cstdlib>

#include "programs/shell/shell.h"

void RiempiMatriceOrdinata(MatriceInt& m, int righe, int colonne) {
    int v = std::rand() % 10;
    for (int i = 0; i < righe; ++i)
        for (int j = 0; j < colonne; ++j) {
            m[i][j] = v + std::rand() % 10;
            v = m[i][j];
        }
}

bool ElementoInMatrice(MatriceInt& m, int righe, int colonne, int valore) {
    if (m[0][0] > valore) return false;
    if (m[righe - 1][colonne - 1] < valore) return false;
    for (int i = 0; i < righe; ++i)
        if (m[i][colonne - 1] >= valore) return ElementoInRiga2(m, i, colonne, valore);
    return false;
}

bool ElementoInRiga(MatriceInt& m, int riga, int colonne, int valore) {
    for (int j = 0; j < colonne; ++j) {
        if (m[riga][j] == valore) return true;
        if (m[riga][j] > valore) return false;
    }
    return false;
}

bool ElementoInRiga2(MatriceInt& m, int riga, int colonne, int valore) {
    int lo = 0;
    int hi = colonne - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (m[riga][mid] == valore) return true;
        if (m[riga][mid] > valore)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return false;
}
