#pragma once

#include "link/HexNumber.h"

#include <QtGlobal>

#include <array>
#include <type_traits>

// The duration fields of a "sendir" code read and written for the direct route to the emit command
// (SendirEmit): the plain forms for any character type, and for bytes a form that reads eight bytes, or
// sixty-four, at a time and looks repeated fields up in a table.
namespace SendirEmit::detail {

// A Pronto word has four hex digits; a larger number breaks the word grid and the general route refuses
// the code.
inline constexpr quint32 maxWord = 0xFFFF;
// Up to nine digits always fit in 32 bits; longer runs are read with clamping, which is left to the
// general route.
inline constexpr qsizetype maxPlainDigits = 9;

// Output bytes of durations already met in a walk, so that a value a file repeats (learned codes use a
// handful of them) is written without reading its digits again. A duration's output depends on its
// digits alone, whatever the code's carrier or port, so an entry stays right for the whole walk.
struct DurationTable {
    struct Entry {
        // The field's digits and the comma after them, as read in one word. An entry not yet filled
        // holds the field "0," and its output, which is as right in any place of the table as the
        // entries filled there later.
        quint64 key = 0x2C30;
        // The comma and hex digits to write, in the low bytes; their number in the top byte.
        quint64 text = 0x030000000030302C;
    };
    // Two fields met one after the other, as the on and off times of a pulse, with both commas in the
    // key and up to ten bytes of output; an entry not yet filled holds "0,0,".
    struct PairEntry {
        quint64 key = 0x2C302C30;
        char text[16] = {',', '0', '0', ',', '0', '0'};
        quint64 length = 6;
    };
    static constexpr int indexBits = 8;
    std::array<Entry, 1 << indexBits> entries{};
    std::array<PairEntry, 1 << indexBits> pairs{};
};

// A plain run of one to nine digits from pos; pos ends on the first other character.
template <typename Char> bool readNumber(const Char* s, qsizetype n, qsizetype& pos, quint32& value) {
    const qsizetype start = pos;
    quint32 v = 0;
    while (pos < n) {
        const quint32 d = quint32(static_cast<std::make_unsigned_t<Char>>(s[pos])) - quint32('0');
        if (d > 9)
            break;
        v = v * 10 + d;
        ++pos;
    }
    const qsizetype digits = pos - start;
    if (digits == 0 || digits > maxPlainDigits)
        return false;
    value = v;
    return true;
}

// "," and a duration word of at most four hex digits, at least two.
template <typename Char> Char* putDuration(Char* out, quint32 value) {
    *out++ = Char(',');
    if (value >= 0x100) {
        if (value >= 0x1000)
            *out++ = Char(HexNumber::digits[value >> 12]);
        *out++ = Char(HexNumber::digits[(value >> 8) & 0xF]);
    }
    *out++ = Char(HexNumber::digits[(value >> 4) & 0xF]);
    *out++ = Char(HexNumber::digits[value & 0xF]);
    return out;
}

// readNumber for bytes, eight at a time.
bool readNumberFast(const char* s, qsizetype n, qsizetype& pos, quint32& value);

// The durations of a code from pos to its end, each written at out as putDuration writes it; out moves
// on and count grows by their number. With a table, durations are taken from it where they can be and
// added to it. False when a field is not a plain number up to maxWord, or a character other than the
// comma follows one. Writes up to sixteen bytes past the last duration.
bool writeDurations(const char* s, qsizetype n, qsizetype pos, DurationTable* table, char*& out, qsizetype& count);

} // namespace SendirEmit::detail
