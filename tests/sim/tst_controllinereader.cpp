/*
 * Tests that ControlLineReader yields the same commands and overlong markers however the byte
 * stream is cut into reads, and that it reports an unended line as soon as it passes the limit.
 * feed() pushes each slice of a stream into one reader and drains takeLine() after every slice.
 * The data-driven test replays each row whole, under every single cut, with every lone middle
 * byte, and one byte at a time.
 */
#include "ControlLineReader.h"

#include <QtTest>

namespace {

// What the gateway acts on: the non-empty lines, an overlong one shown as "<overlong>". Empty lines
// (which the gateway ignores) come out in different places depending on the split and are left out.
QStringList feed(const QByteArray& stream, qsizetype maxLineLength, const QList<qsizetype>& cuts) {
    ControlLineReader reader(maxLineLength);
    QStringList lines;
    qsizetype from = 0;
    QList<qsizetype> ends = cuts;
    // Closing the list with the stream size makes the last slice run to the end; with no cuts the
    // whole stream goes in one append.
    ends.append(stream.size());
    for (const qsizetype to : ends) {
        reader.append(stream.mid(from, to - from));
        from = to;
        // Drain after every append, because one slice can complete several lines; takeLine() gives
        // an empty optional once no finished line is left.
        while (const auto line = reader.takeLine()) {
            if (line->overlong)
                lines.append(QStringLiteral("<overlong>"));
            else if (!line->text.isEmpty())
                lines.append(QString::fromLatin1(line->text));
        }
    }
    return lines;
}

} // namespace

class TestControlLineReader : public QObject {
    Q_OBJECT

private slots:
    void sameLinesHoweverTheReadsAreSplit_data();
    void sameLinesHoweverTheReadsAreSplit();
    void anUnendedLineIsAnsweredBeforeItsEnd();
};

void TestControlLineReader::sameLinesHoweverTheReadsAreSplit_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("expected");

    // The limit is eight bytes.
    QTest::newRow("overlong then a command") << QByteArray("0123456789AB\r$V\r") << QStringList{"<overlong>", "$V"};
    QTest::newRow("overlong ended by CR LF") << QByteArray("0123456789AB\r\n$V\r\n") << QStringList{"<overlong>", "$V"};
    // Nine bytes, one past the limit of eight.
    QTest::newRow("one byte over the limit") << QByteArray("012345678\n$V\n") << QStringList{"<overlong>", "$V"};
    QTest::newRow("exactly the limit is a command") << QByteArray("01234567\r$V\r") << QStringList{"01234567", "$V"};
    QTest::newRow("two overlong lines") << QByteArray("0123456789\rABCDEFGHIJKLMNOPQRSTUVWXYZ\n$A\r")
                                        << QStringList{"<overlong>", "<overlong>", "$A"};
    QTest::newRow("command between overlong lines")
        << QByteArray("$A\r0123456789\r$B\r0123456789\r\n") << QStringList{"$A", "<overlong>", "$B", "<overlong>"};
    // "$B" never gets its end, so it is never taken, however the stream is cut.
    QTest::newRow("unended command stays pending") << QByteArray("$A\r$B") << QStringList{"$A"};
}

void TestControlLineReader::sameLinesHoweverTheReadsAreSplit() {
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, expected);
    constexpr qsizetype limit = 8;

    QCOMPARE(feed(stream, limit, {}), expected);
    // Cuts run from 1 to size - 1, so neither slice is empty.
    for (qsizetype cut = 1; cut < stream.size(); ++cut)
        QVERIFY2(feed(stream, limit, {cut}) == expected, qPrintable(QStringLiteral("split at %1").arg(cut)));
    // The cuts {cut, cut + 1} make three slices; the bound keeps the third slice from being empty.
    for (qsizetype cut = 1; cut + 1 < stream.size(); ++cut)
        QVERIFY2(feed(stream, limit, {cut, cut + 1}) == expected,
                 qPrintable(QStringLiteral("one byte read alone at %1").arg(cut)));
    // Every byte arrives in its own append.
    QList<qsizetype> everyByte;
    for (qsizetype cut = 1; cut < stream.size(); ++cut)
        everyByte.append(cut);
    QCOMPARE(feed(stream, limit, everyByte), expected);
}

void TestControlLineReader::anUnendedLineIsAnsweredBeforeItsEnd() {
    // A peer that never ends its line still gets its answer, and nothing of the line is kept.
    ControlLineReader reader(8);
    // Six bytes is under the limit, so nothing is taken yet.
    reader.append("012345");
    QVERIFY(!reader.takeLine());
    reader.append("6789");
    // Ten bytes now exceed the limit of eight, so the line is reported before any line end
    // arrives.
    const auto line = reader.takeLine();
    QVERIFY(line && line->overlong);
    // These bytes still belong to the answered line and produce nothing more.
    reader.append(QByteArray(100, 'x'));
    QVERIFY(!reader.takeLine());
    reader.append("\r$V\r");
    QVERIFY(reader.takeLine()); // the end of the answered line
    // Only after that end is taken does the next command come out whole.
    QCOMPARE(reader.takeLine()->text, QByteArray("$V"));
    QVERIFY(!reader.takeLine());
}

QTEST_GUILESS_MAIN(TestControlLineReader)
#include "tst_controllinereader.moc"
