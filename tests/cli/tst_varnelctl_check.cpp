#include "GatewaySimulator.h"
#include "VarnelctlRunner.h"
#include "platform/ProcessControl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// varnelctl check end to end against a simulated gateway on its own loopback address.
class TestVarnelctlCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void badValueIsAUsageErrorBeforeAnythingIsSent_data();
    void badValueIsAUsageErrorBeforeAnythingIsSent();
    void fullRunPrintsALinePerCheckAndWritesJson();
    void failedCheckIsExitOne();
    void gatewayGoneBeforeTheEndIsExitThree();
    void silentRelaySwitchPasses();
    void unreachableGatewayIsExitThree();
    void pdfReportWithoutDisplay_data();
    void pdfReportWithoutDisplay();
    void htmlReportEscapesNames();
    void interruptPutsTheRelayBack();

private:
    const QString m_host = QStringLiteral("127.0.0.155");
    GatewaySimulator* m_sim = nullptr;
    // Snapshot taken right after the simulator starts; init restores it, and several tests compare
    // the final relays with it.
    GatewayState m_initialState;
    QTemporaryDir m_dir;
};

namespace {
// A Pronto IR code used wherever a valid --ir value is needed.
const QString pronto = QStringLiteral("0000 006D 0000 0002 0156 00AB 0015 0651");

// Sets 2000 ms for both the reply wait and the loopback wait, kept short so a failing or silent
// step does not stretch a test.
QStringList quickLimits() {
    return {"--timeout", "2000", "--loopback-timeout", "2000"};
}
} // namespace

void TestVarnelctlCheck::initTestCase() {
    m_sim = new GatewaySimulator(GatewaySimulatorConfig::forAddress(m_host), this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
    m_initialState = m_sim->state();
}

void TestVarnelctlCheck::init() {
    // Clears faults a previous test injected, restores relays and COM settings it changed, and
    // empties the command log.
    m_sim->setFaults({});
    m_sim->setState(m_initialState);
    m_sim->clearReceivedCommands();
}

// Each row gives one bad option value and the exact message varnelctl must print for it.
void TestVarnelctlCheck::badValueIsAUsageErrorBeforeAnythingIsSent_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    QTest::newRow("relay out of range") << QStringList{"--relays", "1,9"} << "relay 9 is outside 1 to 8";
    QTest::newRow("relay not a number") << QStringList{"--relays", "one"} << "'one' is not a relay number";
    QTest::newRow("loopback port out of range")
        << QStringList{"--com-loopback", "2,7"} << "COM port 7 is outside 1 to 6";
    QTest::newRow("setting port out of range")
        << QStringList{"--com-set", "0=9600,8,NONE,1"} << "COM port 0 is outside 1 to 6";
    QTest::newRow("setting with three values")
        << QStringList{"--com-set", "3=9600,8,NONE"} << "'9600,8,NONE' is not four serial values";
    QTest::newRow("unknown baud rate") << QStringList{"--com-set", "3=9601,8,NONE,1"} << "'9601' is not a baud rate";
    // A second --com-set for the same port is rejected rather than letting one override the other.
    QTest::newRow("same port set twice") << QStringList{"--com-set", "3=9600,8,NONE,1", "--com-set", "3=300,8,NONE,1"}
                                         << "COM port 3 is given two settings";
    QTest::newRow("IR port out of range") << QStringList{"--ir", "9=" + pronto} << "IR port 9 is outside 1 to 8";
    QTest::newRow("IR code that does not convert")
        << QStringList{"--ir", "2=sendir,nonsense"} << "the IR code for port 2 cannot be converted: 'sendir,nonsense'";
    QTest::newRow("report of unknown type") << QStringList{"--report", "out.txt"} << "report 'out.txt' must end in";
}

void TestVarnelctlCheck::badValueIsAUsageErrorBeforeAnythingIsSent() {
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    const VarnelctlRun run = runVarnelctl(QStringList{"check", m_host} + options);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Exactly one line on stderr: the message, with nothing else before or after it.
    QCOMPARE(run.err.count(u'\n'), 1);
    // No control connection and no logged command prove the values are checked before the gateway
    // is contacted.
    QCOMPARE(m_sim->controlClientCount(), 0);
    QVERIFY(m_sim->receivedCommands().isEmpty());
}

