// Tabella2: the square 0/1 adjacency table of a graph, its listing and the
// timed circuit search on it.
//
// Layer: programs/circuits. Relies on Maglia, Rotelline, the ENTER pause and
// the platform's millisecond tick count.
#include "programs/circuits/tabella2.h"

#include "platform/clock/clock.h"
#include "programs/circuits/rotelline.h"
#include "programs/circuits/terminale.h"

Tabella2::Tabella2(Maglia& grafo) : dimensione(grafo.ordine), matrice(nullptr) {
    matrice = new signed char*[dimensione];
    // The trailing () zero-fills each row, so a cell stays 0 unless AssociaAlGrafo marks an arc
    // there.
    for (int r = 0; r < dimensione; ++r) matrice[r] = new signed char[dimensione]();
    AssociaAlGrafo(grafo);
}

Tabella2::~Tabella2() {
    for (int r = 0; r < dimensione; ++r) delete[] matrice[r];
    delete[] matrice;
}

void Tabella2::AssociaAlGrafo(Maglia& grafo) {
    int indice = 0;
    // Every node is numbered before any arc is read, because an arc may lead to a node later in
    // the list. Indices stay inside the table only when the list holds grafo.ordine nodes.
    for (Maglia::NodoInfo* p = grafo.listaNodi; p != nullptr; p = p->prossimo) p->indice = indice++;
    for (Maglia::NodoInfo* p = grafo.listaNodi; p != nullptr; p = p->prossimo) {
        for (Maglia::CellaArco* c = p->listaArchi; c != nullptr; c = c->prossimo) {
            // Arcs with no arrival node are skipped, and a repeated arc just writes 1 again.
            if (c->nodoArrivo != nullptr) matrice[p->indice][c->nodoArrivo->indice] = 1;
        }
    }
}

void Tabella2::AnnullaDiagonale() {
    for (int i = 0; i < dimensione; ++i) matrice[i][i] = 0;
}

namespace {

// The column header: a blank before every group of five symbols.
void ScriviIntestazione(std::ostream& out, int n) {
    for (int c = 0; c < n; ++c) {
        // For n = 7 this prints " ABCDE FG".
        if (c % 5 == 0) out << ' ';
        out << SimboloNodo(static_cast<signed char>(c + 1));
    }
}

}  // namespace

double Cronometro() { return static_cast<double>(platform::tick_count()); }

double SecondiTrascorsi(std::uint32_t t0, std::uint32_t t1) {
    // The unsigned subtraction wraps modulo 2^32: t0 = 4294967000 and t1 = 296 give 592 ms, so
    // 0.592 s.
    return static_cast<double>(static_cast<std::uint32_t>(t1 - t0)) / 1000.0;
}

void Tabella2::DisplayTabella(std::ostream& out, std::istream& in) {
    out << "\n\n========== TABELLA DI ADIACENZA DEL GRAFO ============= \n" << ' ';
    // righe counts printed lines modulo 24. Starting at 3, the first pause comes after 21 rows,
    // and then one comes every 24 rows.
    int righe = 3;  // the title's lines
    ScriviIntestazione(out, dimensione);
    for (int r = 0; r < dimensione; ++r) {
        // This also runs for row 0, so the header's line is ended before the first row.
        if (r % 10 == 0) out << '\n';
        out << SimboloNodo(static_cast<signed char>(r + 1));
        for (int c = 0; c < dimensione; ++c) {
            if (c % 5 == 0) out << ' ';
            out << (matrice[r][c] != 0 ? 'x' : '-');
        }
        out << '\n';
        righe = (righe + 1) % 24;
        if (righe == 0) WaitENTER(in, out);
    }
    out << ' ';
    ScriviIntestazione(out, dimensione);
    out << '\n';
    WaitENTER(in, out);
}

long long Tabella2::PercorsiCircolariH(std::ostream& out, std::istream& in, long long contatiPrima) {
    Rotelline ruote(dimensione, matrice);
    // Only the search is timed; building Rotelline happens before t0.
    const std::uint32_t t0 = platform::tick_count();
    const long long circuiti = ruote.PercorsiCircolariH(out, contatiPrima);
    const std::uint32_t t1 = platform::tick_count();
    // A failed stream means the summary could not be shown, so the count is returned without the
    // pause.
    if (!out) return circuiti;
    out << "\n Tempo per la elaborazione dei " << circuiti << " circuiti di Hamilton: " << SecondiTrascorsi(t0, t1)
        << " sec.";
    WaitENTER(in, out);
    return circuiti;
}
