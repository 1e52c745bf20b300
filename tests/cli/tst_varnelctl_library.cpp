/*
 * Drives varnelctl's library subcommands (send, list, export-csv and import-csv) as child
 * processes against one simulator and a JSON library written into a temporary folder. initTestCase
 * starts the simulator with discovery off and writes the library once. Before each test, init
 * restores the simulator's starting state and empties its record of received commands, so a test
 * that changes a COM port's settings leaves nothing behind. Tests compare exit codes, parsed
 * standard output and the commands the simulator saw.
 */
#include "GatewaySimulator.h"
#include "VarnelctlRunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// varnelctl library end to end: sending entries and groups to a simulated gateway on its own loopback
// address, checking their answers, and the file conversions.
class TestVarnelctlLibrary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void sendPrintsALinePerEntry_data();
    void sendPrintsALinePerEntry();
    void serialEntrySetsItsParametersFirst();
    void refusedFileIsExitTwoWithItsMessage_data();
    void refusedFileIsExitTwoWithItsMessage();
    void unreachableGatewayIsExitThree();
    void listPrintsTheTree();
    void csvRoundTrip();

private:
    QString write(const QString& name, const QByteArray& bytes);

    const QString m_host = QStringLiteral("127.0.6.1");
    GatewaySimulator* m_sim = nullptr;
    GatewayState m_initialState;
    QTemporaryDir m_dir;
    QString m_library;
};

namespace {

// Three groups and one top-level entry, six entries in all. "Echo" waits 300 ms for text that the
// echoing serial port never sends back, so it always ends as a mismatch.
const QByteArray libraryJson = R"({
  "version": "1.0",
  "items": [
    {"name": "Gateway", "items": [
      {"name": "Version", "action": {"kind": "control", "text": "$VERSION"}, "expect": {"text": "VERSION : 2.1"}},
      {"name": "Wrong version", "action": {"kind": "control", "text": "$VERSION\\x0D"},
       "expect": {"text": "VERSION : 9", "timeoutMs": 400}},
      {"name": "Inputs", "action": {"kind": "control", "text": "$TRIGGER"}}
    ]},
    {"name": "Screen", "items": [
      {"name": "Down", "action": {"kind": "relay", "relay": 3, "operation": "close"},
       "expect": {"text": "CLOSED"}}
    ]},
    {"name": "Projector", "note": "on COM2", "items": [
      {"name": "Power on", "action": {"kind": "serial", "port": 2, "text": "PWR ON\\x0D",
       "comParameters": "19200,8,NONE,1"}, "expect": {"text": "PWR ON\\x0D"}}
    ]},
    {"name": "Echo", "action": {"kind": "serial", "port": 5, "text": "X"}, "expect": {"text": "never", "timeoutMs": 300}}
  ]
})";

// Empty pieces are dropped, so the trailing newline after the last line adds no element.
QStringList lines(const QString& out) {
    return out.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

void TestVarnelctlLibrary::initTestCase() {
    // No discovery answers: suites that search run beside this one and must find only their own gateways.
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(m_host);
    config.discoveryEnabled = false;
    m_sim = new GatewaySimulator(config, this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
    m_initialState = m_sim->state();
    m_library = write(QStringLiteral("library.json"), libraryJson);
}

void TestVarnelctlLibrary::init() {
    m_sim->setState(m_initialState);
    m_sim->clearReceivedCommands();
}

QString TestVarnelctlLibrary::write(const QString& name, const QByteArray& bytes) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A failed open or a short write aborts the whole test program through qFatal, because every
    // later test depends on the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestVarnelctlLibrary::sendPrintsALinePerEntry_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("results");
    // Expected text need not be the whole reply: "VERSION : 2.1" matches the longer version reply,
    // which is printed with its CR LF escaped.
    QTest::newRow("entry that matches") << QStringList{"Gateway/Version"} << 0
                                        << QStringList{"Gateway/Version matched VERSION : 2.1.4\\x0D\\x0A"};
    QTest::newRow("entry that does not match")
        << QStringList{"Gateway/Wrong version"} << 1
        << QStringList{"Gateway/Wrong version no match VERSION : 2.1.4\\x0D\\x0A"};
    // Without --stop-on-mismatch every entry in the group runs, and "Inputs", which has no
    // expectation, is reported as sent. With the option the run ends after the first mismatch. In
    // both cases the mismatch gives exit code 1.
    QTest::newRow("group runs on after a mismatch")
        << QStringList{"Gateway", "--delay", "0"} << 1
        << QStringList{"Gateway/Version matched VERSION : 2.1.4\\x0D\\x0A",
                       "Gateway/Wrong version no match VERSION : 2.1.4\\x0D\\x0A", "Gateway/Inputs sent"};
    QTest::newRow("group stops at the mismatch when asked")
        << QStringList{"Gateway", "--stop-on-mismatch"} << 1
        << QStringList{"Gateway/Version matched VERSION : 2.1.4\\x0D\\x0A",
                       "Gateway/Wrong version no match VERSION : 2.1.4\\x0D\\x0A"};
    QTest::newRow("relay") << QStringList{"Screen/Down"} << 0
                           << QStringList{"Screen/Down matched RELAY 3 : CLOSED\\x0D\\x0A"};
    QTest::newRow("serial answer that differs") << QStringList{"Echo"} << 1 << QStringList{"Echo no match X"};
    // Usage errors (an unknown entry path, or a --delay that is not a number) give exit code 2 and
    // print no result lines.
    QTest::newRow("unknown name") << QStringList{"Gateway/Reboot"} << 2 << QStringList{};
    QTest::newRow("bad delay") << QStringList{"Gateway", "--delay", "soon"} << 2 << QStringList{};
}

void TestVarnelctlLibrary::sendPrintsALinePerEntry() {
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QStringList, results);
    const VarnelctlRun run = runVarnelctl(QStringList{"library", "send", m_host, m_library} + options);
    QVERIFY2(run.exitCode == exitCode, qPrintable(QString::number(run.exitCode) + u' ' + run.err + run.out));
    QStringList got;
    // name, time sent, result, what came: the time varies, the rest is compared.
    for (const QString& line : lines(run.out)) {
        QStringList cells = line.split(u'\t');
        // A line with fewer than three cells, or a time that does not parse, fails the test on
        // that line.
        QVERIFY2(cells.size() >= 3 && QTime::fromString(cells.at(1), "HH:mm:ss.zzz").isValid(), qPrintable(line));
        cells.removeAt(1);
        got << cells.join(u' ');
    }
    QCOMPARE(got, results);
    // Exit code 2 must mean the run stopped before sending anything, so the simulator received no
    // command at all.
    if (exitCode == 2)
        QVERIFY(m_sim->receivedCommands().isEmpty());
}

