// Routines of the matrix exercises: fill, sort and mean, shown on the console.
//
// Layer: programs/exercises. Relies on the containers of the teaching library.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"

// Writes m[0][0] up to m[n-1][n-1] on the console, separated by spaces. The caller passes its row
// count, so n = 3 writes three values.
void Diagonale(MatriceInt& m, int n) {
    for (int i = 0; i < n; ++i) std::cout << m[i][i] << ' ';
    std::cout << std::flush;
}

void RiempiMatrice(MatriceInt& m, int r, int c) {
    RiempiACaso(m, r, c);
    std::cout << m << '\n' << std::flush;
}

// Copies the cells into a flat vector in row order, with cell (i, j) at i * c + j, sorts it and
// copies it back. In a 2 x 3 matrix, cell (1, 2) goes to index 5.
void OrdinaMatrice(MatriceInt& m, int r, int c) {
    const int celle = Prodotto(r, c);
    VettoreInt t;
    t.Dimensione(celle);
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < c; ++j) t[Somma(Prodotto(i, c), j)] = m[i][j];
    // Pass i swaps in each later smaller value, so position i ends with the smallest of the rest
    // and the cells become ascending, row by row.
    for (int i = 0; i < celle; ++i)
        for (int j = i; j < celle; ++j)
            if (t[j] < t[i]) {
                const int scambio = t[i];
                t[i] = t[j];
                t[j] = scambio;
            }
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < c; ++j) m[i][j] = t[Somma(Prodotto(i, c), j)];
    std::cout << "La matrice ordinata e'" << '\n' << m << std::flush;
}

void MediaMatrice(MatriceInt& m, int r, int c) {
    const std::int64_t celle = std::int64_t{r} * c;
    // With no rows or no columns the sentence replaces a division by zero.
    if (celle == 0) {
        Console("La media di una matrice senza elementi non si puo' calcolare");
        return;
    }
    float somma = 0;
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < c; ++j) somma += m[i][j];
    // For 2 x 2 cells 1, 2, 3, 4, the sum 10 over 4 cells gives 2.5.
    const float media = somma / celle;
    std::cout << "La media di questa matrice e' " << media << std::flush;
}
