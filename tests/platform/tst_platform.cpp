/*
 * Checks the platform helpers: the portable IPv4 and IPv6 text readers against the system's
 * inet_pton on a fixed list and on 100000 generated texts, the file identity tests on paths and on
 * open files, and TerminationWatch with both of its mechanisms. initTestCase builds the temporary
 * folder the file tests name: two empty files, a subfolder, a symbolic link and a hard link. The
 * two text generators draw from one Mersenne Twister seeded with a fixed value, so every run
 * produces the same texts. currentHandler reads the installed signal handler, so each termination
 * test can verify that it is put back.
 */
#include "platform/AddressText.h"
#include "platform/FileIdentity.h"
#include "platform/TerminationWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <random>

// The system's own reader, that the portable one is compared with.
#ifdef Q_OS_WIN
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#endif

namespace {

std::optional<quint32> systemIPv4Value(const QByteArray& text) {
    unsigned char address[4];
    if (inet_pton(AF_INET, text.constData(), address) != 1)
        return std::nullopt;
    return quint32(address[0]) << 24 | quint32(address[1]) << 16 | quint32(address[2]) << 8 | address[3];
}

// Only accept or reject is compared for IPv6; the parsed bytes are thrown away.
bool systemReadsIPv6(const QByteArray& text) {
    unsigned char address[16];
    return inet_pton(AF_INET6, text.constData(), address) == 1;
}

// Texts near the address forms: groups of digits and hex digits, dots and colons, and a few characters the
// forms never contain.
QByteArray nearAddress(std::mt19937& random) {
    // Each piece is equally likely, so "." and ":", listed twice, come up twice as often; "%", "
    // ", "/", "x", "-" and "g" make any text containing them invalid.
    static const char* const pieces[] = {"0",
                                         "1",
                                         "00",
                                         "01",
                                         "9",
                                         "25",
                                         "255",
                                         "256",
                                         "999",
                                         "ffff",
                                         "F",
                                         "abc",
                                         "0a",
                                         "g",
                                         "12345",
                                         ".",
                                         ".",
                                         ":",
                                         ":",
                                         "::",
                                         ":::",
                                         "%",
                                         " ",
                                         "/",
                                         "1.2.3.4",
                                         "ffff:",
                                         "x",
                                         "-",
                                         "1:2:3:4:5:6:7"};
    // Zero to twelve pieces, so the empty text is among the outputs.
    std::uniform_int_distribution<int> count(0, 12);
    std::uniform_int_distribution<int> piece(0, int(std::size(pieces)) - 1);
    QByteArray text;
    for (int n = count(random); n > 0; --n)
        text += pieces[piece(random)];
    return text;
}

// Well-formed IPv6 texts, some shortened with "::" and some ending in an IPv4 address, then sometimes
// damaged by one edit.
QByteArray aroundIPv6(std::mt19937& random) {
    std::uniform_int_distribution<int> small(0, 7);
    std::uniform_int_distribution<int> digits(0, 5);
    std::uniform_int_distribution<int> hex(0, 15);
    // Two of the eight values, so one text in four ends in an IPv4 address, which takes the place
    // of the last two groups.
    const bool withIPv4 = small(random) < 2;
    const int groups = withIPv4 ? 6 : 8;
    QList<QByteArray> parts;
    for (int g = 0; g < groups; ++g) {
        QByteArray group;
        // digits gives 0 to 5, and after % 5 and max(1, ...) the values map to 1, 1, 2, 3, 4, 1,
        // so a group has one to four digits and has one digit half the time.
        for (int d = std::max(1, digits(random) % 5); d > 0; --d)
            group += "0123456789abcdefABCDEF"[hex(random)];
        parts << group;
    }
    // Five times in eight the text is shortened.
    if (small(random) < 5) {
        const int from = small(random) % groups;
        // From 8 groups with from = 6 and length = 2, parts become a,b,c,d,e,f,"" and the check
        // below appends another empty part, giving "a:b:c:d:e:f::"; a length of 0 removes nothing,
        // so some shortened texts have too many groups and are meant to be rejected.
        const int length = small(random) % (groups - from + 1);
        parts.remove(from, length);
        parts.insert(from, QByteArray());
        // A "::" at the start or end needs two empty parts for join to produce both colons.
        if (from == 0)
            parts.insert(0, QByteArray());
        if (from + 1 == parts.size())
            parts.append(QByteArray());
    }
    QByteArray text = parts.join(':');
    if (withIPv4)
        text += (text.isEmpty() || text.endsWith(':') ? "" : ":") + QByteArray("192.168.") +
                QByteArray::number(small(random) * 40) + '.' + QByteArray::number(small(random));
    // Values 0 to 2 each damage the text one time in eight, by dropping a character, adding a
    // colon or adding "0." that can make a leading zero or an extra dot; the other five leave it
    // whole.
    switch (small(random)) {
    case 0:
        // max(1, ...) keeps the modulo from dividing by zero on an empty text.
        text.remove(small(random) % std::max<qsizetype>(1, text.size()), 1);
        break;
    case 1:
        text.insert(small(random) % (text.size() + 1), ':');
        break;
    case 2:
        text.insert(small(random) % (text.size() + 1), "0.");
        break;
    default:
        break;
    }
    return text;
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void portableAddressReadingMatchesTheSystem_data();
    void portableAddressReadingMatchesTheSystem();
    void portableAddressReadingMatchesTheSystemOnGeneratedTexts();
    void addressTextStopsNowhereButTheEnd();
    void sameFile_data();
    void sameFile();
    void sameOpenFile();
    void terminationCallsTheWatchAndPutsTheHandlersBack_data();
    void terminationCallsTheWatchAndPutsTheHandlersBack();
    void nestedWatchesPutEachOtherBack_data();
    void nestedWatchesPutEachOtherBack();

private:
    QTemporaryDir m_dir;
};

void TestPlatform::portableAddressReadingMatchesTheSystem_data() {
    QTest::addColumn<QByteArray>("text");
    // Covers leading zeros, wrong counts of numbers and groups, stray spaces and slashes, a hex
    // prefix, a zone suffix and doubled "::"; a data tag cannot be empty, so the empty text is
    // named "empty".
    for (const char* text : {"",
                             "0.0.0.0",
                             "255.255.255.255",
                             "1.2.3.4",
                             "01.2.3.4",
                             "1.2.3.04",
                             "0.0.0.00",
                             "1.2.3",
                             "1.2.3.4.5",
                             "1.2.3.4.",
                             ".1.2.3.4",
                             "1..2.3",
                             "256.0.0.1",
                             "1.2.3.256",
                             "1.2.3.-4",
                             " 1.2.3.4",
                             "1.2.3.4 ",
                             "1.2.3.4/8",
                             "0x1.2.3.4",
                             "::",
                             "::1",
                             "1::",
                             "1::2",
                             ":1::2",
                             "1::2:",
                             ":::",
                             "1:::2",
                             "1::2::3",
                             "::ffff:1.2.3.4",
                             "::1.2.3.4",
                             "1.2.3.4::",
                             "1:2:3:4:5:6:1.2.3.4",
                             "1:2:3:4:5:6:7:1.2.3.4",
                             "1:2:3:4:5:1.2.3.4",
                             "1:2:3:4:5::1.2.3.4",
                             "1:2:3:4:5:6::1.2.3.4",
                             "1:2:3:4:5:6:7:8",
                             "1:2:3:4:5:6:7:8:9",
                             "1:2:3:4:5:6:7::",
                             "::2:3:4:5:6:7:8",
                             "1:2:3:4:5:6:7:8::",
                             "::1:2:3:4:5:6:7:8",
                             "12345::",
                             "0000:0000::ffff",
                             "fe80::1%eth0",
                             "::ffff:01.2.3.4",
                             "::ffff:1.2.3",
                             "::a.2.3.4",
                             "2001:DB8::A",
                             "g::1",
                             "1:2:3:4:5:6:7:"})
        QTest::newRow(*text ? text : "empty") << QByteArray(text);
}

void TestPlatform::portableAddressReadingMatchesTheSystem() {
    QFETCH(QByteArray, text);
#ifdef Q_OS_WIN
    // The Windows reader (Wine's, at least) takes a leading zero in the IPv4 part of an IPv6 address; the
    // portable reading keeps the rule of its IPv4 addresses there, as glibc does.
    if (text == "::ffff:01.2.3.4")
        QSKIP("Windows' inet_pton reads a leading zero in an IPv6 address's IPv4 part");
#endif
    // Both the value reader and the yes/no reader are held to the same system answer, and a
    // rejected text must give nullopt.
    QCOMPARE(AddressText::ipv4ValuePortable(text), systemIPv4Value(text));
    QCOMPARE(AddressText::isIPv4Portable(text), systemIPv4Value(text).has_value());
    QCOMPARE(AddressText::isIPv6Portable(text), systemReadsIPv6(text));
}

void TestPlatform::portableAddressReadingMatchesTheSystemOnGeneratedTexts() {
    // With a fixed seed, a text named in a failure message comes back on every run.
    std::mt19937 random(20261215);
    int accepted = 0;
    for (int i = 0; i < 100000; ++i) {
        // Odd passes use nearAddress and even ones aroundIPv6, 50000 of each.
        const QByteArray text = (i % 2) ? nearAddress(random) : aroundIPv6(random);
        const std::optional<quint32> v4 = systemIPv4Value(text);
        const bool v6 = systemReadsIPv6(text);
        // Stops at the first text where either portable answer differs from inet_pton.
        if (AddressText::ipv4ValuePortable(text) != v4 || AddressText::isIPv6Portable(text) != v6)
            QFAIL(qPrintable(QStringLiteral("differs from inet_pton on \"%1\"").arg(QString::fromLatin1(text))));
        // Counts the texts that either system reader accepts.
        accepted += (v4.has_value() || v6) ? 1 : 0;
    }
    // The generated texts reach both answers often enough to mean something.
    QVERIFY(accepted > 10000);
    QVERIFY(accepted < 90000);
}

void TestPlatform::addressTextStopsNowhereButTheEnd() {
    QVERIFY(AddressText::isIPAddress("1.2.3.4"));
    QVERIFY(AddressText::isIPAddress("::1"));
    // The array is 12 bytes long with a NUL inside; inet_pton on constData would stop at the NUL
    // and accept, so this checks that the whole array is read to its end.
    QVERIFY(!AddressText::isIPAddress(QByteArray("1.2.3.4\0junk", 12)));
    QVERIFY(!AddressText::isIPAddress(QByteArray("::1\0", 4)));
    QVERIFY(!AddressText::isIPAddress(QByteArray()));
    // 192 is 0xC0, 168 is 0xA8, 1 is 0x01 and 20 is 0x14, with the first number in the high byte.
    QCOMPARE(AddressText::ipv4Value("192.168.1.20"), std::optional<quint32>(0xC0A80114));
    QCOMPARE(AddressText::ipv4Value("255.255.255.0"), std::optional<quint32>(0xFFFFFF00));
    QCOMPARE(AddressText::ipv4Value(QByteArray("1.2.3.4\0junk", 12)), std::nullopt);
    QCOMPARE(AddressText::ipv4Value("::1"), std::nullopt);
}

void TestPlatform::initTestCase() {
    QVERIFY(m_dir.isValid());
    // Each file is closed when its QFile leaves scope at the end of the loop body, so both exist
    // empty.
    for (const char* name : {"codes.txt", "other.txt"}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString codes = m_dir.filePath(QStringLiteral("codes.txt"));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(codes, m_dir.filePath(QStringLiteral("symbolic.txt"))));
    // The hard link is made through FileIdentity itself, so these tests also depend on
    // createHardLink.
    QVERIFY(FileIdentity::createHardLink(codes, m_dir.filePath(QStringLiteral("hard.txt"))));
}

// The file identities, and the portable test of canonical paths that systems without them use.
void TestPlatform::sameFile_data() {
    // identity is the expected answer of isSameFile and canonical that of haveSameCanonicalPath.
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("identity");
    QTest::addColumn<bool>("canonical");
    QTest::newRow("same path") << "codes.txt" << true << true;
    QTest::newRow("symbolic link") << "symbolic.txt" << true << true;
    // A hard link is the same file under a path that canonicalises to its own name, which only the
    // identity check sees.
    QTest::newRow("hard link") << "hard.txt" << true << false;
    QTest::newRow("through ..") << "sub/../codes.txt" << true << true;
    QTest::newRow("another file") << "other.txt" << false << false;
    QTest::newRow("missing file") << "missing.txt" << false << false;
    QTest::newRow("no path") << "" << false << false;
}

void TestPlatform::sameFile() {
    QFETCH(QString, other);
    QFETCH(bool, identity);
    QFETCH(bool, canonical);
    const QString codes = m_dir.filePath(QStringLiteral("codes.txt"));
    // An empty name stays empty, since m_dir.filePath would turn it into the folder's own path.
    const QString otherPath = other.isEmpty() ? QString() : m_dir.filePath(other);
#ifdef Q_OS_WIN
    if (QByteArrayView(QTest::currentDataTag()) == "symbolic link")
        QSKIP("QFile::link makes a shortcut on Windows, a file of its own");
#endif
    QCOMPARE(FileIdentity::isSameFile(codes, otherPath), identity);
    QCOMPARE(FileIdentity::haveSameCanonicalPath(codes, otherPath), canonical);
}

void TestPlatform::sameOpenFile() {
    // One file under two names: a hard link is that on every system (QFile::link makes a shortcut on Windows).
    QFile reading(m_dir.filePath(QStringLiteral("codes.txt")));
    QFile writing(m_dir.filePath(QStringLiteral("hard.txt")));
    QFile other(m_dir.filePath(QStringLiteral("other.txt")));
    // Closed files are not the same open file, even though both names lead to one file.
    QVERIFY(!FileIdentity::isSameOpenFile(reading, writing));
    QVERIFY(writing.open(QIODevice::WriteOnly | QIODevice::Append));
    QVERIFY(reading.open(QIODevice::ReadOnly));
    QVERIFY(other.open(QIODevice::WriteOnly));
    // Opened for reading and for appending through different names, they are still found to be one
    // file.
    QVERIFY(FileIdentity::isSameOpenFile(reading, writing));
    QVERIFY(!FileIdentity::isSameOpenFile(reading, other));
}

namespace {
using Handler = void (*)(int);

Handler currentHandler(int signal) {
#ifdef Q_OS_UNIX
    // Passing a null new action makes sigaction only read the current one.
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
#else
    // Without sigaction the handler can only be read by setting one and putting it back.
    const Handler current = std::signal(signal, SIG_DFL);
    std::signal(signal, current);
    return current;
#endif
}
} // namespace

void TestPlatform::terminationCallsTheWatchAndPutsTheHandlersBack_data() {
    QTest::addColumn<TerminationWatch::Mechanism>("mechanism");
    QTest::addColumn<int>("signal");
    // The rows named "self-pipe" use Mechanism::System; each mechanism is tried with both SIGINT
    // and SIGTERM.
    QTest::newRow("self-pipe, Ctrl-C") << TerminationWatch::Mechanism::System << SIGINT;
    QTest::newRow("self-pipe, termination request") << TerminationWatch::Mechanism::System << SIGTERM;
    QTest::newRow("portable, Ctrl-C") << TerminationWatch::Mechanism::Portable << SIGINT;
    QTest::newRow("portable, termination request") << TerminationWatch::Mechanism::Portable << SIGTERM;
}

void TestPlatform::terminationCallsTheWatchAndPutsTheHandlersBack() {
    QFETCH(TerminationWatch::Mechanism, mechanism);
    QFETCH(int, signal);
    // Read before the watch exists, so the check at the end compares against exactly what was
    // there.
    const Handler before = currentHandler(signal);
    int calls = 0;
    {
        const TerminationWatch watch([&calls] { ++calls; }, mechanism);
        QVERIFY(watch.isWatching());
        std::raise(signal);
        // QTRY_COMPARE processes events while it waits, so a callback that runs after raise has
        // returned still counts.
        QTRY_COMPARE(calls, 1);
        // A second raise shows the watch is still installed after firing once.
        std::raise(signal);
        QTRY_COMPARE(calls, 2);
    }
    QVERIFY(currentHandler(signal) == before);
}

void TestPlatform::nestedWatchesPutEachOtherBack_data() {
    QTest::addColumn<TerminationWatch::Mechanism>("mechanism");
    QTest::newRow("self-pipe") << TerminationWatch::Mechanism::System;
    QTest::newRow("portable") << TerminationWatch::Mechanism::Portable;
}

void TestPlatform::nestedWatchesPutEachOtherBack() {
    QFETCH(TerminationWatch::Mechanism, mechanism);
    int outerCalls = 0;
    int innerCalls = 0;
    const TerminationWatch outer([&outerCalls] { ++outerCalls; }, mechanism);
    {
        const TerminationWatch inner([&innerCalls] { ++innerCalls; }, mechanism);
        std::raise(SIGINT);
        QTRY_COMPARE(innerCalls, 1);
    }
    // Inner is gone, so this signal must reach the outer watch, which works only if inner put
    // outer's handler back; innerCalls staying 1 shows inner no longer hears it.
    std::raise(SIGINT);
    QTRY_COMPARE(outerCalls, 1);
    QCOMPARE(innerCalls, 1);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
