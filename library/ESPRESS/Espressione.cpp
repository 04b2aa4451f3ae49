// Espressione: construction from text, the parser, copying, evaluation,
// stream input and the error report.
//
// Layer: library (module ESPRESS). Relies on the scanner ASF_Espr, the tree's
// node helpers and the register.
// An error ends the run through the register. The parser builds each
// subtree under a Custode, so that the same error thrown by the register's
// test hook leaves no node behind.
#include "library/ESPRESS/Espressione.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <istream>

#include "library/ALBEROB0/ASF_Espr.h"
#include "library/velta7/ERRORE.h"
#include "library/velta7/componi.h"

namespace {

const char* const msgAnnidata = "Espressione troppo annidata";

// One level of nesting for the time of a parser step.
class Livello {
public:
    explicit Livello(int& n) : n_(n) { ++n_; }
    Livello(const Livello&) = delete;
    Livello& operator=(const Livello&) = delete;
    ~Livello() { --n_; }

private:
    int& n_;
};

}  // namespace

// ---- Construction and copies ----------------------------------------------------

Espressione::Espressione() : valori{}, nValori(0), valoreX(0) {}

Espressione::Espressione(std::string s) : Espressione() { costruisci(s.c_str()); }

Espressione::Espressione(const char* s) : Espressione() { costruisci(s); }

Espressione::Espressione(const Espressione& e) : AlberoBin0(e), nValori(e.nValori), valoreX(0) {
    std::copy(e.valori, e.valori + e.nValori, valori);
}

Espressione::~Espressione() {
    DeleteTree(radice);
    radice = nullptr;
}

Espressione& Espressione::operator=(const char* s) {
    DeleteTree(radice);
    radice = nullptr;
    costruisci(s);
    return *this;
}

Espressione& Espressione::operator=(const Espressione& e) {
    if (&e == this) return *this;
    DeleteTree(radice);
    radice = nullptr;
    radice = CopyTree(e.radice);
    nValori = e.nValori;
    std::copy(e.valori, e.valori + e.nValori, valori);
    return *this;
}

const char* Espressione::FunzioniRiconosciute() { return ASF_Espr::StrFunzioniRiconosciute(); }

bool Espressione::IsFunction(Nodo* n) const { return n != nullptr && n->info >= 'a' && n->info <= 'z'; }

void Espressione::costruisci(const char* testo) {
    // Only A to Z change: other bytes are no letters of the expression.
    std::string copia(testo);
    for (char& c : copia)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');

    ASF_Espr scanner(&copia[0]);
    if (!scanner.ContieneEspressioneValida()) Errore("Espressione con errori ortografici");
    double* tabella = nullptr;
    int n = 0;
    scanner.TabellaValori(tabella, n);
    if (n > maxValori) Errore("Troppe costanti nell'espressione");
    nValori = n;
    std::copy(tabella, tabella + n, valori);

    std::string analisi(scanner.StrToken());
    char* p = &analisi[0];
    annidamento = 0;
    radice = FaiAlberoEspressione(p);
    if (*p != '\0') Errore("Caratteri estranei nella porzione ");
    Semplifica();
}

// ---- Parser -------------------------------------------------------------------------

Espressione::Nodo* Espressione::FaiAlberoEspressione(char*& p) {
    if (*p == '\0') Errore("Attesa Espressione aritmetica");
    Custode albero(*this, FaiAlberoTermine(p));
    int prof = profondita;
    while (*p != '\0' && *p != ')') {
        albero.metti(new Nodo(*p, albero.get(), nullptr));
        ++p;
        albero.get()->dx = FaiAlberoTermine(p);
        prof = std::max(prof, profondita) + 1;
        if (prof > profonditaMassima) Errore(msgAnnidata);
    }
    profondita = prof;
    return albero.rilascia();
}

Espressione::Nodo* Espressione::FaiAlberoTermine(char*& p) {
    if (*p == '\0') Errore("atteso Termine nell'espressione");
    Custode albero(*this, FaiAlberoFattore(p));
    int prof = profondita;
    while (*p != '\0' && *p != '+' && *p != '-' && *p != ')') {
        albero.metti(new Nodo(*p, albero.get(), nullptr));
        ++p;
        albero.get()->dx = FaiAlberoFattore(p);
        prof = std::max(prof, profondita) + 1;
        if (prof > profonditaMassima) Errore(msgAnnidata);
    }
    profondita = prof;
    return albero.rilascia();
}

