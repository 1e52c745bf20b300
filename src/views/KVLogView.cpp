/*
 * A scrolling log viewer that lays out stored lines lazily, one cached layout per unit, where a
 * unit is a stored line or the dropped-lines note shown above the first line. Document changes
 * schedule a throttled refresh; when the view follows the end, refresh moves the pixels already
 * painted and repaints only the rows that changed, and otherwise it repaints as needed. The scroll
 * position is a Position (unit, row) kept in m_top, while the scroll bar counts whole units and
 * the wheel and keys move by rows. The caret and selection are byte offsets in the document,
 * turned into layout characters by charAt and back by offsetOfChar in either Text or Hex form.
 * Accessibility events, the context menu and a lazily created find bar all work on that same
 * selection.
 */
#include "KVLogView.h"

#include "KVLogFindBar.h"
#include "KVLogViewAccessible.h"
#include "link/HexCode.h"
#include "views/text/KVLogDocument.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <climits>

namespace {

// Space between the frame and the text, as a plain text view leaves it.
constexpr qreal margin = 4;
// Appends repaint at most once a frame, and once every streamFrameMs while they keep coming (a refresh
// less than streamGapMs ago): 25 moves a second read as smooth scrolling, and each one moves and flushes
// the whole view, so a stream is not worth more of them.
constexpr qint64 frameMs = 16;
constexpr qint64 streamFrameMs = 40;
constexpr qint64 streamGapMs = 50;
// While the view follows the end its scroll bar's thumb sits at the bottom and barely changes; its range
// is brought up to date this often rather than with every frame (each update repaints the bar).
constexpr qint64 followingScrollBarMs = 500;
// Layouts kept for lines out of sight; beyond this many they are all laid out again when next seen.
constexpr size_t mostLayoutsKept = 2048;

// A double click widens a word over letters, digits and underscores; any other character ends it.
bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

// The view starts on its own UTF-8 document, so contents() always has text to read, and the
// translation starts as the identity function.
KVLogView::KVLogView(QWidget* parent)
    : QAbstractScrollArea(parent), m_ownDocument(new KVLogDocument(KVLogText::Encoding::Utf8, this)),
      m_translate([](const QString& text) { return text; }) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::IBeamCursor);
    // The text area is the viewport less a margin on each side, never narrower than 1 so a
    // collapsed widget can still lay out.
    m_layoutWidth = std::max<qreal>(1, viewport()->width() - 2 * margin);
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &KVLogView::refresh);
    m_scrollBarTimer.setSingleShot(true);
    // A deferred scroll-bar update does nothing while the view is hidden; refresh brings the bar
    // up to date once the view is shown.
    connect(&m_scrollBarTimer, &QTimer::timeout, this, [this] {
        if (isVisible())
            updateScrollBar();
    });
    // This fills m_noteTemplate through the identity function, and setDocument(nullptr) connects
    // the view's own document and resets the caret, scroll and layouts.
    setTranslation(m_translate);
    setDocument(nullptr);
    KVLogViewAccessible::installFactory();
    m_announceTimer.setSingleShot(true);
    connect(&m_announceTimer, &QTimer::timeout, this, &KVLogView::announceChanges);
}

KVLogView::~KVLogView() = default;

KVLogDocument* KVLogView::document() const {
    // A null m_document falls back to the view's own document, so callers never get null.
    return m_document ? m_document.data() : m_ownDocument;
}

const KVLogText& KVLogView::contents() const {
    return document()->contents();
}

void KVLogView::setDocument(KVLogDocument* newDocument) {
    // Only the old document's signals to this view are cut, so a document that was replaced no
    // longer triggers refreshes here.
    if (KVLogDocument* old = document())
        disconnect(old, nullptr, this, nullptr);
    m_document = newDocument;
    KVLogDocument* shown = document();
    connect(shown, &KVLogDocument::changed, this, &KVLogView::documentChanged);
    connect(shown, &KVLogDocument::cleared, this, &KVLogView::documentCleared);
    // Only a foreign document can go away under the view; when it does, the view falls back to its
    // own document.
    if (shown != m_ownDocument)
        connect(shown, &QObject::destroyed, this, [this] { setDocument(nullptr); });
    m_shown.reset();
    documentCleared();
    // documentCleared leaves the caret at the start; a newly set document instead starts with the
    // caret at its end.
    m_selection.moveCaret(contents().endOffset(), false);
}

void KVLogView::setForm(Form form) {
    // Setting the form it already has keeps every layout and the scroll position.
    if (form == m_form)
        return;
    m_form = form;
    // The same unit shows other characters in Text and Hex, so every layout and the cached shown
    // text are dropped and the view goes back to following the end.
    m_shown.reset();
    // With m_announced false, the next announceChanges only records where the text stands and
    // sends nothing for the switch.
    m_announced = false;
    forgetLayouts();
    m_selection.setFollowingEnd(true);
    m_top = {};
    updateHexRowWidth();
    refresh();
}

void KVLogView::setFindEnabled(bool enabled) {
    m_findEnabled = enabled;
    // Hiding the bar as well keeps a bar that is already open from searching once find is off.
    if (!enabled)
        hideFindBar();
}

void KVLogView::setTranslation(std::function<QString(const QString&)> translate) {
    m_translate = std::move(translate);
    // The template is translated once here; droppedLinesNote falls back to the untranslated words
    // only when this gives an empty string.
    m_noteTemplate = m_translate(QStringLiteral("%1 older lines were dropped to keep at most %2 lines."));
    if (m_findBar)
        m_findBar->retranslate(m_translate);
    // The note is laid out again in its new words.
    forgetLayouts();
    viewport()->update();
}

// --- document changes

void KVLogView::documentChanged() {
    scheduleRefresh();
}

