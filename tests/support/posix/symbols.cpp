#include "support/symbols.h"

#include <cstdio>
#include <sstream>

SymbolRange programSymbol(const std::string& mangledName) { return symbolOf(STUDENT_RECORDS_PROGRAM, mangledName); }

SymbolRange symbolOf(const std::string& programPath, const std::string& mangledName)
{
    SymbolRange range;
    std::string command = "nm -S --defined-only '" + programPath + "'";
    FILE* listing = popen(command.c_str(), "r");
    if (listing == nullptr) return range;
    char line[1024];
    while (fgets(line, sizeof line, listing) != nullptr) {
        std::istringstream fields(line);
        std::string address, size, kind, name;
        if (!(fields >> address >> size >> kind >> name)) continue;
        if (name == mangledName) {
            range.start = hexValue(address);
            range.size = hexValue(size);
        }
    }
    pclose(listing);
    return range;
}

std::uint64_t hexValue(const std::string& digits) { return std::stoull(digits, nullptr, 16); }
