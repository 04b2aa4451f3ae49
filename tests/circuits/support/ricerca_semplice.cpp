// Test support for circuits: the straightforward wheel search, a stream that
// discards its output, and tables built from rows of marks.
//
// Layer: tests and benchmarks of circuits. Relies on the circuits core.
#include "tests/circuits/support/ricerca_semplice.h"

#include <cstdlib>
#include <cstring>

#include "programs/circuits/grafo_casuale.h"
#include "programs/circuits/maglia.h"
#include "programs/circuits/terminale.h"

// Level 1 is fixed to node 1. Each higher level holds a zero-terminated string of candidate nodes,
// taken from the predecessor list of the choice one level below, and its first entry is the
// current choice. The path is built backwards and printed from level n down to 1.
int PercorsiCircolariHSemplice(int n, signed char** righe, std::ostream& out) {
    // A table with no nodes has no circuit and produces no output.
    if (n < 1) return 0;
    // Rows of n + 1 bytes leave room for up to n - 1 candidates and the terminating 0.
    std::vector<std::vector<signed char>> ruote(n + 1, std::vector<signed char>(n + 1, 0));
    std::vector<std::vector<signed char>> predecessori(n + 1);
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= n; ++k) {
            // A nonzero cell righe[k - 1][j - 1] is the arc k -> j, so k is a predecessor of j.
            // Self arcs are left out, and the trailing 0 lets strlen and strchr treat each list as
            // a string.
            if (k != j && righe[k - 1][j - 1] != 0) predecessori[j].push_back(static_cast<signed char>(k));
        }
        predecessori[j].push_back(0);
    }
    // Checks whether a node is already the choice of any level from 1 up to livelli.
    auto usato = [&](signed char nodo, int livelli) {
        for (int l = 1; l <= livelli; ++l) {
            if (ruote[l][0] == nodo) return true;
        }
        return false;
    };
    // Moving strlen bytes down from ruota + 1 shifts the remaining candidates and the terminating
    // 0 one place left, which drops the current choice.
    auto togliPrimo = [&](int l) {
        signed char* ruota = ruote[l].data();
        std::memmove(ruota, ruota + 1, std::strlen(reinterpret_cast<char*>(ruota)));
    };

    ruote[1][0] = 1;
    ruote[1][1] = 0;
    int i = 2;
    bool fresco = true;
    int circuiti = 0;
    for (;;) {
        if (i <= n) {
            // A level reached for the first time copies the predecessors of the choice below it; a
            // level being retried scans what is left of its own string.
            const signed char* sorgente = fresco ? predecessori[ruote[i - 1][0]].data() : ruote[i].data();
            int k = 0;
            while (sorgente[k] != 0 && usato(sorgente[k], i - 1)) ++k;
            // The first candidate not already on the path becomes the choice, and the candidates
            // after it are copied along with their terminator.
            if (sorgente[k] != 0) {
                std::memmove(ruote[i].data(), sorgente + k,
                             std::strlen(reinterpret_cast<const char*>(sorgente + k)) + 1);
                ++i;
                fresco = true;
                continue;
            }
            fresco = false;
            // Falling back to level 1 means every choice has been tried, and the search ends.
            if (--i == 1) return circuiti;
            togliPrimo(i);
            continue;
        }
        const signed char* lista = predecessori[ruote[n][0]].data();
        // The path closes only if node 1 is a predecessor of the level-n choice, meaning the arc 1
        // -> that node exists.
        if (std::strchr(reinterpret_cast<const char*>(lista), 1) != nullptr) {
            out << '\n' << ++circuiti << " percorso H => A";
            for (int l = n; l >= 1; --l) out << SimboloNodo(ruote[l][0]);
        }
        // Level n is not retried: only one node is left unused there, so any other candidate at
        // that level would already be on the path.
        int l = n - 1;
        while (l >= 2 && std::strlen(reinterpret_cast<const char*>(ruote[l].data())) <= 1) --l;
        // No level from 2 to n - 1 has a candidate left beyond its current choice, so the search
        // is finished.
        if (l < 2) return circuiti;
        togliPrimo(l);
        i = l;
        fresco = false;
    }
}

// Nodes 1..n are inserted before any arc is linked; any mark other than '1' or 'x' means no arc.
std::unique_ptr<Tabella2> TabellaDaRighe(const std::vector<std::string>& righe) {
    Maglia grafo;
    const int n = static_cast<int>(righe.size());
    for (int k = 1; k <= n; ++k) grafo.InserisciNodo(static_cast<signed char>(k));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < static_cast<int>(righe[r].size()); ++c) {
            if (righe[r][c] == '1' || righe[r][c] == 'x') {
                grafo.CollegaArco(static_cast<signed char>(r + 1), static_cast<signed char>(c + 1));
            }
        }
    }
    return std::make_unique<Tabella2>(grafo);
}

std::unique_ptr<Tabella2> TabellaCompleta(int n) {
    std::vector<std::string> righe(n, std::string(n, '1'));
    // The diagonal is set to '0', so the complete graph has no self arcs.
    for (int k = 0; k < n; ++k) righe[k][k] = '0';
    return TabellaDaRighe(righe);
}

std::unique_ptr<Tabella2> TabellaCasuale(int n, unsigned seme) {
    // Seeding right before GrafoCasuale makes the graph depend only on seme; the diagonal is
    // cleared afterwards.
    std::srand(seme);
    Maglia grafo;
    GrafoCasuale(grafo, n);
    auto tabella = std::make_unique<Tabella2>(grafo);
    tabella->AnnullaDiagonale();
    return tabella;
}

std::string SecondiMascherati(std::string testo) {
    const std::string prima = "Hamilton: ";
    // The text between each "Hamilton: " and the " sec." after it becomes "S", and the search
    // resumes right after that replacement. The loop stops at a "Hamilton: " with no " sec." after
    // it.
    for (std::size_t p = testo.find(prima); p != std::string::npos; p = testo.find(prima, p)) {
        p += prima.size();
        const std::size_t fine = testo.find(" sec.", p);
        if (fine == std::string::npos) break;
        testo.replace(p, fine - p, "S");
    }
    return testo;
}
