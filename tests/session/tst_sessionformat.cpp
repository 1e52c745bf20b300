/*
 * Tests the line form of a session recording: timestamps with milliseconds and a numeric UTC
 * offset, \xHH escapes, header name=value payloads and whole lines. Each writer is compared with
 * exact text, and each reader must give back the original values. Malformed input must yield an
 * empty optional together with an error message that contains a given fragment. Escaping is
 * checked against a byte-by-byte reference for every byte value, position and window, and against
 * a bound on how much the raw writer may write.
 */
#include "session/SessionFormat.h"

#include <QTest>

// The line form of a recording: times, escapes, headers and whole lines, each both ways.
class TestSessionFormat : public QObject {
    Q_OBJECT

private slots:
    void timestamps_data();
    void timestamps();
    void impossibleTimesAreRefused_data();
    void impossibleTimesAreRefused();
    void escapes_data();
    void escapes();
    void everyByteAtEveryPositionOfABlock();
    void escapesAsOneByteAtATime_data();
    void escapesAsOneByteAtATime();
    void malformedEscapesAreRefused_data();
    void malformedEscapesAreRefused();
    void headerValuesKeepSpacesAndNonAscii();
    void headerProblems_data();
    void headerProblems();
    void lineProblems_data();
    void lineProblems();
};

// Local time is UTC plus the offset. For example, 1709208000123 ms is 2024-02-29 12:00:00.123 UTC,
// which becomes 13:00 at +3600 s. 1709164800000 ms is midnight UTC on 29 February, which at -5 h
// is still the 28th. -1 ms must round down into 1969, not toward zero.
void TestSessionFormat::timestamps_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("epoch") << qint64(0) << 0 << QByteArray("1970-01-01T00:00:00.000+00:00");
    QTest::newRow("before the epoch") << qint64(-1) << 0 << QByteArray("1969-12-31T23:59:59.999+00:00");
    QTest::newRow("leap day, east") << qint64(1709208000123) << 3600 << QByteArray("2024-02-29T13:00:00.123+01:00");
    QTest::newRow("date changes with the offset")
        << qint64(1709164800000) << -5 * 3600 << QByteArray("2024-02-28T19:00:00.000-05:00");
    QTest::newRow("quarter-hour offset") << qint64(1735689599999) << 5 * 3600 + 45 * 60
                                         << QByteArray("2025-01-01T05:44:59.999+05:45");
    QTest::newRow("half-hour west") << qint64(951782400000) << -(3 * 3600 + 30 * 60)
                                    << QByteArray("2000-02-28T20:30:00.000-03:30");
}

void TestSessionFormat::timestamps() {
    QFETCH(qint64, ms);
    QFETCH(int, offset);
    QFETCH(QByteArray, text);
    QByteArray out;
    SessionFormat::appendTimestamp(out, ms, offset);
    QCOMPARE(out, text);
    // The reader must return both the instant and the offset exactly as written.
    const auto back = SessionFormat::parseTimestamp(text);
    QVERIFY(back);
    QCOMPARE(back->msecsSinceEpoch, ms);
    QCOMPARE(back->utcOffsetSeconds, offset);
    // The same moment as Qt sees it.
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset).toString(Qt::ISODateWithMs).toLatin1(),
             offset == 0 ? text.chopped(6) + "Z" : text);
}

// Only one exact layout is accepted: real calendar dates, hours up to 23, seconds up to 59, a
// numeric offset and three millisecond digits. +15:00 and Z are both refused.
void TestSessionFormat::impossibleTimesAreRefused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("30 February") << QByteArray("2024-02-30T10:00:00.000+00:00");
    QTest::newRow("29 February, no leap year") << QByteArray("2023-02-29T10:00:00.000+00:00");
    QTest::newRow("month 13") << QByteArray("2024-13-01T10:00:00.000+00:00");
    QTest::newRow("hour 24") << QByteArray("2024-01-01T24:00:00.000+00:00");
    QTest::newRow("second 60") << QByteArray("2024-01-01T10:00:60.000+00:00");
    QTest::newRow("offset beyond any zone") << QByteArray("2024-01-01T10:00:00.000+15:00");
    QTest::newRow("Z instead of an offset") << QByteArray("2024-01-01T10:00:00.000Z");
    QTest::newRow("no milliseconds") << QByteArray("2024-01-01T10:00:00+00:00");
    QTest::newRow("space for T") << QByteArray("2024-01-01 10:00:00.000+00:00");
    QTest::newRow("sign inside a number") << QByteArray("2024-01-01T10:0-:00.000+00:00");
}

void TestSessionFormat::impossibleTimesAreRefused() {
    QFETCH(QByteArray, text);
    QVERIFY(!SessionFormat::parseTimestamp(text));
}

