#pragma once
// Whether a text begins with another: a run cut short by a fault must have
// written a beginning of what the clean run writes, with no gap.

#include <string>

inline bool startsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}
