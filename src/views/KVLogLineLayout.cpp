/*
 * Lays out and paints one log line by one of two paths, chosen in the constructor and recorded by
 * whether m_table is set: when the CharacterTable covers every character, rows, x positions and
 * row widths are worked out here and glyphs come straight from the raw font; otherwise the line
 * goes through QTextLayout once its characters that have a picture are swapped for it. Every query
 * and draw method branches on m_table the same way. Both paths leave at least one row in
 * m_rowStarts and one more entry than rows in m_rowTops, which rowCount, height and rowOf rely on.
 */
#include "KVLogLineLayout.h"

#include "views/text/KVLogShownText.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Where a plain text view puts its tab stops.
constexpr qreal tabStop = 80;

// The characters that may take a glyph from the table: 0x20 to 0x7E and 0xA0 to 0xFF; anything
// below a space and 0x7F to 0x9F are left out here.
bool drawnFromTable(char16_t c) {
    // The soft hyphen (shown only at a line break) needs the text engine; tabs are handled apart.
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF && c != 0xAD);
}

// How much of the text's colour a box or picture of a control character takes.
constexpr qreal dimmed = 0.5;

} // namespace

KVLogLineLayout::CharacterTable::CharacterTable(const QFont& font) : m_rawFont(QRawFont::fromFont(font)) {
    const QFontMetricsF metrics(font);
    m_ascent = metrics.ascent();
    // Whole pixels, at least 1: a line spacing of 15.3 gives rows 16 high.
    m_rowHeight = std::max(1, int(std::ceil(metrics.lineSpacing())));
    // Without a raw font nothing is marked covered, so every line that is not empty goes through
    // QTextLayout.
    if (!m_rawFont.isValid())
        return;
    QFont small = font;
    // Hex digits at 60% of the font's size, at least 5 pt (10 pt gives 6 pt); a font sized in
    // pixels has no point size and gets 60% of its pixels instead, at least 6 (14 px gives 8).
    small.setPointSizeF(std::max<qreal>(5, font.pointSizeF() * 0.6));
    if (font.pointSizeF() <= 0)
        small.setPixelSize(std::max(6, font.pixelSize() * 6 / 10));
    m_smallFont = QRawFont::fromFont(small);
    if (m_smallFont.isValid()) {
        const QFontMetricsF smallMetrics(small);
        // Glyphs in digit order, so m_digitGlyphs[n] draws the digit of value n; the widest digit
        // sets m_digitAdvance so every code takes the same room.
        const QList<quint32> digits = m_smallFont.glyphIndexesForString(QStringLiteral("0123456789ABCDEF"));
        for (qsizetype digit = 0; digit < 16 && digit < digits.size(); ++digit) {
            m_digitGlyphs[size_t(digit)] = digits[digit];
            m_digitAdvance =
                std::max(m_digitAdvance, smallMetrics.horizontalAdvance(QLatin1Char("0123456789ABCDEF"[digit])));
        }
        m_smallAscent = smallMetrics.ascent();
        // Digit height plus 2, but at least a pixel shorter than the row so the box fits inside
        // it.
        m_boxHeight = std::min<qreal>(m_rowHeight - 1, smallMetrics.ascent() + smallMetrics.descent() + 2);
        // A tab takes the room to the next tab stop; it has no glyph.
        m_covered.set(u'\t');
        for (char16_t c = 0; c <= 0xFF; ++c) {
            if (KVLogShownText::hasPicture(c)) {
                // Two digits and 5 px of margin: with digits 5 px wide a boxed character advances
                // 15 px. Only with a valid small font are these characters covered; otherwise
                // lines holding them go through QTextLayout.
                m_advances[c] = 2 * m_digitAdvance + 5;
                m_covered.set(c);
                m_boxed.set(c);
            }
        }
    }
    for (char16_t c = 0x20; c <= 0xFF; ++c) {
        if (!drawnFromTable(c))
            continue;
        const QList<quint32> glyphs = m_rawFont.glyphIndexesForString(QString(QChar(c)));
        // One glyph that is not glyph 0, the font's missing-glyph mark; a character the font lacks
        // stays uncovered, so its lines go to the text engine, which can take it from another
        // font.
        if (glyphs.size() == 1 && glyphs.front() != 0) {
            m_glyphs[c] = glyphs.front();
            m_advances[c] = metrics.horizontalAdvance(QChar(c));
            m_covered.set(c);
        }
    }
}

