/*
 * Turns the asynchronous socket into a blocking-style client. open() and exchange() spin
 * CliSupport::waitUntil until the delegate callbacks set m_connected, m_closed or m_stopRequested,
 * or the quiet timer runs out. Each read callback delivers one line, which becomes a GatewayReply.
 * That reply is routed through KVVarnelSocketManager and then either handed to the current onLine
 * handler or queued in m_pending. The event observers registered in the constructor append to
 * m_current, which is reset just before routing and taken just after, so each reply carries the
 * events its own line raised.
 */
#include "GatewayConnection.h"

#include "CliSupport.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/HexCode.h"
#include "link/KVVarnelSocketManager.h"
#include "link/ReplyClassifier.h"

#include <QDeadlineTimer>
#include <QJsonArray>

namespace {
// Only these line-level events are recorded on a reply. Any other event is ignored.
const QLatin1StringView lineEvents[] = {EventNames::didReceiveRelayStatus,   EventNames::didReceiveInputStatus,
                                        EventNames::didReceiveCOMParameters, EventNames::didReceiveIPAddress,
                                        EventNames::didReceiveSubnetAddress, EventNames::didReceiveGatewayAddress};

// Keeps the text after the last dot, so "a.b.didReceiveIPAddress" becomes "didReceiveIPAddress". A
// name without a dot comes back whole, because lastIndexOf gives -1 and mid(0) returns everything.
QString shortName(const QString& eventName) {
    return eventName.mid(eventName.lastIndexOf(u'.') + 1);
}

// Removes any trailing run of CR and LF characters, in any mix or order.
QString stripLineEnd(QString line) {
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}
} // namespace

// The flags are written only when they differ from the normal case, so a well-formed line's object
// holds just "line" and "events".
QJsonObject GatewayReply::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("line"), line);
    if (!validUtf8)
        o.insert(QStringLiteral("invalidUtf8"), true);
    if (!lineEnd)
        o.insert(QStringLiteral("noLineEnd"), true);
    QJsonArray ev;
    for (const auto& [name, value] : events)
        ev.append(QJsonObject{{QStringLiteral("event"), name}, {QStringLiteral("value"), value}});
    o.insert(QStringLiteral("events"), ev);
    return o;
}

GatewayConnection::GatewayConnection(const QString& host, quint16 port, TrafficObserver* traffic)
    : m_host(host), m_port(port), m_trafficObserver(traffic) {
    // The line router announces every reply through the event centre, exactly as in the window; the
    // command-line tool listens in to report the same events.
    auto& center = NotificationCenter::defaultCenter();
    for (const QLatin1StringView name : lineEvents) {
        // An event posted between reads is appended to whatever m_current holds at that moment.
        // socketDidReadData resets m_current before routing, which drops such strays.
        center.addObserver(this, name, [this](const Notification& n) {
            m_current.events.append({shortName(n.name), n.object.value_or(QString())});
        });
    }
}

GatewayConnection::~GatewayConnection() {
    NotificationCenter::defaultCenter().removeObserver(this);
    if (m_socket)
        m_socket->setDelegate(nullptr);
    // The close is reported here only when the connection came up and socketDidDisconnect has not
    // already reported it, so a recording sees a single disconnect.
    if (m_trafficObserver && m_connected && !m_closed)
        m_trafficObserver->disconnected(SessionChannel::Control, QString());
}

QString GatewayConnection::endpoint() const {
    return m_host.contains(u':') ? QStringLiteral("[%1]:%2").arg(m_host).arg(m_port)
                                 : QStringLiteral("%1:%2").arg(m_host).arg(m_port);
}

bool GatewayConnection::open(int timeoutMs) {
    // Each open makes a fresh socket with this object as its delegate. A line read is queued
    // before connecting, so one is already pending once the connection is up.
    m_socket = std::make_unique<AsyncTcpSocket>(this);
    // The socket gives up itself after the timeout, as the window's connection does.
    m_socket->setConnectTimeout(timeoutMs);
    KVVarnelSocketManager::queueLineRead(m_socket.get());
    if (m_trafficObserver)
        m_trafficObserver->connecting(SessionChannel::Control, m_host, m_port);
    m_socket->connectToHost(m_host, m_port);
    // The wait has no deadline of its own. A failed attempt is ended by the socket's connect
    // timeout, which arrives through socketDidDisconnect and sets m_closed.
    CliSupport::waitUntil(CliSupport::noDeadline, [this] { return m_connected || m_closed; });
    if (m_connected)
        return true;
    // socketDidDisconnect normally leaves a detailed message. This generic one covers a failure
    // that left m_error empty.
    if (m_error.isEmpty())
        m_error = QStringLiteral("cannot connect to %1").arg(endpoint());
    // The delegate is cleared before the socket is destroyed, so nothing from the discarded socket
    // is delivered to this object.
    m_socket->setDelegate(nullptr);
    m_socket.reset();
    return false;
}

bool GatewayConnection::isConnected() const {
    return m_socket && m_socket->isConnected();
}

