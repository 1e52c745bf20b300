#pragma once

#include <QAbstractSocket>

#include "AsyncTcpSocket.h"
#include "TrafficObserver.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The one control connection to a gateway's port 7500. Writes command text with byte escapes, reads CR LF
// reply lines, and announces every line, the connection state and connection failures as events.
class KVVarnelSocketManager : public AsyncTcpSocketDelegate {
public:
    KVVarnelSocketManager();
    ~KVVarnelSocketManager() override;
    KVVarnelSocketManager(const KVVarnelSocketManager&) = delete;
    KVVarnelSocketManager& operator=(const KVVarnelSocketManager&) = delete;

    // Closes the connection if it is open; an attempt under way runs to its own outcome.
    void disconnect();
    // Drops an attempt still under way: "Disconnected" without a warning. Nothing happens otherwise.
    void cancelConnectionAttempt();
    bool isConnecting() const;
    // How long later attempts may take before they end like a refused one (warning, then "Disconnected");
    // 0 or less: until the system gives up.
    void setConnectTimeout(int milliseconds) { m_connectTimeoutMs = milliseconds; }
    int connectTimeout() const { return m_connectTimeoutMs; }
    // Drops any previous socket (reporting "Disconnected" for it if it was connecting or connected) and
    // starts a new attempt; the outcome comes as events.
    void connectMainSocketWithIP(const QString& host, qint32 port);
    // Writes the text's bytes after turning escapes into bytes; "" is not written.
    void sendData(const QString& text, qint32 tag);
    bool isConnected() const;

    AsyncTcpSocket* socket() const { return m_socket.get(); }
    // Told of every byte and state change of the connection from now on; not owned, nullptr for none.
    void setTrafficObserver(TrafficObserver* observer) { m_trafficObserver = observer; }
    TrafficObserver* trafficObserver() const { return m_trafficObserver; }
    // What the warning of a lost connection says happened, in the application's language.
    static QString lostConnectionCause(QAbstractSocket::SocketError error, const QString& errorText);
    void setSocket(std::unique_ptr<AsyncTcpSocket> socket);

    // Classifies one reply line and posts its events: relay, input, COM parameters, IP, subnet, gateway,
    // network mode (each when its marker matches, and only for a line that ended with CR LF), then the
    // line itself.
    // Bytes that are not valid UTF-8 post only the undecodable-line event, for the log.
    static void routeReplyLine(const QByteArray& line);

    static QByteArray lineDelimiter();
    // The longest reply line waited for: a gateway that streams without CR LF has what it sent delivered
    // in lines of this many bytes, so the pending line never grows without bound.
    static constexpr qsizetype maxLineLength = 64 * 1024;
    // A reply line that has begun and then had no byte for this long is delivered as it stands, so text a
    // gateway sent without CR LF still reaches the log. A gateway writes a line in one go; a pause this
    // long within one means its end is not coming soon. The rest, if it comes, is a line of its own.
    static constexpr int incompleteLineDelayMs = 1000;
    // Queues the next reply-line read on a socket of the control port.
    static void queueLineRead(AsyncTcpSocket* socket);

    void socketDidConnect(AsyncTcpSocket* sock, const QString& host, quint16 port) override;
    void socketDidWriteData(AsyncTcpSocket* sock, qint64 tag) override;
    void socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64 tag) override;
    void socketDidDisconnect(AsyncTcpSocket* sock, bool withError, const QString& errorText) override;

private:
    static constexpr qint64 readTag = 1;
    std::unique_ptr<AsyncTcpSocket> m_socket;
    int m_connectTimeoutMs = 0;
    TrafficObserver* m_trafficObserver = nullptr;
};
