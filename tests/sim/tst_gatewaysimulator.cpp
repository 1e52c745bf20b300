/*
 * Drives a running GatewaySimulator over real TCP sockets on loopback addresses and checks its
 * control and serial ports, paced streams, injected faults and the varnel-sim program. Each test
 * builds a config and starts the simulator through startGateway(). It connects Client objects that
 * keep every byte received and polls with the QTRY macros, since replies arrive through the event
 * loop. Most tests use ephemeralConfig(), asking for port 0 and reading the chosen ports back from
 * the simulator. The last two tests run the built program as a child process.
 */
#include "GatewaySimulator.h"
#include "link/ReplyClassifier.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

// A control-port client that keeps every byte it receives.
struct Client {
    QTcpSocket socket;
    QByteArray received;
    // Counts readyRead deliveries, which shows whether a reply arrived in more than one piece.
    int reads = 0;

    Client() {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            received += socket.readAll();
            ++reads;
        });
    }
    bool connectTo(const QString& address, quint16 port) {
        socket.connectToHost(address, port);
        // Gives up after three seconds; false covers both a refusal and a timeout.
        return socket.waitForConnected(3000);
    }
    void send(const QByteArray& bytes) {
        socket.write(bytes);
        // flush() writes the bytes out now rather than waiting for the event loop.
        socket.flush();
    }
};

std::unique_ptr<GatewaySimulator> startGateway(const GatewaySimulatorConfig& config) {
    auto gateway = std::make_unique<GatewaySimulator>(config);
    QString error;
    // A failed start is only logged; the returned simulator is then not running, which callers
    // check through isRunning() or its ports.
    if (!gateway->start(&error))
        qWarning() << "gateway did not start:" << error;
    return gateway;
}

GatewaySimulatorConfig ephemeralConfig(const QString& address) {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(address);
    // Base port 0 makes the simulator take system-chosen ports, which tests read back through
    // controlPort() and serialPort().
    config.basePort = 0;
    config.discoveryEnabled = false;
    return config;
}

const QByteArray ipConfigReply = "MODE : STATIC\r\nIP : 127.0.0.3\r\nSN : 255.0.0.0\r\nGW : 127.0.0.254\r\n"
                                 "MAC : 02:00:7f:00:00:03\r\n";

} // namespace

// Lets GatewayFaults be a QTest data column.
Q_DECLARE_METATYPE(GatewayFaults)

class TestGatewaySimulator : public QObject {
    Q_OBJECT

private slots:
    void commandsOnTheStandardPorts();
    void serialPortsEchoAndSendPeriodicText();
    void streamsArePacedAndCounted();
    void faults_data();
    void faults();
    void refusingCanBeLifted();
    void hangingLeavesAttemptsUnansweredUntilLifted();
    void overlongLineIsAnsweredOnceAndSkipped_data();
    void overlongLineIsAnsweredOnceAndSkipped();
    void programHelpAndBadOptions();
    void programAnswersAndStopsOnSigterm();
};

void TestGatewaySimulator::commandsOnTheStandardPorts() {
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(QStringLiteral("127.0.0.9"));
    config.discoveryEnabled = false;
    const auto gateway = startGateway(config);
    QVERIFY(gateway->isRunning());
    // With no port override, control is 7500 and COM n is 7500 + n.
    QCOMPARE(gateway->controlPort(), quint16(7500));
    QCOMPARE(gateway->serialPort(1), quint16(7501));
    QCOMPARE(gateway->serialPort(6), quint16(7506));
    QVERIFY(gateway->setInputs(QStringLiteral("0100000000000010")));
    // Inputs must be given as a full 16-character pattern; a short one is refused.
    QVERIFY(!gateway->setInputs(QStringLiteral("01")));
    QSignalSpy commands(gateway.get(), &GatewaySimulator::commandReceived);

    Client client;
    QVERIFY(client.connectTo(QStringLiteral("127.0.0.9"), 7500));
    // CR, LF and CR LF all end a command; a command may be split across writes.
    client.send("$VERSION\r$RC 1\n$RELAYSTATUS 1\r\n$TRI");
    client.send("GGER\r");
    // The relay status reads CLOSED because "$RC 1" earlier in the same stream changed the shared
    // state.
    const QByteArray expected = "VERSION : 2.1.4\r\nRELAY 1 : CLOSED\r\nRELAY 1 : CLOSED\r\n"
                                "INPUTSTATUS 0100000000000010\r\n";
    QTRY_COMPARE(client.received, expected);
    // Commands are recorded without their line ends, in arrival order.
    QCOMPARE(gateway->receivedCommands(), (QStringList{"$VERSION", "$RC 1", "$RELAYSTATUS 1", "$TRIGGER"}));
    QCOMPARE(commands.size(), 4);
    QCOMPARE(commands.at(1).at(0).toString(), QStringLiteral("$RC 1"));

    // The relay stays closed for the next connection.
    Client second;
    QVERIFY(second.connectTo(QStringLiteral("127.0.0.9"), 7500));
    // Both connections are held at once, and the second sees the relay state left by the first.
    QTRY_COMPARE(gateway->controlClientCount(), 2);
    second.send("$RELAYSTATUS 1\r");
    QTRY_COMPARE(second.received, QByteArray("RELAY 1 : CLOSED\r\n"));
}

