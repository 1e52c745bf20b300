/*
 * Tests the varnelctl program end to end against one GatewaySimulator on a loopback address.
 * initTestCase starts the simulator once, and init clears its recorded commands and faults before
 * every test, so each test's checks of receivedCommands see only its own run. Each test runs the
 * program through runVarnelctl and checks the exit code, stdout, stderr and the simulator's state.
 * The exit codes these tests expect are 2 for usage errors and for some file problems, 3 when no
 * connection could be made, and 1 when the gateway or the input did not give what was asked for.
 * The IR tests work offline on files in a temporary directory that all the tests share.
 */
#include "GatewaySimulator.h"
#include "VarnelctlRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// varnelctl end to end against a simulated gateway on its own loopback address.
class TestVarnelctl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void usageErrors_data();
    void usageErrors();
    void helpForEverySubcommand_data();
    void helpForEverySubcommand();
    void sendWritesEachCommandAndPrintsReplies();
    void sendJsonCarriesTheWindowsEvents();
    void sendPrintsEachLineAsItArrives_data();
    void sendPrintsEachLineAsItArrives();
    void relayChangesAndReportsState();
    void inputsPrintsSixteenStates();
    void ipPrintsAddressMaskGateway();
    void comSetThenGetParameters();
    void comSendEchoesThroughSerialPort();
    void refusedConnectionIsExitThree();
    void unansweredConnectionGivesUpAfterTheTimeout();
    void gatewayThatNeverAnswersFailsTheTest();
    void irConvertPrintsTheEmitCommand_data();
    void irConvertPrintsTheEmitCommand();
    void irBatchConvertsAndCounts();
    void irBatchNeverOverwritesItsInput();
    void irBatchStoppedByTextThatIsNotUtf8Fails();
    void irImportExitCodes_data();
    void irImportExitCodes();
    void irImportJsonAndShow();

private:
    QString m_host = QStringLiteral("127.0.0.40");
    GatewaySimulator* m_sim = nullptr;
    // Shared by every test, so tests remove or truncate the files they reuse before writing them.
    QTemporaryDir m_dir;
};

void TestVarnelctl::initTestCase() {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(m_host);
    config.discoveryEnabled = false;
    m_sim = new GatewaySimulator(config, this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
}

void TestVarnelctl::cleanupTestCase() {
    delete m_sim;
}

// Qt Test calls init before each test function, so faults set by one test cannot leak into the
// next.
void TestVarnelctl::init() {
    m_sim->clearReceivedCommands();
    m_sim->setFaults({});
}

void TestVarnelctl::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no command") << QStringList{} << "no command given";
    QTest::newRow("unknown command") << QStringList{"reboot"} << "unknown command 'reboot'";
    // An address with no command to send is a usage error.
    QTest::newRow("send without command") << QStringList{"send", "127.0.0.40"} << "missing arguments";
    QTest::newRow("relay number not a number") << QStringList{"relay", "127.0.0.40", "x", "open"} << "relay number";
    QTest::newRow("relay action unknown")
        << QStringList{"relay", "127.0.0.40", "1", "toggle"} << "open, close or status";
    QTest::newRow("com port out of range") << QStringList{"com", "127.0.0.40", "7"} << "1 to 6";
    // --set takes four comma-separated values; this row gives three.
    QTest::newRow("com set with three values")
        << QStringList{"com", "127.0.0.40", "1", "--set", "9600,8,NONE"} << "four values";
    QTest::newRow("unknown option") << QStringList{"inputs", "127.0.0.40", "--bogus"} << "bogus";
    QTest::newRow("wait not a number") << QStringList{"send", "127.0.0.40", "$VERSION", "--wait", "soon"} << "--wait";
    QTest::newRow("ir convert without port") << QStringList{"ir", "convert", "0000 0067"} << "--port";
    QTest::newRow("ir unknown") << QStringList{"ir", "learn"} << "unknown ir command";
    QTest::newRow("log unknown") << QStringList{"log", "play", "x.log"} << "unknown log command";
    QTest::newRow("log show without file") << QStringList{"log", "show"} << "missing arguments";
}

