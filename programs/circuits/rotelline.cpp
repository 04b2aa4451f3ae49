// Rotelline: the enumeration of every Hamiltonian circuit through node 1.
//
// Layer: programs/circuits. Relies on the node symbols.
// The free nodes and each level's untried candidates are bit sets. A branch
// is cut only when some free node has lost its last possible predecessor
// (among the free nodes and node 1) or its last possible successor (among the
// free nodes and the path's head), or when the head or node 1 has no free
// neighbour left: such a path cannot be closed, so the circuits found and
// their order are those of the plain depth-first search. Each circuit is
// printed by DisplayPercorso, through the platform's listing writer.
#include "programs/circuits/rotelline.h"

#include <cstring>
#include <string_view>

#include "programs/circuits/terminale.h"

namespace {

// The fixed text of every circuit line, between its number and its symbols.
constexpr std::string_view kTestoPercorso = " percorso H => A";

}  // namespace

Rotelline::Buffers::Buffers(int n) : celle_(static_cast<std::size_t>(n) * (n + 1)), puntatori_(n + 1, nullptr) {
    for (int i = 1; i <= n; ++i) puntatori_[i] = &celle_[static_cast<std::size_t>(i - 1) * (n + 1)];
}

Rotelline::Rotelline(int n, signed char** righe)
    : numNodi(n < 0 ? 0 : n),
      bufferRuote(numNodi),
      bufferPredecessori(numNodi),
      entrate(numNodi + 1),
      uscite(numNodi + 1),
      daProvare(numNodi + 2),
      simboli(256),
      scrittore(std::cout) {
    for (int nodo = 0; nodo < 256; ++nodo) {
        simboli[nodo] = SimboloNodo(static_cast<signed char>(static_cast<unsigned char>(nodo)));
    }
    ruote = bufferRuote.Puntatori();
    predecessori = bufferPredecessori.Puntatori();
    for (int j = 1; j <= numNodi; ++j) {
        signed char* lista = predecessori[j];
        int lunghezza = 0;
        for (int k = 1; k <= numNodi; ++k) {
            if (k == j || righe[k - 1][j - 1] == 0) continue;
            lista[lunghezza++] = static_cast<signed char>(k);
            entrate[j].Aggiungi(k);
            uscite[k].Aggiungi(j);
        }
        lista[lunghezza] = 0;
    }
}

bool Rotelline::PuoIniziare(const InsiemeNodi& liberi) const {
    InsiemeNodi aperti = liberi;
    aperti.Aggiungi(1);
    if (!SiToccano(entrate[1], liberi) || !SiToccano(uscite[1], liberi)) return false;
    InsiemeNodi resto = liberi;
    while (!resto.Vuoto()) {
        const int u = resto.EstraiMinimo();
        if (!SiToccano(entrate[u], aperti) || !SiToccano(uscite[u], aperti)) return false;
    }
    return true;
}

bool Rotelline::PuoChiudere(const InsiemeNodi& liberi, int testa, int precedente) const {
    if (!SiToccano(entrate[testa], liberi) || !SiToccano(uscite[1], liberi)) return false;
    // Nodes that could only be entered from the new head.
    InsiemeNodi aperti = liberi;
    aperti.Aggiungi(1);
    InsiemeNodi toccati = uscite[testa] & liberi;
    while (!toccati.Vuoto()) {
        if (!SiToccano(entrate[toccati.EstraiMinimo()], aperti)) return false;
    }
    // Nodes that could only be left towards the old head.
    InsiemeNodi verso = liberi;
    verso.Aggiungi(testa);
    toccati = entrate[precedente] & liberi;
    while (!toccati.Vuoto()) {
        if (!SiToccano(uscite[toccati.EstraiMinimo()], verso)) return false;
    }
    return true;
}

void Rotelline::Sceglie(int livello, int nodo) {
    ruote[livello][0] = static_cast<signed char>(nodo);
    ruote[livello][1] = 0;
}

long long Rotelline::ChiudeUltimiDue(const InsiemeNodi& liberi, int testa, long long circuiti, std::ostream& out) {
    InsiemeNodi candidati = entrate[testa] & liberi;
    while (!candidati.Vuoto()) {
        const int penultimo = candidati.EstraiMinimo();
        InsiemeNodi resto = liberi;
        resto.Togli(penultimo);
        const int ultimo = resto.EstraiMinimo();
        if (entrate[penultimo].Contiene(ultimo) && uscite[1].Contiene(ultimo)) {
            Sceglie(numNodi - 1, penultimo);
            Sceglie(numNodi, ultimo);
            DisplayPercorso(++circuiti, ruote, out);
        }
    }
    return circuiti;
}

long long Rotelline::PercorsiCircolariH(std::ostream& out, long long contatiPrima) {
    const int n = numNodi;
    if (n < 1) return contatiPrima;
    ruote[1][0] = 1;
    ruote[1][1] = 0;
    InsiemeNodi liberi;
    for (int k = 2; k <= n; ++k) liberi.Aggiungi(k);
    if (n == 1 || !PuoIniziare(liberi)) return contatiPrima;

    scrittore.start(out);
    if (scrittore.failed()) return contatiPrima;
    long long circuiti = contatiPrima;
    int i = 2;
    daProvare[2] = entrate[1] & liberi;
    for (;;) {
        if (daProvare[i].Vuoto()) {
            if (--i == 1) break;
            liberi.Aggiungi(ruote[i][0]);
            continue;
        }
        const int v = daProvare[i].EstraiMinimo();
        if (i == n) {
            // v is the last free node: the path closes when node 1 reaches it.
            if (uscite[1].Contiene(v)) {
                Sceglie(n, v);
                DisplayPercorso(++circuiti, ruote, out);
                if (scrittore.failed()) break;
            }
            continue;
        }
        liberi.Togli(v);
        if (i + 2 == n) {
            // Two free nodes left: trying both orders costs less than the check.
            Sceglie(i, v);
            circuiti = ChiudeUltimiDue(liberi, v, circuiti, out);
            if (scrittore.failed()) break;
            liberi.Aggiungi(v);
            continue;
        }
        // With three free nodes or fewer, the few paths left cost less than the check.
        if (n - i > 3 && !PuoChiudere(liberi, v, ruote[i - 1][0])) {
            liberi.Aggiungi(v);
            continue;
        }
        Sceglie(i, v);
        ++i;
        daProvare[i] = entrate[v] & liberi;
    }
    scrittore.finish();
    return circuiti;
}

void Rotelline::DisplayPercorso(long long numero, signed char** scelte, std::ostream& out) {
    if (scelte == nullptr) return;
    if (scrittore.stream() != &out) scrittore.start(out);
    char* p = scrittore.reserve(1 + platform::ListingWriter::number_room + kTestoPercorso.size() +
                                static_cast<std::size_t>(numNodi));
    *p++ = '\n';
    p = scrittore.put_number(p, numero);
    std::memcpy(p, kTestoPercorso.data(), kTestoPercorso.size());
    p += kTestoPercorso.size();
    const char* const simbolo = simboli.data();  // held here: a store of a char may touch any member
    for (int l = numNodi; l >= 1; --l) *p++ = simbolo[static_cast<unsigned char>(scelte[l][0])];
    scrittore.commit(p);
    scrittore.line_done();
}
