// A pseudo-terminal for the standard output of a program run by
// run_program.h, its standard input and error staying pipes: the test reads
// what reaches the terminal and can hang it up while the program writes.
#pragma once

#include <chrono>
#include <string>

namespace test_support {

class OutputTerminal {
public:
    // A terminal of its own; not the controlling terminal of the program,
    // which gets no SIGHUP when it is hung up: its writes fail instead.
    OutputTerminal();
    ~OutputTerminal();  // hangs up if still open
    OutputTerminal(const OutputTerminal&) = delete;
    OutputTerminal& operator=(const OutputTerminal&) = delete;

    // Shell text for RunOptions::setup that puts standard output on it.
    std::string redirection() const;
    // Reads what reaches it until `text` has come: true then, false when
    // `timeout` passes first.
    bool read_until(const std::string& text, std::chrono::milliseconds timeout);
    // Closes its master side: from now on every write to it fails (EIO).
    void hang_up();

private:
    int master_ = -1;
    int own_slave_ = -1;  // held so that the master reads no hang-up before the program opens its side
    std::string slave_;
    std::string read_;  // all it has read
};

}  // namespace test_support
