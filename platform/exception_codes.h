#pragma once
// The exception codes under which the platform reports processor exceptions.
// The signal delivery translates every signal it catches into one of them.

#include <cstdint>

enum ExceptionCode : std::uint32_t {
    unrecognisedException = 0x00000000,  // a signal with no closer meaning
    accessViolation = 0xC0000005,
    illegalInstruction = 0xC000001D,
    arrayBoundsExceeded = 0xC000008C,
    floatDenormalOperand = 0xC000008D,
    floatDivideByZero = 0xC000008E,
    floatInexactResult = 0xC000008F,
    floatInvalidOperation = 0xC0000090,
    floatOverflow = 0xC0000091,
    floatStackCheck = 0xC0000092,
    floatUnderflow = 0xC0000093,
    integerDivideByZero = 0xC0000094,
    integerOverflow = 0xC0000095,
    privilegedInstruction = 0xC0000096,
    stackOverflow = 0xC00000FD,
    controlCExit = 0xC000013A,
};
