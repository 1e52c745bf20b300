/*
 * Runs a simulated gateway: a TCP control port that answers commands through GatewayCommandTable,
 * serial ports on the port numbers after it that echo or stream bytes, an optional UDP discovery
 * responder, and timers for periodic and streamed output. start must run first. It opens
 * everything, or undoes it all through stop, which also runs on every restart and in the
 * destructor. Control input is cut into lines per connection, and each line may change the one
 * shared gateway state. Replies go through a per-connection output queue drained by a pump timer,
 * where the configured faults shape, delay, cut short or end them. setFaults may change the faults
 * while running: only the control port's listening mode is reapplied at once, and the rest act on
 * later replies and reads.
 */
#include "GatewaySimulator.h"

#include "GatewayCommandTable.h"
#include "GatewayDiscoveryResponder.h"

#include "link/GatewayCommands.h"
#include "link/HexCode.h"
#include "platform/ConnectionReset.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// What each serial port keeps of its received bytes, for receivedSerial().
constexpr qsizetype maxSerialRecord = 1024 * 1024;
// Between two single-byte writes, so that each byte leaves in a segment of its own.
constexpr int dripIntervalMs = 2;
// Accept queue of the control port: the system's usual length, and the shortest one, used to leave
// connection attempts unanswered with as few connections of our own as possible.
constexpr int normalListenBacklog = 50;
constexpr int hangingListenBacklog = 0;
// A connection of our own that has not come up within this time is held in the kernel: the queue is full.
constexpr int fillerConnectWaitMs = 250;
// Systems differ in how many connections a backlog admits; beyond this many the queue is taken as unfillable.
constexpr int maxAcceptQueueFillers = 16;
// Between writing the half line and resetting: a reset drops whatever the system has not sent yet.
constexpr int resetDelayMs = 50;
// How often the streams send what has fallen due.
constexpr int streamIntervalMs = 10;

// What the serial streams send: the same 80-byte line of text over and over, so that a byte's value
// follows from its position in the stream.
QByteArray streamedSerialText(qint64 offset, qint64 size) {
    // Built once: 78 letters running A to Z and wrapping around, then CR LF, 80 bytes in all.
    static const QByteArray line = [] {
        QByteArray text(78, 'x');
        for (int i = 0; i < text.size(); ++i)
            text[i] = char('A' + i % 26);
        return text + "\r\n";
    }();
    QByteArray text(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        text[i] = line[(offset + i) % line.size()];
    return text;
}

QByteArray invalidUtf8Bytes() {
    // A lone continuation byte and a byte that never occurs in UTF-8.
    return QByteArray("\x80\xFF", 2);
}

} // namespace

GatewaySimulator::GatewaySimulator(const GatewaySimulatorConfig& config, QObject* parent)
    : QObject(parent), m_config(config), m_state(config.state) {}

GatewaySimulator::~GatewaySimulator() {
    stop();
}

// The printable hex form of a line, used for the recorded and signalled commands.
QString GatewaySimulator::printableCommand(const QByteArray& line) {
    return HexByteString::printableHexString(line);
}

bool GatewaySimulator::setInputs(const QString& inputs) {
    // Text the state rejects leaves the inputs unchanged and returns false. Accepted text shows up
    // in later $TRIGGER replies.
    if (!GatewayState::isValidInputText(inputs))
        return false;
    m_state.inputs = inputs;
    return true;
}

quint16 GatewaySimulator::serialPort(int com) const {
    // COM numbers are 1-based. Any number out of range gives 0 here and empty or zero values in
    // the accessors below.
    return com >= 1 && com <= GatewayState::comPortCount ? m_serialPorts[com - 1] : 0;
}

QByteArray GatewaySimulator::serialReceived(int com) const {
    return com >= 1 && com <= GatewayState::comPortCount ? m_serialReceived[com - 1] : QByteArray();
}

qint64 GatewaySimulator::serialBytesSent(int com) const {
    return com >= 1 && com <= GatewayState::comPortCount ? m_serialBytesSent[com - 1] : 0;
}

int GatewaySimulator::controlClientCount() const {
    return static_cast<int>(m_controlSessions.size());
}

