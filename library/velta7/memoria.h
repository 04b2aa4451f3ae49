// The guard against storage requests that the process cannot be given.
//
// Layer: library (core module), for the containers. A size typed by a user
// can be absurd (-1 read as unsigned asks for four billion cells); on Linux
// such a request may seem to succeed and then fill the machine or get the
// process killed when its pages are touched. The guard reports it as a
// library error (the "ERRORE" box, the report, exit status 1) before anything
// is allocated, and so does an allocation that fails all the same.
#pragma once

#include <cstddef>
#include <new>

namespace velta7 {

// True when `quanti` objects of `byte_ciascuno` bytes exceed `limite` bytes
// (products that overflow exceed any limit).
bool supera_memoria(std::size_t quanti, std::size_t byte_ciascuno, std::size_t limite);
// Reports the library error for `quanti` objects of `byte_ciascuno` bytes
// when they exceed half of what the process can be given now. Requests below
// a few megabytes pass without asking the system.
void verifica_memoria(std::size_t quanti, std::size_t byte_ciascuno);
// The library error for a request of `quanti` objects of `byte_ciascuno`
// bytes that cannot be met. Does not return.
[[noreturn]] void errore_memoria(std::size_t quanti, std::size_t byte_ciascuno);

// A new array of `quanti` objects, or the library error if it cannot be had.
template <class T>
T* nuovo_array(std::size_t quanti) {
    verifica_memoria(quanti, sizeof(T));
    T* oggetti = new (std::nothrow) T[quanti];
    if (oggetti == nullptr) errore_memoria(quanti, sizeof(T));
    return oggetti;
}

}  // namespace velta7
