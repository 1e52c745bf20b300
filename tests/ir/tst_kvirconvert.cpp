/*
 * Tests KVIRConvert, which checks and converts infrared codes between text formats: GlobalCache
 * sendir strings and Keene "K" codes become Pronto hex, and Pronto hex becomes an $IREMIT command
 * line. The validators upper-case the code, drop line ends and check length plus a few fixed words
 * or spacing. The converters return an empty string when that check or a later parse fails.
 * Smaller helpers are checked on their own: reading the repeat count from either format, finding a
 * character from a start index and parsing a clamped decimal. The expected strings give worked
 * numbers, such as 38000 Hz becoming the Pronto word 006D and 006D becoming 9470 (38000) in the
 * emit command.
 */
#include "ir/KVIRConvert.h"

#include <QtTest>

class TestKVIRConvert : public QObject {
    Q_OBJECT
private slots:
    void validProntoRawFormat_data();
    void validProntoRawFormat();
    void validKeeneFormat_data();
    void validKeeneFormat();
    void getRepeatFromGlobalCacheCode_data();
    void getRepeatFromGlobalCacheCode();
    void getRepeatFromKeeneCode_data();
    void getRepeatFromKeeneCode();
    void convertGlobalCache_data();
    void convertGlobalCache();
    void convertKeene_data();
    void convertKeene();
    void getIndexOf_data();
    void getIndexOf();
    void convertProntoRaw_data();
    void convertProntoRaw();
    void returnConvertedIRCodeFromRaw_data();
    void returnConvertedIRCodeFromRaw();
    void decimalValue_data();
    void decimalValue();
};

// In the sendir fields the fifth (2) is the repeat count, the sixth (1) the offset, and the fourth
// (38000) the frequency that the Pronto header writes as 006D.
static const QString GcExample1 = QStringLiteral("sendir,1:1,1,38000,2,1,342,171,21,1617");
// Offset 3 with eight durations gives one once pair and three repeat pairs, the 0001 0003 in its
// expected header.
static const QString GcExample2 = QStringLiteral("sendir,1:1,1,40000,1,3,96,24,24,24,48,24,24,960");
// The first word 2601 holds a frequency byte 26 and a once-pair count 01, followed by durations
// and the word 2000.
static const QString KeeneExample = QStringLiteral("K 2601 2328 1194 0230 0230 0230 2000");
// The trailer "00 0000 02" gives a repeat count of 02 + 1 = 3 and a final word 0000 in place of
// 2000.
static const QString KeeneWithTrailer = QStringLiteral("K 2601 2328 1194 0230 0230 0230 2000 00 0000 02");

void TestKVIRConvert::validProntoRawFormat_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lower case is upper-cased") << "0000 006d 0000 0001 0156 00ab"
                                               << "0000 006D 0000 0001 0156 00AB";
    QTest::newRow("line ends removed") << "0000 006D 0000\r\n 0001 0156 00AB"
                                       << "0000 006D 0000 0001 0156 00AB";
    // "0000 006D 0000 00" is 17 characters; the three line feeds bring it to 20, the minimum,
    // before they are removed.
    QTest::newRow("length measured before line ends go") << "0000 006D 0000 00\n\n\n"
                                                         << "0000 006D 0000 00";
    // The first word must be exactly 0000.
    QTest::newRow("first word not 0000") << "0100 006D 0000 0001 0156"
                                         << "";
    // Words must sit on a grid of four characters plus one space, so a doubled space fails.
    QTest::newRow("two spaces between words") << "0000 006D  0000 0001 0156"
                                              << "";
    // 19 characters is one below the minimum of 20 shown by the next row.
    QTest::newRow("19 characters") << "0000 006D 0000 0001"
                                   << "";
    QTest::newRow("20 characters with trailing space") << "0000 006D 0000 0001 "
                                                       << "0000 006D 0000 0001 ";
    // Only layout is checked here; non-hex words pass and are rejected later by convertProntoRaw.
    QTest::newRow("words not checked for hex") << "0000 ZZZZ 0000 0001 0156"
                                               << "0000 ZZZZ 0000 0001 0156";
    QTest::newRow("empty") << ""
                           << "";
}

