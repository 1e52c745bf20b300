/*
 * Exercises varnelctl's --log option and its log show subcommand as child processes. The recording
 * tests run send, com and check against a simulator with discovery off. They then read the written
 * file back through SessionLog::readFile and compare the decoded events by channel and kind. The
 * show tests write a fixed sample, or damaged copies of it, into a temporary folder. They compare
 * the printed text, the line counts on standard output and standard error, and the exit code.
 */
#include "GatewaySimulator.h"
#include "VarnelctlRunner.h"
#include "session/SessionFormat.h"
#include "session/SessionLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// varnelctl --log and log show, end to end against a simulated gateway.
class TestVarnelctlLog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void logRecordsTheControlExchange();
    void logRecordsSerialBytesExactly();
    void logRecordsACommissioningCheck();
    void logThatCannotBeWritten_data();
    void logThatCannotBeWritten();
    void showPrintsAReadableRecording_data();
    void showPrintsAReadableRecording();
    void showStopsAtTheFirstBadLine_data();
    void showStopsAtTheFirstBadLine();

private:
    QList<SessionEvent> eventsOf(const QString& path) const;
    QString write(const char* name, const QByteArray& contents) const;

    QString m_host = QStringLiteral("127.0.0.64");
    GatewaySimulator* m_sim = nullptr;
    QTemporaryDir m_dir;
};

namespace {

// A small recording with known times, in UTC+01:00.
const QByteArray sample = "2025-03-02T14:05:09.120+01:00 session header format=1 program=varnel-tester "
                          "version=1.0.0 gateway=192.168.1.20\n"
                          "2025-03-02T14:05:09.121+01:00 control state Connecting to 192.168.1.20:7500\n"
                          "2025-03-02T14:05:10.002+01:00 control sent $VERSION\\x0D\n"
                          "2025-03-02T14:05:10.004+01:00 control received VERSION : 2.1.4\\x0D\\x0A\n"
                          "2025-03-02T14:05:12.300+01:00 COM3 received \\x1B[2JHi\\x5C\\xFF\n"
                          "2025-03-02T14:05:13.000+01:00 discovery found ip=192.168.1.21 mask=255.255.255.0 "
                          "mac=00:1a:2b:3c:4d:5e\n"
                          "2025-03-03T00:00:01.000+01:00 COM3 sent \\xE2\\x82\\xAC 5\n";

} // namespace

