#pragma once
// Copying a few bytes without a call: texts written to a stream are mostly a
// handful of bytes (a name, an age, a grade point, a line end), for which a
// library call costs more than the copy. Two overlapping moves of the largest
// width that fits cover every count from that width to twice it.

#include <cstdint>
#include <cstring>

inline void copyBytes(std::uint8_t* destination, const std::uint8_t* source, int count)
{
    if (count >= 16 && count <= 32) {
        std::memcpy(destination, source, 16);
        std::memcpy(destination + count - 16, source + count - 16, 16);
    } else if (count >= 8 && count < 16) {
        std::memcpy(destination, source, 8);
        std::memcpy(destination + count - 8, source + count - 8, 8);
    } else if (count >= 4 && count < 8) {
        std::memcpy(destination, source, 4);
        std::memcpy(destination + count - 4, source + count - 4, 4);
    } else if (count > 0 && count < 4) {
        destination[0] = source[0];
        destination[count / 2] = source[count / 2];
        destination[count - 1] = source[count - 1];
    } else if (count > 32) {
        std::memcpy(destination, source, static_cast<std::size_t>(count));
    }
}