// True for empty text; otherwise each character must be below 256 and marked in m_covered.
bool KVLogLineLayout::CharacterTable::covers(QStringView text) const {
    return std::all_of(text.begin(), text.end(),
                       [this](QChar c) { return c.unicode() < 256 && m_covered[c.unicode()]; });
}

KVLogLineLayout::KVLogLineLayout(const QString& text,
                                 const QFont& font,
                                 qreal width,
                                 Wrap wrap,
                                 const CharacterTable* table,
                                 QPaintDevice* device,
                                 int columns)
    : m_text(text) {
    // One uncovered character sends the whole line through QTextLayout.
    if (table && table->covers(text)) {
        m_table = table;
        layOutFromTable(width, wrap, columns);
        return;
    }
    // The text engine draws a control character as an empty box: its picture instead, one for one, so
    // every character still stands where it stood.
    for (int i = 0; i < int(m_text.size()); ++i) {
        if (KVLogShownText::hasPicture(m_text[i].unicode())) {
            m_text[i] = KVLogShownText::controlPicture(m_text[i].unicode());
            m_pictures.push_back(i);
        }
    }
    layOutWithTextLayout(font, width, wrap, device, columns);
}

KVLogLineLayout::~KVLogLineLayout() = default;

// Walks the characters once, adding each advance to x and starting a new row when the current one
// is full. The break falls just after the row's last space if it has one, else before the
// character that did not fit, and the characters already placed after the break move left by the
// break's x. Example, width 50, every advance 10, "ab cdef": e would end at 60, the last space is
// at 2, so the row ends at 3 with width 30 (space included), c and d move to 0 and 10, e lands at
// 20.
void KVLogLineLayout::layOutFromTable(qreal width, Wrap wrap, int columns) {
    const int size = int(m_text.size());
    m_x.resize(size_t(size));
    m_rowStarts.assign(1, 0);
    qreal x = 0;
    int rowStart = 0;
    int lastSpace = -1;
    for (int i = 0; i < size; ++i) {
        const char16_t c = m_text[i].unicode();
        // A tab reaches the next multiple of the tab stop: from x 50 it advances 30, from x 80 a
        // full 80.
        const qreal advance = c == u'\t' ? tabStop - std::fmod(x, tabStop) : m_table->m_advances[c];
        m_hasBoxes = m_hasBoxes || m_table->m_boxed[c];
        // Spaces may hang past the edge, as in any text view; another character starts a new row.
        const bool full = wrap == Wrap::Columns ? i - rowStart >= std::max(columns, 1)
                                                : wrap != Wrap::None && c != u' ' && x + advance > width;
        // A row always keeps at least one character, even one wider than the view.
        if (full && i > rowStart) {
            const int breakAt = lastSpace >= rowStart ? lastSpace + 1 : i;
            const qreal shift = breakAt < i ? m_x[size_t(breakAt)] : x;
            m_widths.push_back(shift);
            for (int k = breakAt; k < i; ++k)
                m_x[size_t(k)] -= shift;
            x -= shift;
            rowStart = breakAt;
            m_rowStarts.push_back(breakAt);
            lastSpace = -1;
        }
        m_x[size_t(i)] = x;
        x += advance;
        if (c == u' ')
            lastSpace = i;
    }
    m_widths.push_back(x);
    m_rowTops.resize(m_rowStarts.size() + 1);
    for (size_t row = 0; row < m_rowTops.size(); ++row)
        m_rowTops[row] = int(row) * m_table->m_rowHeight;
}

void KVLogLineLayout::layOutWithTextLayout(
    const QFont& font, qreal width, Wrap wrap, QPaintDevice* device, int columns) {
    m_layout = std::make_unique<QTextLayout>(m_text, font, device);
    QTextOption option;
    option.setTabStopDistance(tabStop);
    // Same tab stops as the table path. WordsOnly and Columns both map to word wrap; Columns then
    // sets a column count on each line instead of a width.
    option.setWrapMode(wrap == Wrap::None       ? QTextOption::NoWrap
                       : wrap == Wrap::Anywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                : QTextOption::WordWrap);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    int top = 0;
    m_rowTops.push_back(0);
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        // Leading counted in the line height, as the table's rows use the font's full line
        // spacing.
        line.setLeadingIncluded(true);
        if (wrap == Wrap::Columns)
            line.setNumColumns(std::max(columns, 1));
        else
            line.setLineWidth(width);
        // Whole pixels, so that moving painted rows shows exactly what painting them afresh would.
        line.setPosition(QPointF(0, top));
        top += std::max(1, int(std::ceil(line.height())));
        m_rowStarts.push_back(line.textStart());
        m_rowTops.push_back(top);
    }
    m_layout->endLayout();
    // When no line was made, one empty row of the font's line spacing, so the line still has a row
    // and a height.
    if (m_rowStarts.empty()) {
        m_rowStarts.push_back(0);
        m_rowTops.push_back(std::max(1, int(std::ceil(QFontMetricsF(font).lineSpacing()))));
    }
}

