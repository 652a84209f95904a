#pragma once
// Where a function of the built program lies, read from its symbol table.

#include <cstdint>
#include <string>

struct SymbolRange {
    bool found = false;
    std::uint64_t start = 0;
    std::uint64_t size = 0;  // 0 for a label, a place with no extent
    bool contains(std::uint64_t address) const { return address >= start && address < start + size; }
};

// Not found (and empty) when the program has no such symbol.
SymbolRange programSymbol(const std::string& mangledName);

// The same in another program than the built one.
SymbolRange symbolOf(const std::string& programPath, const std::string& mangledName);

std::uint64_t hexValue(const std::string& digits);
