// Runs the exercises program headless on typed input, for the end-to-end tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"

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

}  // namespace esercizi_e2e