void KVLogView::documentCleared() {
    // A clear resets everything tied to the old text: layouts, caret at the start, following the
    // end, the top position and the shown text.
    forgetLayouts();
    m_selection.moveCaret(contents().startOffset(), false);
    m_selection.setFollowingEnd(true);
    m_top = {};
    if (m_shown)
        m_shown->reset();
    if (m_announced && KVLogViewAccessible::isListened()) {
        // All that was told is gone; from here on the text is told from empty.
        QAccessibleTextRemoveEvent removed(this, 0, QString(int(std::min<qint64>(m_announcedLength, INT_MAX)), u' '));
        KVLogViewAccessible::send(&removed);
        m_announcedEndOffset = contents().endOffset();
        m_announcedOrigin = shownText().origin();
        m_announcedLength = 0;
        m_announcedCounts = shownText().counts();
    }
    // -1 makes the next refresh repaint the whole view rather than move pixels laid out for text
    // that is gone.
    m_paintedEndOffset = -1;
    if (m_findBar)
        m_findBar->showFound(true);
    refresh();
}

void KVLogView::scheduleRefresh() {
    // m_refreshWhenShown makes showEvent run the refresh that was skipped here.
    if (!isVisible()) {
        // Nothing is laid out for a view nobody sees (a HEX view behind its tab renders nothing at all).
        m_refreshWhenShown = true;
        return;
    }
    // A refresh already pending covers this change too.
    if (m_refreshTimer.isActive())
        return;
    // The first change after a quiet spell shows at once; later ones wait for the next frame, so any
    // number of appends in between costs one paint of what is in sight. While a stream goes on, every
    // other frame is enough: the newest line is still on screen well within 50 ms, at half the cost.
    const qint64 since = m_sinceRefresh.isValid() ? m_sinceRefresh.elapsed() : streamGapMs;
    const qint64 interval = since < streamGapMs ? streamFrameMs : frameMs;
    m_refreshTimer.start(int(std::clamp<qint64>(interval - since, 0, interval)));
}

void KVLogView::refresh() {
    m_refreshTimer.stop();
    m_sinceRefresh.start();
    // The selection is clamped even for a hidden view, so offsets never point at text that was
    // dropped.
    m_selection.clampTo(contents());
    if (!isVisible()) {
        m_refreshWhenShown = true;
        return;
    }
    m_refreshWhenShown = false;
    if (m_layouts.size() > mostLayoutsKept)
        m_layouts.clear();
    const qint64 sinceScrollBar = m_scrollBarUpdated.isValid() ? m_scrollBarUpdated.elapsed() : followingScrollBarMs;
    // A view that is not following, or whose bar is half a second old, updates the bar now; one
    // that is following defers it until the half second is up.
    if (!m_selection.isFollowingEnd() || sinceScrollBar >= followingScrollBarMs)
        updateScrollBar();
    else if (!m_scrollBarTimer.isActive())
        m_scrollBarTimer.start(int(followingScrollBarMs - sinceScrollBar));
    // Negative means the last paint no longer matches the layouts, so only a full repaint is
    // right.
    if (m_paintedEndOffset < 0) {
        viewport()->update();
    } else if (m_selection.isFollowingEnd()) {
        if (!scrollToNewLines())
            viewport()->update();
    } else if (hasNote() != m_paintedNote || topPosition() != m_paintedTop ||
               unitAt(m_paintedEndOffset) <= m_paintedLastUnit) {
        viewport()->update();
    }
    if (KVLogViewAccessible::isListened())
        announceChanges();
}

bool KVLogView::scrollToNewLines() {
    // The last paint showed the end as well: what it showed moves up by the height of what came in, so
    // the pixels are moved and only the rows that changed are painted.
    const Position oldTop = m_paintedTop;
    const Position newTop = topPosition();
    // Pixels can only be moved if the last paint was also following, the note is unchanged, the
    // old top line is still stored and the top did not move up.
    if (!m_paintedFollowing || m_paintedNote != hasNote() || oldTop.unit < firstUnit() || newTop < oldTop)
        return false;
    const int height = viewport()->height();
    int shift = 0;
    // shift sums the heights of the rows that scrolled off; a shift of a whole screen or more
    // leaves nothing to reuse, so the caller repaints everything.
    for (Position row = oldTop; row < newTop; row = rowBelow(row)) {
        shift += rowHeight(row);
        if (shift >= height)
            return false;
    }
    // Where the first line that changed (the one open at the last paint) stands now.
    const qint64 changed = unitAt(m_paintedEndOffset);
    // The line that was open at the last paint has scrolled out of sight, so the whole view is
    // repainted.
    if (changed < newTop.unit)
        return false;
    int changedAt = int(margin) - laidOut(newTop.unit).layout->rowTop(newTop.row);
    for (qint64 unit = newTop.unit; unit < changed && changedAt < height; ++unit)
        changedAt += laidOut(unit).layout->height();
    const int width = viewport()->width();
    // Rows start below the margin, which stays clear: only what lies below it moves.
    if (shift > 0)
        viewport()->scroll(0, -shift, QRect(0, int(margin), width, height - int(margin)));
    if (changedAt < height)
        viewport()->update(QRect(0, changedAt, width, height - changedAt));
    return true;
}

void KVLogView::forgetLayouts() {
    // Clearing the painted end as well stops the next refresh from moving pixels that were drawn
    // from the dropped layouts.
    m_layouts.clear();
    m_paintedEndOffset = -1;
}

// --- units: stored lines (a Text line, or a Hex line wrapped at whole bytes), and the dropped-lines note
// above the first

bool KVLogView::hasNote() const {
    // The note is present whenever at least one older line was dropped.
    return contents().droppedLines() > 0;
}

qint64 KVLogView::firstContentUnit() const {
    return contents().firstLine();
}

qint64 KVLogView::firstUnit() const {
    return firstContentUnit() - (hasNote() ? 1 : 0);
}