void TestGatewaySimulator::serialPortsEchoAndSendPeriodicText() {
    GatewaySimulatorConfig config = ephemeralConfig(QStringLiteral("127.0.0.4"));
    // Text is sent to serial clients every 20 ms.
    config.periodicText = "tick\r\n";
    config.periodicIntervalMs = 20;
    const auto gateway = startGateway(config);
    QSignalSpy data(gateway.get(), &GatewaySimulator::serialDataReceived);

    Client com3;
    QVERIFY(com3.connectTo(QStringLiteral("127.0.0.4"), gateway->serialPort(3)));
    QTRY_COMPARE(gateway->serialClientCount(3), 1);
    // Bytes including NUL and 0xFF are echoed back unchanged.
    com3.send(QByteArray("abc\x00\xFF", 5));
    QTRY_VERIFY(com3.received.contains(QByteArray("abc\x00\xFF", 5)));
    QTRY_VERIFY(com3.received.contains("tick\r\n"));
    QCOMPARE(gateway->serialReceived(3), QByteArray("abc\x00\xFF", 5));
    // Only the port that received data records it.
    QCOMPARE(gateway->serialReceived(2), QByteArray());
    // The first argument of serialDataReceived is the port number.
    QCOMPARE(data.first().at(0).toInt(), 3);

    gateway->sendSerialBytes(3, "from the device");
    QTRY_VERIFY(com3.received.contains("from the device"));
}

