#pragma once
// Sends the thread to an instruction address with the stack and frame
// pointers given, as a thread resumed by a processor exception's filter
// continues: every other register is left as it stands. Each processor's own
// (platform/<processor>/control_transfer.cpp).

#include <cstdint>

[[noreturn]] void continueAt(std::uintptr_t instructionAddress, std::uintptr_t stackPointer,
                             std::uintptr_t framePointer);
