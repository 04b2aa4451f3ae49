// The games of sub-menu 4: the pieces the game entries are made of, apart so
// that they can be driven one by one.
//
// Layer: programs/exercises. Relies on the turtle, the key readers and the
// stopwatch of the teaching library.
#pragma once

#include <vector>

#include "library/Tarta.h"
#include "library/velta7.h"

// ---- Trail game (scia.cpp) -----------------------------------------------------
// The key loop of the two players; returns 0 when one of them has lost.
int GIOCO(Tartaruga& giocatore1, Tartaruga& giocatore2);
// Moves the running turtle 2 units on without drawing and gives the packed
// colour under it; -1 (a hit) once it stands outside the drawing area.
int colTar(Tartaruga& t);

// ---- Colouring race (corsa.cpp, etichetta_tempo.cpp, conta.cpp) -------------------
// The race's time label, written by a hidden turtle of its own from (x, y),
// near the top-left corner of the drawing area unless told otherwise. It
// stands over the racing turtles' discs without taking their place: what the
// race paints in the label's rows while it is shown is kept as the page under
// it, and the label's end puts that page back, so that the final count finds
// what it would find without the label.
class EtichettaTempo {
public:
    EtichettaTempo(Tartaruga& verde, Tartaruga& rossa, float x = -390, float y = 270);
    ~EtichettaTempo();
    EtichettaTempo(const EtichettaTempo&) = delete;
    EtichettaTempo& operator=(const EtichettaTempo&) = delete;

    // Writes a stopwatch reading in seconds where the label's pen stands.
    void Lettura(float tempo);
    // Back to the label's start, then "tempo: ".
    void DaCapo();

private:
    template <class Scrittura>
    void Scrivi(Scrittura scrittura);
    void Leggi(std::vector<int>& pixel) const;
    void Ricorda();
    void AlzaFigure();
    void PosaFigure();

    Tartaruga& verde_;
    Tartaruga& rossa_;
    Tartaruga penna_;
    float x_, y_;
    int alto_ = 0, righe_ = 0, larghezza_ = 0;  // the label's rows, the whole width
    std::vector<int> sotto_;                    // the page under the label
    std::vector<int> mostrata_;                 // the rows as the label left them
    std::vector<int> ora_;                      // the rows as they are now
};

// The race itself: both turtles move and paint on their own for `secondi` + 1
// seconds, steered by the keys.
void gioco(Tartaruga& verde, Tartaruga& rossa, int secondi);
// One pass of the race: the time label shows `tempo` (seconds), each turtle
// bounces back if it is out of the drawing area, moves on and paints a disc.
void PassataCorsa(Tartaruga& verde, Tartaruga& rossa, EtichettaTempo& etichetta, float tempo);
// Counts the red and green pixels of the drawing area: 'v' more green, 'r'
// more red, 'p' a tie. Probes every logical point: about half a million.
char fine();
