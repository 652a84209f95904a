#pragma once
// Sends the thread to an instruction address with the stack and frame
// pointers given, as a thread resumed by a processor exception's filter
// continues: every other register is left as it stands.

// [[noreturn]] void continueAt(std::uintptr_t instructionAddress,
//                              std::uintptr_t stackPointer, std::uintptr_t framePointer);

#if defined(__x86_64__)
#include "platform/x86_64/control_transfer.h"
#elif defined(__aarch64__)
#include "platform/aarch64/control_transfer.h"
#elif defined(__riscv) && __riscv_xlen == 64
#include "platform/riscv64/control_transfer.h"
#elif defined(__s390x__)
#include "platform/s390x/control_transfer.h"
#else
#error "continueAt: no control transfer for this processor"
#endif
