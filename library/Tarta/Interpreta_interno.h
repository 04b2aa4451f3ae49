// Test access to the turtle's command interpreter.
//
// Layer: library (module Tarta), internal: only the library's tests and the
// fuzz targets include it. Lets a fuzz target bound the commands one string
// runs, so that an input stays fast whatever it asks the turtle to draw.
#pragma once

struct InterpreteInterno {
    // The most commands one call of Tartaruga::Interpreta runs; the call
    // returns 0 when it reaches one more, as at the end of the string. 0 (the
    // value at load) is no bound, and so is a negative one.
    static void limita_comandi(int massimo);
    static int limite_comandi();
};
