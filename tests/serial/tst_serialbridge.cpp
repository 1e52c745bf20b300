/*
 * Tests the bridge that presents a pseudo-terminal to a local serial program and carries its bytes
 * and line settings to and from the gateway. The line translation and link-path helpers are
 * checked as plain functions through data tables. The other tests start the bridge, open its
 * device with raw POSIX calls through Program, and follow its signals with QSignalSpy. The bridge
 * does its work in the event loop, so waits go through QTRY_ macros or qWait rather than blocking
 * reads. The byte counters are checked against exact sums across reopenings and while the gateway
 * is unreachable.
 */
#include "serial/SerialBridge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

// Needed so that LineSettings can be a QTest data column and travel inside a QVariant.
Q_DECLARE_METATYPE(PseudoTerminal::LineSettings)

// The bridge between a local serial program and the gateway's channel, with the program played by the
// system's own terminal calls and the gateway by the test.
class TestSerialBridge : public QObject {
    Q_OBJECT

private slots:
    void gatewayParametersForTheLine_data();
    void gatewayParametersForTheLine();
    void defaultLinkPath_data();
    void defaultLinkPath();
    void bytesPassBothWaysAcrossReopening();
    void oneRequestPerLineChange();
    void unreachableGatewayKeepsThePortAndCatchesUp();
};

namespace {

// O_NOCTTY keeps the device from becoming the test process's controlling terminal. fd stays -1
// when open fails, and close() resets it so the destructor never closes the descriptor twice.
struct Program {
    explicit Program(const QString& device) : fd(::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY)) {}
    ~Program() { close(); }
    void close() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    // True only when one write call takes every byte.
    bool write(const QByteArray& bytes) const {
        return ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    // Reads what comes while serving the event loop (the bridge writes from it).
    QByteArray readExactly(qsizetype count) const {
        QByteArray got;
        for (int tries = 0; tries < 300 && got.size() < count; ++tries) {
            struct pollfd watch {
                fd, POLLIN, 0
            };
            if (::poll(&watch, 1, 0) > 0) {
                char buffer[4096];
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0)
                    got.append(buffer, n);
            } else {
                QTest::qWait(10);
            }
        }
        return got;
    }
    // Changes only the speed, for both directions through cfsetspeed, and applies it at once with
    // TCSANOW. The bridge is expected to notice this as a line change.
    bool setSpeed(speed_t speed) const {
        struct termios line;
        if (::tcgetattr(fd, &line) != 0)
            return false;
        ::cfsetspeed(&line, speed);
        return ::tcsetattr(fd, TCSANOW, &line) == 0;
    }
    int fd;
};

// Concatenates the first argument of every recorded emission, so a test compares the whole stream
// however the bridge split it.
QByteArray joined(const QList<QList<QVariant>>& spy) {
    QByteArray all;
    for (const QList<QVariant>& call : spy)
        all += call.at(0).toByteArray();
    return all;
}

} // namespace

// The columns are the line the program sets, the gateway's current rate, data bits, parity and
// stop bits, the expected request and the expected refusals. A field set to nullopt keeps the
// current value. An unsupported value is refused and also keeps it, so 230400 yields "230400 baud"
// with the rate left at 9600. Rate 0 is ignored without a refusal. An empty current list starts
// from 9600 8 NONE 1.
void TestSerialBridge::gatewayParametersForTheLine_data() {
    QTest::addColumn<PseudoTerminal::LineSettings>("line");
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QStringList>("refused");
    using P = PseudoTerminal::Parity;
    const QStringList defaults{"9600", "8", "NONE", "1"};
    QTest::newRow("19200 8N1") << PseudoTerminal::LineSettings{19200, 8, P::None, 1} << defaults
                               << QStringList{"19200", "8", "NONE", "1"} << QStringList{};
    QTest::newRow("what the system hides keeps the gateway's values")
        << PseudoTerminal::LineSettings{38400, std::nullopt, std::nullopt, 2} << QStringList{"9600", "7", "EVEN", "1"}
        << QStringList{"38400", "7", "EVEN", "2"} << QStringList{};
    QTest::newRow("7 data bits, mark parity") << PseudoTerminal::LineSettings{std::nullopt, 7, P::Mark, std::nullopt}
                                              << defaults << QStringList{"9600", "7", "MARK", "1"} << QStringList{};
    QTest::newRow("rate the gateway lacks") << PseudoTerminal::LineSettings{230400, std::nullopt, std::nullopt, 1}
                                            << defaults << defaults << QStringList{"230400 baud"};
    QTest::newRow("rate and size the gateway lacks")
        << PseudoTerminal::LineSettings{1800, 4, std::nullopt, 2} << defaults << QStringList{"9600", "8", "NONE", "2"}
        << QStringList{"1800 baud", "4 data bits"};
    QTest::newRow("hang-up rate is no rate")
        << PseudoTerminal::LineSettings{0, std::nullopt, std::nullopt, 1} << defaults << defaults << QStringList{};
    QTest::newRow("unknown present setting starts from the defaults")
        << PseudoTerminal::LineSettings{4800, std::nullopt, std::nullopt, std::nullopt} << QStringList{}
        << QStringList{"4800", "8", "NONE", "1"} << QStringList{};
}

