/*
 * Unit tests for KVLogText, the byte store behind the log views, fed through append in one piece,
 * in chunks or byte by byte. Each test builds a fresh store with an encoding and, where given, a
 * longest line length. It then reads the store back through line queries (firstLine to endLine,
 * lineText, lineStart), offset ranges (bytes, hexText, text), or the find and findBytes searches.
 * Offsets are byte positions in everything received, and they keep counting after lines are
 * dropped or cleared. The two helpers below walk the kept lines, so stores fed in different ways
 * can be compared line by line.
 */
#include "link/HexCode.h"
#include "views/text/KVLogText.h"

#include <QTest>

namespace {

using Encoding = KVLogText::Encoding;
using Direction = KVLogText::Direction;

// Collects the text of each kept line from firstLine up to, not including, endLine; the open last
// line is among them, so even an empty store gives one empty string.
QStringList linesOf(const KVLogText& text) {
    QStringList lines;
    for (qint64 line = text.firstLine(); line < text.endLine(); ++line)
        lines << text.lineText(line);
    return lines;
}

// Collects each kept line's starting byte offset; two stores agree here only if every line begins
// at the same byte, which catches a split that moved even when the texts still match.
QList<qint64> startsOf(const KVLogText& text) {
    QList<qint64> starts;
    for (qint64 line = text.firstLine(); line < text.endLine(); ++line)
        starts << text.lineStart(line);
    return starts;
}

// Line ends of every kind, a run cut for length, and a two-byte character right at a cut.
const QByteArray mixedStream = "VERSION 2.1.4\r\nA\rB\nC\r\r\n\n" + QByteArray(21, 'x') + "\r\nabcdefg\xC3\xA9z\r\n";

} // namespace

class TestKVLogText : public QObject {
    Q_OBJECT

private slots:
    void linesEndAtCRLFAndLongRunsAreCut_data();
    void linesEndAtCRLFAndLongRunsAreCut();
    void chunkBoundariesChangeNothing_data();
    void chunkBoundariesChangeNothing();
    void textIsExactlyWhatWasReceived_data();
    void textIsExactlyWhatWasReceived();
    void lineLimitDropsTheOldestLines();
    void clearDropsEverythingAndCountsOn();
    void endingTheOpenLineAddsNoByte();
    void memoryStaysWithinTwiceTheTextAndSixteenBytesALine();
    void find_data();
    void find();
    void findCrossesTheCutsOfALongRun_data();
    void findCrossesTheCutsOfALongRun();
    void findBytesCrossesLineEnds_data();
    void findBytesCrossesLineEnds();
};

// With a longest line of 8 bytes, each row gives the lines the bytes must split into; a line end
// always leaves a new, possibly empty, open line after it.
void TestKVLogText::linesEndAtCRLFAndLongRunsAreCut_data() {
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const int utf8 = int(Encoding::Utf8);
    const int latin1 = int(Encoding::Latin1);
    QTest::newRow("nothing") << utf8 << QByteArray() << QStringList{""};
    QTest::newRow("CR LF, then an open line") << utf8 << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("a line end leaves an empty open line") << utf8 << QByteArray("a\r\n") << QStringList{"a", ""};
    QTest::newRow("lone CR and lone LF") << utf8 << QByteArray("a\rb\nc") << QStringList{"a", "b", "c"};
    // Only CR followed by LF pairs into one line end, so "a\r\rb" gives a, an empty line and b,
    // and LF then CR likewise counts twice.
    QTest::newRow("CR CR is two ends") << utf8 << QByteArray("a\r\rb") << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two ends") << utf8 << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    // Twenty bytes with no line end are cut every 8 bytes: 8 + 8 + 4.
    QTest::newRow("a run of 20 is cut at 8")
        << utf8 << QByteArray(20, 'x') << QStringList{"xxxxxxxx", "xxxxxxxx", "xxxx"};
    // Exactly 8 bytes and then CR LF make one line: reaching the limit right before a line end
    // adds no empty line.
    QTest::newRow("8 then CR LF is one line") << utf8 << QByteArray("abcdefgh\r\nz") << QStringList{"abcdefgh", "z"};
    QTest::newRow("UTF-8: cut before a character, never inside")
        << utf8 << QByteArray("abcdefg\xC3\xA9z") << QStringList{"abcdefg", QString::fromUtf8("\xC3\xA9z")};
    // In Latin-1 every byte is a character, so the cut falls at 8 bytes, between the two bytes
    // that UTF-8 would read as one character.
    QTest::newRow("Latin-1: one character a byte, cut at 8")
        << latin1 << QByteArray("abcdefg\xC3\xA9z") << QStringList{QString::fromLatin1("abcdefg\xC3"), "\u00A9z"};
}