qint64 KVLogView::endUnit() const {
    return contents().endLine();
}

KVLogText::Range KVLogView::unitRange(qint64 unit) const {
    const KVLogText& text = contents();
    // The note maps to an empty range at the start of the text, so a caret on it stands at the
    // first stored byte.
    if (unit < firstContentUnit())
        return {text.startOffset(), text.startOffset()};
    return {text.lineStart(unit), text.lineEnd(unit)};
}

KVLogText::Range KVLogView::shownRange(qint64 unit) const {
    if (unit < firstContentUnit())
        return unitRange(unit);
    return KVLogShownText::shownRange(contents(), unit, m_form);
}

qint64 KVLogView::unitAt(qint64 offset) const {
    const KVLogText& text = contents();
    // Offsets outside the stored text are clamped first, so an offset into dropped text maps to
    // the first stored line.
    return text.lineAt(std::clamp(offset, text.startOffset(), text.endOffset()));
}

qsizetype KVLogView::charAt(qint64 unit, qint64 offset) const {
    if (unit < firstContentUnit())
        return 0;
    return KVLogShownText::characterAt(contents(), unit, m_form, offset);
}

qint64 KVLogView::offsetOfChar(qint64 unit, qsizetype character) const {
    if (unit < firstContentUnit())
        return shownRange(unit).from;
    return KVLogShownText::offsetOfCharacter(contents(), unit, m_form, character);
}

// Const, yet fills the cache: a cached layout is reused only while its byte range (an open line
// keeps growing), its note flag and, for the note, its wording (the counts change) still match;
// otherwise it is laid out again.
KVLogView::LaidOut& KVLogView::laidOut(qint64 unit) const {
    const bool isNote = unit < firstContentUnit();
    const KVLogText::Range range = unitRange(unit);
    auto found = m_layouts.find(unit);
    if (found != m_layouts.end() && found->second.range == range && found->second.isNote == isNote &&
        (!isNote || found->second.layout->text() == droppedLinesNote()))
        return found->second;

    // One character table, built from the current font when first needed, is shared by all stored
    // lines; a font change drops it.
    if (!m_characters)
        m_characters = std::make_unique<KVLogLineLayout::CharacterTable>(font());
    std::unique_ptr<KVLogLineLayout> layout;
    // The note is laid out in italics, wraps only between words and uses no shared character
    // table.
    if (isNote) {
        QFont italic = font();
        italic.setItalic(true);
        layout = std::make_unique<KVLogLineLayout>(droppedLinesNote(), italic, m_layoutWidth,
                                                   KVLogLineLayout::Wrap::WordsOnly, nullptr, viewport());
    } else if (m_form == Form::Hex) {
        // Rows of whole bytes, never a "\xHH" split between two.
        layout = std::make_unique<KVLogLineLayout>(contents().hexText(range.from, range.to), font(), m_layoutWidth,
                                                   KVLogLineLayout::Wrap::Columns, m_characters.get(), viewport(),
                                                   4 * m_hexBytesPerRow);
    } else {
        // A Text line may wrap at any character, so a long run with no spaces still fits the
        // width.
        layout = std::make_unique<KVLogLineLayout>(contents().lineText(unit), font(), m_layoutWidth,
                                                   KVLogLineLayout::Wrap::Anywhere, m_characters.get(), viewport());
    }
    LaidOut& entry = m_layouts[unit];
    entry.range = range;
    entry.isNote = isNote;
    entry.layout = std::move(layout);
    return entry;
}

int KVLogView::rowHeight(Position row) const {
    return laidOut(row.unit).layout->rowHeight(row.row);
}

int KVLogView::rowCount(qint64 unit) const {
    return laidOut(unit).layout->rowCount();
}

void KVLogView::updateHexRowWidth() {
    if (m_form != Form::Hex)
        return;
    // The widest hex digit is used, so every byte fits in its share of the row whatever digits it
    // has.
    const QFontMetricsF metrics(font());
    qreal digit = 0;
    for (const char c : QByteArrayView("0123456789ABCDEF"))
        digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    const qreal byteWidth = metrics.horizontalAdvance(QStringLiteral("\\x")) + 2 * digit;
    // One pixel to spare, for rounding and kerning between the characters.
    const int perRow = int(std::clamp<qreal>((m_layoutWidth - 1) / byteWidth, 1, 4096));
    // Layouts are dropped only when the number of bytes per row really changes.
    if (perRow == m_hexBytesPerRow)
        return;
    m_hexBytesPerRow = perRow;
    m_layouts.clear();
}

// --- scrolling: the scroll bar counts units; the wheel and the keys move by rows

qreal KVLogView::availableHeight() const {
    return std::max<qreal>(1, viewport()->height() - 2 * margin);
}

// Walks up from the last row, adding row heights until the next row would overflow, and returns
// the row just below that one: the top from which the end is in sight. used > 0 keeps at least one
// row even when it is taller than the view, and when everything fits the top is the first unit's
// first row.
KVLogView::Position KVLogView::bottomPosition() const {
    const qreal available = availableHeight();
    qreal used = 0;
    for (qint64 unit = endUnit() - 1; unit >= firstUnit(); --unit) {
        const int rows = rowCount(unit);
        for (int row = rows - 1; row >= 0; --row) {
            const int height = rowHeight({unit, row});
            if (used + height > available && used > 0)
                return row + 1 < rows ? Position{unit, row + 1} : Position{unit + 1, 0};
            used += height;
        }
    }
    return {firstUnit(), 0};
}

KVLogView::Position KVLogView::topPosition() const {
    const Position bottom = bottomPosition();
    // A view following the end, or one whose saved top lies past the last line, shows the end.
    if (m_selection.isFollowingEnd() || m_top.unit >= endUnit())
        return bottom;
    Position top = m_top;
    if (top.unit < firstUnit())
        top = {firstUnit(), 0};
    // A width change can leave a line with fewer rows than the saved row number, so the row is
    // clamped to what the line has now.
    top.row = std::min(top.row, rowCount(top.unit) - 1);
    // The top never goes below the top that shows the end, so no blank space opens under the last
    // line.
    return std::min(top, bottom);
}

