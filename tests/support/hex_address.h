#pragma once
// An address as a stop report writes it: eight upper-case hex digits.

#include <string>

inline bool isHex8(const std::string& text)
{
    if (text.size() != 8) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}
