/*
 * Carries a commissioning run's traffic over TCP: one control socket for text commands and one
 * socket for each COM port 1 to 6 for raw serial bytes, each at a port derived from the control
 * port. Socket events come back through the delegate methods, which tell the control socket from
 * serial ones by pointer and turn them into reported lines, serial bytes, open results and losses.
 * sendCommand does nothing until open has made the control socket. A traffic observer, when set,
 * sees each connect, send, receive and disconnect per channel.
 */
#include "CommissionSocketTransport.h"

#include "link/CommandTags.h"
#include "link/GatewayCommands.h"
#include "link/HexCode.h"
#include "link/KVVarnelSocketManager.h"
#include "link/ReplyClassifier.h"
#include "serial/SerialChannels.h"

#include <QPointer>
#include <QTimer>

namespace {

// Strips every trailing CR and LF, so "OK\r\n" becomes "OK"; other trailing whitespace stays.
QString withoutLineEnd(QString line) {
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

// Where a session recording files the traffic of a socket: COM 1 to 6, or the control connection (0).
SessionChannel channelOf(int com) {
    return com ? TrafficObserver::comChannel(com) : SessionChannel::Control;
}
} // namespace

CommissionSocketTransport::CommissionSocketTransport(const QString& host, quint16 controlPort)
    : m_host(host), m_controlPort(controlPort) {}

CommissionSocketTransport::~CommissionSocketTransport() {
    // The sockets close as they go; nobody is told.
    if (m_control)
        m_control->setDelegate(nullptr);
    for (auto& socket : m_serial) {
        if (socket)
            socket->setDelegate(nullptr);
    }
    // Only channels that were up get a disconnect entry, so each connection the recording saw is
    // closed in it; index 0 stands for the control connection.
    if (m_trafficObserver) {
        for (int com = 0; com <= 6; ++com)
            if (com ? m_serialUp[com - 1] : m_controlUp)
                m_trafficObserver->disconnected(channelOf(com), QString());
    }
}

// An IPv6 literal contains colons and is bracketed: host "fe80::1" with port 23 gives
// "[fe80::1]:23", a host name gives "name:23".
QString CommissionSocketTransport::endpoint(quint16 port) const {
    return m_host.contains(u':') ? QStringLiteral("[%1]:%2").arg(m_host).arg(port)
                                 : QStringLiteral("%1:%2").arg(m_host).arg(port);
}

// Each call replaces the earlier control socket and pending callback; done is called once, through
// finishOpening, on the first connect or connect failure.
void CommissionSocketTransport::open(int timeoutMs, std::function<void(bool, const QString&)> done) {
    m_opened = std::move(done);
    m_controlUp = false;
    m_control = std::make_unique<AsyncTcpSocket>(this);
    // The socket gives up itself, as the window's connection does; 0 leaves it to the system.
    m_control->setConnectTimeout(timeoutMs);
    KVVarnelSocketManager::queueLineRead(m_control.get());
    if (m_trafficObserver)
        m_trafficObserver->connecting(SessionChannel::Control, m_host, m_controlPort);
    m_control->connectToHost(m_host, m_controlPort);
}

void CommissionSocketTransport::finishOpening(bool connected, const QString& error) {
    // The callback is cleared before it is called, so a later connect or drop cannot call it
    // again, and a callback that reopens can install a new one.
    if (auto done = std::exchange(m_opened, nullptr))
        done(connected, error);
}

bool CommissionSocketTransport::isConnected() const {
    // m_controlUp is set only on connect, so a socket still connecting counts as not connected.
    return m_control && m_controlUp && m_control->isConnected();
}

void CommissionSocketTransport::sendCommand(const QString& command, qint32 tag) {
    if (!m_control)
        return;
    // The command gets its terminator first and then has its hex codes turned into bytes.
    const QByteArray bytes = KVHexCode::dataWithHexCodesAllowUppercaseX(GatewayCommands::terminated(command), false);
    if (m_trafficObserver)
        m_trafficObserver->sent(SessionChannel::Control, bytes);
    m_control->writeData(bytes, tag);
}

void CommissionSocketTransport::openSerial(int com) {
    if (!SerialChannels::isComNumber(com))
        return;
    std::unique_ptr<AsyncTcpSocket>& socket = m_serial[com - 1];
    // An already connected port reports success on a zero-delay timer, so the caller hears of it
    // after openSerial returns, as with a fresh connect.
    if (socket && m_serialUp[com - 1] && socket->isConnected()) {
        QTimer::singleShot(0, &m_lookup, [this, com] { reportSerialOpened(com, true, QString()); });
        return;
    }
    // The old socket is detached before it is replaced, so closing it reports nothing.
    if (socket)
        socket->setDelegate(nullptr);
    m_serialUp[com - 1] = false;
    socket = std::make_unique<AsyncTcpSocket>(this);
    if (m_trafficObserver)
        m_trafficObserver->connecting(channelOf(com), m_host, SerialChannels::tcpPort(com, m_controlPort));
    socket->connectToHost(m_host, SerialChannels::tcpPort(com, m_controlPort));
    // Starts the first read, tagged with the COM number; socketDidReadData re-arms it after each
    // delivery.
    socket->readData(com);
}

void CommissionSocketTransport::sendSerial(int com, const QByteArray& bytes) {
    // Bytes are written once the socket exists, even while it is still connecting.
    if (!SerialChannels::isComNumber(com) || !m_serial[com - 1])
        return;
    if (m_trafficObserver)
        m_trafficObserver->sent(channelOf(com), bytes);
    m_serial[com - 1]->writeData(bytes, CommandTag::serialData);
}

void CommissionSocketTransport::findIdentity(int timeoutMs) {
    m_lookup.start(m_host, timeoutMs, [this](const QList<KVVarnelC>& gateways) { reportIdentity(gateways); });
}

// Returns 0 for the control socket or a socket no longer held, so callers test for the control
// socket first.
int CommissionSocketTransport::comOf(const AsyncTcpSocket* sock) const {
    for (int i = 0; i < 6; ++i) {
        if (m_serial[i].get() == sock)
            return i + 1;
    }
    return 0;
}

void CommissionSocketTransport::socketDidConnect(AsyncTcpSocket* sock, const QString&, quint16) {
    if (m_trafficObserver && (sock == m_control.get() || comOf(sock)))
        m_trafficObserver->connected(channelOf(comOf(sock)));
    if (sock == m_control.get()) {
        m_controlUp = true;
        finishOpening(true, QString());
    } else if (const int com = comOf(sock)) {
        m_serialUp[com - 1] = true;
        reportSerialOpened(com, true, QString());
    }
}

void CommissionSocketTransport::socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64) {
    // A handler may end the run and let go of this transport's sockets; re-arm only one still in place.
    const QPointer<AsyncTcpSocket> delivering(sock);
    if (m_trafficObserver && !data.isEmpty() && (sock == m_control.get() || comOf(sock)))
        m_trafficObserver->received(channelOf(comOf(sock)), data);
    if (sock == m_control.get()) {
        // A line that is not UTF-8 is kept as escaped bytes, so the report shows what came.
        const std::optional<QString> text = ReplyClassifier::decodeUtf8(data);
        reportLine(text ? withoutLineEnd(*text) : HexByteString::escapedHexString(data),
                   ReplyClassifier::isWholeLine(data));
        if (delivering && delivering == m_control.get())
            KVVarnelSocketManager::queueLineRead(m_control.get());
    } else if (const int com = comOf(sock)) {
        // Empty reads are not reported, but the read is still re-armed.
        if (!data.isEmpty())
            reportSerial(com, data);
        if (delivering && delivering == m_serial[com - 1].get())
            delivering->readData(com);
    }
}

void CommissionSocketTransport::socketDidDisconnect(AsyncTcpSocket* sock, bool withError, const QString& errorText) {
    if (m_trafficObserver && (sock == m_control.get() || comOf(sock)))
        m_trafficObserver->disconnected(channelOf(comOf(sock)), withError ? errorText : QString());
    if (sock == m_control.get()) {
        // A drop before connecting means the open failed: the open callback gets the error and no
        // loss is reported.
        if (!m_controlUp) {
            finishOpening(false, QStringLiteral("cannot connect to %1: %2").arg(endpoint(m_controlPort), errorText));
            return;
        }
        m_controlUp = false;
        reportLost();
    } else if (const int com = comOf(sock)) {
        // After a serial port was up, a drop only marks it down, so the next openSerial connects
        // afresh; only a failure before connecting is reported.
        const bool wasUp = std::exchange(m_serialUp[com - 1], false);
        if (!wasUp)
            reportSerialOpened(com, false,
                               QStringLiteral("cannot connect to %1: %2")
                                   .arg(endpoint(SerialChannels::tcpPort(com, m_controlPort)), errorText));
    }
}
