/*
 * Drives the panel's COM-port tab against a gateway simulator that runs for the whole test
 * program, while each test builds a fresh context and panel. Posting a connection status through
 * the notification center makes the panel open, close or replace six channels, one per port. Data
 * reaches a port either as a received-data notification or from the simulator itself, and the
 * tests read the result back from the ASCII and hex views. Cleanup waits until the simulator shows
 * no serial client on any port.
 */
#include "GatewaySimulator.h"
#include "StandInContext.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/HexCode.h"
#include "panel/KVMasterViewController.h"
#include "serial/KVVarnelCOMPortSocketManager.h"
#include "ui_KVMasterViewController.h"
#include "uicommon/Localisation.h"
#include "views/text/KVLogDocument.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The panel reads this from the context's address field, which connectAll fills before posting
// Connected.
const QString simulatorAddress = QStringLiteral("127.0.0.30");

// Gives the panel a real line edit to read the gateway address from; the pointer refers to this
// object's own member, so it stays valid exactly as long as the context does.
class TestContext : public StandInContext {
public:
    QLineEdit ownAddressField;

    TestContext() { addressField = &ownAddressField; }
};

void postStatus(const QString& status) {
    NotificationCenter::defaultCenter().post(EventNames::connectionStatusDidChange, status);
}

// A chunk as a channel announces it, followed by one pass of the event loop (chunks arrive apart).
void receive(int com, const QByteArray& bytes) {
    // The sender is left empty and the port number travels in the user info; only data for the
    // port the panel currently shows reaches the views.
    NotificationCenter::defaultCenter().post(EventNames::didReceiveCOMData, std::nullopt,
                                             KVVarnelCOMPortSocketManager::receivedDataUserInfo(bytes, com));
    QCoreApplication::processEvents();
}

// Index 0 is COM1 and index 5 is COM6; before the first Connected with an address, every entry is
// null.
QList<KVVarnelCOMPortSocketManager*> channelsOf(const KVMasterViewController& panel) {
    return {panel.com1SocketManager(), panel.com2SocketManager(), panel.com3SocketManager(),
            panel.com4SocketManager(), panel.com5SocketManager(), panel.com6SocketManager()};
}

} // namespace

class TestPanelCOMPorts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectedOpensSixEchoingChannels();
    void sendDecodesLowerCaseEscapesOnly();
    void hiddenPortDataIsDroppedAndPortChoiceClears();
    void chunksAppendWithoutSeparators_data();
    void chunksAppendWithoutSeparators();
    void disconnectedClosesTheChannelsAndConnectedReplacesThem();
    void statusWithoutAddressOrBeforeConnectingChangesNothing();

private:
    void choosePort(int index);
    QString asciiView() const { return m_panel->ui()->comPortASCIIData->toPlainText(); }
    QString hexView() const { return m_panel->ui()->comPortHEXData->toPlainText(); }
    void connectAll();

    // The simulator is started once and shared by all tests, so byte counts read from it must be
    // measured against what it already held.
    std::unique_ptr<GatewaySimulator> m_simulator;
    std::unique_ptr<TestContext> m_context;
    // Declared after the context so that the panel, which was built from a reference to the
    // context, is destroyed first even without cleanup.
    std::unique_ptr<KVMasterViewController> m_panel;
};

void TestPanelCOMPorts::initTestCase() {
    auto config = GatewaySimulatorConfig::forAddress(simulatorAddress);
    config.discoveryEnabled = false;
    m_simulator = std::make_unique<GatewaySimulator>(config);
    QString error;
    QVERIFY2(m_simulator->start(&error), qPrintable(error));
}

void TestPanelCOMPorts::init() {
    m_context = std::make_unique<TestContext>();
    m_panel = std::make_unique<KVMasterViewController>(*m_context);
    m_panel->show();
    m_panel->disableSubViews(false);
}

void TestPanelCOMPorts::cleanup() {
    // The panel goes first because it holds a reference to the context; destroying it closes its
    // channels, and the loop then polls until no port has a client, so the next test starts from
    // zero.
    m_panel.reset();
    m_context.reset();
    for (int com = 1; com <= 6; ++com) {
        QTRY_COMPARE(m_simulator->serialClientCount(com), 0);
    }
}

void TestPanelCOMPorts::choosePort(int index) {
    m_panel->ui()->comPortPopUp->setCurrentIndex(index);
    // QComboBox emits activated only on user interaction, not on setCurrentIndex, so the signal is
    // emitted by hand to make the panel react as it would to a real choice.
    emit m_panel->ui()->comPortPopUp->activated(index);
}

void TestPanelCOMPorts::connectAll() {
    m_context->addressField->setText(simulatorAddress);
    // A Connected status with an address in the field makes the panel build its channels; the wait
    // succeeds once each of the six ports has exactly one client.
    postStatus(QStringLiteral("Connected"));
    for (int com = 1; com <= 6; ++com) {
        QTRY_COMPARE(m_simulator->serialClientCount(com), 1);
    }
}

