#pragma once

#include <QByteArray>
#include <QString>

// Text with byte escapes ("\x0D": backslash, lower-case x, two upper-case hex digits) to bytes.
namespace KVHexCode {
// Escapes become single bytes; everything else goes out as UTF-8. With allowUppercaseX, "\X0D" is an
// escape as well. Two backslashes in a row give one backslash byte.
QByteArray dataWithHexCodesAllowUppercaseX(const QString& text, bool allowUppercaseX);
} // namespace KVHexCode

// Bytes to escaped text for display.
namespace HexByteString {
// Every byte as "\xHH" with upper-case digits, no separators; "" for no bytes.
QString escapedHexString(const QByteArray& bytes);
// The same, appended to an existing text (no reallocation per byte).
void appendEscapedHex(QString& out, const QByteArray& bytes);
// Printable ASCII (space to '~') other than the backslash as itself, every other byte as "\xHH": a text
// that reads back to exactly the bytes.
QString printableHexString(const QByteArray& bytes);
} // namespace HexByteString
