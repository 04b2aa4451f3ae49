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
    // One node of a list of recorded texts. A list runs from its newest node
    // to its oldest; its nodes and their texts belong to the register.
    struct ListaMsg {
        char* testo;     // the node's own copy of one piece of text
        ListaMsg* succ;  // the next older node; null at the oldest
        // Copies `testo` and adds its length to NcarErr. Nodes are made on the
        // heap and freed by Scan (the node has no destructor).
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
    // Appends to strERR the texts of the list that begins at `lista`, oldest
    // first, and frees every node of that list with its text. A null list
    // does nothing; before a report is under way (strERR null) the list is
    // freed and nothing is appended.
    static void Scan(ListaMsg* lista);

private:
    friend struct RegistroInterno;

    // Builds strERR from the lists the report shows (its text, not shown);
    // the lists it takes are freed.
    static void ComponiRapporto();

    // Plain pointers and counts, so that the exit handler finds them whole
    // even after the static destructors have run.
    static int NcarErr;       // length of every text ever placed in a list: the report's room
    static char* strERR;      // the report's text; null until built and after it is shown
    static int NE;            // errors recorded
    static int NW;            // warnings recorded
    static ListaMsg* ListaW;  // newest warning node; null when there is none
    static ListaMsg* ListaE;  // newest error node; null when there is none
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
