#pragma once

#include <QMetaObject>
#include <QSet>
#include <QtGlobal>

#include <functional>

class QWidget;

// Enables or disables, in one pass, the controls below a widget: all of them, or those a filter picks by
// class, by tag range or by a set of tags. A flag of true disables, false enables. The widget itself is
// never changed; every descendant is visited, children before their parent.
//
// Controls are buttons (radio buttons included), line edits, combo boxes, spin boxes, labels (lamps
// included) and editable multi-line text. Containers (plain widgets, frames, group boxes, tab widgets, tab
// bars, stacked widgets, scroll areas), scroll bars and read-only multi-line views are not: tabs stay
// selectable and logs stay readable, scrollable and copyable while the controls are off.
namespace DisableSubviews {

using Filter = std::function<bool(QWidget*)>;

// Location and length, both unsigned 64-bit: tag t is in the range when t >= location and
// t - location < length, with t read as unsigned.
struct TagRange {
    quint64 location = 0;
    quint64 length = 0;
};

// A widget's tag: the dynamic property "tag" (set in the .ui or with setTag), 0 when it has none.
qint64 tag(const QWidget* widget);
void setTag(QWidget* widget, qint64 tag);

bool isControl(const QWidget* widget);

// An empty filter accepts every widget.
void disableSubviews(QWidget* view, bool flag, const Filter& filter);
void disableSubviews(QWidget* view, bool flag, const QMetaObject& type);
void disableSubviews(QWidget* view, bool flag, TagRange range);
// Both ends included; an end below the start changes nothing.
void disableSubviews(QWidget* view, bool flag, qint64 startTag, qint64 endTag);
void disableSubviews(QWidget* view, bool flag, const QSet<qint64>& tags);
void disableSubviews(QWidget* view, bool flag, const QMetaObject& type, TagRange range);
void disableSubviews(QWidget* view, bool flag, const QMetaObject& type, const QSet<qint64>& tags);
void disableSubviews(QWidget* view, bool flag);

} // namespace DisableSubviews