void KVLogView::setTopPosition(Position position) {
    const Position bottom = bottomPosition();
    // Reaching the top that shows the end turns following on again; any higher top turns it off.
    m_selection.setFollowingEnd(position >= bottom);
    // Clamped between the first unit's first row and the top that shows the end.
    m_top = std::max(std::min(position, bottom), Position{firstUnit(), 0});
    updateScrollBar();
    viewport()->update();
}

KVLogView::Position KVLogView::movedBy(Position position, int rows) const {
    if (rows > 0) {
        // Down, no further than the top that shows the end.
        const Position bottom = bottomPosition();
        for (; rows > 0 && position < bottom; --rows)
            position = rowBelow(position);
        return std::min(position, bottom);
    }
    // Up, row by row across line boundaries, stopping at the first unit's first row.
    for (; rows < 0; ++rows) {
        if (position.row > 0)
            --position.row;
        else if (position.unit > firstUnit())
            position = {position.unit - 1, rowCount(position.unit - 1) - 1};
        else
            break;
    }
    return position;
}

KVLogView::Position KVLogView::rowBelow(Position row) const {
    // Past a line's last row comes row 0 of the next line.
    return row.row + 1 < rowCount(row.unit) ? Position{row.unit, row.row + 1} : Position{row.unit + 1, 0};
}

void KVLogView::updateScrollBar() {
    const Position bottom = bottomPosition();
    const qint64 first = firstUnit();
    // The range counts units from the first unit to the line of the top that shows the end, cut to
    // INT_MAX because a scroll bar holds an int.
    const qint64 maximum = std::min<qint64>(bottom.unit - first, INT_MAX);
    const qint64 value = std::min<qint64>(topPosition().unit - first, maximum);
    QScrollBar* bar = verticalScrollBar();
    // The flag makes scrollContentsBy ignore the setValue below, which would otherwise move m_top
    // to row 0 of a unit.
    m_settingScrollBar = true;
    bar->setRange(0, int(maximum));
    // The page step is an estimate of lines per screen from the font's line spacing; it only sets
    // how far a click on the trough goes.
    bar->setPageStep(std::max(1, int(availableHeight() / QFontMetricsF(font()).lineSpacing())));
    bar->setSingleStep(1);
    bar->setValue(int(value));
    m_settingScrollBar = false;
    m_scrollBarUpdated.start();
    m_scrollBarTimer.stop();
}

// The pixel deltas are unused: the scroll bar's value alone names the new top.
void KVLogView::scrollContentsBy(int, int) {
    if (m_settingScrollBar)
        return;
    // The user moved the scroll bar: its end follows the newest line, anywhere else stays put.
    const QScrollBar* bar = verticalScrollBar();
    m_selection.setFollowingEnd(bar->value() >= bar->maximum());
    // The bar counts units, so its value names row 0 of a unit counted from the first unit.
    m_top = {firstUnit() + bar->value(), 0};
    viewport()->update();
}

void KVLogView::scrollToEnd() {
    m_selection.setFollowingEnd(true);
    updateScrollBar();
    viewport()->update();
}

void KVLogView::wheelEvent(QWheelEvent* event) {
    // Deltas are kept between events, so small high-resolution steps add up to whole rows; one 120
    // notch with three wheel lines moves three rows.
    m_wheelRemainder += event->angleDelta().y() * QApplication::wheelScrollLines();
    const int rows = m_wheelRemainder / 120;
    m_wheelRemainder -= rows * 120;
    // A positive y (wheel turned up) moves the top up.
    if (rows != 0)
        setTopPosition(movedBy(topPosition(), -rows));
    event->accept();
}

KVLogView::Position KVLogView::positionOf(qint64 offset) const {
    const qint64 unit = unitAt(offset);
    // The row is the layout row that holds the offset's character.
    return {unit, laidOut(unit).layout->rowOf(int(charAt(unit, offset)))};
}

void KVLogView::ensureCaretVisible() {
    ensureVisible(m_selection.caret());
}

void KVLogView::ensureVisible(qint64 offset) {
    const Position caret = positionOf(offset);
    // A caret above the top becomes the new top.
    if (caret < topPosition()) {
        setTopPosition(caret);
        return;
    }
    // The highest top from which the caret's row is still the last one in sight.
    Position lowest = caret;
    qreal used = rowHeight(caret);
    for (;;) {
        const Position above = movedBy(lowest, -1);
        if (above == lowest || used + rowHeight(above) > availableHeight())
            break;
        used += rowHeight(above);
        lowest = above;
    }
    if (topPosition() < lowest)
        setTopPosition(lowest);
}

// --- painting

