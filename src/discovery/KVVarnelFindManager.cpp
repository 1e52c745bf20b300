#include "KVVarnelFindManager.h"

#include "events/EventNames.h"
#include "events/NotificationCenter.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace {
// The gateway answers on the link it was asked on; the probe never needs to cross a router.
constexpr int probeTtl = 1;
} // namespace

KVVarnelFindManager::KVVarnelFindManager(QObject* parent) : QObject(parent) {}

KVVarnelFindManager::~KVVarnelFindManager() {
    stopVarnelDiscovery();
    // The sockets are children and go with the client.
}

void KVVarnelFindManager::setVarnelCSet(const QList<KVVarnelC>& varnelCSet) {
    m_varnelCSet.clear();
    for (const KVVarnelC& record : varnelCSet) {
        if (!m_varnelCSet.contains(record))
            m_varnelCSet.append(record);
    }
}

void KVVarnelFindManager::setReceiveSocket(QUdpSocket* socket) {
    if (m_receiveSocket == socket)
        return;
    if (m_receiveSocket) {
        m_receiveSocket->disconnect(this);
        m_receiveSocket->deleteLater();
    }
    m_receiveSocket = socket;
    if (socket)
        socket->setParent(this);
}

void KVVarnelFindManager::setSendSocket(QUdpSocket* socket) {
    if (m_sendSocket == socket)
        return;
    if (m_sendSocket) {
        m_sendSocket->disconnect(this);
        m_sendSocket->deleteLater();
    }
    m_sendSocket = socket;
    if (socket)
        socket->setParent(this);
}

void KVVarnelFindManager::startVarnelDiscovery() {
    stopVarnelDiscovery();

    auto* receiveSocket = new QUdpSocket(this);
    auto* sendSocket = new QUdpSocket(this);
    setReceiveSocket(receiveSocket);
    setSendSocket(sendSocket);

    // Several listeners (another tester, a second search window) may share the reply port.
    receiveSocket->bind(QHostAddress::AnyIPv4, replyPort,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    receiveSocket->joinMulticastGroup(groupAddress());
    connect(receiveSocket, &QUdpSocket::readyRead, this, &KVVarnelFindManager::readPendingDatagrams);

    // Qt applies TTL and loopback only to a bound socket; an ephemeral port is what the gateway expects.
    sendSocket->bind(QHostAddress::AnyIPv4, 0);
    sendSocket->setSocketOption(QAbstractSocket::MulticastTtlOption, probeTtl);
    sendSocket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    sendSocket->writeDatagram(probeDatagram(), groupAddress(), probePort);
}

void KVVarnelFindManager::stopVarnelDiscovery() {
    if (m_receiveSocket) {
        m_receiveSocket->disconnect(this);
        if (m_receiveSocket->state() == QAbstractSocket::BoundState)
            m_receiveSocket->leaveMulticastGroup(groupAddress());
        m_receiveSocket->close();
    }
    if (m_sendSocket)
        m_sendSocket->close();
}

void KVVarnelFindManager::readPendingDatagrams() {
    // An observer of the event may start a new search, which replaces this socket; stop reading it then.
    QUdpSocket* const socket = m_receiveSocket;
    while (socket && socket == m_receiveSocket && socket->hasPendingDatagrams())
        handleDatagram(socket->receiveDatagram().data());
}

bool KVVarnelFindManager::handleDatagram(const QByteArray& datagram) {
    const std::optional<KVVarnelC> record = KVVarnelC::decodeReply(datagram);
    if (!record || record->productID() != KVVarnelC::acceptedProductID())
        return false;
    if (!m_varnelCSet.contains(*record))
        m_varnelCSet.append(*record);
    NotificationCenter::defaultCenter().post(EventNames::didFindVarnelC);
    return true;
}
