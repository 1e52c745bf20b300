#include "SendirFields.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SendirEmit::detail {

namespace {

// The number of the first `digits` bytes of y, the word of eight bytes with '0' taken from each.
inline quint32 valueOfDigits(quint64 y, int digits) {
    // The digits moved to the top bytes, so that the bytes below them read as leading zeros; then
    // pairs, quads and the eight are combined.
    quint64 v = y << (64 - 8 * digits);
    v = (v * 10) + (v >> 8);
    v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
         (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
        32;
    return quint32(v);
}

// Each byte of the result has its top bit set where the byte of y is not a digit.
inline quint64 otherBytes(quint64 y) {
    return (((y & 0x7F7F7F7F7F7F7F7FULL) + 0x7676767676767676ULL) | y) & 0x8080808080808080ULL;
}

// Where a field's key (see DurationTable) is kept in the table.
inline size_t cacheIndex(quint64 key) {
    return size_t((key * 0x9E3779B97F4A7C15ULL) >> (64 - DurationTable::indexBits));
}

// Bytes are read eight at a time: the number's length comes from a mask rather than from a branch per
// digit, which the mixed lengths of durations would keep mispredicting.
inline bool readNumberInWords(const char* s, qsizetype n, qsizetype& pos, quint32& value) {
    if constexpr (std::endian::native != std::endian::little) {
        return readNumber(s, n, pos, value);
    } else {
        if (n - pos < 8)
            return readNumber(s, n, pos, value);
        quint64 chunk;
        std::memcpy(&chunk, s + pos, 8);
        // Digits become 0 to 9; every other byte becomes 10 or more.
        const quint64 y = chunk ^ 0x3030303030303030ULL;
        const quint64 other = otherBytes(y);
        if (other == 0)
            return readNumber(s, n, pos, value);
        const int digits = std::countr_zero(other) >> 3;
        if (digits == 0)
            return false;
        value = valueOfDigits(y, digits);
        pos += digits;
        return true;
    }
}

// Two hex digits for every byte value, the first in the low byte.
struct HexPairs {
    quint16 pairs[256];
    constexpr HexPairs() : pairs() {
        for (int i = 0; i < 256; ++i)
            pairs[i] = quint16(HexNumber::digits[i >> 4] | HexNumber::digits[i & 0xF] << 8);
    }
};
constexpr HexPairs hexPairTable;

// Bytes are written as one eight-byte store, the comma and four digits with the leading zeros beyond
// two dropped by a shift; the store may pass the end of what it writes by up to five bytes.
// The comma and the digits of a duration word in the low bytes of one word, little-endian; their
// number is returned in length.
inline quint64 durationWord(quint32 value, int& length) {
    const quint32 digits4 = quint32(hexPairTable.pairs[(value >> 8) & 0xFF]) | quint32(hexPairTable.pairs[value & 0xFF])
                                                                                   << 16;
    const int digits = 2 + int(value >= 0x100) + int(value >= 0x1000);
    length = 1 + digits;
    return quint64(',') | (quint64(digits4 >> (8 * (4 - digits))) << 8);
}

// putDuration for bytes.
inline char* putDurationFast(char* out, quint32 value) {
    if constexpr (std::endian::native != std::endian::little) {
        return putDuration(out, value);
    } else {
        int length = 0;
        const quint64 word = durationWord(value, length);
        std::memcpy(out, &word, 8);
        return out + length;
    }
}

// A duration field and the comma that ends it, read as one little-endian word from a code with at
// least eight bytes left at pos, so that the byte after at most seven digits is there. Its output is
// written and cached, or taken from the cache; false, with nothing read or written, for any field that
// is not up to seven digits and a comma and in range, which the general reading then settles.
inline bool cachedDuration(const char* s, qsizetype& pos, DurationTable& cache, char*& out) {
    quint64 chunk;
    std::memcpy(&chunk, s + pos, 8);
    const quint64 y = chunk ^ 0x3030303030303030ULL;
    const quint64 other = otherBytes(y);
    if (other == 0)
        return false;
    const int digits = std::countr_zero(other) >> 3;
    if (digits == 0)
        return false;
    const quint64 key = chunk & (~0ULL >> (56 - 8 * digits));
    DurationTable::Entry& entry = cache.entries[cacheIndex(key)];
    if (entry.key == key) {
        std::memcpy(out, &entry.text, 8);
        out += entry.text >> 56;
        pos += digits + 1;
        return true;
    }
    const quint32 value = valueOfDigits(y, digits);
    if (value > maxWord || s[pos + digits] != ',')
        return false;
    int length = 0;
    const quint64 word = durationWord(value, length);
    std::memcpy(out, &word, 8);
    out += length;
    pos += digits + 1;
    entry.key = key;
    entry.text = word | quint64(length) << 56;
    return true;
}

#if defined(__SSE2__)
// A bit for every comma among the 64 bytes at s.
inline quint64 commaBits(const char* s) {
    const __m128i comma = _mm_set1_epi8(',');
    quint64 bits = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16 * i));
        bits |= quint64(quint16(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma)))) << (16 * i);
    }
    return bits;
}

