#pragma once

#include "KVLogLineLayout.h"
#include "views/text/KVLogSelection.h"
#include "views/text/KVLogShownText.h"
#include "views/text/KVLogText.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <unordered_map>

class KVLogDocument;
class KVLogFindBar;

// A read-only view of received text that costs per line what a terminal costs: the text is held once in
// a KVLogDocument, only the lines in sight are laid out and painted, and a stream of appends repaints
// at most once a frame, and only what changed. Text form shows the characters, wrapped at the view's
// width, control characters as dimmed pictures; Hex form shows "\xHH" for every byte, a line after each
// line end and as many whole bytes a row as fit.
//
// Selection (mouse and keyboard), Select All and Copy work on the received bytes, so copied text is
// exactly what arrived: CR LF included, and nothing the view inserted for wrapping. The view follows
// the newest line only while it is scrolled to the end. Find (Ctrl+F) is there when enabled. Caret,
// selection and the offset arithmetic live in views/text; this class paints and takes input.
//
// Assistive technology reads the view as read-only text (the content as shown, a line break after each
// line); what arrives and what is dropped is announced a few times a second at most.
class KVLogView : public QAbstractScrollArea {
    Q_OBJECT

public:
    using Form = KVLogShownText::Form;

    explicit KVLogView(QWidget* parent = nullptr);
    ~KVLogView() override;

    // The view starts with a UTF-8 document of its own; another one may be shown instead (it is not
    // taken over, and the view forgets it if it goes).
    KVLogDocument* document() const;
    void setDocument(KVLogDocument* document);
    Form form() const { return m_form; }
    void setForm(Form form);
    bool isFindEnabled() const { return m_findEnabled; }
    void setFindEnabled(bool enabled);
    // English texts go through this for the language shown (context menu, find bar, dropped-lines note).
    void setTranslation(std::function<QString(const QString&)> translate);

    // Everything kept, in the view's form.
    QString toPlainText() const;
    QString selectedText() const;
    KVLogText::Range selection() const;
    qint64 cursorPosition() const { return m_selection.caret(); }
    // Offsets as KVLogText counts them; the caret ends at position.
    void setSelection(qint64 anchor, qint64 position);
    void selectAll();
    void copy() const;
    // The offset a click at this point of the viewport puts the caret at.
    qint64 offsetAt(const QPoint& point) const;
    bool isFollowingEnd() const { return m_selection.isFollowingEnd(); }
    void scrollToEnd();
    // The note above the oldest line once lines were dropped for the limit; "" before.
    QString droppedLinesNote() const;
    KVLogFindBar* findBar() const { return m_findBar; }
    void showFindBar();
    // Selects the next (or previous) match of text, wrapping around at the ends; false when none, and
    // then nothing stays selected. In Hex form text with "\xHH" in it is looked for as those bytes.
    bool find(const QString& text, bool backward);

    // The text as assistive technology reads it, kept up to date on demand.
    KVLogShownText& shownText() const;
    // The box of the character at offset in viewport coordinates; null when it is out of sight.
    QRect characterRect(qint64 offset) const;
    // Scrolls as little as needed to bring the offset into sight.
    void ensureVisible(qint64 offset);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A place in the view: a unit (a stored line, a hex row, or the dropped-lines note) and a row of its
    // wrapped layout.
    struct Position {
        qint64 unit = 0;
        int row = 0;
        auto operator<=>(const Position&) const = default;
    };
    struct LaidOut {
        KVLogText::Range range;
        bool isNote = false;
        std::unique_ptr<KVLogLineLayout> layout;
    };

    const KVLogText& contents() const;
    void documentChanged();
    void documentCleared();
    void scheduleRefresh();
    void refresh();
    // Shows what came in while following by moving the painted rows; false when a full paint is needed.
    bool scrollToNewLines();
    void forgetLayouts();
    // Tells assistive technology what arrived and what went since it was last told.
    void announceChanges();

    // --- units
    bool hasNote() const;
    qint64 firstUnit() const;
    qint64 firstContentUnit() const;
    qint64 endUnit() const;
    KVLogText::Range unitRange(qint64 unit) const;
    // The bytes shown: a stored line without its line end (Text), or with it (Hex).
    KVLogText::Range shownRange(qint64 unit) const;
    qint64 unitAt(qint64 offset) const;
    qsizetype charAt(qint64 unit, qint64 offset) const;
    qint64 offsetOfChar(qint64 unit, qsizetype character) const;
    // Where a click at x in this row of the unit puts the caret.
    qint64 offsetInRow(qint64 unit, int row, qreal x) const;
    LaidOut& laidOut(qint64 unit) const;
    int rowCount(qint64 unit) const;
    int rowHeight(Position row) const;
    void updateHexRowWidth();
    // Where a point of the viewport falls: the unit, its row, and x within the row.
    struct Hit {
        qint64 unit = 0;
        int row = 0;
        qreal x = 0;
    };
    Hit hitAt(const QPoint& point) const;

    // --- scrolling
    qreal availableHeight() const;
    Position bottomPosition() const;
    Position topPosition() const;
    void setTopPosition(Position position);
    Position movedBy(Position position, int rows) const;
    Position rowBelow(Position row) const;
    void updateScrollBar();
    Position positionOf(qint64 offset) const;
    void ensureCaretVisible();

    // --- caret
    void moveCaret(qint64 offset, bool keepAnchor);
    // The end of a mouse selection follows the pointer.
    void dragTo(QPoint point);
    qint64 charStep(qint64 offset, int direction) const;
    qint64 rowStep(qint64 offset, int rows) const;
    qint64 rowEdge(qint64 offset, bool end) const;
    void updateFindBarGeometry();
    void hideFindBar();

    QPointer<KVLogDocument> m_document;
    KVLogDocument* m_ownDocument;
    Form m_form = Form::Text;
    bool m_findEnabled = false;
    std::function<QString(const QString&)> m_translate;
    QString m_noteTemplate;
    KVLogFindBar* m_findBar = nullptr;

    mutable std::unordered_map<qint64, LaidOut> m_layouts;
    mutable std::unique_ptr<KVLogLineLayout::CharacterTable> m_characters;
    qreal m_layoutWidth = 0;
    int m_hexBytesPerRow = 16;

    Position m_top;
    bool m_settingScrollBar = false;
    KVLogSelection m_selection;
    bool m_selecting = false;
    mutable std::unique_ptr<KVLogShownText> m_shown;
    // What assistive technology was last told: where the text began and ended, in bytes and positions.
    qint64 m_announcedEndOffset = 0;
    qint64 m_announcedOrigin = 0;
    qint64 m_announcedLength = 0;
    quint64 m_announcedCounts = 0;
    bool m_announced = false;
    QElapsedTimer m_sinceAnnounced;
    QTimer m_announceTimer;
    int m_wheelRemainder = 0;

    QTimer m_refreshTimer;
    QTimer m_scrollBarTimer;
    QElapsedTimer m_sinceRefresh;
    QElapsedTimer m_scrollBarUpdated;
    bool m_refreshWhenShown = false;
    // What the last paint showed, so a change out of sight repaints nothing.
    Position m_paintedTop;
    bool m_paintedFollowing = false;
    qint64 m_paintedLastUnit = -1;
    qint64 m_paintedEndOffset = -1;
    bool m_paintedNote = false;
};