void TestVarnelctl::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const VarnelctlRun run = runVarnelctl(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Every usage error must be reported as one line, so the row's expected text must be on that
    // line.
    QVERIFY2(run.err.count(u'\n') == 1, "a usage error is a single line on stderr");
    // Usage errors are caught before any connection is made, so the simulator receives nothing.
    QVERIFY(m_sim->receivedCommands().isEmpty());
}

void TestVarnelctl::helpForEverySubcommand_data() {
    QTest::addColumn<QStringList>("args");
    // newRow uses each subcommand name as the row name, and the row runs that subcommand with
    // --help.
    for (const char* sub : {"discover", "send", "relay", "inputs", "ip", "com"})
        QTest::newRow(sub) << QStringList{sub, "--help"};
    QTest::newRow("ir convert") << QStringList{"ir", "convert", "--help"};
    QTest::newRow("ir batch") << QStringList{"ir", "batch", "--help"};
    QTest::newRow("ir import") << QStringList{"ir", "import", "--help"};
    QTest::newRow("ir show") << QStringList{"ir", "show", "--help"};
    QTest::newRow("log show") << QStringList{"log", "show", "--help"};
    QTest::newRow("top level") << QStringList{"--help"};
}

void TestVarnelctl::helpForEverySubcommand() {
    QFETCH(QStringList, args);
    const VarnelctlRun run = runVarnelctl(args);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QLatin1StringView("Usage: varnelctl")), qPrintable(run.out));
    // The help lists only what the command takes (the shell completion offers what the help lists).
    QVERIFY2(!run.out.contains(QLatin1StringView("--help-all")), qPrintable(run.out));
    // Only discover is also checked with --help-all, which the test expects to be refused as a
    // usage error (exit 2).
    if (args.constFirst() == QLatin1StringView("discover")) {
        const VarnelctlRun helpAll = runVarnelctl(args.mid(0, args.size() - 1) + QStringList{"--help-all"});
        QCOMPARE(helpAll.exitCode, 2);
    }
}

void TestVarnelctl::sendWritesEachCommandAndPrintsReplies() {
    // The final \x0D is added when missing and kept when given.
    const VarnelctlRun run = runVarnelctl({"send", m_host, "$VERSION", "$RELAYSTATUS 1\\x0D", "--wait", "300"});
    QCOMPARE(run.exitCode, 0);
    // Each argument reaches the gateway as its own command, in the order given.
    QCOMPARE(m_sim->receivedCommands(), (QStringList{"$VERSION", "$RELAYSTATUS 1"}));
    QVERIFY2(run.out.contains(m_sim->state().version), qPrintable(run.out));
    QVERIFY2(run.out.contains(QLatin1StringView("RELAY 1")), qPrintable(run.out));
    // A CR anywhere in stdout would mean a reply's line end was printed along with it.
    QVERIFY2(!run.out.contains(u'\r'), "reply lines are printed without their CR LF");
}