// The low bytes of a word that hold up to seven digits and their comma, by the number of digits taken
// modulo 8. For 0, the comma alone.
constexpr quint64 FieldKeyMasks[8] = {
    0xFF, 0xFFFF, 0xFFFFFF, 0xFFFFFFFF, 0xFFFFFFFFFF, 0xFFFFFFFFFFFF, 0xFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF,
};

// The output of the field from fieldStart to the comma at comma, with its length in the top byte;
// false when the field is not one to seven digits in range. The eight bytes from fieldStart are read.
//
// A field is looked up before its length is checked. The key holds its bytes up to the one at its
// length modulo 8, and a cached key ends in its only comma; a field that matches thus has that comma
// where its own is and the cached digits before it. Any other field, of whatever length, misses.
inline bool fieldText(const char* s, qsizetype fieldStart, qsizetype comma, DurationTable& cache, quint64& text) {
    const qsizetype digits = comma - fieldStart;
    quint64 chunk;
    std::memcpy(&chunk, s + fieldStart, 8);
    const quint64 key = chunk & FieldKeyMasks[digits & 7];
    DurationTable::Entry& entry = cache.entries[cacheIndex(key)];
    if (entry.key != key) {
        if (quint64(digits) - 1 >= 7)
            return false;
        const quint64 y = chunk ^ 0x3030303030303030ULL;
        if (std::countr_zero(otherBytes(y)) >> 3 != digits)
            return false;
        const quint32 value = valueOfDigits(y, int(digits));
        if (value > maxWord)
            return false;
        int length = 0;
        entry.key = key;
        entry.text = durationWord(value, length) | quint64(length) << 56;
    }
    text = entry.text;
    return true;
}

inline void putText(char*& out, quint64 text) {
    std::memcpy(out, &text, 8);
    out += text >> 56;
}

// The fields ended by the commas in the 64-byte blocks of s from block up to blocksEnd, from
// fieldStart on, two at a time where both lie in one block. Stops, with fieldStart on the field, at
// one that is not one to seven digits in range. Every field read must leave eight bytes of s from its
// start.
//
// Two fields are looked up together as for one (see fieldText): a cached pair's key holds two commas,
// the last in its top byte, and a key cut short of the second comma holds at most one.
inline bool runBlocks(const char* s,
                      qsizetype block,
                      qsizetype blocksEnd,
                      qsizetype& fieldStartAt,
                      DurationTable& cache,
                      char*& outAt,
                      qsizetype& fieldsAt) {
    // Worked on in locals: the output is stored through char pointers, which may alias anything, so
    // state behind references would be loaded again after every store.
    qsizetype fieldStart = fieldStartAt;
    char* out = outAt;
    qsizetype fields = fieldsAt;
    const bool whole = [&] {
        for (; block < blocksEnd; block += 64) {
            quint64 commas = commaBits(s + block);
            while (commas != 0) {
                const qsizetype first = block + std::countr_zero(commas);
                commas &= commas - 1;
                quint64 text = 0;
                if (commas == 0) {
                    if (!fieldText(s, fieldStart, first, cache, text))
                        return false;
                    putText(out, text);
                    ++fields;
                    fieldStart = first + 1;
                    break;
                }
                const qsizetype second = block + std::countr_zero(commas);
                commas &= commas - 1;
                const qsizetype span = second - fieldStart;
                quint64 chunk;
                std::memcpy(&chunk, s + fieldStart, 8);
                const quint64 key = chunk & FieldKeyMasks[span & 7];
                DurationTable::PairEntry& pair = cache.pairs[cacheIndex(key)];
                if (pair.key == key) {
                    std::memcpy(out, pair.text, sizeof pair.text);
                    out += pair.length;
                    fields += 2;
                    fieldStart = second + 1;
                    continue;
                }
                quint64 secondText = 0;
                if (!fieldText(s, fieldStart, first, cache, text))
                    return false;
                if (!fieldText(s, first + 1, second, cache, secondText)) {
                    putText(out, text);
                    ++fields;
                    fieldStart = first + 1;
                    return false;
                }
                char* const pairStart = out;
                putText(out, text);
                putText(out, secondText);
                if (span < 8) {
                    char both[sizeof pair.text + 8];
                    std::memcpy(both, &text, 8);
                    std::memcpy(both + (text >> 56), &secondText, 8);
                    pair.key = key;
                    std::memcpy(pair.text, both, sizeof pair.text);
                    pair.length = quint64(out - pairStart);
                }
                fields += 2;
                fieldStart = second + 1;
            }
        }
        return true;
    }();
    fieldStartAt = fieldStart;
    outAt = out;
    fieldsAt = fields;
    return whole;
}

