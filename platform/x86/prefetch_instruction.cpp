/*
 * Tells whether the instruction at an address is a prefetch, by copying its bytes and skipping
 * prefixes up to the opcode.
 */
#include "platform/x86/prefetch_instruction.h"

#include "platform/own_memory.h"

namespace {

// One less than instructionWindow, so that bytes[i + 1] stays inside the array: i ends at 14.
constexpr int longestPrefixRun = 15;

bool isPrefix(std::uint8_t byte)
{
    switch (byte) {
    case 0x26:
    case 0x2E:
    case 0x36:
    case 0x3E:
    case 0x64:
    case 0x65:
    case 0x66:
    case 0x67:
    case 0xF0:
    case 0xF2:
    case 0xF3: return true;
    default: return false;
    }
}

}  // namespace

bool startsWithPrefetch(const std::uint8_t (&bytes)[instructionWindow])
{
    for (int i = 0; i < longestPrefixRun; i++) {
        std::uint8_t byte = bytes[i];
        if (isPrefix(byte)) continue;
        if (byte > 0x0F) return false;
        // For 66 0F 18, the prefix is skipped, then 0F at 1 and 18 at 2 give true.
        return byte == 0x0F && (bytes[i + 1] == 0x0D || bytes[i + 1] == 0x18);
    }
    return false;
}

bool isPrefetchInstruction(std::uintptr_t address)
{
    std::uint8_t bytes[instructionWindow] = {};
    if (!readOwnMemory(address, bytes, instructionWindow)) return false;
    return startsWithPrefetch(bytes);
}
