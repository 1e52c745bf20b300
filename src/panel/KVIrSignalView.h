#pragma once

#include <QList>
#include <QWidget>

#include <vector>

// A picture of one IR signal: its marks (raised) and spaces (low) along a time axis in milliseconds.
// The widget is as wide as the signal at the current scale, so that a scroll area around it scrolls
// through long codes; zooming changes the scale about the time in view. Only the part on screen is
// drawn, so a long signal costs no more than a short one.
class KVIrSignalView : public QWidget {
    Q_OBJECT
public:
    explicit KVIrSignalView(QWidget* parent = nullptr);

    // Alternately mark and space in microseconds, starting with a mark.
    void setDurations(const QList<quint32>& durations);
    const QList<quint32>& durations() const { return m_durations; }

    // Microseconds one pixel stands for.
    double microsecondsPerPixel() const { return m_microsecondsPerPixel; }
    void setMicrosecondsPerPixel(double value);
    void zoomIn();
    void zoomOut();
    // The scale at which the whole signal fits width pixels.
    void fitToWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The scale changed: a scroll area keeps the time that was in the middle of its view there.
    void scaleChanged(double oldMicrosecondsPerPixel, double newMicrosecondsPerPixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int contentWidth() const;
    QList<quint32> m_durations;
    std::vector<quint64> m_starts; // the time each duration starts at, for finding the part on screen
    quint64 m_total = 0;
    double m_microsecondsPerPixel = 50.0;
};