int GatewaySimulator::serialClientCount(int com) const {
    return com >= 1 && com <= GatewayState::comPortCount ? static_cast<int>(m_serialClients[com - 1].size()) : 0;
}

bool GatewaySimulator::start(QString* error) {
    stop();
    const auto fail = [this, error](const QString& message) {
        if (error)
            *error = message;
        stop();
        return false;
    };
    // basePort 0 lets the system pick every port. Otherwise the serial ports take basePort + 1
    // onwards, so with six ports basePort may be at most 65529.
    if (m_config.basePort != 0 && m_config.basePort > 65535 - GatewayState::comPortCount)
        return fail(QStringLiteral("port %1 leaves no room for the six serial ports").arg(m_config.basePort));

    m_running = true;
    m_controlServer = new QTcpServer(this);
    connect(m_controlServer, &QTcpServer::newConnection, this, &GatewaySimulator::acceptControl);
    m_controlPort = m_config.basePort;
    // The control port first listens normally, then the refuse and hang faults close or reopen it.
    // The message is copied before fail, because fail assigns to *error from its argument.
    if (!listenControl(error) || !applyControlPortFaults(error)) {
        const QString message = error ? *error : QString();
        return fail(message);
    }

    for (int com = 1; com <= GatewayState::comPortCount; ++com) {
        auto* server = new QTcpServer(this);
        m_serialServers[com - 1] = server;
        // With basePort 0 each server asks for port 0. serverPort then records the port actually
        // chosen.
        const quint16 wanted = m_config.basePort == 0 ? 0 : static_cast<quint16>(m_config.basePort + com);
        if (!server->listen(m_config.bindAddress, wanted))
            return fail(QStringLiteral("cannot listen on %1 port %2 (COM%3): %4")
                            .arg(m_config.bindAddress.toString())
                            .arg(wanted)
                            .arg(com)
                            .arg(server->errorString()));
        m_serialPorts[com - 1] = server->serverPort();
        connect(server, &QTcpServer::newConnection, this, [this, com] { acceptSerial(com); });
    }

    if (m_config.discoveryEnabled) {
        QNetworkInterface interface = m_config.multicastInterface.isEmpty()
                                          ? GatewayDiscoveryResponder::loopbackInterface()
                                          : QNetworkInterface::interfaceFromName(m_config.multicastInterface);
        m_responder = new GatewayDiscoveryResponder([this] { return discoveryReply(); }, this);
        connect(m_responder, &GatewayDiscoveryResponder::probeAnswered, this, [this] {
            ++m_discoveryReplies;
            emit discoveryProbeAnswered();
        });
        QString responderError;
        // Replies leave from the bind address only when it or the chosen interface is loopback.
        // Otherwise they leave from the IPv4 any-address, which lets the responder use the
        // interface's own address.
        const QHostAddress source =
            m_config.bindAddress.isLoopback() || interface.flags().testFlag(QNetworkInterface::IsLoopBack)
                ? m_config.bindAddress
                : QHostAddress(QHostAddress::AnyIPv4);
        if (!m_responder->start(interface, source, m_config.multicastTtl, &responderError))
            return fail(QStringLiteral("discovery: %1").arg(responderError));
    }

    if (!m_config.periodicText.isEmpty()) {
        m_periodicTimer = new QTimer(this);
        // The interval is at least 1 ms, even if the configuration gives 0 or less.
        m_periodicTimer->setInterval(qMax(1, m_config.periodicIntervalMs));
        connect(m_periodicTimer, &QTimer::timeout, this, &GatewaySimulator::sendPeriodicText);
        m_periodicTimer->start();
    }
    // The sent-byte counters restart at zero on every start.
    m_controlBytesSent = 0;
    m_serialBytesSent.fill(0);
    // One timer serves both the serial stream and the reply stream. It only exists when at least
    // one rate is set.
    if (m_config.serialStreamBytesPerSecond > 0 || m_config.replyStreamBytesPerSecond > 0) {
        m_streamTimer = new QTimer(this);
        m_streamTimer->setTimerType(Qt::PreciseTimer);
        m_streamTimer->setInterval(streamIntervalMs);
        connect(m_streamTimer, &QTimer::timeout, this, &GatewaySimulator::sendStreams);
        setStreaming(true);
    }
    return true;
}

