#include "GatewaySimulator.h"
#include "VarnelctlRunner.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A gateway's serial port shared as a local serial port by varnelctl, used by Debian's own serial programs
// (Python's serial module, socat) as a maker's set-up program would use it.
class TestVarnelctlBridge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void usageErrors_data();
    void usageErrors();
    void pythonSerialSetsTheLineAndGetsEveryByteBack();
    void unofferedBaudRateIsReportedNotSent();
    void socatPipesAMegabyteThroughAndBack();
    void chosenLinkNameAndCtrlCTidiesUp();
    void gatewayGoingEndsWithExitThree();

private:
    // Starts a bridge and returns the local name it printed first; empty on failure.
    QString startBridge(const QString& host, int com, const QStringList& extra = {});
    // Runs a client program to its end while the simulator keeps being served.
    VarnelctlRun runClient(const QString& program, const QStringList& args, int timeoutMs = 30000);

    // Loopback address the shared simulator serves; the bridge's default link path uses it as a
    // folder name, as the COM3 test compares.
    QString m_host = QStringLiteral("127.0.7.1");
    GatewaySimulator* m_sim = nullptr;
    // Temporary folder handed to every bridge as XDG_RUNTIME_DIR, so default links land inside it
    // and not in the user's real runtime folder.
    QTemporaryDir m_runtime;
    // The bridge process of the current test, if any; cleanup terminates and releases it.
    std::unique_ptr<QProcess> m_bridge;
};

namespace {

// Opens the local port as a maker's program would: set the line, write every byte value, read them back.
const char* const pythonClient = R"(
import sys, serial
port = serial.Serial(sys.argv[1], baudrate=int(sys.argv[2]), bytesize=8, parity='N', stopbits=1, timeout=5)
data = bytes(range(256))
port.write(data)
back = port.read(len(data))
port.close()
if back != data:
    sys.exit('got back %d bytes: %r' % (len(back), back[:32]))
print('ok')
)";

} // namespace