Espressione::Nodo* Espressione::FaiAlberoFattore(char*& p) {
    if (*p == '\0') Errore("atteso Fattore (Costante o Variabile o Espressione)");
    const char t = *p;
    auto foglia = [&](char c) {
        ++p;
        profondita = 1;
        return new Nodo(c, nullptr, nullptr);
    };
    if (ASF_Espr::IsCodiceCostante(t) || t == 'X') return foglia(t);

    // A parenthesis, a sign or a function: one level of nesting more.
    const Livello livello(annidamento);
    if (annidamento > annidamentoMassimo) Errore(msgAnnidata);

    // The subtree at `p` in parentheses; the closing one is consumed where it stands.
    auto tra_parentesi = [&] {
        ++p;
        Nodo* e = FaiAlberoEspressione(p);
        if (*p == ')') ++p;
        return e;
    };
    // A node `t` over the subtree that `destro` parses.
    auto sopra = [&](auto destro) {
        ++p;
        Custode nodo(*this, new Nodo(t, nullptr, nullptr));
        nodo.get()->dx = destro();
        if (++profondita > profonditaMassima) Errore(msgAnnidata);
        return nodo.rilascia();
    };

    if (t == '(') return tra_parentesi();
    if (t == '+' || t == '-') return sopra([&] { return FaiAlberoFattore(p); });
    if (t >= 'a' && t <= 'z') {
        // The argument: an expression in parentheses, or a single constant or x.
        return sopra([&]() -> Nodo* {
            if (*p == '(') return tra_parentesi();
            if (ASF_Espr::IsCodiceCostante(*p) || *p == 'X') return foglia(*p);
            if (*p == '\0') Errore("atteso Fattore (Costante o Variabile o Espressione)");
            Errore("simbolo non previsto all'inizio dell'espressione");
        });
    }
    Errore("simbolo non previsto all'inizio dell'espressione");
}

// ---- Evaluation ---------------------------------------------------------------------

double Espressione::ValutaR(Nodo* n) {
    if (n == nullptr) return 0.0;
    const char c = n->info;
    if (ASF_Espr::IsCodiceCostante(c)) return valori[ASF_Espr::IndiceCostante(c)];
    switch (c) {
        case 'X':
            return valoreX;
        case '*': {
            const double a = ValutaR(n->sx);
            return a * ValutaR(n->dx);
        }
        case '+': {
            const double a = ValutaR(n->sx);
            return a + ValutaR(n->dx);
        }
        case '-': {
            const double a = ValutaR(n->sx);
            return a - ValutaR(n->dx);
        }
        case '/': {
            const double divisore = ValutaR(n->dx);
            if (divisore == 0) Errore("Divisione per zero");
            return ValutaR(n->sx) / divisore;
        }
        default:
            if (c >= 'a' && c < 'a' + ASF_Espr::funzioniRiconosciute) return ASF_Espr::FUNC[c - 'a'](ValutaR(n->dx));
            Errore("valutazione non gestita ");
    }
}

double Espressione::operator()() {
    if (PresenteInfo('X')) Errore("Espressione contenente una variabile");
    return ValutaR(radice);
}

double Espressione::operator()(double x) {
    valoreX = x;
    return ValutaR(radice);
}

Espressione::Nodo* Espressione::NuovaCostante(double v) {
    if (nValori >= maxValori) Errore("Troppe costanti nell'espressione");
    valori[nValori] = v;
    ++nValori;
    return new Nodo(ASF_Espr::CodiceCostante(nValori - 1), nullptr, nullptr);
}

// ---- Stream input and errors -----------------------------------------------------------

std::istream& operator>>(std::istream& is, Espressione& e) {
    char riga[119] = "";
    is.getline(riga, sizeof riga, is.widen('\n'));
    Espressione letta(riga);
    e = letta;
    return is;
}

void Espressione::Errore(const char* msg) {
    char testo[200];
    velta7::componi_inizio(testo, "E ERRORE Parser: ");
    velta7::componi_accoda(testo, msg);
    ERRORE::Ins(testo);
    // Ins does not return for an error text.
    std::abort();
}