void TestVarnelctlLog::initTestCase() {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(m_host);
    config.discoveryEnabled = false;
    m_sim = new GatewaySimulator(config, this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
}

void TestVarnelctlLog::cleanupTestCase() {
    delete m_sim;
}

// Events are gathered through the callback as readFile delivers them. A failed read only logs its
// line and error, so the test's own comparisons then show what is missing.
QList<SessionEvent> TestVarnelctlLog::eventsOf(const QString& path) const {
    QList<SessionEvent> events;
    const SessionLog::ReadResult result =
        SessionLog::readFile(path, [&events](const SessionEvent& e) { events.append(e); });
    if (!result.ok())
        qWarning() << path << "line" << result.errorLine << result.error;
    return events;
}

// WriteOnly replaces any earlier contents, so every row of a data-driven test can reuse the same
// file name.
QString TestVarnelctlLog::write(const char* name, const QByteArray& contents) const {
    const QString path = m_dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
    return path;
}

void TestVarnelctlLog::logRecordsTheControlExchange() {
    const QString path = m_dir.filePath(QStringLiteral("send.log"));
    // The option may stand before the command or among its arguments.
    const VarnelctlRun run =
        runVarnelctl({"send", m_host, "$VERSION", "--log", path, "$RELAYSTATUS 2", "--wait", "300"});
    QCOMPARE(run.exitCode, 0);
    const QList<SessionEvent> events = eventsOf(path);
    QVERIFY(!events.isEmpty());
    // The file opens with a header event naming the program and the gateway it was recorded
    // against.
    QCOMPARE(events.first().kind, SessionEventKind::Header);
    QCOMPARE(events.first().header->program, QStringLiteral("varnelctl"));
    QCOMPARE(events.first().header->gateway, m_host);
    QStringList lines;
    for (const SessionEvent& e : events)
        if (e.kind != SessionEventKind::Header)
            lines << QStringLiteral("%1 %2").arg(QString::fromLatin1(SessionFormat::kindName(e.kind)),
                                                 QString::fromLatin1(e.payload));
    const QString version = m_sim->state().version;
    // The expected order is the connection states, each command followed by its reply, the
    // disconnect, and a final "Recording stopped" state. Relay 2 reads OPEN in the simulator's
    // starting state.
    QCOMPARE(lines, (QStringList{QStringLiteral("state Connecting to %1:7500").arg(m_host), "state Connected",
                                 "sent $VERSION\r", QStringLiteral("received VERSION : %1\r\n").arg(version),
                                 "sent $RELAYSTATUS 2\r", "received RELAY 2 : OPEN\r\n", "state Disconnected",
                                 "state Recording stopped"}));
}

void TestVarnelctlLog::logRecordsSerialBytesExactly() {
    const QString path = m_dir.filePath(QStringLiteral("com.log"));
    // This uses the --log=FILE form before the command name. The bytes to send are written as
    // escapes and include a zero byte.
    const VarnelctlRun run = runVarnelctl({QStringLiteral("--log=") + path, "com", m_host, "3", "--send",
                                           "A\\x00\\x5C\\xFF", "--listen", "500", "--hex"});
    QCOMPARE(run.exitCode, 0);
    QByteArray sent;
    QByteArray received;
    for (const SessionEvent& e : eventsOf(path)) {
        // Only COM3 events count; traffic on the control channel is ignored.
        if (e.channel != SessionChannel::COM3)
            continue;
        if (e.kind == SessionEventKind::Sent)
            sent += e.payload;
        if (e.kind == SessionEventKind::Received)
            received += e.payload;
    }
    // The explicit length of 4 is needed because the literal contains a zero byte, where a
    // QByteArray built from the literal alone would stop.
    QCOMPARE(sent, QByteArray("A\0\\\xFF", 4));
    QCOMPARE(received, sent); // the simulator's serial ports echo
}

void TestVarnelctlLog::logRecordsACommissioningCheck() {
    // The check opens connections of its own; they are recorded like any other.
    const QString path = m_dir.filePath(QStringLiteral("check.log"));
    const VarnelctlRun run = runVarnelctl({"--log", path, "check", m_host, "--no-discovery", "--com-loopback", "2"});
    QCOMPARE(run.exitCode, 0);
    QList<QByteArray> sent;
    QByteArray com2;
    for (const SessionEvent& e : eventsOf(path)) {
        if (e.channel == SessionChannel::Control && e.kind == SessionEventKind::Sent)
            sent << e.payload;
        if (e.channel == SessionChannel::COM2 && e.kind == SessionEventKind::Received)
            com2 += e.payload;
    }
    // The $VERSION and $TRIGGER commands that the check sends on the control channel must be among
    // the recorded sent payloads, carriage returns included.
    QVERIFY2(sent.contains("$VERSION\r") && sent.contains("$TRIGGER\r"), qPrintable(sent.join(' ')));
    QCOMPARE(com2.size(), 256); // every byte value, back through the loopback
}

void TestVarnelctlLog::logThatCannotBeWritten_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("helpSays"); // what the help promises for the case, with its exit code
    const QStringList send{"send", m_host, "$VERSION", "--wait", "200"};
    // --log with nothing after it and --log= with an empty value are both usage errors with the
    // same message, whether the option stands after or before the command.
    QTest::newRow("no file name") << send + QStringList{"--log"} << 2 << "--log needs a file name"
                                  << "usage error";
    QTest::newRow("empty file name") << QStringList{"--log="} + send << 2 << "--log needs a file name"
                                     << "usage error";
    // A file in a folder that does not exist cannot be created, so the run ends with exit code 2
    // before anything is sent.
    QTest::newRow("missing folder") << QStringList{"--log", "/nonexistent folder/x.log"} + send << 2
                                    << "cannot record to /nonexistent folder/x.log"
                                    << "A FILE that cannot be created is a usage error (exit code 2)";
    // /dev/full opens but fails every write, so this row exists only where that device does. The
    // command still reaches the gateway, which means one received command and exit code 1.
    if (QFile::exists(QStringLiteral("/dev/full")))
        QTest::newRow("full disk: the command works, the run fails")
            << QStringList{"--log", "/dev/full"} + send << 1 << "recording to /dev/full stopped"
            << "a recording that stops because a write failed makes the exit code 1";
}

void TestVarnelctlLog::logThatCannotBeWritten() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, helpSays);
    // The simulator's record is emptied first so the count below covers only this run.
    m_sim->clearReceivedCommands();
    const VarnelctlRun run = runVarnelctl(args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // The help and the exit code tell a script the same thing.
    const QString help = runVarnelctl({"--help"}).out.simplified();
    QVERIFY2(help.contains(helpSays), qPrintable(help));
    // A recording that cannot even start stops the run before anything is sent.
    QCOMPARE(m_sim->receivedCommands().size(), exitCode == 2 ? 0 : 1);
}

