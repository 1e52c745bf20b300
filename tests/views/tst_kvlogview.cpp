/*
 * Widget tests for KVLogView, the scrolling view of a KVLogDocument, in its Text and Hex forms.
 * Each test calls showView to build a fresh document and a shown, focused view bound to it, then
 * feeds bytes through receive in 700-byte appends. Results are read back through the clipboard,
 * the selection, offsetAt hit tests, scroll bar values, grabbed pixels, the find bar and the
 * accessibility text interface. cleanup destroys the view before the document, and init empties
 * the clipboard so that no copy carries over from one test to the next.
 */
#include "link/HexCode.h"
#include "views/KVLogFindBar.h"
#include "views/KVLogView.h"
#include "views/KVLogViewAccessible.h"
#include "views/text/KVLogDocument.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

using Encoding = KVLogText::Encoding;

// The middle of text row `row` (counted from the top of the viewport, no wrapping above it).
QPoint rowPoint(const KVLogView& view, int row, int x = 6) {
    // Rows are assumed to begin 4 pixels below the viewport top and to lie one line spacing apart;
    // the default x of 6 falls a little way into the first character.
    const qreal spacing = QFontMetricsF(view.font()).lineSpacing();
    return QPoint(x, int(4 + spacing * row + spacing / 2));
}

QByteArray numberedLines(int from, int to) {
    QByteArray lines;
    for (int i = from; i < to; ++i)
        lines += "line " + QByteArray::number(i) + "\r\n";
    return lines;
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Counts each paint event and returns false, so the event still reaches the widget and is
    // drawn.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

class TestKVLogView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyGivesExactlyWhatWasReceived_data();
    void copyGivesExactlyWhatWasReceived();
    void keyboardSelectsAndCopies();
    void mouseSelectsWordsRangesAndWholeBytes();
    void wrapsLongLinesWithoutChangingTheText();
    void followsTheEndOnlyWhileScrolledThere();
    void scrollbackLimitDropsTheOldestWithANote();
    void repaintsAtMostOncePerFrame();
    void findsInTheLog();
    void findCrossesTheCutsOfALongRun();
    void findInHex_data();
    void findInHex();
    void findBarTakesItsOwnSpaceAndAFailedSearchClearsTheHighlight();
    void controlBytesShowAsDistinctPicturesAndCopyExactly();
    void hexBreaksAfterLineEndsAndAtWholeBytes();
    void readsAsTextToAssistiveTechnology();
    void tellsAssistiveTechnologyWhatArrivesAFewTimesASecond();

private:
    // A shown view of its own document in the given form and encoding.
    void showView(KVLogView::Form form, Encoding encoding, QSize size = QSize(400, 200));
    void receive(const QByteArray& bytes);

    // Owns the document; the view is given only a raw pointer to it in showView.
    std::unique_ptr<KVLogDocument> m_document;
    std::unique_ptr<KVLogView> m_view;
};

void TestKVLogView::init() {
    QGuiApplication::clipboard()->clear();
}

void TestKVLogView::cleanup() {
    m_view.reset();
    m_document.reset();
}

void TestKVLogView::showView(KVLogView::Form form, Encoding encoding, QSize size) {
    m_document = std::make_unique<KVLogDocument>(encoding);
    m_view = std::make_unique<KVLogView>();
    m_view->setDocument(m_document.get());
    m_view->setForm(form);
    m_view->resize(size);
    m_view->show();
    // Waiting until the window is exposed lets layout and the first paint happen before any hit
    // test.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Focus on the view makes the key clicks that follow reach it.
    m_view->setFocus();
}

void TestKVLogView::receive(const QByteArray& bytes) {
    // The last slice takes the rest: 15002 bytes make 22 slices, the last of them 302 bytes.
    for (qsizetype at = 0; at < bytes.size(); at += 700)
        m_document->appendBytes(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(700, bytes.size() - at)));
}

