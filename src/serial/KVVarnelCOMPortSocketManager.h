#pragma once

#include "link/AsyncTcpSocket.h"
#include "link/TrafficObserver.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <memory>

// One serial pass-through channel: a TCP connection to one of the gateway's COM ports (7501 to 7506).
// Writes text with byte escapes and announces every chunk of received bytes as
// "com.kelvora.didReceiveCOMData". Failures and disconnections are reported to no one but a session
// recording.
class KVVarnelCOMPortSocketManager : public AsyncTcpSocketDelegate {
public:
    KVVarnelCOMPortSocketManager();
    ~KVVarnelCOMPortSocketManager() override;
    KVVarnelCOMPortSocketManager(const KVVarnelCOMPortSocketManager&) = delete;
    KVVarnelCOMPortSocketManager& operator=(const KVVarnelCOMPortSocketManager&) = delete;

    // Remembers the COM number, drops any previous socket and starts a new connection with its first read
    // already queued (tagged with the COM number).
    void connectSocketWithIP(const QString& host, qint32 port, qint32 comPortNo);
    // Writes the text's bytes after turning "\xHH" escapes into bytes; "" is not written.
    void sendData(const QString& text, qint32 tag);
    // Closes the connection if it is open; the socket object is kept.
    void disconnect();

    AsyncTcpSocket* socket() const { return m_socket.get(); }
    void setSocket(std::unique_ptr<AsyncTcpSocket> socket);
    qint32 portNo() const { return m_portNo; }
    void setPortNo(qint32 portNo) { m_portNo = portNo; }
    // Told of every byte and state change of the channel from now on; not owned, nullptr for none.
    void setTrafficObserver(TrafficObserver* observer) { m_trafficObserver = observer; }
    TrafficObserver* trafficObserver() const { return m_trafficObserver; }

    // The chunk as one character per byte: bytes below 0x80 are their ASCII characters, bytes 0x80 to
    // 0xFF their Latin-1 characters, so no byte is lost from the text view.
    static QString asciiText(const QByteArray& bytes);
    // The user info of "com.kelvora.didReceiveCOMData" for one received chunk.
    static QVariantMap receivedDataUserInfo(const QByteArray& bytes, qint32 comPortNo);

    void socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64 tag) override;
    // Nothing to announce; only a session recording hears of them.
    void socketDidConnect(AsyncTcpSocket* sock, const QString& host, quint16 port) override;
    void socketDidDisconnect(AsyncTcpSocket* sock, bool withError, const QString& errorText) override;

private:
    void queueRead();

    std::unique_ptr<AsyncTcpSocket> m_socket;
    qint32 m_portNo = 0;
    TrafficObserver* m_trafficObserver = nullptr;
};