void TestKVLogText::linesEndAtCRLFAndLongRunsAreCut() {
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    KVLogText text(Encoding(encoding), 8);
    text.append(bytes);
    QCOMPARE(linesOf(text), lines);
    // However the lines are split, the stored bytes from startOffset to endOffset must equal the
    // input exactly, line ends included.
    QCOMPARE(text.bytes(text.startOffset(), text.endOffset()), bytes);
}

void TestKVLogText::chunkBoundariesChangeNothing_data() {
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-8") << int(Encoding::Utf8);
    QTest::newRow("Latin-1") << int(Encoding::Latin1);
}

// The store fed in one append is the reference; every two-chunk split, including one between CR
// and LF and one inside the two-byte character, must give the same lines and the same line starts.
void TestKVLogText::chunkBoundariesChangeNothing() {
    QFETCH(int, encoding);
    KVLogText whole(Encoding(encoding), 8);
    whole.append(mixedStream);
    const QStringList lines = linesOf(whole);
    const QList<qint64> starts = startsOf(whole);

    // Two chunks cut at every place, then byte by byte.
    for (qsizetype cut = 0; cut <= mixedStream.size(); ++cut) {
        KVLogText split(Encoding(encoding), 8);
        split.append(QByteArrayView(mixedStream).first(cut));
        split.append(QByteArrayView(mixedStream).sliced(cut));
        // The cut position is printed on failure so the split that went wrong can be found.
        QVERIFY2(linesOf(split) == lines && startsOf(split) == starts, qPrintable(QString::number(cut)));
    }
    // One byte per append is the hardest case: each CR waits alone for a possible LF and each
    // multi-byte character arrives in parts.
    KVLogText bytewise(Encoding(encoding), 8);
    for (const char c : mixedStream)
        bytewise.append(QByteArrayView(&c, 1));
    QCOMPARE(linesOf(bytewise), lines);
    QCOMPARE(startsOf(bytewise), starts);
    QCOMPARE(bytewise.text(), whole.text());
}

// Each row is stored in 1000-byte appends with a 64-byte longest line and must come back from text
// unchanged, CR LF included.
void TestKVLogText::textIsExactlyWhatWasReceived_data() {
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("reply lines keep their CR LF")
        << int(Encoding::Utf8) << QByteArray("VERSION 2.1.4\r\nRELAY 1 : OPEN\r\n")
        << QStringLiteral("VERSION 2.1.4\r\nRELAY 1 : OPEN\r\n");
    QTest::newRow("UTF-8 characters") << int(Encoding::Utf8) << QByteArray("caf\xC3\xA9 \xE2\x82\xAC\r\n")
                                      << QStringLiteral(u"caf\u00E9 \u20AC\r\n");
    QTest::newRow("bytes 80 to FF as Latin-1")
        << int(Encoding::Latin1) << QByteArray("A\x80\xE9\xFF\r\n") << QStringLiteral(u"A\u0080\u00E9\u00FF\r\n");
    // 200 KB without a line end, across several blocks: no line break appears anywhere.
    QByteArray binary(200 * 1024, '\0');
    // 0x20 + i % 0x5F runs from 0x20 to 0x7E and repeats, so the run holds no CR or LF and is cut
    // only by the 64-byte limit, which text must not show.
    for (qsizetype i = 0; i < binary.size(); ++i)
        binary[i] = char(0x20 + i % 0x5F);
    QTest::newRow("a long run") << int(Encoding::Latin1) << binary << QString::fromLatin1(binary);
}

