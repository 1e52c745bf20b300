/*
 * Runs one COM channel over a TCP socket it owns and acts as delegate for. connectSocketWithIP
 * replaces the socket and queues a read. Each chunk delivered is reported to the traffic observer
 * and posted as a notification, and only then is the next read queued. sendData turns escapes into
 * bytes before writing. m_portNo names the channel in every observer report and tags every read,
 * so it is set before the new socket is made.
 */
#include "KVVarnelCOMPortSocketManager.h"

#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/HexCode.h"

#include <QPointer>

KVVarnelCOMPortSocketManager::KVVarnelCOMPortSocketManager() = default;

KVVarnelCOMPortSocketManager::~KVVarnelCOMPortSocketManager() {
    // The socket closes its connection as it goes; nobody is told.
    if (m_socket)
        m_socket->setDelegate(nullptr);
}

void KVVarnelCOMPortSocketManager::setSocket(std::unique_ptr<AsyncTcpSocket> socket) {
    // The replacement is already held in m_socket when the old socket is destroyed by the reset.
    std::unique_ptr<AsyncTcpSocket> old = std::exchange(m_socket, std::move(socket));
    old.reset();
}

void KVVarnelCOMPortSocketManager::connectSocketWithIP(const QString& host, qint32 port, qint32 comPortNo) {
    m_portNo = comPortNo;
    // The old connection is closed explicitly before its socket is replaced.
    if (m_socket && m_socket->isConnected())
        m_socket->disconnect();
    // This object is the new socket's delegate, so its reads, connection and disconnection come
    // back through the socket... methods below.
    setSocket(std::make_unique<AsyncTcpSocket>(this));
    if (m_trafficObserver)
        m_trafficObserver->connecting(TrafficObserver::comChannel(m_portNo), host, quint16(port));
    m_socket->connectToHost(host, quint16(port));
    queueRead();
}

void KVVarnelCOMPortSocketManager::queueRead() {
    // m_socket must be non-null here. The only callers are connectSocketWithIP, right after making
    // a socket, and socketDidReadData, when the delivering socket is still the current one.
    m_socket->readData(m_portNo);
}

void KVVarnelCOMPortSocketManager::sendData(const QString& text, qint32 tag) {
    if (text.isEmpty() || !m_socket)
        return;
    // An escape such as "\x0D" becomes the single byte 0x0D; the observer sees the same bytes that
    // are written.
    const QByteArray bytes = KVHexCode::dataWithHexCodesAllowUppercaseX(text, false);
    if (m_trafficObserver)
        m_trafficObserver->sent(TrafficObserver::comChannel(m_portNo), bytes);
    m_socket->writeData(bytes, tag);
}

void KVVarnelCOMPortSocketManager::disconnect() {
    if (m_socket && m_socket->isConnected())
        m_socket->disconnect();
}

QString KVVarnelCOMPortSocketManager::asciiText(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

QVariantMap KVVarnelCOMPortSocketManager::receivedDataUserInfo(const QByteArray& bytes, qint32 comPortNo) {
    QVariantMap info;
    info.insert(EventKeys::ascii, asciiText(bytes));
    info.insert(EventKeys::byteStr, HexByteString::escapedHexString(bytes));
    info.insert(EventKeys::comPort, QVariant::fromValue<qint32>(comPortNo));
    return info;
}

void KVVarnelCOMPortSocketManager::socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64) {
    // An observer may replace the socket while the chunk is announced; the new one has its own read queued.
    const QPointer<AsyncTcpSocket> delivering(sock);
    if (m_trafficObserver && !data.isEmpty())
        m_trafficObserver->received(TrafficObserver::comChannel(m_portNo), data);
    // Empty chunks are neither observed nor posted, but the next read is still queued.
    if (!data.isEmpty())
        NotificationCenter::defaultCenter().post(EventNames::didReceiveCOMData, std::nullopt,
                                                 receivedDataUserInfo(data, m_portNo));
    // A socket that was replaced or destroyed during the announcements gets no further read.
    if (delivering && delivering == m_socket.get())
        queueRead();
}

void KVVarnelCOMPortSocketManager::socketDidConnect(AsyncTcpSocket*, const QString&, quint16) {
    if (m_trafficObserver)
        m_trafficObserver->connected(TrafficObserver::comChannel(m_portNo));
}

void KVVarnelCOMPortSocketManager::socketDidDisconnect(AsyncTcpSocket*, bool withError, const QString& errorText) {
    if (m_trafficObserver)
        m_trafficObserver->disconnected(TrafficObserver::comChannel(m_portNo), withError ? errorText : QString());
}
