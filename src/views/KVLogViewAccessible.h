#pragma once

#include <QAccessibleWidget>

#include <functional>

class KVLogView;

// What assistive technology sees of a log view: read-only, multi-line text, the content as shown, with
// the caret and the selection. Positions are UTF-16 characters of that text (see KVLogShownText).
class KVLogViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit KVLogViewAccessible(KVLogView* view);
    // Makes Qt ask this class for every log view; once is enough, more calls do nothing.
    static void installFactory();
    // Whether anyone listens for the views' changes: assistive technology through Qt, or the sink.
    static bool isListened();
    // Hands an event on to Qt, or to the sink when one is set (tests, where no platform listens).
    static void send(QAccessibleEvent* event);
    static void setEventSink(std::function<void(QAccessibleEvent*)> sink);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    using QAccessibleWidget::text;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    // Worked out on the lines around the offset: the defaults would copy the whole log for every call.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;

private:
    KVLogView* view() const;
    int positionOf(qint64 offset) const;
    qint64 offsetAt(int position) const;
};
