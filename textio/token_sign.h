#pragma once
// The start of a number token: leading blanks and tabs are passed over, then
// an optional sign.

#include "textio/short_text.h"

// Moves i past the blanks and the sign; true when the sign is "-".
inline bool takeLeadingSign(ByteView token, int& i)
{
    while (i < token.length && (token.bytes[i] == ' ' || token.bytes[i] == '\t')) i++;
    if (i >= token.length) return false;
    if (token.bytes[i] == '+') {
        i++;
    } else if (token.bytes[i] == '-') {
        i++;
        return true;
    }
    return false;
}
