/*
 * Reads dotted four-part IPv4 text into one number and judges a subnet mask by that number's
 * base-2 digits. isValidSubnetAddress chains getIPFromString and getBinaryStringFromLong, so
 * unreadable text becomes 0, then "", which the length test rejects.
 */
#include "NetworkValidation.h"

#include "TextScanner.h"
#include "platform/AddressText.h"

namespace NetworkValidation {

bool isValidIPAddress(const QString& text) {
    return AddressText::isIPAddress(text.toUtf8());
}

qint64 getIPFromString(const QString& text) {
    TextScanner scanner(text);
    qint64 value = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0 && !scanner.scanChar(u'.'))
            return 0;
        const std::optional<qint32> number = scanner.scanInt32();
        if (!number || *number < 0 || *number > 255)
            return 0;
        value = value * 256 + *number;
    }
    return scanner.atEndIgnoringWhitespace() ? value : 0;
}

QString getBinaryStringFromLong(qint64 value) {
    // Written from the last digit backwards into a buffer large enough for any positive value.
    char16_t buffer[64];
    char16_t* const end = buffer + 64;
    char16_t* first = end;
    while (value > 0) {
        *--first = (value & 1) ? u'1' : u'0';
        value >>= 1;
    }
    return QString(reinterpret_cast<const QChar*>(first), end - first);
}

bool isValidSubnetAddress(const QString& text) {
    if (text.isEmpty())
        return false;
    const QString digits = getBinaryStringFromLong(getIPFromString(text));
    if (digits.size() < 32)
        return false;
    bool seenZero = false;
    for (const QChar d : digits) {
        if (d == u'0')
            seenZero = true;
        else if (seenZero)
            return false;
    }
    return true;
}

} // namespace NetworkValidation