int KVLogLineLayout::rowEnd(int row) const {
    return row + 1 < rowCount() ? m_rowStarts[size_t(row) + 1] : int(m_text.size());
}

int KVLogLineLayout::rowOf(int character) const {
    // The first row start beyond the character, one back: with rows starting at 0 and 3, character
    // 3 is in row 1 and character 2 in row 0; a negative character gives row 0.
    const auto it = std::upper_bound(m_rowStarts.begin(), m_rowStarts.end(), character);
    return std::max(0, int(it - m_rowStarts.begin()) - 1);
}

qreal KVLogLineLayout::xOf(int character, int row) const {
    if (!m_table) {
        const QTextLine line = m_layout->lineAt(row);
        return line.isValid() ? line.cursorToX(character) : 0;
    }
    // Table path: the row's start is at 0, its end or anything after it at the row's width.
    if (character <= rowStart(row))
        return 0;
    if (character >= rowEnd(row))
        return m_widths[size_t(row)];
    return m_x[size_t(character)];
}

int KVLogLineLayout::caretAt(int row, qreal x) const {
    if (!m_table) {
        const QTextLine line = m_layout->lineAt(row);
        return line.isValid() ? line.xToCursor(x) : 0;
    }
    const int character = characterAt(row, x);
    if (character >= rowEnd(row))
        return character;
    // Past the middle of the character's box, the caret goes after it.
    const qreal left = xOf(character, row);
    const qreal right = character + 1 < rowEnd(row) ? m_x[size_t(character) + 1] : m_widths[size_t(row)];
    // A character from 10 to 20 takes the caret after it for any x above 15.
    return x > (left + right) / 2 ? character + 1 : character;
}

int KVLogLineLayout::characterAt(int row, qreal x) const {
    if (!m_table) {
        const QTextLine line = m_layout->lineAt(row);
        return line.isValid() ? line.xToCursor(x, QTextLine::CursorOnCharacter) : 0;
    }
    const int start = rowStart(row);
    const int end = rowEnd(row);
    if (start == end)
        return start;
    // The last character whose left edge is at or before x.
    const auto first = m_x.begin() + start;
    const auto it = std::upper_bound(first, m_x.begin() + end, x);
    // m_x rises along a row, so with lefts 0, 10, 20 an x of 15 gives the second character; an x
    // left of the row gives its first and one past its end its last.
    return std::max(start, start + int(it - first) - 1);
}

int KVLogLineLayout::nextCaret(int character) const {
    // QTextLayout steps over whole character clusters; the table path moves one character, kept
    // within 0 and the text's length.
    if (!m_table)
        return m_layout->nextCursorPosition(character);
    return std::min(character + 1, int(m_text.size()));
}

int KVLogLineLayout::previousCaret(int character) const {
    if (!m_table)
        return m_layout->previousCursorPosition(character);
    return std::max(character - 1, 0);
}

