/*
 * Builds the find sheet from its form and puts a KVFindTableModel over the data source into its
 * table, with the rows and columns sized to their contents. setLanguage passes the translated
 * column titles to the model, which also redraws its notes in that language. selectedRow and
 * selectRow read and set the table's selection by row number.
 */
#include "KVFindSheet.h"

#include "KVFindTableModel.h"
#include "ui_KVFindSheet.h"

#include <QHeaderView>

KVFindSheet::KVFindSheet(const AppDelegate* dataSource, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::KVFindSheet>()) {
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("discoverSheet"));
    // Window-modal: only the parent window is blocked while the sheet is open, not the whole
    // application.
    setWindowModality(Qt::WindowModal);
    // The model is a child of the sheet, so it is destroyed with it; the data source is only
    // pointed to.
    m_model = new KVFindTableModel(dataSource, this);
    QTableView* table = m_ui->tableView;
    table->setModel(m_model);
    table->verticalHeader()->hide();
    // A row grows to show its whole note.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The addresses and names keep their width; the note takes what is left.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
}

KVFindSheet::~KVFindSheet() = default;

void KVFindSheet::setLanguage(const std::function<QString(const QString&)>& translate) {
    const auto text = [&translate](const char* english) { return translate(QString::fromUtf8(english)); };
    m_ui->connectButton->setText(text("Connect"));
    m_ui->cancelButton->setText(text("Cancel"));
    m_model->setHeaderTitles(
        {text("IP Address"), text("Subnet"), text("MAC Address"), text("Interface"), text("Note")});
}

int KVFindSheet::selectedRow() const {
    const QModelIndexList selected = m_ui->tableView->selectionModel()->selectedRows();
    // When several rows are selected, only the first one in the selection model's order counts.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void KVFindSheet::selectRow(int row) {
    // ClearAndSelect with Rows drops any earlier selection and selects every cell of the row, so
    // selectedRow then returns this row.
    m_ui->tableView->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QTableView* KVFindSheet::tableView() const {
    return m_ui->tableView;
}

QPushButton* KVFindSheet::connectButton() const {
    return m_ui->connectButton;
}

QPushButton* KVFindSheet::cancelButton() const {
    return m_ui->cancelButton;
}
