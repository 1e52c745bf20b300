/*
 * Tests that a session recording read back gives each payload byte for byte, and that damaged
 * input is read only up to its first bad line, which is reported by number and message. The
 * round-trip rows write through SessionRecorder into a temporary file and parse it with
 * SessionLog::read, while the damage rows feed crafted bytes straight to the reader. Each `_data`
 * function supplies rows, and the slot of the same name runs once per row.
 */
#include "session/SessionFormat.h"
#include "session/SessionLog.h"
#include "session/SessionRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A recording read back: every byte comes back exactly, and a file that is not a whole recording is
// read up to its first bad line, which is named.
class TestSessionLog : public QObject {
    Q_OBJECT

private slots:
    void bytesComeBackExactly_data();
    void bytesComeBackExactly();
    void filesThatAreNotWholeRecordings_data();
    void filesThatAreNotWholeRecordings();
    void overlongLineStopsTheReader();
    void missingFileIsReported();

private:
    // Holds the files the tests write; it and its contents are removed when the test object goes.
    QTemporaryDir m_dir;
};

namespace {

// Gives 256 bytes valued 0 through 255 in order, so one payload holds NUL, the control bytes and
// every byte above 127.
QByteArray everyByteValue() {
    QByteArray bytes(256, '\0');
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    return bytes;
}

const QByteArray header = "2025-03-02T14:05:09.120+01:00 session header format=1 program=t version=1 gateway=\n";
// A control-channel sent event whose payload is a CR written as the escape `\x0D`. The
// 29-character time, " control sent " and "$VERSION" take 51 bytes, the escape takes 4 and the
// line end 1, so the whole line is 56 bytes.
const QByteArray goodLine = "2025-03-02T14:05:10.002+01:00 control sent $VERSION\\x0D\n";

} // namespace

void TestSessionLog::bytesComeBackExactly_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("every byte value") << everyByteValue();
    QTest::newRow("lone CR") << QByteArray("\r");
    QTest::newRow("lone LF") << QByteArray("\n");
    // The 65534 bytes plus CR LF make exactly 65536. A letter every 61 bytes means a dropped or
    // shifted byte changes the comparison.
    QByteArray longLine(64 * 1024 - 2, 'x');
    for (qsizetype i = 0; i < longLine.size(); i += 61)
        longLine[i] = char('A' + i % 26);
    QTest::newRow("line of 64 KiB") << longLine + "\r\n";
    // 256 repeats of 256 bytes give 65536 bytes.
    QTest::newRow("64 KiB of every byte value") << everyByteValue().repeated(256);
    QTest::newRow("text that looks like escapes") << QByteArray("\\x41 \\\\x5C \\X0D \\");
    QTest::newRow("UTF-8 text") << QString::fromUtf8("é € 😀 漢字").toUtf8();
    QTest::newRow("spaces only") << QByteArray("   ");
}

