#pragma once

#include <QtGlobal>

// Numbers in upper-case hex, as the gateway's commands and the IR codes write them.
namespace HexNumber {

inline constexpr char digits[] = "0123456789ABCDEF";

// value with at least minDigits digits, padded on the left with pad, at out, which has room for eight
// digits and the padding; returns where the number ends.
template <typename Char> Char* put(Char* out, quint32 value, int minDigits, char pad) {
    Char reversed[8];
    int n = 0;
    do {
        reversed[n++] = Char(digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    for (int i = n; i < minDigits; ++i)
        *out++ = Char(pad);
    while (n > 0)
        *out++ = reversed[--n];
    return out;
}

} // namespace HexNumber
