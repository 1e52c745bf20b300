/*
 * Takes a snapshot of this computer's interfaces as plain values, keeping only their IPv4 entries,
 * then answers questions from that snapshot alone: which interfaces the probe leaves by, and
 * whether a gateway's address falls inside any subnet of an interface that is up. Subnet tests
 * build a mask from each entry's prefix length. A mask text is turned back into a prefix length to
 * show addresses as "a.b.c.d/n".
 */
#include "LocalInterfaces.h"

#include "link/NetworkValidation.h"
#include "platform/AddressText.h"

#include <QNetworkInterface>

#include <bit>
#include <optional>

namespace LocalInterfaces {

namespace {

// Strict dotted-quad reading: the decoder writes a four-byte address TLV as exactly that, and anything else
// (three or five parts, an IPv6 text) is not an address this computer could be on the same network as.
std::optional<quint32> ipv4Value(const QString& text) {
    return AddressText::ipv4Value(text.toLatin1());
}

quint32 maskOfPrefix(int prefixLength) {
    if (prefixLength <= 0)
        return 0;
    if (prefixLength >= 32)
        return 0xFFFFFFFFu;
    // The low (32 - prefix) bits are cleared: for 24, 1 << 8 is 0x100, minus one is 0xFF, and
    // inverted gives 0xFFFFFF00. The guards above keep the shift below 32. They also make a prefix
    // of 0 or less give an all-zero mask, which matches every address.
    return ~((quint32{1} << (32 - prefixLength)) - 1);
}

bool qualifiesForProbe(const Interface& interface) {
    return interface.isUp && !interface.ipv4.isEmpty() && (interface.canMulticast || interface.isLoopback);
}

} // namespace

QList<Interface> current() {
    QList<Interface> interfaces;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& system : all) {
        Interface interface;
        interface.name = system.name();
        interface.index = system.index();
        const QNetworkInterface::InterfaceFlags flags = system.flags();
        interface.isUp = flags.testFlag(QNetworkInterface::IsUp);
        interface.isLoopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        interface.canMulticast = flags.testFlag(QNetworkInterface::CanMulticast);
        const QList<QNetworkAddressEntry> entries = system.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            // IPv6 entries are skipped. An interface left with no IPv4 entry is still listed, but
            // it never qualifies for the probe.
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                interface.ipv4.append({entry.ip().toIPv4Address(), entry.prefixLength()});
        }
        interfaces.append(interface);
    }
    return interfaces;
}

QList<Interface> probeInterfaces(const QList<Interface>& interfaces) {
    QList<Interface> chosen;
    QList<Interface> loopback;
    for (const Interface& interface : interfaces) {
        if (!qualifiesForProbe(interface))
            continue;
        (interface.isLoopback ? loopback : chosen).append(interface);
    }
    // Loopback interfaces are collected apart and returned only when no other interface qualified.
    return chosen.isEmpty() ? loopback : chosen;
}

bool isOutsideLocalSubnets(const QString& address, const QList<Interface>& interfaces) {
    const std::optional<quint32> value = ipv4Value(address);
    if (!value)
        return false;
    for (const Interface& interface : interfaces) {
        if (!interface.isUp)
            continue;
        for (const Subnet& subnet : interface.ipv4) {
            const quint32 mask = maskOfPrefix(subnet.prefixLength);
            if ((*value & mask) == (subnet.address & mask))
                return false;
        }
    }
    return true;
}

int prefixLength(const QString& mask) {
    if (!NetworkValidation::isValidSubnetAddress(mask))
        return -1;
    return std::popcount(static_cast<quint32>(NetworkValidation::getIPFromString(mask)));
}

QString addressWithPrefix(const QString& address, const QString& mask) {
    const int prefix = prefixLength(mask);
    return prefix < 0 ? address : QStringLiteral("%1/%2").arg(address).arg(prefix);
}

} // namespace LocalInterfaces