// Bytes 0x20 to 0x7E stay plain except backslash, and every other byte becomes \xHH in upper case.
// escapeSpace also turns space into \x20 for header values. Backslash is escaped so that the text
// \x41 reads back as four bytes, not as one.
void TestSessionFormat::escapes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("escapeSpace");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("CR LF") << QByteArray("OK\r\n") << false << QByteArray("OK\\x0D\\x0A");
    QTest::newRow("backslash") << QByteArray("a\\b") << false << QByteArray("a\\x5Cb");
    QTest::newRow("text that looks like an escape") << QByteArray("\\x41") << false << QByteArray("\\x5Cx41");
    QTest::newRow("space and tilde stay") << QByteArray(" ~") << false << QByteArray(" ~");
    QTest::newRow("space in a header value") << QByteArray("a b") << true << QByteArray("a\\x20b");
    QTest::newRow("DEL and high bytes") << QByteArray("\x7F\x80\xFF") << false << QByteArray("\\x7F\\x80\\xFF");
    QTest::newRow("NUL") << QByteArray(1, '\0') << false << QByteArray("\\x00");
    QTest::newRow("nothing") << QByteArray() << false << QByteArray();
}

void TestSessionFormat::escapes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, escapeSpace);
    QFETCH(QByteArray, text);
    // The prefix shows that appendEscaped adds to the buffer rather than replacing it.
    QByteArray out("prefix ");
    SessionFormat::appendEscaped(out, bytes, escapeSpace);
    QCOMPARE(out, "prefix " + text);
    QCOMPARE(SessionFormat::unescape(text), std::optional<QByteArray>(bytes));
}

namespace {
// The escaped form of each byte on its own.
QByteArray escapedByte(char c) {
    const auto value = static_cast<unsigned char>(c);
    const bool plain = value >= 0x20 && value <= 0x7E && value != 0x5C;
    // QByteArray::number gives lower case without padding, so 10 gives "a", then "A", then "0A".
    return plain ? QByteArray(1, c) : "\\x" + QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
}
} // namespace

// 33 bytes is two 16-byte blocks plus one tail byte. Each of 256 values is put at each of the 33
// positions among 'a's.
void TestSessionFormat::everyByteAtEveryPositionOfABlock() {
    // Plain runs are copied sixteen bytes at a time: each byte value must be caught wherever it falls, in
    // the first block, in the second, and in the tail after them.
    for (int value = 0; value < 256; ++value) {
        for (int at = 0; at < 33; ++at) {
            QByteArray bytes(33, 'a');
            bytes[at] = char(value);
            const QByteArray expected = bytes.left(at) + escapedByte(char(value)) + bytes.mid(at + 1);
            QByteArray out;
            SessionFormat::appendEscaped(out, bytes);
            QCOMPARE(out, expected);
        }
    }
}

void TestSessionFormat::escapesAsOneByteAtATime_data() {
    QTest::addColumn<QByteArray>("pattern");
    QTest::newRow("reply lines") << QByteArray("RELAY 1 IS OPEN\r\n");
    QTest::newRow("serial text") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789\r\n");
    QTest::newRow("nothing plain") << QByteArray("\x80\x81\xFE\xFF\x00\x1F\x7F\\", 8);
    QTest::newRow("plain and escaped in turn") << QByteArray("a\x01"
                                                             "b\x02");
    QTest::newRow("escapes across a block's end") << QByteArray("0123456789ABCD\x01\x02\x03\x04\x05xyz");
    QTest::newRow("edges of printable") << QByteArray(" ~\x1F\x7F[\\]");
    QTest::newRow("more to escape than plain") << QByteArray("a\x01\x02"
                                                             "b\x03\x04\x05"
                                                             "c\x06\\");
    QByteArray spread(64, '\0');
    for (int i = 0; i < 64; ++i)
        spread[i] = char(i * 71 + 5);
    QTest::newRow("byte values from all over the range") << spread;
}

void TestSessionFormat::escapesAsOneByteAtATime() {
    // Whatever the mix of plain bytes and bytes to escape, wherever the blocks of the fast search begin
    // and end, the escaped form is that of each byte in turn.
    QFETCH(QByteArray, pattern);
    QByteArray source;
    // The source is long enough that every window tested fits inside it: the largest start, 15,
    // plus the largest length, 48, reaches at most 63.
    while (source.size() < 64 + pattern.size())
        source += pattern;
    for (qsizetype from = 0; from < 16; ++from) {
        for (qsizetype length = 0; length <= 48; ++length) {
            const QByteArray bytes = source.mid(from, length);
            QByteArray expected;
            for (const char c : bytes)
                expected += escapedByte(c);
            QByteArray out("x");
            SessionFormat::appendEscaped(out, bytes);
            QCOMPARE(out, "x" + expected);
            QCOMPARE(SessionFormat::unescape(expected), std::optional<QByteArray>(bytes));
            // The writer is promised room for four characters a byte and no more: nothing beyond it
            // may be touched.
            QByteArray room(4 * length + 16, '#');
            // writeEscaped returns a pointer one past the last character written, so the
            // difference is the length of the escaped text.
            const char* const written = SessionFormat::writeEscaped(room.data(), bytes);
            QCOMPARE(QByteArray(room.constData(), written - room.constData()), expected);
            QCOMPARE(room.mid(4 * length), QByteArray(16, '#'));
        }
    }
}

