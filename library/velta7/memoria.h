// The guard against storage requests that the machine can never hold.
//
// Layer: library (core module), for the containers. A size typed by a user
// can be absurd (-1 read as unsigned asks for four billion cells); on Linux
// such a request may seem to succeed and then get the process killed when its
// pages are touched. The guard ends the program through the standard
// terminate path of an exhausted heap instead, before anything is allocated.
#pragma once

#include <cstddef>

namespace velta7 {

// Bytes of physical memory of the machine.
std::size_t memoria_fisica();
// True when `quanti` objects of `byte_ciascuno` bytes exceed `limite` bytes
// (products that overflow exceed any limit).
bool supera_memoria(std::size_t quanti, std::size_t byte_ciascuno, std::size_t limite);
// Throws std::bad_alloc, as an exhausted heap does, when the request exceeds
// the machine's physical memory.
void verifica_memoria(std::size_t quanti, std::size_t byte_ciascuno);

}  // namespace velta7
