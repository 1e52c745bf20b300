/*
 * Tests KVFileReader, which opens a file by path, measures its length once, and hands back lines
 * through readLine(), readTrimmedLine() or enumerateLinesUsingBlock(). The cases cover how chunked
 * reading treats delimiters, byte order marks, UTF-8 that fails to decode, files that shrink or
 * grow after opening, and odd chunk or delimiter settings. Their expected results fit a default
 * read of 10 bytes per chunk. Each test function gets a fresh temporary directory from init(), and
 * writeFile() always writes the same name in it, so a second call in one function replaces the
 * first file. ByteSearch::rangeOfData is checked on its own at the end.
 */
#include "ir/KVFileReader.h"

#include <QtTest>

class TestKVFileReader : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readLine_data();
    void readLine();
    void enumerate_data();
    void enumerate();
    void stopAtFirstLine();
    void noReaderForMissingFileOrFolder();
    void fileShorterThanMeasured();
    void lengthMeasuredAtOpening();
    void delimiterStraddlingChunks();
    void unusualSettingsStillEnd();
    void rangeOfData_data();
    void rangeOfData();

private:
    QString writeFile(const QByteArray& bytes);
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test runs init() before every test function, so each gets its own QTemporaryDir; replacing
// the unique_ptr destroys the previous one, which by default removes its directory.
void TestKVFileReader::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Returns an empty path when opening fails or fewer bytes are written; initWithFilePath() gives no
// reader for an empty path, so the caller's QVERIFY(reader) catches a failed write.
QString TestKVFileReader::writeFile(const QByteArray& bytes) {
    const QString path = m_dir->filePath("input.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Every readLine() result until the reader gives nothing.
static QStringList allLines(KVFileReader& reader) {
    QStringList lines;
    // The loop ends at the first empty optional, so nothing the reader might give after that point
    // is collected.
    while (const auto line = reader.readLine())
        lines << *line;
    return lines;
}

void TestKVFileReader::readLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("one line without line feed") << QByteArray("abc") << QStringList{"abc"};
    // "123456789\n" is exactly 10 bytes and fills one chunk; "1234567890\n" is 11, so its line
    // feed arrives only with the second read and both chunks must be joined before the line is
    // split off.
    QTest::newRow("9 characters fit one chunk") << QByteArray("123456789\nx") << QStringList{"123456789\n", "x"};
    QTest::newRow("10 characters need a second read")
        << QByteArray("1234567890\nx") << QStringList{"1234567890\n", "x"};
    QTest::newRow("CR LF kept") << QByteArray("a\r\nb\r\n") << QStringList{"a\r\n", "b\r\n"};
    QTest::newRow("empty line is the delimiter") << QByteArray("\n\nz") << QStringList{"\n", "\n", "z"};
    // The three-byte sequence that starts at byte 8 crosses the 10-byte chunk edge, and the
    // expected line is QString::fromUtf8 of the same bytes, so decoding must work on the joined
    // bytes.
    QTest::newRow("multi-byte characters") << QByteArray("Pi\xC3\xA8\xC3\xA7"
                                                         "e \xE2\x82\xAC\n")
                                           << QStringList{QString::fromUtf8("Pi\xC3\xA8\xC3\xA7"
                                                                            "e \xE2\x82\xAC\n")};
    // 200000 bytes without a delimiter make the reader keep appending chunks until the line feed
    // appears.
    QTest::newRow("line longer than the read-ahead")
        << QByteArray(200000, 'x') + "\nend" << QStringList{QString(200000, u'x') + "\n", "end"};
    // The expected first line lacks the three leading bytes, so the reader strips the byte order
    // mark before returning anything.
    QTest::newRow("byte order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                           "abc\n")
                                             << QStringList{"abc\n"};
    // Reading stops at the first line that fails to decode: "ok\n" is returned, then the reader
    // gives nothing, and the valid "after\n" is never seen.
    QTest::newRow("invalid UTF-8 ends like the file") << QByteArray("ok\n\xFF\xFE\nafter\n") << QStringList{"ok\n"};
    // A lead byte with no continuation before the line feed fails in the same way.
    QTest::newRow("truncated sequence ends like the file") << QByteArray("ok\nab\xC3\n") << QStringList{"ok\n"};
}

void TestKVFileReader::readLine() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    auto reader = KVFileReader::initWithFilePath(writeFile(content));
    QVERIFY(reader);
    // totalFileLength() is the byte count measured at opening, including 0 for the empty file.
    QCOMPARE(reader->totalFileLength(), quint64(content.size()));
    QCOMPARE(allLines(*reader), lines);
}

void TestKVFileReader::enumerate_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // enumerateLinesUsingBlock() trims white space at both ends, so "\r\n", spaces and tabs
    // disappear.
    QTest::newRow("CR LF and blanks trimmed") << QByteArray("  a \r\n\tb\t\r\n") << QStringList{"a", "b"};
    // A line of only spaces is passed on as "" rather than skipped.
    QTest::newRow("blank line in the middle") << QByteArray("a\n   \nb") << QStringList{"a", "", "b"};
    QTest::newRow("Unicode spaces trimmed") << QByteArray("\xC2\xA0"
                                                          "a\xE2\x80\xA8\n")
                                            << QStringList{"a"};
    // As with readLine(), the walk ends at the line that fails to decode, and "c" is never
    // reached.
    QTest::newRow("invalid UTF-8 stops the walk") << QByteArray("a\nb\xFF\nc\n") << QStringList{"a"};
}