void TestKVIRConvert::validProntoRawFormat() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(KVIRConvert::validProntoRawFormat(code), expected);
}

void TestKVIRConvert::validKeeneFormat_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("example") << KeeneExample << KeeneExample;
    QTest::newRow("lower case accepted") << "k 26a1 2000 0230"
                                         << "K 26A1 2000 0230";
    // The minimum length is 12: "K 2000 0000" (11) fails and "K 2000 00000" (12) passes.
    QTest::newRow("11 characters") << "K 2000 0000"
                                   << "";
    QTest::newRow("12 characters") << "K 2000 00000"
                                   << "K 2000 00000";
    // Here line ends go before measuring, so "K 2601\r\n 2000" becomes "K 2601 2000", 11
    // characters, and fails.
    QTest::newRow("length measured after line ends go") << "K 2601\r\n 2000"
                                                        << "";
    // Every accepted row contains the word 2000; this one lacks it and fails despite its length.
    QTest::newRow("no marker") << "K 2601 2328 1194 0230"
                               << "";
}

void TestKVIRConvert::validKeeneFormat() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(KVIRConvert::validKeeneFormat(code), expected);
}

void TestKVIRConvert::getRepeatFromGlobalCacheCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    // The repeat count is the text between the fourth and fifth commas, returned unparsed.
    QTest::newRow("example") << GcExample1 << "2";
    // With fewer than five commas the default "1" comes back, while an empty field yields "" and
    // spaces are kept as they are.
    QTest::newRow("fewer than five commas") << "sendir,1:1,1,38000"
                                            << "1";
    QTest::newRow("empty repeat field") << "sendir,1:1,1,38000,,1,342"
                                        << "";
    QTest::newRow("white space kept") << "sendir,1:1,1,38000, 3 ,1,342"
                                      << " 3 ";
    // The fifth comma may end the string.
    QTest::newRow("exactly five commas") << "sendir,1:1,1,38000,7,"
                                         << "7";
}

void TestKVIRConvert::getRepeatFromGlobalCacheCode() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(KVIRConvert::getRepeatFromGlobalCacheCode(code), expected);
}

void TestKVIRConvert::getRepeatFromKeeneCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    // Without a trailer the count defaults to "1".
    QTest::newRow("no trailer") << KeeneExample << "1";
    // The trailer number is read as hex and one is added: 02 gives 3, 0F gives 16, and 9 gives 10.
    QTest::newRow("trailer 02") << KeeneWithTrailer << "3";
    QTest::newRow("trailer 0F") << "K 2601 2328 1194 0230 0230 0230 2000 00 0000 0F"
                                << "16";
    QTest::newRow("trailer 9 gives 10") << "K 2601 2328 1194 0230 0230 0230 2000 00 0000 9"
                                        << "10";
    // Only the word 0000 before the number enables the count; 0123 leaves the default.
    QTest::newRow("marker does not match") << "K 2601 2328 1194 0230 0230 0230 2000 00 0123 05"
                                           << "1";
    // A code of 10 characters is too short and gives "1".
    QTest::newRow("10 characters") << "2000 00 00"
                                   << "1";
    QTest::newRow("marker without number") << "K 2601 2000 00 0000 "
                                           << "1";
    // Ten F digits exceed 32 bits; the parse saturates at 0xFFFFFFFF (4294967295), and adding one
    // gives 4294967296, so the sum is formed in a wider type.
    QTest::newRow("number at the hex limit") << "K 2601 2000 00 0000 FFFFFFFFFF"
                                             << "4294967296";
}

void TestKVIRConvert::getRepeatFromKeeneCode() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(KVIRConvert::getRepeatFromKeeneCode(code), expected);
}

