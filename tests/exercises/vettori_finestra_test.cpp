// The vector exercises of sub-menu 1 in process, on a headless window: what
// each writes in its rows, worked out in the test from the random numbers it
// will draw (the same seed, a turtle built first since its figure takes two
// random colours) and compared with the same texts written by a turtle of
// the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "programs/exercises/esercizi.h"
#include "tests/exercises/scritte.h"
#include "tests/turtle/sonda.h"

namespace {

using scritte::Testo;
using Valori = std::vector<int>;

// Text row k of the exercises.
Testo riga(int k, std::string testo) { return {-320, 240.0f - 20 * k, std::move(testo)}; }

// The values each followed by three blanks.
std::string lista(const Valori& v) {
    std::string s;
    for (int x : v) s += std::to_string(x) + "   ";
    return s;
}

std::string reale(double x) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%g", x);
    return testo;
}

struct Caso {
    const char* nome;
    void (*esercizio)();
    int n;
    int meno;  // subtracted from each rand() % 100: 50 for the vector with negatives
    bool due;  // two vectors, A then B
    // The size typed, then (for main5) the value asked: the first cell.
    bool chiede_valore;
    std::function<std::vector<Testo>(const Valori& a, const Valori& b)> righe;
};

const std::vector<Caso>& casi() {
    static const std::vector<Caso> tutti = {
        {"main2", main2, 6, 0, false, false,
         [](const Valori& a, const Valori&) {
             std::size_t pos = 0;
             for (std::size_t i = 1; i < a.size(); ++i)
                 if (a[i] > a[pos]) pos = i;
             return std::vector<Testo>{
                 {-300, 150, lista(a)},
                 {-320, 180, "L'elemento piu' grande si trova nella posizione:" + std::to_string(pos)}};
         }},
        {"main3", main3, 7, 0, false, false,
         [](const Valori& a, const Valori&) {
             float somma = 0;
             for (int x : a) somma += static_cast<float>(x);
             const double media = somma / static_cast<float>(a.size());
             return std::vector<Testo>{riga(2, lista(a)),
                                       riga(3, "La media all'interno del vettore \x8a:" + reale(media))};
         }},
        {"main4", main4, 5, 0, false, false,
         [](const Valori& a, const Valori&) {
             const Valori rovescio(a.rbegin(), a.rend());
             return std::vector<Testo>{riga(2, "Il vettore originale \x8a"), riga(3, lista(a)),
                                       riga(4, "Il vettore invertito \x8a:"), riga(5, lista(rovescio))};
         }},
        {"main5", main5, 12, 0, false, true,
         [](const Valori& a, const Valori&) {
             int volte = 0;
             for (int x : a) volte += x == a[0];
             return std::vector<Testo>{riga(2, lista(a)),
                                       riga(4, "IL numero di elementi presenti \x8a: " + std::to_string(volte))};
         }},
        {"main6", main6, 9, 0, false, false,
         [](const Valori& a, const Valori&) {
             int corrente = 1, migliore = 1;
             for (std::size_t i = 0; i + 1 < a.size(); ++i) {
                 corrente = a[i] < a[i + 1] ? corrente + 1 : 1;
                 migliore = std::max(migliore, corrente);
             }
             return std::vector<Testo>{riga(2, lista(a)), riga(3, "La sequenza piu'lunga di elementi consecutivi e': " +
                                                                      std::to_string(migliore))};
         }},
        {"main7", main7, 10, 0, true, false,
         [](const Valori& a, const Valori& b) {
             std::string comuni;
             for (int x : a)
                 for (int y : b)
                     if (x == y) comuni += std::to_string(x) + "   ";
             return std::vector<Testo>{riga(2, "I due vettori sono:"), riga(3, lista(a)), riga(4, lista(b)),
                                       riga(5, "Gli elementi comuni ai due vettori sono: " + comuni)};
         }},
        {"main46", main46, 9, 50, false, false,
         [](const Valori& a, const Valori&) {
             int pos = 0, neg = 0;
             for (int x : a) pos += x > 0, neg += x < 0;
             return std::vector<Testo>{
                 riga(2, lista(a)),
                 riga(3, "Gli elementi positivi all'interno del vettore sono: " + std::to_string(pos)),
                 riga(4, "Gli elementi negativi all'interno del vettore sono: " + std::to_string(neg))};
         }},
        {"main47", main47, 7, 0, false, false,
         [](const Valori& a, const Valori&) {
             std::string dispari;
             for (int x : a) dispari += (x % 2 != 0 ? std::to_string(x) : "") + ",";
             return std::vector<Testo>{riga(2, lista(a)),
                                       riga(3, "Gli elementi dispari presenti in questo vettore sono " + dispari)};
         }},
    };
    return tutti;
}

// The values a case will draw from a seed.
void valori(const Caso& c, unsigned seme, Valori& a, Valori& b) {
    std::srand(seme);
    { Tartaruga come_la_sua(800, 600); }
    a.clear();
    b.clear();
    for (int i = 0; i < c.n; ++i) a.push_back(std::rand() % 100 - c.meno);
    if (c.due)
        for (int i = 0; i < c.n; ++i) b.push_back(std::rand() % 100);
}

// Whether the two vectors share a value held twice in one of them: then it
// is written once for each matching pair.
bool comune_ripetuto(const Valori& a, const Valori& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (a[i] == b[j])
                for (std::size_t k = 0; k < a.size(); ++k)
                    if (k != i && a[k] == a[i]) return true;
    return false;
}

TEST(VectorExercisesInTheWindow, EachWritesItsTextsAndValues) {
    const ColoreRGB fondo(100, 100, 100);
    for (const Caso& c : casi()) {
        SCOPED_TRACE(c.nome);
        Tartaruga menu(800, 600);  // holds the window open, as the menu turtle does
        menu.Hide();
        unsigned seme = 1;
        Valori a, b;
        // For main7, a seed that gives Stopt a repeated pair to write.
        for (;; ++seme) {
            valori(c, seme, a, b);
            if (!c.due || comune_ripetuto(a, b)) break;
        }
        prova::digita(std::to_string(c.n) + "\n");
        if (c.chiede_valore) prova::digita(std::to_string(a[0]) + "\n");
        std::srand(seme);
        c.esercizio();
        const test_support::Image finestra = scritte::Finestra();
        for (const Testo& t : c.righe(a, b)) {
            EXPECT_TRUE(scritte::Mostra(finestra, fondo, Bianco, t));
        }
    }
}

}  // namespace
