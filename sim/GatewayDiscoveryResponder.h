#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>

#include <functional>

class QUdpSocket;

// Answers the tester's discovery probe. Listens to the discovery group on the probe port of one interface
// and answers only there, to the group on the reply port, never to the sender's own address.
class GatewayDiscoveryResponder : public QObject {
    Q_OBJECT

public:
    // replyProvider gives the reply datagram at the time of the probe (the identity can change).
    explicit GatewayDiscoveryResponder(std::function<QByteArray()> replyProvider, QObject* parent = nullptr);
    ~GatewayDiscoveryResponder() override;

    // sourceAddress: the address replies leave from (Any: the interface's own).
    bool start(const QNetworkInterface& interface, const QHostAddress& sourceAddress, int ttl, QString* error);
    void stop();
    bool isRunning() const { return m_receiveSocket != nullptr; }

    static bool isProbe(const QByteArray& datagram);

    // The loopback interface, or an invalid one when the host has none.
    static QNetworkInterface loopbackInterface();

signals:
    void probeAnswered();

private:
    void readPendingDatagrams();

    std::function<QByteArray()> m_replyProvider;
    QNetworkInterface m_interface;
    QUdpSocket* m_receiveSocket = nullptr;
    QUdpSocket* m_sendSocket = nullptr;
};
