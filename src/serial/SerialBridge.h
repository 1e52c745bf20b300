#pragma once

#include "platform/PseudoTerminal.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;
class QTimer;

// One of the gateway's serial ports offered as a local serial port: a pseudo-terminal whose bytes go to
// the gateway's serial channel for that port and back, and whose line settings become the port's
// parameters. The bridge owns no connection to the gateway: its owner passes bytes and parameters between
// it and the channel and control connection (so the window's own channels and the command line's can
// carry it), and says when the gateway can be reached. The pseudo-terminal outlives the gateway
// connection, so a program holding it open never notices more than a quiet line.
class SerialBridge : public QObject {
    Q_OBJECT
public:
    // The gateway's parameters for what a program set, starting from the port's present parameters
    // (baud, data bits, parity, stop bits as the gateway writes them): values the gateway does not offer
    // are left as they were and named in refused (e.g. "230400 baud"), values the system does not show
    // are left as they were.
    struct Translation {
        QStringList parameters;
        QStringList refused;
    };
    static Translation gatewayParametersFor(const PseudoTerminal::LineSettings& line, const QStringList& current);

    // The stable name for a gateway's port in this user's runtime folder:
    // <runtime folder>/varnel-c/<address>/COM<n>. Empty when the address is not an IP address (it becomes
    // a folder name, so nothing else may).
    static QString defaultLinkPath(const QString& gatewayAddress, qint32 comPortNo);
    static bool isAvailable() { return PseudoTerminal::isAvailable(); }

    explicit SerialBridge(qint32 comPortNo, QObject* parent = nullptr);
    ~SerialBridge() override;

    // Opens the pseudo-terminal, links linkPath to it (none when empty) and starts passing bytes. The
    // local side starts with the gateway parameters given so far. False with error() set.
    bool start(const QString& linkPath);
    // Closes the pseudo-terminal and removes its link.
    void stop();
    bool isRunning() const { return m_pty.isOpen(); }
    QString error() const { return m_error; }

    qint32 comPortNo() const { return m_comPortNo; }
    QString linkPath() const { return m_pty.linkPath(); }
    QString deviceName() const { return m_pty.deviceName(); }
    // A program holds the local port open.
    bool isInUse() const { return m_inUse; }
    bool isGatewayReachable() const { return m_reachable; }
    qint64 bytesToGateway() const { return m_bytesToGateway; }
    qint64 bytesFromGateway() const { return m_bytesFromGateway; }
    // Bytes that had nowhere to go: written by the program while the gateway could not be reached, or sent
    // by the device while no program held the port (a serial line without a listener loses them too).
    qint64 bytesDropped() const { return m_bytesDropped; }
    QStringList gatewayParameters() const { return m_gatewayParameters; }

    // Bytes the gateway's serial channel delivered for the local program.
    void deliverFromGateway(const QByteArray& bytes);
    // Whether the channel to the gateway is up. While it is not, the program's bytes are dropped; a line
    // change made meanwhile is asked for once it is up again.
    void setGatewayReachable(bool reachable);
    // The port's parameters as the gateway reported or was told them; the local side follows the values
    // it can show.
    void setGatewayParameters(const QStringList& parameters);

signals:
    void bytesForGateway(const QByteArray& bytes);
    // The program set the line: the owner asks the gateway for these parameters (one request per change).
    void parametersChosen(const QStringList& parameters);
    // The program asked for something the gateway does not offer; it was not sent.
    void settingRefused(const QString& setting);
    // In use, reachability, parameters or the byte counts changed.
    void stateChanged();

private:
    void watch();
    void readProgram();
    void writeProgram();
    void checkLine();
    void setInUse(bool inUse);
    void applyGatewayParametersLocally();

    qint32 m_comPortNo;
    PseudoTerminal m_pty;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    QTimer* m_watchTimer = nullptr;
    QString m_error;
    bool m_inUse = false;
    bool m_reachable = false;
    bool m_parametersOwed = false;
    QStringList m_gatewayParameters;
    PseudoTerminal::LineSettings m_lastLine;
    QByteArray m_toProgram;
    qint64 m_bytesToGateway = 0;
    qint64 m_bytesFromGateway = 0;
    qint64 m_bytesDropped = 0;
};