void TestKVFileReader::enumerate() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    auto reader = KVFileReader::initWithFilePath(writeFile(content));
    QVERIFY(reader);
    QStringList seen;
    // The stop flag is left untouched here, so the walk runs to the end of the file.
    reader->enumerateLinesUsingBlock([&](const QString& line, bool&) { seen << line; });
    QCOMPARE(seen, lines);
}

void TestKVFileReader::stopAtFirstLine() {
    auto reader = KVFileReader::initWithFilePath(writeFile("one\ntwo\nthree\n"));
    QVERIFY(reader);
    int calls = 0;
    // Setting stop on the first call ends the walk after one line, and the reader keeps its
    // position: the next readTrimmedLine() gives the second line without its line feed.
    reader->enumerateLinesUsingBlock([&](const QString&, bool& stop) {
        ++calls;
        stop = true;
    });
    QCOMPARE(calls, 1);
    QCOMPARE(reader->readTrimmedLine(), std::optional<QString>("two"));
}

void TestKVFileReader::noReaderForMissingFileOrFolder() {
    // A missing file, a directory and an empty path each give a null reader.
    QVERIFY(!KVFileReader::initWithFilePath(m_dir->filePath("missing.txt")));
    QVERIFY(!KVFileReader::initWithFilePath(m_dir->path()));
    QVERIFY(!KVFileReader::initWithFilePath(QString()));
}

void TestKVFileReader::fileShorterThanMeasured() {
    const QString path = writeFile("abcdefghijklmnop\nqrst\n");
    auto reader = KVFileReader::initWithFilePath(path);
    QVERIFY(reader);
    // The reader measured 22 bytes at opening; after the cut to 5 bytes the first read comes back
    // short, and those 5 bytes are returned as a last line without a delimiter before reading
    // ends.
    QVERIFY(QFile::resize(path, 5));
    QCOMPARE(allLines(*reader), QStringList{"abcde"});

    // A length larger than the file behaves the same way.
    auto longer = KVFileReader::initWithFilePath(writeFile("abc\n"));
    QVERIFY(longer);
    // Claiming 1000 bytes for a 4-byte file does not make the reader wait for more: after "abc\n"
    // the short read ends the file.
    longer->setTotalFileLength(1000);
    QCOMPARE(allLines(*longer), QStringList{"abc\n"});
}

void TestKVFileReader::lengthMeasuredAtOpening() {
    // Bytes appended after opening are read only up to the end of the chunk that reaches the old length.
    const QString path = writeFile("abcdefghijklmn");
    auto reader = KVFileReader::initWithFilePath(path);
    QVERIFY(reader);
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("opqrstuvwxyz\nmore\n");
    file.close();
    // 14 bytes were measured; the first chunk reads bytes 0-9 and the second 10-19, which passes
    // 14, so reading stops with 20 bytes and no line feed, and the appended line feed at byte 26
    // is never reached.
    QCOMPARE(allLines(*reader), QStringList{"abcdefghijklmnopqrst"});
}

void TestKVFileReader::delimiterStraddlingChunks() {
    // "12345678\r\n" fills the first 10-byte chunk exactly; the second chunk ends with "\r" and
    // the third begins with "\n".
    auto reader = KVFileReader::initWithFilePath(writeFile("12345678\r\n123456789\r\nabc"));
    QVERIFY(reader);
    reader->setLineDelimiter("\r\n");
    // The second delimiter crosses a chunk boundary and is not seen.
    QCOMPARE(allLines(*reader), (QStringList{"12345678\r\n", "123456789\r\nabc"}));
}

void TestKVFileReader::unusualSettingsStillEnd() {
    auto reader = KVFileReader::initWithFilePath(writeFile("ab\ncd\n"));
    QVERIFY(reader);
    // With a chunk size of 0 the reader still returns both lines and then ends.
    reader->setChunkSize(0);
    QCOMPARE(allLines(*reader), (QStringList{"ab\n", "cd\n"}));

    auto noDelimiter = KVFileReader::initWithFilePath(writeFile("ab\ncd\n"));
    QVERIFY(noDelimiter);
    // An empty delimiter matches nothing, so the whole file comes back as one line.
    noDelimiter->setLineDelimiter(QString());
    QCOMPARE(allLines(*noDelimiter), QStringList{"ab\ncd\n"});
}

void TestKVFileReader::rangeOfData_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("sequence");
    QTest::addColumn<qsizetype>("location");
    // location is the byte index of the first match.
    QTest::newRow("first occurrence") << QByteArray("a\nb\n") << QByteArray("\n") << qsizetype(1);
    QTest::newRow("whole sequence needed") << QByteArray("a\rb\r\n") << QByteArray("\r\n") << qsizetype(3);
    // Only a complete match counts, so a trailing "\r" without "\n" gives NotFound.
    QTest::newRow("partial at the end") << QByteArray("ab\r") << QByteArray("\r\n") << ByteSearch::Range::NotFound;
    QTest::newRow("empty sequence") << QByteArray("ab") << QByteArray() << ByteSearch::Range::NotFound;
}

void TestKVFileReader::rangeOfData() {
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, sequence);
    QFETCH(qsizetype, location);
    const auto range = ByteSearch::rangeOfData(data, sequence);
    QCOMPARE(range.location, location);
    // length equals the sequence size even when location is NotFound, which makes it 0 for the
    // empty sequence.
    QCOMPARE(range.length, sequence.size());
}

QTEST_GUILESS_MAIN(TestKVFileReader)
#include "tst_kvfilereader.moc"
