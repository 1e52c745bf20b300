#include "DisableSubviews.h"

#include "views/KVLogView.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace DisableSubviews {

namespace {

constexpr char tagProperty[] = "tag";

bool inRange(qint64 tag, TagRange range) {
    const auto t = static_cast<quint64>(tag);
    return t >= range.location && t - range.location < range.length;
}

bool isOfType(const QWidget* widget, const QMetaObject& type) {
    return widget->metaObject()->inherits(&type);
}

} // namespace

qint64 tag(const QWidget* widget) {
    const QVariant value = widget->property(tagProperty);
    return value.isValid() ? value.toLongLong() : 0;
}

void setTag(QWidget* widget, qint64 tag) {
    widget->setProperty(tagProperty, tag);
}

bool isControl(const QWidget* widget) {
    // A tab bar runs its own scroll arrows; they are part of the tab bar, not controls of the panel.
    if (qobject_cast<const QTabBar*>(widget->parentWidget())) {
        return false;
    }
    // A received-data view is read at any time; what it holds (its find bar) belongs to it.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const KVLogView*>(w)) {
            return false;
        }
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) {
        return !text->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) {
        return !text->isReadOnly();
    }
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QLabel*>(widget);
}

void disableSubviews(QWidget* view, bool flag, const Filter& filter) {
    const auto children = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // Pop-ups and dialogs parented to the view are windows of their own, not part of it. The received
        // data views are read, copied and searched whether or not a gateway is connected.
        if (child->isWindow() || qobject_cast<const KVLogView*>(child)) {
            continue;
        }
        disableSubviews(child, flag, filter);
        if ((!filter || filter(child)) && isControl(child)) {
            child->setEnabled(!flag);
        }
    }
}

void disableSubviews(QWidget* view, bool flag, const QMetaObject& type) {
    disableSubviews(view, flag, Filter([&type](QWidget* w) { return isOfType(w, type); }));
}

void disableSubviews(QWidget* view, bool flag, TagRange range) {
    disableSubviews(view, flag, Filter([range](QWidget* w) { return inRange(tag(w), range); }));
}

void disableSubviews(QWidget* view, bool flag, qint64 startTag, qint64 endTag) {
    // An end below the start is an empty range. Left to wrap-around, an end two or more below the start
    // would give a length near 2^64 and change nearly every tagged control.
    if (endTag < startTag) {
        return;
    }
    const auto location = static_cast<quint64>(startTag);
    const quint64 length = static_cast<quint64>(endTag) - location + 1;
    disableSubviews(view, flag, TagRange{location, length});
}

void disableSubviews(QWidget* view, bool flag, const QSet<qint64>& tags) {
    disableSubviews(view, flag, Filter([&tags](QWidget* w) { return tags.contains(tag(w)); }));
}

void disableSubviews(QWidget* view, bool flag, const QMetaObject& type, TagRange range) {
    disableSubviews(view, flag,
                    Filter([&type, range](QWidget* w) { return isOfType(w, type) && inRange(tag(w), range); }));
}

void disableSubviews(QWidget* view, bool flag, const QMetaObject& type, const QSet<qint64>& tags) {
    disableSubviews(view, flag,
                    Filter([&type, &tags](QWidget* w) { return isOfType(w, type) && tags.contains(tag(w)); }));
}

void disableSubviews(QWidget* view, bool flag) {
    disableSubviews(view, flag, Filter());
}

} // namespace DisableSubviews
