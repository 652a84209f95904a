/*
 * Finds a symbol's address and size by listing a program's defined symbols with nm and comparing
 * the last word of each line.
 */
#include "support/symbols.h"

#include <cstdio>
#include <sstream>
#include <vector>

SymbolRange programSymbol(const std::string& mangledName) { return symbolOf(STUDENT_RECORDS_PROGRAM, mangledName); }

SymbolRange symbolOf(const std::string& programPath, const std::string& mangledName)
{
    SymbolRange range;
    std::string command = "nm -S --defined-only '" + programPath + "'";
    FILE* listing = popen(command.c_str(), "r");
    // A listing that cannot be started looks the same as a missing symbol: found stays false.
    if (listing == nullptr) return range;
    char line[1024];
    while (fgets(line, sizeof line, listing) != nullptr) {
        std::istringstream fields(line);
        // "address size kind name", or "address kind name" for a label
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        if (words.size() < 3 || words.back() != mangledName) continue;
        range.found = true;
        range.start = hexValue(words[0]);
        // Four words such as "401000 20 T name" give size 0x20; a three-word label gets 0, so its
        // range contains no address.
        range.size = words.size() == 4 ? hexValue(words[1]) : 0;
    }
    pclose(listing);
    return range;
}

std::uint64_t hexValue(const std::string& digits) { return std::stoull(digits, nullptr, 16); }
