/*
 * Keeps one optional bridge per gateway COM port in m_bridges, with the last setting the gateway
 * refused for that port in the same slot of m_refused. setShared creates a bridge only while
 * connected to a known host. It wires the bridge so that outgoing bytes travel over that port's
 * serial channel and chosen line settings travel over the control connection, then asks the
 * gateway for the port's current setting. Notifications feed the bridges: connection changes set
 * their reachability and end them all when the host changes, while data and parameter replies go
 * to the bridge of the port they name. Each change to a slot emits bridgesChanged with that port.
 */
#include "KVSerialBridgeController.h"

#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/CommandTags.h"
#include "link/GatewayCommands.h"
#include "link/HexCode.h"
#include "link/KVVarnelSocketManager.h"
#include "link/ReplyClassifier.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "serial/SerialChannels.h"
#include "uicommon/AppContext.h"

#include <QLineEdit>

namespace {

// Ports run from 1 to portCount while the arrays run from 0, so a port n that passes this check
// lives at index n - 1.
bool isPort(qint32 comPortNo) {
    return comPortNo >= 1 && comPortNo <= KVSerialBridgeController::portCount;
}

} // namespace

KVSerialBridgeController::KVSerialBridgeController(const SerialChannels& channels,
                                                   const AppContext& context,
                                                   QObject* parent)
    : QObject(parent), m_channels(channels), m_context(context) {
    // The host is taken only when already connected; otherwise it stays empty and setShared
    // refuses until a "Connected" notification supplies one.
    m_connected = m_context.isConnected();
    if (m_connected && m_context.IPAddressTextField())
        m_host = m_context.IPAddressTextField()->text();
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(this, EventNames::connectionStatusDidChange,
                       [this](const Notification& n) { connectionStatusChanged(n); });
    center.addObserver(this, EventNames::didReceiveCOMData, [this](const Notification& n) { comDataReceived(n); });
    center.addObserver(this, EventNames::didReceiveCOMParameters,
                       [this](const Notification& n) { comParametersReceived(n); });
}

// The three observer lambdas capture this, so they are removed here before the controller goes
// away.
KVSerialBridgeController::~KVSerialBridgeController() {
    NotificationCenter::defaultCenter().removeObserver(this);
}

qint32 KVSerialBridgeController::comPortOfParametersReply(const QString& line) {
    // "COM 3 IS SET TO : 19200,8,NONE,1"
    static const QString prefix = QStringLiteral("COM ");
    if (!line.startsWith(prefix))
        return 0;
    // Only one digit is read. "COM 3 IS SET TO : 19200,8,NONE,1" gives 3. "COM 12 ..." leaves "2
    // IS SET..." after the digit and fails the suffix test, and a non-digit reads as 0, which
    // fails isPort.
    const qint32 number = line.mid(prefix.size(), 1).toInt();
    return line.mid(prefix.size() + 1).startsWith(QLatin1StringView(" IS SET TO : ")) && isPort(number) ? number : 0;
}

const SerialBridge* KVSerialBridgeController::bridge(qint32 comPortNo) const {
    // A non-owning pointer that lasts only until setShared(false), stopAll or the controller's end
    // resets the slot.
    return isPort(comPortNo) ? m_bridges[size_t(comPortNo - 1)].get() : nullptr;
}

QString KVSerialBridgeController::refusedSetting(qint32 comPortNo) const {
    return isPort(comPortNo) ? m_refused[size_t(comPortNo - 1)] : QString();
}

