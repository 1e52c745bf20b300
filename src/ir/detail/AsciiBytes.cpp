/*
 * Checks that no byte has its top bit set by OR-ing every byte together, in eight-byte words and
 * then singly.
 */
#include "AsciiBytes.h"

#include <cstring>

namespace AsciiBytes {

bool isAscii(QByteArrayView bytes) {
    const char* s = bytes.data();
    qsizetype n = bytes.size();
    quint64 high = 0;
    for (; n >= 8; s += 8, n -= 8) {
        quint64 word;
        std::memcpy(&word, s, 8);
        high |= word;
    }
    for (; n > 0; ++s, --n)
        high |= static_cast<unsigned char>(*s);
    // One mask tests the top bit of all eight byte lanes, including the low lane where the tail
    // bytes were OR-ed.
    return (high & 0x8080808080808080ULL) == 0;
}

} // namespace AsciiBytes
