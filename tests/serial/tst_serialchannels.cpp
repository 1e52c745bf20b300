/*
 * Tests the set of COM-port channels against a GatewaySimulator on a loopback address with
 * discovery off. No channel exists until open, which creates one channel for each port from 1 to
 * count, each carrying its own port number. send reaches only the named port, close disconnects
 * but keeps the channel objects, and a later open replaces them. The simulator is shared by every
 * test, so cleanup waits until it reports no client on any port before the next test starts.
 */
#include "GatewaySimulator.h"
#include "serial/SerialChannels.h"

#include <QtTest>

#include <memory>

namespace {
const QString simulatorAddress = QStringLiteral("127.0.5.2");
}

class TestSerialChannels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void absentUntilOpened_data();
    void absentUntilOpened();
    void openConnectsEveryPortAndSendReachesOnlyItsOwn();
    void closeKeepsTheChannelsAndOpenReplacesThem();

private:
    void waitForAll(const SerialChannels& channels);

    // Created once in initTestCase and kept for every test.
    std::unique_ptr<GatewaySimulator> m_simulator;
};

void TestSerialChannels::initTestCase() {
    auto config = GatewaySimulatorConfig::forAddress(simulatorAddress);
    config.discoveryEnabled = false;
    m_simulator = std::make_unique<GatewaySimulator>(config);
    QString error;
    QVERIFY2(m_simulator->start(&error), qPrintable(error));
}

void TestSerialChannels::cleanup() {
    for (int com = 1; com <= SerialChannels::count; ++com)
        QTRY_COMPARE(m_simulator->serialClientCount(com), 0);
}

// Both ends of every channel are up.
void TestSerialChannels::waitForAll(const SerialChannels& channels) {
    // A channel can report connected before the simulator has counted its client, so both sides
    // are awaited for every port.
    for (int com = 1; com <= SerialChannels::count; ++com) {
        QTRY_VERIFY(channels.channel(com)->socket()->isConnected());
        QTRY_COMPARE(m_simulator->serialClientCount(com), 1);
    }
}

// Valid ports and the out-of-range values 0, 7 and -1 are covered alike: before open, each gives a
// null channel and a failed send.
void TestSerialChannels::absentUntilOpened_data() {
    QTest::addColumn<int>("com");
    QTest::newRow("COM1") << 1;
    QTest::newRow("COM6") << 6;
    QTest::newRow("0") << 0;
    QTest::newRow("7") << 7;
    QTest::newRow("negative") << -1;
}

void TestSerialChannels::absentUntilOpened() {
    QFETCH(int, com);
    SerialChannels channels;
    QCOMPARE(channels.channel(com), nullptr);
    QVERIFY(!channels.send(com, QStringLiteral("x")));
}

void TestSerialChannels::openConnectsEveryPortAndSendReachesOnlyItsOwn() {
    SerialChannels channels;
    channels.open(simulatorAddress);
    for (int com = 1; com <= SerialChannels::count; ++com)
        QCOMPARE(channels.channel(com)->portNo(), com);
    waitForAll(channels);
    QCOMPARE(channels.channel(7), nullptr);
    // An empty text is refused even on a connected port. The escape \x0D is turned into a carriage
    // return before sending.
    QVERIFY(!channels.send(3, QString()));
    QVERIFY(channels.send(3, QStringLiteral("AT\\x0D")));
    QTRY_COMPARE(m_simulator->serialReceived(3), QByteArray("AT\r"));
    for (int com : {1, 2, 4, 5, 6})
        QCOMPARE(m_simulator->serialReceived(com), QByteArray());
    channels.close();
}

void TestSerialChannels::closeKeepsTheChannelsAndOpenReplacesThem() {
    SerialChannels channels;
    channels.open(simulatorAddress);
    waitForAll(channels);
    // The pointer is kept only to compare identities; close must keep the object and a second open
    // must hand out a new one.
    KVVarnelCOMPortSocketManager* first = channels.channel(1);
    channels.close();
    QCOMPARE(channels.channel(1), first);
    for (int com = 1; com <= SerialChannels::count; ++com)
        QTRY_COMPARE(m_simulator->serialClientCount(com), 0);

    channels.open(simulatorAddress);
    QVERIFY(channels.channel(1) != first);
    waitForAll(channels);
}

QTEST_GUILESS_MAIN(TestSerialChannels)
#include "tst_serialchannels.moc"
