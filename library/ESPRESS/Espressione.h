// Espressione: a symbolic expression in the one real variable x.
//
// Layer: library (module ESPRESS). Relies on the binary tree and the scanner
// of ALBEROB0, and on the register for every error (each one ends the run).
// The expression is a tree of one-character symbols (those of the scanner's
// token string; a sign or a function has no left child) plus its own table
// of constants. Built from text it is parsed and simplified; it evaluates at
// a point without allocating, derives, and prints in infix form.
// The recursive walks (parse, evaluate, simplify, derive, print, copy,
// compare, destroy) stay within the stack through two bounds, each admitted
// in full and refused one past it with "Espressione troppo annidata":
// annidamentoMassimo nested parentheses, signs and function applications in
// a text (the constant or x inside them is no level), and profonditaMassima
// levels in a tree, parsed or derived. Each is set so that the deepest work
// it admits takes at most half of the default 8 MB stack in the sanitizer
// build (measured per level there: about 980 bytes for a nesting of the
// parser, at most about 210 bytes for a level of any walk of a tree), and a
// sum of 10,000 terms is within them.
#pragma once

#include <iosfwd>
#include <string>

#include "library/ALBEROB0/AlberoBin0.h"

class Tartaruga;

class Espressione : public AlberoBin0 {
public:
    static constexpr int maxValori = 128;
    static constexpr int annidamentoMassimo = 3000;
    static constexpr int profonditaMassima = 12000;

    // ---- Construction (every error ends the run) ----
    // Empty: no tree, no constants; evaluates to 0.
    Espressione();
    Espressione(std::string s);
    Espressione(const char* s);
    Espressione(const Espressione& e);
    ~Espressione();
    // Rebuilds from a text.
    Espressione& operator=(const char* s);
    Espressione& operator=(const Espressione& e);

    // ---- Evaluation ----
    // The value of an expression without x (an error if x is in it).
    double operator()();
    // The value at x; allocates nothing.
    double operator()(double x);
    // "abs  acos  ...  tan  ".
    static const char* FunzioniRiconosciute();

    // ---- Simplification and derivative ----
    // Constant operands of + and * to the left, x-free subtrees folded, the
    // identities with 0 and 1 applied until nothing changes.
    void Semplifica();
    // The derivative, simplified; its new constants also enter this table.
    Espressione Derivata();

    // ---- Printing ----
    // A console dump of a token string, the table and the expression.
    void Vedi(char* token);
    // "Espressione: " and the infix form.
    friend std::ostream& operator<<(std::ostream& os, Espressione& e);
    // The infix form and three blanks, written by the turtle.
    friend Tartaruga& operator<<(Tartaruga& t, Espressione& e);
    // Reads a line (at most 118 characters) and makes `e` the expression in it.
    friend std::istream& operator>>(std::istream& is, Espressione& e);

protected:
    friend struct SondaEspressione;  // test access

    // A function application (a lower-case letter); false for no node.
    bool IsFunction(Nodo* n) const;
    // Builds the tree and the table from a text; the tree must be empty.
    void costruisci(const char* testo);
    // Parser steps, each consuming tokens at `p`.
    Nodo* FaiAlberoEspressione(char*& p);
    Nodo* FaiAlberoTermine(char*& p);
    Nodo* FaiAlberoFattore(char*& p);
    double ValutaR(Nodo* n);
    // Reports "ERRORE Parser: " and `msg`; does not return.
    [[noreturn]] void Errore(const char* msg);

    void CoefficentiSinistra(Nodo*& n);
    bool SemplificaRic(Nodo*& n);
    Nodo* DerivaR(Nodo* n);
    std::ostream& VisitaSimmRic(Nodo* n, std::ostream& os, int parentesi);

private:
    // A leaf holding `v` in a new table entry (an error past 128 entries).
    Nodo* NuovaCostante(double v);
    // Levels of a subtree (0 for none), without recursion.
    int Profondita(Nodo* n) const;
    // The derivative's rules, one frame each (DerivaR dispatches).
    [[gnu::noinline]] Nodo* DerivaFunzione(Nodo* n);
    [[gnu::noinline]] Nodo* DerivaSomma(Nodo* n);
    [[gnu::noinline]] Nodo* DerivaProdotto(Nodo* n);
    [[gnu::noinline]] Nodo* DerivaQuoziente(Nodo* n);
    // A node's own symbol in the infix form, in a frame of its own so that
    // the recursion of VisitaSimmRic carries none of the stream's locals.
    [[gnu::noinline]] void ScriviSimbolo(Nodo* n, std::ostream& os);
    // A node `c` over the subtrees the two Custodi hold, which hand them over.
    static Nodo* Unisci(char c, Custode& s, Custode& d);
    // Whether a subtree contains x.
    bool ConX(Nodo* n) const { return PresenteInfoR('X', n) != 0; }
    // Replaces `n` by its child `figlio` (which it detaches), releasing the rest.
    void SostituisciCon(Nodo*& n, Nodo*& figlio);
    // Replaces `n` by the constant 0.
    void SostituisciConZero(Nodo*& n);

    double valori[maxValori];
    int nValori;
    double valoreX;

    // Parsing state: the nesting of the step under way and the depth of the
    // subtree the last step built.
    int annidamento = 0;
    int profondita = 0;
};

// The derivative of a copy of `e`; `e` stays as it was.
Espressione D(Espressione e);
