#pragma once

#include <QByteArray>
#include <QString>

class KVVarnelC;

// Where an event of a session happened. The COM channels carry their COM number as their value, so a
// serial channel's port number converts directly.
enum class SessionChannel : int {
    Control = 0,
    COM1 = 1,
    COM2 = 2,
    COM3 = 3,
    COM4 = 4,
    COM5 = 5,
    COM6 = 6,
    Discovery = 7,
    Session = 8, // the recording itself: headers, start and stop
};

// Told of every byte the program exchanges with a gateway and of every change of a connection, as it
// happens, on the main thread. Each network object reports to the observer its owner attached with
// setTrafficObserver (none by default: a report then costs one pointer test); the owner that holds a
// session recorder attaches it to every network object it makes.
class TrafficObserver {
public:
    virtual ~TrafficObserver() = default;

    // A connection is being opened. For the control channel this starts a new visit to a gateway.
    virtual void connecting(SessionChannel channel, const QString& host, quint16 port) = 0;
    virtual void connected(SessionChannel channel) = 0;
    // reason: the socket's error text when the connection failed or broke; empty when it was closed.
    virtual void disconnected(SessionChannel channel, const QString& reason) = 0;
    // Exactly the bytes handed to the socket, and exactly the bytes it delivered.
    virtual void sent(SessionChannel channel, const QByteArray& bytes) = 0;
    virtual void received(SessionChannel channel, const QByteArray& bytes) = 0;
    // A gateway discovery found, or heard again on another interface or after going silent, and the
    // interface its reply came in on (empty when unknown).
    virtual void gatewayFound(const KVVarnelC& gateway, const QString& interfaceName) = 0;

    // The channel of a serial pass-through connection, from its COM number; a number outside 1 to 6 gives
    // a channel no observer records.
    static SessionChannel comChannel(qint32 comPortNo) {
        return comPortNo >= 1 && comPortNo <= 6 ? SessionChannel(comPortNo) : SessionChannel(-1);
    }
};
