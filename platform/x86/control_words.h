#pragma once
// The control words that resetFloatingPoint loads on x86.

#include <cstdint>

// Invalid operation, zero division and overflow raise; denormal, underflow and
// inexact are masked; 64-bit significand; rounding to nearest.
constexpr std::uint16_t defaultX87ControlWord = 0x1332;
constexpr std::uint32_t defaultSseControlWord = 0x1900;
