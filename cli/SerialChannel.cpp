#include "SerialChannel.h"

#include "CliSupport.h"
#include "link/HexCode.h"
#include "link/TrafficObserver.h"

SerialChannel::SerialChannel(const QString& host, quint16 tcpPort, int comPort)
    : m_host(host), m_tcpPort(tcpPort), m_comPort(comPort) {}

SerialChannel::~SerialChannel() {
    if (m_socket)
        m_socket->setDelegate(nullptr);
    if (TrafficObserver* tap = TrafficTap::observer(); tap && m_connected && !m_closed)
        tap->disconnected(TrafficTap::comChannel(m_comPort), QString());
}

bool SerialChannel::open(int timeoutMs) {
    m_socket = std::make_unique<AsyncTcpSocket>(this);
    m_socket->setConnectTimeout(timeoutMs);
    m_socket->readData(0);
    if (TrafficObserver* tap = TrafficTap::observer())
        tap->connecting(TrafficTap::comChannel(m_comPort), m_host, m_tcpPort);
    m_socket->connectToHost(m_host, m_tcpPort);
    CliSupport::waitUntil(CliSupport::noDeadline, [this] { return m_connected || m_closed; });
    return m_connected;
}

void SerialChannel::send(const QString& text) {
    if (!m_socket || text.isEmpty())
        return;
    const QByteArray bytes = KVHexCode::dataWithHexCodesAllowUppercaseX(text, false);
    if (TrafficObserver* tap = TrafficTap::observer())
        tap->sent(TrafficTap::comChannel(m_comPort), bytes);
    m_socket->writeData(bytes, 12);
}

void SerialChannel::sendBytes(const QByteArray& bytes) {
    if (!m_socket || bytes.isEmpty())
        return;
    if (TrafficObserver* tap = TrafficTap::observer())
        tap->sent(TrafficTap::comChannel(m_comPort), bytes);
    m_socket->writeData(bytes, 12);
}

void SerialChannel::listen(int ms, const std::function<void(const QString&, const QString&)>& onChunk) {
    m_onChunk = onChunk;
    CliSupport::waitUntil(ms, [this] { return m_closed; });
    m_onChunk = nullptr;
}

void SerialChannel::socketDidConnect(AsyncTcpSocket*, const QString&, quint16) {
    m_connected = true;
    if (TrafficObserver* tap = TrafficTap::observer())
        tap->connected(TrafficTap::comChannel(m_comPort));
}

void SerialChannel::socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64) {
    if (TrafficObserver* tap = TrafficTap::observer(); tap && !data.isEmpty())
        tap->received(TrafficTap::comChannel(m_comPort), data);
    if (m_onBytes && !data.isEmpty())
        m_onBytes(data);
    if (m_onChunk && !data.isEmpty()) {
        // Bytes above 0x7F are shown one character per byte so nothing is hidden; --hex shows them exactly.
        m_onChunk(QString::fromLatin1(data), HexByteString::escapedHexString(data));
        m_endedWithNewline = data.endsWith('\n');
    }
    sock->readData(0);
}

void SerialChannel::socketDidDisconnect(AsyncTcpSocket*, bool withError, const QString& errorText) {
    m_closed = true;
    if (TrafficObserver* tap = TrafficTap::observer())
        tap->disconnected(TrafficTap::comChannel(m_comPort), withError ? errorText : QString());
    if (!m_connected)
        m_error = QStringLiteral("cannot connect to COM %1 at %2:%3: %4")
                      .arg(m_comPort)
                      .arg(m_host)
                      .arg(m_tcpPort)
                      .arg(errorText);
}
