/*
 * Checks how KVLogShownText maps the bytes held in a KVLogText to the characters shown for them,
 * and how KVLogSelection keeps its range inside those bytes. characterAt() and offsetOfCharacter()
 * convert within one line, one way and back. A KVLogShownText built on a text counts its shown
 * length as bytes arrive, returns text by position range and converts with positionOf() and
 * offsetAt(). Lines dropped by a line limit move origin() on, and after a clear, reset() starts
 * the count anew. Rows run in Text form, where line ends become line breaks, and in Hex form,
 * where each byte shows as \xHH.
 */
#include "views/text/KVLogSelection.h"
#include "views/text/KVLogShownText.h"

#include <QTest>

namespace {

using Encoding = KVLogText::Encoding;
using Form = KVLogShownText::Form;

} // namespace

class TestKVLogShownText : public QObject {
    Q_OBJECT

private slots:
    void charactersAndBytesAgree_data();
    void charactersAndBytesAgree();
    void wholeTextAsShown_data();
    void wholeTextAsShown();
    void positionsFollowWhatArrivesAndGoes();
    void selectionStaysWithinTheBytesKept();
};

void TestKVLogShownText::charactersAndBytesAgree_data() {
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<qint64>>("offsets");       // every caret place in the first line, in bytes
    QTest::addColumn<QList<qsizetype>>("characters"); // ...and in characters of the line as shown

    const int text = int(Form::Text);
    QTest::newRow("ASCII") << int(Encoding::Utf8) << text << QByteArray("OK\r\n") << QList<qint64>{0, 1, 2}
                           << QList<qsizetype>{0, 1, 2};
    QTest::newRow("UTF-8: two, three and four bytes a character")
        << int(Encoding::Utf8) << text << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80!")
        << QList<qint64>{0, 2, 5, 9, 10} << QList<qsizetype>{0, 1, 2, 4, 5};
    QTest::newRow("Latin-1: a character a byte, control bytes too")
        << int(Encoding::Latin1) << text << QByteArray("\xE9\x1B[\x80") << QList<qint64>{0, 1, 2, 3, 4}
        << QList<qsizetype>{0, 1, 2, 3, 4};
    QTest::newRow("Hex: four characters a byte, the line end shown")
        << int(Encoding::Latin1) << int(Form::Hex) << QByteArray("A\r\nB") << QList<qint64>{0, 1, 2, 3}
        << QList<qsizetype>{0, 4, 8, 12};
}

void TestKVLogShownText::charactersAndBytesAgree() {
    QFETCH(int, encoding);
    QFETCH(int, form);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<qint64>, offsets);
    QFETCH(QList<qsizetype>, characters);
    KVLogText text{Encoding(encoding)};
    text.append(bytes);
    const qint64 line = text.firstLine();
    for (qsizetype i = 0; i < offsets.size(); ++i) {
        QCOMPARE(KVLogShownText::characterAt(text, line, Form(form), offsets[i]), characters[i]);
        QCOMPARE(KVLogShownText::offsetOfCharacter(text, line, Form(form), characters[i]), offsets[i]);
    }
    if (Form(form) == Form::Hex) // a character inside "\xHH" counts as the nearer edge of its byte
        QCOMPARE(KVLogShownText::offsetOfCharacter(text, line, Form::Hex, 5), 1);
}

void TestKVLogShownText::wholeTextAsShown_data() {
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArrayList>("chunks"); // an empty chunk: the open line is ended there
    QTest::addColumn<QString>("shown");

    const int text = int(Form::Text);
    const int hex = int(Form::Hex);
    // CR LF, a lone CR and a lone LF each end one line and each give one line break.
    QTest::newRow("a line break for each line end, none for the line ends' bytes")
        << int(Encoding::Utf8) << text << QByteArrayList{"RELAY 1 : OPEN\r\nA\rB\nC"}
        << QStringLiteral("RELAY 1 : OPEN\nA\nB\nC");
    QTest::newRow("a long run's cuts are no line ends")
        << int(Encoding::Latin1) << text << QByteArrayList{QByteArray(20, 'x') + "\r\n"} << QString(20, u'x') + u'\n';
    // The empty chunk ends the open line "SN : 25" without line-end bytes, yet a break still
    // follows it.
    QTest::newRow("a line ended where it stood breaks")
        << int(Encoding::Utf8) << text << QByteArrayList{"SN : 25", "", "MODE"} << QStringLiteral("SN : 25\nMODE");
    // Each control byte shows as its Unicode control picture, one character each.
    QTest::newRow("control bytes as their pictures")
        << int(Encoding::Latin1) << text << QByteArrayList{QByteArray("\x1B[0m\x7F\x00", 6)}
        << QStringLiteral(u"\u241B[0m\u2421\u2400");
    QTest::newRow("Hex: every byte, a line break after each line end")
        << int(Encoding::Latin1) << hex << QByteArrayList{"A\r\nB"} << QStringLiteral("\\x41\\x0D\\x0A\n\\x42");
    // A CR at the end of one chunk and the LF that starts the next are joined into one line end
    // with one break.
    QTest::newRow("Hex: a CR LF cut in two is one line end")
        << int(Encoding::Latin1) << hex << QByteArrayList{"A\r", "\nB"} << QStringLiteral("\\x41\\x0D\\x0A\n\\x42");
}

