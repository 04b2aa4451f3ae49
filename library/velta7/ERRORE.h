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

#include <string>
#include <vector>

// The register. All its state is static; its one instance GERR exists to run
// the constructor during the core module's start-up.
class ERRORE {
public:
    // One list of recorded texts, oldest first; each text is the register's
    // own copy.
    using ListaMsg = std::vector<std::string>;

    // Clears the register, registers the end-of-run report with atexit,
    // records an error if counted library objects are already alive, and
    // seeds rand with the current time.
    ERRORE();

    // Records one diagnostic text; its first character is overwritten with a
    // line break. Does not return for an error.
    static void Ins(char* testo);
    // The exit handler: shows the end-of-run report if anything was recorded.
    static void operazioniFinali();

private:
    friend struct RegistroInterno;

    // The report's text (without showing it); consumes the lists it takes.
    static std::string ComponiRapporto();
    // Appends the texts of a list to `rapporto`, oldest first, and empties it.
    static void Scan(ListaMsg& lista, std::string& rapporto);
    // The warnings and the errors. Never destroyed: the report is built by an
    // exit handler, which may run after the static destructors.
    static ListaMsg& ListaW();
    static ListaMsg& ListaE();

    static int NE;  // errors recorded
    static int NW;  // warnings recorded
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
