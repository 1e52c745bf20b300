/*
 * Lays out the bottom bar as a row of two small labels: a recording status that stretches over the
 * spare width, and the version label at the right. setRecordingStatus stores the full text, sets
 * the colour and tooltip, and shortens the text to fit. An event filter on the status label
 * shortens the text again on every resize. The label always shows an elided form of the stored
 * full text, never of its own already shortened text, so widening the bar brings the hidden
 * characters back.
 */
#include "KVBottomView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {
QLabel* smallLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    // Each label's font is 85 percent of its default point size.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}
} // namespace

KVBottomView::KVBottomView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KVBottomView"));
    m_versionLabel = smallLabel(this, "versionLabel");
    const QString version = QCoreApplication::applicationVersion();
    // With no application version set, only the name is shown, without a trailing space.
    m_versionLabel->setText(version.isEmpty() ? QStringLiteral("Varnel-C Test Tool")
                                              : QStringLiteral("Varnel-C Test Tool %1").arg(version));
    m_versionLabel->setForegroundRole(QPalette::PlaceholderText);

    // A long file path must never widen the window: the label takes the room it is given and its text is
    // shortened to fit.
    m_recordingLabel = smallLabel(this, "recordingStatusLabel");
    // An Ignored horizontal policy lets the layout give the label any width, even less than its
    // text needs.
    m_recordingLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_recordingLabel->setTextFormat(Qt::PlainText);
    m_recordingLabel->installEventFilter(this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(24);
    layout->addWidget(m_recordingLabel, 1);
    layout->addWidget(m_versionLabel);
}

void KVBottomView::setRecordingStatus(const QString& text, bool isError) {
    m_recordingText = text;
    QPalette palette = m_recordingLabel->palette();
    palette.setColor(QPalette::WindowText,
                     isError ? QColor(0xC0, 0x1C, 0x28) : this->palette().color(QPalette::WindowText));
    m_recordingLabel->setPalette(palette);
    m_recordingLabel->setToolTip(text);
    fitRecordingStatus();
}

bool KVBottomView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_recordingLabel && event->type() == QEvent::Resize)
        fitRecordingStatus();
    return QWidget::eventFilter(watched, event);
}

void KVBottomView::fitRecordingStatus() {
    const int width = m_recordingLabel->contentsRect().width();
    // Before the first layout the width can be zero. Then the full text is set, and the next
    // resize shortens it.
    m_recordingLabel->setText(width > 0
                                  ? m_recordingLabel->fontMetrics().elidedText(m_recordingText, Qt::ElideMiddle, width)
                                  : m_recordingText);
}