void TestKVLogText::textIsExactlyWhatWasReceived() {
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    KVLogText stored(Encoding(encoding), 64);
    // The last slice takes what remains: 200 KB is 204800 bytes, which makes 205 slices, the last
    // of 800 bytes.
    for (qsizetype at = 0; at < bytes.size(); at += 1000)
        stored.append(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(1000, bytes.size() - at)));
    QCOMPARE(stored.text(), text);
    // hexText over the whole range must equal HexByteString's escape of the raw bytes, so neither
    // cuts nor slices add anything to it.
    QCOMPARE(stored.hexText(stored.startOffset(), stored.endOffset()), HexByteString::escapedHexString(bytes));
    QCOMPARE(stored.bytes(stored.startOffset(), stored.endOffset()), bytes);
    // A part: from the second byte to the one before last.
    QCOMPARE(stored.hexText(1, bytes.size() - 1), HexByteString::escapedHexString(bytes.sliced(1, bytes.size() - 2)));
}

void TestKVLogText::lineLimitDropsTheOldestLines() {
    KVLogText text(Encoding::Utf8, 64);
    text.setLineLimit(3);
    text.append("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nopen");
    // With a limit of 3 and six lines (five ended and "open"), the three oldest go; line numbers
    // keep counting, so the first kept line is number 3.
    QCOMPARE(linesOf(text), (QStringList{"four", "five", "open"}));
    QCOMPARE(text.droppedLines(), 3);
    QCOMPARE(text.firstLine(), 3);
    QCOMPARE(text.text(), QStringLiteral("four\r\nfive\r\nopen"));
    // An empty open line does not count.
    text.append("\r\n");
    QCOMPARE(linesOf(text), (QStringList{"four", "five", "open", ""}));

    // Far more than the limit: the blocks of dropped lines are given back.
    KVLogText big(Encoding::Latin1);
    big.setLineLimit(1000);
    const QByteArray line = QByteArray(62, 'L') + "\r\n";
    // 200000 lines of 64 bytes are 12.8 MB received in all.
    for (int i = 0; i < 200'000; ++i)
        big.append(line);
    // 1001 is the 1000 kept lines plus the empty open line, and 199000 = 200000 - 1000 were
    // dropped.
    QCOMPARE(big.lineCount(), 1001);
    QCOMPARE(big.droppedLines(), 199'000);
    QCOMPARE(big.text(), QString::fromLatin1(line.repeated(1000)));
    // 4 MiB is under a third of what was received, so this holds only if the storage of dropped
    // lines is given back.
    QVERIFY2(big.memoryUsed() < 4 * 1024 * 1024, qPrintable(QString::number(big.memoryUsed())));
}

void TestKVLogText::clearDropsEverythingAndCountsOn() {
    KVLogText text(Encoding::Utf8);
    text.setLineLimit(1);
    // With a limit of 1, a and b are dropped while c and the empty open line after its CR remain.
    text.append("a\r\nb\r\nc\r");
    QCOMPARE(text.droppedLines(), 2);
    const qint64 endBefore = text.endOffset();
    const qint64 nextLine = text.endLine();
    // clear resets droppedLines but not positions: the next byte lands at the old endOffset and
    // the next line takes the old endLine number.
    text.clear();
    // The limit is raised so both lines of "\nd" stay; with a limit of 1 the empty line before "d"
    // would be dropped.
    text.setLineLimit(10);
    QVERIFY(text.isEmpty());
    QCOMPARE(text.droppedLines(), 0);
    QCOMPARE(text.text(), QString());
    // The LF that completes a CR from before the clear is received after it: it is a line end of its own.
    text.append("\nd");
    QCOMPARE(text.text(), QStringLiteral("\nd"));
    QCOMPARE(linesOf(text), (QStringList{"", "d"}));
    QCOMPARE(text.startOffset(), endBefore);
    QCOMPARE(text.firstLine(), nextLine);
}

// endOpenLine ends a non-empty open line without storing any byte and returns false when the open
// line is empty.
void TestKVLogText::endingTheOpenLineAddsNoByte() {
    KVLogText text(Encoding::Utf8);
    text.append("IP : 1.2.3.4\r\nSN : 25");
    QVERIFY(text.endOpenLine());
    QVERIFY(!text.endOpenLine()); // the open line is empty now
    text.append("MODE : STATIC\r");
    QVERIFY(!text.endOpenLine()); // the CR ended the line already...
    text.append("\nx");           // ...but an LF after the break is a line end of its own
    QCOMPARE(linesOf(text), (QStringList{"IP : 1.2.3.4", "SN : 25", "MODE : STATIC", "", "x"}));
    // The line "SN : 25" was ended with a zero-byte line end, which is why text joins it straight
    // to "MODE : STATIC".
    QCOMPARE(text.lineEndLength(text.firstLine() + 1), 0);
    // The CR and LF still sit side by side in the bytes even though they count as two line ends.
    QCOMPARE(text.text(), QStringLiteral("IP : 1.2.3.4\r\nSN : 25MODE : STATIC\r\nx"));
}

// The bound allows two stored bytes per byte received plus 16 per line: 100000 lines of 33 bytes
// give 6600000 + 1600000 = 8200000 bytes.
void TestKVLogText::memoryStaysWithinTwiceTheTextAndSixteenBytesALine() {
    KVLogText text(Encoding::Utf8);
    const QByteArray line = "COM 1 IS SET TO : 9600,8,NONE,1\r\n";
    constexpr int lines = 100'000;
    for (int i = 0; i < lines; ++i)
        text.append(line);
    // One more than the lines appended, for the empty open line after the last CR LF.
    QCOMPARE(text.lineCount(), lines + 1);
    QVERIFY(text.memoryUsed() <= 2 * qint64(line.size()) * lines + 16 * lines);
}

// In log, "RELAY 1 : OPEN\r\n" is 16 bytes and "relay 2 : closed\r\n" is 18, so the lines start at
// 0, 16 and 34; from and to are byte offsets with to exclusive.
void TestKVLogText::find_data() {
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<qint64>("from"); // -1: no match
    QTest::addColumn<qint64>("to");

    const int utf8 = int(Encoding::Utf8);
    const QByteArray log = "RELAY 1 : OPEN\r\nrelay 2 : closed\r\nRELAY 3 : OPEN\r\n";
    QTest::newRow("first from the start, any case") << utf8 << log << "relay" << 0LL << false << false << 0LL << 5LL;
    // A forward search takes the first match starting at or after the offset: from 1 that is
    // 16..21.
    QTest::newRow("next after a match") << utf8 << log << "relay" << 1LL << false << false << 16LL << 21LL;
    QTest::newRow("matching case skips the other") << utf8 << log << "RELAY" << 1LL << false << true << 34LL << 39LL;
    // Backward takes the last match starting before the offset; the one at 34 itself is excluded,
    // leaving 16..21.
    QTest::newRow("backward: starts before the offset")
        << utf8 << log << "relay" << 34LL << true << false << 16LL << 21LL;
    QTest::newRow("backward from the start: none") << utf8 << log << "relay" << 0LL << true << false << -1LL << 0LL;
    // Offset 35 is past the start of the last match at 34.
    QTest::newRow("none past the last") << utf8 << log << "relay" << 35LL << false << false << -1LL << 0LL;
    // "OPEN relay" would have to span the CR LF at 14..16.
    QTest::newRow("never across a line end") << utf8 << log << "OPEN relay" << 0LL << false << false << -1LL << 0LL;
    // The lower-case "café" at bytes 2..7 (é is two bytes) is found first; the upper-case one on
    // the next line is never reached.
    QTest::newRow("letters beyond ASCII, any case, in UTF-8 bytes")
        << utf8 << QByteArray("x caf\xC3\xA9\r\nCAF\xC3\x89") << QStringLiteral(u"CAF\u00C9") << 0LL << false << false
        << 2LL << 7LL;
    // Bytes that are not UTF-8 take one character each; the match is the bytes that show it, no more.
    QTest::newRow("after bytes that are not UTF-8")
        << utf8 << QByteArray("\xF1\xE2\x82 caf\xC3\xA9") << QStringLiteral(u"CAF\u00C9") << 0LL << false << false
        << 4LL << 9LL;
    // The byte at offset 1 shows as U+FFFD, and that one byte is the whole match.
    QTest::newRow("an unreadable byte as the replacement character")
        << utf8 << QByteArray("\n\xF1") << QStringLiteral(u"\uFFFD") << 0LL << false << false << 1LL << 2LL;
    // In Latin-1 é, t and é take bytes 2, 3 and 4, so the match is 2..5.
    QTest::newRow("Latin-1 letters, any case")
        << int(Encoding::Latin1) << QByteArray("x \xE9t\xE9") << QStringLiteral(u"\u00C9T\u00C9") << 0LL << false
        << false << 2LL << 5LL;
    // U+20AC has no Latin-1 byte; 0x80 reads as U+0080 in Latin-1, so nothing matches.
    QTest::newRow("a character no Latin-1 byte shows")
        << int(Encoding::Latin1) << QByteArray("\x80") << QStringLiteral(u"\u20AC") << 0LL << false << false << -1LL
        << 0LL;
}

void TestKVLogText::find() {
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, needle);
    QFETCH(qint64, offset);
    QFETCH(bool, backward);
    QFETCH(bool, matchCase);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    // Built with the default longest line, so none of these short rows is cut.
    KVLogText text{Encoding(encoding)};
    text.append(bytes);
    // The test checks only the result's boolean value and, when there is a match, its from and to
    // byte offsets.
    const auto match = text.find(needle, offset, backward ? Direction::Backward : Direction::Forward,
                                 matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (from < 0) {
        QVERIFY(!match);
    } else {
        QVERIFY(match);
        QCOMPARE(match->from, from);
        QCOMPARE(match->to, to);
    }
}

void TestKVLogText::findCrossesTheCutsOfALongRun_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<bool>("endLineBetween");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<qint64>("from"); // -1: no match
    QTest::addColumn<qint64>("to");

    // Lines are cut at 8 bytes here: "01234567" | "89ABCDEF" | "GH".
    const QByteArray run = "0123456789ABCDEFGH";
    QTest::newRow("over one cut") << run << false << QByteArray() << "6789AB" << false << 6LL << 12LL;
    QTest::newRow("over two cuts") << run << false << QByteArray() << "56789ABCDEFGH" << false << 5LL << 18LL;
    // "789abc" finds "789ABC" at 7..13 only because case is ignored.
    QTest::newRow("any case, over a cut") << run << false << QByteArray() << "789abc" << false << 7LL << 13LL;
    // Searching backward from endOffset, which is 18, finds the same single match.
    QTest::newRow("backward, over a cut") << run << false << QByteArray() << "6789AB" << true << 6LL << 12LL;
    // The first stored line is "abcdef" plus the first é, 8 bytes, so the cut falls between the
    // two é and "ÉÉG" spans 6..11.
    QTest::newRow("letters beyond ASCII over a cut in UTF-8")
        << QByteArray("abcdef\xC3\xA9\xC3\xA9gh") << false << QByteArray() << QStringLiteral(u"\u00C9\u00C9G") << false
        << 6LL << 11LL;
    // A line ended by endOpenLine is a real line end, unlike a cut: "34" would span 3..5 across
    // it.
    QTest::newRow("never over a line end the text was given")
        << QByteArray("0123") << true << QByteArray("4567") << "34" << false << -1LL << 0LL;
    QTest::newRow("never over a CR LF") << QByteArray("0123\r\n4567") << false << QByteArray() << "34" << false << -1LL
                                        << 0LL;
}

void TestKVLogText::findCrossesTheCutsOfALongRun() {
    QFETCH(QByteArray, first);
    QFETCH(bool, endLineBetween);
    QFETCH(QByteArray, second);
    QFETCH(QString, needle);
    QFETCH(bool, backward);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    KVLogText text(Encoding::Utf8, 8);
    text.append(first);
    if (endLineBetween)
        QVERIFY(text.endOpenLine());
    text.append(second);
    // continuesOnNextLine is true for the first line only when it was cut for length: more than 8
    // bytes and no CR, which holds for the 18-byte run and the 12-byte UTF-8 row only.
    QCOMPARE(text.continuesOnNextLine(text.firstLine()), first.size() > 8 && !first.contains('\r'));
    // Forward searches start at 0 and backward ones at endOffset, always ignoring case.
    const auto match = text.find(needle, backward ? text.endOffset() : 0,
                                 backward ? Direction::Backward : Direction::Forward, Qt::CaseInsensitive);
    if (from < 0) {
        QVERIFY(!match);
    } else {
        QVERIFY(match);
        QCOMPARE(match->from, from);
        QCOMPARE(match->to, to);
        // The bytes copied for the match are the ones found, nothing the cut added.
        QCOMPARE(text.bytes(match->from, match->to).size(), to - from);
    }
}

// In replies the line ends lie at 2..4, 6..8 and 11..13, and ERR at 8..11; findBytes compares
// exact bytes, line ends included.
void TestKVLogText::findBytesCrossesLineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<qint64>("from"); // -1: no match
    QTest::addColumn<qint64>("to");

    const QByteArray replies = "OK\r\nOK\r\nERR\r\n";
    QTest::newRow("a line end") << replies << QByteArray("\r\n") << 0LL << false << 2LL << 4LL;
    // From offset 3 the first CR LF starting at or after it is the one at 6.
    QTest::newRow("the next line end") << replies << QByteArray("\r\n") << 3LL << false << 6LL << 8LL;
    QTest::newRow("from a line end into the next line")
        << replies << QByteArray("\r\nERR") << 0LL << false << 6LL << 11LL;
    // The last CR LF starts at 11 and ends exactly at endOffset 13, which still counts.
    QTest::newRow("backward: the last starting before the offset")
        << replies << QByteArray("\r\n") << 13LL << true << 11LL << 13LL;
    QTest::newRow("exact bytes: no other case") << replies << QByteArray("ok") << 0LL << false << -1LL << 0LL;
    // "A\rB\r" then "\nC": the CR at 3, the LF at 4 and C at 5 give 3..6 even though the CR
    // arrived alone.
    QTest::newRow("a CR LF that arrived cut in two")
        << QByteArray("A\rB\r") + QByteArray("\nC") << QByteArray("\r\nC") << 0LL << false << 3LL << 6LL;
}

void TestKVLogText::findBytesCrossesLineEnds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, needle);
    QFETCH(qint64, offset);
    QFETCH(bool, backward);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    // Fed one byte at a time with an 8-byte longest line, so a match must join bytes across line
    // ends, cuts and single-byte appends.
    KVLogText text(Encoding::Latin1, 8);
    for (const char c : bytes)
        text.append(QByteArrayView(&c, 1));
    const auto match = text.findBytes(needle, offset, backward ? Direction::Backward : Direction::Forward);
    if (from < 0) {
        QVERIFY(!match);
    } else {
        QVERIFY(match);
        QCOMPARE(match->from, from);
        QCOMPARE(match->to, to);
    }
}

QTEST_GUILESS_MAIN(TestKVLogText)
#include "tst_kvlogtext.moc"
