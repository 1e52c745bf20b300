#pragma once

#include "KVVarnelC.h"

#include <QHostAddress>
#include <QList>
#include <QObject>

class QUdpSocket;

// The discovery client: sends one multicast probe per search and collects the gateways that answer.
// Its only outputs are the found set and the event "com.kelvora.didFindVarnelC" (posted on the default
// notification centre for every accepted reply, no object, no user info). Socket failures are not
// reported: a search that cannot bind or send simply finds nothing.
class KVVarnelFindManager : public QObject {
    Q_OBJECT

public:
    static constexpr quint16 probePort = 31001;
    static constexpr quint16 replyPort = 31002;
    static QHostAddress groupAddress() { return QHostAddress(QStringLiteral("225.12.13.14")); }
    static QByteArray probeDatagram() { return QByteArray("\x01\x00\xFF\xFF", 4); }

    explicit KVVarnelFindManager(QObject* parent = nullptr);
    ~KVVarnelFindManager() override;

    // Closes the previous search's sockets, opens new ones, listens, then sends the probe once.
    // Records found by earlier searches are kept.
    void startVarnelDiscovery();
    // Leaves the group and closes both sockets; the found set is kept.
    void stopVarnelDiscovery();

    // Found gateways, one per MAC text, in the order they were first found: a row index stays valid
    // when further gateways answer.
    const QList<KVVarnelC>& varnelCSet() const { return m_varnelCSet; }
    // Replaces the set; duplicates (by MAC) after the first are dropped.
    void setVarnelCSet(const QList<KVVarnelC>& varnelCSet);

    QUdpSocket* receiveSocket() const { return m_receiveSocket; }
    QUdpSocket* sendSocket() const { return m_sendSocket; }
    // Take ownership of the new socket and release the old one (deleted once control returns to the
    // event loop, so a search may be restarted from inside an observer of the event).
    void setReceiveSocket(QUdpSocket* socket);
    void setSendSocket(QUdpSocket* socket);

    // Decodes one datagram and, when it is an accepted reply, adds it to the set and posts the event.
    // Returns whether it was accepted. This is what the receive socket calls for each datagram.
    bool handleDatagram(const QByteArray& datagram);

private:
    void readPendingDatagrams();

    QList<KVVarnelC> m_varnelCSet;
    QUdpSocket* m_receiveSocket = nullptr;
    QUdpSocket* m_sendSocket = nullptr;
};
