// Session recordings read back: any file, and the line form both ways.
//
// The input is read as a recording: nothing may crash, the read stops at a line it names, and every event
// it hands on must come out of the line writer as a line that reads back as the same event. The input
// bytes are also escaped as a payload and must read back as themselves, matching a plain transcription
// of the escape rule; and a time that reads must be written back exactly as it was.
#include "session/SessionFormat.h"
#include "session/SessionLog.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_sessionlog: %s\n", what);
        std::abort();
    }
}

QByteArray referenceEscape(const QByteArray& bytes) {
    QByteArray out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b <= 0x7E && b != '\\')
            out += c;
        else
            out += "\\x" + QByteArray::number(b, 16).toUpper().rightJustified(2, '0');
    }
    return out;
}

bool sameEvent(const SessionEvent& a, const SessionEvent& b) {
    if (a.msecsSinceEpoch != b.msecsSinceEpoch || a.utcOffsetSeconds != b.utcOffsetSeconds || a.channel != b.channel ||
        a.kind != b.kind || a.header.has_value() != b.header.has_value())
        return false;
    if (a.header)
        return a.header->program == b.header->program && a.header->version == b.header->version &&
               a.header->gateway == b.header->gateway;
    return a.payload == b.payload;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    const SessionLog::Recording recording = SessionLog::read(input);
    check(recording.result.eventCount == recording.events.size(), "event count");
    check(recording.result.ok() == (recording.result.errorLine == 0), "error line");
    check(recording.result.ok() || !recording.result.error.isEmpty(), "an error without a message");
    check(recording.result.errorLine >= 0, "error line below zero");
    for (const SessionEvent& event : recording.events) {
        const QByteArray line = SessionFormat::formatLine(event);
        check(line.endsWith('\n'), "line end");
        const std::optional<SessionEvent> again = SessionFormat::parseLine(line.chopped(1));
        check(again && sameEvent(*again, event), "an event read back changes when written again");
    }

    QByteArray escaped;
    SessionFormat::appendEscaped(escaped, input);
    check(escaped == referenceEscape(input), "escaping differs from the rule");
    check(SessionFormat::unescape(escaped) == std::optional<QByteArray>(input), "escaped bytes do not read back");

    if (input.size() >= SessionFormat::timestampLength) {
        const QByteArray stamp = input.first(SessionFormat::timestampLength);
        if (const auto time = SessionFormat::parseTimestamp(stamp)) {
            QByteArray written;
            SessionFormat::appendTimestamp(written, time->msecsSinceEpoch, time->utcOffsetSeconds);
            check(written == stamp, "a time does not read back as written");
        }
    }
    return 0;
}