void TestPanelCOMPorts::connectedOpensSixEchoingChannels() {
    connectAll();
    const auto channels = channelsOf(*m_panel);
    for (int com = 1; com <= 6; ++com) {
        QCOMPARE(channels[com - 1]->portNo(), com);
    }
    // Every port carries its own data: what one port sends comes back on that port only.
    for (int index = 0; index < 6; ++index) {
        choosePort(index);
        QCOMPARE(m_panel->currentCOMPort(), index + 1);
        // The port field follows the choice: index 0 shows 7501 and index 5 shows 7506.
        QCOMPARE(m_panel->ui()->portTextField->text(), QString::number(7501 + index));
        // The escape \x0D is decoded to a carriage return, so for COM1 the bytes sent are C, O, M,
        // 1 and 0x0D.
        m_panel->ui()->comPortSendDataTextField->setText(QStringLiteral("COM%1\\x0D").arg(index + 1));
        QTest::mouseClick(m_panel->ui()->comPortSendDataButton, Qt::LeftButton);
        const QByteArray expected = QByteArray("COM") + QByteArray::number(index + 1) + '\r';
        // endsWith rather than equality, because the simulator keeps every byte a port has
        // received since it started.
        QTRY_VERIFY(m_simulator->serialReceived(index + 1).endsWith(expected));
        // Choosing a port empties both views, so each view holds only this port's reply; COM1\r
        // shows as \x43\x4F\x4D\x31\x0D.
        QTRY_COMPARE(hexView(), HexByteString::escapedHexString(expected));
        QCOMPARE(asciiView(), QStringLiteral("COM%1\r").arg(index + 1));
    }
    // Nothing sent is shown in the command log; the send field keeps its text.
    QCOMPARE(m_panel->ui()->lastCommandSentTextField->text(), QString());
    QCOMPARE(m_panel->ui()->comPortSendDataTextField->text(), QStringLiteral("COM6\\x0D"));
}

void TestPanelCOMPorts::sendDecodesLowerCaseEscapesOnly() {
    connectAll();
    choosePort(2);
    // Whatever earlier tests left on port 3 is recorded so that only the growth after this point
    // is compared.
    const QByteArray before = m_simulator->serialReceived(3);
    QTest::keyClicks(m_panel->ui()->comPortSendDataTextField, QStringLiteral("\\x41B"));
    QTest::keyClick(m_panel->ui()->comPortSendDataTextField, Qt::Key_Return);
    QTRY_COMPARE(m_simulator->serialReceived(3), before + "AB");
    QTRY_COMPARE(asciiView(), QStringLiteral("AB"));
    QCOMPARE(hexView(), QStringLiteral("\\x41\\x42"));

    // An upper-case X is not an escape, so all five characters go out as typed and are appended
    // after AB.
    m_panel->ui()->comPortSendDataTextField->setText(QStringLiteral("\\X41B"));
    QTest::mouseClick(m_panel->ui()->comPortSendDataButton, Qt::LeftButton);
    QTRY_COMPARE(m_simulator->serialReceived(3), before + "AB\\X41B");
    QTRY_COMPARE(asciiView(), QStringLiteral("AB\\X41B"));

    // An empty field sends nothing and changes nothing.
    m_panel->ui()->comPortSendDataTextField->clear();
    QTest::mouseClick(m_panel->ui()->comPortSendDataButton, Qt::LeftButton);
    // A QTRY wait cannot prove that nothing arrives, so a short fixed wait gives any stray send
    // time to land before the plain comparisons.
    QTest::qWait(50);
    QCOMPARE(m_simulator->serialReceived(3), before + "AB\\X41B");
    QCOMPARE(asciiView(), QStringLiteral("AB\\X41B"));
}

void TestPanelCOMPorts::hiddenPortDataIsDroppedAndPortChoiceClears() {
    // No channels exist in this test, and port 1 is shown at first, so only the first chunk
    // appears.
    receive(1, "shown");
    receive(3, "hidden");
    QCOMPARE(asciiView(), QStringLiteral("shown"));
    // Data still waiting to be shown belongs to the old port and goes with the views.
    NotificationCenter::defaultCenter().post(EventNames::didReceiveCOMData, std::nullopt,
                                             KVVarnelCOMPortSocketManager::receivedDataUserInfo("late", 1));
    // Index 2 is COM3, so the port field must read 7503; the queued late chunk is handled only by
    // the processEvents below, after the choice, and is dropped.
    choosePort(2);
    QCoreApplication::processEvents();
    QCOMPARE(asciiView(), QString());
    QCOMPARE(hexView(), QString());
    QCOMPARE(m_panel->ui()->portTextField->text(), QStringLiteral("7503"));

    receive(3, "three");
    QCOMPARE(asciiView(), QStringLiteral("three"));
    choosePort(2); // the same port again
    QCOMPARE(asciiView(), QString());
    QCOMPARE(hexView(), QString());

    receive(3, "again");
    // The clear button empties both views but leaves the chosen port at 3.
    QTest::mouseClick(m_panel->ui()->clearComPortData, Qt::LeftButton);
    QCOMPARE(asciiView(), QString());
    QCOMPARE(hexView(), QString());
    QCOMPARE(m_panel->currentCOMPort(), 3);
}