void GatewaySimulator::setStreaming(bool on) {
    if (!m_streamTimer)
        return;
    if (!on) {
        m_streamTimer->stop();
        return;
    }
    // Restarting the clock and the counters means bytes that fell due while streaming was off are
    // never sent.
    m_streamClock.start();
    m_serialStreamed.fill(0);
    m_repliesStreamed = 0;
    m_streamTimer->start();
}

void GatewaySimulator::sendStreams() {
    const qint64 elapsedMs = m_streamClock.elapsed();
    if (const qint64 rate = m_config.serialStreamBytesPerSecond; rate > 0) {
        // What is due comes from elapsed time, not from the number of ticks, so a late tick
        // catches up. At 9600 bytes per second after 25 ms, 240 bytes are due; if 100 were sent,
        // 140 go out now.
        const qint64 due = rate * elapsedMs / 1000;
        for (int com = 1; com <= GatewayState::comPortCount; ++com) {
            qint64& streamed = m_serialStreamed[com - 1];
            if (due > streamed)
                sendSerialBytes(com, streamedSerialText(streamed, due - streamed));
            // The count advances even for a port with no clients, so a client that connects later
            // gets the stream from the current position, not a backlog.
            streamed = due;
        }
    }
    if (const qint64 rate = m_config.replyStreamBytesPerSecond; rate > 0) {
        const qint64 due = rate * elapsedMs / 1000;
        // Whole replies are sent until the due count is reached, so the count can overshoot by up
        // to one reply, and the next ticks then send nothing. Each line counts 2 bytes for CR LF,
        // whatever the faults do to it.
        while (m_repliesStreamed < due) {
            const QStringList reply = nextStreamedReply();
            for (const QString& line : reply)
                m_repliesStreamed += line.size() + 2;
            // The keys are copied and each session is looked up again, because queuing a reply may
            // close a connection and remove its session during the loop.
            const QList<QTcpSocket*> sockets = m_controlSessions.keys();
            for (QTcpSocket* socket : sockets) {
                if (m_controlSessions.contains(socket))
                    queueReply(m_controlSessions[socket], reply);
            }
        }
    }
}

QStringList GatewaySimulator::nextStreamedReply() {
    // The status a gateway reports when its inputs, relays and ports are watched; none changes anything.
    const int turn = m_streamedReplyIndex++;
    QString query;
    switch (turn % 5) {
    case 0:
        query = GatewayCommands::inputStatus();
        break;
    case 1:
        // Each full round of five moves to the next relay and the next COM port. Turn 6 is case 1
        // and asks for relay 2 when there are at least two relays.
        query = GatewayCommands::relayStatus(int(turn / 5 % m_state.relays.size() + 1));
        break;
    case 2:
        query = GatewayCommands::comStatus(turn / 5 % GatewayState::comPortCount + 1);
        break;
    case 3:
        query = GatewayCommands::version();
        break;
    default:
        query = GatewayCommands::ipConfiguration();
        break;
    }
    // The new state from respond is discarded. Status queries change nothing anyway.
    return GatewayCommandTable::respond(m_state, query.toLatin1()).lines;
}

bool GatewaySimulator::listenControl(QString* error) {
    // The backlog is set before listen because it takes effect when listening starts.
    m_controlServer->setListenBacklogSize(m_config.faults.hangConnections ? hangingListenBacklog : normalListenBacklog);
    if (m_controlServer->listen(m_config.bindAddress, m_controlPort)) {
        // When port 0 was asked for, the chosen port is stored, so later reopenings for fault
        // changes reuse the same number.
        m_controlPort = m_controlServer->serverPort();
        m_controlPortState = ControlPortState::Listening;
        return true;
    }
    if (error)
        *error = QStringLiteral("cannot listen on %1 port %2: %3")
                     .arg(m_config.bindAddress.toString())
                     .arg(m_controlPort)
                     .arg(m_controlServer->errorString());
    return false;
}

