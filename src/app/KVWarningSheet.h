#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class KVWarningSheet;
} // namespace Ui

// The warning sheet: a title, a message, an optional explanation and Close; after a lost connection also
// Reconnect. A window-modal dialog of the main window; what its buttons do is the application controller's.
// Its texts follow the language pop-up.
class KVWarningSheet : public QDialog {
    Q_OBJECT

public:
    using Translate = std::function<QString(const QString&)>;

    explicit KVWarningSheet(QWidget* parent = nullptr);
    ~KVWarningSheet() override;

    // Puts the texts of the chosen language on the sheet, with its standing title and message, and keeps
    // translate (which maps an English text to that language) for the texts it words later.
    void setLanguage(const Translate& translate);

    // Shows a warning. detail explains it further (nothing shown when empty); a reconnectHost names the
    // gateway whose connection was lost and offers Reconnect to it.
    void showWarning(const QString& title, const QString& message, const QString& detail, const QString& reconnectHost);
    // The gateway Reconnect connects to again; empty when the sheet offers none.
    QString reconnectHost() const { return m_reconnectHost; }

    QLabel* warningTitle() const;
    QLabel* warningText() const;
    QLabel* warningDetail() const;
    QPushButton* closeButton() const;
    QPushButton* reconnectButton() const;

private:
    std::unique_ptr<Ui::KVWarningSheet> m_ui;
    Translate m_translate;
    QString m_reconnectHost;
};
