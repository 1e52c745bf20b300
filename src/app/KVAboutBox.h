#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class KVAboutBox;
} // namespace Ui

// The About box: the tool's name and icon, its version, the Qt version it runs on and its license.
// A window-modal dialog of the main window; its texts follow the language pop-up.
class KVAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit KVAboutBox(QWidget* parent = nullptr);
    ~KVAboutBox() override;

    // Puts the texts of the chosen language on the box; translate maps an English text to it.
    void setLanguage(const std::function<QString(const QString&)>& translate);

    Ui::KVAboutBox* ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::KVAboutBox> m_ui;
};
