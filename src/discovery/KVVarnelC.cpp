#include "KVVarnelC.h"

namespace {

enum TlvType : quint8 { productIDType = 1, macAddressType = 2, ipAddressType = 3, subnetAddressType = 4 };

constexpr quint8 replyKind = 0x02;
constexpr qsizetype headerSize = 2;
constexpr qsizetype tlvHeaderSize = 2;

void appendDecimal(QString& field, quint8 byte) {
    if (!field.isEmpty())
        field += QLatin1Char('.');
    field += QString::number(byte);
}

void appendHex(QString& field, quint8 byte) {
    if (!field.isEmpty())
        field += QLatin1Char(':');
    field += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
}

} // namespace

std::optional<KVVarnelC> KVVarnelC::decodeReply(const QByteArray& datagram) {
    const qsizetype size = datagram.size();
    if (size < headerSize)
        return std::nullopt;
    const auto byteAt = [&datagram](qsizetype i) { return static_cast<quint8>(datagram.at(i)); };
    if (byteAt(0) != replyKind)
        return std::nullopt;
    const qsizetype statedLength = byteAt(1);

    KVVarnelC record;
    qsizetype p = headerSize;
    // The TLV at offset 2 is read even when the stated length is 2 or less. A stated length beyond the
    // datagram is not trusted: when the TLVs end exactly at the datagram's end the reply is complete (some
    // gateways count their length differently). Only a TLV cut part-way drops the whole reply.
    do {
        if (p == size)
            break;
        if (p + tlvHeaderSize > size)
            return std::nullopt;
        const quint8 type = byteAt(p);
        const qsizetype n = byteAt(p + 1);
        const qsizetype valueStart = p + tlvHeaderSize;
        if (valueStart + n > size)
            return std::nullopt;
        for (qsizetype i = valueStart; i < valueStart + n; ++i) {
            switch (type) {
            case productIDType:
                appendDecimal(record.m_productID, byteAt(i));
                break;
            case macAddressType:
                appendHex(record.m_macAddress, byteAt(i));
                break;
            case ipAddressType:
                appendDecimal(record.m_ipAddress, byteAt(i));
                break;
            case subnetAddressType:
                appendDecimal(record.m_subnetAddress, byteAt(i));
                break;
            default:
                break;
            }
        }
        p = valueStart + n;
    } while (p < statedLength);
    return record;
}
