/*
 * Connects one TCP socket to a gateway's COM port for the command line, and acts as the socket's
 * delegate. open blocks on the event loop until the delegate callbacks set m_connected or
 * m_closed. Reads then go to the traffic observer, to m_onBytes and, during listen only, to a
 * chunk callback that gets both plain and hex text. open must come first, because send and
 * sendBytes do nothing until it has made the socket.
 */
#include "SerialChannel.h"

#include "CliSupport.h"
#include "link/HexCode.h"

SerialChannel::SerialChannel(const QString& host, quint16 tcpPort, int comPort, TrafficObserver* traffic)
    : m_host(host), m_tcpPort(tcpPort), m_comPort(comPort), m_trafficObserver(traffic) {}

// Detaches the delegate so that the socket cannot call into a destroyed object. A disconnect is
// reported only when one was connected and not already reported by socketDidDisconnect.
SerialChannel::~SerialChannel() {
    if (m_socket)
        m_socket->setDelegate(nullptr);
    if (m_trafficObserver && m_connected && !m_closed)
        m_trafficObserver->disconnected(TrafficObserver::comChannel(m_comPort), QString());
}

bool SerialChannel::open(int timeoutMs) {
    m_socket = std::make_unique<AsyncTcpSocket>(this);
    m_socket->setConnectTimeout(timeoutMs);
    m_socket->readData(0);
    if (m_trafficObserver)
        m_trafficObserver->connecting(TrafficObserver::comChannel(m_comPort), m_host, m_tcpPort);
    m_socket->connectToHost(m_host, m_tcpPort);
    // The wait has no deadline of its own. A failed or timed-out connect has to end in
    // socketDidDisconnect, which sets m_closed.
    CliSupport::waitUntil(CliSupport::noDeadline, [this] { return m_connected || m_closed; });
    return m_connected;
}

void SerialChannel::send(const QString& text) {
    if (!m_socket || text.isEmpty())
        return;
    // The text may carry hex codes, which are turned into their bytes before being logged and
    // written.
    const QByteArray bytes = KVHexCode::dataWithHexCodesAllowUppercaseX(text, false);
    if (m_trafficObserver)
        m_trafficObserver->sent(TrafficObserver::comChannel(m_comPort), bytes);
    m_socket->writeData(bytes, 12);
}

void SerialChannel::sendBytes(const QByteArray& bytes) {
    if (!m_socket || bytes.isEmpty())
        return;
    if (m_trafficObserver)
        m_trafficObserver->sent(TrafficObserver::comChannel(m_comPort), bytes);
    m_socket->writeData(bytes, 12);
}

// Passes chunks to onChunk for ms milliseconds, or until the peer closes. The callback is then
// cleared, so later reads never call a function the caller has dropped.
void SerialChannel::listen(int ms, const std::function<void(const QString&, const QString&)>& onChunk) {
    m_onChunk = onChunk;
    CliSupport::waitUntil(ms, [this] { return m_closed; });
    m_onChunk = nullptr;
}

void SerialChannel::socketDidConnect(AsyncTcpSocket*, const QString&, quint16) {
    m_connected = true;
    if (m_trafficObserver)
        m_trafficObserver->connected(TrafficObserver::comChannel(m_comPort));
}

void SerialChannel::socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64) {
    if (m_trafficObserver && !data.isEmpty())
        m_trafficObserver->received(TrafficObserver::comChannel(m_comPort), data);
    if (m_onBytes && !data.isEmpty())
        m_onBytes(data);
    if (m_onChunk && !data.isEmpty()) {
        // Bytes above 0x7F are shown one character per byte so nothing is hidden; --hex shows them exactly.
        m_onChunk(QString::fromLatin1(data), HexByteString::escapedHexString(data));
        // Tracks only whether the last chunk ended in a newline, for callers that need to end the
        // output cleanly.
        m_endedWithNewline = data.endsWith('\n');
    }
    // Asks for the next read after each one, so data keeps arriving.
    sock->readData(0);
}

void SerialChannel::socketDidDisconnect(AsyncTcpSocket*, bool withError, const QString& errorText) {
    m_closed = true;
    if (m_trafficObserver)
        m_trafficObserver->disconnected(TrafficObserver::comChannel(m_comPort), withError ? errorText : QString());
    // m_error is set only when the connection was never made, to explain why open returned false.
    if (!m_connected)
        m_error = QStringLiteral("cannot connect to COM %1 at %2:%3: %4")
                      .arg(m_comPort)
                      .arg(m_host)
                      .arg(m_tcpPort)
                      .arg(errorText);
}
