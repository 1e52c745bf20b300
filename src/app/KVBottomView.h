#pragma once

#include <QWidget>

class QLabel;

// The bottom bar's content: the state of a session recording on the left, the tool's name and version on
// the right. It draws nothing of its own.
class KVBottomView : public QWidget {
    Q_OBJECT

public:
    explicit KVBottomView(QWidget* parent = nullptr);

    // Shows text on the left (nothing for an empty text), in the warning colour when isError. A text too
    // long for the bar is shortened in the middle; the whole of it is the tooltip.
    void setRecordingStatus(const QString& text, bool isError);
    QLabel* recordingStatusLabel() const { return m_recordingLabel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitRecordingStatus();

    QLabel* m_versionLabel = nullptr;
    QLabel* m_recordingLabel = nullptr;
    QString m_recordingText;
};
