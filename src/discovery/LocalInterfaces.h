#pragma once

#include <QList>
#include <QString>

// This computer's network interfaces as discovery sees them: which ones the probe leaves by, and whether a
// gateway's address lies on one of their networks. Everything but current() works on plain values.
namespace LocalInterfaces {

struct Subnet {
    quint32 address = 0; // IPv4, first part in the highest byte
    int prefixLength = 0;
};

struct Interface {
    QString name;
    int index = 0;
    bool isUp = false;
    bool isLoopback = false;
    bool canMulticast = false;
    QList<Subnet> ipv4;
};

// The interfaces of this computer now (every one, in the system's order).
QList<Interface> current();

// Where the probe goes out: every interface that is up, multicast-capable and has an IPv4 address. The
// loopback interface only when no other one qualifies (a computer on no network, or a private test
// network); it counts as multicast-capable though it does not say so.
QList<Interface> probeInterfaces(const QList<Interface>& interfaces);

// True when address (dotted IPv4) is a valid address outside every subnet of the interfaces that are up.
// An empty or unreadable address gives false: nothing is claimed about it.
bool isOutsideLocalSubnets(const QString& address, const QList<Interface>& interfaces);

// The prefix length of a contiguous mask ("255.255.255.0" gives 24), or -1 when the text is not one.
int prefixLength(const QString& mask);

// "10.0.0.12/24", or the address alone when the mask is not a valid mask.
QString addressWithPrefix(const QString& address, const QString& mask);

} // namespace LocalInterfaces