void KVLogView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // After rows were moved, only a strip at each end needs painting: the region, not its bounding box.
    const QRegion& region = event->region();
    const Position top = topPosition();
    const KVLogText::Range selected = selection();
    const qint64 caretUnit = hasFocus() ? unitAt(m_selection.caret()) : -1;
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::Text));

    // The first line starts above the margin by the height of its rows that scrolled off.
    int y = int(margin) - laidOut(top.unit).layout->rowTop(top.row);
    qint64 unit = top.unit;
    for (; unit < endUnit() && y < viewport()->height(); ++unit) {
        const LaidOut& entry = laidOut(unit);
        const int height = entry.layout->height();
        const QRect unitRect(0, y, viewport()->width(), height);
        // Lines outside the painted region are skipped but still counted in y.
        if (region.intersects(unitRect)) {
            const QRect clip = (region & unitRect).boundingRect();
            const QPointF at(margin, y);
            // The note is drawn in the placeholder colour with no selection or caret.
            if (entry.isNote) {
                painter.save();
                painter.setPen(colours.color(QPalette::PlaceholderText));
                entry.layout->draw(&painter, at, 0, 0, -1, colours, clip);
                painter.restore();
            } else {
                // The selection is cut to this line's shown range; an empty cut passes 0 to 0,
                // meaning nothing selected.
                const KVLogText::Range shown = shownRange(unit);
                const qint64 from = std::max(selected.from, shown.from);
                const qint64 to = std::min(selected.to, shown.to);
                // The caret is drawn only on its own line and only while the view has the focus.
                const int caret = unit == caretUnit ? int(charAt(unit, m_selection.caret())) : -1;
                entry.layout->draw(&painter, at, from < to ? int(charAt(unit, from)) : 0,
                                   from < to ? int(charAt(unit, to)) : 0, caret, colours, clip);
            }
        }
        y += height;
    }
    // What was painted is recorded for refresh and scrollToNewLines, which compare it with the
    // next state.
    m_paintedTop = top;
    m_paintedFollowing = m_selection.isFollowingEnd();
    // The loop stops past the bottom edge or after the last line, so this is the last line at
    // least partly in sight.
    m_paintedLastUnit = unit - 1;
    m_paintedEndOffset = contents().endOffset();
    m_paintedNote = hasNote();
}

QString KVLogView::droppedLinesNote() const {
    const KVLogText& text = contents();
    if (text.droppedLines() == 0)
        return QString();
    const QString words = m_noteTemplate.isEmpty()
                              ? QStringLiteral("%1 older lines were dropped to keep at most %2 lines.")
                              : m_noteTemplate;
    const QLocale locale;
    // Both counts are formatted in the user's locale.
    return words.arg(locale.toString(text.droppedLines()), locale.toString(text.lineLimit()));
}

// --- events

bool KVLogView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // These keys belong to the view while it has the focus, whatever shortcuts the window has.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll) ||
            (m_findEnabled && (key->matches(QKeySequence::Find) || key->matches(QKeySequence::FindNext) ||
                               key->matches(QKeySequence::FindPrevious)))) {
            // Accepting the override makes the key arrive as a key press here instead of firing a
            // window shortcut.
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void KVLogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The find bar follows the viewport on every resize, even one that leaves the width alone.
    updateFindBarGeometry();
    const qreal width = std::max<qreal>(1, viewport()->width() - 2 * margin);
    // Rows depend on width alone, so a change in height lays nothing out again.
    if (width == m_layoutWidth)
        return;
    m_layoutWidth = width;
    m_layouts.clear();
    updateHexRowWidth();
    if (isVisible())
        refresh();
}

void KVLogView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // Catches up on the changes that came in while the view was hidden.
    if (m_refreshWhenShown)
        refresh();
}

void KVLogView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        forgetLayouts();
        // The shared character table was measured in the old font, so it goes with the layouts.
        m_characters.reset();
        updateHexRowWidth();
        refresh();
    }
}

void KVLogView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The caret is drawn only while the view has the focus, so gaining or losing the focus
    // repaints.
    viewport()->update();
}

void KVLogView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// Finds the line and row under a point: a point above the first line goes to its first row, a
// point below the last line to its last row, and x is measured from the text's left margin.
KVLogView::Hit KVLogView::hitAt(const QPoint& point) const {
    const Position top = topPosition();
    int y = int(margin) - laidOut(top.unit).layout->rowTop(top.row);
    for (qint64 unit = top.unit; unit < endUnit(); ++unit) {
        const KVLogLineLayout& layout = *laidOut(unit).layout;
        // The last line takes any point below it as well.
        if (point.y() < y + layout.height() || unit == endUnit() - 1) {
            for (int row = 0; row < layout.rowCount(); ++row) {
                if (point.y() < y + layout.rowTop(row) + layout.rowHeight(row) || row == layout.rowCount() - 1)
                    return {unit, row, point.x() - margin};
            }
        }
        y += layout.height();
    }
    const qint64 last = endUnit() - 1;
    return {last, rowCount(last) - 1, point.x() - margin};
}

qint64 KVLogView::offsetAt(const QPoint& point) const {
    const Hit hit = hitAt(point);
    return offsetInRow(hit.unit, hit.row, hit.x);
}

qint64 KVLogView::offsetInRow(qint64 unit, int row, qreal x) const {
    const KVLogLineLayout& layout = *laidOut(unit).layout;
    // Text and the note put the caret at the nearest caret position.
    if (m_form == Form::Text || unit < firstContentUnit())
        return offsetOfChar(unit, layout.caretAt(row, x));
    // The edge between two whole "\xHH" nearest to the pointer.
    const int before = layout.characterAt(row, x) / 4 * 4;
    // after stays within the row, so it never points past a byte wrapped onto the next row.
    const int after = std::min(before + 4, layout.rowEnd(row));
    const bool nearerAfter = layout.xOf(after, row) - x < x - layout.xOf(before, row);
    return offsetOfChar(unit, nearerAfter ? after : before);
}

void KVLogView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_selecting = true;
    // Shift extends the selection from its anchor; a plain click starts a new one.
    moveCaret(offsetAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void KVLogView::mouseMoveEvent(QMouseEvent* event) {
    if (m_selecting && (event->buttons() & Qt::LeftButton))
        dragTo(event->position().toPoint());
}

void KVLogView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_selecting)
        return;
    dragTo(event->position().toPoint());
    m_selecting = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // On systems with a primary selection, a finished drag puts the selected text there.
    if (clipboard->supportsSelection() && !m_selection.isEmpty())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void KVLogView::dragTo(QPoint point) {
    // Dragging past an edge scrolls that way, a row per move.
    if (point.y() < 0)
        setTopPosition(movedBy(topPosition(), -1));
    else if (point.y() > viewport()->height())
        setTopPosition(movedBy(topPosition(), 1));
    // y is clamped into the viewport, so the caret lands in a row that is in sight after any
    // scroll.
    point.setY(std::clamp(point.y(), 0, viewport()->height() - 1));
    m_selection.moveCaret(offsetAt(point), true);
    viewport()->update();
}

