/*
 * Makes a log view readable to assistive technology through Qt. A factory, installed once, gives
 * every widget named KVLogView a KVLogViewAccessible. That object answers Qt's text questions by
 * turning UTF-16 positions of the shown text (KVLogShownText) into KVLogText byte offsets and
 * back. Questions about word, sentence or line boundaries copy up to 16K characters on each side
 * of the offset into a Window, let Qt's own boundary rules run there, and shift the answers back.
 * Events go to a static sink when one is set, otherwise to Qt.
 */
#include "KVLogViewAccessible.h"

#include "KVLogView.h"
#include "views/text/KVLogDocument.h"

#include <algorithm>
#include <climits>

namespace {

// Qt passes the class name of each object it needs an interface for; anything other than a widget
// named KVLogView gets nullptr and is left to Qt's other factories.
QAccessibleInterface* logViewFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("KVLogView") && object && object->isWidgetType())
        return new KVLogViewAccessible(static_cast<KVLogView*>(object));
    return nullptr;
}

// A few lines of the log around an offset, as a text of its own: Qt's boundary rules run on it.
class Window : public QAccessibleTextInterface {
public:
    // Only text() and characterCount() carry content; the other members are inert because a Window
    // is used only for the boundary methods it inherits.
    explicit Window(QString text) : m_text(std::move(text)) {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return m_text.mid(start, end - start); }
    int characterCount() const override { return int(m_text.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = *end = 0;
        return {};
    }

private:
    QString m_text;
};

// How far around the offset the window reaches: lines are at most a few thousand characters, and no
// boundary Qt knows lies further than the next line.
constexpr int windowReach = 16 * 1024;

// A function-local static, so all views share one sink and it exists before any view sends an
// event.
std::function<void(QAccessibleEvent*)>& eventSink() {
    static std::function<void(QAccessibleEvent*)> sink;
    return sink;
}

template <typename Ask>
QString inWindow(const KVLogViewAccessible& accessible, int offset, int* start, int* end, Ask ask) {
    // Example: offset 20000 in a text of 30000 characters gives from 3616 and to 30000, so the
    // window holds 26384 characters and the offset inside it is 16384.
    const int from = std::max(0, offset - windowReach);
    // The sum is taken in qint64 so an offset near INT_MAX cannot overflow before the clamp.
    const int to = int(std::min<qint64>(qint64(offset) + windowReach, accessible.characterCount()));
    const Window window(accessible.text(from, to));
    const QString found = ask(window, offset - from);
    // Only non-negative answers are shifted, so a negative "nothing found" value stays negative.
    if (*start >= 0)
        *start += from;
    if (*end >= 0)
        *end += from;
    return found;
}

} // namespace

// The role is editable text while state() marks it read-only; the role makes tools treat the
// content as text with a caret.
KVLogViewAccessible::KVLogViewAccessible(KVLogView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

void KVLogViewAccessible::installFactory() {
    // A function-local static initializes once, so later calls skip installFactory.
    static const bool installed = [] {
        QAccessible::installFactory(logViewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

bool KVLogViewAccessible::isListened() {
    return eventSink() || QAccessible::isActive();
}

void KVLogViewAccessible::send(QAccessibleEvent* event) {
    if (eventSink())
        eventSink()(event);
    else
        QAccessible::updateAccessibility(event);
}

void KVLogViewAccessible::setEventSink(std::function<void(QAccessibleEvent*)> sink) {
    eventSink() = std::move(sink);
}

KVLogView* KVLogViewAccessible::view() const {
    return static_cast<KVLogView*>(widget());
}

void* KVLogViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Qt finds the text methods only through this cast; every other interface type is answered by
    // the base class.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State KVLogViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Read-only and not editable, yet selectable, matching a view that takes selection but no
    // typing.
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    state.editable = false;
    return state;
}

int KVLogViewAccessible::positionOf(qint64 offset) const {
    // Qt counts positions in int while KVLogShownText counts in qint64, so larger positions are
    // capped at INT_MAX.
    return int(std::min<qint64>(view()->shownText().positionOf(offset), INT_MAX));
}

qint64 KVLogViewAccessible::offsetAt(int position) const {
    return view()->shownText().offsetAt(position);
}

void KVLogViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const KVLogText::Range range = view()->selection();
    // Only selection 0 can exist, and an empty range counts as no selection, so both ends stay 0.
    if (selectionIndex != 0 || range.from == range.to)
        return;
    *startOffset = positionOf(range.from);
    *endOffset = positionOf(range.to);
}

int KVLogViewAccessible::selectionCount() const {
    const KVLogText::Range range = view()->selection();
    return range.from == range.to ? 0 : 1;
}

void KVLogViewAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void KVLogViewAccessible::removeSelection(int selectionIndex) {
    // Collapses to the caret, so the caret keeps its place while the selection goes.
    if (selectionIndex == 0)
        view()->setSelection(view()->cursorPosition(), view()->cursorPosition());
}

void KVLogViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        view()->setSelection(offsetAt(startOffset), offsetAt(endOffset));
}

int KVLogViewAccessible::cursorPosition() const {
    return positionOf(view()->cursorPosition());
}

void KVLogViewAccessible::setCursorPosition(int position) {
    const qint64 offset = offsetAt(position);
    // Anchor and caret at the same offset: the caret moves and nothing is selected.
    view()->setSelection(offset, offset);
}

QString KVLogViewAccessible::text(int startOffset, int endOffset) const {
    return view()->shownText().text(startOffset, endOffset);
}

int KVLogViewAccessible::characterCount() const {
    return int(std::min<qint64>(view()->shownText().length(), INT_MAX));
}

QRect KVLogViewAccessible::characterRect(int offset) const {
    // The view's box is in viewport coordinates; Qt accessibility wants screen coordinates, so the
    // top-left is mapped to global.
    const QRect inViewport = view()->characterRect(offsetAt(offset));
    if (inViewport.isNull())
        return {};
    return QRect(view()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

int KVLogViewAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    // A point outside the viewport is answered with -1 instead of the nearest offset.
    if (!view()->viewport()->rect().contains(local))
        return -1;
    return positionOf(view()->offsetAt(local));
}

void KVLogViewAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The end is brought into sight first and the start last, so when the range is taller than the
    // view the start stays in sight.
    view()->ensureVisible(offsetAt(endIndex));
    view()->ensureVisible(offsetAt(startIndex));
}

QString KVLogViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One style throughout.
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset);
    return {};
}

QString
KVLogViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    // The lambda writes start and end relative to the window; inWindow then adds the window's
    // first position.
    return inWindow(*this, offset, start, end,
                    [&](const Window& window, int at) { return window.textBeforeOffset(at, type, start, end); });
}

QString
KVLogViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    return inWindow(*this, offset, start, end,
                    [&](const Window& window, int at) { return window.textAfterOffset(at, type, start, end); });
}

QString KVLogViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    return inWindow(*this, offset, start, end,
                    [&](const Window& window, int at) { return window.textAtOffset(at, type, start, end); });
}
