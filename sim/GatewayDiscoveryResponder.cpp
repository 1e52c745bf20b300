/*
 * Answers discovery probes on one interface using two UDP sockets. One is bound to the shared
 * probe port and joined to the discovery group. The other is bound separately and sends replies to
 * the group on the reply port. start tears down any earlier sockets, sets both up, and on any
 * failure rolls back through stop. stop can run at any time, including inside a socket's own
 * signal. Each datagram that equals the probe and gets a non-empty reply from the provider is
 * answered once and reported through probeAnswered.
 */
#include "GatewayDiscoveryResponder.h"

#include "discovery/KVVarnelFindManager.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>

GatewayDiscoveryResponder::GatewayDiscoveryResponder(std::function<QByteArray()> replyProvider, QObject* parent)
    : QObject(parent), m_replyProvider(std::move(replyProvider)) {}

GatewayDiscoveryResponder::~GatewayDiscoveryResponder() {
    stop();
}

// Returns the first interface flagged as loopback, in the order Qt lists them.
QNetworkInterface GatewayDiscoveryResponder::loopbackInterface() {
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            return interface;
    }
    return {};
}

bool GatewayDiscoveryResponder::isProbe(const QByteArray& datagram) {
    // The comparison is byte for byte. Any other datagram on the port is ignored.
    return datagram == KVVarnelFindManager::probeDatagram();
}

bool GatewayDiscoveryResponder::start(const QNetworkInterface& interface,
                                      const QHostAddress& sourceAddress,
                                      int ttl,
                                      QString* error) {
    stop();
    // Every failure goes through stop, so a failed start leaves both sockets null and isRunning
    // false.
    const auto fail = [this, error](const QString& message) {
        if (error)
            *error = message;
        stop();
        return false;
    };
    if (!interface.isValid())
        return fail(QStringLiteral("no usable interface for discovery"));

    m_interface = interface;
    // Both sockets are children of the responder and go away with it.
    m_receiveSocket = new QUdpSocket(this);
    m_sendSocket = new QUdpSocket(this);

    // Other simulated gateways on this host listen to the same group and port.
    if (!m_receiveSocket->bind(QHostAddress::AnyIPv4, KVVarnelFindManager::probePort,
                               QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        return fail(QStringLiteral("cannot listen on UDP %1: %2")
                        .arg(KVVarnelFindManager::probePort)
                        .arg(m_receiveSocket->errorString()));
    if (!m_receiveSocket->joinMulticastGroup(KVVarnelFindManager::groupAddress(), interface))
        return fail(
            QStringLiteral("cannot join %1 on %2: %3")
                .arg(KVVarnelFindManager::groupAddress().toString(), interface.name(), m_receiveSocket->errorString()));
    connect(m_receiveSocket, &QUdpSocket::readyRead, this, &GatewayDiscoveryResponder::readPendingDatagrams);

    // TTL and interface only take effect on a bound socket.
    const QHostAddress source =
        sourceAddress.protocol() == QAbstractSocket::IPv4Protocol ? sourceAddress : QHostAddress(QHostAddress::AnyIPv4);
    // If binding to the given source fails, the IPv4 any-address is tried before start gives up.
    if (!m_sendSocket->bind(source, 0) && !m_sendSocket->bind(QHostAddress::AnyIPv4, 0))
        return fail(QStringLiteral("cannot open the reply socket: %1").arg(m_sendSocket->errorString()));
    m_sendSocket->setMulticastInterface(interface);
    m_sendSocket->setSocketOption(QAbstractSocket::MulticastTtlOption, ttl);
    // Multicast loopback lets listeners on this host receive the replies.
    m_sendSocket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    return true;
}

void GatewayDiscoveryResponder::stop() {
    if (m_receiveSocket) {
        // Cutting the signal connections first keeps readPendingDatagrams from running for a
        // socket that is being torn down.
        m_receiveSocket->disconnect(this);
        // The group is left only when the bind succeeded. After a failed bind there is no
        // membership to leave.
        if (m_receiveSocket->state() == QAbstractSocket::BoundState)
            m_receiveSocket->leaveMulticastGroup(KVVarnelFindManager::groupAddress(), m_interface);
        // Closed now, deleted later: stop() may run inside one of this socket's own signals.
        m_receiveSocket->close();
        m_receiveSocket->deleteLater();
        m_receiveSocket = nullptr;
    }
    if (m_sendSocket) {
        m_sendSocket->close();
        m_sendSocket->deleteLater();
        m_sendSocket = nullptr;
    }
}

void GatewayDiscoveryResponder::readPendingDatagrams() {
    // The loop checks on each round that the socket is still the current one. The reply provider
    // or a probeAnswered listener may call stop or start, which clears or replaces
    // m_receiveSocket.
    QUdpSocket* const socket = m_receiveSocket;
    while (socket && socket == m_receiveSocket && socket->hasPendingDatagrams()) {
        // At most 64 bytes of each datagram are read. The rest of a longer datagram is discarded.
        const QNetworkDatagram datagram = socket->receiveDatagram(64);
        if (!isProbe(datagram.data()))
            continue;
        const QByteArray reply = m_replyProvider ? m_replyProvider() : QByteArray();
        // An empty reply means no datagram is sent and no signal is emitted.
        if (reply.isEmpty() || !m_sendSocket)
            continue;
        m_sendSocket->writeDatagram(reply, KVVarnelFindManager::groupAddress(), KVVarnelFindManager::replyPort);
        emit probeAnswered();
    }
}