void KVLogView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const Hit hit = hitAt(event->position().toPoint());
    const qint64 offset = offsetInRow(hit.unit, hit.row, hit.x);
    const qint64 unit = unitAt(offset);
    // Example: character 9 of a Hex row lies in the byte 9 / 4 = 2 past the line's start, and that
    // single byte is selected; the clamps keep it on the line's last byte, or give an empty range
    // on an empty line.
    if (m_form == Form::Hex && hit.unit >= firstContentUnit()) {
        // A click lands between two bytes; the byte whose "\xHH" was hit is the one it selects.
        const KVLogText::Range shown = shownRange(hit.unit);
        const int character = laidOut(hit.unit).layout->characterAt(hit.row, hit.x);
        const qint64 byte = std::min(shown.from + character / 4, std::max(shown.from, shown.to - 1));
        setSelection(byte, std::min(byte + 1, shown.to));
        return;
    }
    const QString& text = laidOut(unit).layout->text();
    qsizetype start = charAt(unit, offset);
    qsizetype end = start;
    // Widens over word characters both ways from the click; a click on any other character selects
    // just that one.
    while (start > 0 && isWordCharacter(text[start - 1]))
        --start;
    while (end < text.size() && isWordCharacter(text[end]))
        ++end;
    if (start == end && end < text.size())
        ++end;
    setSelection(offsetOfChar(unit, start), offsetOfChar(unit, end));
}

void KVLogView::keyPressEvent(QKeyEvent* event) {
    const KVLogText& text = contents();
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (m_findEnabled && event->matches(QKeySequence::Find)) {
        showFindBar();
        return;
    }
    if (m_findEnabled && m_findBar &&
        (event->matches(QKeySequence::FindNext) || event->matches(QKeySequence::FindPrevious))) {
        find(m_findBar->field()->text(), event->matches(QKeySequence::FindPrevious));
        return;
    }
    if (event->key() == Qt::Key_Escape && m_findBar && m_findBar->isVisible()) {
        hideFindBar();
        return;
    }
    // A page is one line less than a screen, so one line of what was in sight stays in view.
    const int page = std::max(1, int(availableHeight() / QFontMetricsF(font()).lineSpacing()) - 1);
    const qint64 caret = m_selection.caret();
    struct Move {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        std::function<qint64()> target;
    };
    // Each entry pairs a plain move with its Shift variant; the targets are lambdas, so only the
    // key that matches computes its offset.
    const std::array<Move, 10> moves = {{
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, [&] { return charStep(caret, 1); }},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, [&] { return charStep(caret, -1); }},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, [&] { return rowStep(caret, 1); }},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, [&] { return rowStep(caret, -1); }},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, [&] { return rowStep(caret, page); }},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, [&] { return rowStep(caret, -page); }},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, [&] { return rowEdge(caret, false); }},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, [&] { return rowEdge(caret, true); }},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, [&] { return text.startOffset(); }},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, [&] { return text.endOffset(); }},
    }};
    for (const Move& move : moves) {
        if (event->matches(move.move) || event->matches(move.select)) {
            // The Shift variant keeps the anchor and extends the selection.
            moveCaret(move.target(), event->matches(move.select));
            return;
        }
    }
    // Keys with no move here go to the base class.
    QAbstractScrollArea::keyPressEvent(event);
}

void KVLogView::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is deleted once closed; its shortcuts are only shown beside the entries, since the
    // keys themselves are handled in keyPressEvent.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("logViewMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copyAction = menu->addAction(m_translate(QStringLiteral("Copy")), this, &KVLogView::copy);
    copyAction->setObjectName(QStringLiteral("copyAction"));
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(!m_selection.isEmpty());
    QAction* selectAllAction = menu->addAction(m_translate(QStringLiteral("Select All")), this, &KVLogView::selectAll);
    selectAllAction->setObjectName(QStringLiteral("selectAllAction"));
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    if (m_findEnabled) {
        menu->addSeparator();
        QAction* findAction = menu->addAction(m_translate(QStringLiteral("Find…")), this, &KVLogView::showFindBar);
        findAction->setObjectName(QStringLiteral("findAction"));
        findAction->setShortcut(QKeySequence::Find);
    }
    menu->popup(event->globalPos());
}

// --- caret and selection

void KVLogView::moveCaret(qint64 offset, bool keepAnchor) {
    // Every caret move scrolls the caret into view and repaints.
    m_selection.moveCaret(offset, keepAnchor);
    ensureCaretVisible();
    viewport()->update();
    if (KVLogViewAccessible::isListened()) {
        // Accessibility counts positions in the shown text, not in byte offsets, and cuts them to
        // INT_MAX.
        const qint64 caret = shownText().positionOf(m_selection.caret());
        QAccessibleTextCursorEvent moved(this, int(std::min<qint64>(caret, INT_MAX)));
        KVLogViewAccessible::send(&moved);
        const KVLogText::Range range = m_selection.range();
        QAccessibleTextSelectionEvent selected(this, int(std::min<qint64>(shownText().positionOf(range.from), INT_MAX)),
                                               int(std::min<qint64>(shownText().positionOf(range.to), INT_MAX)));
        KVLogViewAccessible::send(&selected);
    }
}

