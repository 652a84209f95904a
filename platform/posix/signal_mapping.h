#pragma once
// The one translation from a caught signal to the platform's exception code,
// and the stack region in which a memory fault counts as a stack overflow.

#include <algorithm>
#include <cstdint>

#include "platform/exception_codes.h"

// True for a signal that the processor raised (the kernel sends it for a
// faulting instruction, with a positive si_code); false for one that a
// process sent (kill, sigqueue, raise).
bool raisedByProcessor(int signalCode);

// signalNumber and signalCode are the signal and its si_code; faultInStack
// says whether the faulting data address lies in the stack's growth region.
ExceptionCode exceptionCodeOfSignal(int signalNumber, int signalCode, bool faultInStack);

// The addresses the main stack may grow into, from its lowest possible page
// up to the stack position measured at start-up.
struct StackRegion {
    std::uintptr_t lowest;
    std::uintptr_t top;
};

// The kernel keeps this much unmapped room below a stack at its size limit.
constexpr std::uintptr_t stackGuardGap = std::uintptr_t{1} << 20;

// A size limit beyond this (or none) counts as this much: 8 GiB, or a
// quarter of the address space where that is less (a 32-bit process).
constexpr std::uintptr_t largestStackLimit =
    static_cast<std::uintptr_t>(std::min<std::uint64_t>(std::uint64_t{1} << 33, UINTPTR_MAX / 4 + 1));

// Nothing is ever mapped below this address, so a null pointer's fault never
// counts as a stack overflow.
constexpr std::uintptr_t lowestMappableAddress = 0x10000;

// The region below the stack position top: the size limit plus the guard gap.
StackRegion stackGrowthRegion(std::uintptr_t top, std::uintptr_t sizeLimit);

bool insideStackRegion(std::uintptr_t address, StackRegion region);
