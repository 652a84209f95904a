#pragma once
// What the platform tests need of the processor built for, each processor's
// own (tests/platform/<processor>/processor_faults.cpp): faults that a filter
// steps over, with the length of the faulting instruction, and the stack as a
// routine finds it at its first instruction.

#include <cstdint>

#include "platform/exception_codes.h"

// An illegal instruction run on purpose.
struct IllegalInstructionRun {
    std::uintptr_t instruction;  // the address of the faulting instruction
    std::uintptr_t frame;        // the frame pointer there
};

extern const std::uintptr_t illegalInstructionLength;
IllegalInstructionRun runIllegalInstruction();

// A floating-point zero division followed by the fault the processor reports
// for it (on a processor without floating-point traps, an illegal
// instruction right after it). Gives the exception flags of the
// floating-point state after the resume.
extern const std::uintptr_t floatingPointFaultLength;
extern const ExceptionCode floatingPointFaultCode;
unsigned floatingPointFaultThenFlags();

// The stack pointer a routine finds at its first instruction, for a stack at
// or below address.
std::uintptr_t entryStackPointerBelow(std::uintptr_t address);

// True when a routine entered with stack pointer entryStack has its frame
// record at record, where its prologue leaves it.
bool frameRecordOfEntry(std::uintptr_t record, std::uintptr_t entryStack);
