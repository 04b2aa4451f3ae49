// The games of sub-menu 4: the pieces the game entries are made of, apart so
// that they can be driven one by one.
//
// Layer: programs/exercises. Relies on the turtle, the key readers and the
// stopwatch of the teaching library.
#pragma once

#include "library/Tarta.h"
#include "library/velta7.h"

// ---- Trail game (scia.cpp) -----------------------------------------------------
// The key loop of the two players; returns 0 when one of them has lost.
int GIOCO(Tartaruga& giocatore1, Tartaruga& giocatore2);
// Moves the running turtle 2 units on without drawing and gives the packed
// colour under it; -1 (a hit) once it stands outside the drawing area.
int colTar(Tartaruga& t);

// ---- Colouring race (corsa.cpp, conta.cpp) ---------------------------------------
// The race itself: both turtles move and paint on their own for `secondi` + 1
// seconds, steered by the keys.
void gioco(Tartaruga& verde, Tartaruga& rossa, int secondi);
// One pass of the race: the time label shows `tempo` (seconds), each turtle
// bounces back if it is out of the drawing area, moves on and paints a disc.
void PassataCorsa(Tartaruga& verde, Tartaruga& rossa, Tartaruga& etichetta, float tempo);
// Counts the red and green pixels of the drawing area: 'v' more green, 'r'
// more red, 'p' a tie. Probes every logical point: about half a million.
char fine();

// Where a text written by `t` fits whole inside the drawing area, as close as
// possible to the turtle: the logical point to write it from.
void PuntoPerTesto(Tartaruga& t, const char* testo, float& x, float& y);
