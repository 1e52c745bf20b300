#include "GatewayCommandTable.h"
#include "GatewaySimulator.h"
#include "SimulatorFaultCases.h"
#include "VarnelctlRunner.h"
#include "link/HexCode.h"

#include <QTest>

// varnelctl send against a gateway that misbehaves in each of the ways the simulator can: every fault
// ends with a message that says what happened, and every line that arrived before it is printed.
class TestVarnelctlFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sendUnderFault_data();
    void sendUnderFault();

private:
    QString m_host = QStringLiteral("127.0.0.180");
    GatewaySimulator* m_sim = nullptr;
};

void TestVarnelctlFaults::initTestCase() {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(m_host);
    config.discoveryEnabled = false;
    m_sim = new GatewaySimulator(config, this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
}

void TestVarnelctlFaults::cleanupTestCase() {
    delete m_sim;
}

void TestVarnelctlFaults::sendUnderFault_data() {
    QTest::addColumn<GatewayFaults>("faults");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("stdoutLines");
    QTest::addColumn<QStringList>("stderrParts"); // each must appear; none at all when empty

    const GatewayState state = GatewaySimulatorConfig::forAddress(m_host).state;
    const QStringList ipconfig = GatewayCommandTable::respond(state, "$IPCONFIG").lines;
    const QString version = GatewayCommandTable::respond(state, "$VERSION").lines.first();
    const QString endpoint = m_host + QStringLiteral(":7500");
    const QString closed = endpoint + QStringLiteral(" closed the connection");

    const SimulatorFaultCases fault;

    QTest::newRow("refused") << fault.refused << "$VERSION" << 3 << QStringList()
                             << QStringList{"cannot connect to " + endpoint, "refused"};
    QTest::newRow("hanging connect") << fault.hanging << "$VERSION" << 3 << QStringList()
                                     << QStringList{"cannot connect to " + endpoint, "no answer within 600 ms"};
    QTest::newRow("closed after two lines")
        << fault.closedAfterTwoLines << "$IPCONFIG" << 3 << ipconfig.mid(0, 2) << QStringList{closed};
    // The half line is printed as it came, and flagged as no whole reply.
    QTest::newRow("reset in the middle of a line")
        << fault.resetAfterTwoLines << "$IPCONFIG" << 3
        << (ipconfig.mid(0, 2) << ipconfig[2].left(ipconfig[2].size() / 2))
        << QStringList{closed, endpoint + ": 1 reply line(s) ended without CR LF"};
    QTest::newRow("drip one byte at a time") << fault.drip << "$IPCONFIG" << 0 << ipconfig << QStringList();
    // Each reply is printed once the gateway has gone quiet, instead of never.
    QTest::newRow("no line end") << fault.noLineEnd << "$VERSION" << 0 << QStringList{version}
                                 << QStringList{endpoint + ": 1 reply line(s) ended without CR LF"};
    QTest::newRow("invalid UTF-8") << fault.invalidUtf8 << "$VERSION" << 0
                                   << QStringList{"(not UTF-8) " +
                                                  HexByteString::escapedHexString(version.toLatin1() + "\x80\xFF\r\n")}
                                   << QStringList();
    QTest::newRow("coalesced lines") << fault.coalesced << "$IPCONFIG" << 0 << ipconfig << QStringList();
}

void TestVarnelctlFaults::sendUnderFault() {
    QFETCH(GatewayFaults, faults);
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QStringList, stdoutLines);
    QFETCH(QStringList, stderrParts);
    m_sim->setFaults(faults);
    // A drip takes a few milliseconds a byte; the quiet time must not end a reply part-way.
    const VarnelctlRun run = runVarnelctl(
        {"send", m_host, command, "--wait", "1500", "--connect-timeout", faults.hangConnections ? "600" : "3000"});
    m_sim->setFaults({});

    QCOMPARE(run.exitCode, exitCode);
    QStringList printed = run.out.split(u'\n');
    QCOMPARE(printed.takeLast(), QString()); // every line ends
    QCOMPARE(printed, stdoutLines);
    if (stderrParts.isEmpty())
        QCOMPARE(run.err, QString());
    for (const QString& part : stderrParts)
        QVERIFY2(run.err.contains(part), qPrintable(run.err));
    // One line per message, each naming the program.
    for (const QString& line : run.err.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(line.startsWith(QLatin1String("varnelctl: ")), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestVarnelctlFaults)
#include "tst_varnelctl_faults.moc"
