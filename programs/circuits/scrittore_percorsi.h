// ScrittorePercorsi: the circuit lines of one search, gathered in one block
// and handed to the stream in large pieces.
//
// Layer: programs/circuits. Relies on the node symbols.
// Each line is "\n<numero> percorso H => A" and the symbols of the nodes
// chosen at levels N down to 1, the same bytes as Rotelline::DisplayPercorso;
// the number runs 1, 2, 3, ... as the lines are written. The line is kept
// ready: the search sets a level's symbol when it chooses the level's node,
// and a line costs one copy. Memory is fixed at construction.
#pragma once

#include <cstddef>
#include <cstring>
#include <ostream>
#include <vector>

// The fixed text of every circuit line, between its number and its symbols.
inline constexpr char kTestoPercorso[] = " percorso H => A";

class ScrittorePercorsi {
public:
    // For N levels (0 to 127).
    explicit ScrittorePercorsi(int n);
    ScrittorePercorsi(const ScrittorePercorsi&) = delete;
    ScrittorePercorsi& operator=(const ScrittorePercorsi&) = delete;

    // Starts the lines of a search on `out` from number 1.
    void Inizia(std::ostream& out);
    // The node chosen at `livello` (1..N).
    void Scegli(int livello, signed char nodo) {
        riga_[fineRiga_ - livello] = simboli_[static_cast<unsigned char>(nodo)];
    }
    // Adds the line of the next circuit, with the nodes chosen so far.
    void Scrivi() {
        if (static_cast<std::size_t>(fineBlocco_ - libero_) < rigaMassima_) Svuota();
        AvanzaNumero();
        const std::size_t lunghezza = fineRiga_ - inizioRiga_;
        std::memcpy(libero_, riga_.data() + inizioRiga_, lunghezza);
        libero_ += lunghezza;
    }
    // Hands the lines gathered so far to the stream.
    void Svuota();

private:
    // Adds one to the decimal number that ends where the fixed text begins.
    void AvanzaNumero();

    std::vector<char> simboli_;   // symbol of each node number 0..255 (signed values as bytes)
    std::vector<char> riga_;      // "\n", number, " percorso H => A", symbols of levels N..1
    std::size_t inizioRiga_ = 0;  // where the line begins (its "\n")
    std::size_t fineNumero_ = 0;  // one past the number's last digit
    std::size_t fineRiga_ = 0;    // one past the symbol of level 1
    std::size_t rigaMassima_ = 0;
    std::vector<char> blocco_;
    char* libero_ = nullptr;
    char* fineBlocco_ = nullptr;
    std::ostream* out_ = nullptr;
};
