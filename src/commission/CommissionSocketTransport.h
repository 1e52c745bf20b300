#pragma once

#include "CommissionTransport.h"
#include "IdentityLookup.h"
#include "link/AsyncTcpSocket.h"
#include "link/TrafficObserver.h"

#include <array>
#include <functional>
#include <memory>

// A transport with connections of its own: the control port, and the serial ports on the six TCP ports
// after it, each opened when first asked for. For the command-line tool and for tests.
class CommissionSocketTransport : public CommissionTransport, public AsyncTcpSocketDelegate {
public:
    CommissionSocketTransport(const QString& host, quint16 controlPort);
    ~CommissionSocketTransport() override;
    CommissionSocketTransport(const CommissionSocketTransport&) = delete;
    CommissionSocketTransport& operator=(const CommissionSocketTransport&) = delete;

    // Opens the control connection; done reports whether it came up within timeoutMs (0: as long as the
    // system keeps trying), and why not.
    void open(int timeoutMs, std::function<void(bool connected, const QString& error)> done);

    QString host() const override { return m_host; }
    bool isConnected() const override;
    void sendCommand(const QString& command, qint32 tag) override;
    void openSerial(int com) override;
    void sendSerial(int com, const QByteArray& bytes) override;
    void findIdentity(int timeoutMs) override;

    // Told of every byte and state change of its connections from now on; not owned, nullptr for none.
    void setTrafficObserver(TrafficObserver* observer) { m_trafficObserver = observer; }

    // "host:port", as errors name the gateway.
    QString endpoint(quint16 port) const;

    void socketDidConnect(AsyncTcpSocket* sock, const QString& host, quint16 port) override;
    void socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64 tag) override;
    void socketDidDisconnect(AsyncTcpSocket* sock, bool withError, const QString& errorText) override;

private:
    int comOf(const AsyncTcpSocket* sock) const;
    void finishOpening(bool connected, const QString& error);

    QString m_host;
    quint16 m_controlPort;
    std::unique_ptr<AsyncTcpSocket> m_control;
    bool m_controlUp = false;
    std::function<void(bool, const QString&)> m_opened;
    std::array<std::unique_ptr<AsyncTcpSocket>, 6> m_serial;
    std::array<bool, 6> m_serialUp{};
    IdentityLookup m_lookup;
    TrafficObserver* m_trafficObserver = nullptr;
};
