/*
 * Draws an IR signal's alternating marks and spaces as a square wave over a millisecond time axis,
 * at a scale in microseconds per pixel kept between finestScale and coarsestScale. setDurations
 * copies the durations and builds a running sum of start times plus the total, which contentWidth,
 * sizeHint and paintEvent all read. Each change of data or scale resizes the widget to its content
 * width, updates its geometry and repaints. paintEvent binary-searches the start times so only
 * durations overlapping the exposed rectangle are drawn, and every zoom path ends in
 * setMicrosecondsPerPixel, which emits scaleChanged with the old and new scale.
 */
#include "KVIrSignalView.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Padding on the left and right; time zero is drawn at x = margin.
constexpr int margin = 12;
// Height kept at the bottom for the axis line, its ticks and labels.
constexpr int axisHeight = 22;
// Each zoom divides or multiplies the scale by this: two zoom-ins from 50 give about 22.2 µs per
// pixel.
constexpr double zoomStep = 1.5;
// From a tenth of a microsecond to a second per pixel: beyond either end nothing more can be seen.
constexpr double finestScale = 0.1;
constexpr double coarsestScale = 1000000.0;

// A tick spacing in microseconds of 1, 2 or 5 times a power of ten that puts ticks at least minPixels apart.
double tickSpacing(double microsecondsPerPixel, int minPixels) {
    // At 50 µs per pixel and 80 pixels, wanted is 4000; the power of ten below it is 1000, factor
    // 5 is the first to reach 4000, so ticks fall every 5000 µs and are labelled in 5 ms steps.
    const double wanted = microsecondsPerPixel * minPixels;
    // Values below 1 are raised to 1 so the logarithm stays finite, giving a step of 1 µs at the
    // finest scales.
    double step = std::pow(10.0, std::floor(std::log10(std::max(wanted, 1.0))));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (step * factor >= wanted)
            return step * factor;
    return step * 10.0;
}

} // namespace

