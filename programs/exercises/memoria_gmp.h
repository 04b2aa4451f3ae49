// GMP's memory: the long products of the exact quotients allocate through
// the C allocator, and an allocation that fails goes to the process's
// handler of failed allocations, as one made with new does. That handler is
// the library's memory error ("Memoria insufficiente", its report, exit
// status 1), where GMP on its own would abort.
//
// Layer: programs/exercises. Relies on GMP and the standard library.
#pragma once

// Gives GMP these allocation functions; once is enough, and later calls do
// nothing.
void SorvegliaMemoriaGmp();
