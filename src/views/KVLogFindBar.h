#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

// The find bar under a log view: a field, "Previous", "Next", what the last search found, and "Close".
// Enter searches forward, Shift+Enter backward, Escape closes.
class KVLogFindBar : public QWidget {
    Q_OBJECT

public:
    explicit KVLogFindBar(QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QToolButton* closeButton() const { return m_close; }
    QLabel* statusLabel() const { return m_status; }

    // Puts the texts of the current language on the bar.
    void retranslate(const std::function<QString(const QString&)>& translate);
    // Tells the user whether the last search found something.
    void showFound(bool found);

signals:
    void searchRequested(const QString& text, bool backward);
    // The text changed: the view looks again from where the last match began.
    void textEdited(const QString& text);
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_label;
    QLineEdit* m_field;
    QToolButton* m_previous;
    QToolButton* m_next;
    QLabel* m_status;
    QToolButton* m_close;
    QString m_noMatchText;
    bool m_found = true;
};
