#include "SendirEmit.h"

#include "KVIRConvert.h"
#include "link/GatewayCommands.h"

#include <QVarLengthArray>

#include <bit>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SendirEmit {

namespace {

// Word 2 of a Pronto code is this constant divided by the carrier frequency in Hz, and back.
constexpr quint32 ProntoClock = 4145146;
// The emit command is the gateway's target form of a code.
constexpr qint32 EmitTarget = 4;
// The ID's comma is sought from here on, past the keyword and the connector address.
constexpr qsizetype IdSearchStart = 12;
// Up to nine digits always fit in 32 bits; longer runs are read with clamping, which is left to the
// general route.
constexpr qsizetype MaxPlainDigits = 9;
// A Pronto word has four hex digits; a larger number breaks the word grid and the general route
// refuses the code.
constexpr quint32 MaxWord = 0xFFFF;

constexpr char HexDigits[] = "0123456789ABCDEF";

// The numbers of a code in the plain form, as the emit command needs them.
struct Code {
    quint32 frequencyWord = 0;
    quint32 repeat = 0;
    quint32 oncePairs = 0;
    quint32 repeatPairs = 0;
};

// Durations of the usual code fit on the stack.
using Durations = QVarLengthArray<quint16, 160>;

template <typename Char> inline quint32 digitOf(Char c) {
    return quint32(static_cast<std::make_unsigned_t<Char>>(c)) - quint32('0');
}

// A plain run of one to nine digits from pos; pos ends on the first other character.
template <typename Char> inline bool readNumberScalar(const Char* s, qsizetype n, qsizetype& pos, quint32& value) {
    const qsizetype start = pos;
    quint32 v = 0;
    while (pos < n) {
        const quint32 d = digitOf(s[pos]);
        if (d > 9)
            break;
        v = v * 10 + d;
        ++pos;
    }
    const qsizetype digits = pos - start;
    if (digits == 0 || digits > MaxPlainDigits)
        return false;
    value = v;
    return true;
}

template <typename Char> inline bool readNumber(const Char* s, qsizetype n, qsizetype& pos, quint32& value) {
    return readNumberScalar(s, n, pos, value);
}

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

// Bytes are read eight at a time: the number's length comes from a mask rather than from a branch per
// digit, which the mixed lengths of durations would keep mispredicting.
template <> inline bool readNumber<char>(const char* s, qsizetype n, qsizetype& pos, quint32& value) {
    if constexpr (std::endian::native != std::endian::little) {
        return readNumberScalar(s, n, pos, value);
    } else {
        if (n - pos < 8)
            return readNumberScalar(s, n, pos, value);
        quint64 chunk;
        std::memcpy(&chunk, s + pos, 8);
        // Digits become 0 to 9; every other byte becomes 10 or more.
        const quint64 y = chunk ^ 0x3030303030303030ULL;
        const quint64 other = otherBytes(y);
        if (other == 0)
            return readNumberScalar(s, n, pos, value);
        const int digits = std::countr_zero(other) >> 3;
        if (digits == 0)
            return false;
        value = valueOfDigits(y, digits);
        pos += digits;
        return true;
    }
}

// A plain number followed by its comma.
template <typename Char> inline bool readField(const Char* s, qsizetype n, qsizetype& pos, quint32& value) {
    if (!readNumber(s, n, pos, value) || pos >= n || s[pos] != Char(','))
        return false;
    ++pos;
    return true;
}

// Reads the fields before the durations of a code in the plain form; pos ends on the first duration.
template <typename Char> bool parseHeader(const Char* s, qsizetype n, Code& code, qsizetype& pos) {
    if (n <= IdSearchStart || n > std::numeric_limits<qint32>::max())
        return false;
    // With exactly two commas before the search start, the comma found there is the third of the text,
    // so the repeat field counted by commas from the start is the field after the frequency.
    int commas = 0;
    for (qsizetype i = 0; i < IdSearchStart; ++i)
        commas += s[i] == Char(',');
    if (commas != 2)
        return false;
    pos = IdSearchStart;
    while (pos < n && s[pos] != Char(','))
        ++pos;
    if (pos == n)
        return false;
    ++pos;

    quint32 frequency = 0;
    quint32 offset = 0;
    if (!readField(s, n, pos, frequency) || !readField(s, n, pos, code.repeat) || !readField(s, n, pos, offset))
        return false;
    if (frequency == 0)
        return false;
    code.frequencyWord = ProntoClock / frequency;
    if (code.frequencyWord == 0 || code.frequencyWord > MaxWord)
        return false;
    code.oncePairs = offset < 2 ? 0 : (offset - 1) / 2;
    return code.oncePairs <= MaxWord;
}

// The repeat-pair count from the number of durations; false when the general route would refuse it.
bool setRepeatPairs(Code& code, qsizetype durations) {
    const qint64 repeatPairs = qint64(durations / 2) - qint64(code.oncePairs);
    if (repeatPairs < 0 || repeatPairs > qint64(MaxWord))
        return false;
    code.repeatPairs = quint32(repeatPairs);
    return true;
}

// Reads a code in the plain form; false for anything else.
template <typename Char> bool parse(const Char* s, qsizetype n, Code& code, Durations& durations) {
    qsizetype pos = 0;
    if (!parseHeader(s, n, code, pos))
        return false;
    while (true) {
        quint32 duration = 0;
        if (!readNumber(s, n, pos, duration) || duration > MaxWord)
            return false;
        durations.append(quint16(duration));
        if (pos == n)
            break;
        if (s[pos] != Char(','))
            return false;
        ++pos;
    }
    return setRepeatPairs(code, durations.size());
}

template <typename Char> inline Char* putHex(Char* out, quint32 value, int minDigits, char pad) {
    Char digits[8];
    int n = 0;
    do {
        digits[n++] = Char(HexDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    for (int i = n; i < minDigits; ++i)
        *out++ = Char(pad);
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

// "," and a duration word of at most four hex digits, at least two.
template <typename Char> inline Char* putDuration(Char* out, quint32 value) {
    *out++ = Char(',');
    if (value >= 0x100) {
        if (value >= 0x1000)
            *out++ = Char(HexDigits[value >> 12]);
        *out++ = Char(HexDigits[(value >> 8) & 0xF]);
    }
    *out++ = Char(HexDigits[(value >> 4) & 0xF]);
    *out++ = Char(HexDigits[value & 0xF]);
    return out;
}

// Two hex digits for every byte value, the first in the low byte.
struct HexPairs {
    quint16 pairs[256];
    constexpr HexPairs() : pairs() {
        for (int i = 0; i < 256; ++i)
            pairs[i] = quint16(HexDigits[i >> 4] | HexDigits[i & 0xF] << 8);
    }
};
constexpr HexPairs HexPairTable;

// Bytes are written as one eight-byte store, the comma and four digits with the leading zeros beyond
// two dropped by a shift; the store may pass the end of what it writes by up to five bytes.
// The comma and the digits of a duration word in the low bytes of one word, little-endian; their
// number is returned in length.
inline quint64 durationWord(quint32 value, int& length) {
    const quint32 digits4 = quint32(HexPairTable.pairs[(value >> 8) & 0xFF]) | quint32(HexPairTable.pairs[value & 0xFF])
                                                                                   << 16;
    const int digits = 2 + int(value >= 0x100) + int(value >= 0x1000);
    length = 1 + digits;
    return quint64(',') | (quint64(digits4 >> (8 * (4 - digits))) << 8);
}

template <> inline char* putDuration<char>(char* out, quint32 value) {
    if constexpr (std::endian::native != std::endian::little) {
        *out++ = ',';
        if (value >= 0x100) {
            if (value >= 0x1000)
                *out++ = HexDigits[value >> 12];
            *out++ = HexDigits[(value >> 8) & 0xF];
        }
        *out++ = HexDigits[(value >> 4) & 0xF];
        *out++ = HexDigits[value & 0xF];
        return out;
    } else {
        int length = 0;
        const quint64 word = durationWord(value, length);
        std::memcpy(out, &word, 8);
        return out + length;
    }
}

constexpr qsizetype MaxHexDigits = 8;

// The most the command can take besides the port text: keyword, spaces, three header numbers with
// their commas, five characters per duration, and room for the widest store past the end.
qsizetype commandBound(qsizetype durations) {
    return 8 + 1 + 3 * (MaxHexDigits + 1) + durations * 5 + 16;
}

// The most the command's head can take besides the port text: keyword, spaces, three numbers and
// their commas.
constexpr qsizetype HeadBound = 8 + 1 + 3 * (MaxHexDigits + 1);

template <typename Char, typename PortChar>
Char* writeHead(Char* out, const Code& code, const PortChar* port, qsizetype portSize) {
    for (const char c : std::string_view(GatewayCommands::irEmitKeyword))
        *out++ = Char(c);
    for (qsizetype i = 0; i < portSize; ++i)
        *out++ = Char(port[i]);
    *out++ = Char(' ');
    const quint32 frequencyHz = ProntoClock / code.frequencyWord;
    out = putHex(out, (frequencyHz + 500) / 1000 * 1000, 2, ' ');
    *out++ = Char(',');
    out = putHex(out, code.repeat, 1, '0');
    *out++ = Char(',');
    out = putHex(out, code.repeatPairs != 0 ? code.oncePairs + 1 : 1, 1, '0');
    return out;
}

template <typename Char, typename PortChar>
Char* writeCommand(Char* out, const Code& code, const Durations& durations, const PortChar* port, qsizetype portSize) {
    out = writeHead(out, code, port, portSize);
    for (const quint16 duration : durations)
        out = putDuration(out, duration);
    return out;
}

// A duration field and the comma that ends it, read as one little-endian word from a code with at
// least eight bytes left at pos, so that the byte after at most seven digits is there. Its output is
// written and cached, or taken from the cache; false, with nothing read or written, for any field that
// is not up to seven digits and a comma and in range, which the general reading then settles.
inline bool cachedDuration(const char* s, qsizetype& pos, DurationCache& cache, char*& out) {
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
    DurationCache::Entry& entry =
        cache.entries[size_t((key * 0x9E3779B97F4A7C15ULL) >> (64 - DurationCache::IndexBits))];
    if (entry.key == key) {
        std::memcpy(out, &entry.text, 8);
        out += entry.text >> 56;
        pos += digits + 1;
        return true;
    }
    const quint32 value = valueOfDigits(y, digits);
    if (value > MaxWord || s[pos + digits] != ',')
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

inline size_t cacheIndex(quint64 key) {
    return size_t((key * 0x9E3779B97F4A7C15ULL) >> (64 - DurationCache::IndexBits));
}

// The output of the field from fieldStart to the comma at comma, with its length in the top byte;
// false when the field is not one to seven digits in range. The eight bytes from fieldStart are read.
//
// A field is looked up before its length is checked. The key holds its bytes up to the one at its
// length modulo 8, and a cached key ends in its only comma; a field that matches thus has that comma
// where its own is and the cached digits before it. Any other field, of whatever length, misses.
inline bool fieldText(const char* s, qsizetype fieldStart, qsizetype comma, DurationCache& cache, quint64& text) {
    const qsizetype digits = comma - fieldStart;
    quint64 chunk;
    std::memcpy(&chunk, s + fieldStart, 8);
    const quint64 key = chunk & FieldKeyMasks[digits & 7];
    DurationCache::Entry& entry = cache.entries[cacheIndex(key)];
    if (entry.key != key) {
        if (quint64(digits) - 1 >= 7)
            return false;
        const quint64 y = chunk ^ 0x3030303030303030ULL;
        if (std::countr_zero(otherBytes(y)) >> 3 != digits)
            return false;
        const quint32 value = valueOfDigits(y, int(digits));
        if (value > MaxWord)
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
                      DurationCache& cache,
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
                DurationCache::PairEntry& pair = cache.pairs[cacheIndex(key)];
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
cachedDurationRun(const char* s, qsizetype n, qsizetype& pos, DurationCache& cache, char*& out, qsizetype& count) {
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

// Label, command and (with lineFeed) a line feed for a code of bytes; with a cache, durations are
// taken from it where they can be.
bool appendBytes(QByteArray& out,
                 QByteArrayView label,
                 QByteArrayView code,
                 QByteArrayView port,
                 DurationCache* cache,
                 bool lineFeed) {
    const char* const s = code.data();
    const qsizetype n = code.size();
    Code parsed;
    qsizetype pos = 0;
    if (!parseHeader(s, n, parsed, pos))
        return false;

    const qsizetype start = out.size();
    const qsizetype headRoom = HeadBound + port.size();
    const qsizetype mostDurations = (n - pos + 1) / 2;
    out.resize(start + label.size() + headRoom + commandBound(mostDurations) + 1);
    char* const lineBegin = out.data() + start;
    if (!label.isEmpty())
        std::memcpy(lineBegin, label.data(), size_t(label.size()));
    char* const begin = lineBegin + label.size();

    // The head's length depends on the number of durations only through the repeat start, which is
    // the once-pair count + 1 or 1. When both take one digit the head goes first with the former and
    // that digit is set once the durations are counted; otherwise the durations are written after room
    // for the longest head and moved up to it.
    const bool headFirst = parsed.oncePairs + 1 < 0x10;
    char* headEnd = nullptr;
    char* durationsBegin = begin + headRoom;
    if (headFirst) {
        parsed.repeatPairs = 1;
        headEnd = writeHead(begin, parsed, port.data(), port.size());
        durationsBegin = headEnd;
    }
    char* end = durationsBegin;
    qsizetype count = 0;
    bool failed = false;
#if defined(__SSE2__)
    if constexpr (std::endian::native == std::endian::little) {
        if (cache)
            cachedDurationRun(s, n, pos, *cache, end, count);
    }
#endif
    while (true) {
        if constexpr (std::endian::native == std::endian::little) {
            if (cache && n - pos >= 8 && cachedDuration(s, pos, *cache, end)) {
                ++count;
                continue;
            }
        }
        quint32 duration = 0;
        if (!readNumber(s, n, pos, duration) || duration > MaxWord) {
            failed = true;
            break;
        }
        end = putDuration(end, duration);
        ++count;
        if (pos == n)
            break;
        if (s[pos] != ',') {
            failed = true;
            break;
        }
        ++pos;
    }
    if (failed || !setRepeatPairs(parsed, count)) {
        out.truncate(start);
        return false;
    }
    if (headFirst) {
        headEnd[-1] = HexDigits[parsed.repeatPairs != 0 ? parsed.oncePairs + 1 : 1];
    } else {
        headEnd = writeHead(begin, parsed, port.data(), port.size());
        std::memmove(headEnd, durationsBegin, size_t(end - durationsBegin));
        end = headEnd + (end - durationsBegin);
    }
    if (lineFeed)
        *end++ = '\n';
    out.truncate(end - out.constData());
    return true;
}

} // namespace

bool appendCommand(QString& out, QStringView code, QStringView port) {
    Code parsed;
    Durations durations;
    if (!parse(reinterpret_cast<const char16_t*>(code.data()), code.size(), parsed, durations))
        return false;
    const qsizetype start = out.size();
    out.resize(start + port.size() + commandBound(durations.size()));
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data()) + start;
    const char16_t* const end =
        writeCommand(begin, parsed, durations, reinterpret_cast<const char16_t*>(port.data()), port.size());
    out.truncate(start + (end - begin));
    return true;
}

bool appendCommand(QByteArray& out, QByteArrayView code, QByteArrayView port) {
    return appendBytes(out, QByteArrayView(), code, port, nullptr, false);
}

bool appendCommandLine(
    QByteArray& out, QByteArrayView label, QByteArrayView code, QByteArrayView port, DurationCache& cache) {
    return appendBytes(out, label, code, port, &cache, true);
}

QString generalCommand(const QString& code, const QString& port) {
    const QString pronto = KVIRConvert::convertGlobalCache(code, 1);
    const qint32 repeat = KVIRConvert::decimalValue(KVIRConvert::getRepeatFromGlobalCacheCode(code));
    return KVIRConvert::returnConvertedIRCodeFromRaw(pronto, repeat, EmitTarget, port);
}

} // namespace SendirEmit
