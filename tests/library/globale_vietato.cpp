// A program that makes a library vector global: the library must end it
// before main, whatever the order in which the files are linked.
#include <cstdio>

#include "library/velta7.h"

VettoreInt globale;

int main() {
    std::puts("main reached");
    return 0;
}
