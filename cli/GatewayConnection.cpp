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
const QLatin1StringView lineEvents[] = {EventNames::didReceiveRelayStatus,   EventNames::didReceiveInputStatus,
                                        EventNames::didReceiveCOMParameters, EventNames::didReceiveIPAddress,
                                        EventNames::didReceiveSubnetAddress, EventNames::didReceiveGatewayAddress};

QString shortName(const QString& eventName) {
    return eventName.mid(eventName.lastIndexOf(u'.') + 1);
}

QString stripLineEnd(QString line) {
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}
} // namespace

QJsonObject GatewayReply::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("line"), line);
    if (!validUtf8)
        o.insert(QStringLiteral("invalidUtf8"), true);
    QJsonArray ev;
    for (const auto& [name, value] : events)
        ev.append(QJsonObject{{QStringLiteral("event"), name}, {QStringLiteral("value"), value}});
    o.insert(QStringLiteral("events"), ev);
    return o;
}

GatewayConnection::GatewayConnection(const QString& host, quint16 port) : m_host(host), m_port(port) {
    // The line router announces every reply through the event centre, exactly as in the window; the
    // command-line tool listens in to report the same events.
    auto& center = NotificationCenter::defaultCenter();
    for (const QLatin1StringView name : lineEvents) {
        center.addObserver(this, name, [this](const Notification& n) {
            m_current.events.append({shortName(n.name), n.object.value_or(QString())});
        });
    }
}

GatewayConnection::~GatewayConnection() {
    NotificationCenter::defaultCenter().removeObserver(this);
    if (m_socket)
        m_socket->setDelegate(nullptr);
}

QString GatewayConnection::endpoint() const {
    return m_host.contains(u':') ? QStringLiteral("[%1]:%2").arg(m_host).arg(m_port)
                                 : QStringLiteral("%1:%2").arg(m_host).arg(m_port);
}

bool GatewayConnection::open(int timeoutMs) {
    m_socket = std::make_unique<AsyncTcpSocket>(this);
    m_socket->connectToHost(m_host, m_port);
    m_socket->readDataToData(KVVarnelSocketManager::lineDelimiter(), 1);
    CliSupport::waitUntil(timeoutMs, [this] { return m_connected || m_closed; });
    if (m_connected)
        return true;
    if (m_error.isEmpty())
        m_error = QStringLiteral("cannot connect to %1: no answer within %2 ms").arg(endpoint()).arg(timeoutMs);
    m_socket->setDelegate(nullptr);
    m_socket.reset();
    return false;
}

bool GatewayConnection::isConnected() const {
    return m_socket && m_socket->isConnected();
}

QString GatewayConnection::terminated(const QString& command) {
    return command.endsWith(QLatin1StringView("\\x0D")) ? command : command + QLatin1StringView("\\x0D");
}

QList<GatewayReply> GatewayConnection::exchange(const QString& command,
                                                int quietMs,
                                                const std::function<bool(const GatewayReply&)>& stopWhen) {
    // Lines that arrived unasked since the last exchange are handed back with this one's.
    if (!m_socket || m_closed)
        return {};
    m_socket->writeData(KVHexCode::dataWithHexCodesAllowUppercaseX(command, false), 0);
    qsizetype seen = 0;
    bool stop = false;
    QDeadlineTimer quiet(quietMs);
    CliSupport::waitUntil(24 * 3600 * 1000, [&] {
        if (m_pending.size() > seen) {
            for (; seen < m_pending.size(); ++seen)
                stop = stop || (stopWhen && stopWhen(m_pending.at(seen)));
            quiet.setRemainingTime(quietMs);
        }
        return stop || m_closed || quiet.hasExpired();
    });
    return std::exchange(m_pending, {});
}

void GatewayConnection::socketDidConnect(AsyncTcpSocket*, const QString&, quint16) {
    m_connected = true;
}

void GatewayConnection::socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64) {
    m_current = GatewayReply();
    const std::optional<QString> text = ReplyClassifier::decodeUtf8(data);
    if (text) {
        KVVarnelSocketManager::routeReplyLine(data);
        m_current.line = stripLineEnd(*text);
    } else {
        m_current.validUtf8 = false;
        m_current.line = HexByteString::escapedHexString(data);
    }
    m_pending.append(std::exchange(m_current, GatewayReply()));
    sock->readDataToData(KVVarnelSocketManager::lineDelimiter(), 1);
}

void GatewayConnection::socketDidDisconnect(AsyncTcpSocket*, bool withError, const QString& errorText) {
    m_closed = true;
    if (!m_connected)
        m_error = QStringLiteral("cannot connect to %1: %2").arg(endpoint(), errorText);
    else if (withError)
        m_error = QStringLiteral("%1 closed the connection: %2").arg(endpoint(), errorText);
}