void TestKVLogShownText::wholeTextAsShown() {
    QFETCH(int, encoding);
    QFETCH(int, form);
    QFETCH(QByteArrayList, chunks);
    QFETCH(QString, shown);
    KVLogText text(Encoding(encoding), 8);
    KVLogShownText asShown(text, Form(form));
    for (const QByteArray& chunk : chunks) {
        if (chunk.isEmpty())
            text.endOpenLine();
        else
            text.append(chunk);
        asShown.length(); // counted as it goes, as a reader asking now and then would
    }
    QCOMPARE(asShown.length(), shown.size());
    QCOMPARE(asShown.text(0, asShown.length()), shown);
    // text() takes a start and an end position, not a length: positions 2 to 5 are three
    // characters.
    QCOMPARE(asShown.text(2, 5), shown.mid(2, 3));
    // Every byte has its place, and the place leads back to the byte (or, inside "\xHH", to its edge).
    for (qint64 offset = text.startOffset(); offset <= text.endOffset(); ++offset) {
        const qint64 position = asShown.positionOf(offset);
        QVERIFY(position >= 0 && position <= shown.size());
        const qint64 back = asShown.offsetAt(position);
        const qint64 line = text.lineAt(offset);
        const KVLogText::Range range = KVLogShownText::shownRange(text, line, Form(form));
        // Bytes outside the line's shown range, such as line-end bytes in Text form, lead back to
        // the nearest edge of that range.
        QCOMPARE(back, std::clamp(offset, range.from, range.to));
    }
}

void TestKVLogShownText::positionsFollowWhatArrivesAndGoes() {
    KVLogText text(Encoding::Utf8);
    text.setLineLimit(3);
    KVLogShownText asShown(text, Form::Text);
    QString expected;
    for (int i = 0; i < 10; ++i) {
        text.append("line " + QByteArray::number(i) + "\r\n");
        expected += QStringLiteral("line %1\n").arg(i);
        // With three lines kept and seven characters a line, the length is 7 at i = 0 and 21 at i
        // = 3, 6 and 9.
        if (i % 3 == 0)
            QCOMPARE(asShown.length(), 7 * std::min(i + 1, 3));
    }
    QCOMPARE(asShown.text(0, asShown.length()), QStringLiteral("line 7\nline 8\nline 9\n"));
    // The origin moved on by what was dropped; positions of what is kept are counted from the first kept line.
    const qint64 origin = asShown.origin();
    text.append("line 10\r\n");
    QCOMPARE(asShown.origin(), origin + 7);
    // Position 14 is two seven-character lines past the first kept line.
    QCOMPARE(asShown.positionOf(text.lineStart(text.endLine() - 2)), 14);
    QCOMPARE(asShown.offsetAt(14), text.lineStart(text.endLine() - 2));
    // A clear numbers everything anew.
    const quint64 counts = asShown.counts();
    text.clear();
    // reset() follows the clear so that the count starts from the new bytes only; counts()
    // differing afterwards shows it started over.
    asShown.reset();
    text.append("x");
    QCOMPARE(asShown.text(0, asShown.length()), QStringLiteral("x"));
    QVERIFY(asShown.counts() != counts);
}

void TestKVLogShownText::selectionStaysWithinTheBytesKept() {
    KVLogText text(Encoding::Utf8);
    text.setLineLimit(2);
    text.append("first\r\nsecond\r\n");
    KVLogSelection selection;
    QVERIFY(selection.isFollowingEnd());
    // An end past the text is held at the last byte kept.
    selection.select(text, 2, 100);
    QCOMPARE(selection.range(), (KVLogText::Range{2, text.endOffset()}));
    // true extends the selection, so moving the caret to 4 gives the range 2 to 4.
    selection.moveCaret(4, true);
    QCOMPARE(selection.range(), (KVLogText::Range{2, 4}));
    selection.collapseToStart();
    QVERIFY(selection.isEmpty());
    QCOMPARE(selection.caret(), 2);
    // The line the caret stood in goes: the caret moves to the oldest byte kept.
    text.append("third\r\n");
    // Offset 2 lay in "first", which was dropped to keep two lines, so clampTo() moves the caret
    // to startOffset().
    selection.clampTo(text);
    QCOMPARE(selection.caret(), text.startOffset());
    selection.selectAll(text);
    QCOMPARE(selection.range(), (KVLogText::Range{text.startOffset(), text.endOffset()}));
}

QTEST_GUILESS_MAIN(TestKVLogShownText)
#include "tst_kvlogshowntext.moc"
