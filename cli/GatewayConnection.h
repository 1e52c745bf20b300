#pragma once

#include "link/AsyncTcpSocket.h"
#include "link/TrafficObserver.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

// One reply line as the tester would see it: the text and the events the line raises.
struct GatewayReply {
    QString line; // without CR LF; escaped hex when the bytes are not UTF-8
    bool validUtf8 = true;
    // False when the line came without its CR LF: the gateway stopped part-way (quiet, closed or reset),
    // or the line was longer than the longest one waited for.
    bool lineEnd = true;
    QList<QPair<QString, QString>> events; // short event name → object, in the order posted
    QJsonObject toJson() const;
};

// A blocking-style client of the control port for the command-line tool: connects with a deadline,
// writes commands with byte escapes and collects reply lines (or hands each on as it arrives) until the
// gateway has been quiet.
class GatewayConnection : public AsyncTcpSocketDelegate {
public:
    // traffic: told of every byte and state change of the connection (a --log recording); may be nullptr.
    GatewayConnection(const QString& host, quint16 port, TrafficObserver* traffic);
    ~GatewayConnection() override;

    // False with error() set when the gateway cannot be reached within timeoutMs (0: as long as the
    // system keeps trying).
    bool open(int timeoutMs);
    bool isConnected() const;
    QString error() const { return m_error; }
    QString endpoint() const;

    // Writes the command and returns every line that arrives until none has come for quietMs. Stops early
    // when stopWhen returns true for a line (then waits no longer) or when the connection closes. A line
    // the gateway began and left unfinished for the whole quiet time is handed on as it stands. With
    // onLine, each line is handed to it as it arrives instead and nothing is kept: memory stays bounded
    // however much the gateway sends.
    QList<GatewayReply> exchange(const QString& command,
                                 int quietMs,
                                 const std::function<bool(const GatewayReply&)>& stopWhen = {},
                                 const std::function<void(const GatewayReply&)>& onLine = {});
    // Writes the command and returns at once, for a program that keeps the connection for its whole run.
    // Reply lines go to the handler given to handleLines(), or are kept for the next exchange.
    void post(const QString& command);
    // From now on each reply line goes to onLine as it arrives, until an exchange hands them elsewhere.
    void handleLines(const std::function<void(const GatewayReply&)>& onLine);
    bool isClosed() const { return m_closed; }

    void socketDidConnect(AsyncTcpSocket* sock, const QString& host, quint16 port) override;
    void socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64 tag) override;
    void socketDidDisconnect(AsyncTcpSocket* sock, bool withError, const QString& errorText) override;

private:
    QString m_host;
    quint16 m_port;
    TrafficObserver* m_trafficObserver;
    std::unique_ptr<AsyncTcpSocket> m_socket;
    bool m_connected = false;
    bool m_closed = false;
    QString m_error;
    QList<GatewayReply> m_pending;
    GatewayReply m_current;
    // While an exchange runs: where lines go, and what has been seen of them.
    std::function<bool(const GatewayReply&)> m_stopWhen;
    std::function<void(const GatewayReply&)> m_onLine;
    qint64 m_linesReceived = 0;
    bool m_stopRequested = false;
};
