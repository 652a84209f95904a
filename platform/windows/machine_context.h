#pragma once
// The registers of an exception's context record that the exception delivery
// reads and sets, one implementation per processor.

#include <windows.h>

#include <cstdint>

#include "platform/caller_walk.h"

// The faulting level: its instruction, stack and frame pointers.
CallFrame faultingLevel(const CONTEXT& context);

// The thread resumes at instructionAddress with stackPointer; every other
// register stays as it was.
void setResumePoint(CONTEXT& context, std::uintptr_t instructionAddress, std::uintptr_t stackPointer);

// Clears the floating-point exception flags (and any pending x87 exception) in
// the state the thread resumes with.
void clearFloatingPointExceptions(CONTEXT& context);
