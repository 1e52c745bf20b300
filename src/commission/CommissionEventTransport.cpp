/*
 * Carries a commissioning run's traffic over connections the application already has. Commands and
 * serial bytes go out through source callbacks that are asked again on every use. Replies, serial
 * data and loss of the connection come back as notifications, which are observed from the
 * constructor until the destructor, and each is handed to the matching report method of the
 * transport base. The answer to opening a serial channel always arrives on a later turn of the
 * event loop. The gateway's identity comes from a lookup of its own against the host.
 */
#include "CommissionEventTransport.h"

#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/CommandTags.h"
#include "link/GatewayCommands.h"
#include "link/HexCode.h"
#include "link/KVVarnelSocketManager.h"
#include "link/ReplyClassifier.h"
#include "serial/KVVarnelCOMPortSocketManager.h"

#include <QTimer>

namespace {
// Strips every trailing CR and LF, so "OK\r\n" becomes "OK". The whole-line test is made on the
// raw text, before stripping, because stripping removes what it looks for.
QString withoutLineEnd(QString line) {
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}
} // namespace

CommissionEventTransport::CommissionEventTransport(
    const QString& host, Connection connection, Channel channel, Shown shown, QObject* parent)
    : QObject(parent), m_host(host), m_connection(std::move(connection)), m_channel(std::move(channel)),
      m_shown(std::move(shown)) {
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(this, EventNames::didReceiveData, [this](const Notification& n) {
        // A notification without an object carries no line and is ignored.
        if (n.object)
            reportLine(withoutLineEnd(*n.object), ReplyClassifier::isWholeLine(*n.object));
    });
    center.addObserver(this, EventNames::didReceiveCOMData, [this](const Notification& n) {
        if (!n.userInfo)
            return;
        // A missing port key gives 0 here, since toInt of an empty value is 0.
        const int com = n.userInfo->value(EventKeys::comPort).toInt();
        // The escaped hex form carries every byte exactly.
        const QString hex = n.userInfo->value(EventKeys::byteStr).toString();
        reportSerial(com, KVHexCode::dataWithHexCodesAllowUppercaseX(hex, false));
    });
    center.addObserver(this, EventNames::connectionStatusDidChange, [this](const Notification& n) {
        // Any status other than connected counts as the gateway going away.
        if (n.object && *n.object != ConnectionStatus::connected)
            reportLost();
    });
}

// The observer lambdas capture this, so they must be removed here; otherwise a later notification
// would reach a destroyed object.
CommissionEventTransport::~CommissionEventTransport() {
    NotificationCenter::defaultCenter().removeObserver(this);
}

bool CommissionEventTransport::isConnected() const {
    KVVarnelSocketManager* connection = m_connection ? m_connection() : nullptr;
    return connection && connection->isConnected();
}

void CommissionEventTransport::sendCommand(const QString& command, qint32 tag) {
    // With no source, or a source that gives null, the command is dropped with no report, and
    // nothing is shown.
    KVVarnelSocketManager* connection = m_connection ? m_connection() : nullptr;
    if (!connection)
        return;
    const QString line = GatewayCommands::terminated(command);
    connection->sendData(line, tag);
    if (m_shown)
        m_shown(line);
}

void CommissionEventTransport::openSerial(int com) {
    KVVarnelCOMPortSocketManager* channel = m_channel ? m_channel(com) : nullptr;
    const bool open = channel && channel->socket() && channel->socket()->isConnected();
    // The zero-delay timer makes the caller learn the outcome only after openSerial returns.
    // Because this is the context object, the call is dropped if the transport is destroyed first.
    QTimer::singleShot(0, this, [this, com, open] {
        reportSerialOpened(com, open, open ? QString() : QStringLiteral("the COM %1 channel is not open").arg(com));
    });
}

void CommissionEventTransport::sendSerial(int com, const QByteArray& bytes) {
    // Every byte as an escape, so the channel writes exactly these bytes.
    if (KVVarnelCOMPortSocketManager* channel = m_channel ? m_channel(com) : nullptr)
        channel->sendData(HexByteString::escapedHexString(bytes), CommandTag::serialData);
}

void CommissionEventTransport::findIdentity(int timeoutMs) {
    // A search of its own, as varnelctl makes: the window's find list keeps gateways that stopped answering.
    m_lookup.start(m_host, timeoutMs, [this](const QList<KVVarnelC>& gateways) { reportIdentity(gateways); });
}
