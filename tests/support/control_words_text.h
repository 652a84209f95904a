#pragma once
// What the control-words fault program writes after a normal start-up: the
// x87 control word, MXCSR, whether SSE is available, whether a probe whose
// instruction is illegal runs, and whether SSE is still available after it.

#include <gtest/gtest.h>

#include <string>

// The x87 unit hard-wires the reserved bit 6 of its control word to 1 (its own
// initial word is 0x037F), so the reserved bits are left out of the
// comparison.
inline void expectStartUpControlWords(const std::string& standardOutput)
{
    constexpr unsigned long x87ReservedBits = 0xE0C0;
    const std::string x87Label = "x87 control word ";
    ASSERT_EQ(standardOutput.compare(0, x87Label.size(), x87Label), 0) << standardOutput;
    unsigned long x87 = std::stoul(standardOutput.substr(x87Label.size(), 8), nullptr, 16);
    EXPECT_EQ(x87 & ~x87ReservedBits, 0x1332u);
    EXPECT_EQ(standardOutput.substr(x87Label.size() + 8),
              "\r\n"
              "MXCSR 00001900\r\n"
              "SSE available yes\r\n"
              "An illegal probe runs no\r\n"
              "SSE still available yes\r\n");
}