void TestVarnelctlBridge::initTestCase() {
    QVERIFY(m_runtime.isValid());
    // Both clients are run by absolute path, so a missing program stops the whole run here with a
    // clear message instead of as an unexplained client failure later.
    QVERIFY2(QFileInfo::exists(QStringLiteral("/usr/bin/python3")), "python3 is missing (scripts/deps.sh)");
    QVERIFY2(QFileInfo::exists(QStringLiteral("/usr/bin/socat")), "socat is missing (scripts/deps.sh)");
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(m_host);
    // Discovery is turned off on this simulator; every test here reaches it by address.
    config.discoveryEnabled = false;
    // Parented to the test object but deleted explicitly in cleanupTestCase.
    m_sim = new GatewaySimulator(config, this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
}

void TestVarnelctlBridge::cleanupTestCase() {
    delete m_sim;
}

void TestVarnelctlBridge::init() {
    // Each test starts with an empty command log, so the $COM_SET filters below see only that
    // test's commands.
    m_sim->clearReceivedCommands();
}

void TestVarnelctlBridge::cleanup() {
    if (m_bridge) {
        // terminate asks the bridge to stop (SIGTERM on Unix) rather than killing it, which gives
        // it the chance to remove its link; the QTRY_ wait keeps events running until it has
        // exited, before the QProcess is destroyed.
        m_bridge->terminate();
        QTRY_VERIFY_WITH_TIMEOUT(m_bridge->state() == QProcess::NotRunning, 10000);
        m_bridge.reset();
    }
}

QString TestVarnelctlBridge::startBridge(const QString& host, int com, const QStringList& extra) {
    m_bridge = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    m_bridge->setProcessEnvironment(env);
    m_bridge->start(QStringLiteral(VARNEL_BINARY_DIR "/cli/varnelctl"),
                    QStringList{"com", host, QString::number(com), "--bridge"} + extra);
    // An empty result means failure; m_bridge stays set so cleanup still deals with the process.
    if (!m_bridge->waitForStarted(5000))
        return QString();
    // Polls every 20 ms with qWait, which keeps the in-process simulator served, until a whole
    // line is ready, the bridge exits or 15 s pass; in the last two cases readLine gives whatever
    // is buffered, often nothing.
    QDeadlineTimer deadline(15000);
    while (!m_bridge->canReadLine() && m_bridge->state() == QProcess::Running && !deadline.hasExpired())
        QTest::qWait(20);
    return QString::fromUtf8(m_bridge->readLine()).trimmed();
}

VarnelctlRun TestVarnelctlBridge::runClient(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess process;
    // Waiting on the spy runs an event loop, unlike waitForFinished, so the simulator in this
    // process keeps answering while the client talks to the bridge.
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(program, args);
    VarnelctlRun run;
    // If the client does not start within 5 s or finish within timeoutMs, it is killed and only
    // err is filled in, which the callers print on failure.
    if (!process.waitForStarted(5000) || !finished.wait(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        run.err = program + QStringLiteral(" did not finish");
        return run;
    }
    // A crashed client reports -1, since Qt's exit code means nothing after a crash.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Each row is a command line varnelctl must reject, paired with a piece of the message it must
// print.
void TestVarnelctlBridge::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("link without bridge") << QStringList{"com", m_host, "1", "--link", "/tmp/x"} << "--link only";
    QTest::newRow("bridge with send") << QStringList{"com", m_host, "1", "--bridge", "--send", "x"}
                                      << "cannot be combined with --send";
    // Neither a host name nor a text like "../../etc" yields a default link name, so both must ask
    // for --link.
    QTest::newRow("host name gives no local name")
        << QStringList{"com", "gateway.example", "1", "--bridge"} << "choose one with --link";
    QTest::newRow("address that climbs out of the folder")
        << QStringList{"com", "../../etc", "1", "--bridge"} << "choose one with --link";
}

void TestVarnelctlBridge::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const VarnelctlRun run = runVarnelctl(args);
    // Exit code 2 marks a usage error, as the check tests also expect.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

void TestVarnelctlBridge::pythonSerialSetsTheLineAndGetsEveryByteBack() {
    const QString link = startBridge(m_host, 3);
    QCOMPARE(link, m_runtime.filePath(QStringLiteral("varnel-c/127.0.7.1/COM3")));
    QVERIFY(QFileInfo(link).isSymLink());

    const VarnelctlRun first = runClient(QStringLiteral("/usr/bin/python3"), {"-c", pythonClient, link, "19200"});
    QVERIFY2(first.exitCode == 0, qPrintable(first.err));
    const ComParameters expected{QStringLiteral("19200"), QStringLiteral("8"), QStringLiteral("NONE"),
                                 QStringLiteral("1")};
    // COM 3 is comPorts[2], the ports being counted from zero here; QTRY_ retries because the
    // setting can reach the simulator after the client has exited.
    QTRY_COMPARE(m_sim->state().comPorts[2], expected);

    // Closed and opened again with the same line: the bytes still pass and nothing more is asked.
    const VarnelctlRun again = runClient(QStringLiteral("/usr/bin/python3"), {"-c", pythonClient, link, "19200"});
    QVERIFY2(again.exitCode == 0, qPrintable(again.err));
    // A short pause lets any late second $COM_SET arrive before counting; exactly one proves the
    // reopen with the same line sent nothing new.
    QTest::qWait(200);
    QCOMPARE(m_sim->receivedCommands().filter(QStringLiteral("$COM_SET")),
             QStringList{QStringLiteral("$COM_SET 3 19200,8,NONE,1")});
}

void TestVarnelctlBridge::unofferedBaudRateIsReportedNotSent() {
    const QString link = startBridge(m_host, 4);
    QVERIFY(!link.isEmpty());
    const VarnelctlRun run = runClient(QStringLiteral("/usr/bin/python3"), {"-c", pythonClient, link, "230400"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QByteArray notes;
    // Each readAllStandardError call drains what it read, so the output is accumulated across
    // retries until the note appears.
    QTRY_VERIFY(
        (notes += m_bridge->readAllStandardError()).contains("230400 baud is not offered by the gateway; not sent"));
    // An unoffered rate is only reported: no $COM_SET reaches the gateway at all.
    QVERIFY(m_sim->receivedCommands().filter(QStringLiteral("$COM_SET")).isEmpty());
}

void TestVarnelctlBridge::socatPipesAMegabyteThroughAndBack() {
    const QString link = startBridge(m_host, 2);
    QVERIFY(!link.isEmpty());
    QByteArray data(1024 * 1024, Qt::Uninitialized);
    // Fixed seed 27 gives the same megabyte every run, so a failure can be repeated.
    QRandomGenerator random(27);
    for (char& byte : data)
        byte = char(random.bounded(256));
    QTemporaryDir work;
    QFile in(work.filePath(QStringLiteral("in.bin")));
    QVERIFY(in.open(QIODevice::WriteOnly));
    in.write(data);
    in.close();
    const QString out = work.filePath(QStringLiteral("out.bin"));
    // socat stops 3 s after the file is sent, which leaves the echo of its last bytes time to come back.
    const VarnelctlRun run = runClient(
        QStringLiteral("/bin/sh"),
        {"-c", QStringLiteral("socat -t 3 -b 4096 STDIO '%1',raw,echo=0 < '%2' > '%3'").arg(link, in.fileName(), out)},
        60000);
    // The shell's exit code is socat's, as socat is its last command.
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QFile back(out);
    QVERIFY(back.open(QIODevice::ReadOnly));
    const QByteArray received = back.readAll();
    // Sizes are compared first so a short echo fails with the two sizes shown rather than only a
    // content mismatch.
    QCOMPARE(received.size(), data.size());
    QVERIFY(received == data);
}

void TestVarnelctlBridge::chosenLinkNameAndCtrlCTidiesUp() {
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("projector"));
    const QString link = startBridge(m_host, 5, {"--link", chosen});
    QCOMPARE(link, chosen);
    QVERIFY(QFileInfo(link).isSymLink());
    // The link points at a device node under /dev, the local serial port the bridge made.
    QVERIFY(QFileInfo(link).symLinkTarget().startsWith(QLatin1StringView("/dev/")));
    // Terminating the bridge here takes the place of Ctrl-C; a zero exit code and the vanished
    // link show it tidied up.
    m_bridge->terminate();
    QTRY_VERIFY_WITH_TIMEOUT(m_bridge->state() == QProcess::NotRunning, 10000);
    QCOMPARE(m_bridge->exitCode(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());

    // Something that is not a link is never replaced.
    QFile occupied(chosen);
    QVERIFY(occupied.open(QIODevice::WriteOnly));
    occupied.close();
    // A plain file already sits at the chosen path, so the bridge must exit 1 and leave that file
    // in place.
    const VarnelctlRun refused = runVarnelctl({"com", m_host, "5", "--bridge", "--link", chosen});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(QLatin1StringView("is not a link")), qPrintable(refused.err));
    QVERIFY(QFileInfo(chosen).isFile());
}

void TestVarnelctlBridge::gatewayGoingEndsWithExitThree() {
    const QString host = QStringLiteral("127.0.7.2");
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(host);
    config.discoveryEnabled = false;
    auto sim = std::make_unique<GatewaySimulator>(config);
    QString error;
    QVERIFY2(sim->start(&error), qPrintable(error));
    const QString link = startBridge(host, 1);
    QVERIFY(!link.isEmpty());
    sim.reset();
    QTRY_VERIFY_WITH_TIMEOUT(m_bridge->state() == QProcess::NotRunning, 10000);
    QCOMPARE(m_bridge->exitCode(), 3);
    QVERIFY(m_bridge->readAllStandardError().contains("lost the connection to 127.0.7.2:7500"));
    QVERIFY(!QFileInfo(link).isSymLink());
}

QTEST_GUILESS_MAIN(TestVarnelctlBridge)
#include "tst_varnelctl_bridge.moc"
