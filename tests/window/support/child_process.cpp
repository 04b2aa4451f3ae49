// Child processes for tests: fork and exec with a stdin pipe; output to
// temporary files, read back after the child has ended.
#include "tests/window/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace window_test {

namespace {

// Copies the current environment but drops every variable whose name is a key of changes, then
// appends name=value for each change that has a value, so a nullopt change removes the variable.
// For example, {DISPLAY: nullopt, X: "1"} drops DISPLAY and any existing X, then adds X=1.
std::vector<std::string> child_environment(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        if (changes.count(text.substr(0, text.find('='))) == 0) env.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (value) env.push_back(name + "=" + *value);
    return env;
}

// Rewinds the temporary file the child wrote through its duplicated descriptor and reads it to the
// end in 4096-byte chunks. It then closes the file, so the FILE must not be used after this call.
std::string read_all(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

// The char pointers point into strings, so strings must outlive the result and must not change
// size; the trailing nullptr ends the list, as execve requires.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

ChildResult run_child(const std::string& program, const ChildOptions& options) {
    std::vector<std::string> argv_strings{program};
    argv_strings.insert(argv_strings.end(), options.args.begin(), options.args.end());
    std::vector<std::string> env_strings = child_environment(options.env);
    std::vector<char*> argv = pointers(argv_strings);
    std::vector<char*> envp = pointers(env_strings);

    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    int input[2];
    // If a temporary file or the pipe cannot be made, an empty result with exit code -1 comes back
    // and no child is run.
    if (out == nullptr || err == nullptr || pipe(input) != 0) return {};
    std::signal(SIGPIPE, SIG_IGN);  // a child that stops reading early must not kill the test

    const pid_t pid = fork();
    if (pid == 0) {
        // In the child, the pipe's read end becomes standard input and the output file becomes
        // standard output. Standard error goes to the error file or, with merge_err, to the same
        // output file.
        dup2(input[0], 0);
        dup2(fileno(out), 1);
        dup2(fileno(options.merge_err ? out : err), 2);
        close(input[0]);
        close(input[1]);
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails; 127 follows the shell's convention for a command that
        // could not be run.
        _exit(127);
    }
    // The parent closes its read end so that closing the write end later gives the child end of
    // input.
    close(input[0]);
    std::size_t written = 0;
    // Writes the whole input, looping over partial writes; a failed write stops the feeding, for
    // example EPIPE once the child has stopped reading, since SIGPIPE is ignored.
    while (written < options.input.size()) {
        const ssize_t n = write(input[1], options.input.data() + written, options.input.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    close(input[1]);

    int status = 0;
    // Output is read only after the child has ended, so both files are complete.
    waitpid(pid, &status, 0);
    ChildResult result;
    // A child ended by a signal reports -1.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = read_all(out);
    result.err = read_all(err);
    return result;
}

}  // namespace window_test
