// The exercises program: menus, closing credits, and the exercises.
//
// Layer: programs/exercises. Everything is shown and read through turtles of
// the teaching library; a few exercises use the console.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "library/Tarta.h"
#include "library/velta7.h"
#include "programs/exercises/esatto.h"

// ---- Menus and credits (menu.cpp, fine.cpp) --------------------------------------
void Menu0(Tartaruga& t);  // main menu loop; returns after the credits
void menu1(Tartaruga& t);  // vectors and matrices
void menu2(Tartaruga& t);  // arithmetic
void menu3(Tartaruga& t);  // turtle drawings
void menu4(Tartaruga& t);  // games
void menu5(Tartaruga& t);  // combinatorics
void Fine(Tartaruga& t);   // closing credits

// ---- Vector and matrix exercises (esercizi_vettori.cpp, esercizi_matrici.cpp) ----
void main1();   // sort a vector
void main2();   // position of the largest element
void main3();   // mean of a vector
void main4();   // reverse a vector
void main5();   // how often a value occurs
void main6();   // longest increasing run
void main7();   // elements common to two vectors
void main25();  // search in the sorted vector
void main30();  // create a matrix
void main31();  // main diagonal of a square matrix
void main38();  // vector without repeated values (console)
void main42();  // sort a matrix
void main44();  // mean of a matrix
void main46();  // positive and negative elements
void main47();  // odd elements

// ---- Turtle drawings (disegni.cpp) -----------------------------------------------
void main11();  // polygon of n sides read from the user
void main13();  // square with a square at each corner
void main15();  // warning sign: sides 50 and 100, 120-degree turns
void main16();  // circle of 360 unit steps
void main17();  // seven-pointed star
void main18();  // 21-pointed star
void main19();  // band of 20 motifs
void main20();  // 24 squares, each turned 3 degrees
void main21();  // rosette
void main22();  // staircase of 42 steps
void main26();  // bar chart of a shuffled vector, then sorted
void main35();  // ten stars at random places
void main36();  // triangle with triangles at its corners
void main37();  // closed figure of small and large squares
void main39();  // 13 turning, shrinking squares
void main45();  // square and the same square turned 45 degrees
void main52();  // square spiral

// ---- Games (dadi.cpp, scia.cpp, corsa.cpp) ----------------------------------------
void main12();  // guess the sum of two dice
void main40();  // trail game for two players
void main43();  // colouring race for two players

// ---- Routines of the vector and matrix exercises (vettori.cpp, matrici.cpp) ------
void RiordinaVettore(VettoreInt& v, int n);                     // ascending, neighbour exchanges
int TrovaPosMax(VettoreInt& v, int n);                          // first index of the largest
double MediaElementiVettore(VettoreInt& v, int n);              // float sum over n
void RovesciaVettore(VettoreInt& v, int n);                     // reverse in place
int ElementiComuni(VettoreInt& v, int n, int x);                // cells equal to x
int SeqPiuLungaConsecutiva(VettoreInt& v, int n);               // longest strictly increasing run
void Stopt(VettoreInt& a, VettoreInt& b, Tartaruga& t, int n);  // every matching pair's value
bool RicercaDicotomica(int x, int lo, int hi, VettoreInt& v);   // halving search of v[lo..hi]
void Diagonale(MatriceInt& m, int n);                           // m[i][i] on the console
bool CreaVettSenzaDoppi(int n, VettoreInt& v);                  // n rising values in v; false past INT_MAX
void RiempiMatrice(MatriceInt& m, int r, int c);                // random cells, then the console
void OrdinaMatrice(MatriceInt& m, int r, int c);                // sorted in reading order, then the console
void MediaMatrice(MatriceInt& m, int r, int c);                 // the mean on the console
void RiempiConNegativi(Tartaruga& t, VettoreInt& v, int n);     // -50..49, listed on row 2
void PosNeg(VettoreInt& v, int n, int& pos, int& neg);          // adds the counts
void ElementiDispari(Tartaruga& t, VettoreInt& v, int n);       // odd cells, a comma after each cell

// ---- Arithmetic exercises (esercizi_aritmetica.cpp) ------------------------------
void main8();   // decimal to binary
void main9();   // sum of a range
void main10();  // even or odd
void main23();  // product by repeated addition
void main24();  // sum
void main27();  // difference
void main28();  // real quotient
void main29();  // centre of a circle

// ---- Routines of the arithmetic exercises (aritmetica.cpp) -------------------------
std::string CifreBinarie(int n);             // least significant first; a negative: its magnitude's, then "-"
std::int64_t SommaIntervallo(int a, int b);  // a + (a + 1) + ... + b, exact; 0 when a > b

// ---- Combinatorics exercises (esercizi_combinatoria.cpp) -------------------------
void main32();  // simple arrangements
void main33();  // arrangements with repetition
void main34();  // simple permutations
void main48();  // simple combinations
void main49();  // binomial coefficient
void main50();  // permutations with repetition (counts from the console)
void main51();  // circular permutations

// ---- Counts of the combinatorics exercises (combinatoria.cpp), exact ------------
// Empty where the true count lies beyond 64 bits (or, for the reals, beyond the
// largest float).
Esatto DisposizioniSemplici(int n, int k);  // n (n - 1) ... (n - k + 1); 1 when k <= 0
Esatto DispRip(int n, int k);               // n to the power k; 1 when k <= 0
Esatto PermSemp(std::int64_t n);            // n!; 1 when n <= 0
// DisposizioniSemplici(n, k) / PermSemp(k), the integer quotient as a float.
std::optional<float> CombinazioniSemplici(int n, int k);
// PermSemp(n) / (PermSemp(k) PermSemp(n - k)), the integer quotient as a float.
std::optional<float> CoefficienteBinomiale(int n, int k);
// Reads counts up to a 0, a count that does not convert (the stream is then
// cleared, and that count's line dropped) or the end of input (the stream is
// then left failed at its end), and hands each count before it to `conta`.
void LeggiRipetizioni(std::istream& in, const std::function<void(int)>& conta);

// The divisor of the permutations with repetition of n elements, the product
// of the counts' factorials, as the counts come: in memory that does not grow
// with their number. It keeps how many times each count above 1 came, and
// nothing once the divisor is known to exceed n!.
class ProdottoFattoriali {
public:
    explicit ProdottoFattoriali(int n);  // n below 1 counts as 1
    // The product times PermSemp(r).
    void Moltiplica(int r);
    // PermSemp(n) over the product, the integer quotient; not worked out
    // where the products are too long and it may fit.
    Calcolo Quoziente() const;

private:
    std::int64_t elementi;
    long double log_dividendo;                          // ln n!
    long double log_distinti = 0;                       // the sum of ln r! over the distinct counts r above 1
    bool nullo = false;                                 // the divisor exceeds n!: the quotient is 0
    std::map<std::uint32_t, std::uint64_t> per_valore;  // each count above 1 -> how many times it came
};
