/*
 * Feeds single gateway reply lines to the static readers of ReplyChecks and compares each result
 * with an expected column, where a null string, -1 or -2 means no reading is expected. Each _data
 * method adds rows that the method of the same name fetches. The IP configuration reader is a
 * fold: each withIpConfigurationLine call takes the previous reading and returns the next one. The
 * loopback check compares received bytes with one fixed four-byte pattern.
 */
#include "commission/ReplyChecks.h"

#include <QTest>

// The readings of gateway reply lines that decide each commissioning check.
class TestReplyChecks : public QObject {
    Q_OBJECT

private slots:
    void versionText_data();
    void versionText();
    void ipConfigurationGathersThreeValidValues();
    void ipConfigurationNotesAnInvalidValue();
    void inputStatus_data();
    void inputStatus();
    void relayClosed_data();
    void relayClosed();
    void comParameters_data();
    void comParameters();
    void compareLoopback_data();
    void compareLoopback();
};

void TestReplyChecks::versionText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("version"); // null: not a version reply
    // The VERSION marker, with or without a colon, gives the trimmed text after it. A line with no
    // marker is taken whole, and a line led by another reply's marker (ERROR, RELAY, INPUTSTATUS,
    // IP, COM) gives nothing.
    QTest::newRow("gateway wording") << "VERSION : 2.1.4\r\n"
                                     << "2.1.4";
    QTest::newRow("no colon") << "VERSION 3.0"
                              << "3.0";
    QTest::newRow("bare text") << "V2.1.4 build 7"
                               << "V2.1.4 build 7";
    // A marker with nothing after it gives no reading rather than an empty version, as a blank
    // line does.
    QTest::newRow("marker without value") << "VERSION : \r\n" << QString();
    QTest::newRow("blank") << "  \r\n" << QString();
    QTest::newRow("error") << "ERROR : UNKNOWN COMMAND\r\n" << QString();
    QTest::newRow("relay line") << "RELAY 1 : OPEN\r\n" << QString();
    QTest::newRow("input line") << "INPUTSTATUS 0000000000000000" << QString();
    QTest::newRow("address line") << "IP : 10.0.0.5" << QString();
    QTest::newRow("COM line") << "COM 1 IS SET TO : 9600,8,NONE,1" << QString();
}

void TestReplyChecks::versionText() {
    QFETCH(QString, line);
    QFETCH(QString, version);
    const std::optional<QString> read = ReplyChecks::versionText(line);
    // Whether a value was read must match whether the expected string is non-null, so the null
    // rows prove that nothing is read.
    QCOMPARE(read.has_value(), !version.isNull());
    if (read)
        QCOMPARE(*read, version);
}

void TestReplyChecks::ipConfigurationGathersThreeValidValues() {
    ReplyChecks::IpConfiguration reading;
    // The MODE line adds nothing that completeness needs: after MODE, IP and SN the reading is
    // still incomplete, and only the GW line that follows completes it.
    for (const char* line : {"MODE : STATIC\r\n", "IP : 192.168.1.20\r\n", "SN : 255.255.255.0\r\n"})
        reading = ReplyChecks::withIpConfigurationLine(reading, QString::fromLatin1(line));
    QVERIFY(!reading.isComplete());
    reading = ReplyChecks::withIpConfigurationLine(reading, QStringLiteral("GW : 192.168.1.1\r\n"));
    QVERIFY(reading.isComplete());
    QVERIFY(reading.isValid());
    QCOMPARE(*reading.address, QStringLiteral("192.168.1.20"));
    QCOMPARE(*reading.mask, QStringLiteral("255.255.255.0"));
    QCOMPARE(*reading.gateway, QStringLiteral("192.168.1.1"));
}

void TestReplyChecks::ipConfigurationNotesAnInvalidValue() {
    // A mask with a hole is seen (the answer is complete) but not valid.
    ReplyChecks::IpConfiguration reading;
    for (const char* line : {"IP : 10.0.0.5", "SN : 255.0.255.0", "GW : 10.0.0.1"})
        reading = ReplyChecks::withIpConfigurationLine(reading, QString::fromLatin1(line));
    QVERIFY(reading.isComplete());
    QVERIFY(!reading.isValid());
    // The refused mask is stored as no value, so completeness cannot depend on the mask being set.
    QVERIFY(!reading.mask);
}

void TestReplyChecks::inputStatus_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("states");
    // Only exactly sixteen binary digits after the INPUTSTATUS marker are read. Fifteen or
    // seventeen digits, any other character, or a missing marker give nothing.
    QTest::newRow("sixteen") << "INPUTSTATUS 1000000000000001\r\n"
                             << "1000000000000001";
    QTest::newRow("fifteen") << "INPUTSTATUS 100000000000001\r\n" << QString();
    QTest::newRow("seventeen") << "INPUTSTATUS 10000000000000001\r\n" << QString();
    QTest::newRow("not binary") << "INPUTSTATUS 100000000000000X\r\n" << QString();
    QTest::newRow("no marker") << "1000000000000001" << QString();
}

void TestReplyChecks::inputStatus() {
    QFETCH(QString, line);
    QFETCH(QString, states);
    const std::optional<QString> read = ReplyChecks::inputStatus(line);
    QCOMPARE(read.has_value(), !states.isNull());
    if (read)
        QCOMPARE(*read, states);
}

