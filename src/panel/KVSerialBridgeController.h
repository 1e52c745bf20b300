#pragma once

#include "serial/SerialBridge.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class AppContext;
class SerialChannels;
struct Notification;

// The window's local serial ports: for each of the gateway's six serial ports, a bridge that the user
// switches on and off. The bridges ride on the panel's own serial channels, so the COM Ports tab's views
// and a running recording see their traffic like any other, and on the control connection for the line
// settings. They keep their local ports while the gateway is away and carry on when the window connects
// to the same gateway again; connecting to another gateway ends them.
class KVSerialBridgeController : public QObject {
    Q_OBJECT
public:
    static constexpr qint32 portCount = 6;
    // The panel's channels and the application's shared state, both of which outlive the controller.
    KVSerialBridgeController(const SerialChannels& channels, const AppContext& context, QObject* parent = nullptr);
    ~KVSerialBridgeController() override;

    static bool isAvailable() { return SerialBridge::isAvailable(); }

    // Starts or stops sharing COM comPortNo. Starting needs a connected gateway; false with error() set
    // when it cannot start.
    bool setShared(qint32 comPortNo, bool shared);
    // The bridge of a shared port, or nullptr.
    const SerialBridge* bridge(qint32 comPortNo) const;
    QString error() const { return m_error; }
    // The last setting a program asked for that the gateway does not offer, until the next change.
    QString refusedSetting(qint32 comPortNo) const;

    // The "COM n IS SET TO : ..." reply's port number, or 0.
    static qint32 comPortOfParametersReply(const QString& line);

signals:
    // A bridge started, stopped or changed state.
    void bridgesChanged(qint32 comPortNo);

private:
    void connectionStatusChanged(const Notification& notification);
    void comDataReceived(const Notification& notification);
    void comParametersReceived(const Notification& notification);
    void sendToGateway(qint32 comPortNo, const QByteArray& bytes);
    void askForParameters(qint32 comPortNo, const QStringList& parameters);
    void stopAll();

    const SerialChannels& m_channels;
    const AppContext& m_context;
    std::array<std::unique_ptr<SerialBridge>, portCount> m_bridges;
    std::array<QString, portCount> m_refused;
    QString m_host;
    QString m_error;
    bool m_connected = false;
};
