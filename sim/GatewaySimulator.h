#pragma once

#include "ControlLineReader.h"
#include "GatewayFaults.h"
#include "GatewaySimulatorConfig.h"
#include "GatewayState.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <array>

class GatewayDiscoveryResponder;
class QTcpServer;
class QTcpSocket;
class QTimer;

// A Varnel-C gateway in software: the control port (commands ended by CR, LF or CR LF; replies ended by
// CR LF), six serial ports, and the discovery responder. Runs on the thread's event loop; several can run
// side by side on different loopback addresses.
class GatewaySimulator : public QObject {
    Q_OBJECT

public:
    explicit GatewaySimulator(const GatewaySimulatorConfig& config = {}, QObject* parent = nullptr);
    ~GatewaySimulator() override;

    // Opens the ports (and the responder, when enabled). On failure everything is closed again and
    // error says why.
    bool start(QString* error = nullptr);
    void stop();
    bool isRunning() const { return m_running; }

    const GatewaySimulatorConfig& config() const { return m_config; }

    const GatewayState& state() const { return m_state; }
    void setState(const GatewayState& state) { m_state = state; }
    // Sixteen '0'/'1' characters, input 1 first; false (and no change) for anything else.
    bool setInputs(const QString& inputs);

    const GatewayFaults& faults() const { return m_config.faults; }
    // Takes effect at once; refusing closes the control port (open connections stay), and lifting it
    // listens again on the same port. So does leaving attempts unanswered.
    void setFaults(const GatewayFaults& faults);

    // The ports in use; meaningful while running (they differ from the configured ones only when
    // ephemeral ports were asked for). com is 1 to 6.
    quint16 controlPort() const { return m_controlPort; }
    quint16 serialPort(int com) const;

    // Every control command received, in order, without its terminator; bytes outside printable ASCII
    // written as \xHH.
    const QStringList& receivedCommands() const { return m_receivedCommands; }
    void clearReceivedCommands() { m_receivedCommands.clear(); }
    // Everything each serial port has received (com 1 to 6).
    QByteArray serialReceived(int com) const;

    int controlClientCount() const;
    int serialClientCount(int com) const;
    int discoveryRepliesSent() const { return m_discoveryReplies; }
    // Bytes written to the clients of the control port and of a serial port (com 1 to 6) since start().
    qint64 controlBytesSent() const { return m_controlBytesSent; }
    qint64 serialBytesSent(int com) const;
    // Stops or resumes the configured streams; nothing that was due while stopped is sent afterwards.
    void setStreaming(bool on);

    // Writes raw bytes to every control client, unframed (for tests of odd replies).
    void sendControlBytes(const QByteArray& bytes);
    // Writes raw bytes to every client of a serial port, as if the serial device had sent them.
    void sendSerialBytes(int com, const QByteArray& bytes);

    // Text of a command line as receivedCommands() holds it.
    static QString printableCommand(const QByteArray& line);

signals:
    void commandReceived(const QString& command);
    void replySent(const QString& line);
    void serialDataReceived(int com, const QByteArray& data);
    void controlClientConnected();
    void controlClientDisconnected();
    void serialClientConnected(int com);
    void discoveryProbeAnswered();

private:
    struct ControlSession {
        QTcpSocket* socket = nullptr;
        QTimer* pump = nullptr;
        ControlLineReader input;
        QList<QByteArray> output;
        int linesQueued = 0;
        bool closeWhenSent = false;
        bool resetWhenSent = false;
        bool resetScheduled = false;
    };

    bool listenControl(QString* error);
    // Puts the control port in the state the faults ask for: listening, not listening (refuse) or
    // listening without answering (hang).
    bool applyControlPortFaults(QString* error);
    // Fills the control port's accept queue with connections of our own; false when it cannot be filled.
    bool fillAcceptQueue();
    void releaseAcceptQueueFillers();
    void acceptControl();
    void readControl(QTcpSocket* socket);
    void handleCommand(ControlSession& session, const QByteArray& line);
    bool isUnanswered(const QByteArray& line) const;
    QByteArray stuckRelayCommand(const QByteArray& line) const;
    static bool isRelaySwitch(const QByteArray& line);
    void queueReply(ControlSession& session, const QStringList& lines);
    void startPump(ControlSession& session);
    void pumpOutput(QTcpSocket* socket);
    void acceptSerial(int com);
    void readSerial(int com, QTcpSocket* socket);
    void sendPeriodicText();
    void sendStreams();
    // The next status reply of the control port's stream.
    QStringList nextStreamedReply();
    void resetConnection(QTcpSocket* socket);
    QByteArray discoveryReply() const { return m_state.discoveryReply(); }

    GatewaySimulatorConfig m_config;
    GatewayState m_state;
    bool m_running = false;
    quint16 m_controlPort = 0;
    QTcpServer* m_controlServer = nullptr;
    // How the control port was last set up: not listening, listening, or listening with a full queue.
    enum class ControlPortState { Closed, Listening, Hanging };
    ControlPortState m_controlPortState = ControlPortState::Closed;
    QList<QTcpSocket*> m_acceptQueueFillers;
    QHash<QTcpSocket*, ControlSession> m_controlSessions;
    std::array<QTcpServer*, GatewayState::comPortCount> m_serialServers{};
    std::array<quint16, GatewayState::comPortCount> m_serialPorts{};
    std::array<QList<QTcpSocket*>, GatewayState::comPortCount> m_serialClients{};
    std::array<QByteArray, GatewayState::comPortCount> m_serialReceived{};
    GatewayDiscoveryResponder* m_responder = nullptr;
    QTimer* m_periodicTimer = nullptr;
    QTimer* m_streamTimer = nullptr;
    QElapsedTimer m_streamClock;
    // Bytes of each stream accounted for so far (sent, or dropped while nobody listened).
    std::array<qint64, GatewayState::comPortCount> m_serialStreamed{};
    qint64 m_repliesStreamed = 0;
    int m_streamedReplyIndex = 0;
    qint64 m_controlBytesSent = 0;
    std::array<qint64, GatewayState::comPortCount> m_serialBytesSent{};
    QStringList m_receivedCommands;
    int m_discoveryReplies = 0;
};
