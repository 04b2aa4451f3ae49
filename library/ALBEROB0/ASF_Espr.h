// ASF_Espr: the scanner of arithmetic expressions in x.
//
// Layer: library (module ALBEROB0). Relies on the diagnostics register.
// Turns a lower-case text into a token string (one character per token) and
// a table of the constants met, checking the form of the text with a finite
// state machine. The first error ends the run through ERRORE::Ins with the
// text and a caret under the place of the error.
//
// Token string: a constant is the byte -(i + 1) for table entry i (-1 is
// 0.0, -2 is 1.0), 'X' the variable, '+' '-' '*' '/' '^' '(' ')' themselves,
// 'a' + i the function F_SIMB[i].
#pragma once

#include <vector>

class ASF_Espr {
public:
    // Recognised function names, matched as prefixes in this order
    // ("log10" before "log"), and the functions that evaluate them.
    static constexpr int maxFunzioni = 16;
    static constexpr int funzioniRiconosciute = 11;
    static const char* const F_SIMB[maxFunzioni];
    static double (*const FUNC[maxFunzioni])(double);

    // ---- Token encoding ----
    static bool IsCodiceCostante(char c) { return static_cast<unsigned char>(c) >= 128; }
    static int IndiceCostante(char c) { return 255 - static_cast<unsigned char>(c); }
    static char CodiceCostante(int i) { return static_cast<char>(-(i + 1)); }

    // Nothing scanned.
    ASF_Espr();
    // Scans `testo` at once; the text must stay in place while it is scanned.
    explicit ASF_Espr(char* testo);
    ASF_Espr(const ASF_Espr&) = delete;
    ASF_Espr& operator=(const ASF_Espr&) = delete;
    ~ASF_Espr();

    // A text was scanned without errors.
    bool ContieneEspressioneValida() const { return stringa != nullptr && nErrori == 0; }
    // Drops the last scan and scans `testo`.
    void CaricaNuovaEspressione(char* testo);
    // The token string of the last scan (the scanner's own).
    char* StrToken() { return token.empty() ? nullptr : token.data(); }
    // The constants table of the last scan (the scanner's own).
    void TabellaValori(double*& v, int& n) {
        v = valori.empty() ? nullptr : valori.data();
        n = nValori;
    }
    // "abs  acos  ...  tan  ".
    static const char* StrFunzioniRiconosciute();

private:
    // Runs the state machine over `stringa`, filling the token string and the
    // constants table; the first error in the text ends the run.
    void MacchinaSequenziale();
    // Reports `msg` with the text and a caret under `cursore`; does not return.
    [[noreturn]] void Errore(const char* msg);
    // Gives back the tables of the last scan.
    void Rilascia();
    // Appends one token, keeping the token string NUL-terminated.
    void Aggiungi(char t);

    // Recognisers: on a match, one token appended and `cursore` moved past it.
    bool E_Const();
    bool E_Var();
    bool E_OperAdd();
    bool E_OperMolt();
    bool E_OperPot();
    bool E_ParAperta();
    bool E_ParChiusa();
    bool E_Funzione();

    int nErrori = 0;
    int parAperte = 0;
    // Both tables are sized from the text before a scan starts and written
    // only through Voce, which names the table an index would overrun.
    std::vector<char> token;
    int lunToken = 0;
    char* cursore = nullptr;
    char* stringa = nullptr;
    std::vector<double> valori;
    int nValori = 0;
    int nFunzioni = funzioniRiconosciute;
    int stato = 0;
};
