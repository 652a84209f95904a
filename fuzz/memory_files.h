#pragma once
// An in-memory stand-in for the platform's system calls, so that a fuzz run
// touches no disk: standard input and output, one input file to read and one
// output file to write, each known by its name.

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int memoryInputHandle = 3;
constexpr int memoryOutputHandle = 4;

struct MemoryWorld {
    std::string standardInput;  // what reads of handle 0 hand out
    std::size_t standardInputOffset = 0;
    std::string standardOutput;  // what was written to handles 1 and 2

    std::string inputName;  // opens for reading by this name give memoryInputHandle
    const std::uint8_t* input = nullptr;
    std::size_t inputSize = 0;
    std::size_t inputOffset = 0;
    std::size_t readPiece = 256;  // a read hands out at most this many bytes

    std::string outputName;  // opens for writing by this name give memoryOutputHandle
    std::string output;
    bool outputCreated = false;
};

extern MemoryWorld memoryWorld;

// Starts a fresh world and points every entry of systemCalls but exit at it.
void installMemoryCalls();
