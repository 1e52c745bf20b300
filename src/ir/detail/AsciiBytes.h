#pragma once

#include <QByteArrayView>

namespace AsciiBytes {
// Whether every byte is below 0x80; read eight bytes at a time.
bool isAscii(QByteArrayView bytes);
} // namespace AsciiBytes