void TestReplyChecks::relayClosed_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("relay");
    QTest::addColumn<int>("expected"); // 1 closed, 0 open, -1 no reading
    // The relay number is matched whole, so relay 1 is not found in RELAY 12, and a line with no
    // number counts as the asked relay. The state must be exactly one whole upper-case word, OPEN
    // or CLOSED.
    QTest::newRow("closed") << "RELAY 3 : CLOSED\r\n" << 3 << 1;
    QTest::newRow("open") << "RELAY 3 : OPEN\r\n" << 3 << 0;
    QTest::newRow("other relay") << "RELAY 4 : OPEN\r\n" << 3 << -1;
    QTest::newRow("number after the longer word") << "RELAYSTATUS 3 CLOSED" << 3 << 1;
    QTest::newRow("no number names no other relay") << "RELAY : OPEN" << 3 << 0;
    QTest::newRow("relay 1 is not relay 12") << "RELAY 12 : OPEN" << 1 << -1;
    QTest::newRow("neither state") << "RELAY 3 : UNKNOWN" << 3 << -1;
    QTest::newRow("both states") << "RELAY 3 : OPEN CLOSED" << 3 << -1;
    QTest::newRow("state inside a word") << "RELAY 3 : REOPENED" << 3 << -1;
    QTest::newRow("lower case") << "relay 3 : closed" << 3 << -1;
    QTest::newRow("error") << "ERROR : INVALID PARAMETER" << 3 << -1;
}

void TestReplyChecks::relayClosed() {
    QFETCH(QString, line);
    QFETCH(int, relay);
    QFETCH(int, expected);
    const std::optional<bool> closed = ReplyChecks::relayClosed(line, relay);
    // Maps closed, open and no reading to 1, 0 and -1 so they fit one int column.
    QCOMPARE(closed ? int(*closed) : -1, expected);
}

void TestReplyChecks::comParameters_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("values"); // joined; null: no reading
    QTest::addColumn<int>("linePort");   // what comLinePort says; -2: not a COM line
    // Values are read only for the asked port, and only as four values with a known baud rate and
    // upper-case parity. comLinePort still gives the port of any line carrying IS SET TO, or 0
    // when the line names none.
    QTest::newRow("gateway wording") << "COM 3 IS SET TO : 19200,8,NONE,1\r\n" << 3 << "19200,8,NONE,1" << 3;
    QTest::newRow("other port") << "COM 4 IS SET TO : 19200,8,NONE,1\r\n" << 3 << QString() << 4;
    QTest::newRow("five values") << "COM 3 IS SET TO : 19200,8,NONE,1,X" << 3 << QString() << 3;
    QTest::newRow("unknown baud") << "COM 3 IS SET TO : 12345,8,NONE,1" << 3 << QString() << 3;
    QTest::newRow("lower-case parity") << "COM 3 IS SET TO : 9600,8,none,1" << 3 << QString() << 3;
    QTest::newRow("no port named") << "PORTX IS SET TO : 9600,8,NONE,1" << 3 << "9600,8,NONE,1" << 0;
    // "COM 3 IS SET TO : " is 18 characters, so the values start at index 18; a second space lands
    // there and nothing is read.
    QTest::newRow("values counted from the 19th character")
        << "COM 3 IS SET TO :  9600,8,NONE,1" << 3 << QString() << 3;
    QTest::newRow("no marker") << "COM 3 9600,8,NONE,1" << 3 << QString() << -2;
}

void TestReplyChecks::comParameters() {
    QFETCH(QString, line);
    QFETCH(int, port);
    QFETCH(QString, values);
    QFETCH(int, linePort);
    const std::optional<QStringList> read = ReplyChecks::comParameters(line, port);
    QCOMPARE(read.has_value(), !values.isNull());
    if (read)
        QCOMPARE(read->join(u','), values);
    QCOMPARE(ReplyChecks::comLinePort(line).value_or(-2), linePort);
}

void TestReplyChecks::compareLoopback_data() {
    using Verdict = ReplyChecks::LoopbackComparison::Verdict;
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("position");
    // The explicit size keeps the leading zero byte; without it the constructor stops at the first
    // zero and gives an empty array.
    const QByteArray sent("\x00\x01\x55\xFF", 4);
    QTest::newRow("intact") << sent << int(Verdict::Intact) << 0;
    // A correct prefix is Short, a wrong byte is Corrupted at its index even before the rest
    // arrives, and any surplus is Extra. The position is 0 in every row except the Corrupted ones.
    QTest::newRow("nothing yet") << QByteArray() << int(Verdict::Short) << 0;
    QTest::newRow("half") << sent.left(2) << int(Verdict::Short) << 0;
    QTest::newRow("changed byte") << QByteArray("\x00\x01\x54\xFF", 4) << int(Verdict::Corrupted) << 2;
    QTest::newRow("changed before the end arrives") << QByteArray("\x01", 1) << int(Verdict::Corrupted) << 0;
    QTest::newRow("more than sent") << sent + 'x' << int(Verdict::Extra) << 0;
}

void TestReplyChecks::compareLoopback() {
    QFETCH(QByteArray, received);
    QFETCH(int, verdict);
    QFETCH(int, position);
    const ReplyChecks::LoopbackComparison c = ReplyChecks::compareLoopback(QByteArray("\x00\x01\x55\xFF", 4), received);
    QCOMPARE(int(c.verdict), verdict);
    QCOMPARE(int(c.position), position);
}

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestReplyChecks)
#include "tst_replychecks.moc"
