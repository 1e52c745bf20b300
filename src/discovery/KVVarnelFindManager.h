#pragma once

#include "KVVarnelC.h"
#include "LocalInterfaces.h"
#include "link/TrafficObserver.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

class QTimer;
class QUdpSocket;

// The discovery client: sends the multicast probe on every usable interface of this computer and collects
// the gateways that answer. Its outputs are the found set with what was seen of each gateway, the event
// "com.kelvora.didFindVarnelC" (posted on the default notification centre for every accepted reply, no
// object, no user info) and the signal gatewayUpdated. Socket failures are not reported: a search that
// cannot bind or send simply finds nothing.
class KVVarnelFindManager : public QObject {
    Q_OBJECT

public:
    static constexpr quint16 probePort = 31001;
    static constexpr quint16 replyPort = 31002;
    static QHostAddress groupAddress() { return QHostAddress(QStringLiteral("225.12.13.14")); }
    static QByteArray probeDatagram() { return QByteArray("\x01\x00\xFF\xFF", 4); }

    // A gateway that has not answered this many searches in a row counts as not answering.
    static constexpr int unansweredSearchLimit = 3;
    static constexpr int defaultRepeatIntervalMs = 2000;
    // Shown for a gateway whose address lies outside every subnet of this computer; %1 is its address and
    // prefix length ("10.0.0.12/24").
    static constexpr const char* notOnLocalNetworkHint =
        "Not on this computer's network (%1): connecting will fail until the gateway or this computer gets an "
        "address in the same subnet";

    // What this computer has seen of one found gateway; sightings()[i] belongs to varnelCSet()[i].
    struct Sighting {
        // This computer's interfaces its replies arrived on, first heard first.
        QStringList interfaceNames;
        // Searches in a row that ended without a reply from it, counted up to unansweredSearchLimit.
        int unansweredSearches = 0;
        bool answeredThisSearch = false;
    };

    explicit KVVarnelFindManager(QObject* parent = nullptr);
    ~KVVarnelFindManager() override;

    // Told of every probe sent and every gateway found from now on; not owned, nullptr for none.
    void setTrafficObserver(TrafficObserver* observer) { m_trafficObserver = observer; }
    TrafficObserver* trafficObserver() const { return m_trafficObserver; }

    // Closes the previous search's sockets, opens new ones, listens, then sends the probe once on every
    // probe interface (LocalInterfaces::probeInterfaces). Records found by earlier searches are kept.
    void startVarnelDiscovery();
    // Stops repeating, leaves the group and closes both sockets; the found set is kept.
    void stopVarnelDiscovery();

    // Sends the probe again every repeatInterval() on the open search (starting one when there is none),
    // taking up interfaces that have come up since. Each repetition is a search: it closes the previous
    // one, whose silent gateways move one step towards not answering.
    void startRepeating();
    void stopRepeating();
    bool isRepeating() const;
    int repeatInterval() const { return m_repeatIntervalMs; }
    void setRepeatInterval(int milliseconds);

    // Found gateways, one per MAC text, in the order they were first found: a row index stays valid
    // when further gateways answer.
    const QList<KVVarnelC>& varnelCSet() const { return m_varnelCSet; }
    // Replaces the set; duplicates (by MAC) after the first are dropped. A gateway already in the set
    // keeps its sighting.
    void setVarnelCSet(const QList<KVVarnelC>& varnelCSet);
    const QList<Sighting>& sightings() const { return m_sightings; }

    // False once the gateway of that row has not answered unansweredSearchLimit searches in a row.
    bool isAnswering(int row) const;
    // Whether the gateway's address lies outside every subnet of this computer's interfaces as they were
    // at the start of the last search (false for an unknown row or an address that cannot be read).
    bool isOutsideLocalSubnets(int row) const;
    // This computer's interfaces at the start of the last search.
    const QList<LocalInterfaces::Interface>& localInterfaces() const { return m_localInterfaces; }

    QUdpSocket* receiveSocket() const { return m_receiveSocket; }
    QUdpSocket* sendSocket() const { return m_sendSocket; }
    // Take ownership of the new socket and release the old one (deleted once control returns to the
    // event loop, so a search may be restarted from inside an observer of the event).
    void setReceiveSocket(QUdpSocket* socket);
    void setSendSocket(QUdpSocket* socket);

    // Decodes one datagram heard on the named interface ("" when not known) and, when it is an accepted
    // reply, adds it to the set, notes the sighting and posts the event. Returns whether it was accepted.
    // This is what the receive socket calls for each datagram.
    bool handleDatagram(const QByteArray& datagram, const QString& interfaceName = QString());

signals:
    // The one announcement of what discovery learns: a gateway was added at row, or what is known of it
    // changed (heard on a further interface, stopped answering, answers again). Emitted before the event
    // of the reply that caused it.
    void gatewayUpdated(int row);

private:
    void beginSearch();
    void closeSearch();
    void readPendingDatagrams();

    QList<KVVarnelC> m_varnelCSet;
    QList<Sighting> m_sightings;
    QList<LocalInterfaces::Interface> m_localInterfaces;
    QSet<int> m_joinedInterfaces;
    bool m_searchOpen = false;
    QUdpSocket* m_receiveSocket = nullptr;
    QUdpSocket* m_sendSocket = nullptr;
    QTimer* m_repeatTimer = nullptr;
    int m_repeatIntervalMs = defaultRepeatIntervalMs;
    TrafficObserver* m_trafficObserver = nullptr;
};