// Columns count from 1 and name where the faulty escape or raw byte starts: in "ab\\" the
// backslash is column 3, and in "x\\x4" it is column 2. Raw bytes are named in lower-case hex, and
// lower-case escape digits are refused.
void TestSessionFormat::malformedEscapesAreRefused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("lone backslash") << QByteArray("ab\\") << "column 3";
    QTest::newRow("lower-case digits") << QByteArray("\\x0d") << "column 1";
    QTest::newRow("upper-case X") << QByteArray("\\X0D") << "escape";
    QTest::newRow("escape cut short") << QByteArray("x\\x4") << "column 2";
    QTest::newRow("two backslashes") << QByteArray("\\\\") << "escape";
    QTest::newRow("raw tab") << QByteArray("a\tb") << "0x09 at column 2";
    QTest::newRow("raw high byte") << QByteArray("\xC3\xA9") << "0xc3";
}

void TestSessionFormat::malformedEscapesAreRefused() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!SessionFormat::unescape(text, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

// Values are written as UTF-8 bytes with spaces escaped, so ü becomes \xC3\xBC. An = inside a
// value is left plain and still reads back whole.
void TestSessionFormat::headerValuesKeepSpacesAndNonAscii() {
    const SessionHeader header{QStringLiteral("varnel-tester"), QStringLiteral("1.0 beta"),
                               QStringLiteral("Büro gateway=2")};
    const QByteArray payload = SessionFormat::headerPayload(header);
    QCOMPARE(payload, QByteArray("format=1 program=varnel-tester version=1.0\\x20beta "
                                 "gateway=B\\xC3\\xBCro\\x20gateway=2"));
    const auto back = SessionFormat::parseHeaderPayload(payload);
    QVERIFY(back);
    QCOMPARE(back->program, header.program);
    QCOMPARE(back->version, header.version);
    QCOMPARE(back->gateway, header.gateway);
    // Fields a later format adds are passed over.
    QVERIFY(SessionFormat::parseHeaderPayload(payload + " host=build7"));
}

// The error names the problem: an unknown format number, a missing field, a repeated field, a
// field without =, or the field holding a bad escape. An empty payload lacks every field.
void TestSessionFormat::headerProblems_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("message");
    QTest::newRow("later format") << QByteArray("format=2 program=x version=1 gateway=") << "format 2";
    QTest::newRow("no gateway") << QByteArray("format=1 program=x version=1") << "lacks";
    QTest::newRow("field twice") << QByteArray("format=1 program=x program=y version=1 gateway=") << "twice";
    QTest::newRow("field without value sign") << QByteArray("format=1 program version=1 gateway=") << "NAME=VALUE";
    QTest::newRow("bad escape in a value") << QByteArray("format=1 program=a\\b version=1 gateway=") << "program";
    QTest::newRow("empty") << QByteArray() << "lacks";
}

void TestSessionFormat::headerProblems() {
    QFETCH(QByteArray, payload);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!SessionFormat::parseHeaderPayload(payload, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

// A line is a timestamp, a space, a channel (control or upper-case COM1 to COM6), an event and its
// payload. Some events are refused on some channels: header on control, found on a COM port.
void TestSessionFormat::lineProblems_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("message");
    const QByteArray t = "2025-03-02T14:05:09.120+01:00 ";
    QTest::newRow("no time") << QByteArray("control sent x") << "begin with a time";
    QTest::newRow("bad time") << QByteArray("2025-03-02T14:05:09.120+01:0x control sent x") << "not a valid time";
    QTest::newRow("unknown channel") << t + "COM7 sent x"
                                     << "unknown channel 'COM7'";
    QTest::newRow("channel in lower case") << t + "com1 sent x"
                                           << "unknown channel";
    QTest::newRow("unknown event") << t + "control echoed x"
                                   << "unknown event 'echoed'";
    QTest::newRow("header on a link") << t + "control header format=1"
                                      << "cannot happen";
    QTest::newRow("found on a COM port") << t + "COM1 found ip=1.2.3.4"
                                         << "cannot happen";
    // The prefix t is 30 characters and "control sent " is 13, so 'a' is column 44 and the raw
    // 0x01 is column 45.
    QTest::newRow("raw byte in the payload") << t + "control sent a\x01"
                                             << "column 45";
    // A channel name holding control bytes is quoted in escaped form, so the error text carries no
    // raw terminal sequence.
    QTest::newRow("control bytes in a name are not echoed") << t + "\x1B[2J sent"
                                                            << "\\x1B[2J";
}

void TestSessionFormat::lineProblems() {
    QFETCH(QByteArray, line);
    QFETCH(QString, message);
    QString error;
    QVERIFY(!SessionFormat::parseLine(line, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestSessionFormat)
#include "tst_sessionformat.moc"
