// ASF_Espr: tables, recognisers, the state machine and the error report.
//
// Layer: library (module ALBEROB0). Relies on the register (ERRORE::Ins),
// the bounded composition helpers and the decimal number reader.
// A scan makes two allocations sized from the text before it starts; the
// token string stays NUL-terminated as it grows and is never longer than
// the text. A write past the end of either table is a fault of the sizing,
// not of the text: it throws std::out_of_range with the table's name.
#include "library/ALBEROB0/ASF_Espr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "library/ALBEROB0/numero_decimale.h"
#include "library/velta7/ERRORE.h"
#include "library/velta7/componi.h"

const char* const ASF_Espr::F_SIMB[maxFunzioni] = {
    "abs", "acos", "asin", "atan", "cos", "exp", "log10", "log", "sin", "sqrt", "tan",
};

double (*const ASF_Espr::FUNC[maxFunzioni])(double) = {
    [](double v) { return std::fabs(v); },  [](double v) { return std::acos(v); },
    [](double v) { return std::asin(v); },  [](double v) { return std::atan(v); },
    [](double v) { return std::cos(v); },   [](double v) { return std::exp(v); },
    [](double v) { return std::log10(v); }, [](double v) { return std::log(v); },
    [](double v) { return std::sin(v); },   [](double v) { return std::sqrt(v); },
    [](double v) { return std::tan(v); },
};

namespace {

constexpr int statoFine = 11;
constexpr int statoOperando = 1;
constexpr std::size_t lunMessaggio = 200;
const char* const testataErrore = "^errore rilevato dallo Scanner: ";

// Entry `i` of a table of the scan, checked against the size it was given.
template <class T>
T& Voce(std::vector<T>& tabella, int i, const char* nome) {
    if (i < 0 || static_cast<std::size_t>(i) >= tabella.size())
        throw std::out_of_range(std::string("ASF_Espr: ") + nome + " has no entry " + std::to_string(i) +
                                " (it holds " + std::to_string(tabella.size()) + ")");
    return tabella[static_cast<std::size_t>(i)];
}

const char* const nomeToken = "token string";
const char* const nomeValori = "constants table";

}  // namespace

ASF_Espr::ASF_Espr() = default;

ASF_Espr::ASF_Espr(char* testo) : ASF_Espr() { CaricaNuovaEspressione(testo); }

ASF_Espr::~ASF_Espr() = default;

void ASF_Espr::Rilascia() {
    token = std::vector<char>();
    valori = std::vector<double>();
}

void ASF_Espr::CaricaNuovaEspressione(char* testo) {
    Rilascia();
    stringa = testo;
    MacchinaSequenziale();
}

const char* ASF_Espr::StrFunzioniRiconosciute() {
    return "abs  acos  asin  atan  cos  exp  log10  log  sin  sqrt  tan  ";
}

void ASF_Espr::Aggiungi(char t) {
    Voce(token, lunToken, nomeToken) = t;
    ++lunToken;
    Voce(token, lunToken, nomeToken) = '\0';
}

// ---- Recognisers ----------------------------------------------------------------

bool ASF_Espr::E_Const() {
    double v = 0;
    const char* fine = alberob0::leggi_decimale(cursore, v);
    if (fine == nullptr) return false;
    if (v == 0.0) {
        Aggiungi(CodiceCostante(0));
    } else if (v == 1.0) {
        Aggiungi(CodiceCostante(1));
    } else {
        Voce(valori, nValori, nomeValori) = v;
        Aggiungi(CodiceCostante(nValori));
        ++nValori;
    }
    cursore += fine - cursore;
    return true;
}

bool ASF_Espr::E_Var() {
    if (*cursore != 'x') return false;
    Aggiungi('X');
    ++cursore;
    return true;
}

bool ASF_Espr::E_OperAdd() {
    if (*cursore != '+' && *cursore != '-') return false;
    int meno = 0;
    for (; *cursore == '+' || *cursore == '-'; ++cursore) meno += *cursore == '-';
    Aggiungi(meno % 2 != 0 ? '-' : '+');
    return true;
}

bool ASF_Espr::E_OperMolt() {
    if (*cursore != '*' && *cursore != '/') return false;
    Aggiungi(*cursore);
    ++cursore;
    return true;
}

bool ASF_Espr::E_OperPot() {
    if (*cursore != '^') return false;
    Aggiungi('^');
    ++cursore;
    return true;
}

bool ASF_Espr::E_ParAperta() {
    if (*cursore != '(') return false;
    Aggiungi('(');
    ++cursore;
    ++parAperte;
    return true;
}

bool ASF_Espr::E_ParChiusa() {
    if (*cursore != ')') return false;
    if (parAperte == 0) Errore("Parentesi chiusa di troppo");
    Aggiungi(')');
    ++cursore;
    --parAperte;
    return true;
}

bool ASF_Espr::E_Funzione() {
    for (int i = 0; i < nFunzioni; ++i) {
        const std::size_t lun = std::strlen(F_SIMB[i]);
        if (std::strncmp(cursore, F_SIMB[i], lun) == 0) {
            Aggiungi(static_cast<char>('a' + i));
            cursore += lun;
            return true;
        }
    }
    return false;
}

// ---- The state machine -------------------------------------------------------------

