#include "KVVarnelFindManager.h"

#include "events/EventNames.h"
#include "events/NotificationCenter.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

namespace {
// The gateway answers on the link it was asked on; the probe never needs to cross a router.
constexpr int probeTtl = 1;
// Stands for "the interface the system picks" among the joined interfaces.
constexpr int systemDefaultInterface = 0;
} // namespace

KVVarnelFindManager::KVVarnelFindManager(QObject* parent) : QObject(parent) {}

KVVarnelFindManager::~KVVarnelFindManager() {
    stopVarnelDiscovery();
    // The sockets are children and go with the client.
}

void KVVarnelFindManager::setVarnelCSet(const QList<KVVarnelC>& varnelCSet) {
    QList<KVVarnelC> records;
    QList<Sighting> sightings;
    for (const KVVarnelC& record : varnelCSet) {
        if (records.contains(record))
            continue;
        const qsizetype known = m_varnelCSet.indexOf(record);
        records.append(record);
        sightings.append(known >= 0 ? m_sightings.at(known) : Sighting());
    }
    m_varnelCSet = records;
    m_sightings = sightings;
}

void KVVarnelFindManager::setReceiveSocket(QUdpSocket* socket) {
    if (m_receiveSocket == socket)
        return;
    if (m_receiveSocket) {
        m_receiveSocket->disconnect(this);
        m_receiveSocket->deleteLater();
    }
    m_receiveSocket = socket;
    m_joinedInterfaces.clear();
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
    const bool repeating = isRepeating();
    stopVarnelDiscovery();

    auto* receiveSocket = new QUdpSocket(this);
    auto* sendSocket = new QUdpSocket(this);
    setReceiveSocket(receiveSocket);
    setSendSocket(sendSocket);

    // Several listeners (another tester, a second search window) may share the reply port.
    receiveSocket->bind(QHostAddress::AnyIPv4, replyPort,
                        QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    connect(receiveSocket, &QUdpSocket::readyRead, this, &KVVarnelFindManager::readPendingDatagrams);

    // Qt applies TTL, loopback and the outgoing interface only to a bound socket; an ephemeral port is what
    // the gateway expects.
    sendSocket->bind(QHostAddress::AnyIPv4, 0);
    sendSocket->setSocketOption(QAbstractSocket::MulticastTtlOption, probeTtl);
    sendSocket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);

    beginSearch();
    if (repeating)
        startRepeating();
}

void KVVarnelFindManager::beginSearch() {
    closeSearch();
    m_searchOpen = true;

    // An installer's laptop typically has Wi-Fi with the default route and a cable to the gateway's switch:
    // the probe leaves by every usable interface, not only by the one the system would pick, and replies
    // are heard on all of them.
    m_localInterfaces = LocalInterfaces::current();
    // A socket that could not bind (the reply port taken without sharing) is tried afresh by the next
    // repetition; Qt only warns about group and interface settings on it.
    const bool listening = m_receiveSocket->state() == QAbstractSocket::BoundState;
    const bool sending = m_sendSocket->state() == QAbstractSocket::BoundState;
    if (m_trafficObserver && sending)
        m_trafficObserver->sent(SessionChannel::Discovery, probeDatagram());
    const auto join = [this, listening](int index, const QNetworkInterface& interface) {
        // Joined once per socket; an interface that came up since the last search is joined now.
        if (!listening || m_joinedInterfaces.contains(index))
            return;
        const bool joined = index == systemDefaultInterface
                                ? m_receiveSocket->joinMulticastGroup(groupAddress())
                                : m_receiveSocket->joinMulticastGroup(groupAddress(), interface);
        if (joined)
            m_joinedInterfaces.insert(index);
    };

    const QList<LocalInterfaces::Interface> probeInterfaces = LocalInterfaces::probeInterfaces(m_localInterfaces);
    if (probeInterfaces.isEmpty()) {
        // Nothing usable is listed: leave the choice to the system, as a plain multicast socket would.
        join(systemDefaultInterface, QNetworkInterface());
        if (sending)
            m_sendSocket->writeDatagram(probeDatagram(), groupAddress(), probePort);
        return;
    }
    for (const LocalInterfaces::Interface& local : probeInterfaces) {
        const QNetworkInterface interface = QNetworkInterface::interfaceFromIndex(local.index);
        join(local.index, interface);
        if (sending) {
            m_sendSocket->setMulticastInterface(interface);
            m_sendSocket->writeDatagram(probeDatagram(), groupAddress(), probePort);
        }
    }
}

