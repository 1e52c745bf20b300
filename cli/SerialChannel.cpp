#include "SerialChannel.h"

#include "CliSupport.h"
#include "link/HexCode.h"

SerialChannel::SerialChannel(const QString& host, quint16 tcpPort, int comPort)
    : m_host(host), m_tcpPort(tcpPort), m_comPort(comPort) {}

SerialChannel::~SerialChannel() {
    if (m_socket)
        m_socket->setDelegate(nullptr);
}

bool SerialChannel::open(int timeoutMs) {
    m_socket = std::make_unique<AsyncTcpSocket>(this);
    m_socket->setConnectTimeout(timeoutMs);
    m_socket->readData(0);
    m_socket->connectToHost(m_host, m_tcpPort);
    CliSupport::waitUntil(CliSupport::noDeadline, [this] { return m_connected || m_closed; });
    return m_connected;
}

void SerialChannel::send(const QString& text) {
    if (m_socket && !text.isEmpty())
        m_socket->writeData(KVHexCode::dataWithHexCodesAllowUppercaseX(text, false), 12);
}

void SerialChannel::listen(int ms, const std::function<void(const QString&, const QString&)>& onChunk) {
    m_onChunk = onChunk;
    CliSupport::waitUntil(ms, [this] { return m_closed; });
    m_onChunk = nullptr;
}

void SerialChannel::socketDidConnect(AsyncTcpSocket*, const QString&, quint16) {
    m_connected = true;
}

void SerialChannel::socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64) {
    if (m_onChunk && !data.isEmpty()) {
        // Bytes above 0x7F are shown one character per byte so nothing is hidden; --hex shows them exactly.
        m_onChunk(QString::fromLatin1(data), HexByteString::escapedHexString(data));
        m_endedWithNewline = data.endsWith('\n');
    }
    sock->readData(0);
}

void SerialChannel::socketDidDisconnect(AsyncTcpSocket*, bool, const QString& errorText) {
    m_closed = true;
    if (!m_connected)
        m_error = QStringLiteral("cannot connect to COM %1 at %2:%3: %4")
                      .arg(m_comPort)
                      .arg(m_host)
                      .arg(m_tcpPort)
                      .arg(errorText);
}
