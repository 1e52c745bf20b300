#include "GatewaySimulator.h"
#include "LoopbackInterface.h"
#include "discovery/KVVarnelFindManager.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"

#include <QPointer>
#include <QProcess>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

// Discovery against simulated gateways inside the test's own network namespace (lo up, multicast routed to
// lo). Each gateway runs on its own loopback address with ephemeral TCP ports; only discovery matters here.
class TestKVVarnelFindManager : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void findsOneGatewayWithItsIdentity();
    void keepsRecordsInFoundOrderAcrossSearches();
    void sameGatewayAnsweringTwiceGivesOneRecordAndTwoEvents();
    void findsTheSimulatorProgram();
    void silentGatewayIsNotAnsweringAfterThreeSearches();
    void repeatingSearchFindsLaterGatewaysAndTakesNewProbes();

private:
    std::unique_ptr<GatewaySimulator> startGateway(const QString& address,
                                                   const std::function<void(GatewaySimulatorConfig&)>& adjust = {});

    int m_events = 0;
};

void TestKVVarnelFindManager::init() {
    m_events = 0;
    NotificationCenter::defaultCenter().addObserver(this, EventNames::didFindVarnelC,
                                                    [this](const Notification&) { ++m_events; });
}

void TestKVVarnelFindManager::cleanup() {
    NotificationCenter::defaultCenter().removeObserver(this);
}

std::unique_ptr<GatewaySimulator>
TestKVVarnelFindManager::startGateway(const QString& address,
                                      const std::function<void(GatewaySimulatorConfig&)>& adjust) {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(address);
    config.basePort = 0;
    if (adjust)
        adjust(config);
    auto gateway = std::make_unique<GatewaySimulator>(config);
    QString error;
    if (!gateway->start(&error))
        qWarning() << "gateway on" << address << "did not start:" << error;
    return gateway;
}

void TestKVVarnelFindManager::findsOneGatewayWithItsIdentity() {
    const auto gateway = startGateway(QStringLiteral("127.0.0.2"), [](GatewaySimulatorConfig& c) {
        c.state.subnetMask = QStringLiteral("255.255.255.0");
    });
    QVERIFY(gateway->isRunning());
    // Neither of these may be listed: another product, and a gateway that does not answer discovery.
    const auto otherProduct = startGateway(
        QStringLiteral("127.0.0.3"), [](GatewaySimulatorConfig& c) { c.state.productID = QStringLiteral("1.145"); });
    const auto silent =
        startGateway(QStringLiteral("127.0.0.4"), [](GatewaySimulatorConfig& c) { c.discoveryEnabled = false; });
    QVERIFY(otherProduct->isRunning() && silent->isRunning());

    KVVarnelFindManager manager;
    manager.startVarnelDiscovery();
    QTRY_COMPARE(manager.varnelCSet().size(), 1);
    const KVVarnelC& found = manager.varnelCSet().first();
    QCOMPARE(found.productID(), QStringLiteral("1.144"));
    QCOMPARE(found.macAddress(), QStringLiteral("02:00:7f:00:00:02"));
    QCOMPARE(found.ipAddress(), QStringLiteral("127.0.0.2"));
    QCOMPARE(found.subnetAddress(), QStringLiteral("255.255.255.0"));
    // The other product has answered too; a late duplicate of the accepted reply would show here.
    QTRY_COMPARE(otherProduct->discoveryRepliesSent(), 1);
    QTest::qWait(100);
    QCOMPARE(m_events, 1);
    QCOMPARE(manager.varnelCSet().size(), 1);
    QCOMPARE(gateway->discoveryRepliesSent(), 1);
    QCOMPARE(silent->discoveryRepliesSent(), 0);
}

