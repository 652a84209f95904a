#pragma once
// The exception flags in the saved floating-point state of x86 (the x87
// status word and MXCSR of the fxsave area), as either system saves them in a
// fault's context.

#include <cstdint>

// x87 status word: the six exception flags, stack fault, error summary, busy.
constexpr std::uint16_t x87ExceptionBits = 0x80FF;
// MXCSR: the six exception flags.
constexpr std::uint32_t mxcsrExceptionFlags = 0x3F;

constexpr std::uint16_t withoutX87Exceptions(std::uint16_t statusWord)
{
    return static_cast<std::uint16_t>(statusWord & ~x87ExceptionBits);
}

constexpr std::uint32_t withoutSseExceptions(std::uint32_t mxcsr) { return mxcsr & ~mxcsrExceptionFlags; }
