/*
 * Reads IP address text. On Unix, isIPAddress and ipv4Value pass the text to inet_pton once empty
 * text and text holding a NUL have been turned away; on other systems they use the portable
 * readers. ipv4ValuePortable scans a dotted quad one character at a time, shifting each finished
 * part into the value. isIPv6Portable counts the bytes covered by hex groups and by an optional
 * trailing dotted quad, and a "::" fills whatever is left of the 16 bytes.
 */
#include "AddressText.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#endif

namespace AddressText {

namespace {

constexpr int IPv4Bytes = 4;
constexpr int IPv6Bytes = 16;
constexpr int MaxGroupDigits = 4;

// Returns -1 for any character that is not a hex digit, which callers test with >= 0.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The system's reader stops at the first NUL, which would accept "1.2.3.4\0junk".
bool readableBySystem(const QByteArray& text) {
    return !text.isEmpty() && !text.contains('\0');
}

} // namespace

bool isIPAddress(const QByteArray& text) {
    if (!readableBySystem(text))
        return false;
#ifdef Q_OS_UNIX
    // Large enough for either family; the bytes written are not used.
    unsigned char address[IPv6Bytes];
    return inet_pton(AF_INET, text.constData(), address) == 1 || inet_pton(AF_INET6, text.constData(), address) == 1;
#else
    return isIPv4Portable(text) || isIPv6Portable(text);
#endif
}

std::optional<quint32> ipv4Value(const QByteArray& text) {
    if (!readableBySystem(text))
        return std::nullopt;
#ifdef Q_OS_UNIX
    unsigned char address[IPv4Bytes];
    if (inet_pton(AF_INET, text.constData(), address) != 1)
        return std::nullopt;
    return quint32(address[0]) << 24 | quint32(address[1]) << 16 | quint32(address[2]) << 8 | address[3];
#else
    return ipv4ValuePortable(text);
#endif
}

// Four decimal parts of 0 to 255, no leading zeros, nothing else.
std::optional<quint32> ipv4ValuePortable(QByteArrayView text) {
    int parts = 0;
    bool inPart = false;
    quint32 part = 0;
    quint32 value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // A digit after a part that is still 0 means a leading zero: "01" is refused, while
            // "0" alone is accepted.
            if (inPart && part == 0)
                return std::nullopt;
            part = part * 10 + quint32(c - '0');
            // The test also caps a part at three digits, so "256" and "1000" are both refused.
            if (part > 255)
                return std::nullopt;
            if (!inPart) {
                if (++parts > IPv4Bytes)
                    return std::nullopt;
                inPart = true;
            }
        } else if (c == '.' && inPart) {
            if (parts == IPv4Bytes)
                return std::nullopt;
            value = value << 8 | part;
            part = 0;
            inPart = false;
        } else {
            return std::nullopt;
        }
    }
    if (parts != IPv4Bytes)
        return std::nullopt;
    return value << 8 | part;
}

bool isIPv4Portable(QByteArrayView text) {
    return ipv4ValuePortable(text).has_value();
}

// Groups of one to four hex digits separated by colons, at most one "::" standing for one or more zero
// groups, and optionally a dotted-quad IPv4 address as the last 32 bits.
bool isIPv6Portable(QByteArrayView text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    if (at == end)
        return false;
    // A leading colon is only allowed as the first half of "::".
    if (*at == ':' && (++at == end || *at != ':'))
        return false;
    // After a leading "::" the loop starts on its second colon, which records the double colon.
    const char* groupStart = at;
    int bytes = 0;
    int digits = 0;
    bool sawDoubleColon = false;
    while (at < end) {
        const char c = *at++;
        if (hexValue(c) >= 0) {
            // A group of five hex digits is refused.
            if (++digits > MaxGroupDigits)
                return false;
            continue;
        }
        if (c == ':') {
            // groupStart marks where a trailing dotted quad would begin.
            groupStart = at;
            if (digits == 0) {
                // A colon with no digits before it ends a "::". A second one is refused, and so is
                // ":::".
                if (sawDoubleColon)
                    return false;
                sawDoubleColon = true;
                continue;
            }
            // A trailing single colon such as "1:" is refused, as is a ninth group.
            if (at == end || bytes + 2 > IPv6Bytes)
                return false;
            bytes += 2;
            digits = 0;
            continue;
        }
        if (c == '.' && bytes + IPv4Bytes <= IPv6Bytes && isIPv4Portable(QByteArrayView(groupStart, end))) {
            bytes += IPv4Bytes;
            digits = 0;
            break;
        }
        return false;
    }
    if (digits > 0) {
        if (bytes + 2 > IPv6Bytes)
            return false;
        bytes += 2;
    }
    // "1:2:3:4:5:6:7::" covers 14 bytes and is accepted, while "1:2:3:4:5:6:7:8::" covers all 16
    // and is refused.
    if (sawDoubleColon) {
        // "::" must stand for at least one group.
        if (bytes == IPv6Bytes)
            return false;
        bytes = IPv6Bytes;
    }
    // Without "::", exactly eight groups, or six groups and a dotted quad, are needed.
    return bytes == IPv6Bytes;
}

} // namespace AddressText
