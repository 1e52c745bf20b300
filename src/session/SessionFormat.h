#pragma once

#include "SessionEvent.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The text form of a session recording: one event per line, plain ASCII, so a recording can be read in
// any editor, mailed, diffed and read back byte for byte.
//
//   line     = time SP channel SP kind SP payload LF
//   time     = local time with milliseconds and UTC offset, e.g. 2025-03-02T14:05:09.120+01:00
//   channel  = session | control | COM1 … COM6 | discovery
//   kind     = header | sent | received | state | warning | found
//   payload  = the event's bytes; every byte outside printable ASCII, and the backslash, is written as
//              \xHH (upper-case hex digits), so a received CR LF reads \x0D\x0A and a backslash \x5C
//
// A header line (channel session) opens the recording and every connection to a gateway:
//   2025-03-02T14:05:09.120+01:00 session header format=1 program=varnel-tester version=1.0.0 gateway=127.0.0.1
// Its values escape the space as well, so the fields stay separable.
namespace SessionFormat {

inline constexpr int formatVersion = 1;
inline constexpr qsizetype timestampLength = 29;

QByteArrayView channelName(SessionChannel channel);
std::optional<SessionChannel> channelFromName(QByteArrayView name);
QByteArrayView kindName(SessionEventKind kind);
std::optional<SessionEventKind> kindFromName(QByteArrayView name);
// Headers belong to the recording, found gateways to discovery; everything else to the link channels.
bool kindFitsChannel(SessionEventKind kind, SessionChannel channel);

// The moment as local time of the given offset: "YYYY-MM-DDTHH:MM:SS.mmm+HH:MM".
void appendTimestamp(QByteArray& out, qint64 msecsSinceEpoch, qint32 utcOffsetSeconds);
// The same into out, which has room for timestampLength characters.
void writeTimestamp(char* out, qint64 msecsSinceEpoch, qint32 utcOffsetSeconds);
struct Timestamp {
    qint64 msecsSinceEpoch = 0;
    qint32 utcOffsetSeconds = 0;
};
// Reads exactly the form appendTimestamp writes; nothing for any other text or an impossible date.
std::optional<Timestamp> parseTimestamp(QByteArrayView text);

// Bytes in the escaped form. With escapeSpace the space is escaped as well (header values).
void appendEscaped(QByteArray& out, QByteArrayView bytes, bool escapeSpace = false);
// The escaped form into out, which has room for four characters per byte; returns where it ends.
char* writeEscaped(char* out, QByteArrayView bytes);
// The bytes an escaped text stands for; nothing (with the reason in error) when the text holds a byte
// outside printable ASCII or a backslash that does not start a \xHH escape.
std::optional<QByteArray> unescape(QByteArrayView text, QString* error = nullptr);

QByteArray headerPayload(const SessionHeader& header);
std::optional<SessionHeader> parseHeaderPayload(QByteArrayView payload, QString* error = nullptr);

// One whole line, with its LF.
QByteArray formatLine(const SessionEvent& event);
// One line without its LF (a CR before the LF, as an editor may add, is tolerated by the caller).
std::optional<SessionEvent> parseLine(QByteArrayView line, QString* error = nullptr);

} // namespace SessionFormat
