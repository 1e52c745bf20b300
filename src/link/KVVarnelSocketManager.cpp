#include "KVVarnelSocketManager.h"

#include "HexCode.h"
#include "ReplyClassifier.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"

#include <QCoreApplication>
#include <QPointer>

KVVarnelSocketManager::KVVarnelSocketManager() = default;

KVVarnelSocketManager::~KVVarnelSocketManager() {
    // Going away closes the connection without telling anyone.
    if (m_socket)
        m_socket->setDelegate(nullptr);
}

QByteArray KVVarnelSocketManager::lineDelimiter() {
    static const QByteArray delimiter = KVHexCode::dataWithHexCodesAllowUppercaseX(QStringLiteral("\r\n"), false);
    return delimiter;
}

void KVVarnelSocketManager::queueLineRead(AsyncTcpSocket* socket) {
    socket->readDataToData(lineDelimiter(), readTag, maxLineLength);
}

void KVVarnelSocketManager::disconnect() {
    if (m_socket && m_socket->isConnected())
        m_socket->disconnect();
}

void KVVarnelSocketManager::cancelConnectionAttempt() {
    if (m_socket && m_socket->isConnecting())
        m_socket->disconnect();
}

bool KVVarnelSocketManager::isConnecting() const {
    return m_socket && m_socket->isConnecting();
}

void KVVarnelSocketManager::connectMainSocketWithIP(const QString& host, qint32 port) {
    if (m_socket && m_socket->isConnected())
        m_socket->disconnect();
    // Replacing the socket drops the old one; if it was still connecting or connected it reports its
    // disconnection (without an error) to us on the way out.
    setSocket(std::make_unique<AsyncTcpSocket>(this));
    if (m_trafficObserver)
        m_trafficObserver->connecting(SessionChannel::Control, host, quint16(port));
    m_socket->setConnectTimeout(m_connectTimeoutMs);
    m_socket->setIncompleteReadDelay(incompleteLineDelayMs);
    // Queued first: the attempt may fail (and an observer start another) before connectToHost returns.
    queueLineRead(m_socket.get());
    m_socket->connectToHost(host, quint16(port));
}

void KVVarnelSocketManager::setSocket(std::unique_ptr<AsyncTcpSocket> socket) {
    // Swap first so that a callback from the old socket's destructor already sees the new one.
    std::unique_ptr<AsyncTcpSocket> old = std::exchange(m_socket, std::move(socket));
    old.reset();
}

void KVVarnelSocketManager::sendData(const QString& text, qint32 tag) {
    if (text.isEmpty() || !m_socket)
        return;
    const QByteArray bytes = KVHexCode::dataWithHexCodesAllowUppercaseX(text, false);
    if (m_trafficObserver)
        m_trafficObserver->sent(SessionChannel::Control, bytes);
    m_socket->writeData(bytes, tag);
}

bool KVVarnelSocketManager::isConnected() const {
    return m_socket && m_socket->isConnected();
}

void KVVarnelSocketManager::routeReplyLine(const QByteArray& bytes) {
    // The event names as ready-made texts: every line posts at least once, and building the name from
    // the catalogue's Latin-1 constant each time would cost more than the rest of the routing.
    static const QString relayStatus = EventNames::didReceiveRelayStatus;
    static const QString inputStatus = EventNames::didReceiveInputStatus;
    static const QString comParameters = EventNames::didReceiveCOMParameters;
    static const QString ipAddress = EventNames::didReceiveIPAddress;
    static const QString subnetAddress = EventNames::didReceiveSubnetAddress;
    static const QString gatewayAddress = EventNames::didReceiveGatewayAddress;
    static const QString networkMode = EventNames::didReceiveNetworkMode;
    static const QString receivedData = EventNames::didReceiveData;

    const std::optional<QString> decoded = ReplyClassifier::decodeUtf8(bytes);
    if (!decoded) {
        // The lenient decoder is right here: the text is only shown, never read.
        NotificationCenter::defaultCenter().post(EventNames::didReceiveUndecodableData, QString::fromUtf8(bytes));
        return;
    }
    const QString& line = *decoded;
    const ReplyClassification r =
        ReplyClassifier::isWholeLine(bytes) ? ReplyClassifier::classify(line) : ReplyClassification();
    NotificationCenter& center = NotificationCenter::defaultCenter();
    if (r.relayStatus)
        center.post(relayStatus, line);
    if (r.inputStatus)
        center.post(inputStatus, line);
    if (r.comParameters)
        center.post(comParameters, line);
    if (r.ipAddress)
        center.post(ipAddress, *r.ipAddress);
    if (r.subnetAddress)
        center.post(subnetAddress, *r.subnetAddress);
    if (r.gatewayAddress)
        center.post(gatewayAddress, *r.gatewayAddress);
    if (r.networkMode)
        center.post(networkMode, *r.networkMode);
    center.post(receivedData, line);
}

void KVVarnelSocketManager::socketDidConnect(AsyncTcpSocket*, const QString&, quint16) {
    if (m_trafficObserver)
        m_trafficObserver->connected(SessionChannel::Control);
    NotificationCenter::defaultCenter().post(EventNames::connectionStatusDidChange,
                                             QString(ConnectionStatus::connected));
}

void KVVarnelSocketManager::socketDidWriteData(AsyncTcpSocket*, qint64) {}

void KVVarnelSocketManager::socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64) {
    // An observer may reconnect while the line is routed, destroying the delivering socket; the new
    // socket already has its read queued, so only a socket that is still current is re-armed.
    const QPointer<AsyncTcpSocket> delivering(sock);
    if (m_trafficObserver && !data.isEmpty())
        m_trafficObserver->received(SessionChannel::Control, data);
    if (!data.isEmpty())
        routeReplyLine(data);
    if (delivering && delivering == m_socket.get())
        queueLineRead(m_socket.get());
}

QString KVVarnelSocketManager::lostConnectionCause(QAbstractSocket::SocketError error, const QString& errorText) {
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        return QCoreApplication::translate(
            "KVTexts", "The gateway closed the connection: it may have restarted or been switched off.");
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::HostNotFoundError:
        return QCoreApplication::translate(
            "KVTexts", "The gateway stopped answering for a while: the network or the gateway may be down.");
    default:
        return QCoreApplication::translate("KVTexts", "The connection broke: %1").arg(errorText);
    }
}

void KVVarnelSocketManager::socketDidDisconnect(AsyncTcpSocket* sock, bool withError, const QString& errorText) {
    NotificationCenter& center = NotificationCenter::defaultCenter();
    if (withError) {
        QVariantMap info;
        info.insert(EventKeys::title, QCoreApplication::translate("KVTexts", "Warning!"));
        // A connection that was up and broke is not a failure to connect: the user needs to know that
        // the replies may have stopped part-way, not to check the address.
        info.insert(EventKeys::message, sock && sock->hasConnected()
                                            ? QCoreApplication::translate("KVTexts", "Connection to Varnel-C lost")
                                            : QCoreApplication::translate("KVTexts", "Could not connect to Varnel-C"));
        if (sock && sock->hasConnected()) {
            info.insert(EventKeys::detail, lostConnectionCause(sock->endError(), errorText));
            info.insert(EventKeys::host, sock->connectedHost());
        }
        center.post(EventNames::showWarningMessage, std::nullopt, info);
    }
    if (m_trafficObserver)
        m_trafficObserver->disconnected(SessionChannel::Control, withError ? errorText : QString());
    center.post(EventNames::connectionStatusDidChange, QString(ConnectionStatus::disconnected));
}