void TestGatewaySimulator::streamsArePacedAndCounted() {
    GatewaySimulatorConfig config = ephemeralConfig(QStringLiteral("127.0.0.172"));
    // With echo off, everything received on COM 6 comes from the stream.
    config.serialEcho = false;
    config.serialStreamBytesPerSecond = 20000;
    config.replyStreamBytesPerSecond = 20000;
    const auto gateway = startGateway(config);

    Client control;
    Client com6;
    QVERIFY(control.connectTo(QStringLiteral("127.0.0.172"), gateway->controlPort()));
    QVERIFY(com6.connectTo(QStringLiteral("127.0.0.172"), gateway->serialPort(6)));
    // At 20000 bytes per second both channels pass 2000 bytes quickly; this only shows the streams
    // are running.
    QTRY_VERIFY(control.received.size() > 2000 && com6.received.size() > 2000);
    // Stopping the streams lets the totals settle, so the received sizes can be compared with the
    // counters.
    gateway->setStreaming(false);
    // Every byte counted was written to the one client of each channel, and nothing more comes.
    QTRY_COMPARE(control.received.size(), gateway->controlBytesSent());
    QTRY_COMPARE(com6.received.size(), gateway->serialBytesSent(6));
    // COM 5 has no client, so nothing is counted for it.
    QCOMPARE(gateway->serialBytesSent(5), 0);
    // The 100 ms wait shows that no bytes arrive after streaming stops.
    QTest::qWait(100);
    QCOMPARE(control.received.size(), gateway->controlBytesSent());
    QCOMPARE(com6.received.size(), gateway->serialBytesSent(6));

    // Whole reply lines of the command table, and serial text in lines.
    QVERIFY(control.received.endsWith("\r\n"));
    QVERIFY(control.received.contains("INPUTSTATUS 0000000000000000\r\n"));
    QVERIFY(control.received.contains("RELAY 1 : OPEN\r\n"));
    QVERIFY(com6.received.contains("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QVERIFY(com6.received.contains("\r\n"));
}

void TestGatewaySimulator::faults_data() {
    QTest::addColumn<GatewayFaults>("faults");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("closed");

    GatewayFaults closeAfterTwo;
    closeAfterTwo.closeAfterLines = 2;
    QTest::newRow("close after two lines")
        << closeAfterTwo << QByteArray("MODE : STATIC\r\nIP : 127.0.0.3\r\n") << true;
    GatewayFaults resetAfterTwo;
    resetAfterTwo.resetAfterLines = 2;
    // The connection is dropped after two whole lines and part of the third.
    QTest::newRow("reset half-way through the third line")
        << resetAfterTwo << QByteArray("MODE : STATIC\r\nIP : 127.0.0.3\r\nSN : 25") << true;
    GatewayFaults drip;
    drip.dripBytes = true;
    QTest::newRow("one byte per write") << drip << ipConfigReply << false;
    GatewayFaults noLineEnd;
    noLineEnd.omitLineEnd = true;
    // Every CR LF is removed, so the lines run together.
    QTest::newRow("no line end") << noLineEnd << QByteArray(ipConfigReply).replace("\r\n", "") << false;
    GatewayFaults coalesce;
    coalesce.coalesceLines = true;
    QTest::newRow("all lines in one write") << coalesce << ipConfigReply << false;
    GatewayFaults invalidUtf8;
    invalidUtf8.invalidUtf8 = true;
    // Each line end is preceded by the bytes 0x80 0xFF.
    QTest::newRow("invalid UTF-8") << invalidUtf8 << QByteArray(ipConfigReply).replace("\r\n", "\x80\xFF\r\n") << false;
}

void TestGatewaySimulator::faults() {
    QFETCH(GatewayFaults, faults);
    QFETCH(QByteArray, expected);
    QFETCH(bool, closed);
    GatewaySimulatorConfig config = ephemeralConfig(QStringLiteral("127.0.0.3"));
    config.faults = faults;
    const auto gateway = startGateway(config);

    Client client;
    QVERIFY(client.connectTo(QStringLiteral("127.0.0.3"), gateway->controlPort()));
    QSignalSpy disconnected(&client.socket, &QTcpSocket::disconnected);
    client.send("$IPCONFIG\r");
    QTRY_COMPARE(client.received, expected);
    if (closed) {
        QTRY_COMPARE(disconnected.size(), 1);
        QTRY_COMPARE(gateway->controlClientCount(), 0);
    }
    // Dripped bytes must arrive over more than one read.
    if (faults.dripBytes)
        QVERIFY(client.reads > 1);
    if (faults.invalidUtf8) {
        // Splitting at '\n' leaves an empty piece after the last line; mid(0, 5) keeps just the
        // five lines, each of which must fail UTF-8 decoding.
        for (const QByteArray& line : expected.split('\n').mid(0, 5))
            QVERIFY(!ReplyClassifier::decodeUtf8(line + '\n'));
    }
    // The gateway's state and command record are unaffected by how it answers.
    QCOMPARE(gateway->receivedCommands(), QStringList{"$IPCONFIG"});
}

void TestGatewaySimulator::refusingCanBeLifted() {
    GatewaySimulatorConfig config = ephemeralConfig(QStringLiteral("127.0.0.5"));
    // Even while refusing, the simulator counts as running and has a known port.
    config.faults.refuseConnections = true;
    const auto gateway = startGateway(config);
    QVERIFY(gateway->isRunning());
    const quint16 port = gateway->controlPort();
    QVERIFY(port != 0);

    Client refused;
    QVERIFY(!refused.connectTo(QStringLiteral("127.0.0.5"), port));
    QCOMPARE(refused.socket.error(), QAbstractSocket::ConnectionRefusedError);

    // Faults can be cleared while running, and the same port then accepts.
    gateway->setFaults({});
    Client accepted;
    QVERIFY(accepted.connectTo(QStringLiteral("127.0.0.5"), port));
    accepted.send("$VERSION\r\n");
    QTRY_COMPARE(accepted.received, QByteArray("VERSION : 2.1.4\r\n"));
}

void TestGatewaySimulator::hangingLeavesAttemptsUnansweredUntilLifted() {
    GatewaySimulatorConfig config = ephemeralConfig(QStringLiteral("127.0.0.111"));
    config.faults.hangConnections = true;
    const auto gateway = startGateway(config);
    QVERIFY(gateway->isRunning());
    const quint16 port = gateway->controlPort();

    // Neither accepted nor refused: the attempt is still waiting after its first SYN has been sent again.
    QTcpSocket hanging;
    hanging.connectToHost(QStringLiteral("127.0.0.111"), port);
    // 1.5 seconds gives the attempt time to be retried without being resolved.
    QTest::qWait(1500);
    QCOMPARE(hanging.state(), QAbstractSocket::ConnectingState);
    QCOMPARE(gateway->controlClientCount(), 0);

    gateway->setFaults({});
    Client accepted;
    QVERIFY(accepted.connectTo(QStringLiteral("127.0.0.111"), port));
    accepted.send("$VERSION\r\n");
    QTRY_COMPARE(accepted.received, QByteArray("VERSION : 2.1.4\r\n"));
    // The pending attempt is abandoned so it does not outlive the test.
    hanging.abort();
}

void TestGatewaySimulator::overlongLineIsAnsweredOnceAndSkipped_data() {
    QTest::addColumn<int>("writes");
    QTest::newRow("in one write") << 1;
    QTest::newRow("in three writes") << 3;
}

void TestGatewaySimulator::overlongLineIsAnsweredOnceAndSkipped() {
    QFETCH(int, writes);
    const auto gateway = startGateway(ephemeralConfig(QStringLiteral("127.0.8.1")));
    Client client;
    QVERIFY(client.connectTo(QStringLiteral("127.0.8.1"), gateway->controlPort()));
    // Three 40 KiB runs form one 120 KiB line, far past the limit, which must be answered once
    // whether it arrives in one write or in three.
    const QByteArray junk(40 * 1024, 'x');
    if (writes == 1) {
        client.send(junk + junk + junk + "\r$VERSION\r");
    } else {
        client.send(junk);
        client.send(junk);
        client.send(junk + "\r$VERSION\r");
    }
    QTRY_COMPARE(client.received, QByteArray("ERROR : UNKNOWN COMMAND\r\nVERSION : 2.1.4\r\n"));
    // The overlong line is not recorded as a command.
    QCOMPARE(gateway->receivedCommands(), QStringList{"$VERSION"});

    // sendControlBytes() writes bytes as given, with no line end added.
    gateway->sendControlBytes("RAW");
    QTRY_VERIFY(client.received.endsWith("RAW"));
}

void TestGatewaySimulator::programHelpAndBadOptions() {
    QProcess help;
    // VARNEL_BINARY_DIR is a build-time define pointing at the built program.
    help.start(QStringLiteral(VARNEL_BINARY_DIR "/sim/varnel-sim"), {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished());
    QCOMPARE(help.exitCode(), 0);
    const QByteArray text = help.readAllStandardOutput();
    // The help text must name every option and the IREMIT command.
    for (const char* option :
         {"--address", "--port", "--mac", "--inputs", "--no-discovery", "--interface", "--refuse", "--hang-connect",
          "--close-after", "--drip", "--no-line-end", "--invalid-utf8", "--coalesce", "--periodic", "$IREMIT"})
        QVERIFY2(text.contains(option), option);

    QProcess bad;
    bad.start(QStringLiteral(VARNEL_BINARY_DIR "/sim/varnel-sim"), {QStringLiteral("--inputs"), QStringLiteral("12")});
    QVERIFY(bad.waitForFinished());
    // An invalid --inputs value makes the program exit with code 2 and name the option on standard
    // error.
    QCOMPARE(bad.exitCode(), 2);
    QVERIFY(bad.readAllStandardError().contains("--inputs"));
}

void TestGatewaySimulator::programAnswersAndStopsOnSigterm() {
    QProcess sim;
    sim.start(QStringLiteral(VARNEL_BINARY_DIR "/sim/varnel-sim"),
              {QStringLiteral("--address"), QStringLiteral("127.0.0.8"), QStringLiteral("--port"), QStringLiteral("0"),
               QStringLiteral("--no-discovery"), QStringLiteral("--firmware"), QStringLiteral("9.9")});
    QVERIFY(sim.waitForStarted());
    QByteArray output;
    // Output is accumulated across polls, since the port line may come in a later read than the
    // first.
    QTRY_VERIFY((output += sim.readAllStandardOutput()).contains("control port"));
    // These options also make the program write a warning to standard error.
    QVERIFY(sim.readAllStandardError().contains("warning"));
    const QRegularExpressionMatch port =
        QRegularExpression(QStringLiteral("control port (\\d+)")).match(QString::fromUtf8(output));
    QVERIFY(port.hasMatch());

    Client client;
    QVERIFY(client.connectTo(QStringLiteral("127.0.0.8"), port.captured(1).toUShort()));
    client.send("$VERSION\r");
    // --firmware sets the version text the gateway reports.
    QTRY_COMPARE(client.received, QByteArray("VERSION : 9.9\r\n"));
    // The program logs each received command prefixed by "<- ".
    QTRY_VERIFY((output += sim.readAllStandardOutput()).contains("<- $VERSION"));

#ifdef Q_OS_WIN
    // Windows has no SIGTERM: terminate() posts WM_CLOSE, which a console program never sees. A user stops the
    // simulator with Ctrl-C in its own console; from here it can only be killed.
    sim.kill();
    QVERIFY(sim.waitForFinished());
#else
    // On other systems terminate() sends SIGTERM, and the program must end normally with exit code
    // 0.
    sim.terminate();
    QVERIFY(sim.waitForFinished());
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
#endif
}

QTEST_GUILESS_MAIN(TestGatewaySimulator)
#include "tst_gatewaysimulator.moc"
