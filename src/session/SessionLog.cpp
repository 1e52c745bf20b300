/*
 * Reads a recording from a device line by line, hands each parsed event to a callback, and stops
 * at the first line that fails, recording its number and reason in ReadResult. Input arrives in
 * chunks of up to 1 MiB into one buffer. Whole lines are cut from that buffer by index and parsed
 * with SessionFormat::parseLine, and the consumed part is dropped only when no further line end is
 * found. The first line must be a header, and the input must end just after a line end. Both the
 * file reader and the in-memory reader lead into the device reader.
 */
#include "SessionLog.h"

#include "SessionFormat.h"

#include <QBuffer>
#include <QFile>

namespace {
QString notARecording() {
    return QStringLiteral("not a session recording: it does not begin with a header line");
}
} // namespace

namespace SessionLog {

ReadResult read(QIODevice& device, const std::function<void(const SessionEvent&)>& onEvent) {
    constexpr qint64 chunkSize = 1024 * 1024;
    ReadResult result;
    qint64 lineNumber = 0;
    const auto failAt = [&result](qint64 line, const QString& error) {
        result.errorLine = line;
        result.error = error;
        return result;
    };
    QByteArray data;         // read but not yet handled
    qsizetype lineStart = 0; // where the next line begins in data
    qsizetype scanFrom = 0;  // where the search for its end goes on
    for (;;) {
        const qsizetype end = data.indexOf('\n', scanFrom);
        if (end < 0) {
            // Checked before reading more, so the buffer holds at most one over-long partial line
            // plus a chunk before reading gives up.
            if (data.size() - lineStart > maxLineLength)
                return failAt(lineNumber + 1, QStringLiteral("longer than %1 bytes").arg(maxLineLength));
            data.remove(0, lineStart);
            lineStart = 0;
            scanFrom = data.size();
            // An empty read is taken as the end of input.
            const QByteArray more = device.read(chunkSize);
            if (!more.isEmpty()) {
                data += more;
                continue;
            }
            // Leftover bytes with no line end are first judged as a possible first line: without
            // the header marker, the input is reported as not a recording rather than as cut off.
            if (!data.isEmpty() && lineNumber == 0 && !data.contains(" session header "))
                return failAt(1, notARecording());
            if (!data.isEmpty())
                return failAt(lineNumber + 1, QStringLiteral("cut off: the line has no end"));
            if (lineNumber == 0)
                return failAt(1, QStringLiteral("not a session recording: the file is empty"));
            return result;
        }
        ++lineNumber;
        QByteArrayView line(data.constData() + lineStart, end - lineStart);
        lineStart = scanFrom = end + 1;
        // An editor that rewrote the line ends left a CR; the recorder itself never writes one.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > maxLineLength)
            return failAt(lineNumber, QStringLiteral("longer than %1 bytes").arg(maxLineLength));
        QString error;
        const std::optional<SessionEvent> event = SessionFormat::parseLine(line, &error);
        // A first line that parses but is not a header, or that fails without even containing the
        // header marker, is reported as not a recording; one that looks like a header keeps the
        // parser's own reason.
        if (lineNumber == 1 && (!event || event->kind != SessionEventKind::Header))
            return failAt(1, event || !line.contains(" session header ") ? notARecording() : error);
        if (!event)
            return failAt(lineNumber, error);
        ++result.eventCount;
        onEvent(*event);
    }
}

ReadResult readFile(const QString& path, const std::function<void(const SessionEvent&)>& onEvent) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReadResult result;
        // -1 rather than 0, so ok() reports the failure even though no line was read.
        result.errorLine = -1;
        result.error = file.errorString();
        return result;
    }
    return read(file, onEvent);
}

Recording read(const QByteArray& bytes) {
    Recording recording;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // On failure, events holds everything before the bad line.
    recording.result = read(buffer, [&recording](const SessionEvent& e) { recording.events.append(e); });
    return recording;
}

} // namespace SessionLog
