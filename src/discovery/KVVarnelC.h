#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QString>

#include <optional>

// One gateway found by discovery. Two records are the same gateway exactly when their MAC texts are equal
// (case-sensitive); IP address, mask and product ID play no part in identity.
class KVVarnelC {
public:
    KVVarnelC() = default;

    const QString& ipAddress() const { return m_ipAddress; }
    void setIpAddress(const QString& ipAddress) { m_ipAddress = ipAddress; }
    const QString& macAddress() const { return m_macAddress; }
    void setMacAddress(const QString& macAddress) { m_macAddress = macAddress; }
    const QString& subnetAddress() const { return m_subnetAddress; }
    void setSubnetAddress(const QString& subnetAddress) { m_subnetAddress = subnetAddress; }
    const QString& productID() const { return m_productID; }
    void setProductID(const QString& productID) { m_productID = productID; }

    bool isEqual(const KVVarnelC& other) const { return m_macAddress == other.m_macAddress; }
    friend bool operator==(const KVVarnelC& a, const KVVarnelC& b) { return a.isEqual(b); }

    // The product ID a reply must carry to be taken for a Varnel-C.
    static QString acceptedProductID() { return QStringLiteral("1.144"); }

    // Decodes a discovery reply datagram into a record, whatever its product ID. Gives nothing when the
    // reply kind is not 0x02, when the datagram has fewer than the two header bytes, or when a TLV's
    // header or value runs past its end: such a datagram is dropped whole rather than half-used, so a
    // cut reply can never add a gateway with a clipped MAC or address. Decoding stops at the stated
    // length or at the datagram's end, whichever comes first, so a stated length larger than the
    // datagram is accepted as long as the last TLV ends exactly there. Reads no byte outside the datagram.
    static std::optional<KVVarnelC> decodeReply(const QByteArray& datagram);

private:
    QString m_ipAddress;
    QString m_macAddress;
    QString m_subnetAddress;
    QString m_productID;
};

inline size_t qHash(const KVVarnelC& record, size_t seed = 0) noexcept {
    return qHash(record.macAddress(), seed);
}