void TestKVIRConvert::convertGlobalCache_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    // Offset 1 gives no once pairs and four durations give two repeat pairs; each decimal duration
    // becomes four upper-case hex digits: 342 gives 0156, 171 gives 00AB, 21 gives 0015 and 1617
    // gives 0651.
    QTest::newRow("example 1") << GcExample1 << "0000 006D 0000 0002 0156 00AB 0015 0651";
    QTest::newRow("example 2") << GcExample2 << "0000 0067 0001 0003 0060 0018 0018 0018 0030 0018 0018 03C0";
    // The once counts fit (offset - 1) / 2 with division toward zero: offsets 0, 1 and 2 give 0, 3
    // gives 1, and 9 gives 4.
    QTest::newRow("offset 0") << "sendir,1:1,1,38000,1,0,342,171"
                              << "0000 006D 0000 0001 0156 00AB";
    QTest::newRow("offset 2") << "sendir,1:1,1,38000,1,2,342,171"
                              << "0000 006D 0000 0001 0156 00AB";
    // An odd count still writes every duration, but the pair count is 3 / 2 = 1.
    QTest::newRow("odd number of durations") << "sendir,1:1,1,38000,1,1,342,171,21"
                                             << "0000 006D 0000 0001 0156 00AB 0015";
    // With offset 9 and two durations the once count is 4 and the repeat count 1 - 4 = -3, written
    // as the 32-bit hex FFFFFFFD.
    QTest::newRow("offset past the durations") << "sendir,1:1,1,38000,1,9,342,171"
                                               << "0000 006D 0004 FFFFFFFD 0156 00AB";
    // Too few commas, no comma after the offset, and a frequency that parses to 0, including one
    // with no digits, all give "".
    QTest::newRow("too few commas") << "sendir,1:1,1,38000"
                                    << "";
    QTest::newRow("no comma after the offset") << "sendir,1:1,1,38000,1,1"
                                               << "";
    QTest::newRow("frequency 0") << "sendir,1:1,1,0,1,1,342,171"
                                 << "";
    QTest::newRow("frequency without digits") << "sendir,1:1,1,abc,1,1,342,171"
                                              << "";
    QTest::newRow("shorter than the ID search start") << "sendir"
                                                      << "";
}

void TestKVIRConvert::convertGlobalCache() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(KVIRConvert::convertGlobalCache(code, 1), expected);
}

void TestKVIRConvert::convertKeene_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    // The K frequency byte 0x26 (38) yields 006D, the same word as 38000 in the sendir rows, and
    // durations are rescaled, e.g. 2328 becomes 015A and 0230 becomes 0015. After the header come
    // six words: the once pair from 2601, then two repeat pairs, the last of which ends with the
    // 2000 word itself.
    QTest::newRow("marker ends the text") << KeeneExample << "0000 006D 0001 0002 015A 00AD 0015 0015 0015 2000";
    // With a trailer, its four-digit word replaces 2000 as the last word: 0000 here and 0123 in
    // the next row.
    QTest::newRow("trailer 0000") << KeeneWithTrailer << "0000 006D 0001 0002 015A 00AD 0015 0015 0015 0000";
    QTest::newRow("trailer 0123") << "K 2601 2328 1194 0230 0230 0230 2000 00 0123 05"
                                  << "0000 006D 0001 0002 015A 00AD 0015 0015 0015 0123";
    QTest::newRow("lower case") << "k 2601 2328 1194 0230 0230 0230 2000"
                                << "0000 006D 0001 0002 015A 00AD 0015 0015 0015 2000";
    // A failed check, frequency byte 0, a doubled space, a trailer word under four digits, a once
    // count (09) larger than the words present, a first word with no durations after it, or a
    // non-hex word each give "".
    QTest::newRow("rejected by the check") << "K 2601 2328"
                                           << "";
    QTest::newRow("frequency byte 0") << "K 0001 2328 1194 2000"
                                      << "";
    QTest::newRow("words off the grid") << "K 2601 2328  1194 0230 0230 0230 2000"
                                        << "";
    QTest::newRow("trailer shorter than four digits") << "K 2601 2328 1194 0230 0230 0230 2000 00 01"
                                                      << "";
    QTest::newRow("once pairs beyond the words") << "K 2609 2328 1194 2000"
                                                 << "";
    QTest::newRow("no pairs at all") << "K 2600 2000 00 0000 01"
                                     << "";
    QTest::newRow("word without hex digits") << "K 26G1 2328 1194 2000"
                                             << "";
}