// Each row gives the form, the encoding, the bytes, what toPlainText and a copy of everything must
// give, and whether to copy through the context menu rather than Ctrl+A and Ctrl+C.
void TestKVLogView::copyGivesExactlyWhatWasReceived_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<bool>("fromMenu");

    const int text = int(KVLogView::Form::Text);
    const int hex = int(KVLogView::Form::Hex);
    QTest::newRow("received log: every reply with its CR LF")
        << text << int(Encoding::Utf8) << QByteArray("VERSION 2.1.4\r\nRELAY 1 : OPEN\r\n")
        << QStringLiteral("VERSION 2.1.4\r\nRELAY 1 : OPEN\r\n") << false;
    // In Latin-1 each byte from 0x80 to 0xFF becomes the character of the same value, so the copy
    // keeps every byte.
    QTest::newRow("ASCII view: bytes 80 to FF as Latin-1, from the menu")
        << text << int(Encoding::Latin1) << QByteArray("caf\xE9\r\n\x80\xFF")
        << QStringLiteral(u"caf\u00E9\r\n\u0080\u00FF") << true;
    // 10000 A bytes, CR LF and 5000 zero bytes: the Hex copy must be one escape per byte, with no
    // break at the line end or at the cuts.
    const QByteArray run = QByteArray(10'000, 'A') + "\r\n" + QByteArray(5000, '\0');
    QTest::newRow("HEX view: \\xHH for every byte and nothing else")
        << hex << int(Encoding::Latin1) << run << HexByteString::escapedHexString(run) << false;
    QTest::newRow("ASCII view: a long run without line breaks")
        << text << int(Encoding::Latin1) << QByteArray(10'000, 'A') << QString(10'000, u'A') << true;
}