void ASF_Espr::MacchinaSequenziale() {
    // One row per state: the error at the end of the text (null: the end
    // state), the recognisers tried in order with their next states, and the
    // error when none matches (null: state 1, the character examined again).
    struct Prova {
        bool (ASF_Espr::*riconosci)();
        int prossimo;
    };
    struct Stato {
        const char* aFine;
        Prova prove[5];
        const char* altrimenti;
    };
    static const Stato tabella[10] = {
        /* 0 start */
        {"fine della stringa: attesa espressione aritmetica",
         {{&ASF_Espr::E_Const, 2},
          {&ASF_Espr::E_Var, 3},
          {&ASF_Espr::E_Funzione, 4},
          {&ASF_Espr::E_ParAperta, 5},
          {&ASF_Espr::E_OperAdd, 7}},
         "carattere illegale: attesa espressione aritmetica"},
        /* 1 operand expected */
        {"fine della stringa: attesa espressione aritmetica",
         {{&ASF_Espr::E_Const, 2},
          {&ASF_Espr::E_Var, 3},
          {&ASF_Espr::E_Funzione, 4},
          {&ASF_Espr::E_ParAperta, 5},
          {&ASF_Espr::E_OperAdd, 7}},
         "carattere illegale: attesa espressione aritmetica"},
        /* 2 after a constant */
        {nullptr,
         {{&ASF_Espr::E_OperAdd, 7},
          {&ASF_Espr::E_OperMolt, 8},
          {&ASF_Espr::E_OperPot, 9},
          {&ASF_Espr::E_ParChiusa, 6}},
         "dopo Costante"},
        /* 3 after x */
        {nullptr,
         {{&ASF_Espr::E_OperAdd, 7},
          {&ASF_Espr::E_OperMolt, 8},
          {&ASF_Espr::E_OperPot, 9},
          {&ASF_Espr::E_ParChiusa, 6}},
         "dopo Variabile"},
        /* 4 after a function name */
        {"fine della stringa: atteso argomento della funzione",
         {{&ASF_Espr::E_Const, 2}, {&ASF_Espr::E_Var, 3}, {&ASF_Espr::E_ParAperta, 5}},
         "argomento di funzione errato"},
        /* 5 after ( */
        {"fine della stringa: attesa espressione", {{&ASF_Espr::E_ParAperta, 5}}, nullptr},
        /* 6 after ) */
        {nullptr,
         {{&ASF_Espr::E_OperAdd, 7}, {&ASF_Espr::E_OperMolt, 8}, {&ASF_Espr::E_ParChiusa, 6}},
         "dopo parentesi chiusa: atteso operatore"},
        /* 7 after a sign run */
        {"fine della stringa: atteso Termine ", {{&ASF_Espr::E_ParAperta, 5}, {&ASF_Espr::E_OperAdd, 7}}, nullptr},
        /* 8 after * or / */
        {"fine della stringa: atteso Fattore ", {{&ASF_Espr::E_ParAperta, 5}}, nullptr},
        /* 9 after ^ */
        {"fine della stringa: atteso Fattore ", {{&ASF_Espr::E_ParAperta, 5}}, nullptr},
    };

    nErrori = 0;
    parAperte = 0;
    const std::size_t n = std::strlen(stringa) + 1;
    cursore = stringa;
    valori.assign(n / 2 + 2, 0.0);
    valori[1] = 1.0;
    nValori = 2;
    token.assign(n, '\0');
    lunToken = 0;
    stato = 0;

    auto salta_blank = [this] {
        while (*cursore == ' ') ++cursore;
    };
    salta_blank();
    while (stato != statoFine) {
        const Stato& s = tabella[stato];
        if (*cursore == '\0') {
            if (s.aFine != nullptr) Errore(s.aFine);
            stato = statoFine;
        } else {
            int prossimo = -1;
            for (const Prova& p : s.prove) {
                if (p.riconosci == nullptr) break;
                if ((this->*p.riconosci)()) {
                    prossimo = p.prossimo;
                    break;
                }
            }
            if (prossimo < 0) {
                if (s.altrimenti != nullptr) Errore(s.altrimenti);
                prossimo = statoOperando;
            }
            stato = prossimo;
        }
        salta_blank();
    }
    if (parAperte != 0) {
        char msg[64];
        velta7::componi_inizio(msg, "manca la chiusura di ");
        velta7::componi_accoda_intero(msg, parAperte);
        velta7::componi_accoda(msg, "  parentesi");
        Errore(msg);
    }
    Voce(token, lunToken, nomeToken) = '\0';
}

// ---- The error report --------------------------------------------------------------

void ASF_Espr::Errore(const char* msg) {
    ++nErrori;
    // 'E', the text, a line feed, the underscores, the heading, the message.
    // A text too long for the buffer is shown as a stretch around the place
    // of the error, the underscores counted from the stretch's start.
    const std::size_t lun = std::strlen(stringa);
    const std::size_t pos = static_cast<std::size_t>(cursore - stringa);
    const std::size_t fisso = 3 + std::strlen(testataErrore) + std::strlen(msg);
    const std::size_t spazio = lunMessaggio > fisso ? lunMessaggio - fisso : 0;
    std::size_t inizio = 0;
    std::size_t prima = pos;
    std::size_t tratto = lun;
    if (lun + pos > spazio) {
        // At most half the room before the error, so that the error's
        // character stays in the stretch.
        prima = spazio > 0 ? std::min(pos, (spazio - 1) / 2) : 0;
        inizio = pos - prima;
        tratto = std::min(lun - inizio, spazio - prima);
    }

    char testo[lunMessaggio];
    char parte[lunMessaggio];
    std::memcpy(parte, stringa + inizio, tratto);
    parte[tratto] = '\0';
    velta7::componi_inizio(testo, "E");
    velta7::componi_accoda(testo, parte);
    velta7::componi_accoda(testo, "\n");
    std::memset(parte, '_', prima);
    parte[prima] = '\0';
    velta7::componi_accoda(testo, parte);
    velta7::componi_accoda(testo, testataErrore);
    velta7::componi_accoda(testo, msg);
    ERRORE::Ins(testo);
    // Ins does not return for an error text.
    std::abort();
}