void TestKVIRConvert::convertKeene() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(KVIRConvert::convertKeene(code, 1), expected);
}

void TestKVIRConvert::getIndexOf_data() {
    QTest::addColumn<char>("c");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("from");
    QTest::addColumn<qint32>("expected");
    // getIndexOf returns the first index at or after from, or -1 when there is none.
    QTest::newRow("first") << ',' << "a,b,c" << 0 << 1;
    QTest::newRow("at the start") << ',' << "a,b,c" << 1 << 1;
    QTest::newRow("after the start") << ',' << "a,b,c" << 2 << 3;
    QTest::newRow("none after the start") << ',' << "a,b,c" << 4 << -1;
    QTest::newRow("start at the end") << ',' << "a,b," << 4 << -1;
    // A negative start gives -1 rather than a search from 0.
    QTest::newRow("start below 0") << ',' << "a,b,c" << -1 << -1;
    QTest::newRow("empty text") << ',' << "" << 0 << -1;
    // A char above 0x7F still matches the character at index 1 of the QString built from these
    // UTF-8 bytes.
    QTest::newRow("8-bit character") << '\xE9' << QString::fromUtf8("a\xC3\xA9") << 0 << 1;
}

void TestKVIRConvert::getIndexOf() {
    QFETCH(char, c);
    QFETCH(QString, text);
    QFETCH(qint32, from);
    QFETCH(qint32, expected);
    QCOMPARE(KVIRConvert::getIndexOf(c, text, from), expected);
}

void TestKVIRConvert::convertProntoRaw_data() {
    QTest::addColumn<QString>("pronto");
    QTest::addColumn<QString>("port");
    QTest::addColumn<qint32>("repeat");
    QTest::addColumn<QString>("expected");
    // The command is "$IREMIT", the port, then comma-separated hex: the frequency (006D gives
    // 9470, i.e. 38000), the repeat argument, one more field, and the durations. 0067 gives 9C40
    // (40000) and 0073 gives 8CA0 (36000).
    QTest::newRow("example 1") << "0000 006D 0000 0002 0156 00AB 0015 0651"
                               << "1" << 2 << "$IREMIT 1 9470,2,1,156,AB,15,651";
    QTest::newRow("example 2") << "0000 0067 0001 0003 0060 0018 0018 0018 0030 0018 0018 03C0"
                               << "2" << 1 << "$IREMIT 2 9C40,1,2,60,18,18,18,30,18,18,3C0";
    QTest::newRow("example 3") << "0000 006D 0001 0002 015A 00AD 0015 0015 0015 2000"
                               << "3" << 1 << "$IREMIT 3 9470,1,2,15A,AD,15,15,15,2000";
    // A repeat of 10 is written as A.
    QTest::newRow("no repeat pairs") << "0000 0073 0002 0000 0156 00AB 0015 0651"
                                     << "4" << 10 << "$IREMIT 4 8CA0,A,1,156,AB,15,651";
    QTest::newRow("no durations") << "0000 006D 0000 0000 "
                                  << "1" << 1 << "$IREMIT 1 9470,1,1";
    // 006B gives 9858, i.e. 39000, and the durations 0001 and 0002 keep two digits as 01 and 02.
    QTest::newRow("rounds up") << "0000 006B 0000 0001 0001 0002"
                               << "1" << 1 << "$IREMIT 1 9858,1,1,01,02";
    // 2062 gives 3E8, i.e. 500; one step higher, 2063, the expected frequency field is " 0".
    QTest::newRow("500 Hz") << "0000 2062 0000 0001 0001 0002"
                            << "1" << 1 << "$IREMIT 1 3E8,1,1,01,02";
    QTest::newRow("below 500 Hz") << "0000 2063 0000 0001 0001 0002"
                                  << "1" << 1 << "$IREMIT 1  0,1,1,01,02";
    QTest::newRow("lower case") << "0000 006d 0000 0002 0156 00ab 0015 0651"
                                << "1" << 2 << "$IREMIT 1 9470,2,1,156,AB,15,651";
    QTest::newRow("repeat 0") << "0000 006D 0000 0001 0156 00AB"
                              << "1" << 0 << "$IREMIT 1 9470,0,1,156,AB";
    // -1 is written as its 32-bit pattern FFFFFFFF.
    QTest::newRow("negative repeat") << "0000 006D 0000 0001 0156 00AB"
                                     << "1" << -1 << "$IREMIT 1 9470,FFFFFFFF,1,156,AB";
    // A failed check, frequency word 0, a last word of three digits and a non-hex header or
    // duration word each give "".
    QTest::newRow("rejected by the check") << "0100 006D 0000 0001 0156 00AB"
                                           << "1" << 1 << "";
    QTest::newRow("frequency word 0") << "0000 0000 0000 0001 0156 00AB"
                                      << "1" << 1 << "";
    QTest::newRow("last word too short") << "0000 006D 0000 0001 0156 00A"
                                         << "1" << 1 << "";
    QTest::newRow("header word without hex digits") << "0000 ZZZZ 0000 0001 0156"
                                                    << "1" << 1 << "";
    QTest::newRow("duration without hex digits") << "0000 006D 0000 0001 0156 ----"
                                                 << "1" << 1 << "";
    // "0000" plus 16 line feeds is 20 characters and passes the length check, but only "0000" is
    // left once line ends go, so conversion fails.
    QTest::newRow("nothing left after line ends go") << "0000\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
                                                     << "1" << 1 << "";
}