void TestSerialBridge::gatewayParametersForTheLine() {
    QFETCH(PseudoTerminal::LineSettings, line);
    QFETCH(QStringList, current);
    QFETCH(QStringList, parameters);
    QFETCH(QStringList, refused);
    const SerialBridge::Translation translation = SerialBridge::gatewayParametersFor(line, current);
    QCOMPARE(translation.parameters, parameters);
    QCOMPARE(translation.refused, refused);
}

// A path is made only for a literal IPv4 or IPv6 address and a port the bridge has. Path-like
// text, a host name, an empty address and COM7 all give an empty string.
void TestSerialBridge::defaultLinkPath_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("com");
    QTest::addColumn<QString>("tail");
    QTest::newRow("IPv4") << "192.168.1.50" << 3 << "/varnel-c/192.168.1.50/COM3";
    QTest::newRow("IPv6") << "fd00::7" << 6 << "/varnel-c/fd00::7/COM6";
    QTest::newRow("a path") << "../../etc" << 1 << "";
    QTest::newRow("a host name") << "gateway.local" << 1 << "";
    QTest::newRow("empty") << "" << 1 << "";
    QTest::newRow("no such port") << "192.168.1.50" << 7 << "";
}

void TestSerialBridge::defaultLinkPath() {
    QFETCH(QString, address);
    QFETCH(int, com);
    QFETCH(QString, tail);
    QTemporaryDir runtime;
    // Points the runtime directory at a temporary one, so the expected path is known and the real
    // directory is left alone.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString path = SerialBridge::defaultLinkPath(address, com);
    if (tail.isEmpty())
        QVERIFY2(path.isEmpty(), qPrintable(path));
    else
        QCOMPARE(path, runtime.path() + tail);
}

// The device counts as in use only while a program holds it open. Gateway bytes that arrive while
// nobody has it open are dropped and counted, 17 being the length of "nobody hears this". They
// still count in bytesFromGateway, which gives 6 + 17 + 256.
void TestSerialBridge::bytesPassBothWaysAcrossReopening() {
    SerialBridge bridge(2);
    QSignalSpy toGateway(&bridge, &SerialBridge::bytesForGateway);
    bridge.setGatewayReachable(true);
    QVERIFY2(bridge.start(QString()), qPrintable(bridge.error()));
    QVERIFY(!bridge.isInUse());

    {
        // Leaving this scope closes the device, and that is what the bridge must notice as the
        // program going away.
        Program program(bridge.deviceName());
        QTRY_VERIFY(bridge.isInUse());
        QVERIFY(program.write("ping\r\n"));
        QTRY_COMPARE(joined(toGateway), QByteArray("ping\r\n"));
        bridge.deliverFromGateway("pong\r\n");
        QCOMPARE(program.readExactly(6), QByteArray("pong\r\n"));
    }
    QTRY_VERIFY(!bridge.isInUse());
    // Nobody listens: what the device sends is lost, as on a serial line with nothing attached.
    bridge.deliverFromGateway("nobody hears this");
    QCOMPARE(bridge.bytesDropped(), qint64(17));

    Program again(bridge.deviceName());
    QTRY_VERIFY(bridge.isInUse());
    QByteArray all;
    // All 256 byte values must pass unchanged in both directions, with no translation of CR, LF or
    // control bytes.
    for (int value = 0; value < 256; ++value)
        all.append(char(value));
    bridge.deliverFromGateway(all);
    QCOMPARE(again.readExactly(256), all);
    QVERIFY(again.write(all));
    QTRY_COMPARE(joined(toGateway), QByteArray("ping\r\n") + all);
    QCOMPARE(bridge.bytesToGateway(), qint64(6 + 256));
    QCOMPARE(bridge.bytesFromGateway(), qint64(6 + 17 + 256));
}