bool GatewaySimulator::applyControlPortFaults(QString* error) {
    const GatewayFaults& faults = m_config.faults;
    // Refusing wins over hanging when both faults are set.
    const ControlPortState wanted = faults.refuseConnections ? ControlPortState::Closed
                                    : faults.hangConnections ? ControlPortState::Hanging
                                                             : ControlPortState::Listening;
    if (wanted == m_controlPortState)
        return true;
    // The port is opened afresh for every change: the queue length is fixed when it starts listening, and
    // closing it also drops the connections held in its queue.
    releaseAcceptQueueFillers();
    // Closing the server also drops connections still waiting in its queue. Sessions already
    // accepted stay open.
    m_controlServer->close();
    m_controlPortState = ControlPortState::Closed;
    // A refusing gateway still owns its port number, so that tests can aim at it.
    if (wanted == ControlPortState::Closed)
        return true;
    // listenControl picks the backlog from hangConnections and marks the port Listening. The
    // Hanging state is set only after the queue is full.
    if (!listenControl(error))
        return false;
    if (wanted == ControlPortState::Hanging) {
        if (!fillAcceptQueue()) {
            if (error)
                *error = QStringLiteral("cannot leave connection attempts on port %1 unanswered").arg(m_controlPort);
            return false;
        }
        m_controlPortState = ControlPortState::Hanging;
    }
    return true;
}

bool GatewaySimulator::fillAcceptQueue() {
    // Nothing is taken from the queue, so connections of our own stay in it; once it is full the system
    // drops further connection attempts without an answer, and the clients wait for one until they give up.
    m_controlServer->pauseAccepting();
    for (int i = 0; i < maxAcceptQueueFillers; ++i) {
        auto* filler = new QTcpSocket(this);
        filler->connectToHost(m_config.bindAddress, m_controlPort);
        // Each filler waits up to 250 ms, so filling can block the caller for up to about 4
        // seconds with 16 fillers. The first attempt that goes unanswered proves the queue is
        // full, but only if at least one filler got in before it.
        if (!filler->waitForConnected(fillerConnectWaitMs)) {
            // This one went unanswered: the queue is full, and it has shown that it is.
            filler->abort();
            delete filler;
            return !m_acceptQueueFillers.isEmpty();
        }
        m_acceptQueueFillers.append(filler);
    }
    // If all 16 fillers connect, the queue is taken as unfillable. The fillers stay in the list
    // until the next release.
    return false;
}

void GatewaySimulator::releaseAcceptQueueFillers() {
    for (QTcpSocket* filler : std::as_const(m_acceptQueueFillers)) {
        // Each filler is aborted at once and deleted on a later event-loop turn.
        filler->abort();
        filler->deleteLater();
    }
    m_acceptQueueFillers.clear();
}

void GatewaySimulator::stop() {
    m_running = false;
    releaseAcceptQueueFillers();
    for (auto it = m_controlSessions.begin(); it != m_controlSessions.end(); ++it) {
        // Signals are cut before the abort, so the disconnected handler cannot remove entries from
        // the map being walked here.
        it->socket->disconnect(this);
        it->socket->abort();
        it->socket->deleteLater();
    }
    m_controlSessions.clear();
    for (QList<QTcpSocket*>& clients : m_serialClients) {
        for (QTcpSocket* socket : clients) {
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
        }
        clients.clear();
    }
    if (m_controlServer) {
        m_controlServer->close();
        m_controlServer->deleteLater();
        m_controlServer = nullptr;
    }
    m_controlPortState = ControlPortState::Closed;
    for (QTcpServer*& server : m_serialServers) {
        if (server) {
            server->close();
            server->deleteLater();
            server = nullptr;
        }
    }
    if (m_responder) {
        m_responder->stop();
        m_responder->deleteLater();
        m_responder = nullptr;
    }
    if (m_periodicTimer) {
        m_periodicTimer->stop();
        m_periodicTimer->deleteLater();
        m_periodicTimer = nullptr;
    }
    if (m_streamTimer) {
        m_streamTimer->stop();
        m_streamTimer->deleteLater();
        m_streamTimer = nullptr;
    }
}

