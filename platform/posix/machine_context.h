#pragma once
// The registers of a signal's machine context that the exception delivery
// reads and sets. The machine context's layout is the system's and the
// processor's: one implementation for each pair
// (platform/linux/<processor>/machine_context.cpp).

#include <cstdint>
#include <ucontext.h>

#include "platform/caller_walk.h"

// The faulting level: its instruction, stack and frame pointers.
CallFrame faultingLevel(const ucontext_t& context);

// The thread resumes at instructionAddress with stackPointer; every other
// register stays as it was.
void setResumePoint(ucontext_t& context, std::uintptr_t instructionAddress, std::uintptr_t stackPointer);

// Clears the floating-point exception flags (and any pending x87 exception) in
// the state the thread resumes with.
void clearFloatingPointExceptions(ucontext_t& context);
