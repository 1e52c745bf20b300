#pragma once

// Shared by the socket tests: a loopback peer that plays the gateway's side of a TCP port, and a
// recorder of the events posted on the default notification centre.

#include "events/NotificationCenter.h"

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class LoopbackPeer : public QObject {
public:
    LoopbackPeer() {
        // Each accepted socket gets a slot in m_received at the same index, and the index is
        // captured by value. Bytes are therefore credited to the right connection even while
        // several are open.
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                m_peers.append(s);
                m_received.append(QByteArray());
                const qsizetype index = m_peers.size() - 1;
                QObject::connect(s, &QTcpSocket::readyRead, this,
                                 [this, s, index] { m_received[index] += s->readAll(); });
                // Counts disconnections from any accepted socket, without telling which one
                // closed.
                QObject::connect(s, &QTcpSocket::disconnected, this, [this] { ++m_closedByClient; });
            }
        });
        // Port 0 lets the system pick a free port. Failing to listen aborts the process, since no
        // socket test could run.
        if (!m_server.listen(QHostAddress(QHostAddress::LocalHost), 0))
            qFatal("cannot listen on 127.0.0.1: %s", qPrintable(m_server.errorString()));
    }

    quint16 port() const { return m_server.serverPort(); }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    int connectionCount() const { return int(m_peers.size()); }
    int closedByClient() const { return m_closedByClient; }
    bool waitForConnections(int count) {
        return QTest::qWaitFor([&] { return connectionCount() >= count; }, 5000);
    }
    // The side of the n-th accepted connection.
    QTcpSocket* peer(int n = 0) const { return m_peers.value(n); }
    QByteArray received(int n = 0) const { return m_received.value(n); }
    bool waitForReceived(qsizetype size, int n = 0) {
        return QTest::qWaitFor([&] { return received(n).size() >= size; }, 5000);
    }
    void write(const QByteArray& bytes, int n = 0) {
        // Uses at(), so n must name an accepted connection. flush pushes the bytes out without
        // waiting for the event loop.
        m_peers.at(n)->write(bytes);
        m_peers.at(n)->flush();
    }

    // A port on which nothing listens: one this peer's server had and gave back.
    static quint16 closedPort() {
        QTcpServer probe;
        probe.listen(QHostAddress(QHostAddress::LocalHost), 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return port;
    }

private:
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_peers;
    QList<QByteArray> m_received;
    int m_closedByClient = 0;
};

struct RecordedEvent {
    QString name;
    std::optional<QString> object;
    std::optional<QVariantMap> userInfo;
};

class EventRecorder {
public:
    explicit EventRecorder(const QStringList& names) {
        for (const QString& name : names)
            NotificationCenter::defaultCenter().addObserver(this, name, [this](const Notification& n) {
                events.append({n.name, n.object, n.userInfo});
            });
    }
    ~EventRecorder() { NotificationCenter::defaultCenter().removeObserver(this); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    int count(const QString& name) const {
        return int(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }
    bool waitFor(const QString& name, int n = 1, int timeoutMs = 5000) {
        // Spins the event loop until at least n events of that name have arrived. Returns false if
        // the limit passes first.
        return QTest::qWaitFor([&] { return count(name) >= n; }, timeoutMs);
    }
    QStringList names() const {
        QStringList out;
        for (const auto& e : events)
            out << e.name;
        return out;
    }

    QList<RecordedEvent> events;
};
