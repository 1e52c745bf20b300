#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>

#include <array>
#include <bitset>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QPalette;
class QRect;
class QTextLayout;

// One line of a log view, broken into rows that fit the view's width.
//
// Most received text is Latin-1 (letters, digits, punctuation, spaces, tabs, control bytes). Shaping it with
// the general text engine costs tens of microseconds a line, far more than the rest of receiving it, so such
// a line takes its glyphs and advances from a per-font table instead; any other text (other scripts, the
// italic note) goes through QTextLayout. Rows are whole pixels high.
class KVLogLineLayout {
public:
    enum class Wrap {
        None,      // one row, however wide
        Anywhere,  // at the last space that fits, or anywhere when a row has none
        WordsOnly, // at spaces only
        Columns,   // after every `columns` characters, wherever that falls
    };

    // Glyphs and advances of the characters U+0020 to U+00FF that the font draws by itself, and of the
    // control characters (but tab), which are drawn as a dimmed box holding their code in small hex digits:
    // that needs no font to have a picture for them.
    class CharacterTable {
    public:
        explicit CharacterTable(const QFont& font);
        bool covers(QStringView text) const;

    private:
        friend class KVLogLineLayout;
        QRawFont m_rawFont;
        std::array<quint32, 256> m_glyphs{};
        std::array<qreal, 256> m_advances{};
        std::bitset<256> m_covered;
        std::bitset<256> m_boxed;
        QRawFont m_smallFont;
        std::array<quint32, 16> m_digitGlyphs{};
        qreal m_digitAdvance = 0;
        qreal m_smallAscent = 0;
        qreal m_boxHeight = 0;
        qreal m_ascent = 0;
        int m_rowHeight = 1;
    };

    // table may be null; device is the paint device the text is measured for; columns counts for
    // Wrap::Columns only. Control characters other than tab are shown by a picture of them, dimmed.
    KVLogLineLayout(const QString& text,
                    const QFont& font,
                    qreal width,
                    Wrap wrap,
                    const CharacterTable* table,
                    QPaintDevice* device,
                    int columns = 0);
    ~KVLogLineLayout();
    KVLogLineLayout(const KVLogLineLayout&) = delete;
    KVLogLineLayout& operator=(const KVLogLineLayout&) = delete;

    const QString& text() const { return m_text; }
    int rowCount() const { return int(m_rowStarts.size()); }
    int height() const { return m_rowTops.back(); }
    int rowTop(int row) const { return m_rowTops[size_t(row)]; }
    int rowHeight(int row) const { return m_rowTops[size_t(row) + 1] - m_rowTops[size_t(row)]; }
    // Characters of a row: [rowStart, rowEnd).
    int rowStart(int row) const { return m_rowStarts[size_t(row)]; }
    int rowEnd(int row) const;
    // The row a caret before this character stands in (a row's end counts as the next row's start).
    int rowOf(int character) const;
    // The x of a caret before this character, in the given row.
    qreal xOf(int character, int row) const;
    // The caret position nearest to x in a row.
    int caretAt(int row, qreal x) const;
    // The character whose box holds x in a row (the last one past the row's end).
    int characterAt(int row, qreal x) const;
    int nextCaret(int character) const;
    int previousCaret(int character) const;

    // Paints the rows that meet clip, with characters [selectionFrom, selectionTo) highlighted and a caret
    // before `caret` (none when negative).
    void draw(QPainter* painter,
              QPointF topLeft,
              int selectionFrom,
              int selectionTo,
              int caret,
              const QPalette& palette,
              const QRect& clip) const;

private:
    void layOutFromTable(qreal width, Wrap wrap, int columns);
    void layOutWithTextLayout(const QFont& font, qreal width, Wrap wrap, QPaintDevice* device, int columns);
    void drawTableRow(QPainter* painter, QPointF origin, int from, int to) const;
    void drawBoxes(QPainter* painter, QPointF origin, int from, int to) const;

    QString m_text;
    const CharacterTable* m_table = nullptr;
    std::unique_ptr<QTextLayout> m_layout; // only for text the table does not cover
    std::vector<int> m_pictures;           // text layout path: characters shown by their picture
    bool m_hasBoxes = false;               // table path: some characters are drawn as boxes
    std::vector<int> m_rowStarts;
    std::vector<int> m_rowTops;  // one more than the rows: the last is the height
    std::vector<qreal> m_x;      // table path: x of every character's left edge within its row
    std::vector<qreal> m_widths; // table path: width of every row
};
