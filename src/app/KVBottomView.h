#pragma once

#include <QWidget>

class QLabel;

// The bottom bar's content: the tool's name and version. It draws nothing of its own.
class KVBottomView : public QWidget {
    Q_OBJECT

public:
    explicit KVBottomView(QWidget* parent = nullptr);

private:
    QLabel* m_versionLabel = nullptr;
};