// Returns an empty rectangle when the character's row is above the top or below the bottom edge.
QRect KVLogView::characterRect(qint64 offset) const {
    const Position at = positionOf(offset);
    const Position top = topPosition();
    if (at < top)
        return {};
    int y = int(margin) - laidOut(top.unit).layout->rowTop(top.row);
    for (qint64 unit = top.unit; unit < at.unit; ++unit) {
        y += laidOut(unit).layout->height();
        if (y >= viewport()->height())
            return {};
    }
    const KVLogLineLayout& layout = *laidOut(at.unit).layout;
    const int character = int(charAt(at.unit, offset));
    const qreal left = layout.xOf(character, at.row);
    // At a row's end the rectangle is 1 px wide.
    const qreal right = character < layout.rowEnd(at.row) ? layout.xOf(character + 1, at.row) : left + 1;
    y += layout.rowTop(at.row);
    if (y >= viewport()->height())
        return {};
    return QRect(QPoint(int(margin + left), y), QSize(std::max(1, int(right - left)), layout.rowHeight(at.row)));
}

KVLogShownText& KVLogView::shownText() const {
    // The shown text is made on first use and made again after a switch of form.
    if (!m_shown || m_shown->form() != m_form)
        m_shown = std::make_unique<KVLogShownText>(contents(), m_form);
    return *m_shown;
}

void KVLogView::announceChanges() {
    if (!KVLogViewAccessible::isListened()) {
        m_announced = false;
        return;
    }
    // A flood is told as one removal at the front and one insertion at the end, a few times a second.
    constexpr qint64 announceMs = 250;
    // Within 250 ms of the last announcement this one is deferred to the end of that spell, so a
    // flood comes out as one announcement.
    if (m_sinceAnnounced.isValid() && m_sinceAnnounced.elapsed() < announceMs) {
        if (!m_announceTimer.isActive())
            m_announceTimer.start(int(announceMs - m_sinceAnnounced.elapsed()));
        return;
    }
    m_sinceAnnounced.start();
    const KVLogText& text = contents();
    KVLogShownText& shown = shownText();
    const qint64 length = shown.length();
    const qint64 origin = shown.origin();
    const auto toInt = [](qint64 value) { return int(std::min<qint64>(value, INT_MAX)); };
    // The text dropped or replaced is gone by now; where and how much is what a reader needs.
    const auto removed = [&](qint64 at, qint64 count) {
        if (count <= 0)
            return;
        QAccessibleTextRemoveEvent event(this, toInt(at), QString(toInt(count), u' '));
        KVLogViewAccessible::send(&event);
    };
    const auto inserted = [&](qint64 at) {
        if (length <= at)
            return;
        QAccessibleTextInsertEvent event(this, toInt(at), shown.text(at, length));
        KVLogViewAccessible::send(&event);
    };
    // The first call only records where the text stands; from then on each call tells the
    // difference.
    if (m_announced) {
        // A change of counts, or an old end that was dropped, is told as removing everything told
        // so far and inserting all the text again.
        if (shown.counts() != m_announcedCounts || m_announcedEndOffset < text.startOffset()) {
            removed(0, m_announcedLength);
            inserted(0);
        } else if (m_announcedEndOffset != text.endOffset() || origin != m_announcedOrigin) {
            // Text dropped at the front is told as a removal at position 0 of as much as the
            // origin moved.
            removed(0, origin - m_announcedOrigin);
            // New text goes on where the old end stands now; what stood after it (a line break that an LF
            // joining its CR moved) is replaced.
            const qint64 changedAt = shown.positionOf(m_announcedEndOffset);
            // Example: told origin 0 and length 100, now origin 20 with the old end at position
            // 80: 20 is removed at 0, then 0 + 100 - (20 + 80) = 0 at 80, and positions 80 to the
            // end are inserted.
            removed(changedAt, m_announcedOrigin + m_announcedLength - (origin + changedAt));
            inserted(changedAt);
        }
    }
    // The baseline is recorded even when nothing was sent, so the next announcement starts from
    // what is there now.
    m_announced = true;
    m_announcedEndOffset = text.endOffset();
    m_announcedOrigin = origin;
    m_announcedLength = length;
    m_announcedCounts = shown.counts();
}

qint64 KVLogView::charStep(qint64 offset, int direction) const {
    const qint64 unit = unitAt(offset);
    const KVLogText::Range shown = shownRange(unit);
    const KVLogLineLayout& layout = *laidOut(unit).layout;
    const int character = int(charAt(unit, offset));
    if (direction > 0) {
        // Forward inside a line moves one caret position; at the line's end it goes to the next
        // line's start, and at the end of the last line it stays.
        if (offset < shown.to)
            return offsetOfChar(unit, layout.nextCaret(character));
        return unit + 1 < endUnit() ? unitRange(unit + 1).from : offset;
    }
    if (offset > shown.from)
        return offsetOfChar(unit, layout.previousCaret(character));
    // The first stored line's start is as far back as the caret goes; the note is never entered.
    if (unit - 1 < firstContentUnit())
        return offset;
    // Back over the line end, or, where a long run was cut or a hex row ends, over the last character.
    const KVLogText::Range before = shownRange(unit - 1);
    if (before.to < offset)
        return before.to;
    return offsetOfChar(unit - 1, laidOut(unit - 1).layout->previousCaret(int(charAt(unit - 1, before.to))));
}

qint64 KVLogView::rowStep(qint64 offset, int rows) const {
    const qint64 unit = unitAt(offset);
    const int character = int(charAt(unit, offset));
    const KVLogLineLayout& layout = *laidOut(unit).layout;
    const int row = layout.rowOf(character);
    // The x is kept, so moving up and down lands in the same column.
    const qreal x = layout.xOf(character, row);
    Position at{unit, row};
    for (; rows > 0; --rows) {
        if (at.row + 1 < rowCount(at.unit))
            ++at.row;
        else if (at.unit + 1 < endUnit())
            at = {at.unit + 1, 0};
        else
            return contents().endOffset();
    }
    for (; rows < 0; ++rows) {
        if (at.row > 0)
            --at.row;
        else if (at.unit - 1 >= firstContentUnit())
            at = {at.unit - 1, rowCount(at.unit - 1) - 1};
        else
            return contents().startOffset();
    }
    return offsetOfChar(at.unit, laidOut(at.unit).layout->caretAt(at.row, x));
}

