#include "SendirEmit.h"

#include "KVIRConvert.h"

#include <QVarLengthArray>

#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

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
        const quint64 other = (((y & 0x7F7F7F7F7F7F7F7FULL) + 0x7676767676767676ULL) | y) & 0x8080808080808080ULL;
        if (other == 0)
            return readNumberScalar(s, n, pos, value);
        const int digits = std::countr_zero(other) >> 3;
        if (digits == 0)
            return false;
        // The digits moved to the top bytes, so that the bytes below them read as leading zeros; then
        // pairs, quads and the eight are combined.
        quint64 v = y << (64 - 8 * digits);
        v = (v * 10) + (v >> 8);
        v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
             (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
            32;
        value = quint32(v);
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
        const quint32 digits4 =
            quint32(HexPairTable.pairs[(value >> 8) & 0xFF]) | quint32(HexPairTable.pairs[value & 0xFF]) << 16;
        const int digits = 2 + int(value >= 0x100) + int(value >= 0x1000);
        const quint64 word = quint64(',') | (quint64(digits4 >> (8 * (4 - digits))) << 8);
        std::memcpy(out, &word, 8);
        return out + 1 + digits;
    }
}

constexpr qsizetype MaxHexDigits = 8;

// The most the command can take besides the port text: keyword, spaces, three header numbers with
// their commas, five characters per duration, and room for the last duration's wide store.
qsizetype commandBound(qsizetype durations) {
    return 8 + 1 + 3 * (MaxHexDigits + 1) + durations * 5 + 8;
}

// The most the command's head can take besides the port text: keyword, spaces, three numbers and
// their commas.
constexpr qsizetype HeadBound = 8 + 1 + 3 * (MaxHexDigits + 1);

template <typename Char, typename PortChar>
Char* writeHead(Char* out, const Code& code, const PortChar* port, qsizetype portSize) {
    for (const char c : {'$', 'I', 'R', 'E', 'M', 'I', 'T', ' '})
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
    const char* const s = code.data();
    const qsizetype n = code.size();
    Code parsed;
    qsizetype pos = 0;
    if (!parseHeader(s, n, parsed, pos))
        return false;

    // One pass over the durations writes them where they will end up but for the head, whose length
    // depends on their number; the head is written afterwards and the durations moved up to it.
    const qsizetype start = out.size();
    const qsizetype headRoom = HeadBound + port.size();
    const qsizetype mostDurations = (n - pos + 1) / 2;
    out.resize(start + headRoom + commandBound(mostDurations));
    char* const begin = out.data() + start;
    char* const durationsBegin = begin + headRoom;
    char* end = durationsBegin;
    qsizetype count = 0;
    while (true) {
        quint32 duration = 0;
        if (!readNumber(s, n, pos, duration) || duration > MaxWord) {
            out.truncate(start);
            return false;
        }
        end = putDuration(end, duration);
        ++count;
        if (pos == n)
            break;
        if (s[pos] != ',') {
            out.truncate(start);
            return false;
        }
        ++pos;
    }
    if (!setRepeatPairs(parsed, count)) {
        out.truncate(start);
        return false;
    }
    char* const headEnd = writeHead(begin, parsed, port.data(), port.size());
    std::memmove(headEnd, durationsBegin, size_t(end - durationsBegin));
    out.truncate(start + (headEnd - begin) + (end - durationsBegin));
    return true;
}

QString generalCommand(const QString& code, const QString& port) {
    const QString pronto = KVIRConvert::convertGlobalCache(code, 1);
    const qint32 repeat = KVIRConvert::decimalValue(KVIRConvert::getRepeatFromGlobalCacheCode(code));
    return KVIRConvert::returnConvertedIRCodeFromRaw(pronto, repeat, EmitTarget, port);
}

} // namespace SendirEmit