void GatewaySimulator::setFaults(const GatewayFaults& faults) {
    m_config.faults = faults;
    // The faults are stored even while stopped, and start applies them.
    if (!m_running || !m_controlServer)
        return;
    QString error;
    if (!applyControlPortFaults(&error))
        qWarning("varnel-sim: %s", qPrintable(error));
}

void GatewaySimulator::acceptControl() {
    while (m_controlServer && m_controlServer->hasPendingConnections()) {
        QTcpSocket* socket = m_controlServer->nextPendingConnection();
        // The socket is reparented to the simulator. The pump timer is a child of the socket and
        // is deleted with it.
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        ControlSession session;
        session.socket = socket;
        session.pump = new QTimer(socket);
        // With interval 0 the pump fires on each event-loop turn while active. Dripping switches
        // it to the drip interval.
        session.pump->setInterval(0);
        connect(session.pump, &QTimer::timeout, this, [this, socket] { pumpOutput(socket); });
        m_controlSessions.insert(socket, session);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readControl(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Only a session still in the map is deleted and reported, so a socket is never
            // deleted twice.
            if (m_controlSessions.remove(socket)) {
                socket->deleteLater();
                emit controlClientDisconnected();
            }
        });
        emit controlClientConnected();
    }
}

void GatewaySimulator::readControl(QTcpSocket* socket) {
    if (!m_controlSessions.contains(socket))
        return;
    // Each session's line reader keeps a partial line across reads until its terminator arrives.
    m_controlSessions[socket].input.append(socket->readAll());
    // Each round looks the session up again: a listener of commandReceived may stop the gateway.
    while (m_controlSessions.contains(socket)) {
        ControlSession& session = m_controlSessions[socket];
        const std::optional<ControlLineReader::Line> line = session.input.takeLine();
        if (!line)
            return;
        if (line->overlong)
            queueReply(session, {QString(GatewayCommandTable::Reply::unknownCommand)});
        else
            handleCommand(session, line->text);
    }
}

void GatewaySimulator::handleCommand(ControlSession& session, const QByteArray& line) {
    // Blank lines are neither answered nor recorded.
    if (line.trimmed().isEmpty())
        return;
    // A silenced command is recorded and signalled as received, but it is not carried out, is not
    // answered, and leaves the state unchanged.
    if (isUnanswered(line)) {
        const QString command = printableCommand(line);
        m_receivedCommands.append(command);
        emit commandReceived(command);
        return;
    }
    // The stuck-relay rewrite comes before respond, so the relay's state stays as it was, and the
    // reply shows that unchanged state.
    GatewayResponse response = GatewayCommandTable::respond(m_state, stuckRelayCommand(line));
    m_state = response.state;
    // The relay change is kept, but no line is queued and no replySent is emitted. This also drops
    // the error reply to a malformed switch such as "$RC x".
    if (m_config.faults.silentRelaySwitch && isRelaySwitch(line))
        response.lines.clear();
    // The socket is saved because a commandReceived listener may stop the gateway, which removes
    // the session this reference points to. Replies are only reported while the session still
    // exists.
    QTcpSocket* const socket = session.socket;
    queueReply(session, response.lines);
    const QString command = printableCommand(line);
    m_receivedCommands.append(command);
    emit commandReceived(command);
    if (m_controlSessions.contains(socket)) {
        for (const QString& reply : response.lines)
            emit replySent(reply);
    }
}

bool GatewaySimulator::isUnanswered(const QByteArray& line) const {
    const QStringList& silenced = m_config.faults.unansweredCommands;
    if (silenced.isEmpty())
        return false;
    const QByteArray trimmed = line.trimmed();
    const qsizetype space = trimmed.indexOf(' ');
    const QString keyword = QString::fromLatin1(space < 0 ? trimmed : trimmed.left(space));
    return silenced.contains(QStringLiteral("*")) || silenced.contains(keyword);
}

bool GatewaySimulator::isRelaySwitch(const QByteArray& line) {
    // After simplified(), exactly the keyword and one argument must remain. "$RC 1 2" is not
    // treated as a switch.
    const QList<QByteArray> words = line.simplified().split(' ');
    return words.size() == 2 && (words[0] == "$RC" || words[0] == "$RO");
}

