#pragma once

#include "link/AsyncTcpSocket.h"
#include "link/TrafficObserver.h"

#include <QString>

#include <functional>
#include <memory>

// A serial pass-through connection (TCP 7501–7506) for the command-line tool: sends text with byte
// escapes and hands every received chunk on as text and as escaped hex.
class SerialChannel : public AsyncTcpSocketDelegate {
public:
    // traffic: told of every byte and state change of the channel (a --log recording); may be nullptr.
    SerialChannel(const QString& host, quint16 tcpPort, int comPort, TrafficObserver* traffic);
    ~SerialChannel() override;

    // False with error() set when the port cannot be reached within timeoutMs (0: as long as the system
    // keeps trying).
    bool open(int timeoutMs);
    QString error() const { return m_error; }
    void send(const QString& text);
    // Runs for ms milliseconds, handing each chunk to onChunk(ascii, escapedHex).
    void listen(int ms, const std::function<void(const QString&, const QString&)>& onChunk);
    // Raw bytes both ways, for a program that passes them on unchanged (the local serial port).
    void sendBytes(const QByteArray& bytes);
    void handleBytes(const std::function<void(const QByteArray&)>& onBytes) { m_onBytes = onBytes; }
    bool isClosed() const { return m_closed; }
    bool lastReceivedEndedWithNewline() const { return m_endedWithNewline; }

    void socketDidConnect(AsyncTcpSocket* sock, const QString& host, quint16 port) override;
    void socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64 tag) override;
    void socketDidDisconnect(AsyncTcpSocket* sock, bool withError, const QString& errorText) override;

private:
    QString m_host;
    quint16 m_tcpPort;
    int m_comPort;
    TrafficObserver* m_trafficObserver;
    std::unique_ptr<AsyncTcpSocket> m_socket;
    bool m_connected = false;
    bool m_closed = false;
    bool m_endedWithNewline = true;
    QString m_error;
    std::function<void(const QString&, const QString&)> m_onChunk;
    std::function<void(const QByteArray&)> m_onBytes;
};
