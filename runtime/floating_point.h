#pragma once
// The floating-point environment of the whole process.

#include <cstdint>

// Invalid operation, zero division and overflow raise; denormal, underflow and
// inexact are masked; 64-bit significand; rounding to nearest.
constexpr std::uint16_t defaultX87ControlWord = 0x1332;
constexpr std::uint32_t defaultSseControlWord = 0x1900;

extern bool sseAvailable;

// Initialises the x87 unit (no wait), loads its control word, and loads the
// SSE word when SSE is available.
void resetFloatingPoint();
