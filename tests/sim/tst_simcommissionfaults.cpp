/*
 * Drives a GatewaySimulator with one kind of commissioning fault at a time and checks what a
 * client sees over TCP. init() starts a fresh simulator on a loopback address and opens a control
 * connection. Each test sets GatewayFaults or GatewayState, then talks through exchange() on the
 * control port or serialEcho() on one COM port's socket. It checks the replies against the
 * simulator's own record: state(), receivedCommands() and serialReceived(). cleanup() drops the
 * socket before the simulator, and the last test runs the built simulator program to check that
 * bad fault options are refused.
 */
#include "GatewaySimulator.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>

// The simulator's faults for the commissioning check: a stuck relay, a COM port without a loopback plug
// or with one that damages a byte, and commands left unanswered.
class TestSimCommissionFaults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stuckRelayAnswersItsUnchangedState();
    void unpluggedPortEchoesNothing();
    void corruptingPortChangesEveryByte55();
    void unansweredCommandIsReadButNeitherAnsweredNorDone();
    void everyCommandCanBeSilenced();
    void silentRelaySwitchSwitchesWithoutAWord();
    void serialEchoKeepsOnlyTheDataBits_data();
    void serialEchoKeepsOnlyTheDataBits();
    void programOptions_data();
    void programOptions();

private:
    QByteArray exchange(const QByteArray& command);
    QByteArray serialEcho(int com, const QByteArray& bytes);

    // Made fresh in init() for each test function and destroyed in cleanup(), so faults set by one
    // test do not carry into the next.
    std::unique_ptr<GatewaySimulator> m_sim;
    std::unique_ptr<QTcpSocket> m_control;
};

void TestSimCommissionFaults::init() {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(QStringLiteral("127.0.0.159"));
    // With basePort 0 the tests never assume a port number: they ask controlPort() and
    // serialPort() where the simulator listens.
    config.basePort = 0;
    config.discoveryEnabled = false;
    m_sim = std::make_unique<GatewaySimulator>(config);
    QString error;
    QVERIFY2(m_sim->start(&error), qPrintable(error));
    m_control = std::make_unique<QTcpSocket>();
    m_control->connectToHost(QStringLiteral("127.0.0.159"), m_sim->controlPort());
    QVERIFY(m_control->waitForConnected(10000));
}

void TestSimCommissionFaults::cleanup() {
    // The client socket goes first, while the simulator it is connected to still exists.
    m_control.reset();
    m_sim.reset();
}

// Sends one command, then "$VERSION", and returns everything before the version line: the command's
// answer, or nothing at all.
QByteArray TestSimCommissionFaults::exchange(const QByteArray& command) {
    // $VERSION follows each command because its line marks where the command's answer, if any,
    // ends; an unanswered command then yields an empty result instead of a timeout.
    m_control->write(command + "\r$VERSION\r");
    QByteArray received;
    const QByteArray marker = "VERSION : ";
    const bool answered = QTest::qWaitFor(
        [&] {
            received += m_control->readAll();
            // Waits for the whole version line, not just its start, so no part of it is left to
            // spill into the next exchange.
            return received.contains(marker) && received.endsWith("\r\n");
        },
        10000);
    // If even the version line never comes, the returned text equals no expected answer, so the
    // comparison fails with something readable.
    return answered ? received.left(received.indexOf(marker)) : QByteArray("(no version line)");
}

QByteArray TestSimCommissionFaults::serialEcho(int com, const QByteArray& bytes) {
    QTcpSocket serial;
    serial.connectToHost(QStringLiteral("127.0.0.159"), m_sim->serialPort(com));
    if (!serial.waitForConnected(10000))
        return "(not connected)";
    serial.write(bytes);
    // Once the gateway has read the bytes, whatever echo there is has been written.
    if (!QTest::qWaitFor([&] { return m_sim->serialReceived(com).size() == bytes.size(); }, 10000))
        return "(not received)";
    // The 200 ms wait is the only delay when a port echoes nothing, as an unplugged one does.
    serial.waitForReadyRead(200);
    return serial.readAll();
}

void TestSimCommissionFaults::stuckRelayAnswersItsUnchangedState() {
    GatewayFaults faults;
    faults.stuckRelays = {2};
    m_sim->setFaults(faults);
    // Relay 2 is stuck: $RC is answered, but with the open state it already had, while relay 1
    // still closes.
    QCOMPARE(exchange("$RC 2"), QByteArray("RELAY 2 : OPEN\r\n"));
    QCOMPARE(exchange("$RC 1"), QByteArray("RELAY 1 : CLOSED\r\n"));
    // In relays, true is closed: index 0 (relay 1) closed, index 1 (relay 2) left open.
    QCOMPARE(m_sim->state().relays.mid(0, 2), (QList<bool>{true, false}));
}

void TestSimCommissionFaults::unpluggedPortEchoesNothing() {
    GatewayFaults faults;
    faults.unpluggedComPorts = {3};
    m_sim->setFaults(faults);
    // COM 3 echoes nothing, while COM 4, without the fault, sends the five bytes back.
    QCOMPARE(serialEcho(3, "hello"), QByteArray());
    QCOMPARE(serialEcho(4, "hello"), QByteArray("hello"));
}