QList<GatewayReply> GatewayConnection::exchange(const QString& command,
                                                int quietMs,
                                                const std::function<bool(const GatewayReply&)>& stopWhen,
                                                const std::function<void(const GatewayReply&)>& onLine) {
    // Without an open connection this writes nothing and returns an empty list at once.
    if (!m_socket || m_closed)
        return {};
    m_stopWhen = stopWhen;
    m_onLine = onLine;
    m_stopRequested = false;
    // Lines that arrived unasked since the last exchange are handed back with this one's.
    if (m_onLine) {
        for (const GatewayReply& reply : std::exchange(m_pending, {}))
            m_onLine(reply);
    }
    // Without onLine, queued lines stay in m_pending and are returned with this exchange. One that
    // already satisfies stopWhen ends the wait at its first check.
    for (const GatewayReply& reply : std::as_const(m_pending))
        m_stopRequested = m_stopRequested || (m_stopWhen && m_stopWhen(reply));
    const QByteArray bytes = KVHexCode::dataWithHexCodesAllowUppercaseX(command, false);
    if (m_trafficObserver)
        m_trafficObserver->sent(SessionChannel::Control, bytes);
    m_socket->writeData(bytes, 0);
    // seen snapshots the line counter, and every new line restarts the quiet timer. quietMs is
    // therefore the allowed gap between lines, not the total time. For example, with quietMs 300
    // and lines at 0, 200 and 450 ms, the wait ends near 750 ms.
    qint64 seen = m_linesReceived;
    QDeadlineTimer quiet(quietMs);
    CliSupport::waitUntil(CliSupport::noDeadline, [&] {
        if (m_linesReceived != seen) {
            seen = m_linesReceived;
            quiet.setRemainingTime(quietMs);
        }
        return m_stopRequested || m_closed || quiet.hasExpired();
    });
    // Only after a plain quiet timeout is the socket asked to hand over an unfinished line. That
    // line arrives through socketDidReadData with lineEnd false.
    if (!m_stopRequested && !m_closed && m_socket)
        m_socket->deliverIncompleteRead();
    // The handlers are cleared so that lines arriving between exchanges are queued in m_pending
    // and not passed to a caller that has already returned.
    m_stopWhen = nullptr;
    m_onLine = nullptr;
    // When onLine was given, every line went to it, so this is normally empty.
    return std::exchange(m_pending, {});
}

// Does not wait or collect anything. Replies go to the handleLines handler or pile up in
// m_pending.
void GatewayConnection::post(const QString& command) {
    if (!m_socket || m_closed)
        return;
    const QByteArray bytes = KVHexCode::dataWithHexCodesAllowUppercaseX(command, false);
    if (m_trafficObserver)
        m_trafficObserver->sent(SessionChannel::Control, bytes);
    m_socket->writeData(bytes, 0);
}

void GatewayConnection::handleLines(const std::function<void(const GatewayReply&)>& onLine) {
    // An empty function switches back to queueing. Otherwise the lines already queued are flushed
    // to the new handler first, in arrival order.
    m_onLine = onLine;
    if (m_onLine) {
        for (const GatewayReply& reply : std::exchange(m_pending, {}))
            m_onLine(reply);
    }
}

void GatewayConnection::socketDidConnect(AsyncTcpSocket*, const QString&, quint16) {
    m_connected = true;
    if (m_trafficObserver)
        m_trafficObserver->connected(SessionChannel::Control);
}

void GatewayConnection::socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64) {
    m_current = GatewayReply();
    if (m_trafficObserver && !data.isEmpty())
        m_trafficObserver->received(SessionChannel::Control, data);
    // This is recorded before decoding, so a line cut short by quiet, close or the length limit is
    // flagged either way.
    m_current.lineEnd = data.endsWith(KVVarnelSocketManager::lineDelimiter());
    const std::optional<QString> text = ReplyClassifier::decodeUtf8(data);
    if (text) {
        // A line is routed only when it decodes as UTF-8. An undecodable line raises no events and
        // is kept as escaped hex.
        KVVarnelSocketManager::routeReplyLine(data);
        m_current.line = stripLineEnd(*text);
    } else {
        m_current.validUtf8 = false;
        m_current.line = HexByteString::escapedHexString(data);
    }
    // The reply is taken out and m_current left empty, so events posted later are not attached to
    // this line.
    const GatewayReply reply = std::exchange(m_current, GatewayReply());
    // This counter change is what restarts exchange's quiet timer.
    ++m_linesReceived;
    m_stopRequested = m_stopRequested || (m_stopWhen && m_stopWhen(reply));
    if (m_onLine)
        m_onLine(reply);
    else
        m_pending.append(reply);
    // Each callback queues exactly one more line read, so reading continues only as long as this
    // delegate keeps asking.
    KVVarnelSocketManager::queueLineRead(sock);
}

void GatewayConnection::socketDidDisconnect(AsyncTcpSocket*, bool withError, const QString& errorText) {
    m_closed = true;
    if (m_trafficObserver)
        m_trafficObserver->disconnected(SessionChannel::Control, withError ? errorText : QString());
    // A close before connecting counts as a connect failure. After connecting, only a close with
    // an error sets m_error, so a clean close by the gateway leaves it empty.
    if (!m_connected)
        m_error = QStringLiteral("cannot connect to %1: %2").arg(endpoint(), errorText);
    else if (withError)
        m_error = QStringLiteral("%1 closed the connection: %2").arg(endpoint(), errorText);
}