// Starting from 9600 8N1, setting 9600 again emits nothing. Two identical 19200 settings give a
// single request. An unsupported rate gives settingRefused and leaves the gateway parameters
// alone. The 150 ms pauses give any extra emission time to appear.
void TestSerialBridge::oneRequestPerLineChange() {
    SerialBridge bridge(4);
    bridge.setGatewayParameters({"9600", "8", "NONE", "1"});
    bridge.setGatewayReachable(true);
    QSignalSpy chosen(&bridge, &SerialBridge::parametersChosen);
    QSignalSpy refused(&bridge, &SerialBridge::settingRefused);
    QVERIFY(bridge.start(QString()));
    Program program(bridge.deviceName());
    QTRY_VERIFY(bridge.isInUse());

    // The port starts as the gateway is set, so setting that again is no change.
    QVERIFY(program.setSpeed(B9600));
    QTest::qWait(150);
    QCOMPARE(chosen.size(), 0);

    QVERIFY(program.setSpeed(B19200));
    QVERIFY(program.setSpeed(B19200));
    QTRY_COMPARE(chosen.size(), 1);
    QTest::qWait(150);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).toStringList(), (QStringList{"19200", "8", "NONE", "1"}));

    QVERIFY(program.setSpeed(B230400));
    QTRY_COMPARE(refused.size(), 1);
    QCOMPARE(refused.at(0).at(0).toString(), QStringLiteral("230400 baud"));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(bridge.gatewayParameters(), (QStringList{"19200", "8", "NONE", "1"}));

    // The gateway's own change (from the window, say) moves the local port without asking back.
    bridge.setGatewayParameters({"57600", "8", "NONE", "1"});
    // The termios settings are read back with no wait, so setGatewayParameters must apply the
    // local change before it returns.
    struct termios line;
    QCOMPARE(::tcgetattr(program.fd, &line), 0);
    QCOMPARE(::cfgetospeed(&line), speed_t(B57600));
    QTest::qWait(150);
    QCOMPARE(chosen.size(), 1);
}

// Uses an explicit link path. While the gateway is unreachable, written bytes are dropped ("lost"
// counts 4), nothing is emitted and the link stays in place.
void TestSerialBridge::unreachableGatewayKeepsThePortAndCatchesUp() {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("COM6"));
    SerialBridge bridge(6);
    bridge.setGatewayReachable(true);
    QSignalSpy toGateway(&bridge, &SerialBridge::bytesForGateway);
    QSignalSpy chosen(&bridge, &SerialBridge::parametersChosen);
    QVERIFY(bridge.start(link));
    Program program(link);
    QTRY_VERIFY(bridge.isInUse());

    bridge.setGatewayReachable(false);
    // The program goes on writing and setting the line as if the cable were merely unplugged.
    QVERIFY(program.write("lost"));
    QVERIFY(program.setSpeed(B38400));
    QTRY_COMPARE(bridge.bytesDropped(), qint64(4));
    QTest::qWait(150);
    QCOMPARE(toGateway.size(), 0);
    QCOMPARE(chosen.size(), 0);
    QVERIFY(QFileInfo(link).isSymLink());

    bridge.setGatewayReachable(true);
    // Checked with no wait: becoming reachable sends the line setting made meanwhile at once. The
    // dropped bytes are not resent; only "back" follows.
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).toStringList(), (QStringList{"38400", "8", "NONE", "1"}));
    QVERIFY(program.write("back"));
    QTRY_COMPARE(joined(toGateway), QByteArray("back"));
}

QTEST_GUILESS_MAIN(TestSerialBridge)
#include "tst_serialbridge.moc"