KVIrSignalView::KVIrSignalView(QWidget* parent) : QWidget(parent) {
    // Strong focus lets a click or Tab give this view the keyboard, which its zoom keys need.
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void KVIrSignalView::setDurations(const QList<quint32>& durations) {
    m_durations = durations;
    m_starts.clear();
    // Each start is the sum of all earlier durations, so the list is ascending and upper_bound can
    // search it: 9000, 4500, 560 give starts 0, 9000, 13500 and a total of 14060.
    m_starts.reserve(size_t(durations.size()));
    m_total = 0;
    for (quint32 d : durations) {
        m_starts.push_back(m_total);
        m_total += d;
    }
    // The width follows the new total at the current scale while the height is kept;
    // updateGeometry lets a layout or scroll area read the new hint.
    resize(sizeHint().width(), height());
    updateGeometry();
    update();
}

void KVIrSignalView::setMicrosecondsPerPixel(double value) {
    // Out-of-range values are clamped first, so a request that clamps to the current scale changes
    // nothing and emits nothing.
    value = std::clamp(value, finestScale, coarsestScale);
    if (value == m_microsecondsPerPixel)
        return;
    const double old = m_microsecondsPerPixel;
    m_microsecondsPerPixel = value;
    resize(sizeHint().width(), height());
    updateGeometry();
    update();
    // Emitted after the resize, so receivers already see the new width.
    emit scaleChanged(old, value);
}

void KVIrSignalView::zoomIn() {
    setMicrosecondsPerPixel(m_microsecondsPerPixel / zoomStep);
}

void KVIrSignalView::zoomOut() {
    setMicrosecondsPerPixel(m_microsecondsPerPixel * zoomStep);
}

void KVIrSignalView::fitToWidth(int width) {
    // The margins are taken off, with at least 50 pixels left so a tiny or zero width still gives
    // a finite scale: width 524 leaves 500, and a 100000 µs signal then gets 200 µs per pixel.
    const int usable = std::max(width - 2 * margin, 50);
    // An empty signal goes back to 50 µs per pixel.
    setMicrosecondsPerPixel(m_total > 0 ? double(m_total) / usable : 50.0);
}

int KVIrSignalView::contentWidth() const {
    // Capped at ten million pixels so a long signal at a fine scale never overflows the int width.
    return int(std::min(double(m_total) / m_microsecondsPerPixel, 1e7));
}

QSize KVIrSignalView::sizeHint() const {
    return {contentWidth() + 2 * margin, 140};
}

QSize KVIrSignalView::minimumSizeHint() const {
    return {100, 100};
}

void KVIrSignalView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    const QPalette& pal = palette();
    // Marks are drawn at y = high and spaces at y = low, 8 pixels above the axis area.
    const int low = height() - axisHeight - 8;
    const int high = 10;
    const double us = m_microsecondsPerPixel;
    const auto xOf = [&](quint64 t) { return margin + double(t) / us; };

    // Time axis: ticks and labels in milliseconds across the exposed part.
    painter.setPen(pal.color(QPalette::Mid));
    const int axisY = height() - axisHeight;
    painter.drawLine(exposed.left(), axisY, exposed.right(), axisY);
    const double spacing = tickSpacing(us, 80);
    // Pixel edges of the exposed rectangle become times by removing the margin; the start is kept
    // at zero or later so no ticks fall before the signal.
    const double firstTime = std::max(0.0, (exposed.left() - margin) * us);
    const double lastTime = (exposed.right() - margin) * us;
    painter.setPen(pal.color(QPalette::Text));
    const QFontMetrics metrics(font());
    // Starts at the last tick at or before the exposed edge and runs one spacing past the right
    // edge, so a label whose text began left of the exposed area is drawn again.
    for (double t = std::floor(firstTime / spacing) * spacing; t <= lastTime + spacing; t += spacing) {
        const double x = margin + t / us;
        painter.drawLine(QPointF(x, axisY), QPointF(x, axisY + 4));
        const QString label = QString::number(t / 1000.0, 'g', 6) + QStringLiteral(" ms");
        painter.drawText(QPointF(x + 2, axisY + 4 + metrics.ascent()), label);
    }
    if (m_durations.isEmpty())
        return;

    // The durations that reach into the exposed part; several closer than a pixel join into one stroke.
    const quint64 from = quint64(std::max(0.0, (exposed.left() - margin - 1) * us));
    const quint64 to = quint64(std::max(0.0, (exposed.right() - margin + 1) * us));
    // upper_bound finds the first start after from; the one before it is the duration that
    // contains from, or the first one when from precedes every start.
    auto it = std::upper_bound(m_starts.begin(), m_starts.end(), from);
    size_t i = it == m_starts.begin() ? 0 : size_t(it - m_starts.begin() - 1);
    const QColor markColour = pal.color(QPalette::Highlight);
    painter.setPen(QPen(pal.color(QPalette::Text), 1));
    QPainterPath outline;
    bool started = false;
    int denseColumn = std::numeric_limits<int>::min();
    for (; i < m_starts.size() && m_starts[i] <= to; ++i) {
        // Even indexes are marks because the list starts with a mark.
        const bool mark = i % 2 == 0;
        const double x0 = xOf(m_starts[i]);
        const double x1 = xOf(m_starts[i] + m_durations[qsizetype(i)]);
        const int y = mark ? high : low;
        if (x1 - x0 < 1.0) {
            // Several marks and spaces within one pixel column: once drawn, the column shows both levels.
            if (int(x0) == denseColumn)
                continue;
            denseColumn = int(x0);
        }
        // Marks get a filled band down to the space level, at least one pixel wide, so even
        // sub-pixel pulses stay visible.
        if (mark && x1 - x0 >= 1.0)
            painter.fillRect(QRectF(x0, high, x1 - x0, low - high), markColour.lighter(160));
        else if (mark)
            painter.fillRect(QRectF(x0, high, 1.0, low - high), markColour.lighter(160));
        // The outline is one path: a vertical jump to each duration's level, then a horizontal run
        // across it.
        if (!started)
            outline.moveTo(x0, y);
        else
            outline.lineTo(x0, y);
        started = true;
        outline.lineTo(x1, y);
    }
    painter.drawPath(outline);
}

void KVIrSignalView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    // Both plus and equals zoom in, so the key works with or without Shift where the two share a
    // key.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomIn();
        return;
    case Qt::Key_Minus:
        zoomOut();
        return;
    // Other keys go to QWidget, which lets the parent handle them.
    default:
        QWidget::keyPressEvent(event);
    }
}

void KVIrSignalView::wheelEvent(QWheelEvent* event) {
    // Only Ctrl with the wheel zooms and the event is accepted; a plain wheel goes to the base
    // class so the surrounding scroll area scrolls.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->angleDelta().y() > 0)
            zoomIn();
        else if (event->angleDelta().y() < 0)
            zoomOut();
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}