void TestSimCommissionFaults::corruptingPortChangesEveryByte55() {
    GatewayFaults faults;
    faults.corruptingComPorts = {5};
    m_sim->setFaults(faults);
    // Only the 'U' bytes come back changed, each as 'T'; the 'x' between them is echoed as sent.
    QCOMPARE(serialEcho(5, "UxU"), QByteArray("TxT"));
}

void TestSimCommissionFaults::unansweredCommandIsReadButNeitherAnsweredNorDone() {
    GatewayFaults faults;
    faults.unansweredCommands = {"$RC", "$TRIGGER"};
    m_sim->setFaults(faults);
    // "$RC 1" matches the listed word "$RC" though it carries an argument, and neither command
    // gets any answer.
    QCOMPARE(exchange("$RC 1"), QByteArray());
    QCOMPARE(exchange("$TRIGGER"), QByteArray());
    // Relay 1 is still open, so the silenced $RC 1 was not carried out either, though
    // receivedCommands shows it was read.
    QCOMPARE(exchange("$RELAYSTATUS 1"), QByteArray("RELAY 1 : OPEN\r\n"));
    QVERIFY(m_sim->receivedCommands().contains(QStringLiteral("$RC 1")));
}

void TestSimCommissionFaults::everyCommandCanBeSilenced() {
    GatewayFaults faults;
    // "*" silences every command, $VERSION too, so exchange() cannot be used here.
    faults.unansweredCommands = {"*"};
    m_sim->setFaults(faults);
    m_control->write("$VERSION\r$TRIGGER\r");
    // Once both commands have been read, 300 ms without a byte shows that neither was answered.
    QVERIFY(QTest::qWaitFor([this] { return m_sim->receivedCommands().size() == 2; }, 10000));
    QVERIFY(!m_control->waitForReadyRead(300));
}

void TestSimCommissionFaults::silentRelaySwitchSwitchesWithoutAWord() {
    GatewayFaults faults;
    faults.silentRelaySwitch = true;
    m_sim->setFaults(faults);
    // With silentRelaySwitch the $RC gets no reply, yet $RELAYSTATUS shows relay 3 closed.
    QCOMPARE(exchange("$RC 3"), QByteArray());
    QCOMPARE(exchange("$RELAYSTATUS 3"), QByteArray("RELAY 3 : CLOSED\r\n"));
    QCOMPARE(exchange("$RO 3"), QByteArray());
    // Index 2 is relay 3, open again after the silent $RO.
    QCOMPARE(m_sim->state().relays.at(2), false);
}

void TestSimCommissionFaults::serialEchoKeepsOnlyTheDataBits_data() {
    QTest::addColumn<QString>("dataBits");
    QTest::addColumn<QByteArray>("echo");
    // Every row sends the same three bytes, and each echo keeps only the low data bits: with 7
    // bits, 0xFF, 0x80 and 0x41 become 0x7F, 0x00 and 0x41; with 6 bits they become 0x3F, 0x00 and
    // 0x01.
    QTest::newRow("8 bits") << "8" << QByteArray("\xFF\x80\x41", 3);
    QTest::newRow("7 bits") << "7" << QByteArray("\x7F\x00\x41", 3);
    QTest::newRow("6 bits") << "6" << QByteArray("\x3F\x00\x01", 3);
    QTest::newRow("5 bits") << "5" << QByteArray("\x1F\x00\x01", 3);
}

void TestSimCommissionFaults::serialEchoKeepsOnlyTheDataBits() {
    QFETCH(QString, dataBits);
    QFETCH(QByteArray, echo);
    GatewayState state = m_sim->state();
    // comPorts[1] is the entry this test pairs with COM 2, the port serialEcho() uses below.
    state.comPorts[1].dataBits = dataBits;
    m_sim->setState(state);
    QCOMPARE(serialEcho(2, QByteArray("\xFF\x80\x41", 3)), echo);
}

void TestSimCommissionFaults::programOptions_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("relay zero") << QStringList{"--stuck-relay", "0"} << "--stuck-relay takes a number from 1 to 64";
    QTest::newRow("COM 7") << QStringList{"--no-loopback", "7"} << "--no-loopback takes a number from 1 to 6";
    QTest::newRow("COM word") << QStringList{"--corrupt-com", "two"} << "--corrupt-com takes a number from 1 to 6";
    QTest::newRow("two words") << QStringList{"--no-answer", "$RC 1"} << "--no-answer takes one command word";
}

void TestSimCommissionFaults::programOptions() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QProcess process;
    // Runs the built simulator program with one bad fault option; it must stop with exit code 2
    // and state the option's rule on standard error.
    process.start(QStringLiteral(VARNEL_BINARY_DIR "/sim/varnel-sim"), args);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY2(process.readAllStandardError().contains(message.toUtf8()), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestSimCommissionFaults)
#include "tst_simcommissionfaults.moc"