bool KVSerialBridgeController::setShared(qint32 comPortNo, bool shared) {
    // Cleared first so that error() speaks only of this call.
    m_error.clear();
    if (!isPort(comPortNo))
        return false;
    std::unique_ptr<SerialBridge>& slot = m_bridges[size_t(comPortNo - 1)];
    // Stopping a port that is not shared still succeeds and still emits bridgesChanged.
    if (!shared) {
        slot.reset();
        m_refused[size_t(comPortNo - 1)].clear();
        emit bridgesChanged(comPortNo);
        return true;
    }
    // An already shared port is neither restarted nor announced again.
    if (slot)
        return true;
    if (!m_connected || m_host.isEmpty()) {
        m_error = QStringLiteral("Connect to a gateway first");
        return false;
    }
    auto bridge = std::make_unique<SerialBridge>(comPortNo);
    const QString linkPath = SerialBridge::defaultLinkPath(m_host, comPortNo);
    // A bridge is only created while connected, so it starts as reachable.
    bridge->setGatewayReachable(true);
    // On failure the new bridge is destroyed when it leaves scope, and the slot stays empty.
    if (!bridge->start(linkPath)) {
        m_error = bridge->error();
        return false;
    }
    // Each lambda captures its port number, so a bridge's signals need not carry it.
    connect(bridge.get(), &SerialBridge::bytesForGateway, this,
            [this, comPortNo](const QByteArray& bytes) { sendToGateway(comPortNo, bytes); });
    connect(bridge.get(), &SerialBridge::parametersChosen, this,
            [this, comPortNo](const QStringList& parameters) { askForParameters(comPortNo, parameters); });
    connect(bridge.get(), &SerialBridge::settingRefused, this,
            [this, comPortNo](const QString& setting) { m_refused[size_t(comPortNo - 1)] = setting; });
    connect(bridge.get(), &SerialBridge::stateChanged, this, [this, comPortNo] { emit bridgesChanged(comPortNo); });
    // The slot is filled only once the bridge has started and is wired, so bridge() never returns
    // a half-made bridge.
    slot = std::move(bridge);
    // The local port starts as the gateway's port is set, so that only a program's change is asked for.
    if (KVVarnelSocketManager* socketManager = m_context.socketManager())
        socketManager->sendData(GatewayCommands::terminated(GatewayCommands::comStatus(comPortNo)),
                                CommandTag::comParameters);
    emit bridgesChanged(comPortNo);
    return true;
}

void KVSerialBridgeController::connectionStatusChanged(const Notification& notification) {
    if (!notification.object)
        return;
    // Any status text other than "Connected" counts as disconnected; the bridges are kept and only
    // marked unreachable.
    if (*notification.object == QLatin1StringView("Connected")) {
        const QString host = m_context.IPAddressTextField() ? m_context.IPAddressTextField()->text() : QString();
        // Another gateway's ports are other devices: a program must not find itself talking to them.
        if (host != m_host)
            stopAll();
        m_host = host;
        m_connected = true;
    } else {
        m_connected = false;
    }
    // After a host change stopAll has emptied every slot, so only bridges kept across a
    // reconnection to the same host are reached here.
    for (qint32 com = 1; com <= portCount; ++com) {
        if (SerialBridge* bridge = m_bridges[size_t(com - 1)].get())
            bridge->setGatewayReachable(m_connected);
    }
}

void KVSerialBridgeController::comDataReceived(const Notification& notification) {
    if (!notification.userInfo)
        return;
    // A missing port value reads as 0 and fails isPort; data for a port without a bridge is
    // dropped.
    const qint32 com = notification.userInfo->value(EventKeys::comPort).toInt();
    if (!isPort(com) || !m_bridges[size_t(com - 1)])
        return;
    // The ASCII text carries one character per byte received, so it gives the bytes back exactly.
    m_bridges[size_t(com - 1)]->deliverFromGateway(
        notification.userInfo->value(EventKeys::ascii).toString().toLatin1());
}

void KVSerialBridgeController::comParametersReceived(const Notification& notification) {
    // A notification with no text becomes an empty line, which comPortOfParametersReply turns into
    // 0. Trimming removes surrounding whitespace before the prefix test.
    const QString line = notification.object.value_or(QString()).trimmed();
    const qint32 com = comPortOfParametersReply(line);
    if (!com || !m_bridges[size_t(com - 1)])
        return;
    // A reply the classifier cannot split leaves the bridge's parameters as they were.
    if (const std::optional<QStringList> parameters = ReplyClassifier::comParameters(line))
        m_bridges[size_t(com - 1)]->setGatewayParameters(*parameters);
}

void KVSerialBridgeController::sendToGateway(qint32 comPortNo, const QByteArray& bytes) {
    // Bytes for a port that has no channel are dropped.
    if (KVVarnelCOMPortSocketManager* channel = m_channels.channel(comPortNo))
        channel->sendData(HexByteString::escapedHexString(bytes), CommandTag::serialData);
}

void KVSerialBridgeController::askForParameters(qint32 comPortNo, const QStringList& parameters) {
    // The old refusal is cleared before asking, so it never stands against a newer request. The
    // index is unchecked because comPortNo always comes from a lambda made in setShared for a
    // valid port.
    m_refused[size_t(comPortNo - 1)].clear();
    if (KVVarnelSocketManager* socketManager = m_context.socketManager())
        socketManager->sendData(GatewayCommands::terminated(GatewayCommands::comSet(comPortNo, parameters)),
                                CommandTag::comParameters);
}

void KVSerialBridgeController::stopAll() {
    for (qint32 com = 1; com <= portCount; ++com) {
        if (m_bridges[size_t(com - 1)]) {
            m_bridges[size_t(com - 1)].reset();
            m_refused[size_t(com - 1)].clear();
            // Only ports that had a bridge are announced.
            emit bridgesChanged(com);
        }
    }
}
