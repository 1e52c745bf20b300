#pragma once

#include "SessionEvent.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;

// Reads a recording (see SessionFormat) back into events with their exact bytes. A file comes from
// outside: anything it holds is met with a clear message, never a crash.
namespace SessionLog {

// A line longer than this is not one a recorder writes; reading stops there instead of taking memory
// without limit.
inline constexpr qsizetype maxLineLength = 16 * 1024 * 1024;

struct ReadResult {
    qint64 eventCount = 0; // events handed on
    qint64 errorLine = 0;  // the first line that could not be read, from 1; 0 when all was read
    QString error;         // what is wrong with it

    bool ok() const { return errorLine == 0; }
};

// Hands every event to onEvent in file order and stops at the first line it cannot read: a file that
// does not open with a header line is not a recording, and a last line without its line end was cut off.
ReadResult read(QIODevice& device, const std::function<void(const SessionEvent&)>& onEvent);
// The same for a file; a file that cannot be opened is reported as line 0 with errorLine -1.
ReadResult readFile(const QString& path, const std::function<void(const SessionEvent&)>& onEvent);

// Everything at once, for bytes already in memory.
struct Recording {
    QList<SessionEvent> events;
    ReadResult result;
};
Recording read(const QByteArray& bytes);

} // namespace SessionLog
