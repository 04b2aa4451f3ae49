// The diagnostics register and the core module's shared globals.
//
// Layer: library (core module velta7). Relies on the console helpers (the
// error box is the WaitESC box) and on the platform message box for the
// end-of-run report.
//
// Every library module reports misuse by composing a diagnostic text in
// BuffStr400 (first character 'E' for an error, 'W' for a warning) and
// handing it to ERRORE::Ins. A warning is recorded and the run goes on; an
// error is recorded, shown as the "ERRORE" box, and ends the process with
// exit status 1. When the process ends, one box "ERRORI E WARNING" lists
// everything recorded: warnings first, then errors, each oldest first.
#pragma once

// The register. All its state is static; its one instance GERR exists to run
// the constructor during the core module's start-up.
class ERRORE {
public:
    // One node of a list of recorded texts; lists run newest to oldest.
    struct ListaMsg {
        char* testo;     // the node's own copy of the text
        ListaMsg* succ;  // next older node, null at the oldest
        // Copies `testo` and adds its length to NcarErr.
        ListaMsg(const char* testo, ListaMsg* succ);
    };

    // Clears the register, registers the end-of-run report with atexit,
    // records an error if counted library objects are already alive, and
    // seeds rand with the current time.
    ERRORE();

    // Records one diagnostic text; its first character is overwritten with a
    // line break. Does not return for an error.
    static void Ins(char* testo);
    // The exit handler: shows the end-of-run report if anything was recorded.
    static void operazioniFinali();
    // Appends the texts of a list to strERR, oldest first, and frees its nodes.
    static void Scan(ListaMsg* lista);

private:
    friend struct RegistroInterno;

    // Builds strERR from the lists (the report's text, without showing it).
    static void ComponiRapporto();
    // Adds one node holding `testo` in front of `lista`.
    static void Aggiungi(ListaMsg*& lista, const char* testo);

    static int NcarErr;       // length of every text ever placed in a list
    static char* strERR;      // the report text while it is shown
    static int NE;            // errors recorded
    static int NW;            // warnings recorded
    static ListaMsg* ListaW;  // newest warning node
    static ListaMsg* ListaE;  // newest error node
};

// ---- Globals of the core module ---------------------------------------------
// The register's one instance.
extern ERRORE GERR;
// Where library modules compose a diagnostic text (at most 399 characters).
extern char BuffStr400[400];
// Live VettoreInt, VettoreFloat (matrix rows included) and Tartaruga objects.
extern int OggettiGenerati;
// 1 while the graphics window of the drawing frame is open.
extern int GraficaAttiva;

// ---- Fixed diagnostic texts of the containers --------------------------------
extern const char* const cicloFor;      // reading a whole container with >>
extern const char* const strVettDim0R;  // read-only access to an empty vector
extern const char* const strVettDim0L;  // writable access to an empty vector
extern const char* const ErrIndice;     // start of the index-out-of-range text
extern const char* const MsgW_Copia;    // a container copied by value
