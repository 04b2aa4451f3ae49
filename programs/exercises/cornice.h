// The frame every window exercise shares: its text rows, prompts, random
// fills, value lists, and the console conventions.
//
// Layer: programs/exercises. Relies on the turtle and the containers of the
// teaching library.
#pragma once

#include "library/Tarta.h"
#include "library/velta7.h"

// Frame steps 2 and 3: hides the turtle's figure, then clears the page.
void NascondiEPulisci(Tartaruga& t);
// Lifts the pen, goes to (x, y) and puts the pen down again.
void Parti(Tartaruga& t, float x, float y);
// The text rows: their left margin, and how far apart they lie.
constexpr float margine_righe = -320;
constexpr float distanza_righe = 20;
// Text row k (1 = y 220, each further row one spacing lower) at the rows'
// margin; pen down after.
void Riga(Tartaruga& t, int k);
// Writes the prompt at the turtle and reads an integer with the turtle's line editor.
int Chiedi(Tartaruga& t, const char* prompt);
// Rows 1 and 2: asks for a with the first prompt, then for b with the second.
void ChiediDue(Tartaruga& t, const char* primo, const char* secondo, int& a, int& b);
// The prompt for a vector's size.
extern const char* const grandezza_vettore;
// Row 1: asks for the vector's size, sizes it and fills it at random; the size.
int ChiediVettore(Tartaruga& t, VettoreInt& v);
// rand() % 100 into the first n cells, in index order.
void RiempiACaso(VettoreInt& v, int n);
void RiempiACaso(MatriceInt& m, int righe, int colonne);
// The first n values, each followed by three blanks.
void Elenca(Tartaruga& t, VettoreInt& v, int n);

// Reads an integer from the console and the rest of its line; a failed read
// gives 0 and clears the stream, so later reads still work. The end of input
// ends the run as the window's key reads do (the console's end of input:
// notice, exit status 0).
int LeggiConsole();
// Writes console text and flushes it, so it shows before any box or wait.
void Console(const char* testo);

// Integer arithmetic that wraps modulo 2^32 instead of overflowing.
int Prodotto(int a, int b);
int Somma(int a, int b);
int Differenza(int a, int b);

// Written in place of a quotient whose divisor is 0.
extern const char* const divisione_per_zero;