void TestKVLogView::copyGivesExactlyWhatWasReceived() {
    QFETCH(int, form);
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, copied);
    QFETCH(bool, fromMenu);
    showView(KVLogView::Form(form), Encoding(encoding));
    receive(bytes);
    QCOMPARE(m_view->toPlainText(), copied);
    if (fromMenu) {
        const QPoint at = rowPoint(*m_view, 0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(m_view->viewport(), &event);
        auto* menu = m_view->findChild<QMenu*>(QStringLiteral("logViewMenu"));
        QVERIFY(menu);
        menu->findChild<QAction*>(QStringLiteral("selectAllAction"))->trigger();
        // Waiting until the closed menu is deleted ensures that the findChild below finds the
        // newly opened menu, not the old one.
        const QPointer<QMenu> closed(menu);
        menu->close();
        QTRY_VERIFY(!closed);
        QContextMenuEvent again(QContextMenuEvent::Mouse, at, m_view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(m_view->viewport(), &again);
        QTRY_VERIFY(m_view->findChild<QMenu*>(QStringLiteral("logViewMenu")));
        auto* copyAction =
            m_view->findChild<QMenu*>(QStringLiteral("logViewMenu"))->findChild<QAction*>(QStringLiteral("copyAction"));
        // The copy action must be enabled now that everything is selected.
        QVERIFY(copyAction->isEnabled());
        copyAction->trigger();
    } else {
        QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestKVLogView::keyboardSelectsAndCopies() {
    showView(KVLogView::Form::Text, Encoding::Utf8);
    receive("hello world\r\nsecond line\r\n");
    QTest::keyClick(m_view.get(), Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(m_view.get(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(m_view->selectedText(), QStringLiteral("hello"));
    QTest::keyClick(m_view.get(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(m_view->selectedText(), QStringLiteral("hello world"));
    // Over the line end: it is copied as received.
    QTest::keyClick(m_view.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(m_view.get(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(m_view->selectedText(), QStringLiteral("hello world\r\nsecond line\r\n"));
    // After Down the caret is on the empty open line at 26; one Shift+Left steps back over the
    // whole CR LF to 24, so the copy ends with "second line".
    QTest::keyClick(m_view.get(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello world\r\nsecond line"));
    // A move without Shift leaves nothing selected; Up keeps the column.
    QTest::keyClick(m_view.get(), Qt::Key_Up);
    QCOMPARE(m_view->selectedText(), QString());
    // Up from offset 24, column 11 of the second line, lands at column 11 of the first line,
    // offset 11.
    QCOMPARE(m_view->cursorPosition(), 11);
}

void TestKVLogView::mouseSelectsWordsRangesAndWholeBytes() {
    showView(KVLogView::Form::Text, Encoding::Utf8);
    receive("RELAY 1 : OPEN\r\nsecond line\r\n");
    const QFontMetrics metrics(m_view->font());
    // A double-click inside "RE" selects the whole word around it.
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {},
                       rowPoint(*m_view, 0, 4 + metrics.horizontalAdvance("RE")));
    QCOMPARE(m_view->selectedText(), QStringLiteral("RELAY"));

    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, rowPoint(*m_view, 0, 1));
    // Dragging to x 300 on the second line, past its text, ends the selection before that line's
    // CR LF.
    QTest::mouseMove(m_view->viewport(), rowPoint(*m_view, 1, 300));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, rowPoint(*m_view, 1, 300));
    QCOMPARE(m_view->selectedText(), QStringLiteral("RELAY 1 : OPEN\r\nsecond line"));

    // In the HEX view a selection holds whole bytes, wherever the pointer falls inside a "\xHH".
    showView(KVLogView::Form::Hex, Encoding::Latin1);
    receive("ABCDEFGH");
    // byteWidth is the width of one four-character escape, the cell of a single byte.
    const int byteWidth = metrics.horizontalAdvance(QStringLiteral("\\x41"));
    // A press a third of the way into the second cell starts at byte 1, and a release just past
    // the fourth cell stops at byte 4, so B, C and D are selected whole.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, rowPoint(*m_view, 0, 4 + byteWidth + byteWidth / 3));
    QTest::mouseMove(m_view->viewport(), rowPoint(*m_view, 0, 4 + 4 * byteWidth + 1));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, rowPoint(*m_view, 0, 4 + 4 * byteWidth + 1));
    QCOMPARE(m_view->selectedText(), QStringLiteral("\\x42\\x43\\x44"));
}

void TestKVLogView::wrapsLongLinesWithoutChangingTheText() {
    showView(KVLogView::Form::Text, Encoding::Utf8, QSize(200, 300));
    // "REPLY " repeated 60 times is 360 bytes, far wider than 200 pixels.
    const QByteArray longLine = QByteArray("REPLY ").repeated(60);
    receive(longLine + "\r\nnext\r\n");
    // The second row on screen is still the first line, wrapped.
    const qint64 inSecondRow = m_view->offsetAt(rowPoint(*m_view, 1));
    QVERIFY2(inSecondRow > 0 && inSecondRow < longLine.size(), qPrintable(QString::number(inSecondRow)));
    QCOMPARE(m_view->toPlainText(), QString::fromLatin1(longLine + "\r\nnext\r\n"));

    // Wide enough for the whole line: the second row is the next line.
    m_view->resize(3000, 300);
    // At 3000 pixels the line fits one row, so the second row begins after its CR LF at 360 + 2 =
    // 362; QTRY waits for the layout that the resize brings.
    QTRY_COMPARE(m_view->offsetAt(rowPoint(*m_view, 1, 1)), longLine.size() + 2);
}

void TestKVLogView::followsTheEndOnlyWhileScrolledThere() {
    showView(KVLogView::Form::Text, Encoding::Utf8, QSize(300, 150));
    QScrollBar* bar = m_view->verticalScrollBar();
    receive(numberedLines(0, 100));
    QTRY_VERIFY(bar->maximum() > 0);
    // Following the end means the scroll bar stands at its maximum.
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(m_view->isFollowingEnd());

    // Scrolled up: new lines leave the view where it is.
    bar->setValue(10);
    // Moving the scroll bar away from the end turns following off by itself.
    QVERIFY(!m_view->isFollowingEnd());
    const qint64 shownAtTop = m_view->offsetAt(rowPoint(*m_view, 0));
    const int maximumBefore = bar->maximum();
    receive(numberedLines(100, 200));
    QTRY_VERIFY(bar->maximum() > maximumBefore);
    QCOMPARE(bar->value(), 10);
    // After 100 more lines the top row still shows the same byte.
    QCOMPARE(m_view->offsetAt(rowPoint(*m_view, 0)), shownAtTop);

    // Back at the end, it follows again.
    QTest::keyClick(m_view.get(), Qt::Key_End, Qt::ControlModifier);
    QVERIFY(m_view->isFollowingEnd());
    receive(numberedLines(200, 300));
    QTRY_COMPARE(bar->value(), bar->maximum());
    // The bottom row is the empty open line after the last CR LF, at endOffset.
    QCOMPARE(m_view->offsetAt(QPoint(6, m_view->viewport()->height() - 6)), m_document->contents().endOffset());
}

void TestKVLogView::scrollbackLimitDropsTheOldestWithANote() {
    showView(KVLogView::Form::Text, Encoding::Utf8, QSize(600, 200));
    m_document->setLineLimit(50);
    // There is no note while no line has been dropped.
    QCOMPARE(m_view->droppedLinesNote(), QString());
    receive(numberedLines(0, 80));
    QVERIFY(m_view->toPlainText().startsWith("line 30\r\n"));
    QVERIFY(m_view->toPlainText().endsWith("line 79\r\n"));
    QCOMPARE(m_view->droppedLinesNote(), QStringLiteral("30 older lines were dropped to keep at most 50 lines."));

    // The note stands above the oldest line kept, in the language shown.
    m_view->setTranslation(
        [](const QString& text) { return text.startsWith(QStringLiteral("%1")) ? QStringLiteral("%1 / %2") : text; });
    QCOMPARE(m_view->droppedLinesNote(), QStringLiteral("30 / 50"));
    QTRY_VERIFY(m_view->verticalScrollBar()->maximum() > 0);
    m_view->verticalScrollBar()->setValue(0);
    QCOMPARE(m_view->offsetAt(rowPoint(*m_view, 0)), m_document->contents().startOffset());
    QCOMPARE(m_view->offsetAt(rowPoint(*m_view, 1, 1)), m_document->contents().startOffset());
    QCOMPARE(m_view->offsetAt(rowPoint(*m_view, 2, 1)), m_document->contents().startOffset() + 9);
}

void TestKVLogView::repaintsAtMostOncePerFrame() {
    showView(KVLogView::Form::Text, Encoding::Utf8);
    // A short wait lets the paints that come from showing the view finish before counting starts.
    QTest::qWait(50);
    PaintCounter counter;
    m_view->viewport()->installEventFilter(&counter);
    QElapsedTimer elapsed;
    elapsed.start();
    // Each line arrives alone and events are processed at once, so a repaint is offered after
    // every single line.
    for (int i = 0; i < 300; ++i) {
        receive(numberedLines(i, i + 1));
        QCoreApplication::processEvents();
    }
    const qint64 ms = elapsed.elapsed();
    // The bound is one paint per 16 ms plus two: after 480 ms at most 32 paints may have happened.
    QVERIFY2(counter.paints <= ms / 16 + 2,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(counter.paints).arg(ms)));
    // The last line is shown all the same.
    QTRY_COMPARE(m_view->offsetAt(QPoint(6, m_view->viewport()->height() - 6)), m_document->contents().endOffset());
}

void TestKVLogView::findsInTheLog() {
    showView(KVLogView::Form::Text, Encoding::Utf8);
    // Find must be enabled for Ctrl+F to open the bar.
    m_view->setFindEnabled(true);
    receive("RELAY 1 : OPEN\r\nrelay 2 : closed\r\nVERSION\r\n");
    QTest::keyClick(m_view.get(), Qt::Key_F, Qt::ControlModifier);
    KVLogFindBar* bar = m_view->findBar();
    QVERIFY(bar && bar->isVisible());
    QTRY_VERIFY(bar->field()->hasFocus());

    // The search runs as the text is typed, so "relay" selects 0..5 without Return.
    QTest::keyClicks(bar->field(), QStringLiteral("relay"));
    QCOMPARE(m_view->selection(), (KVLogText::Range{0, 5}));
    QTest::keyClick(bar->field(), Qt::Key_Return);
    // Return goes on to the next match, 16..21 on the second line, ignoring case.
    QCOMPARE(m_view->selection(), (KVLogText::Range{16, 21}));
    QTest::keyClick(bar->field(), Qt::Key_Return); // round to the first again
    QCOMPARE(m_view->selection(), (KVLogText::Range{0, 5}));
    // Shift+Return and the previous button both search backward from the current match, wrapping
    // as Return does.
    QTest::keyClick(bar->field(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(m_view->selection(), (KVLogText::Range{16, 21}));
    QTest::mouseClick(bar->previousButton(), Qt::LeftButton);
    QCOMPARE(m_view->selection(), (KVLogText::Range{0, 5}));
    // While there is a match the status label stays empty.
    QCOMPARE(bar->statusLabel()->text(), QString());

    bar->field()->clear();
    QTest::keyClicks(bar->field(), QStringLiteral("missing"));
    QCOMPARE(bar->statusLabel()->text(), QStringLiteral("No match"));
    // The new translation shows in the status label at once.
    m_view->setTranslation([](const QString& text) { return text == "No match" ? QStringLiteral("Nada") : text; });
    QCOMPARE(bar->statusLabel()->text(), QStringLiteral("Nada"));

    // Escape hides the bar and gives focus back to the view.
    QTest::keyClick(bar->field(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QVERIFY(m_view->hasFocus());
}

void TestKVLogView::findCrossesTheCutsOfALongRun() {
    // COM data without line ends: stored in cut lines, shown and searched as one run.
    showView(KVLogView::Form::Text, Encoding::Latin1);
    m_view->setFindEnabled(true);
    // "MARKER" starts 3 bytes before the first cut at defaultLongestLine, so its last 3 bytes lie
    // in the next stored line, yet it is found as one match.
    const qint64 at = KVLogText::defaultLongestLine - 3;
    receive(QByteArray(at, 'A') + "MARKER" + QByteArray(5000, 'B'));
    QVERIFY(m_view->find(QStringLiteral("marker"), false));
    QCOMPARE(m_view->selection(), (KVLogText::Range{at, at + 6}));
    QCOMPARE(m_view->selectedText(), QStringLiteral("MARKER"));
}

void TestKVLogView::findInHex_data() {
    QTest::addColumn<QString>("needle");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");

    // "OK\r\nERROR 3\r\n"
    QTest::newRow("a line end as \\xHH") << QStringLiteral("\\x0D\\x0A") << 2LL << 4LL;
    // Escapes match in lower-case hex too; "\x0d\x0aERR" covers 2..7.
    QTest::newRow("over a line end into the next") << QStringLiteral("\\x0d\\x0aERR") << 2LL << 7LL;
    // A plain word is matched against the bytes' ASCII form, ignoring case: ERROR at 4..9 matches
    // "error".
    QTest::newRow("text as the ASCII view shows it, any case") << QStringLiteral("error") << 4LL << 9LL;
    // The log holds no zero byte.
    QTest::newRow("none") << QStringLiteral("\\x00") << -1LL << 0LL;
}

void TestKVLogView::findInHex() {
    QFETCH(QString, needle);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    showView(KVLogView::Form::Hex, Encoding::Latin1);
    m_view->setFindEnabled(true);
    receive("OK\r\nERROR 3\r\n");
    QTest::keyClick(m_view.get(), Qt::Key_F, Qt::ControlModifier);
    KVLogFindBar* bar = m_view->findBar();
    QVERIFY(bar && bar->isVisible());
    bar->field()->setText(needle);
    QTest::keyClick(bar->field(), Qt::Key_Return);
    if (from < 0) {
        // A failed search shows "No match" and leaves nothing selected.
        QCOMPARE(bar->statusLabel()->text(), QStringLiteral("No match"));
        QCOMPARE(m_view->selectedText(), QString());
        return;
    }
    QCOMPARE(m_view->selection(), (KVLogText::Range{from, to}));
    // In the Hex form the selected text is the escape of each selected byte.
    QCOMPARE(m_view->selectedText(),
             HexByteString::escapedHexString(QByteArray("OK\r\nERROR 3\r\n").mid(from, to - from)));
}

void TestKVLogView::findBarTakesItsOwnSpaceAndAFailedSearchClearsTheHighlight() {
    showView(KVLogView::Form::Text, Encoding::Utf8, QSize(400, 150));
    m_view->setFindEnabled(true);
    receive(numberedLines(0, 40) + "LAST");
    QTest::keyClick(m_view.get(), Qt::Key_F, Qt::ControlModifier);
    KVLogFindBar* bar = m_view->findBar();
    QTRY_VERIFY(bar->isVisible());
    // The bar lies below the painted lines, and the newest line is still in sight above it.
    QVERIFY(bar->geometry().top() > m_view->viewport()->geometry().bottom());
    QVERIFY(m_view->viewport()->geometry().bottom() - m_view->viewport()->geometry().top() > 50);
    const QPoint lastRow(6, m_view->viewport()->height() - 6);
    // With the bar open, the bottom row still shows the start of the last line, "LAST".
    QTRY_COMPARE(m_view->offsetAt(lastRow), m_document->contents().lineStart(m_document->contents().endLine() - 1));

    // The first "line" is highlighted, then nothing once the text matches nothing.
    const auto highlighted = [this] {
        const QImage shown = m_view->viewport()->grab().toImage();
        const QColor highlight = m_view->palette().color(QPalette::Highlight);
        int pixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                pixels += shown.pixelColor(x, y) == highlight ? 1 : 0;
        }
        return pixels;
    };
    // "LINE" finds "line" at the very start, ignoring case.
    QTest::keyClicks(bar->field(), QStringLiteral("LINE"));
    QCOMPARE(m_view->selectedText(), QStringLiteral("line"));
    QVERIFY(highlighted() > 0);
    // "LINEx" matches nothing, so the selection collapses and no highlight pixel is left.
    QTest::keyClicks(bar->field(), QStringLiteral("x"));
    QCOMPARE(bar->statusLabel()->text(), QStringLiteral("No match"));
    QCOMPARE(m_view->selection().from, m_view->selection().to);
    QCOMPARE(highlighted(), 0);
}

void TestKVLogView::controlBytesShowAsDistinctPicturesAndCopyExactly() {
    showView(KVLogView::Form::Text, Encoding::Latin1, QSize(300, 80));
    // Clears the document, receives the bytes, processes events so the view repaints, then grabs a
    // cell four "M" widths wide and one line tall at the 4-pixel margin.
    const auto firstCell = [this](const QByteArray& bytes) {
        m_document->clear();
        receive(bytes);
        QCoreApplication::processEvents();
        QImage shown = m_view->viewport()->grab().toImage();
        const int height = int(QFontMetricsF(m_view->font()).lineSpacing());
        return shown.copy(QRect(4, 4, QFontMetrics(m_view->font()).horizontalAdvance("MMMM"), height));
    };
    const QImage space = firstCell(" ");
    const QImage escape = firstCell("\x1B");
    const QImage bell = firstCell("\x07");
    const QImage c1 = firstCell("\x85");
    // Something is drawn for each, and each byte looks different: not one empty box for all.
    QVERIFY(escape != space);
    QVERIFY(escape != bell);
    QVERIFY(c1 != space && c1 != escape);

    // The length 15 is given explicitly; the bytes mix ESC sequences, BEL, CR LF, DEL and 0x9F.
    const QByteArray received("\x1B[1mON\x1B[0m\x07\r\n\x7F\x9F", 15);
    m_document->clear();
    receive(received);
    QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
    // Latin-1 maps each byte to exactly one character, so toLatin1 of the clipboard text must give
    // back the bytes received.
    QCOMPARE(QGuiApplication::clipboard()->text().toLatin1(), received);
}

void TestKVLogView::hexBreaksAfterLineEndsAndAtWholeBytes() {
    showView(KVLogView::Form::Hex, Encoding::Latin1, QSize(300, 300));
    const QByteArray received = "OK\r\n" + QByteArray(40, 'x') + "\r\nEND";
    receive(received);
    QCoreApplication::processEvents();
    // The first row ends with the line end; the second starts the next line.
    QCOMPARE(m_view->offsetAt(rowPoint(*m_view, 0, 290)), 4);
    QCOMPARE(m_view->offsetAt(rowPoint(*m_view, 1, 1)), 4);
    // The long line wraps at whole bytes: every row of it starts on a byte, and ends where the next starts.
    qint64 rowStart = 4;
    int row = 1;
    for (; m_view->offsetAt(rowPoint(*m_view, row, 1)) < 4 + 42; ++row) {
        const qint64 start = m_view->offsetAt(rowPoint(*m_view, row, 1));
        QCOMPARE(start, rowStart);
        rowStart = m_view->offsetAt(rowPoint(*m_view, row, 299));
        QVERIFY2(rowStart > start, qPrintable(QString::number(row)));
    }
    // The 42 bytes cannot fit one 300-pixel row, so the loop passes more than one row.
    QVERIFY(row > 2);
    // "END" begins at 46, on the row after the long line.
    QCOMPARE(m_view->offsetAt(rowPoint(*m_view, row, 1)), 4 + 42);
    // Copy gives the hex text unbroken.
    QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_view.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), HexByteString::escapedHexString(received));
}

void TestKVLogView::readsAsTextToAssistiveTechnology() {
    showView(KVLogView::Form::Text, Encoding::Utf8);
    receive("RELAY 1 : OPEN\r\ncaf\xC3\xA9 \x1B\r\n" + QByteArray(5000, 'A'));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_view.get());
    QVERIFY(accessible);
    // Read as read-only, multi-line editable text.
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(accessible->state().multiLine);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    // As shown: a line break for each line end, none at the cut of the long run, control bytes as pictures.
    const QString shown = QStringLiteral(u"RELAY 1 : OPEN\ncaf\u00E9 \u241B\n") + QString(5000, u'A');
    QCOMPARE(text->characterCount(), shown.size());
    QCOMPARE(text->text(0, text->characterCount()), shown);
    int start = -1;
    int end = -1;
    // "RELAY 1 : OPEN\n" is 15 characters, so the second line spans 15..22: "café", a space, the
    // ESC picture and the line break.
    QCOMPARE(text->textAtOffset(17, QAccessible::LineBoundary, &start, &end), QStringLiteral(u"caf\u00E9 \u241B\n"));
    QCOMPARE(start, 15);
    QCOMPARE(end, 22);
    QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end), QStringLiteral("RELAY"));

    // The selection and the caret, both ways.
    m_view->setSelection(16, 21); // "café" in bytes
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), QStringLiteral(u"caf\u00E9"));
    // The caret is at the selection's end: byte 21 is character 19, because the CR LF counts two
    // bytes but one character, and é likewise.
    QCOMPARE(text->cursorPosition(), 19);
    text->setSelection(0, 0, 5);
    QCOMPARE(m_view->selectedText(), QStringLiteral("RELAY"));
    text->setCursorPosition(15);
    // Character 15 maps back to byte 16, the first byte after the CR LF.
    QCOMPARE(m_view->cursorPosition(), 16);
    // Setting the caret clears the selection.
    QCOMPARE(text->selectionCount(), 0);

    // The HEX form reads as it shows.
    showView(KVLogView::Form::Hex, Encoding::Latin1);
    receive("A\r\nB");
    text = QAccessible::queryAccessibleInterface(m_view.get())->textInterface();
    // In the Hex form each byte is an escape, and a line break follows each line end.
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("\\x41\\x0D\\x0A\n\\x42"));
}

namespace {
// File-scope state filled by recordEvent; only TextInserted and TextRemoved events are counted.
QString insertedText;
int inserts = 0;
int removals = 0;
qsizetype removedLength = 0;
// Adds up what the sink is told: each insertion's text and each removal's length.
void recordEvent(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextInserted) {
        ++inserts;
        insertedText += static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    } else if (event->type() == QAccessible::TextRemoved) {
        ++removals;
        removedLength += static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved().size();
    }
}
} // namespace

void TestKVLogView::tellsAssistiveTechnologyWhatArrivesAFewTimesASecond() {
    showView(KVLogView::Form::Text, Encoding::Utf8);
    m_document->setLineLimit(100);
    // The offscreen platform has no accessibility of its own to listen; the sink stands for it.
    KVLogViewAccessible::setEventSink(recordEvent);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(m_view.get())->textInterface();
    receive("first\r\n");
    // "first\r\n" reads as 6 characters, because the CR LF shows as one line break.
    QCOMPARE(text->characterCount(), 6);
    QTest::qWait(400); // told once, so what follows is told as a change
    // The counts are reset after the first report, so they hold only what the loop brings.
    inserts = 0;
    insertedText.clear();
    const int before = text->characterCount();
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < 300; ++i) {
        // One line at a time with a 2 ms wait between lines.
        receive(numberedLines(i, i + 1));
        QTest::qWait(2);
    }
    // Waits until the last line has been reported.
    QTRY_VERIFY2(insertedText.endsWith(QStringLiteral("line 299\n")), qPrintable(insertedText.right(40)));
    const qint64 ms = elapsed.elapsed();
    // The sink is cleared so events from later tests do not reach these counters.
    KVLogViewAccessible::setEventSink(nullptr);
    // At most one insert report per 250 ms plus two: after 1000 ms at most 6 reports.
    QVERIFY2(inserts <= ms / 250 + 2, qPrintable(QStringLiteral("%1 updates in %2 ms").arg(inserts).arg(ms)));
    // Told in full: what was there, less what went, and what came make what is there.
    QCOMPARE(before - removedLength + insertedText.size(), text->characterCount());
    // With a limit of 100, the 300 new lines push old ones out, and those removals must be
    // reported too.
    QVERIFY(removals > 0);
}

QTEST_MAIN(TestKVLogView)
#include "tst_kvlogview.moc"
