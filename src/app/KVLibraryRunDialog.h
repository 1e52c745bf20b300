#pragma once

#include "library/LibraryNode.h"

#include <QDialog>

#include <functional>

class LibraryRunner;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

// Run Group: the delay after each entry and whether to stop at the first answer not met, then Start,
// progress, Cancel, one line per entry as it finishes, and Copy Summary for the clipboard.
class KVLibraryRunDialog : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString&)>;

    // The runner is not owned; it is shared with the pane's single sends.
    KVLibraryRunDialog(LibraryRunner* runner, QWidget* parent = nullptr);

    void setTranslate(Translate translate);
    // The group to run next: its path name and entries. Leaves a run under way alone.
    void setGroup(const QString& name, const QList<LibraryNode>& entries);
    // Start is possible only while connected.
    void setConnected(bool connected);

    void start();
    void cancel();
    void copySummary();
    // Escape and the close button cancel a run first.
    void reject() override;

    QSpinBox* delayField() const { return m_delay; }
    QCheckBox* stopOnMismatchCheckBox() const { return m_stop; }
    QProgressBar* progressBar() const { return m_progress; }
    QPlainTextEdit* resultsView() const { return m_results; }
    QPushButton* startButton() const { return m_start; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* copyButton() const { return m_copy; }
    QLabel* statusLabel() const { return m_status; }
    // Told of each entry's result, so the pane's rows show it too.
    std::function<void(const LibraryNode& entry, int index)> entryFinished;
    // The run is over: the pane may send again.
    std::function<void()> runEnded;
    bool ownsRun() const { return m_running; }

private:
    void applyTexts();
    void updateControls();
    void showEntry(int index);
    void showEnding();
    QString translated(const char* text) const;

    LibraryRunner* m_runner;
    Translate m_translate;
    QString m_groupName;
    QList<LibraryNode> m_entries;
    bool m_connected = false;
    bool m_running = false;
    QLabel* m_groupLabel;
    QLabel* m_delayLabel;
    QSpinBox* m_delay;
    QCheckBox* m_stop;
    QProgressBar* m_progress;
    QPlainTextEdit* m_results;
    QLabel* m_status;
    QPushButton* m_start;
    QPushButton* m_cancel;
    QPushButton* m_copy;
    QPushButton* m_close;
};
