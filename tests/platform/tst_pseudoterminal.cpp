/*
 * Exercises PseudoTerminal from the far side: Program opens the device or its link with open,
 * poll, read and termios calls as a serial program would, while the test drives the object's open,
 * read, write, line settings and link calls. The tests cover every byte value passing unchanged
 * both ways, telling whether a program holds the port, speed and stop bits flowing in both
 * directions, and making, replacing and removing the named link.
 */
#include "platform/PseudoTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

// The pseudo-terminal as a serial program on the other side sees it, driven with the system's own calls.
class TestPseudoTerminal : public QObject {
    Q_OBJECT

private slots:
    void everyByteValuePassesUnchangedBothWays();
    void heldOpenFollowsTheProgram();
    void lineSettingsFollowTheProgram_data();
    void lineSettingsFollowTheProgram();
    void linkIsMadeInPrivateFoldersAndRemovedOnClose();
    void linkReplacesAStaleLinkOnly();
};

namespace {

// The other side, opened as a serial program opens a port.
struct Program {
    // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal; fd is
    // negative when the open fails.
    explicit Program(const QString& device) : fd(::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY)) {}
    ~Program() {
        if (fd >= 0)
            ::close(fd);
    }
    // Each poll waits up to 2 s, and the loop stops at the first timeout, end or error, so the
    // result may be short of count.
    QByteArray readExactly(qsizetype count) {
        QByteArray got;
        while (got.size() < count) {
            struct pollfd watch {
                fd, POLLIN, 0
            };
            if (::poll(&watch, 1, 2000) <= 0)
                break;
            char buffer[512];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            got.append(buffer, n);
        }
        return got;
    }
    int fd;
};

// All 256 values in order, including carriage return, newline and control characters that a
// terminal in its default mode would translate or act on, so an exact match shows no such handling
// on the line.
QByteArray allByteValues() {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(char(value));
    return bytes;
}

// Passes the running buffer and the remaining count to pty.read; any result other than Data waits
// 10 ms with events processed, for at most 200 tries.
QByteArray readFromProgram(PseudoTerminal& pty, qsizetype count) {
    QByteArray got;
    for (int tries = 0; tries < 200 && got.size() < count; ++tries) {
        if (pty.read(&got, count - got.size()) != PseudoTerminal::ReadResult::Data)
            QTest::qWait(10);
    }
    return got;
}

} // namespace