QByteArray GatewaySimulator::stuckRelayCommand(const QByteArray& line) const {
    // A stuck relay answers a switch command with its unchanged state, as a status request would.
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.size() == 2 && (words[0] == "$RC" || words[0] == "$RO")) {
        bool ok = false;
        // For example, "$RO 3" with relay 3 stuck becomes a status request for relay 3. A
        // non-numeric argument passes through unchanged.
        const int relay = words[1].toInt(&ok);
        if (ok && m_config.faults.stuckRelays.contains(relay))
            return GatewayCommands::relayStatus(relay).toLatin1();
    }
    return line;
}

void GatewaySimulator::queueReply(ControlSession& session, const QStringList& lines) {
    const GatewayFaults& faults = m_config.faults;
    QByteArray joined;
    for (const QString& line : lines) {
        // Once the connection has queued closeAfterLines lines, the remaining lines of this and
        // every later reply are dropped.
        if (faults.closeAfterLines > 0 && session.linesQueued >= faults.closeAfterLines)
            break;
        // Nothing follows the half line.
        if (session.resetWhenSent)
            break;
        QByteArray bytes = line.toLatin1();
        // With resetAfterLines 2, the third line is cut: "RELAY 1 : OPEN" (14 bytes) goes out as
        // its first 7 bytes, "RELAY 1", and everything after it is dropped.
        if (faults.resetAfterLines >= 0 && session.linesQueued >= faults.resetAfterLines) {
            // Half of the line (at least a byte) goes out; its end never does.
            bytes.truncate(std::max<qsizetype>(1, bytes.size() / 2));
            session.resetWhenSent = true;
        }
        // The invalid bytes go just before CR LF on each whole line, never onto the half line.
        if (faults.invalidUtf8 && !session.resetWhenSent)
            bytes += invalidUtf8Bytes();
        if (!session.resetWhenSent && !faults.omitLineEnd)
            bytes += "\r\n";
        // The half line counts as a queued line too.
        ++session.linesQueued;
        if (faults.closeAfterLines > 0 && session.linesQueued == faults.closeAfterLines)
            session.closeWhenSent = true;
        if (faults.dripBytes) {
            // Each byte becomes a queue entry of its own, and the pump writes one entry per tick.
            // Dripping wins over coalescing.
            for (char c : bytes)
                session.output.append(QByteArray(1, c));
        } else if (faults.coalesceLines) {
            // Coalesced lines of this reply become a single queue entry, added after the loop.
            joined += bytes;
        } else {
            session.output.append(bytes);
        }
    }
    if (!joined.isEmpty())
        session.output.append(joined);
    startPump(session);
}

void GatewaySimulator::startPump(ControlSession& session) {
    // There is nothing to do unless output is queued, a close is pending, or a reset has not yet
    // been scheduled.
    if (session.output.isEmpty() && !session.closeWhenSent && !(session.resetWhenSent && !session.resetScheduled))
        return;
    // While dripping, the timer writes one entry every 2 ms, so this only needs to make sure it
    // runs.
    if (m_config.faults.dripBytes) {
        session.pump->setInterval(dripIntervalMs);
        if (!session.pump->isActive())
            session.pump->start();
        return;
    }
    // Written at once rather than on the next turn of the event loop: a client that sends its command
    // and half-closes (nc does) still gets the reply before the connection goes.
    if (!session.pump->isActive())
        pumpOutput(session.socket);
}

void GatewaySimulator::pumpOutput(QTcpSocket* socket) {
    if (!m_controlSessions.contains(socket))
        return;
    ControlSession& session = m_controlSessions[socket];
    const auto write = [this, socket](const QByteArray& bytes) {
        // write returns -1 on error, which is counted as 0 bytes.
        m_controlBytesSent += std::max<qint64>(0, socket->write(bytes));
    };
    if (m_config.faults.dripBytes) {
        if (!session.output.isEmpty())
            write(session.output.takeFirst());
    } else {
        while (!session.output.isEmpty())
            write(session.output.takeFirst());
    }
    socket->flush();
    if (session.output.isEmpty()) {
        session.pump->stop();
        // A reset wins over a close and is scheduled only once. It is delayed so the half line can
        // leave before the connection is cut. Because the timer is tied to the socket, it is
        // dropped if the socket is deleted first.
        if (session.resetWhenSent && !session.resetScheduled) {
            session.resetScheduled = true;
            QTimer::singleShot(resetDelayMs, socket, [this, socket] { resetConnection(socket); });
        } else if (session.closeWhenSent) {
            // An orderly close after the last permitted line has been written.
            socket->disconnectFromHost();
        }
    }
}