void TestKVIRConvert::convertProntoRaw() {
    QFETCH(QString, pronto);
    QFETCH(QString, port);
    QFETCH(qint32, repeat);
    QFETCH(QString, expected);
    QCOMPARE(KVIRConvert::convertProntoRaw(pronto, port, repeat), expected);
}

void TestKVIRConvert::returnConvertedIRCodeFromRaw_data() {
    QTest::addColumn<QString>("pronto");
    QTest::addColumn<qint32>("targetType");
    QTest::addColumn<QString>("expected");
    // Target 4 gives the emit command, target 2 returns the input unchanged without checking it,
    // and other targets give the fixed text "INVALID DATABASE CODE".
    QTest::newRow("emit command") << "0000 006D 0000 0002 0156 00AB 0015 0651" << 4
                                  << "$IREMIT 5 9470,2,1,156,AB,15,651";
    QTest::newRow("Pronto unchanged, even invalid") << "0000 junk" << 2 << "0000 junk";
    QTest::newRow("other target") << "0000 006D 0000 0002 0156 00AB 0015 0651" << 3 << "INVALID DATABASE CODE";
}

void TestKVIRConvert::returnConvertedIRCodeFromRaw() {
    QFETCH(QString, pronto);
    QFETCH(qint32, targetType);
    QFETCH(QString, expected);
    // The repeat count 2 and port "5" are fixed for every row, as the ",2," and "$IREMIT 5" in the
    // expected command show.
    QCOMPARE(KVIRConvert::returnConvertedIRCodeFromRaw(pronto, 2, targetType, "5"), expected);
}

void TestKVIRConvert::decimalValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("expected");
    // decimalValue skips leading white space, takes an optional sign and stops at the first
    // non-digit; no digits give 0.
    QTest::newRow("digits") << "12" << 12;
    QTest::newRow("white space and sign") << " \t-7x" << -7;
    QTest::newRow("no digits") << "" << 0;
    // Values out of range clamp to the qint32 limits instead of wrapping.
    QTest::newRow("clamped high") << "99999999999" << 2147483647;
    QTest::newRow("clamped low") << "-99999999999" << qint32(-2147483647 - 1);
}

void TestKVIRConvert::decimalValue() {
    QFETCH(QString, text);
    QFETCH(qint32, expected);
    QCOMPARE(KVIRConvert::decimalValue(text), expected);
}

QTEST_GUILESS_MAIN(TestKVIRConvert)
#include "tst_kvirconvert.moc"
