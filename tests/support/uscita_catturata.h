// Captures what is written on standard output while an object lives, for
// tests of routines that print on the console.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace test_support {

class UscitaCatturata {
public:
    UscitaCatturata() : vecchio_(std::cout.rdbuf(testo_.rdbuf())) {}
    ~UscitaCatturata() { std::cout.rdbuf(vecchio_); }
    UscitaCatturata(const UscitaCatturata&) = delete;
    UscitaCatturata& operator=(const UscitaCatturata&) = delete;
    // Everything written so far.
    std::string testo() const { return testo_.str(); }

private:
    std::ostringstream testo_;
    std::streambuf* vecchio_;
};

}  // namespace test_support