void GatewaySimulator::resetConnection(QTcpSocket* socket) {
    if (!m_controlSessions.contains(socket))
        return;
    // Without the reset option the abort is an orderly close, which still ends the connection mid-line.
    ConnectionReset::resetOnClose(socket->socketDescriptor());
    socket->abort();
}

void GatewaySimulator::sendControlBytes(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    // The bytes go into every control connection's queue as one entry, untouched by the
    // line-shaping faults.
    const QList<QTcpSocket*> sockets = m_controlSessions.keys();
    for (QTcpSocket* socket : sockets) {
        ControlSession& session = m_controlSessions[socket];
        session.output.append(bytes);
        startPump(session);
    }
}

void GatewaySimulator::acceptSerial(int com) {
    QTcpServer* server = m_serialServers[com - 1];
    // The server is checked because stop may already have cleared it.
    while (server && server->hasPendingConnections()) {
        QTcpSocket* socket = server->nextPendingConnection();
        socket->setParent(this);
        m_serialClients[com - 1].append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, com, socket] { readSerial(com, socket); });
        // removeOne returns false for a socket stop has already cleared, so it is not deleted
        // twice.
        connect(socket, &QTcpSocket::disconnected, this, [this, com, socket] {
            if (m_serialClients[com - 1].removeOne(socket))
                socket->deleteLater();
        });
        emit serialClientConnected(com);
    }
}

void GatewaySimulator::readSerial(int com, QTcpSocket* socket) {
    const QByteArray data = socket->readAll();
    if (data.isEmpty())
        return;
    const GatewayFaults& faults = m_config.faults;
    // The echo depends on serialEcho being set and the port not being unplugged. The received
    // bytes are recorded either way.
    if (m_config.serialEcho && !faults.unpluggedComPorts.contains(com)) {
        // A loopback plug returns what the line carries: with fewer than eight data bits the top bits of
        // each byte never leave the port.
        QByteArray echo = data;
        const int dataBits = m_state.comPorts[com - 1].dataBits.toInt();
        if (dataBits >= 5 && dataBits < 8) {
            // With 7 data bits the mask is 0x7F, so 0xC1 comes back as 0x41. A non-numeric
            // data-bits value reads as 0 and leaves the bytes whole.
            const char mask = static_cast<char>((1 << dataBits) - 1);
            for (char& byte : echo)
                byte = static_cast<char>(byte & mask);
        }
        if (faults.corruptingComPorts.contains(com))
            echo.replace('\x55', '\x54');
        m_serialBytesSent[com - 1] += std::max<qint64>(0, socket->write(echo));
        socket->flush();
    }
    QByteArray& record = m_serialReceived[com - 1];
    record += data;
    // Only the most recent 1 MiB of each port's received bytes is kept.
    if (record.size() > maxSerialRecord)
        record.remove(0, record.size() - maxSerialRecord);
    emit serialDataReceived(com, data);
}

void GatewaySimulator::sendSerialBytes(int com, const QByteArray& bytes) {
    // Out-of-range COM numbers are ignored. A port with no clients sends nothing and counts
    // nothing.
    if (com < 1 || com > GatewayState::comPortCount)
        return;
    for (QTcpSocket* socket : std::as_const(m_serialClients[com - 1])) {
        m_serialBytesSent[com - 1] += std::max<qint64>(0, socket->write(bytes));
        socket->flush();
    }
}

void GatewaySimulator::sendPeriodicText() {
    // Each tick sends the same text to every client of every serial port.
    for (int com = 1; com <= GatewayState::comPortCount; ++com)
        sendSerialBytes(com, m_config.periodicText);
}