// A copy of up to a few hundred bytes in 16-byte pieces, the last one ending where the bytes end.
// Copied with the compiler's own expansion, which for a destination of known bound is a string
// instruction, it takes longer to start than this takes to finish.
inline void copyShort(char* to, const char* from, size_t size) {
    if (size >= 16) {
        for (size_t i = 0; i + 16 < size; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + size - 16),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + size - 16)));
    } else {
        for (size_t i = 0; i < size; ++i)
            to[i] = from[i];
    }
}

// The durations of a code, each field located by its comma from a bit mask of 64 bytes, so that no
// field's reading waits for the one before it to find its end. The last stretch of the code, where
// reads of whole blocks and words would pass its end, is read from a copy padded with zeros. pos ends
// on the first field left: the last one, which has no comma, or one that is not one to seven digits
// in range.
Q_NEVER_INLINE void
cachedDurationRun(const char* s, qsizetype n, qsizetype& pos, DurationTable& cache, char*& out, qsizetype& count) {
    qsizetype fieldStart = pos;
    qsizetype fields = 0;
    const qsizetype blocksEnd = n - pos >= 64 + 8 ? pos + (n - pos - 8) / 64 * 64 : pos;
    if (runBlocks(s, pos, blocksEnd, fieldStart, cache, out, fields)) {
        constexpr qsizetype TailBlocks = 2;
        const qsizetype left = n - fieldStart;
        if (left <= 64 * TailBlocks) {
            char tail[64 * TailBlocks + 8] = {};
            copyShort(tail, s + fieldStart, size_t(left));
            qsizetype tailStart = 0;
            runBlocks(tail, 0, left > 64 ? 128 : 64, tailStart, cache, out, fields);
            fieldStart += tailStart;
        }
    }
    pos = fieldStart;
    count += fields;
}
#endif

} // namespace

bool readNumberFast(const char* s, qsizetype n, qsizetype& pos, quint32& value) {
    return readNumberInWords(s, n, pos, value);
}

bool writeDurations(const char* s, qsizetype n, qsizetype pos, DurationTable* table, char*& outAt, qsizetype& countAt) {
    // Worked on in locals, as in runBlocks: state behind references would be loaded again after every store.
    char* out = outAt;
    qsizetype count = countAt;
#if defined(__SSE2__)
    if constexpr (std::endian::native == std::endian::little) {
        if (table)
            cachedDurationRun(s, n, pos, *table, out, count);
    }
#endif
    const bool whole = [&] {
        while (true) {
            if constexpr (std::endian::native == std::endian::little) {
                if (table && n - pos >= 8 && cachedDuration(s, pos, *table, out)) {
                    ++count;
                    continue;
                }
            }
            quint32 duration = 0;
            if (!readNumberInWords(s, n, pos, duration) || duration > maxWord)
                return false;
            out = putDurationFast(out, duration);
            ++count;
            if (pos == n)
                return true;
            if (s[pos] != ',')
                return false;
            ++pos;
        }
    }();
    outAt = out;
    countAt = count;
    return whole;
}

} // namespace SendirEmit::detail
