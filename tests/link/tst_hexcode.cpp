/*
 * Tests both directions of the hex escape format. dataWithHexCodesAllowUppercaseX turns text into
 * bytes: it decodes \x followed by two upper-case hex digits, and \X as well when the flag is on,
 * and writes everything else as UTF-8. escapedHexString writes each byte as \xHH. Table rows give
 * the expected bytes as spaced upper-case hex. A round trip over all 256 byte values shows
 * escaping and decoding undo each other under both flag settings.
 */
#include "link/HexCode.h"

#include <QtTest>

using HexByteString::escapedHexString;
using KVHexCode::dataWithHexCodesAllowUppercaseX;

class TestHexCode : public QObject {
    Q_OBJECT
private slots:
    void textToBytes_data();
    void textToBytes();
    void bytesToText_data();
    void bytesToText();
    void everyByteRoundTrips_data();
    void everyByteRoundTrips();
    void textWithoutBackslashIsItsUtf8();
    void appendEscapedHexAppends();
};

void TestHexCode::textToBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowUppercaseX");
    QTest::addColumn<QByteArray>("bytes"); // hex digits

    QTest::newRow("command with CR") << "$VERSION\\x0D" << false << QByteArray("24 56 45 52 53 49 4F 4E 0D");
    QTest::newRow("escape then plain") << "\\x41B" << false << QByteArray("41 42");
    QTest::newRow("two escapes") << "\\x41\\x42" << false << QByteArray("41 42");
    // With the flag off, \X is not an escape, so all four characters are written as they stand.
    QTest::newRow("upper-case X, flag off") << "\\X41" << false << QByteArray("5C 58 34 31");
    QTest::newRow("upper-case X, flag on") << "\\X41" << true << QByteArray("41");
    QTest::newRow("lower-case x, flag on") << "\\x41" << true << QByteArray("41");
    // Lower-case hex digits are not decoded, so \x0d stays as four literal bytes.
    QTest::newRow("lower-case digits") << "\\x0d" << false << QByteArray("5C 78 30 64");
    QTest::newRow("second digit not hex") << "\\x4g" << false << QByteArray("5C 78 34 67");
    QTest::newRow("first digit not hex") << "\\xg1" << false << QByteArray("5C 78 67 31");
    QTest::newRow("backslash ends an escape attempt") << "\\x\\x41" << false << QByteArray("5C 78 5C 78 34 31");
    QTest::newRow("escape cut short by the end") << "\\x4" << false << QByteArray("5C 78 34");
    QTest::newRow("x at the end") << "\\x" << false << QByteArray("5C 78");
    QTest::newRow("single backslash at the end") << "\\" << false << QByteArray("5C");
    // A doubled backslash writes one backslash byte and consumes both characters. A following x41
    // is then plain text, while a third backslash starts a real escape.
    QTest::newRow("two backslashes") << "\\\\" << false << QByteArray("5C");
    QTest::newRow("two backslashes then x41") << "\\\\x41" << false << QByteArray("5C 78 34 31");
    QTest::newRow("two backslashes then X41, flag on") << "\\\\X41" << true << QByteArray("5C 58 34 31");
    QTest::newRow("three backslashes then x41") << "\\\\\\x41" << false << QByteArray("5C 41");
    // A backslash before any other character stays as a literal byte next to it.
    QTest::newRow("backslash before ordinary letter") << "a\\qb" << false << QByteArray("61 5C 71 62");
    QTest::newRow("e acute") << QString::fromUtf8("\xC3\xA9") << false << QByteArray("C3 A9");
    QTest::newRow("CR LF themselves") << "\r\n" << false << QByteArray("0D 0A");
    QTest::newRow("empty") << "" << false << QByteArray("");
    QTest::newRow("empty, flag on") << "" << true << QByteArray("");
    QTest::newRow("NUL and FF escapes") << "\\x00\\xFF" << false << QByteArray("00 FF");
    QTest::newRow("escape after plain text") << "ab\\x0D\\x0A" << false << QByteArray("61 62 0D 0A");
    // Characters outside the BMP, held as surrogate pairs in QString, come out as their four UTF-8
    // bytes. This holds right after a backslash, inside a failed escape and between escapes.
    QTest::newRow("non-BMP character") << QString::fromUtf8("\xF0\x9F\x98\x80") << false << QByteArray("F0 9F 98 80");
    QTest::newRow("non-BMP after a backslash")
        << QString::fromUtf8("\\\xF0\x9F\x98\x80") << false << QByteArray("5C F0 9F 98 80");
    QTest::newRow("non-BMP ending an escape attempt")
        << QString::fromUtf8("\\x4\xF0\x9F\x98\x80") << false << QByteArray("5C 78 34 F0 9F 98 80");
    QTest::newRow("non-BMP between escapes")
        << QString::fromUtf8("\\x41\xF0\x9F\x98\x80\\x42") << false << QByteArray("41 F0 9F 98 80 42");
}

void TestHexCode::textToBytes() {
    QFETCH(QString, text);
    QFETCH(bool, allowUppercaseX);
    QFETCH(QByteArray, bytes);
    // The result is turned into spaced upper-case hex to compare with the table's form.
    QCOMPARE(dataWithHexCodesAllowUppercaseX(text, allowUppercaseX).toHex(' ').toUpper(), bytes);
}

void TestHexCode::bytesToText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF") << QByteArray("\r\n") << "\\x0D\\x0A";
    QTest::newRow("00 FF 41") << QByteArray::fromHex("00FF41") << "\\x00\\xFF\\x41";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestHexCode::bytesToText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString got = escapedHexString(bytes);
    QCOMPARE(got, text);
    // Even for empty input the result must be a non-null QString.
    QVERIFY(!got.isNull());
}

void TestHexCode::everyByteRoundTrips_data() {
    QTest::addColumn<bool>("allowUppercaseX");
    QTest::newRow("flag off") << false;
    QTest::newRow("flag on") << true;
}

void TestHexCode::everyByteRoundTrips() {
    QFETCH(bool, allowUppercaseX);
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = escapedHexString(all);
    // Each byte becomes exactly four characters. Escapes are written with a lower-case x, so both
    // flag settings decode them.
    QCOMPARE(text.size(), 256 * 4);
    QCOMPARE(dataWithHexCodesAllowUppercaseX(text, allowUppercaseX), all);
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        QCOMPARE(dataWithHexCodesAllowUppercaseX(escapedHexString(one), allowUppercaseX), one);
    }
}

void TestHexCode::textWithoutBackslashIsItsUtf8() {
    // Text with multi-byte characters, bare x41 and X0D, tab and CR LF but no backslash passes
    // through unchanged as UTF-8.
    const QString text = QString::fromUtf8("GET status \xC3\xA9\xE4\xB8\xAD \xF0\x9F\x98\x80 x41 X0D\t\r\n");
    QCOMPARE(dataWithHexCodesAllowUppercaseX(text, false), text.toUtf8());
    QCOMPARE(dataWithHexCodesAllowUppercaseX(text, true), text.toUtf8());
}

void TestHexCode::appendEscapedHexAppends() {
    QString out = "ab";
    // The explicit length keeps both bytes; the escapes are added after the existing "ab".
    HexByteString::appendEscapedHex(out, QByteArray("\x01\x7F", 2));
    QCOMPARE(out, QString("ab\\x01\\x7F"));
}

QTEST_GUILESS_MAIN(TestHexCode)
#include "tst_hexcode.moc"
