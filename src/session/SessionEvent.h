#pragma once

#include "link/TrafficObserver.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// What an event is: bytes that went out or came in, a change of a connection's state, a warning shown
// to the user, a gateway found by discovery, or the header that opens a recording and each connection.
enum class SessionEventKind : int { Header, Sent, Received, State, Warning, Found };

// What a header line says about the program that recorded and the gateway it talked to.
struct SessionHeader {
    QString program;
    QString version;
    QString gateway; // empty while no gateway had been named
};

// One line of a recording, read back.
struct SessionEvent {
    qint64 msecsSinceEpoch = 0;
    qint32 utcOffsetSeconds = 0; // the recording machine's offset at that moment
    SessionChannel channel = SessionChannel::Session;
    SessionEventKind kind = SessionEventKind::State;
    // Exactly the bytes sent or received; for the other kinds the event's text as UTF-8.
    QByteArray payload;
    std::optional<SessionHeader> header; // set for SessionEventKind::Header

    // The moment with the offset it was recorded in.
    QDateTime time() const {
        return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::OffsetFromUTC, utcOffsetSeconds);
    }
};
