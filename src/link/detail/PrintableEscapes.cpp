#include "link/HexEscapes.h"

#include <QtAlgorithms>

#include <cstring>

// SSE2 is part of every x86-64 processor; other processors take the word-wise search.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VARNEL_ESCAPE_SSE2 1
#else
#define VARNEL_ESCAPE_SSE2 0
#endif

namespace HexEscapes {

namespace {

using Escape = HexEscapes::WrittenByte;

// Every byte in its written form: itself, or \xHH.
constexpr const std::array<Escape, 256>& escapeTable() {
    return HexEscapes::printable;
}

#if !VARNEL_ESCAPE_SSE2
// Which of a word's eight bytes (in memory order) holds the lowest flag bit 0x80.
qsizetype firstFlaggedByte(quint64 flags) {
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        return qsizetype(qCountTrailingZeroBits(flags) / 8);
    else
        return qsizetype(qCountLeadingZeroBits(flags) / 8);
}

// Whether any of a word's eight bytes is below ' ', above '~', or a backslash: each such byte is flagged
// with 0x80. A borrow or carry can flag a plain byte too, but only one of higher significance than a
// true hit, so in memory order (little-endian) the first flag is the first such byte; a false one
// elsewhere only sends a plain byte through the table.
quint64 specialFlags(const char* in) {
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    quint64 word;
    std::memcpy(&word, in, 8);
    const quint64 below = (word - ones * 0x20) & ~word & highs;
    const quint64 above = ((word + ones) | word) & highs;
    const quint64 slash = word ^ (ones * 0x5C);
    const quint64 backslash = (slash - ones) & ~slash & highs;
    return below | above | backslash;
}
#endif

#if VARNEL_ESCAPE_SSE2
// Which of the sixteen bytes need an escape, one bit each in memory order.
quint32 escapeMaskOf16(__m128i v) {
    // As signed bytes, everything below ' ' is a control byte or one from 0x80 up.
    const __m128i special =
        _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(' ')),
                     _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\x7F')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
    return quint32(_mm_movemask_epi8(special));
}

// The upper-case hex digit of each byte's value, which is 0 to 15.
__m128i hexDigits(__m128i nibbles) {
    const __m128i letter = _mm_cmpgt_epi8(nibbles, _mm_set1_epi8(9));
    return _mm_add_epi8(_mm_add_epi8(nibbles, _mm_set1_epi8('0')),
                        _mm_and_si128(letter, _mm_set1_epi8('A' - '0' - 10)));
}

// All sixteen bytes escaped: 64 characters at out, \xHH for each byte in turn.
void writeSixteenEscapes(char* out, __m128i v) {
    const __m128i low = _mm_set1_epi8(0x0F);
    const __m128i high = hexDigits(_mm_and_si128(_mm_srli_epi16(v, 4), low));
    const __m128i lowDigits = hexDigits(_mm_and_si128(v, low));
    // Each byte's two digits side by side, then "\x" before each pair (x86 stores the low byte first).
    const __m128i firstPairs = _mm_unpacklo_epi8(high, lowDigits);
    const __m128i lastPairs = _mm_unpackhi_epi8(high, lowDigits);
    const __m128i backslashX = _mm_set1_epi16(short('\\' | ('x' << 8)));
    auto* const o = reinterpret_cast<__m128i*>(out);
    _mm_storeu_si128(o, _mm_unpacklo_epi16(backslashX, firstPairs));
    _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(backslashX, firstPairs));
    _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(backslashX, lastPairs));
    _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(backslashX, lastPairs));
}
#else
// How many of the sixteen bytes at in can be written as they are before one that needs an escape (16
// when none does). It may say fewer than there are, never more.
qsizetype plainBytesOf16(const char* in) {
    if (const quint64 flags = specialFlags(in))
        return firstFlaggedByte(flags);
    if (const quint64 flags = specialFlags(in + 8))
        return 8 + firstFlaggedByte(flags);
    return 16;
}
#endif

// Writes one byte in its written form from the table, without a branch on its value: four characters
// are always stored, and the output moves on by the form's length.
char* writeFromTable(char* p, const Escape& e) {
    std::memcpy(p, e.text, 4);
    return p + e.length;
}

bool isPlain(char c) {
    return escapeTable()[static_cast<unsigned char>(c)].length == 1;
}

// Writes the byte at in and those after it that need an escape too; stops at a plain byte or at end.
char* writeEscapeRun(char* p, const char*& in, const char* end) {
    do
        p = writeFromTable(p, escapeTable()[static_cast<unsigned char>(*in++)]);
    while (in < end && !isPlain(*in));
    return p;
}

} // namespace

char* writePrintable(char* p, QByteArrayView bytes) {
    // Every COM chunk and reply line passes through here while recording, so this is written for speed:
    // the bytes are taken sixteen at a time, and the output, which has room for four characters a byte,
    // is written in whole blocks, with what is not kept written over.
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
#if VARNEL_ESCAPE_SSE2
    while (end - in >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const quint32 mask = escapeMaskOf16(v);
        if (mask == 0) {
            // Text: copied as it is.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
            p += 16;
            in += 16;
        } else if (mask == 0xFFFF) {
            // Binary data: every byte escaped at once.
            writeSixteenEscapes(p, v);
            p += 64;
            in += 16;
        } else if (qPopulationCount(mask) > 4) {
            // Binary data with plain bytes among it: each byte takes its escape or itself, without a
            // branch on the value.
            alignas(16) char escapes[64];
            writeSixteenEscapes(escapes, v);
            for (int i = 0; i < 16; ++i) {
                const quint32 escaped = (mask >> i) & 1;
                quint32 word;
                std::memcpy(&word, escapes + 4 * i, 4);
                word = escaped ? word : quint32(static_cast<unsigned char>(in[i]));
                std::memcpy(p, &word, 4);
                p += 1 + 3 * escaped;
            }
            in += 16;
        } else {
            // Text with a line end or a few other bytes to escape: the plain stretch before the first of
            // them, then the run of escapes; the next block begins after it.
            const auto plain = qsizetype(qCountTrailingZeroBits(mask));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
            p += plain;
            in += plain;
            p = writeEscapeRun(p, in, end);
        }
    }
#else
    while (end - in >= 16) {
        const qsizetype plain = plainBytesOf16(in);
        std::memcpy(p, in, 16);
        p += plain;
        in += plain;
        if (plain < 16)
            p = writeEscapeRun(p, in, end);
    }
#endif
    // The last few bytes one at a time.
    while (in < end)
        p = writeFromTable(p, escapeTable()[static_cast<unsigned char>(*in++)]);
    return p;
}

} // namespace HexEscapes