void KVVarnelFindManager::closeSearch() {
    if (!m_searchOpen)
        return;
    for (qsizetype row = 0; row < m_sightings.size(); ++row) {
        Sighting& sighting = m_sightings[row];
        if (!sighting.answeredThisSearch && sighting.unansweredSearches < unansweredSearchLimit) {
            ++sighting.unansweredSearches;
            if (sighting.unansweredSearches == unansweredSearchLimit)
                emit gatewayUpdated(static_cast<int>(row));
        }
        sighting.answeredThisSearch = false;
    }
}

void KVVarnelFindManager::stopVarnelDiscovery() {
    stopRepeating();
    if (m_receiveSocket) {
        m_receiveSocket->disconnect(this);
        if (m_receiveSocket->state() == QAbstractSocket::BoundState) {
            for (const int index : std::as_const(m_joinedInterfaces)) {
                if (index == systemDefaultInterface)
                    m_receiveSocket->leaveMulticastGroup(groupAddress());
                else
                    m_receiveSocket->leaveMulticastGroup(groupAddress(), QNetworkInterface::interfaceFromIndex(index));
            }
        }
        m_joinedInterfaces.clear();
        m_receiveSocket->close();
    }
    if (m_sendSocket)
        m_sendSocket->close();
}

void KVVarnelFindManager::startRepeating() {
    if (!m_repeatTimer) {
        m_repeatTimer = new QTimer(this);
        connect(m_repeatTimer, &QTimer::timeout, this, [this] {
            if (m_receiveSocket && m_receiveSocket->state() == QAbstractSocket::BoundState && m_sendSocket)
                beginSearch();
            else
                startVarnelDiscovery();
        });
    }
    m_repeatTimer->start(m_repeatIntervalMs);
}

void KVVarnelFindManager::stopRepeating() {
    if (m_repeatTimer)
        m_repeatTimer->stop();
}

bool KVVarnelFindManager::isRepeating() const {
    return m_repeatTimer && m_repeatTimer->isActive();
}

void KVVarnelFindManager::setRepeatInterval(int milliseconds) {
    m_repeatIntervalMs = qMax(1, milliseconds);
    if (isRepeating())
        m_repeatTimer->start(m_repeatIntervalMs);
}

bool KVVarnelFindManager::isAnswering(int row) const {
    return row < 0 || row >= m_sightings.size() || m_sightings.at(row).unansweredSearches < unansweredSearchLimit;
}

bool KVVarnelFindManager::isOutsideLocalSubnets(int row) const {
    if (row < 0 || row >= m_varnelCSet.size())
        return false;
    return LocalInterfaces::isOutsideLocalSubnets(m_varnelCSet.at(row).ipAddress(), m_localInterfaces);
}

void KVVarnelFindManager::readPendingDatagrams() {
    // An observer of the event may start a new search, which replaces this socket; stop reading it then.
    QUdpSocket* const socket = m_receiveSocket;
    while (socket && socket == m_receiveSocket && socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        const uint index = datagram.interfaceIndex();
        handleDatagram(datagram.data(), index ? QNetworkInterface::interfaceNameFromIndex(int(index)) : QString());
    }
}

bool KVVarnelFindManager::handleDatagram(const QByteArray& datagram, const QString& interfaceName) {
    const std::optional<KVVarnelC> record = KVVarnelC::decodeReply(datagram);
    if (!record || record->productID() != KVVarnelC::acceptedProductID())
        return false;
    qsizetype row = m_varnelCSet.indexOf(*record);
    bool changed = false;
    if (row < 0) {
        m_varnelCSet.append(*record);
        m_sightings.append(Sighting());
        row = m_varnelCSet.size() - 1;
        changed = true;
    }
    Sighting& sighting = m_sightings[row];
    if (!interfaceName.isEmpty() && !sighting.interfaceNames.contains(interfaceName)) {
        sighting.interfaceNames.append(interfaceName);
        changed = true;
    }
    changed = changed || sighting.unansweredSearches >= unansweredSearchLimit;
    sighting.unansweredSearches = 0;
    sighting.answeredThisSearch = true;
    if (changed)
        emit gatewayUpdated(static_cast<int>(row));
    // A recording notes what the find sheet shows: a gateway found, heard on another interface, or back.
    if (m_trafficObserver && changed)
        m_trafficObserver->gatewayFound(*record, interfaceName);
    NotificationCenter::defaultCenter().post(EventNames::didFindVarnelC);
    return true;
}