void TestSessionLog::bytesComeBackExactly() {
    QFETCH(QByteArray, payload);
    const QString path = m_dir.filePath(QStringLiteral("round-trip.log"));
    {
        SessionRecorder recorder;
        QVERIFY(recorder.start(path, QStringLiteral("tst"), QStringLiteral("1"), QStringLiteral("127.0.0.1"), true));
        recorder.sent(SessionChannel::COM3, payload);
        recorder.received(SessionChannel::Control, payload);
        recorder.stop();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    // Binary payloads must be written escaped: the file may hold only printable ASCII and line
    // ends.
    for (const char c : contents)
        QVERIFY2((c >= ' ' && c <= '~') || c == '\n', "every line is plain ASCII");

    const SessionLog::Recording recording = SessionLog::read(contents);
    QVERIFY2(recording.result.ok(), qPrintable(recording.result.error));
    // The header, the two payloads and the stop notice the recorder adds when stopped.
    QCOMPARE(recording.events.size(), 4);
    QCOMPARE(recording.events[0].kind, SessionEventKind::Header);
    QCOMPARE(recording.events[0].header->gateway, QStringLiteral("127.0.0.1"));
    QCOMPARE(recording.events[1].channel, SessionChannel::COM3);
    QCOMPARE(recording.events[1].kind, SessionEventKind::Sent);
    QCOMPARE(recording.events[1].payload, payload);
    QCOMPARE(recording.events[2].channel, SessionChannel::Control);
    QCOMPARE(recording.events[2].kind, SessionEventKind::Received);
    QCOMPARE(recording.events[2].payload, payload);
    QCOMPARE(recording.events[3].payload, QByteArray("Recording stopped"));
    // And the line form gives the same line again.
    QCOMPARE(SessionFormat::formatLine(recording.events[1]), contents.split('\n').at(1) + '\n');
}

void TestSessionLog::filesThatAreNotWholeRecordings_data() {
    QTest::addColumn<QByteArray>("contents");
    // Events read before the reader stops, the line of the first error counting from 1 (0 when
    // there is none), and text the error must contain.
    QTest::addColumn<int>("eventsRead");
    QTest::addColumn<int>("errorLine");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray() << 0 << 1 << "empty";
    QTest::newRow("plain text") << QByteArray("hello world\n") << 0 << 1 << "not a session recording";
    QTest::newRow("binary") << QByteArray("\x7F"
                                          "ELF\x02\x01\x01\0\0\0",
                                          10)
                            << 0 << 1 << "not a session recording";
    // Each line is valid on its own, but without a leading header the first line is already
    // refused.
    QTest::newRow("events without a header") << goodLine + goodLine << 0 << 1 << "not a session recording";
    QTest::newRow("later format") << QByteArray(header).replace("format=1", "format=2") << 0 << 1 << "format 2";
    QTest::newRow("cut off mid-line") << header + goodLine + goodLine.left(40) << 2 << 3 << "cut off";
    // The first 53 bytes end just after the backslash and "x" of the escape.
    QTest::newRow("cut off inside an escape") << header + goodLine.left(53) << 1 << 2 << "cut off";
    QTest::newRow("whole line without its line end") << header + goodLine.chopped(1) << 1 << 2 << "cut off";
    QTest::newRow("bad line in the middle")
        << header + goodLine + "2025-03-02T14:05:10.002+01:00 COM9 sent x\n" + goodLine << 2 << 3 << "COM9";
    QTest::newRow("empty line") << header + "\n" + goodLine << 1 << 2 << "begin with a time";
    QTest::newRow("NUL bytes") << header + QByteArray(40, '\0') + "\n" << 1 << 2 << "begin with a time";
    // A second header partway through is accepted, so all four lines count as events.
    QTest::newRow("whole recording") << header + goodLine + header + goodLine << 4 << 0 << "";
    QTest::newRow("line ends rewritten as CR LF") << header.chopped(1) + "\r\n" + goodLine.chopped(1) + "\r\n"
                                                  << 2 << 0 << "";
}

void TestSessionLog::filesThatAreNotWholeRecordings() {
    QFETCH(QByteArray, contents);
    QFETCH(int, eventsRead);
    QFETCH(int, errorLine);
    QFETCH(QString, message);
    const SessionLog::Recording recording = SessionLog::read(contents);
    QCOMPARE(recording.events.size(), eventsRead);
    // The count in the result must agree with the events actually returned.
    QCOMPARE(recording.result.eventCount, eventsRead);
    QCOMPARE(recording.result.errorLine, errorLine);
    QVERIFY2(recording.result.error.contains(message), qPrintable(recording.result.error));
}

void TestSessionLog::overlongLineStopsTheReader() {
    QByteArray contents = header + goodLine;
    contents += "2025-03-02T14:05:10.002+01:00 control sent ";
    // The payload alone is maxLineLength bytes, so with its time and words the line is over the
    // limit. Only the header and goodLine are kept.
    contents += QByteArray(SessionLog::maxLineLength, 'x');
    contents += '\n';
    const SessionLog::Recording recording = SessionLog::read(contents);
    QCOMPARE(recording.events.size(), 2);
    QCOMPARE(recording.result.errorLine, 3);
    QVERIFY2(recording.result.error.contains(QLatin1StringView("longer than")), qPrintable(recording.result.error));
}

void TestSessionLog::missingFileIsReported() {
    int events = 0;
    const SessionLog::ReadResult result = SessionLog::readFile(m_dir.filePath(QStringLiteral("no such file.log")),
                                                               [&events](const SessionEvent&) { ++events; });
    // A file that cannot be opened is reported with line -1, and the callback is never called.
    QCOMPARE(result.errorLine, -1);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(events, 0);
}

QTEST_GUILESS_MAIN(TestSessionLog)
#include "tst_sessionlog.moc"