void TestVarnelctlCheck::fullRunPrintsALinePerCheckAndWritesJson() {
    const QString report = m_dir.filePath("full.json");
    const VarnelctlRun run =
        runVarnelctl(QStringList{"check", m_host, "--relays", "1,3", "--com-loopback", "2,5", "--com-set",
                                 "3=19200,8,NONE,1", "--ir", "4=" + pronto, "--discovery-timeout", "5000", "--report",
                                 report, "--installer", "Ann", "--site", "Depot"} +
                         quickLimits(),
                     60000);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // The printed lines must follow this order exactly: fixed checks, one parameters line per COM
    // port 1 to 6, then settings, loopbacks, relays and IR.
    const QStringList titles{
        "Version",          "IP configuration", "Discovery identity", "Inputs",           "COM 1 parameters",
        "COM 2 parameters", "COM 3 parameters", "COM 4 parameters",   "COM 5 parameters", "COM 6 parameters",
        "COM 3 setting",    "COM 2 loopback",   "COM 5 loopback",     "Relay 1",          "Relay 3",
        "IR port 4"};
    QCOMPARE(lines.size(), titles.size() + 2); // and the overall result, and the report's place
    for (int i = 0; i < titles.size(); ++i) {
        QVERIFY2(lines.at(i).startsWith(titles.at(i) + u' '), qPrintable(lines.at(i)));
        // IR checks can at best be Not verifiable; every other line must read Passed.
        const char* expected = titles.at(i).startsWith(QLatin1StringView("IR")) ? "Not verifiable" : "Passed";
        QVERIFY2(lines.at(i).contains(QLatin1StringView(expected)), qPrintable(lines.at(i)));
    }
    // With 16 titles, lines[16] is the overall result and lines[17] the report's place.
    QVERIFY(lines.at(titles.size()).startsWith(QLatin1StringView("Overall result: Passed")));

    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject doc = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(doc.value("summary").toObject().value("result").toString(), QStringLiteral("passed"));
    QCOMPARE(doc.value("installer").toString(), QStringLiteral("Ann"));
    QCOMPARE(doc.value("gateway").toObject().value("macAddress").toString(), m_initialState.macAddress);
    // The JSON report holds one entry per check line printed.
    QCOMPARE(doc.value("checks").toArray().size(), titles.size());
    // Relays end as they began, so the check puts back every relay it switched.
    QCOMPARE(m_sim->state().relays, m_initialState.relays);
}

void TestVarnelctlCheck::failedCheckIsExitOne() {
    GatewayFaults faults;
    // Relay 3 is stuck: it reads OPEN after being closed, so it fails, relay 1 still passes and
    // the exit code is 1.
    faults.stuckRelays = {3};
    m_sim->setFaults(faults);
    const VarnelctlRun run =
        runVarnelctl(QStringList{"check", m_host, "--relays", "1,3", "--no-discovery"} + quickLimits(), 60000);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains(QRegularExpression("Relay 3 +Failed +Read OPEN after closing")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QRegularExpression("Relay 1 +Passed")), qPrintable(run.out));
}

void TestVarnelctlCheck::gatewayGoneBeforeTheEndIsExitThree() {
    // The connection closes once the IP configuration is answered: the checks after it are never run.
    GatewayFaults faults;
    faults.closeAfterLines = 6; // the version line and the five of the IP configuration
    m_sim->setFaults(faults);
    const VarnelctlRun run = runVarnelctl(QStringList{"check", m_host, "--no-discovery"} + quickLimits(), 60000);
    // A lost connection gives 3 even though earlier lines passed; checks not reached print Not
    // run, and the overall result cannot be Passed.
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.out.contains(QRegularExpression("IP configuration +Passed")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QRegularExpression("COM 6 parameters +Not run")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QLatin1StringView("Overall result: ")), qPrintable(run.out));
    QVERIFY2(!run.out.contains(QLatin1StringView("Overall result: Passed")), qPrintable(run.out));
}

void TestVarnelctlCheck::silentRelaySwitchPasses() {
    // A gateway that switches its relays without a word: only the states read back count.
    GatewayFaults faults;
    faults.silentRelaySwitch = true;
    m_sim->setFaults(faults);
    GatewayState state = m_initialState;
    // relays[1] is relay 2, counting from zero, so relay 2 starts closed and relay 1 open.
    state.relays[1] = true;
    m_sim->setState(state);
    const VarnelctlRun run =
        runVarnelctl(QStringList{"check", m_host, "--relays", "1,2", "--no-discovery"} + quickLimits(), 60000);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QVERIFY2(run.out.contains(QRegularExpression("Relay 1 +Passed")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QRegularExpression("Relay 2 +Passed")), qPrintable(run.out));
    QCOMPARE(m_sim->state().relays, state.relays);
    // No switch was waited out as unanswered: nothing was sent to learn whether the gateway still answers.
    const QStringList sent = m_sim->receivedCommands();
    // Everything from the first relay status on must be exactly this: each relay is read, closed,
    // read, opened, read, and relay 2, found closed, gets a last $RC 2 and read so it ends as
    // found, with no extra command anywhere.
    const QStringList relayPart = sent.mid(sent.indexOf(QStringLiteral("$RELAYSTATUS 1")));
    QCOMPARE(relayPart,
             (QStringList{"$RELAYSTATUS 1", "$RC 1", "$RELAYSTATUS 1", "$RO 1", "$RELAYSTATUS 1", "$RELAYSTATUS 2",
                          "$RC 2", "$RELAYSTATUS 2", "$RO 2", "$RELAYSTATUS 2", "$RC 2", "$RELAYSTATUS 2"}));
}

