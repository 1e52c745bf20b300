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
// events. What flows here also shows in the panel, as any command and reply does.
class CommissionEventTransport : public QObject, public CommissionTransport {
    Q_OBJECT

public:
    using Connection = std::function<KVVarnelSocketManager*()>;
    using Channel = std::function<KVVarnelCOMPortSocketManager*(int com)>;
    using KnownGateways = std::function<QList<KVVarnelC>()>;

    // Each source is asked at the moment it is needed, so a connection or channel replaced since is
    // never used stale.
    CommissionEventTransport(const QString& host,
                             Connection connection,
                             Channel channel,
                             KnownGateways knownGateways,
                             QObject* parent = nullptr);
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
    KnownGateways m_knownGateways;
    IdentityLookup m_lookup;
};
