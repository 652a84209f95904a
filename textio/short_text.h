#pragma once
// A byte string of fixed capacity (at most 255): a length and that many bytes,
// no terminator, no character-set meaning.

#include <cstdint>

struct ByteView {
    const std::uint8_t* bytes;
    int length;
};

template <int Capacity>
struct ShortText {
    static_assert(Capacity >= 1 && Capacity <= 255, "a short text holds 1 to 255 bytes");
    static constexpr int capacity = Capacity;

    std::uint8_t length;
    std::uint8_t bytes[Capacity];

    ByteView view() const { return {bytes, length}; }
};

// The destination takes the first min(source length, capacity) bytes of the
// source; the rest of the source is dropped. A capacity above the
// destination's own is taken as the destination's.
template <int Capacity>
inline void assignShortText(int capacity, ByteView source, ShortText<Capacity>& destination)
{
    if (capacity > Capacity) capacity = Capacity;
    if (capacity < 0) capacity = 0;
    int n = source.length < capacity ? source.length : capacity;
    for (int i = 0; i < n; i++) destination.bytes[i] = source.bytes[i];
    destination.length = static_cast<std::uint8_t>(n);
}

// Bytes a to z become A to Z; every other byte is returned unchanged.
inline std::uint8_t upperCaseLetter(std::uint8_t byte)
{
    return (byte >= 'a' && byte <= 'z') ? static_cast<std::uint8_t>(byte - 32) : byte;
}