void TestVarnelctlLibrary::serialEntrySetsItsParametersFirst() {
    const VarnelctlRun run = runVarnelctl({"library", "send", m_host, m_library, "Projector/Power on"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
    QVERIFY2(run.out.contains("\tmatched\tPWR ON\\x0D"), qPrintable(run.out));
    // The simulator's only recorded control command is $COM_SET for port 2 with the entry's
    // comParameters; the serial text itself does not appear in this list.
    QCOMPARE(m_sim->receivedCommands(), QStringList{"$COM_SET 2 19200,8,NONE,1"});
    // comPorts is indexed from zero, so element 1 is COM2, whose baud rate the $COM_SET changed.
    QCOMPARE(m_sim->state().comPorts[1].baudRate, QStringLiteral("19200"));
}

void TestVarnelctlLibrary::refusedFileIsExitTwoWithItsMessage_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("syntax") << QByteArray("{\"version\": \"1.0\",\n\"items\": [}") << "is not valid JSON:";
    QTest::newRow("newer") << QByteArray("{\"version\": \"3.1\", \"items\": []}")
                           << "was written by a newer version of the tester (library format 3.1";
}

void TestVarnelctlLibrary::refusedFileIsExitTwoWithItsMessage() {
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    const QString path = write(QStringLiteral("refused.json"), json);
    // Every subcommand that reads a library refuses the same file the same way: exit code 2 and a
    // message that begins with the program name and the file path.
    for (const QStringList& args :
         {QStringList{"library", "list", path}, QStringList{"library", "send", m_host, path, "A"},
          QStringList{"library", "export-csv", path, m_dir.filePath("refused.csv")}}) {
        const VarnelctlRun run = runVarnelctl(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("varnelctl: " + path + u' ') && run.err.contains(message), qPrintable(run.err));
    }
    QVERIFY(m_sim->receivedCommands().isEmpty());
    // A refused library must not produce a CSV file.
    QVERIFY(!QFile::exists(m_dir.filePath("refused.csv")));
}

void TestVarnelctlLibrary::unreachableGatewayIsExitThree() {
    const VarnelctlRun run =
        runVarnelctl({"library", "send", "127.0.6.2", m_library, "Gateway/Version", "--connect-timeout", "2000"});
    QCOMPARE(run.exitCode, 3);
    QVERIFY(run.out.isEmpty());
}

void TestVarnelctlLibrary::listPrintsTheTree() {
    const VarnelctlRun run = runVarnelctl({"library", "list", m_library});
    QCOMPARE(run.exitCode, 0);
    // Groups print as their name and a slash, and entries are indented by two spaces with their
    // action and expectation. An entry without timeoutMs shows the 2000 ms default.
    QVERIFY2(run.out.startsWith("Gateway/\n  Version  control \"$VERSION\", expect \"VERSION : 2.1\" within 2000 ms\n"),
             qPrintable(run.out));
    QVERIFY2(run.out.contains("Projector/\n  Power on  COM2 19200,8,NONE,1 \"PWR ON\\x0D\""), qPrintable(run.out));
    const VarnelctlRun json = runVarnelctl({"library", "list", m_library, "--json"});
    QCOMPARE(json.exitCode, 0);
    QVERIFY(json.out.contains("\"format\": \"varnel-command-library\""));
}

void TestVarnelctlLibrary::csvRoundTrip() {
    const QString csv = m_dir.filePath("out.csv");
    const QString back = m_dir.filePath("back.json");
    const VarnelctlRun exported = runVarnelctl({"library", "export-csv", m_library, csv});
    QCOMPARE(exported.exitCode, 0);
    // The six entries are the three under Gateway, Screen/Down, Projector/Power on and the
    // top-level Echo; groups are not counted.
    QCOMPARE(exported.out, "wrote " + csv + ": 6 entries\n");
    const VarnelctlRun imported = runVarnelctl({"library", "import-csv", csv, back});
    QCOMPARE(imported.exitCode, 0);
    // Export followed by import must lose nothing that list shows, so the listings of the original
    // file and the re-imported file are compared whole.
    QCOMPARE(runVarnelctl({"library", "list", back}).out, runVarnelctl({"library", "list", m_library}).out);

    const QString bad = write("bad.csv", "group,name,kind,port,text,expect\nG,A,fax,1,X,\n");
    const VarnelctlRun refused = runVarnelctl({"library", "import-csv", bad, m_dir.filePath("never.json")});
    QCOMPARE(refused.exitCode, 2);
    QCOMPARE(refused.err, "varnelctl: " + bad + ", line 2: unknown action kind ('fax')\n");
    QVERIFY(!QFile::exists(m_dir.filePath("never.json")));
}

QTEST_GUILESS_MAIN(TestVarnelctlLibrary)
#include "tst_varnelctl_library.moc"