void TestVarnelctlCheck::unreachableGatewayIsExitThree() {
    const VarnelctlRun run = runVarnelctl({"check", "127.0.0.156", "--relays", "1"});
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(QLatin1StringView("127.0.0.156:7500")), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

// Rows put global options before the command, in both the separate and the "=" form, to check the
// platform choice finds the command wherever it stands.
void TestVarnelctlCheck::pdfReportWithoutDisplay_data() {
    QTest::addColumn<QStringList>("globalOptions");
    QTest::newRow("command first") << QStringList{};
    QTest::newRow("after --log FILE") << QStringList{"--log", m_dir.filePath("run.vlog")};
    QTest::newRow("after --log=FILE") << QStringList{"--log=" + m_dir.filePath("run2.vlog")};
}

void TestVarnelctlCheck::pdfReportWithoutDisplay() {
    QFETCH(QStringList, globalOptions);
    // The program picks the offscreen platform itself when nobody chose one, wherever the command stands.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these three removed, no platform is chosen and no display is available to the child.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    // The upper-case .PDF extension must still be taken as a PDF report.
    const QString report = m_dir.filePath("report.PDF");
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral(VARNEL_BINARY_DIR "/cli/varnelctl"),
                  globalOptions +
                      QStringList{"check", m_host, "--no-discovery", "--report", report, "--site", "Depot"} +
                      quickLimits());
    // Waiting on the spy runs an event loop, so the simulator in this process keeps answering.
    QVERIFY(finished.wait(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
#ifdef Q_OS_WIN
    // poppler's pdfinfo reads the PDF back; it is not part of Windows (the report is still made above).
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler's pdfinfo is not installed");
#endif
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {report});
    QVERIFY2(info.waitForFinished(30000), "pdfinfo (poppler-utils, installed by scripts/deps.sh) did not run");
    // pdfinfo prints the page size; the report must be A4.
    QVERIFY2(info.readAllStandardOutput().contains("(A4)"), "not an A4 PDF");
}

void TestVarnelctlCheck::htmlReportEscapesNames() {
    const QString report = m_dir.filePath("report.html");
    const VarnelctlRun run = runVarnelctl(QStringList{"check", m_host, "--no-discovery", "--report", report,
                                                      "--installer", "<b>Ann</b>", "--site", "R&D"} +
                                          quickLimits());
    QCOMPARE(run.exitCode, 0);
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    // The installer's markup and the site's ampersand must appear escaped, and the raw tag never.
    QVERIFY(html.contains("&lt;b&gt;Ann&lt;/b&gt;"));
    QVERIFY(html.contains("R&amp;D"));
    QVERIFY(!html.contains("<b>Ann"));
}

void TestVarnelctlCheck::interruptPutsTheRelayBack() {
    // Skipped where ProcessControl cannot interrupt a single process.
    if (!ProcessControl::canInterrupt())
        QSKIP("Ctrl-C cannot be sent to one process on this system");
    QProcess process;
    QSignalSpy finished(&process, &QProcess::finished);
    // Ctrl-C arrives just as relay 2 has been told to close.
    connect(m_sim, &GatewaySimulator::commandReceived, &process, [&process](const QString& command) {
        if (command == QLatin1StringView("$RC 2"))
            ProcessControl::interrupt(process.processId());
    });
    process.start(QStringLiteral(VARNEL_BINARY_DIR "/cli/varnelctl"),
                  QStringList{"check", m_host, "--relays", "2", "--no-discovery"} + quickLimits());
    QVERIFY(finished.wait(60000));
    // An interrupted check exits with 130, sends $RO 2 so relay 2 ends open as found, and reports
    // the relay as cancelled.
    QCOMPARE(process.exitCode(), 130);
    QCOMPARE(m_sim->state().relays, m_initialState.relays);
    QVERIFY(m_sim->receivedCommands().contains(QStringLiteral("$RO 2")));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(out.contains(QRegularExpression("Relay 2 +Not run +Cancelled. Left OPEN, as found")), qPrintable(out));
}

QTEST_GUILESS_MAIN(TestVarnelctlCheck)
#include "tst_varnelctl_check.moc"