void TestVarnelctlLog::showPrintsAReadableRecording_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");
    // The header line shows the recording's own date, time and UTC offset along with the program,
    // version and gateway. Event lines show only the time, and a marker line appears where the
    // date changes. Times stay in the recorded offset.
    const QString header = "== 2025-03-02 14:05:09.120 +01:00  varnel-tester 1.0.0  gateway 192.168.1.20\n";
    // Text output pads the channel and kind into columns. Bytes that form valid UTF-8 print as
    // characters, and other bytes keep their escapes.
    QTest::newRow("text") << QStringList{}
                          << header + "14:05:09.121  control    state     Connecting to 192.168.1.20:7500\n"
                                      "14:05:10.002  control    sent      $VERSION\\x0D\n"
                                      "14:05:10.004  control    received  VERSION : 2.1.4\\x0D\\x0A\n"
                                      "14:05:12.300  COM3       received  \\x1B[2JHi\\x5C\\xFF\n"
                                      "14:05:13.000  discovery  found     ip=192.168.1.21 mask=255.255.255.0 "
                                      "mac=00:1a:2b:3c:4d:5e\n"
                                      "-- 2025-03-03 --\n"
                                      "00:00:01.000  COM3       sent      € 5\n";
    // The lowercase com3 is accepted, and the header line is still printed. --hex escapes every
    // payload byte, printable ones included.
    QTest::newRow("one channel, as hex")
        << QStringList{"--channel", "com3", "--hex"}
        << header + "14:05:12.300  COM3       received  \\x1B\\x5B\\x32\\x4A\\x48\\x69\\x5C\\xFF\n"
                    "-- 2025-03-03 --\n"
                    "00:00:01.000  COM3       sent      \\xE2\\x82\\xAC\\x20\\x35\n";
}

void TestVarnelctlLog::showPrintsAReadableRecording() {
    QFETCH(QStringList, options);
    QFETCH(QString, expected);
    const QString path = write("sample.log", sample);
    const VarnelctlRun run = runVarnelctl(QStringList{"log", "show", path} + options);
    // A readable recording produces nothing on standard error.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
}

void TestVarnelctlLog::showStopsAtTheFirstBadLine_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("linesPrinted");
    QTest::addColumn<QString>("message");
    const QList<QByteArray> lines = sample.split('\n');
    QTest::newRow("cut off mid-line") << lines.mid(0, 4).join('\n') + "\n" + lines.at(4).left(50) << QStringList{} << 1
                                      << 4 << "line 5: cut off";
    QTest::newRow("garbage in the middle") << lines.mid(0, 3).join('\n') + "\nnot a line\n" + lines.at(3) + "\n"
                                           << QStringList{} << 1 << 3 << "line 4: does not begin with a time";
    QTest::newRow("not a recording") << QByteArray("hello\n") << QStringList{} << 1 << 0
                                     << "line 1: not a session recording";
    QTest::newRow("empty file") << QByteArray() << QStringList{} << 1 << 0 << "the file is empty";
    // COM7 is outside the channels that --channel takes. That is a usage error with exit code 2,
    // and nothing is printed.
    QTest::newRow("unknown channel option")
        << sample << QStringList{"--channel", "COM7"} << 2 << 0 << "--channel takes control, COM1 to COM6 or discovery";
}

void TestVarnelctlLog::showStopsAtTheFirstBadLine() {
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(int, linesPrinted);
    QFETCH(QString, message);
    const QString path = write("bad.log", contents);
    const VarnelctlRun run = runVarnelctl(QStringList{"log", "show", path} + options);
    QCOMPARE(run.exitCode, exitCode);
    // Each printed line ends in a newline, so counting newlines counts lines, the header line
    // included.
    QCOMPARE(run.out.count(u'\n'), linesPrinted);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Whatever the fault, standard error holds exactly one line.
    QCOMPARE(run.err.count(u'\n'), 1);

    // A missing file also gives exit code 1; this is checked once for every row.
    const VarnelctlRun missing = runVarnelctl({"log", "show", m_dir.filePath(QStringLiteral("none.log"))});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.err.contains(QLatin1StringView("cannot read")), qPrintable(missing.err));
}

QTEST_GUILESS_MAIN(TestVarnelctlLog)
#include "tst_varnelctl_log.moc"
