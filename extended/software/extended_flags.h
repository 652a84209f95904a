#pragma once
// The sticky exception flags of the software arithmetic, with the bits of the
// x87 status word. Every operation ORs into the flags its caller hands it; the
// caller reads them and clears them.

#include <cstdint>

namespace extended::software {

using ExtendedFlags = std::uint8_t;

constexpr ExtendedFlags invalidOperationFlag = 0x01;
constexpr ExtendedFlags denormalOperandFlag = 0x02;
constexpr ExtendedFlags zeroDivideFlag = 0x04;
constexpr ExtendedFlags overflowFlag = 0x08;
constexpr ExtendedFlags underflowFlag = 0x10;
constexpr ExtendedFlags precisionFlag = 0x20;

// The program's control word leaves these unmasked: they stop the program.
constexpr ExtendedFlags unmaskedExtendedFlags = invalidOperationFlag | zeroDivideFlag | overflowFlag;

}  // namespace extended::software