qint64 KVLogView::rowEdge(qint64 offset, bool end) const {
    const qint64 unit = unitAt(offset);
    const KVLogLineLayout& layout = *laidOut(unit).layout;
    const int row = layout.rowOf(int(charAt(unit, offset)));
    // Home and End go to the edges of the row the caret is on, not of the whole line.
    return offsetOfChar(unit, end ? layout.rowEnd(row) : layout.rowStart(row));
}

KVLogText::Range KVLogView::selection() const {
    return m_selection.range();
}

void KVLogView::setSelection(qint64 anchor, qint64 position) {
    m_selection.select(contents(), anchor, position);
    // moveCaret with the anchor kept scrolls the new caret into view and tells accessibility of
    // it.
    moveCaret(m_selection.caret(), true);
}

void KVLogView::selectAll() {
    m_selection.selectAll(contents());
    // Selecting everything repaints but does not scroll.
    viewport()->update();
}

QString KVLogView::selectedText() const {
    const KVLogText::Range range = selection();
    // Hex form copies the "\xHH" spelling of the selected bytes.
    return m_form == Form::Hex ? contents().hexText(range.from, range.to) : contents().text(range.from, range.to);
}

QString KVLogView::toPlainText() const {
    const KVLogText& text = contents();
    return m_form == Form::Hex ? text.hexText(text.startOffset(), text.endOffset()) : text.text();
}

void KVLogView::copy() const {
    // An empty selection leaves the clipboard as it was.
    if (!m_selection.isEmpty())
        QGuiApplication::clipboard()->setText(selectedText());
}

// --- find

void KVLogView::showFindBar() {
    if (!m_findEnabled)
        return;
    // The bar is created once, on first use, and then shown and hidden.
    if (!m_findBar) {
        m_findBar = new KVLogFindBar(this);
        m_findBar->retranslate(m_translate);
        connect(m_findBar, &KVLogFindBar::searchRequested, this,
                [this](const QString& text, bool backward) { find(text, backward); });
        connect(m_findBar, &KVLogFindBar::textEdited, this, [this](const QString& text) {
            // Typing refines the match in place: look again from where the current one starts.
            m_selection.collapseToStart();
            find(text, false);
        });
        connect(m_findBar, &KVLogFindBar::closeRequested, this, &KVLogView::hideFindBar);
    }
    m_findBar->show();
    // The bottom viewport margin leaves a strip for the bar, which updateFindBarGeometry places in
    // it.
    setViewportMargins(0, 0, 0, m_findBar->sizeHint().height());
    updateFindBarGeometry();
    m_findBar->field()->setFocus(Qt::ShortcutFocusReason);
    // The field's text is selected, so typing replaces the last search.
    m_findBar->field()->selectAll();
}

void KVLogView::hideFindBar() {
    if (!m_findBar || m_findBar->isHidden())
        return;
    // Focus comes back to the view only if the bar had it; focus elsewhere is left alone.
    const bool hadFocus = m_findBar->isAncestorOf(QApplication::focusWidget());
    m_findBar->hide();
    setViewportMargins(0, 0, 0, 0);
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void KVLogView::updateFindBarGeometry() {
    if (!m_findBar || m_findBar->isHidden())
        return;
    const QRect shown = viewport()->geometry();
    // The bar sits just below the viewport, in the margin showFindBar left for it.
    m_findBar->setGeometry(shown.left(), shown.bottom() + 1, shown.width(), m_findBar->sizeHint().height());
}

bool KVLogView::find(const QString& text, bool backward) {
    if (m_findBar)
        m_findBar->showFound(true);
    if (text.isEmpty())
        return false;
    const KVLogText& stored = contents();
    const KVLogText::Range selected = selection();
    const auto direction = backward ? KVLogText::Direction::Backward : KVLogText::Direction::Forward;
    // In Hex form "\x0D\x0A" is looked for as the bytes it shows, across line ends; plain text as the ASCII
    // view shows it.
    static const QRegularExpression escape(QStringLiteral(R"(\\[xX][0-9A-Fa-f]{2})"));
    // A byte search is only made in Hex form and only for text that holds at least one escape;
    // anything else is looked for as plain text, ignoring case.
    const bool byBytes = m_form == Form::Hex && text.contains(escape);
    QByteArray bytes;
    if (byBytes) {
        // "\x0d" is as good as "\x0D" to someone typing it.
        QString spelled = text;
        for (auto it = escape.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch found = it.next();
            spelled.replace(found.capturedStart(), found.capturedLength(), found.captured().toUpper());
        }
        bytes = KVHexCode::dataWithHexCodesAllowUppercaseX(spelled, true);
    }
    const auto search = [&](qint64 offset) {
        return byBytes ? stored.findBytes(bytes, offset, direction)
                       : stored.find(text, offset, direction, Qt::CaseInsensitive);
    };
    // Next looks past the start of the current match, previous before it; both go round at the ends.
    const qint64 from =
        backward ? selected.from : (selected.from < selected.to ? selected.from + 1 : m_selection.caret());
    std::optional<KVLogText::Range> match = search(from);
    // Not found this way, the search starts again from the other end of the text.
    if (!match)
        match = search(backward ? stored.endOffset() : stored.startOffset());
    if (m_findBar)
        m_findBar->showFound(match.has_value());
    if (!match) {
        // What was highlighted is no match of this text.
        m_selection.collapseToStart();
        viewport()->update();
        return false;
    }
    setSelection(match->from, match->to);
    // The caret stands at the match's end, which may be the next line's start: the match itself is shown.
    ensureVisible(match->from);
    return true;
}
