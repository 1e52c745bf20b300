/*
 * Runs the varnelctl discover command as a child process and checks its exit code and output. The
 * first test has no simulated gateway answering; the second has two simulators on separate
 * loopback addresses. Each test reads the exit code, standard output and standard error from the
 * returned VarnelctlRun.
 */
#include "GatewaySimulator.h"
#include "VarnelctlRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// varnelctl discover inside the test network namespace, where discovery traffic stays on loopback.
class TestVarnelctlDiscover : public QObject {
    Q_OBJECT

private slots:
    void nothingAnswersIsExitOne();
    void listsEveryGatewayFound();
};

void TestVarnelctlDiscover::nothingAnswersIsExitOne() {
    // No simulator is started in this test, so a 300 ms search finds nothing; the command reports
    // that as exit code 1 with a "no gateway" message on standard error.
    const VarnelctlRun run = runVarnelctl({"discover", "--timeout", "300"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QLatin1StringView("no gateway")), qPrintable(run.err));
}

void TestVarnelctlDiscover::listsEveryGatewayFound() {
    GatewaySimulator first(GatewaySimulatorConfig::forAddress(QStringLiteral("127.0.0.42")));
    GatewaySimulator second(GatewaySimulatorConfig::forAddress(QStringLiteral("127.0.0.43")));
    QString error;
    QVERIFY2(first.start(&error), qPrintable(error));
    QVERIFY2(second.start(&error), qPrintable(error));

    const VarnelctlRun table = runVarnelctl({"discover", "--timeout", "800"});
    QCOMPARE(table.exitCode, 0);
    QVERIFY2(table.out.contains(QLatin1StringView("127.0.0.42")) && table.out.contains(QLatin1StringView("127.0.0.43")),
             qPrintable(table.out));
    QVERIFY(table.out.contains(first.state().macAddress));

    // The same search with --json must give an array with one object per simulator, each carrying
    // that gateway's MAC address under "mac".
    const VarnelctlRun json = runVarnelctl({"discover", "--timeout", "800", "--json"});
    QCOMPARE(json.exitCode, 0);
    const QJsonArray list = QJsonDocument::fromJson(json.out.toUtf8()).array();
    QCOMPARE(list.size(), 2);
    QStringList macs;
    for (const QJsonValue& v : list)
        macs << v.toObject().value(QLatin1StringView("mac")).toString();
    QVERIFY(macs.contains(first.state().macAddress));
    QVERIFY(macs.contains(second.state().macAddress));
    QCOMPARE(list.at(0).toObject().value(QLatin1StringView("product")).toString(), QStringLiteral("1.144"));
}

QTEST_GUILESS_MAIN(TestVarnelctlDiscover)
#include "tst_varnelctl_discover.moc"