void TestVarnelctl::sendJsonCarriesTheWindowsEvents() {
    const VarnelctlRun run = runVarnelctl({"send", m_host, "$IPCONFIG", "--json", "--wait", "300"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject doc = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonArray exchanges = doc.value(QLatin1StringView("exchanges")).toArray();
    QCOMPARE(exchanges.size(), 1);
    // The command is reported in escaped form, with the \x0D that was added to it.
    QCOMPARE(exchanges.at(0).toObject().value(QLatin1StringView("command")).toString(),
             QStringLiteral("$IPCONFIG\\x0D"));
    // Events are flattened into "event=value" strings, so that one contains check can test a name
    // and its value together.
    QStringList events;
    for (const QJsonValue& reply : exchanges.at(0).toObject().value(QLatin1StringView("replies")).toArray())
        for (const QJsonValue& e : reply.toObject().value(QLatin1StringView("events")).toArray())
            events << e.toObject().value(QLatin1StringView("event")).toString() + u'=' +
                          e.toObject().value(QLatin1StringView("value")).toString();
    QVERIFY2(events.contains(QStringLiteral("didReceiveIPAddress=") + m_host), qPrintable(events.join(u' ')));
    QVERIFY2(events.contains(QStringLiteral("didReceiveSubnetAddress=") + m_sim->state().subnetMask),
             qPrintable(events.join(u' ')));
}

void TestVarnelctl::sendPrintsEachLineAsItArrives_data() {
    QTest::addColumn<bool>("json");
    QTest::newRow("text") << false;
    QTest::newRow("json") << true;
}

void TestVarnelctl::sendPrintsEachLineAsItArrives() {
    QFETCH(bool, json);
    // The reply is on screen long before the quiet time that ends the command has passed, and a run of
    // bytes without a line end arrives in lines as well.
    QStringList args{"send", m_host, "$VERSION", "--wait", "4000"};
    if (json)
        args << "--json";
    QProcess process;
    process.start(QStringLiteral(VARNEL_BINARY_DIR "/cli/varnelctl"), args);
    QVERIFY(process.waitForStarted(5000));
    QByteArray out;
    // The macro evaluates its expression again on each try, so out keeps collecting whatever the
    // child has written so far.
    QTRY_VERIFY_WITH_TIMEOUT((out += process.readAllStandardOutput()).contains("VERSION : 2.1.4"), 3000);
    QCOMPARE(process.state(), QProcess::Running);
    // 200 KiB of bytes with no line end.
    m_sim->sendControlBytes(QByteArray(200 * 1024, 'z'));
    // At least 128 KiB must appear while the child is still running, so unended bytes are printed
    // in pieces rather than held back until a line end.
    QTRY_VERIFY_WITH_TIMEOUT((out += process.readAllStandardOutput()).count('z') >= 128 * 1024, 3000);
    QCOMPARE(process.state(), QProcess::Running);
    // The line end finishes the reply; the child exits once the quiet time has passed.
    m_sim->sendControlBytes("\r\n");
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    out += process.readAllStandardOutput();
    QCOMPARE(out.count('z'), 200 * 1024);
    if (json) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        const QJsonArray replies =
            doc.object().value(QLatin1StringView("exchanges")).toArray().at(0).toObject().value("replies").toArray();
        QCOMPARE(replies.at(0).toObject().value(QLatin1StringView("line")).toString(),
                 QStringLiteral("VERSION : 2.1.4"));
        // 200 KiB in pieces of at most 64 KiB is 64 + 64 + 64 + 8, so four pieces, plus the
        // version line, makes five replies.
        QCOMPARE(replies.size(), 5); // the version, then four pieces of at most 64 KiB
    }
}

void TestVarnelctl::relayChangesAndReportsState() {
    // "close" is sent as $RC with the relay number; relays is indexed from zero, so relay 2 is
    // at(1).
    VarnelctlRun run = runVarnelctl({"relay", m_host, "2", "close"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(m_sim->receivedCommands(), QStringList{"$RC 2"});
    QVERIFY(m_sim->state().relays.at(1));
    QVERIFY2(run.out.contains(QLatin1StringView("RELAY 2")), qPrintable(run.out));

    run = runVarnelctl({"relay", m_host, "2", "open"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!m_sim->state().relays.at(1));
    run = runVarnelctl({"relay", m_host, "2", "status"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(m_sim->receivedCommands().last(), QStringLiteral("$RELAYSTATUS 2"));
}

void TestVarnelctl::inputsPrintsSixteenStates() {
    // Inputs 1 and 16 are set, so the active list is "1 16".
    QVERIFY(m_sim->setInputs(QStringLiteral("1000000000000001")));
    const VarnelctlRun run = runVarnelctl({"inputs", m_host});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QLatin1StringView("inputs 1-16: 1000000000000001")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QLatin1StringView("active: 1 16\n")), qPrintable(run.out));
}

void TestVarnelctl::ipPrintsAddressMaskGateway() {
    const VarnelctlRun run = runVarnelctl({"ip", m_host});
    QCOMPARE(run.exitCode, 0);
    // The labels are padded to one width so that the three values line up.
    QVERIFY2(run.out.contains(QStringLiteral("address  ") + m_host), qPrintable(run.out));
    QVERIFY(run.out.contains(QStringLiteral("mask     ") + m_sim->state().subnetMask));
    QVERIFY(run.out.contains(QStringLiteral("gateway  ") + m_sim->state().gatewayAddress));
}

void TestVarnelctl::comSetThenGetParameters() {
    // The set is checked by the command the gateway received, then read back with a plain com
    // call.
    VarnelctlRun run = runVarnelctl({"com", m_host, "3", "--set", "19200,7,EVEN,2"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(m_sim->receivedCommands(), QStringList{"$COM_SET 3 19200,7,EVEN,2"});
    run = runVarnelctl({"com", m_host, "3"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QLatin1StringView("COM 3: baud 19200, data bits 7, parity EVEN, stop bits 2")),
             qPrintable(run.out));
    // A value the gateway refuses: it answers, but not with the parameters asked for.
    run = runVarnelctl({"com", m_host, "3", "--set", "12345,8,NONE,1"});
    // The gateway answers, but with other parameters, which the test expects to be reported as
    // exit 1.
    QCOMPARE(run.exitCode, 1);
}

void TestVarnelctl::comSendEchoesThroughSerialPort() {
    // The argument is the text \x41B, meaning the bytes A and B. With --hex every byte received
    // back is printed as \xNN, so the echo reads \x41\x42.
    const VarnelctlRun run = runVarnelctl({"com", m_host, "2", "--send", "\\x41B", "--hex", "--listen", "500"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(m_sim->serialReceived(2).right(2), QByteArray("AB"));
    QCOMPARE(run.out.trimmed(), QStringLiteral("\\x41\\x42"));
    // Without --hex, printable bytes that come back are printed as they are.
    const VarnelctlRun ascii = runVarnelctl({"com", m_host, "2", "--send", "hello", "--listen", "500"});
    QCOMPARE(ascii.exitCode, 0);
    QCOMPARE(ascii.out.trimmed(), QStringLiteral("hello"));
}

void TestVarnelctl::refusedConnectionIsExitThree() {
    // Nothing listens on this address.
    const VarnelctlRun run = runVarnelctl({"send", "127.0.0.41", "$VERSION"});
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(QLatin1StringView("127.0.0.41:7500")), qPrintable(run.err));
    QVERIFY2(run.err.contains(QLatin1StringView("refused"), Qt::CaseInsensitive), qPrintable(run.err));
    QCOMPARE(run.err.count(u'\n'), 1);
}

// A second simulator that accepts connections but never answers them. It lives on the stack and
// stops when the test returns.
void TestVarnelctl::unansweredConnectionGivesUpAfterTheTimeout() {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(QStringLiteral("127.0.0.114"));
    config.discoveryEnabled = false;
    config.faults.hangConnections = true;
    GatewaySimulator unanswering(config);
    QString error;
    QVERIFY2(unanswering.start(&error), qPrintable(error));
    // With --connect-timeout 300 the program must give up after 300 ms, well before the 15 s that
    // runVarnelctl allows.
    const VarnelctlRun run = runVarnelctl({"send", "127.0.0.114", "$VERSION", "--connect-timeout", "300"});
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(QLatin1StringView("127.0.0.114:7500: no answer within 300 ms")), qPrintable(run.err));
}

void TestVarnelctl::gatewayThatNeverAnswersFailsTheTest() {
    GatewayFaults faults;
    faults.unansweredCommands = {QStringLiteral("*")}; // read, never answered: no relay status ever arrives
    m_sim->setFaults(faults);
    const VarnelctlRun run = runVarnelctl({"relay", m_host, "1", "status", "--wait", "300"});
    // A command that is never answered fails with exit 1 and says which reply was missing.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QLatin1StringView("no relay status")), qPrintable(run.err));
}

void TestVarnelctl::irConvertPrintsTheEmitCommand_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // Each row gives a code, a port, the expected exit code and the expected stdout; a failing row
    // must print nothing on stdout.
    QTest::newRow("keene, third port") << "K 2601 2328 1194 0230 0230 0230 2000"
                                       << "3" << 0 << "$IREMIT 3 9470,1,2,15A,AD,15,15,15,2000";
    QTest::newRow("global cache with escape") << "sendir,1:1,1,38000,2,1,342,171,21,1617\\x0D"
                                              << "2" << 0 << "$IREMIT 2 9470,2,1,156,AB,15,651";
    // The same kind of code with an upper-case command word is not recognised.
    QTest::newRow("not recognised") << "SENDIR,1:1,1,38000,2,1,342,171,21,1617"
                                    << "1" << 1 << "";
    QTest::newRow("too short") << "0000 0067"
                               << "1" << 1 << "";
    // Input made only of escaped line ends leaves nothing to convert.
    QTest::newRow("only line ends") << "\\x0D\\x0A"
                                    << "1" << 1 << "";
}

void TestVarnelctl::irConvertPrintsTheEmitCommand() {
    QFETCH(QString, code);
    QFETCH(QString, port);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    const VarnelctlRun run = runVarnelctl({"ir", "convert", code, "--port", port});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out.trimmed(), out);
    // A failed conversion is reported as one line on stderr.
    if (exitCode != 0)
        QCOMPARE(run.err.count(u'\n'), 1);
}

void TestVarnelctl::irBatchConvertsAndCounts() {
    // A name with a space; the output is written beside it with "Varnel-C-" in front of the name.
    const QString input = m_dir.filePath(QStringLiteral("Living Room.txt"));
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier run would make
    // it fail.
    QFile::remove(input);
    QVERIFY(QFile::copy(QStringLiteral(VARNEL_TEST_DATA_DIR "/ir/korbit_two_codes.txt"), input));
    const VarnelctlRun run = runVarnelctl({"ir", "batch", input, "--port", "2"});
    QCOMPARE(run.exitCode, 0);
    const QString output = m_dir.filePath(QStringLiteral("Varnel-C-Living Room.txt"));
    QVERIFY2(run.out.contains(QLatin1StringView("2 converted, 0 failed")), qPrintable(run.out));
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Splitting "a\nb\n" on '\n' gives three parts, the last one empty.
    QCOMPARE(lines.size(), 3); // two lines, each ended by a line feed
    QCOMPARE(lines.at(0), QByteArray("Power On: $IREMIT 2 9470,2,1,156,AB,15,651"));
    QVERIFY(lines.at(1).startsWith("$IREMIT 2 "));
}

void TestVarnelctl::irBatchNeverOverwritesItsInput() {
    const QString input = m_dir.filePath(QStringLiteral("codes.txt"));
    QFile::remove(input);
    QVERIFY(QFile::copy(QStringLiteral(VARNEL_TEST_DATA_DIR "/ir/korbit_two_codes.txt"), input));
    QFile original(input);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    // The same file spelled with "/./", so the two paths differ as text. The test expects the
    // program to see that they are one file and refuse with exit 2, leaving the input untouched.
    const QString otherSpelling = m_dir.path() + QStringLiteral("/./codes.txt");
    const VarnelctlRun run = runVarnelctl({"ir", "batch", input, "-o", otherSpelling, "--port", "1"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.err.isEmpty());
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
}

void TestVarnelctl::irBatchStoppedByTextThatIsNotUtf8Fails() {
    const QString input = m_dir.filePath(QStringLiteral("broken.txt"));
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The second line holds a byte that is not valid UTF-8. The test expects the run to stop there
    // with exit 1, with the first line's conversion already written to the output file.
    file.write("Power On: sendir,1:1,1,38000,2,1,342,171,21,1617\nMute \xC3: sendir,1:1,1,38000,2,1,342,171\n");
    file.close();
    const QString output = m_dir.filePath(QStringLiteral("broken-out.txt"));
    const VarnelctlRun run = runVarnelctl({"ir", "batch", input, "-o", output, "--port", "2"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QLatin1StringView("line 2")) && run.err.contains(QLatin1StringView("Lines converted: 1")),
             qPrintable(run.err));
    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("Power On: $IREMIT 2 9470,2,1,156,AB,15,651\n"));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication; the event loop it provides is what the simulator
// and the signal-spy waits run on.
QTEST_GUILESS_MAIN(TestVarnelctl)

namespace {
const QByteArray irLibrary = "Filetype: IR signals file\nVersion: 1\n"
                             "#\nname: Power\ntype: raw\nfrequency: 38000\ndata: 9000 4500 560 560\n"
                             "#\nname: Mute\ntype: parsed\nprotocol: NEC\naddress: 04 00 00 00\ncommand: 09 00 00 00\n";
} // namespace

void TestVarnelctl::irImportExitCodes_data() {
    // Empty means that only irLibrary is passed to the command.
    QTest::addColumn<QByteArray>("second"); // a second file after irLibrary; empty: none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("stderrHas");
    QTest::newRow("all usable") << QByteArray() << 0 << 2 << "";
    // Odd lacks a frequency, which gives exit 1, but the first file's two signals are still
    // printed.
    QTest::newRow("one unusable signal") << QByteArray(
                                                "Filetype: IR signals file\nVersion: 1\n#\nname: Odd\ntype: raw\n")
                                         << 1 << 2 << "'Odd' is not usable: line 4: the entry has no frequency";
    // A second file that is not IR codes gives exit 2, and the first file's two signals are still
    // printed.
    QTest::newRow("a file that is not IR codes") << QByteArray("hello\n") << 2 << 2 << "the file is not a Flipper";
}

void TestVarnelctl::irImportExitCodes() {
    QFETCH(QByteArray, second);
    QFETCH(int, exitCode);
    QFETCH(int, lines);
    QFETCH(QString, stderrHas);
    const QString first = m_dir.filePath(QStringLiteral("first.ir"));
    const QString other = m_dir.filePath(QStringLiteral("second.ir"));
    // Both files are written for every row, the second possibly empty, which truncates what an
    // earlier row left in them.
    for (const auto& [path, bytes] : {std::pair{first, irLibrary}, std::pair{other, second}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QStringList args = {"ir", "import", first, "--port", "2"};
    if (!second.isEmpty())
        args.insert(3, other);
    const VarnelctlRun run = runVarnelctl(args);
    QCOMPARE(run.exitCode, exitCode);
    // Every usable signal is written, whatever else went wrong.
    const QStringList out = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(out.size(), lines);
    // value() returns an empty string for a missing index, so a short output fails the comparison
    // instead of asserting out of range.
    QCOMPARE(out.value(0), QStringLiteral("Power: $IREMIT 2 9470,1,1,156,AB,15,15"));
    QVERIFY2(out.value(1).startsWith(QStringLiteral("Mute: $IREMIT 2 9470,1,1,15A,AD,16,16,16,16,16,41,")),
             qPrintable(out.value(1)));
    QVERIFY2(run.err.contains(stderrHas), qPrintable(run.err));
}

void TestVarnelctl::irImportJsonAndShow() {
    const QString path = m_dir.filePath(QStringLiteral("json.ir"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(irLibrary);
    file.close();
    const QString output = m_dir.filePath(QStringLiteral("codes.json"));
    // With --json and -o, the signals go to the file as a JSON array, one object per signal in
    // file order.
    const VarnelctlRun run = runVarnelctl({"ir", "import", path, "--port", "1", "--json", "-o", output});
    QCOMPARE(run.exitCode, 0);
    QFile json(output);
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QJsonArray array = QJsonDocument::fromJson(json.readAll()).array();
    QCOMPARE(array.size(), 2);
    const QJsonObject mute = array.at(1).toObject();
    QCOMPARE(mute.value("name").toString(), QStringLiteral("Mute"));
    // The line of Mute's name in irLibrary.
    QCOMPARE(mute.value("line").toInt(), 9);
    QCOMPARE(mute.value("kind").toString(), QStringLiteral("parsed"));
    QCOMPARE(mute.value("protocol").toString(), QStringLiteral("NEC"));
    QCOMPARE(mute.value("address").toString(), QStringLiteral("0x4"));
    QCOMPARE(mute.value("command").toString(), QStringLiteral("0x9"));
    QCOMPARE(mute.value("carrier").toInt(), 38400);
    QCOMPARE(mute.value("pairs").toInt(), 34);
    QVERIFY(mute.value("emit").toString().startsWith(QStringLiteral("$IREMIT 1 ")));
    // A signal that converted has a null error field.
    QVERIFY(mute.value("error").isNull());

    const VarnelctlRun show = runVarnelctl({"ir", "show", path, "Power"});
    QCOMPARE(show.exitCode, 0);
    QVERIFY2(show.out.contains(QStringLiteral("durations: 9000 4500 560 560\n")), qPrintable(show.out));
    QVERIFY(show.out.contains(QStringLiteral("pronto: 0000 006D 0000 0002 0156 00AB 0015 0015\n")));
    // Asking show for a name that is not in the file gives exit 1.
    QCOMPARE(runVarnelctl({"ir", "show", path, "Nothing"}).exitCode, 1);
}

#include "tst_varnelctl.moc"
