#pragma once

#include "CommissionTransport.h"
#include "IdentityLookup.h"

#include <QList>
#include <QObject>

#include <functional>

class KVVarnelCOMPortSocketManager;
class KVVarnelSocketManager;

// The transport of the window: commands go out on the application's control connection and the replies
// are read from the events it posts; serial bytes use the panel's COM channels and come back as their
// events. The replies show in the panel as any reply does, and each command is shown as the last command
// sent through the shown callback. What the replies change in the panel's controls is put back by the
// window once the run has ended.
class CommissionEventTransport : public QObject, public CommissionTransport {
    Q_OBJECT

public:
    using Connection = std::function<KVVarnelSocketManager*()>;
    using Channel = std::function<KVVarnelCOMPortSocketManager*(int com)>;
    // Told of each command as written to the connection, its terminator included.
    using Shown = std::function<void(const QString& text)>;

    // Each source is asked at the moment it is needed, so a connection or channel replaced since is
    // never used stale.
    CommissionEventTransport(
        const QString& host, Connection connection, Channel channel, Shown shown = {}, QObject* parent = nullptr);
    ~CommissionEventTransport() override;

    QString host() const override { return m_host; }
    bool isConnected() const override;
    void sendCommand(const QString& command, qint32 tag) override;
    void openSerial(int com) override;
    void sendSerial(int com, const QByteArray& bytes) override;
    void findIdentity(int timeoutMs) override;

private:
    QString m_host;
    Connection m_connection;
    Channel m_channel;
    Shown m_shown;
    IdentityLookup m_lookup;
};