void TestPanelCOMPorts::chunksAppendWithoutSeparators_data() {
    // Each row feeds its chunks to port 1 in order; the hex view writes every byte as \xHH with
    // two upper-case digits.
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QString>("ascii");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<int>("lines"); // as the ASCII view shows them
    QTest::newRow("A B, CR, Z") << QList<QByteArray>{"AB", "\r", "Z"} << QStringLiteral("AB\rZ")
                                << QStringLiteral("\\x41\\x42\\x0D\\x5A") << 2;
    // The CR and the LF arrive in separate chunks yet still form one break, giving two lines,
    // while two CRs give three.
    QTest::newRow("CR LF split between chunks is one line break")
        << QList<QByteArray>{"A\r", "\nB"} << QStringLiteral("A\r\nB") << QStringLiteral("\\x41\\x0D\\x0A\\x42") << 2;
    QTest::newRow("two CRs stay two line breaks")
        << QList<QByteArray>{"A\r", "\rB"} << QStringLiteral("A\r\rB") << QStringLiteral("\\x41\\x0D\\x0D\\x42") << 3;
    QTest::newRow("bytes 80 to FF shown as Latin-1, none dropped")
        << QList<QByteArray>{"caf\xE9", "\x80\xFF"} << QStringLiteral(u"caf\u00E9\u0080\u00FF")
        << QStringLiteral("\\x63\\x61\\x66\\xE9\\x80\\xFF") << 1;
    // However long a run without a line break, the views give back exactly what was received.
    QTest::newRow("10,000 bytes without a line break")
        << QList<QByteArray>{QByteArray(6000, 'A'), QByteArray(4000, 'A')} << QString(10000, u'A')
        << QStringLiteral("\\x41").repeated(10000) << 3;
}

void TestPanelCOMPorts::chunksAppendWithoutSeparators() {
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QString, ascii);
    QFETCH(QString, hex);
    QFETCH(int, lines);
    for (const QByteArray& chunk : chunks) {
        receive(1, chunk);
    }
    QCOMPARE(asciiView(), ascii);
    QCOMPARE(hexView(), hex);
    QCOMPARE(m_panel->ui()->comPortASCIIData->document()->contents().lineCount(), lines);
    // Both views show the one copy of the bytes.
    QCOMPARE(m_panel->ui()->comPortHEXData->document(), m_panel->ui()->comPortASCIIData->document());
}

void TestPanelCOMPorts::disconnectedClosesTheChannelsAndConnectedReplacesThem() {
    // Created before the first connect, so it counts every connection the simulator accepts in
    // this test.
    QSignalSpy accepted(m_simulator.get(), &GatewaySimulator::serialClientConnected);
    connectAll();
    postStatus(QStringLiteral("Disconnected"));
    for (int com = 1; com <= 6; ++com) {
        QTRY_COMPARE(m_simulator->serialClientCount(com), 0);
    }
    // The closed channels are kept until the next "Connected".
    for (KVVarnelCOMPortSocketManager* channel : channelsOf(*m_panel)) {
        QVERIFY(channel);
        QVERIFY(!channel->socket()->isConnected());
    }

    connectAll();
    const auto second = channelsOf(*m_panel);
    postStatus(QStringLiteral("Connected"));
    // Three Connected statuses with an address, each accepting six channels: 3 × 6 = 18, so
    // Connected replaces a set that is still open.
    QTRY_COMPARE(accepted.count(), 18);
    for (int com = 1; com <= 6; ++com) {
        QTRY_COMPARE(m_simulator->serialClientCount(com), 1);
        QVERIFY(channelsOf(*m_panel)[com - 1] != second[com - 1]);
    }
    // The new set carries the data.
    m_simulator->sendSerialBytes(1, "new set");
    QTRY_COMPARE(asciiView(), QStringLiteral("new set"));
}

void TestPanelCOMPorts::statusWithoutAddressOrBeforeConnectingChangesNothing() {
    // Neither Disconnected before any connection nor Connected without an address may create a
    // channel.
    postStatus(QStringLiteral("Disconnected"));
    postStatus(QStringLiteral("Connected")); // the address field is empty
    for (KVVarnelCOMPortSocketManager* channel : channelsOf(*m_panel)) {
        QVERIFY(!channel);
    }
    m_panel->ui()->comPortSendDataTextField->setText(QStringLiteral("nobody"));
    // With no channel there is nothing to send through; the test only needs the click to return.
    QTest::mouseClick(m_panel->ui()->comPortSendDataButton, Qt::LeftButton);

    connectAll();
    const auto held = channelsOf(*m_panel);
    // Posting Connected again with the address cleared keeps the same six pointers and the single
    // client on port 1.
    m_context->addressField->clear();
    postStatus(QStringLiteral("Connected"));
    QCOMPARE(channelsOf(*m_panel), held);
    QCOMPARE(m_simulator->serialClientCount(1), 1);
}

QTEST_MAIN(TestPanelCOMPorts)
#include "tst_panelcomports.moc"
