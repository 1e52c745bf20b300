#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class AppDelegate;
class KVFindTableModel;
class QPushButton;
class QTableView;

namespace Ui {
class KVFindSheet;
} // namespace Ui

// The find sheet: the table of the gateways a search found, Connect and Cancel. A window-modal dialog of
// the main window; what its buttons do is the application controller's, which is also the table's data
// source. Its texts follow the language pop-up.
class KVFindSheet : public QDialog {
    Q_OBJECT

public:
    // dataSource is not owned and must outlive the sheet.
    explicit KVFindSheet(const AppDelegate* dataSource, QWidget* parent = nullptr);
    ~KVFindSheet() override;

    // Puts the texts of the chosen language on the sheet; translate maps an English text to it.
    void setLanguage(const std::function<QString(const QString&)>& translate);

    // The row selected in the table, or -1 when none is.
    int selectedRow() const;
    // Selects row (and only it), as if it had been clicked.
    void selectRow(int row);

    KVFindTableModel* tableModel() const { return m_model; }
    QTableView* tableView() const;
    QPushButton* connectButton() const;
    QPushButton* cancelButton() const;

private:
    std::unique_ptr<Ui::KVFindSheet> m_ui;
    KVFindTableModel* m_model = nullptr;
};
