#pragma once
// The bytes of a ShortText (or of any byte view) as a std::string, for
// comparing and printing in tests.

#include <string>

#include "textio/short_text.h"

inline std::string textOf(ByteView text)
{
    return std::string(reinterpret_cast<const char*>(text.bytes), static_cast<std::size_t>(text.length));
}

template <int Capacity>
std::string textOf(const ShortText<Capacity>& text)
{
    return textOf(text.view());
}
