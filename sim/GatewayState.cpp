/*
 * Turns the identity texts into bytes and builds the discovery reply from them. Every dotted field
 * goes through parseDottedDecimal, which takes only digits; normalisedIPv4 and macForAddress reuse
 * it, and discoveryReply combines the parsed product ID, MAC, IP and mask into type-length-value
 * records.
 */
#include "GatewayState.h"

#include "link/TextScanner.h"

namespace {

// One type byte, one length byte, then the value; discoveryReply's size check returns empty before
// any value too long for its length byte goes out.
void appendTlv(QByteArray& out, quint8 type, const QByteArray& value) {
    out.append(static_cast<char>(type));
    out.append(static_cast<char>(value.size()));
    out.append(value);
}

} // namespace

std::optional<QByteArray> GatewayState::parseDottedDecimal(const QString& text, int minParts, int maxParts) {
    const QStringList parts = text.split(u'.');
    if (parts.size() < minParts || parts.size() > maxParts)
        return std::nullopt;
    QByteArray bytes;
    for (const QString& part : parts) {
        // Digits only: no sign, no white space inside an address.
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        for (QChar c : part) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        TextScanner scanner(part);
        const std::optional<qint32> value = scanner.scanInt32();
        if (!value || *value > 255)
            return std::nullopt;
        bytes.append(static_cast<char>(*value));
    }
    return bytes;
}

std::optional<QByteArray> GatewayState::parseMacAddress(const QString& text) {
    // A dash anywhere picks dashes as the separator, so mixed separators leave parts of the wrong
    // size and fail.
    const QStringList parts = text.split(text.contains(u'-') ? u'-' : u':');
    if (parts.size() != 6)
        return std::nullopt;
    QByteArray bytes;
    for (const QString& part : parts) {
        if (part.size() != 2)
            return std::nullopt;
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

std::optional<QString> GatewayState::normalisedIPv4(const QString& text) {
    const std::optional<QByteArray> bytes = parseDottedDecimal(text, 4, 4);
    if (!bytes)
        return std::nullopt;
    QStringList parts;
    for (char b : *bytes)
        parts << QString::number(static_cast<quint8>(b));
    return parts.join(u'.');
}

QString GatewayState::macForAddress(const QString& ipv4) {
    QByteArray bytes = parseDottedDecimal(ipv4, 4, 4).value_or(QByteArray(4, '\0'));
    bytes.prepend(QByteArray("\x02\x00", 2));
    QStringList parts;
    for (char b : bytes)
        parts << QStringLiteral("%1").arg(static_cast<quint8>(b), 2, 16, QLatin1Char('0'));
    return parts.join(u':');
}

bool GatewayState::isValidInputText(const QString& text) {
    if (text.size() != inputCount)
        return false;
    for (QChar c : text) {
        if (c != u'0' && c != u'1')
            return false;
    }
    return true;
}

QByteArray GatewayState::discoveryReply() const {
    // A product ID may have any number of parts; MAC, IP and mask have their fixed sizes.
    const std::optional<QByteArray> product = parseDottedDecimal(productID, 1, 255);
    const std::optional<QByteArray> mac = parseMacAddress(macAddress);
    const std::optional<QByteArray> ip = parseDottedDecimal(ipAddress, 4, 4);
    const std::optional<QByteArray> mask = parseDottedDecimal(subnetMask, 4, 4);
    if (!product || !mac || !ip || !mask)
        return {};
    // Default identity: product "1.144" is 2 bytes, so the reply is 2 + 4 + 8 + 6 + 6 = 26 bytes.
    QByteArray reply;
    reply.append('\x02');
    reply.append('\0'); // total length, filled in below
    appendTlv(reply, 1, *product);
    appendTlv(reply, 2, *mac);
    appendTlv(reply, 3, *ip);
    appendTlv(reply, 4, *mask);
    // The total length, header included, has to fit its single byte.
    if (reply.size() > 255)
        return {};
    reply[1] = static_cast<char>(reply.size());
    return reply;
}
