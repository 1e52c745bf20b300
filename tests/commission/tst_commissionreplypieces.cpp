#include "CommissionTestSupport.h"
#include "GatewaySimulator.h"
#include "commission/CommissionEventTransport.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/KVVarnelSocketManager.h"

#include <QTest>

// In the window, a reply the gateway leaves without its line end reaches the check after a quiet second
// as a piece. The check keeps it among the replies, but it answers nothing: the rest of the line may
// still be coming, and a piece must not pass for the answer looked for.
class TestCommissionReplyPieces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pieceIsKeptButAnswersNothing_data();
    void pieceIsKeptButAnswersNothing();

private:
    const QString m_host = QStringLiteral("127.0.2.10");
    GatewaySimulator* m_sim = nullptr;
};

void TestCommissionReplyPieces::initTestCase() {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(m_host);
    config.discoveryEnabled = false;
    m_sim = new GatewaySimulator(config, this);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
}

void TestCommissionReplyPieces::pieceIsKeptButAnswersNothing_data() {
    QTest::addColumn<bool>("omitLineEnd");
    QTest::addColumn<bool>("passes");
    QTest::newRow("line ends with CR LF") << false << true;
    QTest::newRow("line end never comes") << true << false;
}

void TestCommissionReplyPieces::pieceIsKeptButAnswersNothing() {
    QFETCH(bool, omitLineEnd);
    QFETCH(bool, passes);
    GatewayFaults faults;
    faults.omitLineEnd = omitLineEnd;
    m_sim->setFaults(faults);

    KVVarnelSocketManager link;
    bool connected = false;
    NotificationCenter::defaultCenter().addObserver(
        this, EventNames::connectionStatusDidChange,
        [&connected](const Notification& n) { connected = n.object == QString(ConnectionStatus::connected); });
    link.connectMainSocketWithIP(m_host, 7500);
    QTRY_VERIFY_WITH_TIMEOUT(connected, 10000);
    NotificationCenter::defaultCenter().removeObserver(this);

    CommissionEventTransport transport(
        m_host, [&link] { return &link; }, [](int) { return nullptr; });
    CommissionPlan plan;
    plan.discovery = false;
    // Long enough for the quiet second that delivers the piece.
    plan.commandTimeoutMs = KVVarnelSocketManager::incompleteLineDelayMs + 1500;
    CommissionRunner runner(&transport, plan);
    // The first check (the version) shows the rule; the rest would only repeat it.
    connect(&runner, &CommissionRunner::checkFinished, &runner, [&runner] { runner.cancel(); });
    QSignalSpy finished(&runner, &CommissionRunner::finished);
    runner.start();
    QVERIFY(finished.wait(20000));

    const CommissionCheck& version = runner.checks().constFirst();
    QCOMPARE(version.kind, CheckKind::Version);
    QVERIFY2(version.result == (passes ? CheckResult::Passed : CheckResult::Failed),
             qPrintable(describe(runner.checks())));
    QVERIFY(!version.replies.isEmpty());
    QVERIFY(version.replies.constFirst().contains(m_sim->state().version));
}

QTEST_GUILESS_MAIN(TestCommissionReplyPieces)
#include "tst_commissionreplypieces.moc"
