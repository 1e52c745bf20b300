#pragma once

#include "HexNumber.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <array>
#include <cstddef>

// Every byte's written forms, from one table, for every writer of "\xHH": the HEX views and the COM data
// event, session recordings and the simulator's log.
namespace HexEscapes {

// A byte written out: the first length of the four characters count.
struct WrittenByte {
    char text[4];
    quint32 length;
};

namespace detail {
constexpr std::array<WrittenByte, 256> writtenBytes(bool printableAsIs) {
    std::array<WrittenByte, 256> table{};
    for (int b = 0; b < 256; ++b) {
        if (printableAsIs && b >= ' ' && b <= '~' && b != '\\')
            table[std::size_t(b)] = {{char(b), 0, 0, 0}, 1};
        else
            table[std::size_t(b)] = {{'\\', 'x', HexNumber::digits[b >> 4], HexNumber::digits[b & 0x0F]}, 4};
    }
    return table;
}
} // namespace detail

// "\xHH" (upper-case digits) for every byte.
inline constexpr std::array<WrittenByte, 256> escaped = detail::writtenBytes(false);
// Printable ASCII (space to '~') other than the backslash as itself, every other byte as "\xHH": a text
// that reads back to exactly the bytes.
inline constexpr std::array<WrittenByte, 256> printable = detail::writtenBytes(true);

inline const WrittenByte& escapedByte(char c) {
    return escaped[static_cast<unsigned char>(c)];
}
inline const WrittenByte& printableByte(char c) {
    return printable[static_cast<unsigned char>(c)];
}

// Every byte of bytes in its printable form at out, which has room for four characters a byte; returns
// where the text ends. Every COM chunk and reply line of a recording passes through here, so it takes the
// bytes sixteen at a time.
char* writePrintable(char* out, QByteArrayView bytes);

} // namespace HexEscapes
