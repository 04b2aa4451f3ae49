// The common exercise frame and the console conventions.
//
// Layer: programs/exercises. Relies on the turtle and the containers of the
// teaching library, on the standard streams for the console, and on the
// platform console for the end of its input.
#include "programs/exercises/cornice.h"

#include <cstdint>
#include <iostream>
#include <limits>

#include "platform/console/console.h"

void NascondiEPulisci(Tartaruga& t) {
    t.Hide();
    t.ClearScreen(Trasparente);
}

void Parti(Tartaruga& t, float x, float y) {
    t.Su();
    t.Vai(x, y);
    t.Giu();
}

void Riga(Tartaruga& t, int k) { Parti(t, margine_righe, 240 - distanza_righe * static_cast<float>(k)); }

int Chiedi(Tartaruga& t, const char* prompt) {
    int n = 0;
    t << prompt;
    t >> n;
    return n;
}

void ChiediDue(Tartaruga& t, const char* primo, const char* secondo, int& a, int& b) {
    Riga(t, 1);
    a = Chiedi(t, primo);
    Riga(t, 2);
    b = Chiedi(t, secondo);
}

const char* const grandezza_vettore = "Inserisci la grandezza del vettore ";

int ChiediVettore(Tartaruga& t, VettoreInt& v) {
    Riga(t, 1);
    const int n = Chiedi(t, grandezza_vettore);
    v.Dimensione(n);
    RiempiACaso(v, n);
    return n;
}

void RiempiACaso(VettoreInt& v, int n) {
    for (int i = 0; i < n; ++i) v[i] = std::rand() % 100;
}

void RiempiACaso(MatriceInt& m, int righe, int colonne) {
    for (int i = 0; i < righe; ++i)
        for (int j = 0; j < colonne; ++j) m[i][j] = std::rand() % 100;
}

void Elenca(Tartaruga& t, VettoreInt& v, int n) {
    for (int i = 0; i < n; ++i) t << v[i] << "   ";
}

int LeggiConsole() {
    int n = 0;
    if (!(std::cin >> n)) {
        // The end of the console's input ends the run, as at a prompt in the
        // window: no later read could be answered.
        if (std::cin.eof()) platform::end_of_input_exit();
        n = 0;
        std::cin.clear();
    }
    // The rest of the typed line, its Enter included, belongs to this reply;
    // after the end of input there is no rest, and nothing is read.
    if (!std::cin.eof()) std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return n;
}

void Console(const char* testo) { std::cout << testo << std::flush; }

int Prodotto(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b)); }

int Somma(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }

int Differenza(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)); }

const char* const divisione_per_zero = "non calcolabile: divisione per zero";
