// Runs the exercises program headless on typed input, for the end-to-end tests.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

namespace esercizi_e2e {

// The program on `tasti` (keys and console input, one script), saving its
// snapshots in `cartella` when one is named.
inline test_support::RunResult esegui(const std::string& tasti, const std::string& cartella = "") {
    std::vector<std::pair<std::string, std::string>> env = {{"VELTA_HEADLESS", "1"}};
    if (!cartella.empty()) env.emplace_back("VELTA_SNAPSHOTS", cartella);
    return test_support::run_program(EXERCISES_PROGRAM, {}, tasti, env);
}

// How many times `pezzo` occurs in `testo`.
inline std::size_t conta(const std::string& testo, const std::string& pezzo) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = testo.find(pezzo, at)) != std::string::npos; at += pezzo.size()) ++n;
    return n;
}

// A message box with an empty text, as standard error shows it.
const std::string box_vuoto = "WaitESC\n\n";

// The texts of the WaitESC boxes in the order shown (their first line).
inline std::vector<std::string> testi_box(const std::string& err) {
    std::vector<std::string> testi;
    const std::string caption = "WaitESC\n";
    for (std::size_t at = 0; (at = err.find(caption, at)) != std::string::npos;) {
        const bool a_inizio_riga = at == 0 || err[at - 1] == '\n';
        at += caption.size();
        if (!a_inizio_riga) continue;
        const std::size_t fine = err.find('\n', at);
        testi.push_back(err.substr(at, fine == std::string::npos ? std::string::npos : fine - at));
    }
    return testi;
}

// A fresh folder for one run's snapshots, removed afterwards.
class Cartella {
public:
    explicit Cartella(const std::string& nome) : percorso_("exercises-" + nome) {}

    std::string str() const { return percorso_.str(); }
    // Snapshot k (1 = 001.png); an empty image when there is none.
    test_support::Image foto(int k) const {
        char nome[16];
        std::snprintf(nome, sizeof nome, "%03d.png", k);
        return test_support::read_png((percorso_ / nome).string());
    }

private:
    test_support::ScratchFolder percorso_;
};

}  // namespace esercizi_e2e