void TestKVVarnelFindManager::keepsRecordsInFoundOrderAcrossSearches() {
    // The later address is found first, so the order cannot come from sorting.
    const auto later = startGateway(QStringLiteral("127.0.0.6"));
    KVVarnelFindManager manager;
    manager.startVarnelDiscovery();
    QTRY_COMPARE(manager.varnelCSet().size(), 1);
    const QPointer<QUdpSocket> firstReceiveSocket = manager.receiveSocket();

    const auto earlier = startGateway(QStringLiteral("127.0.0.5"));
    manager.startVarnelDiscovery();
    QVERIFY(!firstReceiveSocket || firstReceiveSocket->state() == QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(manager.varnelCSet().size(), 2);
    QTRY_COMPARE(m_events, 3);
    QCOMPARE(manager.varnelCSet()[0].ipAddress(), QStringLiteral("127.0.0.6"));
    QCOMPARE(manager.varnelCSet()[1].ipAddress(), QStringLiteral("127.0.0.5"));
    QCOMPARE(manager.varnelCSet()[1].macAddress(), QStringLiteral("02:00:7f:00:00:05"));

    // A gateway that has gone silent stays listed.
    later->stop();
    manager.startVarnelDiscovery();
    QTRY_COMPARE(m_events, 4);
    QCOMPARE(manager.varnelCSet().size(), 2);
    QCOMPARE(manager.varnelCSet()[0].ipAddress(), QStringLiteral("127.0.0.6"));
}

void TestKVVarnelFindManager::sameGatewayAnsweringTwiceGivesOneRecordAndTwoEvents() {
    const auto gateway = startGateway(QStringLiteral("127.0.0.7"));
    KVVarnelFindManager manager;
    manager.startVarnelDiscovery();
    QTRY_COMPARE(m_events, 1);
    // The gateway changes its address, then hears the probe again: the record first found is kept.
    GatewayState state = gateway->state();
    state.ipAddress = QStringLiteral("127.0.0.17");
    gateway->setState(state);
    manager.sendSocket()->writeDatagram(KVVarnelFindManager::probeDatagram(), KVVarnelFindManager::groupAddress(),
                                        KVVarnelFindManager::probePort);
    QTRY_COMPARE(m_events, 2);
    QCOMPARE(gateway->discoveryRepliesSent(), 2);
    QCOMPARE(manager.varnelCSet().size(), 1);
    QCOMPARE(manager.varnelCSet().first().ipAddress(), QStringLiteral("127.0.0.7"));
}

void TestKVVarnelFindManager::findsTheSimulatorProgram() {
    QProcess sim;
    sim.setProgram(QStringLiteral(VARNEL_BINARY_DIR "/sim/varnel-sim"));
    sim.setArguments({QStringLiteral("--address"), QStringLiteral("127.0.0.8"), QStringLiteral("--port"),
                      QStringLiteral("0"), QStringLiteral("--mac"), QStringLiteral("00:1A:2B:3C:4D:5E")});
    sim.start();
    QVERIFY(sim.waitForStarted());
    QByteArray output;
    QTRY_VERIFY((output += sim.readAllStandardOutput()).contains("answering discovery"));

    KVVarnelFindManager manager;
    manager.startVarnelDiscovery();
    QTRY_COMPARE(manager.varnelCSet().size(), 1);
    QCOMPARE(manager.varnelCSet().first().macAddress(), QStringLiteral("00:1a:2b:3c:4d:5e"));
    QCOMPARE(manager.varnelCSet().first().ipAddress(), QStringLiteral("127.0.0.8"));

#ifdef Q_OS_WIN
    // terminate() posts WM_CLOSE, which a console program never sees: on Windows it can only be killed.
    sim.kill();
    QVERIFY(sim.waitForFinished());
#else
    sim.terminate();
    QVERIFY(sim.waitForFinished());
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
#endif
}

void TestKVVarnelFindManager::silentGatewayIsNotAnsweringAfterThreeSearches() {
    const auto gateway = startGateway(QStringLiteral("127.0.0.9"));
    KVVarnelFindManager manager;
    QList<int> updates;
    connect(&manager, &KVVarnelFindManager::gatewayUpdated, this, [&updates](int row) { updates << row; });
    manager.startVarnelDiscovery();
    QTRY_COMPARE(m_events, 1);
    QCOMPARE(updates, QList<int>{0});
    // Only loopback is up in the test namespace, so that is where the reply was heard.
    QCOMPARE(manager.sightings().first().interfaceNames, QStringList{loopbackInterfaceName()});
    QVERIFY(!manager.isOutsideLocalSubnets(0));

    // Each search is closed by the next one; the third search in a row without a reply makes it silent.
    gateway->stop();
    for (int search = 1; search <= KVVarnelFindManager::unansweredSearchLimit; ++search) {
        manager.startVarnelDiscovery();
        QVERIFY2(manager.isAnswering(0), qPrintable(QStringLiteral("search %1").arg(search)));
    }
    manager.startVarnelDiscovery();
    QVERIFY(!manager.isAnswering(0));
    QCOMPARE(updates, (QList<int>{0, 0}));
    QCOMPARE(manager.varnelCSet().size(), 1);

    // It answers again: listed as answering, in the same row, announced once more.
    QString error;
    QVERIFY2(gateway->start(&error), qPrintable(error));
    manager.startVarnelDiscovery();
    QTRY_COMPARE(m_events, 2);
    QVERIFY(manager.isAnswering(0));
    QCOMPARE(updates, (QList<int>{0, 0, 0}));
}

void TestKVVarnelFindManager::repeatingSearchFindsLaterGatewaysAndTakesNewProbes() {
    const auto first = startGateway(QStringLiteral("127.0.0.20"));
    KVVarnelFindManager manager;
    manager.setRepeatInterval(100);
    manager.startRepeating();
    QVERIFY(manager.isRepeating());
    QTRY_COMPARE(manager.varnelCSet().size(), 1);
    QTRY_VERIFY(first->discoveryRepliesSent() >= 3);

    const auto later = startGateway(QStringLiteral("127.0.0.21"));
    QTRY_COMPARE(manager.varnelCSet().size(), 2);
    QCOMPARE(manager.varnelCSet()[1].ipAddress(), QStringLiteral("127.0.0.21"));

    // A restarted search goes on repeating; stopping the search stops the repetition.
    manager.startVarnelDiscovery();
    QVERIFY(manager.isRepeating());
    manager.stopVarnelDiscovery();
    QVERIFY(!manager.isRepeating());
}

QTEST_GUILESS_MAIN(TestKVVarnelFindManager)
#include "tst_kvvarnelfindmanager.moc"