void KVLogLineLayout::drawTableRow(QPainter* painter, QPointF origin, int from, int to) const {
    if (from >= to)
        return;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(to - from);
    positions.reserve(to - from);
    for (int k = from; k < to; ++k) {
        const char16_t c = m_text[k].unicode();
        // Boxes and tabs have no glyph in the run; drawBoxes paints the boxes.
        if (m_table->m_boxed[c] || c == u'\t')
            continue;
        glyphs.append(m_table->m_glyphs[c]);
        positions.append(QPointF(m_x[size_t(k)], m_table->m_ascent));
    }
    // Boxes first, then the glyphs; lines without a box skip that second walk.
    if (m_hasBoxes)
        drawBoxes(painter, origin, from, to);
    if (glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(m_table->m_rawFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter->drawGlyphRun(origin, run);
}

void KVLogLineLayout::drawBoxes(QPainter* painter, QPointF origin, int from, int to) const {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    QList<QRectF> boxes;
    // Centred in the row, on a half pixel so the 1 px box lines fall on whole pixels rather than
    // blurring over two.
    const qreal boxTop = std::floor((m_table->m_rowHeight - m_table->m_boxHeight) / 2) + 0.5;
    for (int k = from; k < to; ++k) {
        const char16_t c = m_text[k].unicode();
        if (!m_table->m_boxed[c])
            continue;
        const qreal left = origin.x() + m_x[size_t(k)];
        boxes.append(QRectF(std::floor(left + 1) + 0.5, origin.y() + boxTop, std::floor(m_table->m_advances[c] - 2),
                            m_table->m_boxHeight - 1));
        const qreal baseline = boxTop + 1 + m_table->m_smallAscent;
        // High hex digit, then low: 0x1B shows 1 and B.
        glyphs.append(m_table->m_digitGlyphs[c >> 4]);
        positions.append(QPointF(m_x[size_t(k)] + 2.5, baseline));
        glyphs.append(m_table->m_digitGlyphs[c & 0xF]);
        positions.append(QPointF(m_x[size_t(k)] + 2.5 + m_table->m_digitAdvance, baseline));
    }
    if (boxes.isEmpty())
        return;
    painter->save();
    QColor colour = painter->pen().color();
    // Half the alpha of the current pen, so boxes in a selection take the dimmed selected-text
    // colour; save and restore keep the caller's pen.
    colour.setAlphaF(colour.alphaF() * dimmed);
    painter->setPen(QPen(colour, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRects(boxes.constData(), int(boxes.size()));
    QGlyphRun run;
    run.setRawFont(m_table->m_smallFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter->drawGlyphRun(origin, run);
    painter->restore();
}

void KVLogLineLayout::draw(QPainter* painter,
                           QPointF topLeft,
                           int selectionFrom,
                           int selectionTo,
                           int caret,
                           const QPalette& palette,
                           const QRect& clip) const {
    if (!m_table) {
        // Picture characters get the dimmed pen colour as a format range, the selection its
        // highlight colours.
        QList<QTextLayout::FormatRange> selections;
        QColor pictureColour = painter->pen().color();
        pictureColour.setAlphaF(pictureColour.alphaF() * dimmed);
        for (const int at : m_pictures) {
            QTextLayout::FormatRange picture;
            picture.start = at;
            picture.length = 1;
            picture.format.setForeground(pictureColour);
            selections.append(picture);
        }
        if (selectionFrom < selectionTo) {
            QTextLayout::FormatRange range;
            range.start = selectionFrom;
            range.length = selectionTo - selectionFrom;
            range.format.setBackground(palette.brush(QPalette::Highlight));
            range.format.setForeground(palette.brush(QPalette::HighlightedText));
            selections.append(range);
        }
        m_layout->draw(painter, topLeft, selections, clip);
    } else {
        const QPen textPen = painter->pen();
        for (int row = 0; row < rowCount(); ++row) {
            const qreal top = topLeft.y() + rowTop(row);
            // Rows lie in order from the top: skip those above the clip, stop at the first below
            // it.
            if (top + rowHeight(row) < clip.top())
                continue;
            if (top > clip.bottom())
                break;
            const int start = rowStart(row);
            const int end = rowEnd(row);
            // The selection cut to this row: a selection of 2 to 7 in a row of 3 to 6 paints 3 to
            // 6.
            const int from = std::clamp(selectionFrom, start, end);
            const int to = std::clamp(selectionTo, start, end);
            const QPointF origin(topLeft.x(), top);
            if (from < to) {
                const qreal left = xOf(from, row);
                painter->fillRect(QRectF(topLeft.x() + left, top, xOf(to, row) - left, rowHeight(row)),
                                  palette.brush(QPalette::Highlight));
            }
            // Unselected parts in the caller's pen, the selected part in the highlighted-text
            // colour, then the pen is put back.
            drawTableRow(painter, origin, start, from);
            drawTableRow(painter, origin, to, end);
            if (from < to) {
                painter->setPen(palette.color(QPalette::HighlightedText));
                drawTableRow(painter, origin, from, to);
                painter->setPen(textPen);
            }
        }
    }
    if (caret >= 0) {
        // A 1 px caret in the text colour; a caret at a row break stands at the start of the next
        // row.
        const int row = rowOf(caret);
        painter->fillRect(QRectF(topLeft.x() + xOf(caret, row), topLeft.y() + rowTop(row), 1, rowHeight(row)),
                          palette.brush(QPalette::Text));
    }
}
