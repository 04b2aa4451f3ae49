// Child processes for tests: run a program with a script on a pipe as its
// standard input and collect what it wrote.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace window_test {

struct ChildResult {
    int exit_code = -1;  // -1 when it did not exit normally
    std::string out;     // standard output (and standard error when merged)
    std::string err;
};

struct ChildOptions {
    std::vector<std::string> args;                          // after the program name
    std::string input;                                      // written to its standard input, then closed
    std::map<std::string, std::optional<std::string>> env;  // set (value) or removed (nullopt)
    bool merge_err = false;                                 // standard error into standard output
};

ChildResult run_child(const std::string& program, const ChildOptions& options);

}  // namespace window_test
