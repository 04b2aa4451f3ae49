// The guard against storage requests that the process cannot be given.
//
// Layer: library (core module), for the containers. A size typed by a user
// can be absurd (-1 read as unsigned asks for four billion cells); on Linux
// such a request may seem to succeed and then fill the machine or get the
// process killed when its pages are touched. The guard reports it as a
// library error (the "ERRORE" box, the report, exit status 1) before anything
// is allocated, and so does an allocation that fails all the same. Any other
// allocation of the process that fails (in the library, the graphics window
// or the platform) ends it the same way, through the handler of failed
// allocations installed at start-up.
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

// Installs the handler of failed allocations: the library error for memory,
// with the size of a container's request when one is being made. Called once
// at the core module's start-up; answers true.
bool sorveglia_memoria();

// A container's request while it is being made, so that a failure names it.
class RichiestaContenitore {
public:
    RichiestaContenitore(std::size_t quanti, std::size_t byte_ciascuno);
    ~RichiestaContenitore();
    RichiestaContenitore(const RichiestaContenitore&) = delete;
    RichiestaContenitore& operator=(const RichiestaContenitore&) = delete;
};

// A new array of `quanti` objects, or the library error if it cannot be had.
template <class T>
T* nuovo_array(std::size_t quanti) {
    verifica_memoria(quanti, sizeof(T));
    const RichiestaContenitore richiesta(quanti, sizeof(T));
    T* oggetti = new (std::nothrow) T[quanti];
    if (oggetti == nullptr) errore_memoria(quanti, sizeof(T));
    return oggetti;
}

}  // namespace velta7
