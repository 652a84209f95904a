#pragma once
// Reading the process's own memory without the risk of a fault: an address
// that is not readable makes the read fail instead.

#include <cstdint>

// True when all count bytes at address were copied into bytes.
bool readOwnMemory(std::uintptr_t address, std::uint8_t* bytes, int count);
