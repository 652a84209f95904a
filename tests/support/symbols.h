#pragma once
// Where a function of the built program lies, read from its symbol table.

#include <cstdint>
#include <string>

struct SymbolRange {
    std::uint64_t start = 0;
    std::uint64_t size = 0;
    bool contains(std::uint64_t address) const { return address >= start && address < start + size; }
};

// Empty (size 0) when the program has no such symbol.
SymbolRange programSymbol(const std::string& mangledName);

// The same in another program than the built one.
SymbolRange symbolOf(const std::string& programPath, const std::string& mangledName);

std::uint64_t hexValue(const std::string& digits);
