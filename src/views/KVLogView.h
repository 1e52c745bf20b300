#pragma once

#include "KVLogLineLayout.h"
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
// at most once a frame. Text form shows the characters, wrapped at the view's width; Hex form shows
// "\xHH" for every byte, as many whole bytes a row as fit.
//
// Selection (mouse and keyboard), Select All and Copy work on the received bytes, so copied text is
// exactly what arrived: CR LF included, and nothing the view inserted for wrapping. The view follows
// the newest line only while it is scrolled to the end. Find (Ctrl+F) is there when enabled.
class KVLogView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Form { Text, Hex };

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
    qint64 cursorPosition() const { return m_caret; }
    // Offsets as KVLogText counts them; the caret ends at position.
    void setSelection(qint64 anchor, qint64 position);
    void selectAll();
    void copy() const;
    // The offset a click at this point of the viewport puts the caret at.
    qint64 offsetAt(const QPoint& point) const;
    bool isFollowingEnd() const { return m_follow; }
    void scrollToEnd();
    // The note above the oldest line once lines were dropped for the limit; "" before.
    QString droppedLinesNote() const;
    KVLogFindBar* findBar() const { return m_findBar; }
    void showFindBar();
    // Selects the next (or previous) match of text, wrapping around at the ends; false when none.
    bool find(const QString& text, bool backward);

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

    // --- units
    bool hasNote() const;
    qint64 firstUnit() const;
    qint64 firstContentUnit() const;
    qint64 endUnit() const;
    KVLogText::Range unitRange(qint64 unit) const;
    // The bytes shown: a stored line without its line end.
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

    // --- scrolling
    qreal availableHeight() const;
    Position bottomPosition() const;
    Position topPosition() const;
    void setTopPosition(Position position);
    Position movedBy(Position position, int rows) const;
    Position rowBelow(Position row) const;
    void updateScrollBar();
    Position caretPosition() const;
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
    qint64 m_hexBase = 0;
    qint64 m_hexBytesPerRow = 16;

    Position m_top;
    bool m_follow = true;
    bool m_settingScrollBar = false;
    qint64 m_anchor = 0;
    qint64 m_caret = 0;
    bool m_selecting = false;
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
