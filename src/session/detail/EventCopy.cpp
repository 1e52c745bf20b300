#include "EventCopy.h"

#include <cstring>

namespace EventCopy {

namespace {

void copyWord(char* out, const char* in) {
    quint64 word;
    std::memcpy(&word, in, 8);
    std::memcpy(out, &word, 8);
}

} // namespace

void copyBytes(char* out, QByteArrayView bytes) {
    const char* const in = bytes.data();
    const qsizetype n = bytes.size();
    if (n > 256) {
        std::memcpy(out, in, size_t(n));
    } else if (n >= 8) {
        // Whole words, the last one ending where the payload ends (it may overlap the one before it).
        for (qsizetype i = 0; i < n - 8; i += 8)
            copyWord(out + i, in + i);
        copyWord(out + n - 8, in + n - 8);
    } else {
        for (qsizetype i = 0; i < n; ++i)
            out[i] = in[i];
    }
}

} // namespace EventCopy