void TestPseudoTerminal::everyByteValuePassesUnchangedBothWays() {
    PseudoTerminal pty;
    QVERIFY2(pty.open(), qPrintable(pty.error()));
    QVERIFY(pty.deviceName().startsWith(QLatin1StringView("/dev/")));
    Program program(pty.deviceName());
    QVERIFY(program.fd >= 0);
    const QByteArray bytes = allByteValues();

    // All 256 bytes must go in a single write call.
    QCOMPARE(pty.write(bytes.constData(), bytes.size()), bytes.size());
    QCOMPARE(program.readExactly(bytes.size()), bytes);

    QCOMPARE(::write(program.fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    QCOMPARE(readFromProgram(pty, bytes.size()), bytes);
}

void TestPseudoTerminal::heldOpenFollowsTheProgram() {
    PseudoTerminal pty;
    QVERIFY(pty.open());
    QVERIFY(!pty.isHeldOpen());
    QByteArray nothing;
    // NoProgram while nobody has the device open; below, with a program holding it but sending
    // nothing, the answer is Nothing.
    QCOMPARE(pty.read(&nothing, 16), PseudoTerminal::ReadResult::NoProgram);
    {
        Program program(pty.deviceName());
        QVERIFY(pty.isHeldOpen());
        QCOMPARE(pty.read(&nothing, 16), PseudoTerminal::ReadResult::Nothing);
    }
    QVERIFY(!pty.isHeldOpen());
    // A second program can open the same device after the first has left.
    Program again(pty.deviceName());
    QVERIFY(pty.isHeldOpen());
}

void TestPseudoTerminal::lineSettingsFollowTheProgram_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("twoStopBits");
    QTest::addColumn<int>("baud");
    // speed holds the termios speed constant, baud the rate lineSettings is expected to report;
    // 230400 is still reported as set.
    QTest::newRow("19200, one stop bit") << int(B19200) << false << 19200;
    QTest::newRow("115200, two stop bits") << int(B115200) << true << 115200;
    QTest::newRow("300") << int(B300) << false << 300;
    QTest::newRow("230400, beyond the gateway") << int(B230400) << false << 230400;
}

void TestPseudoTerminal::lineSettingsFollowTheProgram() {
    QFETCH(int, speed);
    QFETCH(bool, twoStopBits);
    QFETCH(int, baud);
    PseudoTerminal pty;
    QVERIFY(pty.open());
    Program program(pty.deviceName());
    struct termios line;
    QCOMPARE(::tcgetattr(program.fd, &line), 0);
    ::cfsetspeed(&line, speed_t(speed));
    if (twoStopBits)
        line.c_cflag |= CSTOPB;
    else
        line.c_cflag &= ~tcflag_t(CSTOPB);
    QCOMPARE(::tcsetattr(program.fd, TCSANOW, &line), 0);

    const PseudoTerminal::LineSettings seen = pty.lineSettings();
    QCOMPARE(seen.baudRate, std::optional<qint32>(baud));
    QCOMPARE(seen.stopBits, std::optional<qint32>(twoStopBits ? 2 : 1));

    // What the tester sets is what the next program finds.
    PseudoTerminal::LineSettings gateway;
    gateway.baudRate = 9600;
    gateway.stopBits = 1;
    // Settings made from this side reach the program's view of the line, read back with
    // cfgetospeed.
    QVERIFY(pty.setLineSettings(gateway));
    QCOMPARE(::tcgetattr(program.fd, &line), 0);
    QCOMPARE(::cfgetospeed(&line), speed_t(B9600));
    QCOMPARE(pty.lineSettings().baudRate, std::optional<qint32>(9600));
}

void TestPseudoTerminal::linkIsMadeInPrivateFoldersAndRemovedOnClose() {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("varnel-c/127.0.7.9/COM2"));
    PseudoTerminal pty;
    QVERIFY(pty.open());
    QVERIFY2(pty.createLink(link), qPrintable(pty.error()));
    QCOMPARE(pty.linkPath(), link);
    QCOMPARE(QFileInfo(link).symLinkTarget(), pty.deviceName());
    // 0x0077 covers Qt's read, write and execute bits for group and others, so none of them may be
    // set on the folder.
    QCOMPARE(QFile::permissions(dir.filePath(QStringLiteral("varnel-c"))) & 0x0077, QFileDevice::Permissions());
    Program program(link);
    QVERIFY(program.fd >= 0);
    QVERIFY(pty.isHeldOpen());

    // close removes the link and clears linkPath.
    pty.close();
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(pty.linkPath().isEmpty());
}

void TestPseudoTerminal::linkReplacesAStaleLinkOnly() {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("COM1"));
    // A link pointing at a device that does not exist is stale and may be taken over.
    QVERIFY(QFile::link(QStringLiteral("/dev/pts/nonexistent"), link));
    PseudoTerminal first;
    QVERIFY(first.open());
    QVERIFY(first.createLink(link));
    QCOMPARE(QFileInfo(link).symLinkTarget(), first.deviceName());

    // A second pair takes the name over; the first then leaves it alone when it closes.
    PseudoTerminal second;
    QVERIFY(second.open());
    QVERIFY(second.createLink(link));
    // The first pair no longer owns the name, so closing it must leave the second pair's link in
    // place.
    first.close();
    QCOMPARE(QFileInfo(link).symLinkTarget(), second.deviceName());

    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    QFile occupied(file);
    QVERIFY(occupied.open(QIODevice::WriteOnly));
    occupied.write("keep");
    occupied.close();
    // A regular file is refused with an error naming it not a link, and its content is left as it
    // was.
    QVERIFY(!second.createLink(file));
    QVERIFY(second.error().contains(QLatin1StringView("not a link")));
    QVERIFY(occupied.open(QIODevice::ReadOnly));
    QCOMPARE(occupied.readAll(), QByteArray("keep"));
}

QTEST_GUILESS_MAIN(TestPseudoTerminal)
#include "tst_pseudoterminal.moc"
