// Runs a program with a given standard input and environment, for end-to-end tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace test_support {

struct RunResult {
    int exit_code = -1;  // the exit status, or 128 + signal when killed by one
    std::string out;     // standard output
    std::string err;     // standard error
};

// Runs `program` with `args`, feeding `input` on standard input and adding
// `env` (NAME, value) to the environment; waits for it to end.
RunResult run_program(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                      const std::vector<std::pair<std::string, std::string>>& env = {});

// The same, with the POSIX shell's `setup` in force: limits (`ulimit -v
// 32000`), ignored signals (`trap '' XFSZ`) and redirections of the
// program's own (`exec >/dev/full`) apply to it alone.
RunResult run_program_after(const std::string& setup, const std::string& program, const std::string& input,
                            const std::vector<std::pair<std::string, std::string>>& env = {});

}  // namespace test_support
